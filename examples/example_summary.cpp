// example_summary: reads a task through the record layouts and prints what it holds: the central task
// file, the record count of every task-wide and per-zone file, and the names of the building and its
// zones. It stands in for the calculation on the bundled example until the calculation module runs.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "common/records/record_file.h"
#include "common/records/record_kinds.h"
#include "common/records/zone_file_name.h"
#include "platform/text/cp1250.h"

namespace {

using namespace common::records;

// Lines ending in CRLF or LF come out the same, converted to UTF-8. A file that cannot be opened
// gives an empty vector, which the caller's line count check turns away.
std::vector<std::string> read_lines(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(platform::text::utf8_from_cp1250(line));
  }
  return lines;
}

// A failed count becomes text in its own row, so the rest of the listing still prints.
std::string count_text(const common::Expected<std::size_t, RecordFileError>& count) {
  if (!count) return "chybná délka souboru";
  return std::to_string(*count);
}

int summarise(const std::filesystem::path& kux) {
  const auto lines = read_lines(kux);
  // The size test must stay first: it short-circuits before any index into a shorter file.
  if (lines.size() < 6 || lines[0] != "KalorinCentralDataFile" || lines[1] != "2023.0") {
    std::cerr << "Úlohu nelze otevřít, protože nebyla vytvořena v Kalorinu 2023 a novější.\n";
    return 1;
  }
  std::filesystem::path base = kux;
  // Keeps the trailing dot that the task base carries: "a/task.kux" becomes "a/task.".
  base.replace_extension(".");
  const int zones = std::stoi(lines[3]);
  std::cout << "Úloha: " << kux.string() << "\nKomentář: " << lines[2] << "\nPočet zón: " << zones << "\n";

  // A failed read or an empty file only leaves out the building name; the summary goes on.
  auto task = read_records<TaskRecordLayout>(task_file_path(base, "DT1"));
  if (task && !task->empty()) std::cout << "Název budovy: " << (*task)[0].text("NazevBudovy") << "\n";
  auto zone_records = read_records<ZoneRecordLayout>(task_file_path(base, "DT2"));
  if (zone_records)
    for (std::size_t z = 0; z < zone_records->size(); ++z)
      std::cout << "Zóna " << z + 1 << ": " << (*zone_records)[z].text("Nazev") << "\n";

  std::cout << "\nSoubory úlohy (počet záznamů):\n";
  for (const auto& kind : kTaskWideRecordKinds)
    std::cout << "  " << kind.suffix << "  " << kind.layout.name << ": "
              << count_text(record_count(task_file_path(base, kind.suffix), kind.layout.length)) << "\n";
  // Zone numbers in file names start at 1, and the upper limit comes from the central file, not
  // from the number of DT2 records.
  for (int z = 1; z <= zones; ++z)
    for (const auto& kind : kZoneRecordKinds) {
      const auto path = zone_file_path(base, kind.suffix[0], z);
      // A per-zone file that does not exist is passed over silently, while a task-wide kind gets a
      // row either way.
      if (std::filesystem::exists(path))
        std::cout << "  " << path.filename().string() << "  " << kind.layout.name << ": "
                  << count_text(record_count(path, kind.layout.length)) << "\n";
    }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Exit code 2 means wrong usage, 1 a rejected central file.
  if (argc != 2) {
    std::cerr << "použití: kalorin_example_summary <úloha.kux>\n";
    return 2;
  }
  return summarise(argv[1]);
}
