/*
 * Reads zone records from the task's DT2 file and answers questions about them. Zones are numbered
 * from 1, and a file that cannot be opened, a number beyond its records or a failed read ends in
 * FatalError with the same input-data message. The single-zone queries share one path that opens
 * the file again on each call and prepares the record before it is judged, while the count of
 * included zones reads the records unprepared through one open file.
 */
#include "calc/zones/zone_record_reading.h"

#include <algorithm>
#include <vector>

#include "calc/run/fatal_error.h"
#include "calc/run/input_data_message.h"
#include "common/records/record_file.h"
#include "common/records/zone_file_name.h"
#include "platform/text/fixed_text.h"

namespace calc {

namespace {

using common::records::ZoneRecordLayout;

constexpr int kSystemsPerPart = 3;

common::records::RecordFile OpenZoneRecords(const std::string& task_prefix) {
  auto file = common::records::RecordFile::open(common::records::task_file_path(task_prefix, "DT2"),
                                                ZoneRecordLayout::kLength,
                                                common::records::RecordFile::Mode::ReadOnly);
  if (!file) throw FatalError(kInputDataMessage);
  return std::move(*file);
}

}  // namespace

// The record holds the count less one, so the result is at least 1; the cap keeps a larger byte
// within the three systems of a part: 0 gives 1, 2 gives 3, 7 gives 3.
int SystemCount(const ZoneRecord& r, ZoneRecord::U8 stored_count_less_one) {
  return std::min(r.u8(stored_count_less_one) + 1, kSystemsPerPart);
}

std::string TrimmedText(const ZoneRecord& r, ZoneRecord::Txt field, std::size_t i) {
  return std::string(platform::text::trim_blanks(r.text(field, i)));
}

ZoneRecord ReadPreparedZoneRecord(const std::string& task_prefix, int zone) {
  const auto file = OpenZoneRecords(task_prefix);
  if (zone < 1 || static_cast<std::size_t>(zone) > file.count()) throw FatalError(kInputDataMessage);
  auto record = file.read_record<ZoneRecordLayout>(static_cast<std::size_t>(zone));
  if (!record) throw FatalError(kInputDataMessage);
  PrepareZoneRecordValues(*record);
  return std::move(*record);
}

// Keeps nothing of the record: true means its systems are incomplete, not that loading succeeded.
bool LoadZoneRecord(const RunContext& rc, int zone) {
  return SystemsIncomplete(ReadPreparedZoneRecord(rc.options.TaskPrefix, zone));
}

void CountIncludedZones(RunContext& rc) {
  const auto file = OpenZoneRecords(rc.options.TaskPrefix);
  int included = 0;
  for (int zone = 1; zone <= rc.options.ZoneCount; ++zone) {
    if (static_cast<std::size_t>(zone) > file.count()) throw FatalError(kInputDataMessage);
    auto record = file.read_record<ZoneRecordLayout>(static_cast<std::size_t>(zone));
    if (!record) throw FatalError(kInputDataMessage);
    if (record->u8("Zahrnout") == 1) ++included;
  }
  // Stored before the zero check, so the count is set even when the run stops here.
  rc.zoneModel.IncludedZoneCount = included;
  if (included == 0) throw FatalError("Do výpočtu není zahrnuta žádná zóna - výpočet nelze provést.");
}

bool NoAirDeviceNamed(const RunContext& rc, int zone) {
  return common::LacksVentilationDevice(ReadPreparedZoneRecord(rc.options.TaskPrefix, zone));
}

std::string InputStopMessage(const std::string& text) {
  return text + "\r\n\r\nVýpočet nelze provést, opravte prosím zadání.";
}

}  // namespace calc
