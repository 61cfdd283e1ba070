// page_entry_tables.h: the entry table of each bundled example, page by page.
#pragma once

#include <string_view>
#include <vector>

#include "examples/page_entry_script.h"

namespace examples::entry {

// What the pages of one zone get, each opened from the zone page.
struct ZoneEntry {
  std::vector<Entry> zone;     // the zone page's own fields
  std::vector<Entry> bridges;  // the thermal-bridge page
  std::vector<Entry> opaque;   // the opaque constructions
  std::vector<Entry> windows;  // the openings
  std::vector<Entry> ground;   // the constructions in contact with the ground
  std::vector<Entry> sub_zone;  // its one sub-zone, added from the zone page
  std::vector<Entry> pv;        // the photovoltaic page
  std::vector<Entry> pv_use;    // the zone page's use of the PV electricity, offered once it has a production
  std::vector<Entry> systems;   // the zone page's systems, once the sub-zone gave the zone its needs
};

struct ExampleEntry {
  std::string_view task;  // the example's folder and task name
  int zones;
  std::vector<Entry> task_page;
  std::vector<Entry> equipment;  // every form of the equipment page, in order
  std::vector<Entry> window_types;
  std::vector<Entry> construction_types;
  std::vector<ZoneEntry> zone_pages;  // zone 1, 2, ...
  std::string_view comment;           // the task window's comment, typed before the data
};

const ExampleEntry& RodinnyDumEntry();
const ExampleEntry& DvouzonovyDumEntry();

}  // namespace examples::entry
