// element_ground.cpp: ground-contact elements of a zone.
#include "calc/zones/element_ground.h"

#include <algorithm>
#include <cmath>

#include "calc/model/calc_record_files.h"
#include "calc/model/input_file_checks.h"
#include "calc/zones/element_common.h"
#include "common/records/floor_record.h"

namespace calc {
namespace {

using common::records::CompositionRecord;
using common::records::FloorRecord;
using common::records::FloorRecordLayout;

// The record fields of one construction (floor or wall) for one variant.
struct GroundValues {
  float U = 0, R = 0, R_vi = 0;
  // Temperatures behind the virtual layer, January at index 0. BuildPart copies them to Te_virt,
  // which AdjacentZoneTemperatures reads at month - 1.
  Monthly12 monthly{};
};

// The field names come in as parameters so that the six sets in ValuesOf share one copy routine;
// the first three are single values, the last is an array of twelve.
GroundValues Read(const FloorRecord& r, FloorRecord::F32 u, FloorRecord::F32 res, FloorRecord::F32 r_vi,
                  FloorRecord::F32 monthly) {
  GroundValues v;
  v.U = r.f32(u);
  v.R = r.f32(res);
  v.R_vi = r.f32(r_vi);
  for (std::size_t m = 0; m < 12; ++m) v.monthly[m] = r.f32(monthly, m);
  return v;
}

// The field numbers are shifted between variants: the evaluated U, R and R_vi end in 1, 2, 3, the
// reference ones in 2, 3, 4. ResultFloor2 is thus a resistance, but ResultRef1Floor2 is a U value.
// A variant that is neither reference reads the evaluated fields.
GroundValues ValuesOf(const FloorRecord& r, bool wall, int variant) {
  if (wall) {
    if (variant == kReferenceVariant) return Read(r, "ResultRef1Wall2", "ResultRef1Wall3", "ResultRef1Wall4", "MonthlyRef1Wall");
    if (variant == kReferenceVariantABC) return Read(r, "ResultRef2Wall2", "ResultRef2Wall3", "ResultRef2Wall4", "MonthlyRef2Wall");
    return Read(r, "ResultWall1", "ResultWall2", "ResultWall3", "MonthlyWall");
  }
  if (variant == kReferenceVariant) return Read(r, "ResultRef1Floor2", "ResultRef1Floor3", "ResultRef1Floor4", "MonthlyRef1Floor");
  if (variant == kReferenceVariantABC) return Read(r, "ResultRef2Floor2", "ResultRef2Floor3", "ResultRef2Floor4", "MonthlyRef2Floor");
  return Read(r, "ResultFloor1", "ResultFloor2", "ResultFloor3", "MonthlyFloor");
}

// The one or two constructions a record describes, by name (empty: none).
struct GroundNames {
  std::string floor, wall;
};

// A wall name counts only for a basement (FloorType 2) outside the reduction-factor form.
// Otherwise it is dropped here even if the record stores one, so BuildRecord does not look it up.
GroundNames NamesOf(const FloorRecord& r) {
  if (r.i16("CalcMethod") != 0) return {r.text("CompositionName"), ""};
  if (r.i16("FloorType") != 2) return {r.text("CompositionName"), ""};
  switch (r.i16("BasementScope")) {
    case 0: return {r.text("CompositionName"), r.text("WallCompositionName")};
    case 1: return {r.text("CompositionName"), ""};
    case 2: return {"", r.text("WallCompositionName")};
    default: return {};  // a basement of no known parts describes no construction
  }
}

// One construction of a ground record: which part, its composition and its record values.
struct GroundPart {
  // Selects the wall fields in ValuesOf and makes cKce 2 instead of 1.
  bool wall = false;
  const CompositionRecord* composition = nullptr;
  std::string name;
  float area = 0;
  // Stays 1 except for a floor in the reduction-factor form, which takes the record's
  // ReductionFactor.
  float b = 1;
  float ground_conductivity = 2.0f;
  float ground_resistance = 0.25f;  // R_g of the 0.5 m ground layer
};

// Works on its own copy of the layers. The order matters: construction from the inside outwards,
// then the ground, then the virtual layer, behind which the monthly temperature acts.
std::vector<Layer> LayersWithGround(std::vector<Layer> layers, const GroundPart& p, float r_vi) {
  layers.push_back(Layer{"Vrstva zeminy", 0.5f, p.ground_conductivity, 1000.0f, 2000.0f});
  // The conductivity is chosen so that 0.1 m gives the resistance R_vi: for R_vi 2.0 it is 0.05,
  // and 0.1 / 0.05 = 2.0. An R_vi that is not positive falls back to 0.1, a resistance of 1.
  // Density and specific heat of 1 leave the layer almost without heat capacity.
  layers.push_back(Layer{"Virtuální vrstva", 0.1f, r_vi > 0.0f ? 0.1f / r_vi : 0.1f, 1.0f, 1.0f});
  return layers;
}

// U and R come from the record in every case and are not recomputed from the layers. The ground
// then enters in one of two ways: through R_gr and R_vi when the element has no layer model, or as
// two extra layers when it has one.
void SetThermalModel(OpaqueConstruction& e, const GroundPart& p, const GroundValues& v, int variant, RunContext& rc,
                     int zone) {
  const CompositionRecord& c = *p.composition;
  const bool u_only = IsUOnlyComposition(c);
  e.U = v.U;
  e.R = v.R;
  if (u_only) {
    SetResistancesForType(e, c);
    e.TypZadani = 0;
    e.N = 0;
    e.R_gr = p.ground_resistance;
    e.R_vi = v.R_vi;
    e.Km = MassClassHeatCapacity(c.i16("CharakterKce"));
    // Usporadani is stored from 0, Trida counts from 1.
    e.Trida = c.i16("Usporadani") + 1;
    return;
  }
  SetCompositionResistances(e, c);
  if (variant != kEvaluatedVariant) {
    // All 15 layers may be taken here, since the ground is carried by R_gr and R_vi and needs no
    // layer places. The layers are still copied to the element although N is 0.
    const CompositionLayers taken = TakeCompositionLayers(c, 15, rc.rounding);
    CopyLayers(e, taken.layers);
    e.TypZadani = 0;
    e.N = 0;
    e.R_gr = p.ground_resistance;
    e.R_vi = v.R_vi;
    e.Km = taken.heat_capacity;
    e.Trida = 1;
    return;
  }
  // Only layers 1..13 leave room for the ground layer and the virtual layer.
  const CompositionLayers taken = TakeCompositionLayers(c, 13, rc.rounding);
  const bool five_node = rc.options.FiveNodeModelEverywhere;
  // The heat capacity passed on is that of the construction layers alone; the ground layer's share
  // is not in it.
  SetLayeredNodeModel(e, LayersWithGround(taken.layers, p, v.R_vi), taken.heat_capacity, five_node, zone);
  // In the layered model the ground and virtual layers already hold these resistances, so a value
  // here would count them twice.
  e.R_gr = five_node ? p.ground_resistance : 0.0f;
  e.R_vi = five_node ? v.R_vi : 0.0f;
}

void BuildPart(RunContext& rc, int zone, int variant, int number, const FloorRecord& r, const GroundPart& p) {
  OpaqueConstruction& e = AppendOpaqueElement(rc.Zones.At(zone), zone);
  e.FBx = "FB5";
  e.cForm = number;
  e.cKce = p.wall ? 2 : 1;
  e.Nazev = p.name;
  e.Sklon = 0.0f;
  // Typ 1 makes AdjacentZoneTemperatures take the outside temperature from Te_virt.
  e.Typ = 1;
  e.Fvent = 0.0f;
  e.Orient = "H";
  e.Azimut = 0.0f;
  e.A = p.area;
  // The record's area is turned into a square of the same size, 80 m2 giving sides of about 8.94
  // m. The lower bound of 0 keeps a negative area from yielding NaN.
  e.Sirka = e.Vyska = rc.rounding.ToSingle(std::sqrt(std::max(0.0, static_cast<double>(e.A))));
  const GroundValues v = ValuesOf(r, p.wall, variant);
  SetThermalModel(e, p, v, variant, rc, zone);
  e.Te_virt = v.monthly;
  SetSurfaceCoefficients(e);
  // An element against the ground gets no sun and sees no sky, so absorptance, emissivity, sun
  // factor and sky view are all zero.
  e.Alfa = 0.0f;
  e.Emisivita = 0.0f;
  e.FsunIn = 0.0f;
  e.ViditelnostOblohy = 0.0f;
  e.b = p.b;
}

// Both compositions are looked up before anything is appended, so a missing wall type cannot leave
// a lone floor behind.
void BuildRecord(RunContext& rc, int zone, int variant, int number, const FloorRecord& r, ConstructionTypes& types) {
  const GroundNames names = NamesOf(r);
  if (names.floor.empty() && names.wall.empty()) return;
  const CompositionRecord* wall = nullptr;
  const CompositionRecord* floor = nullptr;
  // The assignment inside the condition runs only for a non-empty name. After these two lines a
  // null pointer therefore means that the record has no such part, not that its type is missing.
  if (!names.wall.empty() && (wall = types.Composition(names.wall)) == nullptr) return;
  if (!names.floor.empty() && (floor = types.Composition(names.floor)) == nullptr) return;
  const bool reduced = r.i16("CalcMethod") != 0;
  GroundPart part;
  // A ground conductivity that is not positive would give an infinite ground resistance; the
  // conductivity of clay or silt (EN ISO 13370), which the reduction-factor form assumes, stands in.
  part.ground_conductivity = reduced || !(r.f32("GroundConductivity") > 0.0f) ? 2.0f : r.f32("GroundConductivity");
  if (floor != nullptr) {
    part.composition = floor;
    part.name = names.floor;
    part.area = reduced ? r.f32("ReducedArea") : r.f32("FloorArea");
    part.b = reduced ? r.f32("ReductionFactor") : 1.0f;
    // Resistance of 0.5 m of ground: 0.5 / 1.5 = 0.333 m2K/W. The reduction-factor form uses a
    // fixed 0.25, which equals 0.5 / 2.0.
    part.ground_resistance = reduced ? 0.25f : rc.rounding.ToSingle(0.5 / part.ground_conductivity);
    BuildPart(rc, zone, variant, number, r, part);
  }
  // The same part object is reused after the floor. Only the conductivity carries over; the other
  // fields must be set again here.
  if (wall != nullptr) {
    part.wall = true;
    part.composition = wall;
    part.name = names.wall;
    part.area = r.f32("HeatedBasementWallArea");
    part.b = 1.0f;
    part.ground_resistance = rc.rounding.ToSingle(0.5 / part.ground_conductivity);
    BuildPart(rc, zone, variant, number, r, part);
  }
}

}  // namespace

void BuildGroundElements(RunContext& rc, int zone, int variant) {
  const std::string& prefix = rc.options.TaskPrefix;
  if (NoGroundContactData(prefix, zone)) return;
  const auto records = ReadCalcRecords<FloorRecordLayout>(ZoneFileOf<FloorRecordLayout>(prefix, zone));
  ConstructionTypes types(prefix);
  for (std::size_t i = 0; i < records.size(); ++i) {
    // Skipped records still count in i, so cForm remains the record's position in the file.
    if (records[i].i16("Included") != 1) continue;
    BuildRecord(rc, zone, variant, static_cast<int>(i + 1), records[i], types);
  }
}

}  // namespace calc
