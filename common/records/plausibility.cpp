#include "common/records/plausibility.h"

#include <stdexcept>

namespace common::records {
namespace {

constexpr double kNoLimit = 1e300;

// Every limit is an estimate: the physical one leaves room for any real building or material, so that
// only a value no building can have stops a run; the usual one for the common ones, so that what is
// only rare is named and left to the user. The areas allow for what the calculation's inputs are: floor
// and envelope areas from external dimensions against a zone's floor area, which may be from internal ones.
constexpr PlausibilityRule kRules[] = {
    // A floor on the ground lies under the zone, so it is at most the zone's floor area. External
    // dimensions against internal ones add the walls' footprint: a small single-storey zone, 6 × 6 m
    // inside within 0,5 m walls, has 49 m² of floor on the ground for 36 m² of floor area (1,36).
    {PlausibilityRuleId::GroundFloorArea, "plocha podlah na terénu vůči podlahové ploše zóny", {0.0, 1.5}, {0.0, 1.0},
     "nejvýše 1,5násobek podlahové plochy zóny", "nejvýše podlahová plocha zóny"},
    // Openings placed in no construction sit in the zone's walls and roofs. Even a glazed tower keeps
    // its roof, floor edges and columns opaque, so more than 80 % glazed is rare.
    {PlausibilityRuleId::OpeningArea, "plocha výplní otvorů vůči hrubé ploše neprůsvitných konstrukcí", {0.0, 1.0},
     {0.0, 0.8}, "nejvýše hrubá plocha neprůsvitných konstrukcí zóny", "nejvýše 80 % hrubé plochy neprůsvitných konstrukcí"},
    // The openings placed in a construction lie within its gross area. A curtain-wall facade still keeps
    // about a tenth of its area opaque (frames, spandrels); a short piece of wall around a door may
    // exceed that, so it is only unusual.
    {PlausibilityRuleId::OpeningAreaInConstruction, "plocha výplní otvorů vložených do konstrukce vůči její hrubé ploše",
     {0.0, 1.0}, {0.0, 0.9}, "nejvýše hrubá plocha konstrukce", "nejvýše 90 % hrubé plochy konstrukce"},
    // An envelope of 10 m² per m³ would enclose a layer 0,2 m thick, thinner than its walls. A heated
    // cube of 3 m edge standing free, about the smallest heated building there is, has 2 m² per m³.
    {PlausibilityRuleId::EnvelopePerVolume, "plocha obálky vůči objemu zóny", {0.0, 10.0}, {0.0, 2.0},
     "nejvýše 10 m² na m³ objemu zóny", "nejvýše 2 m² na m³ objemu zóny"},
    // Dwellings draw 0,3–1 m³ of hot water per m² a year; hotels, baths and sports halls with showers
    // about 3. 200 l a day on every m² of floor would be a layer of water 0,2 m deep drawn over the
    // whole floor every day.
    {PlausibilityRuleId::HotWaterPerArea, "roční spotřeba teplé vody na m² podlahové plochy", {0.0, 73.0}, {0.0, 3.0},
     "nejvýše 73 m³/(m²·rok), tj. 200 l na m² za den", "nejvýše 3 m³/(m²·rok)"},
    // A resident draws 15–25 m³ a year (40–70 l a day); 100 m³ is 270 l a day. No physical limit: the
    // persons of a building open to visitors (a pool, a sports hall) are not all counted, the floor
    // area rule bounds it instead.
    {PlausibilityRuleId::HotWaterPerPerson, "roční spotřeba teplé vody na osobu", {0.0, kNoLimit}, {0.0, 100.0}, "",
     "nejvýše 100 m³ na osobu za rok"},
    // No building material conducts heat less than vacuum panels (0,004 W/(m·K) at their centre) or
    // more than copper (380–400). Usual: from aerogel blankets (0,013) and vacuum panels with their
    // ageing to structural steel (50); aluminium and copper appear only as thin sheets.
    {PlausibilityRuleId::LayerConductivity, "součinitel tepelné vodivosti λ", {0.002, 400.0}, {0.01, 60.0},
     "přípustné 0,002 až 400 W/(m·K)", "obvyklé 0,01 až 60 W/(m·K)"},
    // The lightest filling of a layer is the air of a cavity (1,2 kg/m³), the densest metal osmium
    // (22 600). Usual: from air to steel (7 850); lead (11 300) is rare.
    {PlausibilityRuleId::LayerDensity, "objemová hmotnost ρ", {0.5, 23000.0}, {1.0, 8000.0},
     "přípustné 0,5 až 23 000 kg/m³", "obvyklé 1 až 8 000 kg/m³"},
    // The specific heat of solids ranges from lead (130 J/(kg·K)) to water (4 190); hydrogen-rich
    // matter stays below 15 000. The apparent capacity of a phase-change material over its melting
    // range is larger, but a constant c cannot stand for it. Usual: from copper and zinc sheets (385)
    // to water.
    {PlausibilityRuleId::LayerHeatCapacity, "měrná tepelná kapacita c", {100.0, 15000.0}, {350.0, 4200.0},
     "přípustné 100 až 15 000 J/(kg·K)", "obvyklé 350 až 4 200 J/(kg·K)"},
    // The built volume (external dimensions) over the floor area is the zone's mean storey height. No
    // heated room is lower than 1 m; a storey of dwellings or offices has 2,8–4 m, a sports hall 8–12,
    // a high-bay store 20–40, the tallest halls built about 130 m.
    {PlausibilityRuleId::VolumePerFloorArea, "objem zóny vůči její podlahové ploše", {1.0, 200.0}, {2.0, 20.0},
     "průměrná výška podlaží 1 až 200 m", "průměrná výška podlaží 2 až 20 m"},
    // Dwellings change their air 0,3–1 times an hour, kitchens and laboratories 10–30, operating
    // theatres 20–25, clean rooms up to 600; beyond 1 000 air changes an hour the air would cross a room
    // of 3 m in a few seconds.
    {PlausibilityRuleId::AirChangesPerHour, "intenzita výměny vzduchu", {0.0, 1000.0}, {0.0, 50.0},
     "nejvýše 1 000 výměn vzduchu za hodinu", "nejvýše 50 výměn vzduchu za hodinu"},
    // Thermal bridges run along the edges of the envelope's constructions and openings: a house has
    // 0,5–1,5 m of them per m² of envelope, a facade of small windows about 3. Ten metres per m² would
    // put a bridge every 0,1 m across the whole envelope.
    {PlausibilityRuleId::BridgeLengthPerEnvelope, "délka lineárních tepelných vazeb vůči ploše obálky zóny",
     {0.0, 10.0}, {0.0, 3.0}, "nejvýše 10 m na m² obálky", "nejvýše 3 m na m² obálky"},
    // A stored U is the U of the construction's composition, with the surcharge for anchors and inverted
    // roofs; it differs from the U of its layers by what the page's finer calculation adds (inhomogeneous
    // layers, fixings), by tens of per cent at most. Five times more or less is another construction.
    {PlausibilityRuleId::StoredUToLayers, "součinitel prostupu tepla U vůči U ze skladby konstrukce", {0.2, 5.0},
     {0.67, 1.5}, "nejvýše pětinásobek a nejméně pětina U ze skladby", "mezi 0,67násobkem a 1,5násobkem U ze skladby"},
    // Rooms are lit to 50–1 000 lx, fine assembly and surgery 2 000–5 000 on the task. Daylight itself
    // gives at most about 130 000 lx outdoors; no room is lit brighter than 100 000 lx.
    {PlausibilityRuleId::RequiredIlluminance, "požadovaná osvětlenost", {0.0, 100000.0}, {0.0, 5000.0},
     "nejvýše 100 000 lx, více než denní světlo v interiéru", "nejvýše 5 000 lx"},
};

}  // namespace

std::span<const PlausibilityRule> plausibility_rules() { return kRules; }

const PlausibilityRule& plausibility_rule(PlausibilityRuleId id) {
  for (const PlausibilityRule& rule : kRules)
    if (rule.id == id) return rule;
  throw std::logic_error("plausibility rule without an entry");
}

Plausibility judge(const PlausibilityRule& rule, double value) {
  if (!(value >= rule.physical.lowest && value <= rule.physical.highest)) return Plausibility::Impossible;
  if (value < rule.usual.lowest || value > rule.usual.highest) return Plausibility::Unusual;
  return Plausibility::Plausible;
}

}  // namespace common::records
