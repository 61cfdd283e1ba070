/*
 * Sums heat-losing surface areas per zone and for the building, and fills the zone-to-zone heat
 * transfer matrix, reading both from the task's record files. SetupReferenceEnvelope passes each
 * included zone to MeasureZone, whose Add... helpers collect into a local ZoneAreas and add facade
 * and window areas to shared building totals in rc.zoneModel. LoadZoneInterfaceMatrix is
 * independent of those areas: it resets the matrix, then adds constructions, bridges and air with
 * ground in three passes. Both need the zones' Zahrnout flags set beforehand, and the area part
 * also needs set temperatures, volumes and airtightness inputs.
 */
#include "calc/zones/reference_envelope.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "calc/model/calc_record_files.h"
#include "calc/model/input_file_checks.h"
#include "calc/envelope/small_codes.h"
#include "common/records/curtain_wall_record.h"
#include "common/records/floor_record.h"
#include "common/records/opaque_record.h"
#include "common/records/transparent_record.h"
#include "common/records/unheated_space_record.h"
#include "common/records/zone_link_record.h"

namespace calc {

namespace {

using namespace common::records;

// Also bounds the construction and bridge slots of a zone interface record, so changing it affects
// both record kinds.
constexpr std::size_t kUnheatedSpaceSlots = 10;
// Volumetric heat capacity of the air flowing between zones [J/(m3 K)].
constexpr double kAirHeatCapacity = 1211.0;

template <std::size_t N>
bool CodeIn(const std::string& code, const std::array<const char*, N>& set) {
  return std::any_of(set.begin(), set.end(), [&](const char* c) { return code == c; });
}

// Sloped-roof and CoolCham11 codes stand in both opaque sets, so tilt decides where they count:
// RoofSlop11 at 75 degrees is facade, at 45 degrees roof. RoofFlat11 is missing here, so at 90
// degrees it reaches the zone total only.
constexpr std::array<const char*, 8> kVerticalOpaque = {"WallExtH11", "WallExtL11", "RoofSlop11", "WallExtH22",
                                                        "WallExtL22", "RoofSlop22", "WallTemE11", "CoolCham11"};
constexpr std::array<const char*, 6> kNonVerticalOpaque = {"RoofSlop11", "RoofFlat11", "RoofSlop22",
                                                           "RoofFlat22", "CeilTemE11", "CoolCham11"};
constexpr std::array<const char*, 6> kVerticalOpenings = {"WinExtVe11", "WinExtSl11", "DoorExtV11",
                                                          "WinExtVe22", "WinExtSl22", "DoorExtV22"};
constexpr const char* kRoofOpeningLeftOut = "WinDoHTe11";

// Tilt from 60 to 120 degrees, both included.
bool IsVertical(float slope) { return slope >= 60.0f && slope <= 120.0f; }

// The areas one zone adds; the building's totals go to `building`.
struct ZoneAreas {
  // Single-precision running sums. Windows are also part of facade, and total includes elements
  // that fit no other group.
  float total = 0, facade = 0, windows = 0, roof = 0;
};

void AddOpaque(const RunContext& rc, int zone, ZoneAreas& z, ZoneModelState& b) {
  for (const auto& r : ReadCalcRecords<OpaqueRecordLayout>(ZoneFileOf<OpaqueRecordLayout>(rc.options.TaskPrefix, zone))) {
    const float a = r.f32("NetSurface");
    // A zero area, U-value or reduction factor drops the element from every sum, the total
    // included. Written as a negated "greater than", the test also drops a NaN product.
    if (r.i16("IncludeInCalculation") != 1 || !(double(a) * r.f32("UValue") * r.f32("TemperatureReductionFactor") > 0))
      continue;
    rc.rounding.Add(z.total, a);
    const std::string code = r.text("RequirementCode");  // the codes fill their 10 characters
    if (IsVertical(r.f32("Slope"))) {
      // By now the area is already in z.total, so an unlisted code only keeps the element out of
      // the facade.
      if (!CodeIn(code, kVerticalOpaque)) continue;
      rc.rounding.Add(b.BuildingFacadeArea, a);
      rc.rounding.Add(z.facade, a);
    } else if (CodeIn(code, kNonVerticalOpaque)) {
      rc.rounding.Add(z.roof, a);
    }
  }
}

void AddWindows(const RunContext& rc, int zone, ZoneAreas& z, ZoneModelState& b) {
  for (const auto& r :
       ReadCalcRecords<TransparentRecordLayout>(ZoneFileOf<TransparentRecordLayout>(rc.options.TaskPrefix, zone))) {
    // The product is formed in double and rounded once to single, for example 1.2 x 1.5 x 4 = 7.2
    // m2 for four windows of one record.
    const float a = rc.rounding.ToSingle(double(r.f32("Width")) * r.f32("Height") * r.i16("WindowCount"));
    if (r.i16("IncludeInCalculation") != 1 || !(double(a) * r.f32("UValue") * r.f32("TemperatureReductionFactor") > 0))
      continue;
    rc.rounding.Add(z.total, a);
    const std::string code = r.text("RequirementCode");  // the codes fill their 10 characters
    if (IsVertical(r.f32("Slope"))) {
      if (!CodeIn(code, kVerticalOpenings)) continue;
      rc.rounding.Add(b.BuildingWindowArea, a);
      rc.rounding.Add(z.windows, a);
      // Openings enter the facade too, so window area stays a part of facade area: a 20 m2 wall
      // with 7.2 m2 of windows gives a facade of 27.2 m2.
      rc.rounding.Add(b.BuildingFacadeArea, a);
      rc.rounding.Add(z.facade, a);
    } else if (code != kRoofOpeningLeftOut) {
      // Unlike opaque elements, which need a listed code, any opening code but the one left out
      // counts as roof here.
      rc.rounding.Add(z.roof, a);
    }
  }
}

void AddCurtainWalls(const RunContext& rc, int zone, ZoneAreas& z, ZoneModelState& b) {
  for (const auto& r :
       ReadCalcRecords<CurtainWallRecordLayout>(ZoneFileOf<CurtainWallRecordLayout>(rc.options.TaskPrefix, zone))) {
    const float a = r.f32("TotalArea");
    if (r.i16("Included") != 1 || !(double(a) * r.f32("SectionU") * r.f32("ReductionFactor") > 0)) continue;
    rc.rounding.Add(z.total, a);
    if (IsVertical(r.f32("Slope"))) {
      // Only the transparent part counts as window, while the whole wall counts as facade: 50 m2
      // with 35 m2 glazed adds 35 and 50. No requirement code is checked for curtain walls.
      const float glazed = r.f32("TotalTransparentArea");
      rc.rounding.Add(b.BuildingWindowArea, glazed);
      rc.rounding.Add(z.windows, glazed);
      rc.rounding.Add(b.BuildingFacadeArea, a);
      rc.rounding.Add(z.facade, a);
    } else {
      rc.rounding.Add(z.roof, a);
    }
  }
}

// The envelope area of one ground-contact record by its form and case.
float GroundArea(const FloorRecord& r) {
  // With a non-zero method the entered reduced area counts, provided its heat loss product is
  // positive; the floor type is then ignored.
  if (r.i16("CalcMethod") != 0) {
    const float a = r.f32("ReducedArea");
    return double(a) * r.f32("ReducedU") * r.f32("ReductionFactor") > 0 ? a : 0.0f;
  }
  switch (r.i16("FloorType")) {
    case 0:
    case 1:
    case 3:
      return r.f32("FloorArea");
    case 2:
      // The scope selects floor, walls or both: a floor of 80 m2 and walls of 60 m2 give 140, 80
      // or 60 m2 for scopes 0, 1 and 2.
      switch (r.i16("BasementScope")) {
        case 0: return r.f32("FloorArea") + r.f32("HeatedBasementWallArea");
        case 1: return r.f32("FloorArea");
        case 2: return r.f32("HeatedBasementWallArea");
        default: return 0.0f;
      }
    default:
      return 0.0f;
  }
}

void AddGround(const RunContext& rc, int zone, ZoneAreas& z) {
  // Ground contact enters the zone total only, never facade or roof.
  for (const auto& r : ReadCalcRecords<FloorRecordLayout>(ZoneFileOf<FloorRecordLayout>(rc.options.TaskPrefix, zone)))
    if (!GroundRecordEmpty(r) && r.i16("Included") == 1) rc.rounding.Add(z.total, GroundArea(r));
}

// The area a single-construction record adds: towards a space of constant temperature (X above 90,000)
// only when heat flows out of the zone at design conditions, else when A U b > 0.
float SingleConstructionArea(const RunContext& rc, const Zone& zone, const UnheatedSpaceRecord& r) {
  const double a = r.f32("ApproxA"), u = r.f32("ApproxU"), x = r.f32("ApproxFactorB");
  if (x <= 90000.0) return a * u * x > 0 ? static_cast<float>(a) : 0.0f;
  if (!(a * u > 0)) return 0.0f;
  // The factor field carries the temperature with an offset of 100,000, so 100005 means 5 degC and
  // 99990 means -10 degC.
  const double theta_u = x - 100000.0;
  const double theta_i = zone.vyt_Ti[0];
  const double denominator = theta_i - DesignExternalTemperature(rc);
  if (denominator == 0.0) return 0.0f;  // the zone kept at the design external temperature: no flow
  // Only the sign matters. With 20 degC inside and -15 degC outside, a space at 5 degC gives 15/35
  // > 0 and counts; one at 25 degC gives -5/35 and does not.
  const double f = a * u * (theta_i - theta_u) / denominator;
  return f > 0 ? static_cast<float>(a) : 0.0f;
}

void AddUnheatedSpaces(const RunContext& rc, int zone, ZoneAreas& z) {
  for (const auto& r :
       ReadCalcRecords<UnheatedSpaceRecordLayout>(ZoneFileOf<UnheatedSpaceRecordLayout>(rc.options.TaskPrefix, zone))) {
    if (rc.rounding.ToInteger(r.f32("SpaceInUse")) != 1.0) continue;
    // Method 1 lists its constructions in slots; any other value describes the space by a single
    // area, U-value and factor.
    if (r.i16("CalcMethod") != 1) {
      rc.rounding.Add(z.total, SingleConstructionArea(rc, rc.Zones.At(zone), r));
      continue;
    }
    for (std::size_t i = 0; i < kUnheatedSpaceSlots; ++i) {
      // Slots count by their in-use flag alone, without the positive heat loss test used for the
      // single construction.
      if (r.i16("OpaqueInUse_i", i) == 1) rc.rounding.Add(z.total, r.f32("OpaqueA_i", i));
      if (r.i16("GlazedInUse_i", i) == 1)
        rc.rounding.Add(z.total, double(r.f32("GlazedA_i", i)) * r.f32("GlazedCount_i", i));
    }
  }
}

void MeasureZone(RunContext& rc, int j) {
  const std::string& prefix = rc.options.TaskPrefix;
  ZoneAreas areas;
  if (!NoOpaqueConstructionData(prefix, j)) AddOpaque(rc, j, areas, rc.zoneModel);
  if (!NoWindowData(prefix, j)) AddWindows(rc, j, areas, rc.zoneModel);
  if (!NoCurtainWallData(prefix, j)) AddCurtainWalls(rc, j, areas, rc.zoneModel);
  if (!NoGroundContactData(prefix, j)) AddGround(rc, j, areas);
  if (!NoUnheatedSpaceData(prefix, j)) AddUnheatedSpaces(rc, j, areas);
  Zone& z = rc.Zones.At(j);
  // Must be stored before the n50 conversion below, which reads it. That conversion overwrites its
  // own input, so a second pass would scale again: 3.0 with 400 m2 and 1000 m3 becomes 1.2, then
  // 0.48.
  z.CelkObalPlocha = areas.total;
  z.SumaAPlast = areas.facade;
  z.SumaAOkna = areas.windows;
  z.SumaAStrecha = areas.roof;
  // q50 [m3/(h m2)] over the envelope gives the air change rate at 50 Pa [1/h].
  if (z.TypZadaniTesnosti == 1 && z.V > 0) z.n50 = rc.rounding.ToSingle(double(z.n50) * z.CelkObalPlocha / z.V);
}

// Both zones of an interface record, when both are included; zone numbers 1..ZoneCount.
struct ZonePair {
  int a = 0, b = 0;
};

std::optional<ZonePair> IncludedPair(const RunContext& rc, const ZoneLinkRecord& r) {
  const int a = r.i16("FirstZoneIndex") + 1, b = r.i16("SecondZoneIndex") + 1;
  const int n = rc.options.ZoneCount;
  // The range check comes before the zone lookup, so an index outside the task drops the record
  // instead of reaching Zones.At.
  if (a < 1 || b < 1 || a > n || b > n) return std::nullopt;
  if (!rc.Zones.At(a).Zahrnout || !rc.Zones.At(b).Zahrnout) return std::nullopt;
  return ZonePair{a, b};
}

template <class Fn>
void ToBothCells(RunContext& rc, ZonePair p, Fn add) {
  // The matrix holds a separate cell for each direction, so values without a direction are written
  // twice to keep it symmetric.
  add(rc.zoneInterfaces.At(p.a, p.b));
  add(rc.zoneInterfaces.At(p.b, p.a));
}

void AddConstructions(RunContext& rc, ZonePair p, const ZoneLinkRecord& r) {
  const FloatRounding& round = rc.rounding;
  for (std::size_t i = 0; i < kUnheatedSpaceSlots; ++i) {
    if (r.i16("ConstructionIncluded", i) != 1) continue;
    const double a = r.f32("ConstructionA", i);
    const double au = a * r.f32("ConstructionU", i), au_ref = a * r.f32("UN20", i);
    ToBothCells(rc, p, [&](ZoneInterfaceCell& c) {
      round.Add(c.Ht, au);
      round.Add(c.Ht_ref, au_ref);
      // HtNK_ref takes constructions only, whereas Ht_ref also receives the bridges added later.
      round.Add(c.HtNK_ref, au_ref);
      round.Add(c.SumaA, a);
    });
  }
}

void AddBridges(RunContext& rc, ZonePair p, const ZoneLinkRecord& r) {
  const FloatRounding& round = rc.rounding;
  for (std::size_t i = 0; i < kUnheatedSpaceSlots; ++i) {
    if (r.i16("BridgeIncluded", i) != 1) continue;
    const double h = double(r.f32("BridgeLength", i)) * r.f32("BridgePsi", i);
    ToBothCells(rc, p, [&](ZoneInterfaceCell& c) {
      round.Add(c.Ht, h);
      round.Add(c.HtTJ, h);
      // The reference gets the same bridge value as the building, for example 5 m x 0.1 = 0.5 W/K
      // in each of the three sums.
      round.Add(c.Ht_ref, h);
    });
  }
}

// The air flow of the record into one zone of the pair, with the ground coefficient. A record adds
// them only while the cell (lower zone, higher zone) has no Hv yet: a flow into the lower zone stops
// the later records of the pair, a flow into the higher zone (it lands in the other cell) does not.
void AddAirAndGround(RunContext& rc, ZonePair p, const ZoneLinkRecord& r) {
  // Hourly flow becomes flow per second, so 200 m3/h gives 1211 x 200 / 3600 = 67.28 W/K.
  double q = r.f32("AirFlow") / 3600.0;
  const int lo = std::min(p.a, p.b), hi = std::max(p.a, p.b);
  if (p.a > p.b) q = -q;  // positive for air from lo into hi
  // Has to be tested before anything is added, since this record's own flow may fill that cell.
  // Returning here skips its ground coefficient as well.
  if (std::fabs(rc.zoneInterfaces.At(lo, hi).Hv) >= 0.00001f) return;
  // The receiving zone is the first index. A record from 5 to 2 with 200 m3/h has q turned
  // negative, so its flow lands in cell (2, 5). A zero flow adds nothing to Hv, yet its ground
  // coefficient still counts.
  ZoneInterfaceCell& into = q < 0 ? rc.zoneInterfaces.At(lo, hi) : rc.zoneInterfaces.At(hi, lo);
  rc.rounding.Add(into.Hv, kAirHeatCapacity * std::fabs(q));
  const double ground = r.f32("GroundHeatTransfer");
  ToBothCells(rc, p, [&](ZoneInterfaceCell& c) { rc.rounding.Add(c.Ht, ground); });
}

}  // namespace

float DesignExternalTemperature(const RunContext& rc) {
  return DesignExternalTemperature2(rc.task.Record.f32("TeNavrhova"));
}

// Building totals are cleared here because the zones add to them directly. Excluded zones keep
// whatever areas they already hold.
void SetupReferenceEnvelope(RunContext& rc) {
  rc.zoneModel.BuildingFacadeArea = 0;
  rc.zoneModel.BuildingWindowArea = 0;
  for (int j = 1; j <= rc.options.ZoneCount; ++j)
    if (rc.Zones.At(j).Zahrnout) MeasureZone(rc, j);
}

void LoadZoneInterfaceMatrix(RunContext& rc) {
  // Resetting before the early return leaves a zero matrix of the right size when there is no
  // interface data.
  rc.zoneInterfaces.Reset(rc.options.ZoneCount);
  const std::string& prefix = rc.options.TaskPrefix;
  if (NoZoneInterfaceData(prefix)) return;
  const auto records = ReadCalcRecords<ZoneLinkRecordLayout>(TaskFileOf<ZoneLinkRecordLayout>(prefix));
  // Each pass runs over all records before the next begins. Ht collects from all three in rounded
  // steps, so merging the loops would reorder the additions and could shift the last digits.
  for (const auto& r : records)
    if (const auto p = IncludedPair(rc, r)) AddConstructions(rc, *p, r);
  for (const auto& r : records)
    if (const auto p = IncludedPair(rc, r)) AddBridges(rc, *p, r);
  // Record order matters in this pass: the first noticeable flow into the lower zone closes the
  // pair for the records after it.
  for (const auto& r : records)
    if (const auto p = IncludedPair(rc, r)) AddAirAndGround(rc, *p, r);
}

}  // namespace calc
