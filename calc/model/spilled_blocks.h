// spilled_blocks.h: the result blocks of a run's earlier variants, moved out of the zone tables into
// files of their own while the later variants are calculated, and put back into each table as it is
// saved. A large task holds one variant's block of every zone instead of all of them at once.
//
// The files lie in a folder of the run's own under the system's temporary folder, removed with the
// holder (a run that stops leaves none behind, and never one in the task's folder).
#pragma once

#include <array>
#include <filesystem>
#include <vector>

namespace calc {

class SpilledBlocks {
 public:
  SpilledBlocks() = default;
  SpilledBlocks(const SpilledBlocks&) = delete;
  SpilledBlocks& operator=(const SpilledBlocks&) = delete;
  ~SpilledBlocks();

  // Makes the folder; before the zones' blocks are spilled side by side. FatalError when it cannot.
  void Prepare();
  // The file of zone 1..99's block that starts at the data row (after Prepare).
  [[nodiscard]] std::filesystem::path FileOf(int zone, int first_row) const;
  // The zone's spilled blocks (their first data rows); each zone's list is touched by one thread only.
  [[nodiscard]] std::vector<int>& Of(int zone) { return starts_.at(static_cast<std::size_t>(zone - 1)); }
  [[nodiscard]] bool Any() const;

 private:
  std::filesystem::path folder_;
  std::array<std::vector<int>, 99> starts_;
};

}  // namespace calc
