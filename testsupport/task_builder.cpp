/*
 * Turns the records gathered in a builder into a task folder. write() creates the folder, writes
 * the single task record as DT1, then one file for each suffix in the map, and last the central
 * file, because its zone count comes from the DT2 records met on the way. Writing leaves the
 * builder unchanged, so more records can be added and the task written again.
 */
#include "testsupport/task_builder.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "common/records/record_file.h"
#include "platform/text/cp1250.h"

namespace testsupport {

TaskBuilder::TaskBuilder(std::filesystem::path dir, std::string task_name, int current_year)
    : dir_(std::move(dir)), name_(std::move(task_name)), task_(common::records::new_task_record(current_year)) {}

std::filesystem::path TaskBuilder::base() const { return dir_ / (name_ + "."); }

std::filesystem::path TaskBuilder::central_file() const { return dir_ / (name_ + ".kux"); }

std::string TaskBuilder::zone_suffix(std::string_view letter, int zone) {
  if (zone < 1 || zone > 99) throw std::out_of_range("zone number outside 1..99");
  // Two digits and the closing zero, which the range check above guarantees are enough: "S" and
  // zone 3 give "S03".
  char nn[3];
  std::snprintf(nn, sizeof nn, "%02d", zone);
  return std::string(letter) + nn;
}

std::filesystem::path TaskBuilder::write() const {
  std::filesystem::create_directories(dir_);
  const auto write_file = [&](const std::string& suffix, std::size_t length, std::vector<std::span<const char>> recs) {
    std::filesystem::path path = base();
    path += suffix;
    if (!common::records::write_all_records(path, length, recs))
      throw std::runtime_error("cannot write " + path.string());
  };
  write_file("DT1", common::records::TaskRecord::kLength, {task_.bytes()});
  int zones = 0;
  for (const auto& [suffix, file] : files_) {
    std::vector<std::span<const char>> recs;
    for (const auto& h : file.records) recs.push_back(h->bytes());
    write_file(suffix, file.record_length, recs);
    if (suffix == "DT2") zones = static_cast<int>(recs.size());
  }
  // A count set through zone_count() wins, 0 included; the initial -1 leaves the DT2 count in
  // place.
  if (zone_count_ >= 0) zones = zone_count_;

  // The central task file: seven lines, CR LF, code page 1250.
  std::ofstream kux(central_file(), std::ios::binary | std::ios::trunc);
  kux << "KalorinCentralDataFile\r\n"
      << "2023.0\r\n"
      << platform::text::cp1250_from_utf8(comment_) << "\r\n"
      << zones << "\r\n"
      << "0\r\n"
      << "INPUT\r\n"
      << "\r\n";
  if (!kux) throw std::runtime_error("cannot write " + central_file().string());
  return central_file();
}

}  // namespace testsupport
