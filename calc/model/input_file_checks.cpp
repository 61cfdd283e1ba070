/*
 * Answers yes-or-no questions about the records of one zone or of the whole task. Most questions
 * pass a small predicate to AnyRecord or AnyRecordIn, which read the file through ReadCalcRecords
 * and stop at the first record that satisfies it; the No... functions negate that answer, so a
 * missing file comes out as "no data". The two interface flags instead throw when their file is
 * missing. ZoneEnvelopeDataPresent combines several of these answers for a zone, and
 * FindVentilationSourceData returns values rather than a yes or no. Nothing is kept between calls,
 * so each answer depends only on its arguments and the files.
 */
#include "calc/model/input_file_checks.h"

#include <cmath>
#include <functional>

#include "calc/model/calc_record_files.h"
#include "common/records/collector_system_record.h"
#include "common/records/curtain_wall_record.h"
#include "common/records/equipment_record.h"
#include "common/records/floor_record.h"
#include "common/records/opaque_record.h"
#include "common/records/pv_system_record.h"
#include "common/records/thermal_bridge_record.h"
#include "common/records/transparent_record.h"
#include "common/records/unheated_space_record.h"
#include "common/records/unheated_space_use_record.h"
#include "common/records/zone_link_record.h"
#include "platform/text/fixed_text.h"

namespace calc {

namespace {

using namespace common::records;

constexpr std::size_t kTableRows = 10;  // rows of the construction and bridge tables of a record

// Callers name L explicitly, which lets a generic lambda convert to this type with its auto
// parameter bound to Record<L>.
template <class L>
using Counts = std::function<bool(const Record<L>&)>;

template <class L>
bool AnyRecordIn(const std::filesystem::path& path, const Counts<L>& counts) {
  // The records are read before the first test, so an early return saves predicate calls but not
  // the reading. An empty list gives false.
  for (const auto& record : ReadCalcRecords<L>(path))
    if (counts(record)) return true;
  return false;
}

// True when some record of the zone's file of layout L satisfies `counts`; false for a missing file.
template <class L>
bool AnyRecord(const std::string& task_prefix, int zone, const Counts<L>& counts) {
  return AnyRecordIn<L>(ZoneFileOf<L>(task_prefix, zone), counts);
}

// Only exactly 1 counts as set; -1 or 2 is treated as not included.
bool Included(int16_t flag) { return flag == 1; }
// A yes-or-no value stored as a Single: taken to the nearest integer, halves to even.
bool RoundsToOne(float value) { return std::nearbyint(value) == 1.0f; }

// Passes the indices 0 to 9, so every field a predicate reads by row needs at least ten elements.
template <class Pred>
bool AnyRow(Pred pred) {
  for (std::size_t i = 0; i < kTableRows; ++i)
    if (pred(i)) return true;
  return false;
}

// The page's closing checks and the calculation share one emptiness rule for an interface record.
bool HasZoneInterfaceValues(const ZoneLinkRecord& r) { return !is_form_empty(r); }

// A negative psi counts too, and the bridge length is not looked at: a row in use with a length
// but psi 0 gives false.
bool HasLinearBridge(const ThermalBridgeRecord& r, std::size_t i) {
  return Included(r.i16("LinearInUse", i)) && r.f32("LinearPsi", i) != 0;
}
bool HasPointBridge(const ThermalBridgeRecord& r, std::size_t i) {
  return Included(r.i16("PointInUse", i)) && r.f32("PointChi", i) != 0;
}

}  // namespace

bool HasUnheatedSpaceValues(const UnheatedSpaceRecord& r) {
  // Method 0 is decided by the approximate values alone; the air flows and tables below are never
  // consulted. Factor b is tested against 0, so a negative one counts, while area and U must be
  // positive.
  if (r.i16("CalcMethod") == 0) return r.f32("ApproxA") > 0 || r.f32("ApproxFactorB") != 0 || r.f32("ApproxU") > 0;
  // One air value other than 0 is enough, whatever the tables hold.
  if (r.f32("AirVolume") != 0 || r.f32("ZoneAirFlow") != 0 || r.f32("AirChangeRate") != 0) return true;
  // Each of the six tables has its own in-use flag per row, and one filled row in one table
  // suffices. Glazing area counts only through its product with the count: area 1.5 with count 0
  // gives 0, so that row then needs another value, such as a U-value, to count.
  return AnyRow([&](std::size_t i) {
    return (Included(r.i16("OpaqueInUse_i", i)) && (r.f32("OpaqueA_i", i) != 0 || r.f32("OpaqueU_i", i) != 0)) ||
           (Included(r.i16("GlazedInUse_i", i)) &&
            (r.f32("GlazedA_i", i) * r.f32("GlazedCount_i", i) != 0 || r.f32("GlazedU_i", i) != 0)) ||
           (Included(r.i16("BridgeInUse_i", i)) && (r.f32("BridgeL_i", i) != 0 || r.f32("BridgePsi_i", i) != 0)) ||
           (Included(r.i16("OpaqueInUse_e", i)) && (r.f32("OpaqueA_e", i) != 0 || r.f32("OpaqueU_e", i) != 0)) ||
           (Included(r.i16("GlazedInUse_e", i)) &&
            (r.f32("GlazedA_e", i) * r.f32("GlazedCount_e", i) != 0 || r.f32("GlazedU_e", i) != 0 ||
             r.f32("GlazedSolarG_e", i) != 0)) ||
           (Included(r.i16("BridgeInUse_e", i)) && (r.f32("BridgeL_e", i) != 0 || r.f32("BridgePsi_e", i) != 0));
  });
}

bool GroundRecordEmpty(const FloorRecord& r) { return is_empty_floor_record(r); }

bool NoOpaqueConstructionData(const std::string& task_prefix, int zone) {
  return !AnyRecord<OpaqueRecordLayout>(task_prefix, zone, [](const auto& r) {
    // Either value is enough: an included record with NetSurface 12 and UValue 0 is data, so the
    // function returns false.
    return Included(r.i16("IncludeInCalculation")) && (r.f32("NetSurface") > 0 || r.f32("UValue") > 0);
  });
}

bool NoWindowData(const std::string& task_prefix, int zone) {
  return !AnyRecord<TransparentRecordLayout>(task_prefix, zone, [](const auto& r) {
    return Included(r.i16("IncludeInCalculation")) &&
           (r.f32("Width") > 0 || r.f32("Height") > 0 || r.f32("UValue") > 0 || r.f32("SolarTransmittance") > 0);
  });
}

bool NoCurtainWallData(const std::string& task_prefix, int zone) {
  return !AnyRecord<CurtainWallRecordLayout>(task_prefix, zone, [](const auto& r) {
    return Included(r.i16("Included")) && (r.f32("SectionArea") > 0 || r.f32("SectionU") > 0 ||
                                           r.f32("RequiredU") > 0 || r.f32("RecommendedU") > 0);
  });
}

bool NoGroundContactData(const std::string& task_prefix, int zone) {
  return !AnyRecord<FloorRecordLayout>(task_prefix, zone, [](const auto& r) {
    // The include flag has to be tested here because GroundRecordEmpty ignores it.
    return Included(r.i16("Included")) && !GroundRecordEmpty(r);
  });
}

bool NoUnheatedSpaceData(const std::string& task_prefix, int zone) {
  return !AnyRecord<UnheatedSpaceRecordLayout>(task_prefix, zone, [](const auto& r) {
    // In the default rounding mode 0.6 and 1.4 pass as 1, while 0.5 goes to 0 and 1.5 to 2, so
    // both of those fail.
    return RoundsToOne(r.f32("SpaceInUse")) && HasUnheatedSpaceValues(r);
  });
}

bool NoZoneInterfaceData(const std::string& task_prefix) {
  // A missing file gives true here, unlike in AnyInterfaceRecord, which throws.
  return !AnyRecordIn<ZoneLinkRecordLayout>(TaskFileOf<ZoneLinkRecordLayout>(task_prefix),
                                            [](const auto& r) { return HasZoneInterfaceValues(r); });
}

bool NoVentilationDeviceData(const std::string& task_prefix) {
  return !AnyRecordIn<UnheatedSpaceUseRecordLayout>(TaskFileOf<UnheatedSpaceUseRecordLayout>(task_prefix),
                                                    [](const auto& r) { return has_energy_use_data(r); });
}

bool NoPhotovoltaicData(const std::string& task_prefix, int zone) {
  return !AnyRecord<PvSystemRecordLayout>(task_prefix, zone,
                                          [](const auto& r) { return common::records::has_production_data(r); });
}

bool NoSolarCollectorData(const std::string& task_prefix, int zone) {
  return !AnyRecord<CollectorSystemRecordLayout>(task_prefix, zone,
                                                 [](const auto& r) { return common::records::has_production_data(r); });
}

bool NoThermalBridgeData(const std::string& task_prefix, int zone, bool approximate_bridges) {
  if (approximate_bridges) return true;
  return !AnyRecord<ThermalBridgeRecordLayout>(task_prefix, zone,
                                               [](const auto& r) { return !common::records::is_form_empty(r); });
}

// Looks at the flag alone, so an included record with zero area and zero U gives true here while
// NoOpaqueConstructionData also gives true.
bool AnyOpaqueConstructionUsed(const std::string& task_prefix, int zone) {
  return AnyRecord<OpaqueRecordLayout>(task_prefix, zone,
                                       [](const auto& r) { return Included(r.i16("IncludeInCalculation")); });
}

bool AnyWindowUsed(const std::string& task_prefix, int zone) {
  return AnyRecord<TransparentRecordLayout>(task_prefix, zone,
                                            [](const auto& r) { return Included(r.i16("IncludeInCalculation")); });
}

bool AnyCurtainWallUsed(const std::string& task_prefix, int zone) {
  return AnyRecord<CurtainWallRecordLayout>(task_prefix, zone,
                                            [](const auto& r) { return Included(r.i16("Included")); });
}

bool AnyLinearBridge(const std::string& task_prefix, int zone) {
  return AnyRecord<ThermalBridgeRecordLayout>(task_prefix, zone, [](const auto& r) {
    return AnyRow([&](std::size_t i) { return HasLinearBridge(r, i); });
  });
}

bool AnyWindowJunctionBridge(const std::string& task_prefix, int zone) {
  return AnyRecord<TransparentRecordLayout>(task_prefix, zone, [](const auto& r) {
    // One junction value other than 0 suffices, negative ones included; the record's include flag
    // plays no part.
    return r.f32("PsiJamb") != 0 || r.f32("PsiHead") != 0 || r.f32("PsiSill") != 0;
  });
}

bool AnyPointBridge(const std::string& task_prefix, int zone) {
  return AnyRecord<ThermalBridgeRecordLayout>(task_prefix, zone, [](const auto& r) {
    return AnyRow([&](std::size_t i) { return HasPointBridge(r, i); });
  });
}

namespace {
// DT3 opened without looking for it first: a missing file is a read error.
bool AnyInterfaceRecord(const std::string& task_prefix, const Counts<ZoneLinkRecordLayout>& counts) {
  const auto path = TaskFileOf<ZoneLinkRecordLayout>(task_prefix);
  std::error_code error;
  // The overload with an error code returns false instead of throwing, so a failed lookup ends in
  // the same FatalError as a missing file. Without this test AnyRecordIn would quietly answer
  // false.
  if (!std::filesystem::exists(path, error)) throw FatalError(kInputDataMessage);
  return AnyRecordIn<ZoneLinkRecordLayout>(path, counts);
}
}  // namespace

bool AnyInterfaceFlag(const std::string& task_prefix) {
  return AnyInterfaceRecord(task_prefix, [](const auto& r) {
    return AnyRow([&](std::size_t i) { return Included(r.i16("ConstructionIncluded", i)); });
  });
}

bool AnyInterfaceFlag2(const std::string& task_prefix) {
  return AnyInterfaceRecord(task_prefix, [](const auto& r) {
    // Flag and psi must be met in the same row; a flagged bridge with psi 0 does not count.
    return AnyRow(
        [&](std::size_t i) { return Included(r.i16("BridgeIncluded", i)) && r.f32("BridgePsi", i) != 0; });
  });
}

EnvelopePresence ZoneEnvelopeDataPresent(const std::string& task_prefix, int zone, bool skip_s, bool skip_o,
                                         bool skip_c, bool skip_j) {
  EnvelopePresence p;
  // The three sources are tried in turn and the first hit settles the answer. With skip_s set and
  // a window in use, constructions becomes true and the curtain wall file is not read.
  if (!skip_s) p.constructions = AnyOpaqueConstructionUsed(task_prefix, zone);
  if (!p.constructions && !skip_o) p.constructions = AnyWindowUsed(task_prefix, zone);
  if (!p.constructions && !skip_c) p.constructions = AnyCurtainWallUsed(task_prefix, zone);
  if (!skip_j) p.linear_bridges = AnyLinearBridge(task_prefix, zone);
  // Window junctions are the fallback for linear bridges and depend on skip_o, not skip_j, so
  // linear_bridges can be true even when the J file is skipped. Point bridges have no such
  // fallback.
  if (!p.linear_bridges && !skip_o) p.linear_bridges = AnyWindowJunctionBridge(task_prefix, zone);
  if (!skip_j) p.point_bridges = AnyPointBridge(task_prefix, zone);
  return p;
}

VentilationSourceData FindVentilationSourceData(const std::vector<EquipmentRecord>& records,
                                                const std::string& name) {
  VentilationSourceData result;
  const auto wanted = platform::text::trim_blanks(name);
  // The loop does not stop at a match, so a later matching record overwrites all twelve values and
  // months of two records never mix. With no match the values stay 0, which makes found the only
  // way to tell that apart from stored zeros.
  for (const auto& r : records) {
    if (r.text("Name") != wanted || !RoundsToOne(r.f32("MonthlyFanPowerGiven"))) continue;
    result.found = true;
    for (std::size_t m = 0; m < result.values.size(); ++m) result.values[m] = r.f32("MonthlySpecificFanPower", m);
  }
  return result;
}

VentilationSourceData FindVentilationSourceData(const std::string& task_prefix, const std::string& name) {
  // The records read here live only until the call returns; the result holds its own copies of the
  // values.
  return FindVentilationSourceData(ReadCalcRecords<EquipmentRecordLayout>(TaskFileOf<EquipmentRecordLayout>(task_prefix)),
                                   name);
}

}  // namespace calc
