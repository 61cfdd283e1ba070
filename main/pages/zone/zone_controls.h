// zone_controls.h: the zone page's controls as one table. Each row names a control (or a row of a
// monthly grid), the ZoneRecord field it shows by its layout name, the element, the format pattern,
// its tab, its caption, its usual limits and its help index. The page creates its controls from the
// table (ZoneControlSet), shows the record through it and gathers it back through it, and its layout
// places the controls from it; a control is added to the page by adding its row.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/control.h"

namespace common::records {
struct Field;
}

namespace vbf {
class Form;
class Label;
class Grid;
}  // namespace vbf

namespace pages::zone {

enum class ZoneControlKind {
  Text,      // TextBox, a text field (trimmed)
  Number,    // TextBox, a number by its pattern
  Check,     // CheckBox, a byte 0/1; with no field a switch that follows another one
  CheckTwice,// CheckBox set to 2 first, so its Click always runs (heating, cooling)
  Combo,     // ComboBox, the list index in a byte or an integer
  Label,     // Label, a number shown only
  GridRow,   // a row of a monthly grid: columns 1..12 from 12 elements, plain numbers
  Cell,      // one cell (row, col) of grid `control`(index): a number by the field's type, or a text
  ComboText, // ComboBox whose text (not its index) is the field's text
  MonthSum,  // element 0 = the Single sum of elements 1..12, gathered after the months
  Zero,      // a reserved byte always written 0
  Button,    // a command of the page (no field): only created, captioned and placed
};

struct ZoneControl {
  ZoneControlKind kind;
  std::string_view control;   // "txtNum", "grdTi"
  int index;                  // control-array element, -1 for a single control; the row of a grid
  std::string_view field;     // ZoneRecord field by its layout name
  int element;                // first element of the field
  std::string_view pattern;   // "####0.0"; "" the plain form
  int tab;                    // page of SSTab5 (0..8, on SSTab3 page 0); kMainTab + k: page k of SSTab3
  int caption;                // string-table text: the label beside it, the check box's own caption,
                              // the grid row's title; 0 for none
  float lower = 0, upper = 0; // usual limits (lower == upper: none)
  int help = 0;               // the control's Tag
  int cellRow = 0, cellCol = 0; // Cell: the cell read and written
  int copies = 0, stride = 0; // the gathered value is also written into element + k·stride, k = 1..copies
  bool colon = false;         // the caption label reads the text followed by ":" (the months of production)
  std::string_view captionText = {};  // the form's own caption in place of the string-table text ("I:")
};

inline constexpr int kMainTab = 100;
// Page p of the system tab control SSTab1(c): kSubTab + 10·c + p.
inline constexpr int kSubTab = 1000;
[[nodiscard]] constexpr int SubTab(int control, int page) { return kSubTab + 10 * control + page; }
// SSTab1(8), the use of produced energy; its page 2 sets the use of cogeneration electricity.
inline constexpr int kProducedUseControl = 8;
inline constexpr int kCogenerationUsePage = 2;

// The combo boxes' items (string-table texts), by control name.
struct ZoneComboItems {
  std::string_view control;
  int index;                               // control-array element, -1 for a single control
  std::span<const int> items;              // string-table texts
  std::span<const std::string_view> plain; // or plain items ("1", "2", "3")
};

// The inner tab controls of two SSTab5 pages, numbered past the elements of SSTab1: the standard and
// the emergency lighting (SSTab25), the losses counted as gains and the further gains (SSTab27).
inline constexpr int kLightingTabs = 25, kApplianceTabs = 27;

// The inner tab controls: the system tab controls SSTab1(c) and SSTab25/SSTab27, the page each sits
// on and its tab captions.
struct ZoneSubTabs {
  int control;
  int mainPage;  // the tab code of the page it stands on: kMainTab + k, a page of SSTab5, or a SubTab page
  std::span<const int> captions;  // string-table texts; empty: numbered tanks (`suffix` after the number)
  int suffix;
  std::string_view name = "SSTab1";  // another name is a single control

  [[nodiscard]] constexpr int element() const { return name == "SSTab1" ? control : -1; }
};
[[nodiscard]] std::span<const ZoneSubTabs> SubTabTable();

// The tool tips of controls `control`(first..last) (-1, -1: a single control).
struct ZoneToolTip {
  std::string_view control;
  int first, last;
  int text;
};
[[nodiscard]] std::span<const ZoneToolTip> ToolTipTable();

[[nodiscard]] std::span<const ZoneControl> ZoneControlTable();
[[nodiscard]] std::span<const ZoneComboItems> ZoneComboTable();
// The captions (string-table texts) of the tabs of SSTab3 and of SSTab5.
[[nodiscard]] std::span<const int> MainTabCaptions();
// The five purposes of produced electricity (the lists cmbUcelFV and cmbUcelKVET), in list order:
// the third is heating, the fourth hot water.
[[nodiscard]] std::span<const int> ElectricityPurposeTexts();
[[nodiscard]] std::span<const int> BasicsTabCaptions();

// The name of the caption label of table row i: "lblPopis"(i).
inline constexpr std::string_view kCaptionLabel = "lblPopis";
// The solar tab's fields fall into two families by their field names ("fv_…" photovoltaics, "sk_…"
// collectors), each in columns of its own under a heading.
struct FamilyHeading {
  std::string_view family;
  int index;    // of the heading label
  int caption;  // string-table text
};
inline constexpr std::string_view kFamilyHeading = "Frame7";
inline constexpr FamilyHeading kSolarFamilyHeadings[] = {{"fv", 5, 8298}, {"sk", 4, 8297}};
[[nodiscard]] inline std::span<const FamilyHeading> SolarFamilyHeadings() { return kSolarFamilyHeadings; }

// A heading above a group of fields of an SSTab5 page, placed just before the group's first row.
struct RowHeading {
  std::string_view row;     // the control of the group's first row, or of the row a note follows
  int rowIndex;
  std::string_view name;    // the heading label
  int index;
  int caption;              // string-table text
  bool below = false;       // a note under the row instead of a heading above it
};
inline constexpr RowHeading kRowHeadings[] = {
    {"txtAtypZisk", 0, "Label1", 44, 8065},  // the further gains of the months
    {"txtNazevSoustavy", 3, "Frame7", 3, 18499},  // the ventilation system, over its fields and its note
    // The annual averages the hourly calculation does not use.
    {"txtNum", 6, "Label4", 36, 20048, true},
    {"txtNum", 7, "Label4", 37, 20048, true},
    {"txtNum", 18, "Label4", 38, 20048, true},
    {"txtNum", 38, "Label4", 39, 20048, true},
    // What the further hot-water needs are for, under their button; what the solar circuit's data cover.
    {"cmdMesCirk", -1, "Label80", 1, 18615, true},
    {"txtNumber", 103, "Label1", 326, 19820, true},
};
[[nodiscard]] inline std::span<const RowHeading> RowHeadings() { return kRowHeadings; }

// A frame with its caption around the fields of one column of a page, from the group's first row to
// its last; or a cover panel over them, shown while they do not apply.
struct FieldGroup {
  std::string_view name;  // the frame
  int index;
  int caption;             // string-table text
  std::string_view colon;  // appended to the text
  std::string_view first;  // the control of the group's first row
  int firstIndex;
  std::string_view last;   // and of its last row
  int lastIndex;
  bool cover = false;      // a cover panel (no caption) instead of a frame
  int footer = 0;          // twips kept free below the frame (for a line the page places there)
};
inline constexpr int kAnnualProductionLine = 345;
inline constexpr FieldGroup kFieldGroups[] = {
    {"Frame7", 1, 17531, "", "chkZadatDeltaU", -1, "chkUmoznitZadaniPsi", -1},  // thermal bridges
    {"Frame7", 2, 9091, ":", "chkCm", -1, "txtNumber", 7},                       // heat capacity
    {"Frame7", 0, 8133, ":", "txtNumber", 14, "txtNumber", 121},                 // airtightness
    {"Frame2", -1, 17244, "", "chkZisk", 0, "chkZisk", 4},                       // losses counted as gains
    {"Frame1", 4, 19449, "", "cmbVyrobaElektrinyZeSite", 0, "cmbVyrobaElektrinyZeSite", 1},  // electricity source
    // The months of the PV and the collector production, and the collectors' monthly upper shares.
    // The PV and the collector months keep a line below them for their annual production.
    {"Frame1", 0, 10058, "", "txtProdFV", 0, "txtProdFV", 11, false, kAnnualProductionLine},
    {"Frame1", 27, 10057, "", "txtKolektProd", 0, "txtKolektProd", 11, false, kAnnualProductionLine},
    {"Frame1", 26, 8294, "", "txtNumber", 107, "txtNumber", 118},
    // What the PV and the cogeneration electricity is used for first, next and then.
    {"Frame1", 2, 9149, "", "cmbUcelFV", 0, "cmbUcelFV", 4},
    {"Frame1", 3, 9149, "", "cmbUcelKVET", 0, "cmbUcelKVET", 4},
    // The covers: the set points of a zone not heated, not cooled, not humidified, not dehumidified;
    // the computed water-vapour production while a humidity class stands for it, and the reverse.
    {"pnlVyt", -1, 0, "", "txtNum", 6, "txtNum", 6, true},
    {"pnlChlaz", -1, 0, "", "txtNum", 7, "txtNum", 7, true},
    {"pnlRHPlus", -1, 0, "", "txtNum", 18, "txtNum", 18, true},
    {"pnlRHMinus", -1, 0, "", "txtNum", 38, "txtNum", 38, true},
    {"pnlVlhkost", 0, 0, "", "txtNum", 35, "txtNum", 36, true},
    {"pnlVlhkost", 1, 0, "", "cmbTridy", -1, "txtNumber", 253, true},
};
[[nodiscard]] inline std::span<const FieldGroup> FieldGroups() { return kFieldGroups; }

// A unit label beside a field (Label1 elements); caption 0: the page sets it (the heat capacity's unit
// follows chkCm).
struct UnitLabel {
  std::string_view field;  // the control of the field
  int fieldIndex;
  int index;    // of Label1
  int caption;  // string-table text
};
inline constexpr UnitLabel kUnitLabels[] = {
    {"txtNumber", 7, 15, 0},   // the internal heat capacity
    {"txtNum", 30, 46, 8070},  // "% času." of the persons' presence
    {"txtNum", 32, 53, 8070},  // and of the appliances' operation
};
[[nodiscard]] inline const UnitLabel* UnitLabelOf(std::string_view control, int index) {
  for (const UnitLabel& u : kUnitLabels)
    if (u.field == control && u.fieldIndex == index) return &u;
  return nullptr;
}

// The warning marker beside a system input: "cmdNumber"(i) of txtNumber(i).
inline constexpr std::string_view kLimitMarker = "cmdNumber";
inline constexpr int kLimitMarkerWidth = 135;
// The marker of a number box by the box's name: cmdNumber, cmdAtypZisk (txtAtypZisk), cmdProdPV
// (txtProdFV), cmdProdKol (txtKolektProd); "" for boxes without one.
[[nodiscard]] std::string_view LimitMarkerOf(std::string_view box);
[[nodiscard]] bool HasLimitMarker(const ZoneControl& row);

// True when the row has a caption label of its own beside the control.
[[nodiscard]] bool HasCaptionLabel(const ZoneControl& row);

// The text of the row's caption: the form's own text, else the string-table text (with its colon).
[[nodiscard]] std::string CaptionText(const ZoneControl& row);

// True for a number box or a monthly grid row without a caption: a value the page stores with the
// zone but that nothing on the page names for the user (the lighting factor k4 and the floor area under
// lighting control taken over from the sub-zones; the months of the supply-air differences and of the
// further hot-water needs, which their dialogs edit). The box exists out of sight, the row with no
// height, and neither takes room in the layout.
[[nodiscard]] bool IsHiddenCarrier(const ZoneControl& row);

// The controls of the table, created on the page (one per distinct control and element, one grid per
// grid name, one caption label per row that has one).
class ZoneControlSet {
 public:
  // `container` gives the container of a table tab (nullptr: the page itself).
  ZoneControlSet(vbf::Form& page, const std::function<vbf::Control*(int tab)>& container);
  ZoneControlSet(const ZoneControlSet&) = delete;
  ZoneControlSet& operator=(const ZoneControlSet&) = delete;

  // Record bytes -> controls, in table order (handlers run as the values change).
  void show(std::span<const char> record, char separator) const;
  // Controls -> record bytes. A field whose control still shows the stored value keeps its bytes.
  void gather(std::span<char> record, char separator) const;

 private:
  vbf::Form& page_;
  std::vector<std::unique_ptr<vbf::Control>> owned_;
  // Per table row: its control (nullptr for rows without one) and its record field (nullptr for buttons).
  std::vector<vbf::Control*> controls_;
  std::vector<const common::records::Field*> fields_;
};

}  // namespace pages::zone
