#include "calc/model/spilled_blocks.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <system_error>

#include "calc/run/fatal_error.h"

namespace calc {

namespace fs = std::filesystem;

SpilledBlocks::~SpilledBlocks() {
  if (folder_.empty()) return;
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

void SpilledBlocks::Prepare() {
  if (!folder_.empty()) return;
  static std::atomic<unsigned> made{0};
  std::error_code ec;
  const fs::path base = fs::temp_directory_path(ec);
  const fs::path folder = base / ("kalorin-bloky-" + std::to_string(getpid()) + "-" + std::to_string(made++));
  if (ec || !fs::create_directories(folder, ec) || ec)
    throw FatalError("Nelze vytvořit pracovní složku výpočtu v dočasné složce systému (" + base.string() +
                     ").\r\nVýpočet nelze dokončit.");
  folder_ = folder;
}

fs::path SpilledBlocks::FileOf(int zone, int first_row) const {
  return folder_ / ("zona" + std::to_string(zone) + "_" + std::to_string(first_row) + ".csv");
}

bool SpilledBlocks::Any() const {
  return std::any_of(starts_.begin(), starts_.end(), [](const std::vector<int>& s) { return !s.empty(); });
}

}  // namespace calc
