// zone_input_share.h: the hour rows of the zone files checked and read as numbers once for every zone
// and run that loads the same bytes: the zones of one building are often alike (the flats of a block),
// and the run that calculates the reference building beside the evaluated one loads copies of the same
// zone files, whose hour rows the reference building does not change. The first load that comes to a
// file's hour rows checks them and leaves their numbers here; every other load of the same bytes (their
// count and fingerprint, ZoneInputHead) takes a copy of them instead of checking and parsing the rows
// again, waiting for them while the first is still at it. Rows the quick way does not take each load
// reads on its own, as without a share.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "calc/model/hour_numbers.h"

namespace calc {

class ZoneInputShare {
 public:
  // A file's hour rows: the count and the fingerprint of their bytes, the column-name line included.
  struct Rows {
    std::size_t bytes = 0;
    std::size_t fingerprint = 0;
  };

  // The share of `sides` runs (1, or 2 for a run with a run beside), each with its side 0 .. sides - 1.
  explicit ZoneInputShare(int sides) : ended_(static_cast<std::size_t>(sides), false) {}

  // What a load is to do with a file's hour rows.
  enum class Kind {
    Load,          // load them as without a share
    LoadAndLeave,  // load them and leave what they gave (Leave), which other loads of them wait for
    Take,          // take the numbers another load read from the same rows
  };
  struct Claim {
    Kind kind = Kind::Load;
    HourNumbers::HeldNumbers numbers;  // for Take
  };

  // Waits while another load is at the same rows.
  [[nodiscard]] Claim ClaimRows(const Rows& rows);
  // After LoadAndLeave: the numbers the rows gave (every column held), or none when the load did not
  // read them the quick way; the loads of the same rows then read them themselves.
  void Leave(const Rows& rows, std::optional<HourNumbers::HeldNumbers> numbers);
  // The side's loading of its zone files ended, or the side is gone without them (told once or more);
  // once every side's has, what is left goes and nothing more is shared.
  void LoadingEnded(int side);

 private:
  using Key = std::pair<std::size_t, std::size_t>;
  struct Entry {
    bool left = false;
    std::optional<HourNumbers::HeldNumbers> numbers;
  };

  std::mutex mutex_;
  std::condition_variable left_;
  std::map<Key, Entry> entries_;
  std::vector<bool> ended_;  // by side: its loading ended
  bool over_ = false;        // every side's loading ended
};

// A load's share: none (nullptr) for a load of its own.
struct ZoneInputSeat {
  ZoneInputShare* share = nullptr;
};

}  // namespace calc
