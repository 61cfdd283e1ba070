// solar_task_files.cpp: the task files of the solar protocols.
#include "main/protocols/solar/solar_task_files.h"

#include <cstdio>

#include "common/records/file_in_other_letters.h"
#include "common/file_open.h"
#include "common/file_paths.h"
#include "common/string_table.h"
#include "main/taskstore/record_length_checks.h"

namespace solar {

using common::records::TaskRecordLayout;
using common::records::ZoneRecordLayout;

std::optional<common::records::TaskRecord> ReadSolarTaskRecord(vbf::Host& host, const std::string& task_base) {
  std::optional<common::records::TaskRecord> record;
  // A file that is there but cannot be read gets the file-error prompt, whose Retry tries again;
  // giving it up counts as a task record that cannot be opened.
  if (const auto path = common::FindFileIgnoringCase(task_base + "DT1")) {
    const auto file =
        common::OpenRandomFile(host, *path, TaskRecordLayout::kLength, common::records::RecordFile::Mode::ReadOnly);
    // A file that opens with a count of zero is not read; it leaves the result empty and ends in
    // the same message as a missing file.
    if (file && file->count() >= 1) {
      if (auto first = file->read_record<TaskRecordLayout>(1)) record = std::move(*first);
    }
  }
  // A missing file, a failed open, an empty file and a failed read all meet here, so the user has
  // already been told when the caller gets nullopt.
  if (!record) {
    host.beep();
    (void)host.msgBox(common::str(3065), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, common::str(28));
  }
  return record;
}

std::vector<ActiveZone> ReadActiveZones(vbf::Host& host, const std::string& task_base) {
  const auto path = common::FindFileIgnoringCase(task_base + "DT2");
  // The path test comes first, so a missing file returns no zones without reaching the length
  // check and its warning.
  if (!path || !taskstore::CheckDT2Format(host, path->string())) return {};
  auto records = common::records::read_records<ZoneRecordLayout>(*path);
  if (!records) return {};
  std::vector<ActiveZone> zones;
  for (std::size_t i = 0; i < records->size(); ++i) {
    // The number is the position in the file counted from 1, not in the result: with records 1 and
    // 3 included, the zones are numbered 1 and 3.
    if ((*records)[i].u8("Zahrnout") == 1) zones.push_back({static_cast<int>(i + 1), std::move((*records)[i])});
  }
  return zones;
}

// Counts excluded zones too, unlike ReadActiveZones.
int TaskZoneCount(const std::string& task_base) {
  const auto path = common::FindFileIgnoringCase(task_base + "DT2");
  if (!path) return 0;
  const auto count = common::records::record_count(*path, ZoneRecordLayout::kLength);
  return count ? static_cast<int>(*count) : 0;
}

std::string ZoneSystemsFile(const std::string& task_base, std::string_view suffix, int zone) {
  char number[8];
  // Pads to at least two digits: zone 3 gives "03", zone 12 gives "12".
  std::snprintf(number, sizeof number, "%02d", zone);
  return common::records::file_as_it_stands(task_base + std::string(suffix) + number).string();
}

}  // namespace solar
