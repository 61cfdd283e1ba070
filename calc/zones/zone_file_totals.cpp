/*
 * Reads a zone's record files and condenses them into totals, yes/no answers and a list of names.
 * The photovoltaic and collector totals are thin wrappers around one summing pass each; nothing is
 * cached, so every call reads the zone's file again. The subzone questions scan the records for a
 * first match after checking the file's format or size. The unheated-space part tests the slot
 * flags of a single record and gathers the distinct space names across the included zones.
 */
#include "calc/zones/zone_file_totals.h"

#include "calc/model/calc_record_files.h"
#include "calc/model/energy_carriers.h"
#include "calc/run/input_data_message.h"
#include "calc/model/input_file_checks.h"
#include "calc/zones/subzone_format_check.h"
#include "calc/zones/unheated_space_files.h"
#include "calc/model/trimmed.h"
#include "common/file_paths.h"
#include "common/records/collector_system_record.h"
#include "common/records/pv_system_record.h"
#include "common/records/sub_zone_record.h"
#include "platform/text/fixed_text.h"

namespace calc {

namespace {

using namespace common::records;

constexpr std::size_t kTableRows = 10;

// Accumulated in double; the callers narrow to float or int only when they return.
struct PvSums {
  double area = 0;            // sum of count x area
  double weighted = 0;        // sum of count x area x efficiency
  long count = 0;
};

PvSums SumPv(const std::string& task_prefix, int zone) {
  PvSums sums;
  // With no data the zero sums are returned, so every photovoltaic total of the zone comes out as
  // 0.
  if (NoPhotovoltaicData(task_prefix, zone)) return sums;
  for (const auto& r : ReadCalcRecords<PvSystemRecordLayout>(ZoneFileOf<PvSystemRecordLayout>(task_prefix, zone))) {
    const double count = r.i16("PanelCount");
    const double area = count * r.f32("PanelSurface");
    sums.area += area;
    sums.weighted += area * r.f32("PanelEfficiency");
    sums.count += r.i16("PanelCount");
  }
  return sums;
}

struct CollectorSums {
  double area = 0;
  long count = 0;
};

CollectorSums SumCollectors(const std::string& task_prefix, int zone) {
  CollectorSums sums;
  if (NoSolarCollectorData(task_prefix, zone)) return sums;
  for (const auto& r :
       ReadCalcRecords<CollectorSystemRecordLayout>(ZoneFileOf<CollectorSystemRecordLayout>(task_prefix, zone))) {
    sums.area += static_cast<double>(r.i16("CollectorCount")) * r.f32("CollectorAperture");
    sums.count += r.i16("CollectorCount");
  }
  return sums;
}

// A record that takes part counts if its ProfileKind is 0; with any other kind it counts only when
// UnderpressureInfiltration is 1.
bool SubzoneCounts(const Record<SubZoneRecordLayout>& r) {
  if (!common::records::takes_part_in_calculation(r)) return false;
  return r.u8("ProfileKind") == 0 || r.i16("UnderpressureInfiltration") == 1;
}

// True when one of the ten rows of the table `in_use` is in use (the flag equals 1).
bool AnyRowInUse(const UnheatedSpaceRecord& r, Record<UnheatedSpaceRecordLayout>::I16 in_use) {
  for (std::size_t i = 0; i < kTableRows; ++i)
    if (r.i16(in_use, i) == 1) return true;
  return false;
}

// Names equal after trimming and folding a..z to capitals are one space; other letters (the Czech
// ones among them) compare as they are, as the results' readers have always matched the names.
void AddUnlisted(std::vector<std::string>& list, const std::string& name) {
  // The first spelling met stays in the list, trimmed: "Sklep" followed by " sklep" leaves just
  // "Sklep".
  const std::string trimmed = Trimmed(name);
  for (const std::string& listed : list)
    if (SameUpperAsciiTrimmed(listed, trimmed)) return;
  list.push_back(trimmed);
}

}  // namespace

float TotalCollectorSurface(const std::string& task_prefix, int zone) {
  return static_cast<float>(SumCollectors(task_prefix, zone).area);
}

int TotalCollectorCount(const std::string& task_prefix, int zone) {
  return static_cast<int>(SumCollectors(task_prefix, zone).count);
}

// Mean efficiency weighted by area: 2 panels of 1.5 at 0.2 and 1 panel of 3 at 0.1 give 0.9 / 6 =
// 0.15. A total area of 0 gives 0 instead of a division by zero.
float PVSurfaceWeightedValue(const std::string& task_prefix, int zone) {
  const PvSums sums = SumPv(task_prefix, zone);
  return sums.area > 0 ? static_cast<float>(sums.weighted / sums.area) : 0.0f;
}

int TotalPVCount(const std::string& task_prefix, int zone) { return static_cast<int>(SumPv(task_prefix, zone).count); }

float TotalPVSurface(const std::string& task_prefix, int zone) {
  return static_cast<float>(SumPv(task_prefix, zone).area);
}

// The format check has to pass before the records are read; if it does not, the answer is false,
// the same as for a file without a counting record.
bool HasSubzoneData(Reporter& report, const std::string& task_prefix, int zone, int zone_count) {
  if (!CheckSubzoneFileFormat(report, task_prefix, zone, zone_count)) return false;
  bool found = false;
  for (const auto& r : ReadCalcRecords<SubZoneRecordLayout>(ZoneFileOf<SubZoneRecordLayout>(task_prefix, zone),
                                                           kDiskErrorMessage))
    found = found || SubzoneCounts(r);
  return found;
}

bool HasResidentialPersonGroup(const std::string& task_prefix, int zone) {
  const auto path = ZoneFileOf<SubZoneRecordLayout>(task_prefix, zone);
  // Existence is tested before the size is asked for. A length that is not a whole number of
  // records yields false without a message, as no Reporter is passed in here.
  if (!common::FileExists(path) || common::FileSize(path) % SubZoneRecordLayout::kLength != 0) return false;
  for (const auto& r : ReadCalcRecords<SubZoneRecordLayout>(path, kDiskErrorMessage))
    if (takes_part_in_calculation(r) && residential_person_group(r) != 0) return true;
  return false;
}

// Covers constructions and openings on both sides of the space; linear bridges are left to
// AnyUnheatedSpaceFlag2, so a record with bridges alone gives false here.
bool AnyUnheatedSpaceFlag(const UnheatedSpaceRecord& record) {
  return AnyRowInUse(record, "OpaqueInUse_i") || AnyRowInUse(record, "GlazedInUse_i") ||
         AnyRowInUse(record, "OpaqueInUse_e") || AnyRowInUse(record, "GlazedInUse_e");
}

bool AnyUnheatedSpaceFlag2(const UnheatedSpaceRecord& record) {
  return AnyRowInUse(record, "BridgeInUse_i") || AnyRowInUse(record, "BridgeInUse_e");
}

// Names appear in order of zone, then of record. Every zone from 1 to zone_count must already be
// allocated, since At on a const ZoneArray throws for one that was never touched.
std::vector<std::string> CollectUnheatedSpaces(const std::string& task_prefix, const ZoneArray& zones, int zone_count) {
  std::vector<std::string> list;
  for (int zone = 1; zone <= zone_count; ++zone) {
    // The inclusion flag is tested first, so the file of an excluded zone is not looked at.
    if (!zones.At(zone).Zahrnout || NoUnheatedSpaceData(task_prefix, zone)) continue;
    const auto records =
        ReadCalcRecords<UnheatedSpaceRecordLayout>(ZoneFileOf<UnheatedSpaceRecordLayout>(task_prefix, zone));
    for (std::size_t i = 0; i < records.size(); ++i) {
      const auto& r = records[i];
      // Only a space balanced in detail is a space of its own in the results; one entered approximately
      // is a reduction factor of the zone's constructions.
      if (!IsDetailedUnheatedSpaceRecord(r)) continue;
      std::string name = Trimmed(r.text("SpaceName"));
      // The number is the record's 1-based position in the file, counting the skipped records too:
      // an unnamed detailed record after an approximate one in zone 1 becomes "Nevytápěný prostor
      // 2 u zóny Z1". Position and zone together keep unnamed spaces from merging with each other
      // in AddUnlisted.
      if (name.empty())
        name = "Nevytápěný prostor " + std::to_string(i + 1) + " u zóny Z" + std::to_string(zone);
      AddUnlisted(list, name);
    }
  }
  return list;
}

}  // namespace calc
