// profile_sections.h: the usage-profile page's controls as tables. Each quantity has a section: its
// schedule grid and calendar controls (named from the prefix P and the switch prefix S), its entry-
// method list, its tab, the first of its number boxes and its hourly-editor button. The number boxes
// txtNumber(0..248) are tabled by box: the record field and element each shows and its pattern. The
// page creates, shows, gathers and places its controls through these tables.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "main/hourly/profile_schedules.h"

namespace pages::profiles {

struct ProfileSection {
  main_hourly::ProfileQuantity quantity;
  std::string_view prefix;        // "Obsaz": chkObsaz_atyp1, lstObsaz_atyp1, lstObsaz_Dny1, ...
  std::string_view switches;      // "Obsaz": chkObsaz_Svatky, chkObsaz_Prazdniny ("Vyt" for heating)
  std::string_view grid;          // "grdObsazenost"
  std::string_view methodList;    // "cmbPritomnost"
  int methodCaption;              // Label80 element of the method list's caption
  int place;                      // where its controls sit: a page of SSTab1, or kNaturalPanel, kForcedPanel
  std::string_view editorButton;  // "cmdPritomnostPoHodinach"
  int editorCaption;              // string-table text of the button
  int noEntryText;                // the fourth method "bez zadání (...)" (kNoEntryMethod); 0 for three methods
  std::array<int, 3> series;      // the annual boxes of its monthly series, in the order of the
                                  // averages' series (mean, second, third); -1: none
};

// The method "bez zadání": the space is not heated, cooled, humidified or dehumidified.
inline constexpr int kNoEntryMethod = 3;

[[nodiscard]] std::span<const ProfileSection> ProfileSections();
[[nodiscard]] const ProfileSection& SectionOf(main_hourly::ProfileQuantity q);

// One series of 13 boxes (annual, January..December) or a single box.
struct NumberBoxes {
  int first;                // txtNumber element
  int count;                // 13 or 1
  std::string_view field;   // UsageProfileRecord field
  int decimals;             // most decimals shown (at least one)
  int place;                // a page of SSTab1, a ventilation panel, kConstantsTab + k (page k of
                            // SSTab8) or kFrameTab (the constants frame itself)
  int caption;              // Label80 element of the caption (the annual caption for a series)
  int captionText;          // its string-table text
  int unitLabel = -1;       // Label81 element of the unit beside the (annual) box; -1 none
  std::string_view unit{};  // its text
  // A series: the caption of its monthly values above the month names, the month names (label array
  // and its element for January), and the page of the inner tab control of its place it lies on
  // (-1: on the place itself).
  int monthsCaption = -1;
  int monthsCaptionText = 0;
  std::string_view monthLabels{};
  int firstMonthLabel = 0;
  int innerTab = -1;
};
// Label80 elements of the monthly set points' captions, above the month names of tabs 1 and 2.
inline constexpr int kHeatingMonthsCaption = 24, kCoolingMonthsCaption = 28;
// The gains of persons and appliances and the moisture production have a time share that follows their
// values (100 % where a value is above zero) and is never entered: the annual box of the share series
// of the value series with annual box `annual`, or -1.
[[nodiscard]] int TimeShareOf(int annual);
[[nodiscard]] bool IsTimeShareBox(int box);
// The series a box belongs to (its annual box), or nullptr.
[[nodiscard]] const NumberBoxes* SeriesOf(int box);
// The inner tab control of a place: "SSTab3" on the forced-ventilation panel, "SSTab4" to "SSTab7" on
// the tabs of the persons' and appliances' gains, the lighting and the moisture production; "" none.
[[nodiscard]] std::string_view InnerTabsOf(int place);
inline constexpr int kNaturalPanel = 50;   // pnlPrirozVetr on page 3 of SSTab1
inline constexpr int kForcedPanel = 51;    // pnlNucVetr on page 3 of SSTab1
inline constexpr int kConstantsTab = 100;
inline constexpr int kFrameTab = 200;
// The page of SSTab1 a place lies on (-1: not on SSTab1).
[[nodiscard]] int MainTabOf(int place);
inline constexpr int kNumberBoxCount = 249;

[[nodiscard]] std::span<const NumberBoxes> NumberBoxTable();

// The choice lists beside the entry methods: control, Label80 caption, its text, place, items (string-
// table texts, 0 ends) and the item the page's setup selects (-1: none).
struct ChoiceList {
  std::string_view control;
  int caption;
  int captionText;
  int place;
  std::array<int, 3> items;
  int selected;
};
[[nodiscard]] std::span<const ChoiceList> ChoiceLists();

// A list the page frames while it can be chosen from: the frame `Shape5`(frame) drawn just outside it.
struct ListFrame {
  std::string_view list;
  int frame;
};
[[nodiscard]] std::span<const ListFrame> ListFrames();
[[nodiscard]] const ListFrame* FrameOfList(std::string_view list);
// The string-table text of a section's method caption.
[[nodiscard]] int MethodCaptionText(const ProfileSection& s);

// Grid rows beyond the five day types: the occupancy's monthly time share, forced ventilation's
// exhaust courses.
[[nodiscard]] int ExtraGridRows(main_hourly::ProfileQuantity q);

// "chk" + P + "_atyp1" and the like.
[[nodiscard]] std::string ControlName(std::string_view kind, std::string_view prefix, std::string_view suffix);

}  // namespace pages::profiles
