// example_entry_tables.h: the bundled examples as a user types them, page by page: each row a page, a
// control, its element and the value typed or chosen (examples/page_entry_script.h carries the rows
// out through the program's pages). Data only: the values of the family houses are in
// example_house_entries.cpp, those of the apartment buildings in example_apartment_entries.cpp.
#pragma once

#include <string_view>
#include <vector>

namespace examples::entry {

// value: text to type; "#n" chooses list item n of a combo box or list, "=text" the item of that text;
// "[x]" / "[ ]" ticks or clears a check box; "!" clicks the control (a button or an option); on a
// toolbar "BUTTON/ITEM" chooses the item of the button's drop-down menu.
struct Entry {
  std::string_view page;     // the form's name, for the reader and the failure message
  std::string_view control;
  int index;                 // control-array element, -1 for none
  std::string_view value;
};

// Two kinds of row act on the page rather than on a control (their `control` names the act):
// kMessage: the next row brings up a message box with exactly `value` as its text (answered OK), so a
// row of bad input is followed by the message the page answers it with, then by the right value;
// kQuestion: as kMessage for a question, answered No (the user goes back to mend the input);
// kCloseBox: the page's close box clicked while its closing check is expected to keep it open.
inline constexpr std::string_view kMessage = "<message>";
inline constexpr std::string_view kQuestion = "<question answered no>";
inline constexpr std::string_view kCloseBox = "<close box>";

// What the pages of one zone get, each opened from the zone page. A zone that is the copy of one
// entered before (the zone page's copy, put after the last zone) gets only its own fields typed.
struct ZoneEntry {
  int copy_of = 0;             // the zone copied, 0 for a zone entered page by page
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
const ExampleEntry& BytovyDumEntry();
// The family house's envelope as an office of one cooled zone, heated by a gas cogeneration unit, its hot
// water from an air/water heat pump, with the PV system of DvouzonovyDum (not bundled: a test computes it).
const ExampleEntry& CogenerationOfficeEntry();
// The apartment building stacked to 50 storeys, the 99 zones a task takes at most (not bundled).
const ExampleEntry& BytovyDum99Entry();

}  // namespace examples::entry
