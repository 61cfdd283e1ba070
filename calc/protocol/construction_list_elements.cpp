// construction_list_elements.cpp: reading the list elements out of the zone records, by the named
// fields of their layouts.
#include "calc/protocol/construction_list_elements.h"

#include <cmath>

#include "calc/zones/construction_type_codes.h"
#include "calc/model/widened.h"
#include "common/records/unheated_space_type_name.h"
#include "platform/text/fixed_text.h"

namespace calc {
namespace {

using common::records::CurtainWallRecord;
using common::records::FloorRecord;
using common::records::OpaqueRecord;
using common::records::TransparentRecord;
using common::records::UnheatedSpaceRecord;

// U of a ground construction from its resistance and the surface resistances; 0 for a resistance that
// leaves no positive total.
float UFromResistance(float r, double surfaces) {
  // A resistance of 2.5 with surfaces of 0.17 gives 1 / 2.67 = 0.375. The test also sends a NaN
  // total to 0, so no infinite or undefined U reaches a row.
  const double total = D(r) + surfaces;
  return total > 0.0 ? static_cast<float>(1.0 / total) : 0.0f;
}

// Group title and boundary code from the requirement-type code, or the fallback when it gives no group.
void SetGroup(ListElement& e, const std::string& code, const char* fallback_group, const char* fallback_boundary) {
  // Caption and boundary are looked up from the same code and replaced together, so a row never
  // pairs the code's group with the fallback's boundary. An empty caption is the only sign that
  // the code gave no group; the boundary is not tested on its own.
  e.Group = ConstructionGroupCaption(code);
  e.Boundary = ConstructionGroupCode(code);
  if (e.Group.empty()) {
    e.Group = fallback_group;
    e.Boundary = fallback_boundary;
  }
}

// Row code of an opaque construction from its group.
std::string OpaqueIdCode(const std::string& group) {
  // The comparison is on the caption text that SetGroup stored, so this has to run after it.
  // External walls and every caption not named here end as "SV".
  if (group == kGroupRoofs) return "ST";
  if (group == kGroupFloorsOverExterior) return "PO";
  if (group == kGroupNeighbourBuilding) return "KS";
  if (group == kGroupUnheatedSpaces) return "KN";
  if (group == kGroupGround) return "PZ";
  return "SV";
}

// The floor of a ground-contact record with the given U: the floor's name, area, values and group.
ListElement GroundFloor(const FloorRecord& r, float u, const char* fallback_group, const char* fallback_boundary) {
  // U is passed in because each floor type keeps its resistance in a field of its own. IdCode
  // stays unset here: the caller chooses it, in some cases from the boundary that SetGroup finds.
  ListElement e;
  e.Name = r.text("CompositionName");
  e.A = r.f32("FloorArea");
  e.U = u;
  e.Uref = r.f32("ResultRef1Floor1");
  e.Urq = r.f32("URq");
  e.Urc = r.f32("URec");
  e.Ht = r.f32("HFloor");
  e.UN20 = r.f32("UN20");
  e.HtN20 = r.f32("HRequirement");
  e.Loss = r.f32("AnnualLossFloor");
  e.HtRef = r.f32("HRefFloor");
  e.HtAbc = r.f32("HRef2Floor");
  e.ChangeState = r.i16("ChangedConstruction");
  SetGroup(e, r.text("TypeCode"), fallback_group, fallback_boundary);
  return e;
}

// The wall of a heated basement.
ListElement GroundWall(const FloorRecord& r) {
  ListElement e;
  e.Name = r.text("WallCompositionName");
  e.A = r.f32("HeatedBasementWallArea");
  // The wall adds 0.13 where the basement floor adds 0.17: a resistance of 2.0 gives 1 / 2.13 =
  // 0.469.
  e.U = UFromResistance(r.f32("HeatedBasementWallResistance"), 0.13);
  e.Uref = r.f32("ResultRef1Wall1");
  e.Urq = r.f32("WallURq");
  e.Urc = r.f32("WallURec");
  e.Ht = r.f32("HWall");
  e.UN20 = r.f32("WallUN20");
  e.HtN20 = r.f32("HRequirementWall");
  e.Loss = r.f32("AnnualLossWall");
  e.HtRef = r.f32("HRefWall");
  e.HtAbc = r.f32("HRef2Wall");
  e.ChangeState = r.i16("ChangedWall");
  SetGroup(e, r.text("WallTypeCode"), kGroupGround, "ZEM");
  return e;
}

// The construction of a record that gives area, U and factor b directly.
std::vector<ListElement> ReducedGroundElement(const FloorRecord& r) {
  ListElement e = GroundFloor(r, r.f32("ReducedU"), kGroupGround, "ZEM");
  // GroundFloor has put FloorArea into A; the reduced area must replace it before the product
  // below is tested.
  e.A = r.f32("ReducedArea");
  // The negated comparison drops the row for a zero or negative product and also for NaN, which a
  // plain "<= 0" would let through. The same form guards the other readers.
  if (!(D(e.A) * D(e.U) * D(r.f32("ReductionFactor")) > 0.0)) return {};
  // The boundary is "ZEM" either from the type code or by the fallback; any other boundary the
  // code gives makes the row "KN".
  e.IdCode = e.Boundary == "ZEM" ? "KZ" : "KN";
  return {e};
}

// Interior construction slot k of a detailed unheated-space record.
ListElement SpaceConstructionSlot(const UnheatedSpaceRecord& r, std::size_t k) {
  ListElement e;
  e.Name = r.text("OpaqueName_i", k);
  e.A = r.f32("OpaqueA_i", k);
  e.U = r.f32("OpaqueU_i", k);
  e.Uref = r.f32("OpaqueURef_i", k);
  e.Urq = r.f32("OpaqueURq_i", k);
  e.Urc = r.f32("OpaqueURec_i", k);
  e.Ht = r.f32("OpaqueH_i", k);
  e.UN20 = r.f32("OpaqueUN20_i", k);
  e.HtN20 = r.f32("OpaqueHN20_i", k);
  e.Loss = r.f32("OpaqueHeatLoss_i", k);
  e.HtRef = r.f32("OpaqueHRef_i", k);
  e.HtAbc = r.f32("OpaqueHRef07_i", k);
  e.ChangeState = r.i16("OpaqueChangeCode_i", k);
  SetGroup(e, r.text("OpaqueTypeCode_i", k), kGroupUnheatedSpaces, "NEVYT");
  return e;
}

// Interior opening slot k; `without_prefix` takes the name without its two-byte kind prefix.
ListElement SpaceOpeningSlot(const UnheatedSpaceRecord& r, std::size_t k, bool without_prefix) {
  ListElement e;
  e.Name = without_prefix ? common::records::type_name_without_prefix(r, "GlazedName_i", k) : r.text("GlazedName_i", k);
  // The record holds the area of one opening, so 4 pieces of 1.5 make a row of 6.0, while U stays
  // that of a single piece.
  e.A = static_cast<float>(D(r.f32("GlazedA_i", k)) * D(r.f32("GlazedCount_i", k)));
  e.U = r.f32("GlazedU_i", k);
  e.Uref = r.f32("GlazedURef_i", k);
  e.Urq = r.f32("GlazedURq_i", k);
  e.Urc = r.f32("GlazedURec_i", k);
  e.Ht = r.f32("GlazedH_i", k);
  e.UN20 = r.f32("GlazedUN20_i", k);
  e.HtN20 = r.f32("GlazedHN20_i", k);
  e.Loss = r.f32("GlazedHeatLoss_i", k);
  e.HtRef = r.f32("GlazedHRef_i", k);
  e.HtAbc = r.f32("GlazedHRef07_i", k);
  e.ChangeState = r.i16("GlazedChangeCode_i", k);
  SetGroup(e, r.text("GlazedTypeCode_i", k), kGroupUnheatedSpaces, "NEVYT");
  return e;
}

// Appends the slots in use to `out` in slot order, keeping what is already there. Slots may have
// gaps, so an unused one is skipped and does not end the loop.
void AddSpaceSlots(const UnheatedSpaceRecord& r, bool openings, bool without_prefix, std::vector<ListElement>& out) {
  // One factor b serves the whole space: when it is 0, no slot passes the test below and the space
  // gives no rows.
  const double b = r.f32("ComputedFactorB");
  for (std::size_t k = 0; k < common::records::unheated_space::kItems; ++k) {
    const int in_use = openings ? r.i16("GlazedInUse_i", k) : r.i16("OpaqueInUse_i", k);
    if (in_use != 1) continue;
    ListElement e = openings ? SpaceOpeningSlot(r, k, without_prefix) : SpaceConstructionSlot(r, k);
    if (!(D(e.A) * D(e.U) * b > 0.0)) continue;
    // The boundary is forced because a slot's type code may have given another one in SetGroup.
    // The group from that code is kept, so a row can stand under a different group and still carry
    // "NEVYT".
    e.Boundary = "NEVYT";
    e.IdCode = "KN";
    out.push_back(std::move(e));
  }
}

// The test of a single-construction record: against a space of constant temperature X - 100000 when
// X > 90000 (an undefined temperature ratio fails the test), otherwise with X as the factor b.
bool SingleConstructionCounts(double a, double u, double x, SpaceTestTemperatures t) {
  // Example: X = 100015 is a space at 15. With a * u = 5, 20 inside and -15 outside, 5 * (20 - 15)
  // / 35 = 0.714, so the row counts. A space at 20 gives 0 and is left out.
  if (x > 90000.0) {
    const double span = D(t.Internal) - D(t.External);
    // The zero span has to be caught before the division below.
    if (!(a * u > 0.0) || span == 0.0) return false;
    // The absolute value lets a space warmer than the interior count too; the 0.001 limit drops
    // temperatures that are practically equal.
    return std::fabs(a * u * (D(t.Internal) - (x - 100000.0)) / span) > 0.001;
  }
  // Here X is a plain factor: a * u = 5 with X = 0.5 gives 2.5 and counts, X = 0 does not.
  return a * u * x > 0.0;
}

// The single construction of an approximate unheated-space record.
ListElement SpaceSingleConstruction(const UnheatedSpaceRecord& r, SpaceElementKind kind) {
  ListElement e;
  e.Name = kind == SpaceElementKind::Constructions ? r.text("ApproxTypeName")
                                                   : common::records::type_name_without_prefix(r, "ApproxTypeName");
  e.A = r.f32("ApproxA");
  e.U = r.f32("ApproxU");
  e.Uref = r.f32("ApproxURef");
  e.Urq = r.f32("ApproxURq");
  e.Urc = r.f32("ApproxURec");
  e.Ht = r.f32("ApproxH");
  e.UN20 = r.f32("ApproxUN20");
  e.HtN20 = r.f32("ApproxHN20");
  e.Loss = r.f32("ApproxHeatLoss");
  e.HtRef = r.f32("ApproxHRef");
  e.HtAbc = r.f32("ApproxHRef07");
  e.ChangeState = r.i16("ApproxChangeCode");
  SetGroup(e, r.text("ApproxTypeCode"), kGroupUnheatedSpaces, "NEVYT");
  // Unlike the slots of a detailed record, the boundary from the type code is kept here and
  // decides the row code.
  e.IdCode = e.Boundary == "NEVYT" ? "KN" : "KS";
  return e;
}

}  // namespace

// Only the letters a to z are raised; bytes of accented letters pass unchanged, so two names that
// differ in the case of an accented letter get different keys. Inner blanks are kept.
std::string ListNameKey(std::string_view name) {
  std::string key(platform::text::trim_blanks(name));
  for (char& c : key)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return key;
}

// Gives one element, or none when the record is excluded or its A * U * b is not positive.
std::vector<ListElement> OpaqueListElements(const OpaqueRecord& r) {
  if (r.i16("IncludeInCalculation") != 1) return {};
  ListElement e;
  e.Name = r.text("TypeName");
  e.A = r.f32("NetSurface");
  e.U = r.f32("UValue");
  e.Uref = r.f32("UReference");
  e.Urq = r.f32("RequiredURq");
  e.Urc = r.f32("RecommendedURec");
  e.Ht = r.f32("HeatTransferCoefficient");
  e.UN20 = r.f32("RequiredUN20");
  e.HtN20 = r.f32("HeatTransferN20");
  e.Loss = r.f32("Reserved1");  // the annual heat loss that the hourly pass accumulates
  e.HtRef = r.f32("HeatTransferReference");
  e.HtAbc = r.f32("HeatTransferReferenceSecond");
  e.ChangeState = r.i16("ChangeCategory");
  if (!(D(e.A) * D(e.U) * D(r.f32("TemperatureReductionFactor")) > 0.0)) return {};
  // The slope matters only when the requirement code gives no group: 45 or 180 falls to the roofs,
  // 90 to the external walls, and the limits 60 and 120 themselves still count as walls.
  const float slope = r.f32("Slope");
  SetGroup(e, r.text("RequirementCode"), (slope < 60.0f || slope > 120.0f) ? kGroupRoofs : kGroupExternalWalls,
           "EXT");
  e.IdCode = OpaqueIdCode(e.Group);
  return {e};
}

// CalcMethod is decided before FloorType, so a record with reduced values ignores its floor type.
// The floor types are not tested for a positive A * U: a floor whose U came out as 0 is still
// returned. An unknown floor type gives an empty list.
std::vector<ListElement> GroundListElements(const FloorRecord& r) {
  if (r.i16("Included") != 1) return {};
  if (r.i16("CalcMethod") != 0) return ReducedGroundElement(r);
  std::vector<ListElement> out;
  switch (r.i16("FloorType")) {
    case 0: {
      ListElement e = GroundFloor(r, UFromResistance(r.f32("SlabFloorResistance"), 0.17), kGroupGround, "ZEM");
      // Overrides the boundary the type code may have given; the group from that code stays.
      e.Boundary = "ZEM";
      e.IdCode = "PZ";
      out.push_back(e);
      break;
    }
    case 1: {
      ListElement e = GroundFloor(r, UFromResistance(r.f32("CrawlFloorResistance"), 0.34), kGroupGround, "ZEM");
      // The crawl space floor keeps the boundary of its type code, so the code decides between
      // "PZ" and "PO".
      e.IdCode = e.Boundary == "ZEM" ? "PZ" : "PO";
      out.push_back(e);
      break;
    }
    case 2: {
      // Scope 0 gives the floor and then the wall, 1 the floor alone, 2 the wall alone; any other
      // value gives no row.
      const int scope = r.i16("BasementScope");
      if (scope == 0 || scope == 1) {
        ListElement e =
            GroundFloor(r, UFromResistance(r.f32("HeatedBasementFloorResistance"), 0.17), kGroupGround, "ZEM");
        e.Boundary = "ZEM";
        e.IdCode = "PZ";
        out.push_back(e);
      }
      if (scope == 0 || scope == 2) {
        ListElement e = GroundWall(r);
        e.Boundary = "ZEM";
        e.IdCode = "SZ";
        out.push_back(e);
      }
      break;
    }
    case 3: {
      ListElement e =
          GroundFloor(r, UFromResistance(r.f32("UnheatedFloorResistance"), 0.34), kGroupUnheatedSpaces, "NEVYT");
      e.Boundary = "NEVYT";
      e.IdCode = "KN";
      out.push_back(e);
      break;
    }
    default: break;
  }
  return out;
}

std::vector<ListElement> SpaceListElements(const UnheatedSpaceRecord& r, SpaceElementKind kind,
                                           SpaceTestTemperatures t) {
  // The flag is stored as a float, hence the rounding: 0.9 or 1.2 counts as in use, 0 or 2 does
  // not.
  if (std::nearbyint(D(r.f32("SpaceInUse"))) != 1.0) return {};
  std::vector<ListElement> out;
  if (r.i16("CalcMethod") == 1) {
    // Every kind other than Constructions reads the opening slots; CurtainWallOpenings differs
    // only in taking the names without their prefix. The temperatures `t` play no part in this
    // branch.
    AddSpaceSlots(r, kind != SpaceElementKind::Constructions, kind == SpaceElementKind::CurtainWallOpenings, out);
    return out;
  }
  // An approximate record has a single construction, and the kind changes only how its name is
  // read, so the same row comes back for whichever kind is asked.
  ListElement e = SpaceSingleConstruction(r, kind);
  if (!SingleConstructionCounts(D(e.A), D(e.U), D(r.f32("ApproxFactorB")), t)) return {};
  out.push_back(e);
  return out;
}

std::vector<ListElement> WindowListElements(const TransparentRecord& r) {
  if (r.i16("IncludeInCalculation") != 1) return {};
  ListElement e;
  e.Name = r.text("WindowTypeName");
  // The area covers all pieces: 1.2 by 1.5 with a count of 4 gives 7.2. A count of 0 makes the
  // test below drop the window.
  e.A = static_cast<float>(D(r.f32("Width")) * D(r.f32("Height")) * r.i16("WindowCount"));
  e.U = r.f32("UValue");
  e.Uref = r.f32("UReference");
  e.Urq = r.f32("RequiredUSpecific");
  e.Urc = r.f32("RecommendedU");
  e.Ht = r.f32("HeatTransferCoefficient");
  e.UN20 = r.f32("RequiredU20");
  e.HtN20 = r.f32("HeatTransferRequired");
  e.Loss = r.f32("TransmissionEnergy");
  e.HtRef = r.f32("HeatTransferReference");
  e.HtAbc = r.f32("HeatTransferReference2");
  e.ChangeState = r.i16("ChangeKind");
  if (!(D(e.A) * D(e.U) * D(r.f32("TemperatureReductionFactor")) > 0.0)) return {};
  SetGroup(e, r.text("RequirementCode"), kGroupOpenings, "EXT");
  e.IdCode = "VO";
  return {e};
}

// Gives either nothing or exactly three rows: the whole wall, its transparent part, its opaque
// part. The parts repeat area and heat transfer already held in the main row, so a sum over all
// rows would count them twice; IsPart tells them apart.
std::vector<ListElement> CurtainWallListElements(const CurtainWallRecord& r) {
  if (r.i16("Included") != 1) return {};
  const float a = r.f32("TotalArea");
  const float u = r.f32("SectionU");
  // Passing this test also means the total area is not 0, which the divisions by it below rely on.
  if (!(D(a) * D(u) * D(r.f32("ReductionFactor")) > 0.0)) return {};
  const float at = r.f32("TotalTransparentArea"), ao = r.f32("TotalOpaqueArea");
  ListElement main;
  main.Name = r.text("TypeName");
  main.Group = kGroupCurtainWalls;
  main.Boundary = "EXT";
  main.IdCode = "LP";
  main.A = a;
  main.U = u;
  // Weighted by area: 30 transparent at 1.5 and 10 opaque at 0.3 over a total of 40 give (45 + 3)
  // / 40 = 1.2. The divisor is the stored total, so this is a true mean only while the two parts
  // add up to it. UN20 is formed the same way.
  main.Uref = static_cast<float>((D(at) * D(r.f32("UrefTransparent")) + D(ao) * D(r.f32("UrefOpaque"))) / D(a));
  main.Urq = r.f32("RequiredU");
  main.Urc = r.f32("RecommendedU");
  main.Ht = static_cast<float>(D(r.f32("HdTransparent")) + D(r.f32("HdOpaque")));
  main.UN20 = static_cast<float>(
      (D(ao) * D(r.f32("RequiredUN20Opaque")) + D(at) * D(r.f32("RequiredUN20Transparent"))) / D(a));
  main.HtN20 = static_cast<float>(D(r.f32("HN20Transparent")) + D(r.f32("HN20Opaque")));
  main.Loss = r.f32("HeatingSeasonLoss");
  main.ChangeState = r.i16("ChangedConstruction");
  main.HtRef = static_cast<float>(D(r.f32("HdTransparentRef")) + D(r.f32("HdOpaqueRef")));
  main.HtAbc = static_cast<float>(D(r.f32("HdTransparentABC")) + D(r.f32("HdOpaqueABC")));

  // A part row: the main row's name, group and change state with the part's own values.
  auto part = [&main](const char* suffix, float area, float u_part, float uref, float ht, float un20, float htn20,
                      float ht_ref, float ht_abc) {
    // Row code, Urq, Urc and Loss are not set for a part and keep their defaults; they are given
    // for the wall as a whole.
    ListElement p;
    p.Name = main.Name;
    p.RowSuffix = suffix;
    p.Group = main.Group;
    p.Boundary = main.Boundary;
    p.IsPart = true;
    p.A = area;
    p.U = u_part;
    p.Uref = uref;
    p.Ht = ht;
    p.UN20 = un20;
    p.HtN20 = htn20;
    p.ChangeState = main.ChangeState;
    p.HtRef = ht_ref;
    p.HtAbc = ht_abc;
    return p;
  };
  // The lambda reads `main` by reference, so every field it copies has to be set before this
  // point. The parts are not tested by themselves: a wall without an opaque area still gets its
  // opaque row, with area 0.
  return {main,
          part(kTransparentPartSuffix, at, r.f32("TransparentU"), r.f32("UrefTransparent"), r.f32("HdTransparent"),
               r.f32("RequiredUN20Transparent"), r.f32("HN20Transparent"), r.f32("HdTransparentRef"),
               r.f32("HdTransparentABC")),
          part(kOpaquePartSuffix, ao, r.f32("OpaqueU"), r.f32("UrefOpaque"), r.f32("HdOpaque"),
               r.f32("RequiredUN20Opaque"), r.f32("HN20Opaque"), r.f32("HdOpaqueRef"), r.f32("HdOpaqueABC"))};
}

}  // namespace calc
