/*
 * Turns the records of a zone's opening file into rows a construction can choose from, and deletes
 * or blanks records in that file. Nothing is kept between calls: the file is read again each time,
 * so rows built before a deletion no longer match it afterwards. Ids are floats compared within a
 * tolerance, both when ticking rows and when finding the record to delete.
 */
#include "main/pages/openings/opening_selection.h"

#include <algorithm>
#include <cmath>

#include "common/records/record_file.h"
#include "common/string_table.h"
#include "main/ui/number_pattern.h"
#include "main/ui/type_page_support.h"
#include "platform/text/fixed_text.h"

namespace pages::openings {
namespace {

namespace rec = common::records;
using Layout = rec::TransparentRecordLayout;

// Tolerates small differences in stored ids: 7.004 matches 7, while 7.02 does not.
bool SameId(float a, float b) { return std::fabs(a - b) < 0.01f; }

bool AnySame(const std::vector<float>& ids, float id) {
  for (float other : ids)
    if (SameId(other, id)) return true;
  return false;
}

std::string Trimmed(std::string_view s) { return std::string(platform::text::trim_blanks(s)); }

// Width times height times the number of windows: 1.5 x 1.2 with 2 windows gives 3.6.
float TotalArea(const rec::TransparentRecord& r) {
  return r.f32("Width") * r.f32("Height") * static_cast<float>(r.i16("WindowCount"));
}

}  // namespace

// The range check keeps the sum within the nine consecutive texts: code 2 gives text 3068. Code 9
// has its text elsewhere and needs its own case.
std::string OrientationName(int code) {
  // East, SE, south ... horizontal are texts 3066..3074 in code order; 9 is the unknown orientation.
  if (code >= 0 && code <= 8) return common::str(3066 + code);
  return code == 9 ? common::str(16897) : std::string();
}

SelectableOpening OpeningRowOf(const rec::TransparentRecord& r, char separator) {
  SelectableOpening row;
  // Any value other than 1 counts as left out of the calculation.
  row.included = r.i16("IncludeInCalculation") == 1;
  const std::string comment = Trimmed(r.text("Comment"));
  row.text = Trimmed(r.text("WindowTypeName")) + (comment.empty() ? "" : " : " + comment);
  row.orientation = OrientationName(r.i16("Orientation"));
  row.dimensions = PatternText(r.f32("Width"), 2, 2, separator) + " x " + PatternText(r.f32("Height"), 2, 2, separator);
  row.count = PatternText(r.i16("WindowCount"), 0, 0, separator);
  // Only the displayed area becomes 0 for an opening left out. SelectableOpenings tests the real
  // area, so such an opening is still offered.
  row.area = PatternText(row.included ? TotalArea(r) : 0.0f, 2, 2, separator);
  row.id = PatternText(r.f32("OpeningId"), 0, 7, separator);
  return row;
}

std::optional<std::vector<SelectableOpening>> SelectableOpenings(const std::filesystem::path& openingFile,
                                                                  const std::vector<float>& usedIds,
                                                                  const std::vector<float>& forbiddenIds,
                                                                  int orientation, char separator) {
  std::vector<SelectableOpening> rows;
  std::error_code ec;
  // With the error code passed in, a failed check does not throw and counts as a missing file,
  // giving an empty list instead of nullopt.
  if (!std::filesystem::exists(openingFile, ec)) return rows;
  const auto records = rec::read_records<Layout>(openingFile);
  if (!records) return std::nullopt;
  for (const auto& r : *records) {
    const float id = r.f32("OpeningId");
    // The negated comparisons also drop a NaN id or area. These filters come before ticking, so a
    // used opening that now has another orientation or no area gets no row.
    if (!(id <= rec::kMaxOpeningId) || AnySame(forbiddenIds, id) || r.i16("Orientation") != orientation ||
        !(TotalArea(r) > 0))
      continue;
    SelectableOpening row = OpeningRowOf(r, separator);
    row.ticked = AnySame(usedIds, id);
    rows.push_back(std::move(row));
  }
  return rows;
}

// The id and the orientation are not touched, so the blanked record can still be found by its id.
// Its width and height of 0 make the area 0, which keeps it out of SelectableOpenings.
void ResetOpeningRecord(rec::TransparentRecord& r) {
  r.set_i16("IncludeInCalculation", 1);
  r.set_text("WindowTypeName", "");
  r.set_text("Comment", "");
  struct Value {
    rec::TransparentRecord::F32 field;
    float value;
  };
  static const Value kValues[] = {
      {"Width", 0},          {"Height", 0},         {"UValue", 0},           {"RequiredU20", 1.5f},
      {"PsiJamb", 0},        {"PsiHead", 0},        {"PsiSill", 0},          {"SolarTransmittance", 0},
      {"GlazingCorrectionFactor", 0.7f},            {"DeviceShadingFactor", 1}, {"ShadingFactorBuildings", 1},
      {"ShadingFactorOverhangs", 1},                {"ShadingFactorFins", 1}, {"Slope", 90},
      {"CrackLength", 0},    {"CrackPermeability", 0}, {"BuildingCoefficientB", 0}, {"OverhangD", 0},
      {"OverhangL", 0},      {"RequiredUSpecific", 1.5f}, {"RightFinD", 0},    {"RightFinL", 0},
      {"LeftFinD", 0},       {"LeftFinL", 0},       {"SurroundingL", 0},     {"SurroundingD", 0},
      {"Emissivity", 0.9f},  {"ShutterResistance", 0}, {"ShutterMode", 0},   {"UwStandardSize", 0},
      {"RecommendedU", 1.2f}, {"FixedObstacles", 0}, {"TemperatureReductionFactor", 1}};
  for (const Value& v : kValues) r.set_f32(v.field, v.value);
  r.set_i16("WindowCount", 1);
  r.set_i16("DetailedObstacles", 1);
  r.set_text("RequirementCode", "WinExtVe11");
  r.set_i16("ChangeKind", 0);
  r.set_i16("UComputedFromParts", 0);
  for (std::size_t i = 0; i < 8; ++i) r.set_f32("Segments", i, 0);
}

// Unreadable files are skipped without a sign to the caller. Ids above the selection's limit count
// too, so a record with 12,000,000 makes that the result.
float LargestOpeningId(const std::filesystem::path& taskBase) {
  float largest = 0;
  for (const auto& f : ZoneFilesOf(taskBase, 'O', Layout::kLength))
    if (const auto records = rec::read_records<Layout>(f.path))
      for (const auto& r : *records) largest = std::max(largest, r.f32("OpeningId"));
  return largest;
}

DeleteOutcome DeleteOpening(const std::filesystem::path& openingFile, float id, bool blankLastRecord) {
  auto records = rec::read_records<Layout>(openingFile);
  if (!records) return DeleteOutcome::Unreadable;
  // Fewer than two records means that erasing could leave the file without any, so the record is
  // reset in place. An already empty file reports Blanked without being written.
  if (records->size() < 2) {
    if (!blankLastRecord) return DeleteOutcome::OnlyRecord;
    if (records->empty()) return DeleteOutcome::Blanked;
    ResetOpeningRecord(records->front());
    return rec::write_records<Layout>(openingFile, *records) ? DeleteOutcome::Blanked : DeleteOutcome::Unreadable;
  }
  for (auto it = records->begin(); it != records->end(); ++it)
    if (SameId(it->f32("OpeningId"), id)) {
      // Erasing invalidates the iterator, so the loop must end here; later records with the same
      // id stay.
      records->erase(it);
      break;
    }
  // Unreadable also covers a failed write, so it does not tell the caller which of the two steps
  // went wrong.
  return rec::write_records<Layout>(openingFile, *records) ? DeleteOutcome::Deleted : DeleteOutcome::Unreadable;
}

}  // namespace pages::openings
