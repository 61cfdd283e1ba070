#include "main/import/record_file_conversion.h"

namespace import_previous::detail {

std::vector<std::string> ZoneFileSuffixes(const ImportRun& run, char letter) {
  const std::filesystem::path old_base(run.old_base);
  const std::string stem = old_base.filename().string();  // "<name>."
  std::vector<std::string> suffixes;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(old_base.parent_path(), ec)) {
    if (!entry.is_regular_file(ec)) continue;
    const std::string name = entry.path().filename().string();
    if (name.size() != stem.size() + 3) continue;
    // The task name and the letter in any case, as the task store finds the files.
    const auto same = [](char a, char b) {
      return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
    };
    if (!std::equal(stem.begin(), stem.end(), name.begin(), same) || !same(name[stem.size()], letter)) continue;
    suffixes.push_back(name.substr(stem.size()));
  }
  std::sort(suffixes.begin(), suffixes.end());
  suffixes.erase(std::unique(suffixes.begin(), suffixes.end()), suffixes.end());  // one file in two cases
  return suffixes;
}

}  // namespace import_previous::detail
