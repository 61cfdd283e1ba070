#include "common/records/plausibility.h"

#include <stdexcept>

namespace common::records {
namespace {

constexpr double kNoLimit = 1e300;

// The ratios allow for what the calculation's inputs are: floor and envelope areas taken from the
// external dimensions against the zone's floor area from internal ones, openings of roofs and walls
// alike. The physical limits leave room for any real building; the usual ones for the common ones.
constexpr PlausibilityRule kRules[] = {
    // A floor on the ground lies under the zone: its area is at most the zone's floor area (some more
    // for the external dimensions).
    {PlausibilityRuleId::GroundFloorArea, "plocha podlah na terénu vůči podlahové ploše zóny", {0.0, 1.5}, {0.0, 1.0},
     "nejvýše 1,5násobek podlahové plochy zóny", "nejvýše podlahová plocha zóny"},
    // Openings sit in the gross area of the walls and roofs.
    {PlausibilityRuleId::OpeningArea, "plocha výplní otvorů vůči hrubé ploše neprůsvitných konstrukcí", {0.0, 1.0},
     {0.0, 0.8}, "nejvýše hrubá plocha neprůsvitných konstrukcí zóny", "nejvýše 80 % hrubé plochy neprůsvitných konstrukcí"},
    // A zone only 0,2 m thick encloses 10 m² of envelope per m³; a building is far from that.
    {PlausibilityRuleId::EnvelopePerVolume, "plocha obálky vůči objemu zóny", {0.0, 10.0}, {0.0, 2.0},
     "nejvýše 10 m² na m³ objemu zóny", "nejvýše 2 m² na m³ objemu zóny"},
    // 200 l of hot water a day on every m² of floor is more than any building draws.
    {PlausibilityRuleId::HotWaterPerArea, "roční spotřeba teplé vody na m² podlahové plochy", {0.0, 73.0}, {0.0, 3.0},
     "nejvýše 73 m³/(m²·rok), tj. 200 l na m² za den", "nejvýše 3 m³/(m²·rok)"},
    {PlausibilityRuleId::HotWaterPerPerson, "roční spotřeba teplé vody na osobu", {0.0, kNoLimit}, {0.0, 100.0}, "",
     "nejvýše 100 m³ na osobu za rok"},
    // From aerogels and vacuum panels to silver and copper.
    {PlausibilityRuleId::LayerConductivity, "součinitel tepelné vodivosti λ", {0.002, 400.0}, {0.01, 60.0},
     "přípustné 0,002 až 400 W/(m·K)", "obvyklé 0,01 až 60 W/(m·K)"},
    // From the air of a cavity to heavy metals.
    {PlausibilityRuleId::LayerDensity, "objemová hmotnost ρ", {0.5, 23000.0}, {1.0, 8000.0},
     "přípustné 0,5 až 23 000 kg/m³", "obvyklé 1 až 8 000 kg/m³"},
    // From lead to water and hydrogen-rich materials.
    {PlausibilityRuleId::LayerHeatCapacity, "měrná tepelná kapacita c", {100.0, 15000.0}, {400.0, 4200.0},
     "přípustné 100 až 15 000 J/(kg·K)", "obvyklé 400 až 4 200 J/(kg·K)"},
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
