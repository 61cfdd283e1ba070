// example_task_parts.h: the pieces the bundled example tasks are built from — construction and window
// types, envelope elements, the boiler and the split unit, the zone record with its systems and the
// sub-zone of a standard usage profile — each written through the record layouts.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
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

inline constexpr std::string_view kWallType = "Obvodová stěna z pórobetonu se zateplením";
inline constexpr std::string_view kRoofType = "Šikmá střecha s tepelnou izolací mezi a pod krokvemi";
inline constexpr std::string_view kFloorType = "Podlaha na terénu se zateplením";
inline constexpr std::string_view kWindowType = "Okno s izolačním trojsklem";
inline constexpr std::string_view kDoorType = "Vchodové dveře";
inline constexpr std::string_view kBoiler = "Plynový kondenzační kotel 18 kW";
inline constexpr std::string_view kSplitUnit = "Split jednotka 3.5 kW";  // a type's name takes no comma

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

struct WindowGroup {
  std::string_view type;
  Orientation orientation;
  float width;
  float height;
  int16_t count;
  float u;
  float g;
  std::string_view code;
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

// The insulated slab on the ground of the family house.
void add_slab_on_ground(testsupport::TaskBuilder& b, int zone, const common::records::CompositionRecord& composition,
                        float area, float perimeter, float wind);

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

// ---- Zone record (DT2) and its sub-zone (D). ----

void set_monthly(ZoneRecord& z, ZoneRecord::F32 field, float value);

struct ZoneSize {
  float volume;          // built volume from external dimensions [m³]
  float reference_area;  // energy reference area [m²]
  float floor_area;      // internal floor area [m²]
  float persons;
  float hot_water_m3;    // annual hot-water use [m³]; 0 = the zone draws none and has no hot-water system
  float dwelling_units = 1.0f;
};

// What the zone record takes over from the use of its sub-zone.
struct ZoneUse {
  std::string_view comment;
  uint8_t reference_zone_type;  // 0 residential, 1 other
  float setpoint;               // heating [°C]
  float people_gains, appliance_gains;  // monthly means [W/m²]
  float moisture;                       // monthly mean [g/(h·m²)]
};

inline constexpr ZoneUse kFamilyHouseUse{"obytné místnosti obou podlaží", 0, 20.0f, 1.09f, 1.56f, 0.78f};

ZoneRecord heated_zone(std::string_view name, const ZoneSize& size, const ZoneUse& use, std::string_view boiler,
                       float boiler_output_kw);

// Cooling system 1 of a zone: the named cold source, to 26 °C.
void set_cooling(ZoneRecord& z, SubZoneRecord& s, std::string_view unit, float output_kw);

// Hours 1..24 of a day of a standard profile.
using DayHours = std::array<float, 24>;

// The hourly courses of the five day types of a profile.
struct DayCourses {
  DayHours workday, saturday, sunday, holiday, exceptional;
  static constexpr DayCourses Same(const DayHours& h) { return {h, h, h, h, h}; }
};

// A standard usage profile as the sub-zone page copies it into the record.
struct UsageProfile {
  uint8_t kind;    // common::records::sub_zone::SubZoneKind
  uint8_t number;  // position in its list (the profile file's number)
  float floor_per_person;           // [m² per person]
  float heating;                    // setpoint [°C], the design temperature too
  std::optional<DayCourses> heating_setpoint, cooling_setpoint;  // hourly courses; none = constant
  float illuminance;                // maximum required illuminance [lx]
  DayCourses lighting;              // required illuminance [lx]
  float people, appliances, moisture;  // maxima [W/m², W/m², g/(h·m²)]
  DayCourses people_hours, appliance_hours, moisture_hours;
  DayCourses hot_water;             // relative draw-off [%]
  float hot_water_per_person;       // [l per person and day]
  float hot_water_draw_off_sum;     // sum of the relative draw-offs over the year [%]
  DayCourses occupancy;             // [%]
};

// The residential profiles "Obytné zóny - RD - byt" and "Obytné zóny - BD - byt", "Obytné zóny -
// komunikace a vybavení" and the shop's "Obchody - prodejní plochy".
const UsageProfile& FamilyHouseProfile();
const UsageProfile& FlatProfile();
const UsageProfile& StaircaseProfile();
const UsageProfile& ShopProfile();

SubZoneRecord standard_sub_zone(std::string_view name, const ZoneSize& size, const UsageProfile& profile);

// ---- The task record (DT1). ----

void fill_task_record(TaskRecord& task, std::string_view building, std::string_view description);

}  // namespace example_tasks
