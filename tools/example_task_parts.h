// example_task_parts.h: the pieces the bundled example tasks are built from — construction and window
// types, envelope elements, the boiler and the split unit, the zone record with its systems and the
// sub-zone of a standard usage profile — each written through the record layouts.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "common/records/record_kinds.h"
#include "common/requirement_types.h"
#include "testsupport/task_builder.h"

namespace example_tasks {

using common::records::Orientation;
using common::records::SubZoneRecord;
using common::records::TaskRecord;
using common::records::ZoneRecord;

// Writes the task's files, then brings the zones' copies of the equipment types' parameters up to date
// as the equipment-type page does when it closes.
void write_task(const testsupport::TaskBuilder& b);

// ---- Requirement codes. ----

// The zone temperature the examples' envelopes are entered for, unless the zone is kept at another.
inline constexpr float kDesignTemperature = 20.0f;

// The required U values of a requirement code of the 2011 edition, the set the pages offer (UN,20, U,N
// and U,rec), the last two corrected for the zone's design temperature `theta_i` as the type pages do.
// A code outside that set stops the builder, so that no example holds a code the pages cannot show and
// store.
common::RequiredU required_u(std::string_view code, float theta_i = kDesignTemperature);

// ---- Construction types (DT6), layers from the interior side outwards. ----

struct LayerData {
  std::string_view name;
  float d;      // thickness [m]
  float la;     // design conductivity [W/(m·K)]
  float c;      // specific heat capacity [J/(kg·K)]
  float ro;     // density [kg/m³]
};

struct CompositionData {
  std::string_view name;
  std::string_view code;
  common::records::HeatFlowDirection flow;  // stored only where the page offers the choice for the code
  float rsi;
  float rse;
  common::records::MassCharacter mass;
  common::records::LayerArrangement arrangement;
  // The solar absorptance of the external surface: the construction-type page writes it into every
  // construction of the type, so the constructions carry the same.
  float absorptance = 0.6f;
};

// The type as the construction-type page stores typed layers: no diffusion factors (the page has none).
common::records::CompositionRecord add_composition(testsupport::TaskBuilder& b, const CompositionData& data,
                                                   std::span<const LayerData> layers);

// ---- Window and door types (DT7). ----

void add_window_type(testsupport::TaskBuilder& b, std::string_view name, float width, float height, float uw,
                     float g, float glazed_share, std::string_view code);

// ---- Envelope of a zone. ----

// The outer dimensions of an opaque construction [m]: its width and its height (a roof plane's length
// along the slope); their product is the gross area.
struct Extent {
  float width;
  float height;
};

struct Wall {
  Orientation orientation;
  Extent size;
  float openings;  // area of its windows and doors [m²]
};

// An opaque construction entered by its net area, the gross area less `openings` [m²], with its width
// and height typed beside it: the page shows their product as the gross area.
void add_opaque(testsupport::TaskBuilder& b, int zone, std::string_view type, std::string_view code,
                Orientation orientation, float slope, Extent size, float openings, float u, float absorptance,
                float theta_i = kDesignTemperature);

// A group of openings of one window type: the size, U, g and glazed share are the type's, as the
// window-type page writes them into every opening of the type.
struct WindowGroup {
  std::string_view type;
  Orientation orientation;
  float width;
  float height;
  int16_t count;
  float u;
  float g;
  std::string_view code;
  float glazed_share = 0.7f;
};

void add_windows(testsupport::TaskBuilder& b, int zone, float& next_id, const WindowGroup& w,
                 float theta_i = kDesignTemperature);

// A floor towards the ground (EN ISO 13370) with what every kind shares; the caller adds its kind's own.
// The name, the code and the reduced U come from the construction type, as the floor page takes them.
struct GroundFloor {
  common::records::FloorType type;
  const common::records::CompositionRecord& composition;
  float area, perimeter;
  float theta_i = kDesignTemperature;  // the zone's design temperature [°C]
};
common::records::FloorRecord ground_floor(const GroundFloor& floor, float wind);

struct Bridge {
  std::string_view name;
  float length;
  float psi;
};

void add_thermal_bridges(testsupport::TaskBuilder& b, int zone, std::span<const Bridge> bridges);

// ---- Equipment (DT5). ----

void add_gas_boiler(testsupport::TaskBuilder& b, std::string_view name, float output_kw);
// The split unit is of the first cold-source type, whose seasonal cooling factor the equipment page fixes.
inline constexpr float kSplitUnitCoolingFactor = 3.7f;
void add_split_unit(testsupport::TaskBuilder& b, std::string_view name, float output_kw);

// A supply and extract air-handling unit with heat recovery and a bypass, its fans on grid electricity
// at a constant flow (example_system_extensions.h).
struct AirHandlingUnit {
  std::string_view name;
  float heat_recovery;       // mean efficiency of the heat recovery [%]
  float specific_fan_power;  // [Ws/m³]
};
common::records::EquipmentRecord air_handling_unit(const AirHandlingUnit& unit);

// ---- Zone record (DT2) and its sub-zone (D). ----

// What the user enters of a zone's sub-zone: its size; the persons and the hot water follow from
// its profile.
struct ZoneSize {
  float volume;          // built volume from external dimensions [m³]
  float reference_area;  // energy reference area [m²]
  float floor_area;      // internal floor area [m²]
  float dwelling_units = 1.0f;
  bool hot_water = true;  // the zone has a hot-water system (its profile draws hot water)
};

// A sub-zone's use: a contractual profile chosen from the list of its kind, cooling ticked, and the
// absence factor of persons typed where the profile's occupancy does not give the space's use.
struct SubZoneUse {
  uint8_t kind;     // common::records::sub_zone::SubZoneKind
  uint8_t profile;  // position in the list of contractual profiles (the profile file's number)
  bool cooled = false;
  float absence_factor = -1.0f;  // < 0: derived from the profile's occupancy
};

// The light-source factor of LED sources as the lighting-power calculator lists them ("LED bez
// uvedení měrného výkonu"): every example's lighting is designed with LED sources.
inline constexpr float kLedSourceFactor = 0.86f;

// "Obytné zóny - BD - byt", "Obytné zóny - komunikace a vybavení" and "Obchody - prodejní plochy".
inline constexpr SubZoneUse kFlatUse{0, 1};
// The staircase's profile has no persons in any hour, so its absence would switch its lighting off for
// good: the corridors are lit whenever they are walked, the absence factor of circulation areas (0.4).
inline constexpr SubZoneUse kStaircaseUse{0, 2, false, 0.4f};
inline constexpr SubZoneUse kShopUse{1, 35};

// The sub-zone as the sub-zone page stores it when the user picks the contractual profile of `use`
// and types the size, one dwelling's daylight factor of 2 %, room index 1 and maintenance factor
// 0.8, and clears the user's own lighting decision to type the LED sources' factor: the profile and
// every value derived from it come from the page's own functions.
// `first_weekday`: the task's weekday of 1 January (1 Monday .. 7 Sunday).
SubZoneRecord standard_sub_zone(std::string_view name, const ZoneSize& size, const SubZoneUse& use,
                                int first_weekday);

// The zone record before its sub-zone reaches it: what the zone page's user enters (name, comment,
// lighting type, envelope options) and the boiler as the source of heating system 1 and, for a zone
// with hot water, of hot-water system 1. The use-derived values follow with rebuild_zones().
ZoneRecord heated_zone(std::string_view name, const ZoneSize& size, std::string_view comment, std::string_view boiler,
                       float boiler_output_kw);

// Cooling system 1 of a zone: the named cold source.
void set_cooling(ZoneRecord& z, std::string_view unit, float output_kw);

// The forced ventilation of a zone: the unit (of air_handling_unit()) supplies and extracts all of its
// mechanical air; write_task() copies the unit's values from its type into the zone.
void set_ventilation(ZoneRecord& z, const common::records::EquipmentRecord& unit, std::string_view system);

// Every zone of the written task rebuilt from its sub-zones, as closing the sub-zone page rebuilds
// it: totals, persons, design temperature and the monthly values of the profile's hourly courses.
// The hourly files the rebuild writes are removed again (the examples ship without them).
void rebuild_zones(testsupport::TaskBuilder& b, int zones);

// ---- The task record (DT1). ----

void fill_task_record(TaskRecord& task, std::string_view building, std::string_view description);

}  // namespace example_tasks
