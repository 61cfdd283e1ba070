// zone_controls.cpp: the controls of the table, and the record shown and gathered through it.
#include "main/pages/zone/zone_controls.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "common/number_text.h"
#include "common/records/zone_record.h"
#include "common/string_table.h"
#include "main/pages/zone/zone_hourly_tab.h"  // the grids' column widths
#include "main/ui/record_field_slot.h"
#include "main/pages/zone/number_pattern.h"
#include "main/pages/zone/zone_systems_config.h"  // the device lists' finder
#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/grid.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"
#include "platform/text/fixed_text.h"

namespace pages::zone {
namespace {

using common::records::Field;
using common::records::FieldType;
using common::records::ZoneRecordLayout;
using pages::FieldSlot;

constexpr int kGridColumns = 13;  // the row title and twelve months
constexpr std::array<std::string_view, 12> kMonths{"I", "II", "III", "IV", "V", "VI",
                                                   "VII", "VIII", "IX", "X", "XI", "XII"};

// The constructor keeps the address of the returned reference in fields_ for as long as the set
// lives, so this must go on returning an entry of the layout's own array and not a copy.
const Field& FieldOf(std::string_view name) { return pages::FieldByName(ZoneRecordLayout::kFields, name); }

bool IsText(const FieldSlot& s) { return s.field.type == FieldType::Text; }

// Whole-number fields take the nearest whole number (a half to the even one); a value outside the
// field's range leaves the field as it was.
void StoreNumber(const FieldSlot& s, std::span<char> r, double value) {
  // Rounding comes before the range tests, so these judge the rounded number: for a Byte, 255.4
  // becomes 255 and is stored, while 255.5 becomes 256 and leaves the field alone. NaN fails both
  // comparisons and also leaves an integer field unchanged.
  const double whole = std::nearbyint(value);
  switch (s.field.type) {
    case FieldType::Byte:
      if (whole >= 0 && whole <= 255) s.setNumber(r, whole);
      return;
    case FieldType::Int16:
      if (whole >= -32768 && whole <= 32767) s.setNumber(r, whole);
      return;
    case FieldType::Int32:
      if (whole >= -2147483648.0 && whole <= 2147483647.0) s.setNumber(r, whole);
      return;
    // Other types take the value unrounded and without a range test.
    default: s.setNumber(r, value);
  }
}

// MonthSum and Zero rows act on the record alone. Their entry in controls_ is null, so code that
// handles these two kinds must not touch the control.
bool HasControl(ZoneControlKind kind) { return kind != ZoneControlKind::MonthSum && kind != ZoneControlKind::Zero; }
bool HasField(ZoneControlKind kind) { return kind != ZoneControlKind::Button; }

// Builds the control that fits the row's kind and hands its ownership to the caller; kinds without
// a control give null. The kind must agree with the class made here, because show and gather later
// cast the control by kind without a check.
std::unique_ptr<vbf::Control> MakeControl(vbf::Form& page, const ZoneControl& row, vbf::Control* box) {
  const std::string name(row.control);
  switch (row.kind) {
    case ZoneControlKind::Text:
    case ZoneControlKind::Number: return std::make_unique<vbf::TextBox>(page, name, box, row.index);
    case ZoneControlKind::Check:
    case ZoneControlKind::CheckTwice: return std::make_unique<vbf::CheckBox>(page, name, box, row.index);
    case ZoneControlKind::Combo:
    case ZoneControlKind::ComboText: {  // chosen from their entries only, whether stored by index or by text
      auto combo = std::make_unique<vbf::ComboBox>(page, name, box, row.index);
      combo->setStyle(vbf::ComboStyle::DropDownList);
      return combo;
    }
    case ZoneControlKind::Label: return std::make_unique<vbf::Label>(page, name, box, row.index);
    // For a grid row, index is the row inside the grid and not a control-array element, so the
    // grid is created without an index.
    case ZoneControlKind::GridRow: return std::make_unique<vbf::Grid>(page, name, box);
    case ZoneControlKind::Cell: {  // a data grid the page keeps out of sight
      auto grid = std::make_unique<vbf::Grid>(page, name, nullptr, row.index);
      grid->setVisible(false);
      return grid;
    }
    case ZoneControlKind::Button: return std::make_unique<vbf::CommandButton>(page, name, box, row.index);
    case ZoneControlKind::MonthSum:
    case ZoneControlKind::Zero: break;
  }
  return nullptr;
}

void PrepareGrid(vbf::Grid& grid, int rows) {
  grid.setRows(rows);
  grid.setCols(kGridColumns);
  grid.setColWidth(0, kGridTitleWidth);
  for (int c = 1; c < kGridColumns; ++c) {
    grid.setColWidth(c, kGridMonthWidth);
    grid.setTextMatrix(0, c, kMonths[static_cast<std::size_t>(c - 1)]);
  }
}

// The text a number field shows for the stored value.
std::string Shown(const ZoneControl& row, double value, char separator) {
  return FormatByPattern(value, row.pattern, separator);
}

void GatherNumber(std::span<char> r, const FieldSlot& slot, std::string_view pattern, const std::string& text,
                  char separator) {
  // Compares texts, not numbers, so digits hidden by the pattern survive. With "####0.0" a stored
  // 20.04 is shown as 20.0; parsing that text back would store 20. This works only if pattern and
  // separator are the ones show used.
  if (FormatByPattern(slot.number(r), pattern, separator) == text) return;  // unchanged: keep the bytes
  StoreNumber(slot, r, common::TextToNumber(text, separator));
}

void GatherText(std::span<char> r, const FieldSlot& slot, std::string_view shown) {
  const std::string text(platform::text::trim_blanks(shown));
  // The shown text is trimmed before the comparison, so blanks typed around an unchanged text do
  // not cause a write.
  if (slot.text(r) != text) slot.setText(r, text);
}

// The Single sum of elements 1..12; kept as stored while no month changed.
void GatherMonthSum(std::span<char> r, std::span<const char> before, const Field& field) {
  // Element 0 is the sum itself, a Single of 4 bytes. The months are the 48 bytes after it, and
  // these are compared byte by byte with the record as it was before gathering.
  const std::size_t first = field.offset + 4, months = 12 * 4;
  if (std::equal(r.begin() + first, r.begin() + first + months, before.begin() + first)) return;
  // Added up in single precision, month by month in ascending order; a double or another order
  // could change the last bits of the stored sum.
  float sum = 0;
  for (std::size_t m = 1; m <= 12; ++m) sum += static_cast<float>(FieldSlot{field, m}.number(r));
  StoreNumber(FieldSlot{field, 0}, r, sum);
}

// A list kept by its text (a device or generator among the task's equipment types, a purpose of
// produced electricity): the stored text selects the last entry with the same trimmed text; a text no
// longer among the entries leaves no choice, while a device's stored data stay in the grid. The
// choice runs the list's Click, so a purpose list refills the one below it before that one is shown.
void ShowTextChoice(vbf::ComboBox& combo, const std::string& stored) {
  const int found = FindListEntry(combo, stored);
  // When the right entry is already selected the index is not set again, so this call does not
  // restart the list's Click and what depends on it.
  if (found != combo.listIndex()) combo.setListIndex(found);
}

// Key of the map of data grids, ordered by name and then by index, so elements of one control
// array are sized separately. The name is a view into the table's text, which must outlive the
// key.
struct GridKey {
  std::string_view name;
  int index;
  auto operator<=>(const GridKey&) const = default;
};

}  // namespace

std::string_view LimitMarkerOf(std::string_view box) {
  if (box == "txtNumber") return kLimitMarker;
  if (box == "txtAtypZisk") return "cmdAtypZisk";
  if (box == "txtProdFV") return "cmdProdPV";
  if (box == "txtKolektProd") return "cmdProdKol";
  return {};
}

// The name alone is not enough: a row of another kind gets no marker even if its control bears one
// of the listed names.
bool HasLimitMarker(const ZoneControl& row) {
  return row.kind == ZoneControlKind::Number && !LimitMarkerOf(row.control).empty();
}

// The excluded kinds carry their caption themselves (check boxes, buttons), in column 0 (grid
// rows), or not at all (cells). The test looks at the string-table number, so a row with a
// captionText but caption 0 gets no label.
bool HasCaptionLabel(const ZoneControl& row) {
  using enum ZoneControlKind;
  return row.caption != 0 && row.kind != Check && row.kind != CheckTwice && row.kind != GridRow && row.kind != Cell &&
         row.kind != Button && HasControl(row.kind);
}

std::string CaptionText(const ZoneControl& row) {
  // The form's own text is taken as it stands; the colon flag acts only on string-table texts.
  if (!row.captionText.empty()) return std::string(row.captionText);
  return row.caption ? common::str(row.caption) + (row.colon ? ":" : "") : "";
}

// Out of sight does not mean out of use: show and gather treat these rows like the others, so the
// hidden control carries the value between the two.
bool IsHiddenCarrier(const ZoneControl& row) {
  return (row.kind == ZoneControlKind::Number || row.kind == ZoneControlKind::GridRow) && row.caption == 0;
}

// Works in passes that build on one another: create the controls and measure the grids, size the
// grids, look up the controls and caption them, then add tool tips and list items. A later pass
// finds controls by name on the page, so they must all exist by then.
ZoneControlSet::ZoneControlSet(vbf::Form& page, const std::function<vbf::Control*(int tab)>& container)
    : page_(page) {
  const auto table = ZoneControlTable();
  std::map<std::string_view, int> grid_rows;
  std::map<GridKey, std::pair<int, int>> cells;  // data grid -> rows, columns it needs
  for (std::size_t i = 0; i < table.size(); ++i) {
    const ZoneControl& row = table[i];
    // An unknown field fails here; a check box without one is a switch the page sets itself.
    fields_.push_back(HasField(row.kind) && !row.field.empty() ? &FieldOf(row.field) : nullptr);
    // The field entry is pushed before this exit, and the later pass pushes a null control for
    // such rows, so fields_, controls_ and the table keep the same indices.
    if (!HasControl(row.kind)) continue;
    vbf::Control* box = container(row.tab);
    if (row.kind == ZoneControlKind::GridRow) {
      // Rows count from 0 with the headings in row 0, so a highest index of 5 asks for 6 rows.
      grid_rows[row.control] = std::max(grid_rows[row.control], row.index + 1);
      // Many rows share one grid. The first of them creates it, and that row's tab decides its
      // container.
      if (page.findControl(row.control) == nullptr) owned_.push_back(MakeControl(page, row, box));
    } else if (row.kind == ZoneControlKind::Cell) {
      auto& [rows, cols] = cells[{row.control, row.index}];
      rows = std::max(rows, row.cellRow + 1);
      cols = std::max(cols, row.cellCol + 1);
      // A cell may lie in a grid that an earlier row has already made visible. Whichever row comes
      // first in the table creates the grid, so a cell row placed ahead of the grid's monthly rows
      // would make it a hidden one.
      if (page.findControl(row.control, row.index) == nullptr) owned_.push_back(MakeControl(page, row, box));
    } else if (page.findControl(row.control, row.index) == nullptr) {
      owned_.push_back(MakeControl(page, row, box));
    }
    if (HasCaptionLabel(row))
      owned_.push_back(std::make_unique<vbf::Label>(page, std::string(kCaptionLabel), box, static_cast<int>(i)));
    if (HasLimitMarker(row)) {  // the warning marker of a doubtful value, hidden until the check finds one
      auto marker = std::make_unique<vbf::Panel3D>(page, std::string(LimitMarkerOf(row.control)), box, row.index);
      marker->setCaption("!");
      marker->setVisible(false);
      owned_.push_back(std::move(marker));
    }
  }
  // Runs before the cell sizes are applied, because it sets the row count outright, while the next
  // loop only enlarges.
  for (const auto& [name, rows] : grid_rows) PrepareGrid(page.ctl<vbf::Grid>(name), rows);
  for (const auto& [key, size] : cells) {
    auto& grid = page.ctl<vbf::Grid>(key.name, key.index);
    // The row count before growth marks where the hidden rows begin: with 6 monthly rows and a
    // cell in row 8, the grid grows to 9 rows and rows 6, 7 and 8 get no height.
    const int shown = grid.rows();
    if (size.first > grid.rows()) grid.setRows(size.first);
    if (size.second > grid.cols()) grid.setCols(size.second);
    if (key.index < 0)  // rows a visible grid keeps for the page's dialogs stay out of sight
      for (int r = shown; r < grid.rows(); ++r) grid.setRowHeight(r, 0);
  }
  for (std::size_t i = 0; i < table.size(); ++i) {
    const ZoneControl& row = table[i];
    using enum ZoneControlKind;
    // A grid row is looked up with -1, since its index is a row of the grid; the other kinds use
    // their control-array element.
    vbf::Control* c = !HasControl(row.kind) ? nullptr
                      : page.findControl(row.control, row.kind == GridRow ? -1 : row.index);
    controls_.push_back(c);
    if (c == nullptr || row.kind == Cell) continue;
    const std::string caption = CaptionText(row);
    if (row.help) c->setTag(std::to_string(row.help));
    if (IsHiddenCarrier(row)) {
      if (row.kind == GridRow) static_cast<vbf::Grid&>(*c).setRowHeight(row.index, 0);
      else c->setVisible(false);
    }
    if (HasCaptionLabel(row)) page.ctl<vbf::Label>(kCaptionLabel, static_cast<int>(i)).setCaption(caption);
    if (row.kind == Check || row.kind == CheckTwice) static_cast<vbf::CheckBox&>(*c).setCaption(caption);
    if (row.kind == Button) static_cast<vbf::CommandButton&>(*c).setCaption(caption);
    if (row.kind == GridRow) static_cast<vbf::Grid&>(*c).setTextMatrix(row.index, 0, caption);
  }
  for (const ZoneToolTip& tip : ToolTipTable())
    for (int k = tip.first; k <= tip.last; ++k) page.ctl<vbf::Control>(tip.control, k).setToolTipText(common::str(tip.text));
  // The lists are filled here, before the first show, which checks a stored index against the
  // number of entries. String-table items come first and plain ones after them, and that order
  // fixes the stored indices.
  for (const ZoneComboItems& combo : ZoneComboTable()) {
    auto& box = page.ctl<vbf::ComboBox>(combo.control, combo.index);
    for (int id : combo.items) box.addItem(common::str(id));
    for (std::string_view item : combo.plain) box.addItem(item);
  }
}

void ZoneControlSet::show(std::span<const char> r, char separator) const {
  const auto table = ZoneControlTable();
  for (std::size_t i = 0; i < table.size(); ++i) {
    const ZoneControl& row = table[i];
    // Skips buttons, the rows that act on the record alone, and check boxes without a field, which
    // the page sets itself.
    if (controls_[i] == nullptr || fields_[i] == nullptr) continue;
    const FieldSlot slot{*fields_[i], static_cast<std::size_t>(row.element)};
    vbf::Control& c = *controls_[i];
    switch (row.kind) {
      case ZoneControlKind::Text:
        static_cast<vbf::TextBox&>(c).setText(slot.text(r));
        break;
      case ZoneControlKind::Number:
        static_cast<vbf::TextBox&>(c).setText(Shown(row, slot.number(r), separator));
        break;
      case ZoneControlKind::CheckTwice:
        // Passing through the third state makes the next assignment a change even if the box
        // already shows the stored value: 1 goes to 2 and back to 1.
        static_cast<vbf::CheckBox&>(c).setValue(2);
        [[fallthrough]];
      case ZoneControlKind::Check: {
        const double v = slot.number(r);
        static_cast<vbf::CheckBox&>(c).setValue(v >= 0 && v <= 2 ? static_cast<int>(v) : 0);
        break;
      }
      case ZoneControlKind::Combo: {
        auto& combo = static_cast<vbf::ComboBox&>(c);
        const int v = static_cast<int>(slot.number(r));
        // A stored index outside the list shows as no choice; gather recognises this case and
        // keeps the stored number.
        combo.setListIndex(v >= 0 && v < combo.listCount() ? v : -1);
        break;
      }
      case ZoneControlKind::ComboText:
        ShowTextChoice(static_cast<vbf::ComboBox&>(c), slot.text(r));
        break;
      case ZoneControlKind::Label:
        static_cast<vbf::Label&>(c).setCaption(Shown(row, slot.number(r), separator));
        break;
      case ZoneControlKind::GridRow: {
        auto& grid = static_cast<vbf::Grid&>(c);
        // Column 1 shows the row's first element and column 12 the one eleven further on; gather
        // uses the same mapping.
        for (int col = 1; col < kGridColumns; ++col)
          grid.setTextMatrix(row.index, col, Shown(row, FieldSlot{slot.field, slot.element + col - 1}.number(r), separator));
        break;
      }
      case ZoneControlKind::Cell:
        static_cast<vbf::Grid&>(c).setTextMatrix(row.cellRow, row.cellCol,
                                                 IsText(slot) ? slot.text(r) : Shown(row, slot.number(r), separator));
        break;
      case ZoneControlKind::MonthSum:
      case ZoneControlKind::Zero:
      case ZoneControlKind::Button: break;
    }
  }
}

void ZoneControlSet::gather(std::span<char> r, char separator) const {
  // Copied before any row writes to the record, so the month sums can tell whether a month has
  // changed.
  const std::vector<char> before(r.begin(), r.end());
  const auto table = ZoneControlTable();
  for (std::size_t i = 0; i < table.size(); ++i) {
    const ZoneControl& row = table[i];
    // Only the field is tested here. A null control is normal for MonthSum and Zero, whose cases
    // do not use it.
    if (fields_[i] == nullptr) continue;
    const FieldSlot slot{*fields_[i], static_cast<std::size_t>(row.element)};
    vbf::Control* c = controls_[i];
    switch (row.kind) {
      case ZoneControlKind::Text:
        GatherText(r, slot, static_cast<vbf::TextBox&>(*c).text());
        break;
      case ZoneControlKind::Number:
        GatherNumber(r, slot, row.pattern, static_cast<vbf::TextBox&>(*c).text(), separator);
        break;
      case ZoneControlKind::Check:
      case ZoneControlKind::CheckTwice: {
        const int v = static_cast<vbf::CheckBox&>(*c).value();
        // The third state stands for no decision and leaves the stored byte as it is.
        if (v != 2 && slot.number(r) != v) StoreNumber(slot, r, v);
        break;
      }
      case ZoneControlKind::Combo: {
        auto& combo = static_cast<vbf::ComboBox&>(*c);
        const int v = combo.listIndex();
        // With 5 entries and a stored 7 the list shows no choice, and the 7 is kept. If the stored
        // index was valid and the choice is now empty, -1 goes to StoreNumber, which writes it to
        // an integer field but not to a Byte.
        const bool none_stored = slot.number(r) < 0 || slot.number(r) >= combo.listCount();
        if (!(v == -1 && none_stored) && slot.number(r) != v) StoreNumber(slot, r, v);
        break;
      }
      case ZoneControlKind::ComboText:
        GatherText(r, slot, static_cast<vbf::ComboBox&>(*c).text());
        break;
      case ZoneControlKind::Label:  // shown from the sub-zones, stored as shown
        GatherNumber(r, slot, row.pattern, static_cast<vbf::Label&>(*c).caption(), separator);
        break;
      case ZoneControlKind::GridRow: {
        auto& grid = static_cast<vbf::Grid&>(*c);
        for (int col = 1; col < kGridColumns; ++col)
          GatherNumber(r, FieldSlot{slot.field, slot.element + col - 1}, row.pattern, grid.textMatrix(row.index, col),
                       separator);
        // Each grid is left on the last cell read, as a reading through its current cell leaves it.
        grid.setRow(row.index);
        grid.setCol(kGridColumns - 1);
        break;
      }
      case ZoneControlKind::Cell: {
        auto& grid = static_cast<vbf::Grid&>(*c);
        const std::string& text = grid.textMatrix(row.cellRow, row.cellCol);
        grid.setRow(row.cellRow);
        grid.setCol(row.cellCol);
        if (IsText(slot)) GatherText(r, slot, text);
        else GatherNumber(r, slot, row.pattern, text, separator);
        // Copies the number as it now stands in the record, after rounding and range checks, and
        // does so even if the cell's text did not change. Element 2 with stride 12 and 3 copies
        // fills elements 14, 26 and 38.
        for (int k = 1; k <= row.copies; ++k)  // the device's share holds for every month
          StoreNumber(FieldSlot{slot.field, slot.element + static_cast<std::size_t>(k * row.stride)}, r, slot.number(r));
        break;
      }
      case ZoneControlKind::MonthSum:
        // Reads the months from the record being gathered, so the MonthSum row must stand after
        // the rows of its months in the table.
        GatherMonthSum(r, before, slot.field);
        break;
      case ZoneControlKind::Zero:
        StoreNumber(slot, r, 0);
        break;
      case ZoneControlKind::Button: break;
    }
  }
}

}  // namespace pages::zone
