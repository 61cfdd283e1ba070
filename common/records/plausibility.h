// plausibility.h: the values of a task checked against the task itself and against what real
// materials and buildings can be, as one table beside the field domains (field_domains.h). A domain
// tells what a field can never hold; a rule here tells what a value can be in this building: a floor
// on the ground no larger than the zone, openings no larger than the constructions they sit in, an
// envelope no larger than the zone's volume can enclose, hot water a building's users can draw, layer
// properties within the range of real materials.
//
// A value beyond `physical` cannot be and stops the run; a value beyond `usual` only is unusual and is
// listed as a warning. Each rule's value is a ratio to its reference (or the value itself when the
// rule has no reference), so one table holds both kinds.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace common::records {

enum class PlausibilityRuleId {
  GroundFloorArea,      // the zone's floors on the ground / its floor area
  OpeningArea,          // the zone's openings placed in no construction / the gross area of its opaque constructions
  OpeningAreaInConstruction,  // the openings placed in a construction / its gross area
  EnvelopePerVolume,    // the zone's envelope area / its volume [1/m]
  HotWaterPerArea,      // the zone's yearly hot water / its floor area [m³/(m²·a)]
  HotWaterPerPerson,    // the zone's yearly hot water / its persons [m³/(os·a)]
  LayerConductivity,    // λ of a used layer [W/(m·K)]
  LayerDensity,         // ρ of a used layer [kg/m³]
  LayerHeatCapacity,    // c of a used layer [J/(kg·K)]
  VolumePerFloorArea,   // the zone's built volume / its floor area [m], its mean storey height
  AirChangesPerHour,    // an hour's air flow of the zone / its air volume [1/h]
  BridgeLengthPerEnvelope,  // the zone's linear thermal bridges in use, their length / its envelope area [m/m²]
  StoredUToLayers,      // a construction's stored U / the U of its composition's layers [-]
  RequiredIlluminance,  // the largest hourly required illuminance of a zone [lx]
};

struct PlausibilityRange {
  double lowest;
  double highest;
};

struct PlausibilityRule {
  PlausibilityRuleId id;
  std::string_view what;       // Czech: the value as the message names it
  PlausibilityRange physical;  // outside: the value cannot be
  PlausibilityRange usual;     // outside (and inside physical): the value is unusual
  std::string_view physical_text;  // Czech: the physical range as the message names it
  std::string_view usual_text;     // Czech: the usual range
};

[[nodiscard]] std::span<const PlausibilityRule> plausibility_rules();
[[nodiscard]] const PlausibilityRule& plausibility_rule(PlausibilityRuleId id);

enum class Plausibility { Plausible, Unusual, Impossible };

[[nodiscard]] Plausibility judge(const PlausibilityRule& rule, double value);

}  // namespace common::records
