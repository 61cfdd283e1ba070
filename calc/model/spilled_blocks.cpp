#include "calc/model/spilled_blocks.h"

#include <unistd.h>

#include <algorithm>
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
  std::error_code ec;
  const fs::path base = fs::temp_directory_path(ec);
  // A fresh folder of this run's own (mode 700, a name nobody can take before it), not one whose name
  // another process could guess and place first.
  std::string pattern = (base / "kalorin-bloky-XXXXXX").string();
  if (ec || mkdtemp(pattern.data()) == nullptr)
    throw FatalError("Nelze vytvořit pracovní složku výpočtu v dočasné složce systému (" + base.string() +
                     ").\r\nVýpočet nelze dokončit.");
  folder_ = pattern;
}

fs::path SpilledBlocks::FileOf(int zone, int first_row) const {
  return folder_ / ("zona" + std::to_string(zone) + "_" + std::to_string(first_row) + ".csv");
}

bool SpilledBlocks::Any() const {
  return std::any_of(starts_.begin(), starts_.end(), [](const std::vector<int>& s) { return !s.empty(); });
}

}  // namespace calc
