// example_entries_common.h: the rows a user types on the pages that every example shares, built from
// what differs between them (a construction type's layers, an envelope element, a window type, a
// sub-zone's profile and size, a zone's systems): the family houses and the apartment building are
// tables of these rows.
#pragma once

#include <initializer_list>
#include <iterator>
#include <span>
#include <string_view>
#include <vector>

#include "tools/example_entry_tables.h"

namespace examples::entry {

using Rows = std::vector<Entry>;

void Add(Rows& rows, std::initializer_list<Entry> more);

template <class... Tables>
Rows Joined(const Tables&... tables) {
  Rows all;
  (all.insert(all.end(), std::begin(tables), std::end(tables)), ...);
  return all;
}

// The orientations as the envelope pages list them.
inline constexpr std::string_view kEast = "#0", kSouth = "#2", kWest = "#4", kNorth = "#6", kHorizontal = "#8";

// ---- The equipment page: every device after the first on a new form. ----

// A gas condensing boiler for heating and hot water (natural gas brings its own factors).
void GasBoiler(Rows& rows, std::string_view name, std::string_view output);
// A split unit of the first cold-source type on grid electricity.
void SplitUnit(Rows& rows, std::string_view name, std::string_view output);
// A supply and extract air-handling unit with heat recovery and its bypass, the fans' specific power
// known, at a constant flow.
void AirHandlingUnit(Rows& rows, std::string_view name, std::string_view recovery, std::string_view fan_power);

// ---- The window-type page: U given for the type's size, three panes; every type after the first on a new form. ----

struct WindowType {
  std::string_view name, code, width, height, u, g, glazed_share;
  std::string_view panes = "#2";  // the list item of the number of panes: three
};
void WindowTypes(Rows& rows, std::span<const WindowType> types);

// ---- The construction-type page, layers from the interior side outwards. ----

struct Layer {
  std::string_view name, thickness, conductivity, capacity, density;
};

// A type of the construction-type page; every type after the first on a new form. The page offers the
// requirement codes of the 2011 edition; `absorptance` is empty for a type with no outer surface,
// `heat_flow` the item of the heat-flow list where the code offers it.
void ConstructionType(Rows& rows, std::string_view name, std::string_view code, std::span<const Layer> layers,
                      std::string_view mass, std::string_view arrangement, std::string_view absorptance,
                      std::string_view heat_flow = {});

// ---- The envelope of a zone. ----

// An opaque construction by its net area (the openings taken off), with its width and height.
struct Opaque {
  std::string_view type, code, orientation, slope, net, width, height, absorptance, sky_view;
};
Rows OpaqueConstructions(std::span<const Opaque> elements);

// A group of identical windows or doors of one type and orientation; frame joints of 0.02 W/(m·K).
struct Openings {
  std::string_view type, orientation, count;
};
Rows WindowsAndDoors(std::span<const Openings> groups);

// The thermal bridges of one zone, b = 1.
struct Bridge {
  std::string_view name, length, psi;
};
Rows ThermalBridges(std::span<const Bridge> bridges);

// ---- The zone page and its sub-zone. ----

// The zone's name, its comment and the envelope options: bridges one by one, n50 1.5 1/h, roof slope 35°.
// `roof_slope`: the zone's prevailing roof slope in degrees as typed (the houses' pitched roofs 35°,
// the apartment building's flat roofs 0°).
Rows ZoneHeader(std::string_view name, std::string_view comment, std::string_view roof_slope = "35");

// A sub-zone of a contractual profile: `kind` the zone kind's list item, `profile_list` and `profile`
// the profile's list and item. Volume, floor areas, the dwellings, daylight with a factor of 2 %, room
// index 1, maintenance 0.8 and LED sources are typed; the profile fixes the rest.
struct SubZoneSpec {
  std::string_view name, kind, profile_list, profile;
  std::string_view volume, reference_area, floor_area;
  std::string_view dwellings;  // empty where the zone kind has none (the box is not offered)
  bool cooled = false;
  std::string_view absence_factor = {};  // typed (its check cleared) where the profile's occupancy is not the use
  // The forced ventilation's nominal supply flow, m3/h (balanced: the exhaust follows), where the
  // profile ventilates by fans: the unit's design flow, at least the profile's largest hourly flow.
  std::string_view nominal_flow = {};
};
Rows SubZone(const SubZoneSpec& s);

// After the sub-zone gave the zone its needs: LED lighting, heating system 1 with radiators and the
// boiler, for a zone that draws hot water hot-water system 1 with the boiler and a 160 l tank, and for
// a cooled zone the cold source's system; each source chosen in its dialog.
struct ZoneSystemsSpec {
  std::string_view boiler;            // the list text "=name" of the heat source
  bool hot_water = true;
  std::string_view cold_source = {};  // "=name" of the cold source, empty for none
};
Rows ZoneSystems(const ZoneSystemsSpec& s);

// The forced ventilation of a zone whose profile ventilates mechanically: the system named and its
// air-handling unit ("=name") chosen in the ventilation dialog for all of the zone's air.
Rows ForcedVentilation(std::string_view system, std::string_view unit);

}  // namespace examples::entry
