/*
 * Turns the sub-zone records of a file into display lines, derives presets from those lines, and
 * copies or deletes single records. Reading for display goes through typed records, a filter and a
 * formatter. The two editing functions instead load every record as raw bytes, change the list in
 * memory and write the whole file back. The link between both paths is the 1-based record number
 * kept in each line, because filtered records still occupy a position in the file.
 */
#include "main/pages/zone/zone_sub_zones.h"


#include "common/file_paths.h"
#include "common/records/record_file.h"
#include "common/records/sub_zone_record.h"
#include "common/string_table.h"
#include "main/pages/zone/number_pattern.h"
#include "platform/text/fixed_text.h"

namespace pages::zone {
namespace {

namespace r = common::records;
using platform::text::trim_blanks;

std::string YesNo(bool yes) { return common::str(yes ? 15400 : 15448); }

std::string KindText(int kind) {
  static constexpr int kKinds[] = {18046, 18047, 18335, 18336, 18337, 18338};
  // A kind outside 0..5 gives an empty cell instead of reading past the table.
  return kind >= 0 && kind < 6 ? common::str(kKinds[kind]) : std::string();
}

std::string Ventilation(const r::SubZoneRecord& s, char sep) {
  if (s.u8("VentilationType") == 0)
    return common::str(5068) + " (n=" + FormatByPattern(s.f32("NaturalVentilation.Values", 0), "####0.0", sep) + " 1/h)";
  return common::str(5069) + " (Vi/Ve=" + FormatByPattern(s.f32("ForcedVentilation.SupplyValues", 0), "#####0", sep) +
         "/" + FormatByPattern(s.f32("ForcedVentilation.ExhaustValues", 0), "######0", sep) + " m3/h)";
}

SubZoneLine LineOf(const r::SubZoneRecord& s, int record, char sep) {
  SubZoneLine line;
  line.record = record;
  const std::string name(trim_blanks(s.text("Name"))), comment(trim_blanks(s.text("Comment")));
  line.text = comment.empty() ? name : name + " : " + comment;
  line.included = s.i16("IncludeInCalculation") == 1;
  const auto f = [sep](float v, std::string_view pattern) { return FormatByPattern(v, pattern, sep); };
  const std::string profile = s.u8("ProfileKind") != 0
                                  ? common::str(18379) + std::string(trim_blanks(s.text("OwnProfileName"))) + ")"
                                  : common::str(18377);
  // The order is fixed: cell i is column i + 2, and SubZonePresets picks its cells by column and
  // compares their texts with the same string-table entries.
  line.cells = {KindText(s.u8("SubZoneKind")),
                f(s.f32("Volume"), "######0.0") + " m3",
                f(s.f32("ReferenceFloorSpace"), "######0.0") + " m2",
                f(s.f32("MaxPersons"), "######0.0"),
                f(s.f32("DesignInternalTemperature"), "######0.0") + " °C",
                YesNo(s.u8("Heated") != 0),
                YesNo(s.u8("Cooled") != 0),
                Ventilation(s, sep),
                YesNo(s.u8("Humidified") != 0),
                YesNo(s.u8("Dehumidified") != 0),
                f(s.f32("LightingSpecificPower"), "######0.000") + " W/(m2.lx)",
                f(s.f32("PeopleGains.Values", 0), "######0.0") + " W/m2",
                f(s.f32("ApplianceGains.Values", 0), "######0.0") + " W/m2",
                f(s.f32("HotWater.Values", 0), "######0.00") + " m3",
                profile};
  return line;
}

// A record not included in the calculation is listed even with zero sizes; an included one needs
// air volume and both floor areas above zero.
bool Listed(const r::SubZoneRecord& s) {
  const int16_t flag = s.i16("IncludeInCalculation");
  if (flag != 0 && flag != 1) return false;
  return flag == 0 || (s.f32("AirVolume") > 0 && s.f32("ReferenceFloorSpace") > 0 && s.f32("InternalFloorSpace") > 0);
}

using Records = std::vector<std::vector<char>>;

std::optional<Records> ReadAll(const std::filesystem::path& file) {
  auto all = r::read_all_records(file, r::SubZoneRecordLayout::kLength);
  if (!all) return std::nullopt;
  return std::move(*all);
}

bool WriteAll(const std::filesystem::path& file, const Records& records) {
  std::vector<std::span<const char>> spans(records.begin(), records.end());
  return r::write_all_records(file, r::SubZoneRecordLayout::kLength, spans).has_value();
}

}  // namespace

std::optional<std::vector<SubZoneLine>> ReadSubZoneLines(const std::filesystem::path& file, char separator) {
  std::vector<SubZoneLine> lines;
  // A missing file is a normal empty list, while nullopt is kept for a file that exists but fails
  // to read.
  if (!common::FileExists(file)) return lines;
  const auto records = r::read_records<r::SubZoneRecordLayout>(file);
  if (!records) return std::nullopt;
  // Numbering counts hidden records too: if record 2 of 3 is hidden, the second line carries
  // record 3.
  for (std::size_t k = 0; k < records->size(); ++k)
    if (Listed((*records)[k])) lines.push_back(LineOf((*records)[k], static_cast<int>(k + 1), separator));
  return lines;
}

std::array<int, 5> SubZonePresets(const std::vector<SubZoneLine>& lines, int except) {
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const SubZoneLine& l = lines[n];
    // `except` is compared with the position in `lines`, not with the line's record number.
    if (!l.included || static_cast<int>(n + 1) == except) continue;
    // Column 7 reads cells[5]. Only the "no" text gives 0, so any other text counts as 1.
    const auto not_no = [&](int column) { return trim_blanks(l.cells[static_cast<std::size_t>(column - 2)]) == common::str(15448) ? 0 : 1; };
    return {trim_blanks(l.cells[0]) == common::str(18047) ? 0 : 1, not_no(7), not_no(8), not_no(10), not_no(11)};
  }
  return {2, 2, 2, 2, 2};
}

bool DuplicateSubZoneRecord(const std::filesystem::path& file, int record) {
  auto records = ReadAll(file);
  if (!records || record < 1 || record > static_cast<int>(records->size())) return false;
  const std::vector<char> copy = (*records)[static_cast<std::size_t>(record - 1)];
  // The 1-based number used as an offset points just behind the original: record 2 of 3 inserts at
  // index 2, and the last record appends.
  records->insert(records->begin() + record, copy);
  return WriteAll(file, *records);
}

bool DeleteSubZoneRecord(const std::filesystem::path& file, int record) {
  auto records = ReadAll(file);
  if (!records || record < 1 || record > static_cast<int>(records->size())) return false;
  // Deleting never leaves the file without records: a sole record stays in place with its bytes
  // reset.
  if (records->size() > 1) {
    records->erase(records->begin() + (record - 1));
  } else {
    common::records::reset_sub_zone_bytes(records->front());
  }
  return WriteAll(file, *records);
}

}  // namespace pages::zone
