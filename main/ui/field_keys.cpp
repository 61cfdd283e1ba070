/*
 * Attaches the shared key, focus and clean-up handlers to a page's fields and renumbers tab
 * orders. The handlers capture the page or the box by reference, so both must live as long as the
 * events can fire, and wiring a field twice would run its handlers twice. Number and choice fields
 * share the page's Edit menu items, which they switch off on focus and on again on leaving.
 */
#include "main/ui/field_keys.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "common/number_field_box.h"
#include "common/number_text.h"
#include "main/ui/data_page.h"
#include "main/taskstore/text_helpers.h"
#include "platform/forms/focus.h"
#include "platform/forms/keys.h"
#include "platform/text/fixed_text.h"
#include "platform/forms/runtime.h"

namespace pages {
namespace {

constexpr int kEnter = 13;
constexpr int kCtrlV = 22;
constexpr int kCutItem = 3;
constexpr int kPasteItem = 5;
constexpr std::string_view kRefused = "{,}\\><&";
constexpr std::string_view kRefusedMarkup = "{}\\><&";
constexpr std::string_view kRefusedInLayerName = "{,}\\";

void selectAll(vbf::TextBox& box) {
  box.setSelStart(0);
  box.setSelLength(static_cast<int>(box.text().size()));
}

// Event arguments come by reference, so setting the key to 0 is what drops it; later checks in the
// same handler then no longer match it.
void refuse(vbf::Host& host, int& key) {
  host.beep();
  key = 0;
}

// A page whose EditMenuItems is null is left alone. The earlier state of the items is not
// remembered, so leaving a field enables them whatever they were before.
void enableEditItems(DataPage& page, int first, int last, bool on) {
  vbf::ControlArray<vbf::Menu>* items = page.EditMenuItems();
  if (items == nullptr) return;
  for (int i = first; i <= last; ++i) (*items)[i].setEnabled(on);
}

void enablePaste(DataPage& page, bool on) { enableEditItems(page, kPasteItem, kPasteItem, on); }

void enterMovesOn(DataPage& page, vbf::Control& control) {
  control.KeyDown += [&page](int& code, int) {
    if (code != kEnter) return;
    vbf::focusNextControl(page);
    code = 0;
  };
}

}  // namespace

void TextFieldKeys(DataPage& page, vbf::TextBox& box, TextKeyVariant variant, bool name_box) {
  vbf::Host& host = page.runtime().host();
  box.GotFocus += [&box] { selectAll(box); };
  if (name_box) enterMovesOn(page, box);
  box.KeyPress += [&host, variant](int& key) {
    // Either branch leaves the key at 0, so the test of refused characters below cannot beep a
    // second time.
    if (key == kEnter && variant == TextKeyVariant::EnterSwallowed) key = 0;
    if (key == kEnter && variant == TextKeyVariant::RefusingWithEnter) refuse(host, key);
    const std::string_view refused = variant == TextKeyVariant::Markup      ? kRefusedMarkup
                                     : variant == TextKeyVariant::LayerName || variant == TextKeyVariant::ProductName
                                         ? kRefusedInLayerName
                                         : kRefused;
    // The range test comes before the cast to char, which would cut a larger code down: 379 would
    // become 123, the code of "{".
    if (key > 0 && key < 128 && refused.find(static_cast<char>(key)) != std::string_view::npos) refuse(host, key);
  };
  const auto strip = [&box] {
    const std::string clean = taskstore::StripControlChars(box.text());
    if (clean != box.text()) box.setText(clean);
  };
  box.KeyUp += [strip](int&, int) { strip(); };
  box.MouseUp += [strip](int, int, vbf::Twips, vbf::Twips) { strip(); };
  box.LostFocus += [&box, &host, variant] {
    std::string text(platform::text::trim_blanks(box.text()));
    box.setText(text);
    if (variant == TextKeyVariant::LayerName) return;
    box.setText(variant == TextKeyVariant::Markup ? taskstore::RemoveMarkupChars(host, text, true)
                                                  : taskstore::RemoveReservedChars(host, text, true));
  };
}

void NumericFieldKeys(DataPage& page, vbf::TextBox& box, bool enterMovesOn) {
  vbf::Host& host = page.runtime().host();
  box.GotFocus += [&page, &box] {
    selectAll(box);
    enablePaste(page, false);
  };
  box.KeyDown += [&page, &host, enterMovesOn](int& code, int shift) {
    if (code == vbf::key::Insert && (shift & vbf::key::ShiftMask)) {
      refuse(host, code);
      return;
    }
    // The parameter hides the helper of the same name, so the step to the next control is written
    // out here.
    if (code == kEnter && enterMovesOn) {
      vbf::focusNextControl(page);
      code = 0;
    }
  };
  box.KeyPress += [&page, &box, &host](int& key) {
    // Ctrl+V arrives as character 22 and ends here, before the numeric filter sees it.
    if (key == kCtrlV) {
      refuse(host, key);
      return;
    }
    const char separator = page.services().decimalSeparator();
    common::WithFieldState(box, [&](common::NumberFieldState& s) { common::FilterNumericKey(host, s, key, separator); });
  };
  box.KeyUp += [&page, &box](int&, int) {
    const char separator = page.services().decimalSeparator();
    common::WithFieldState(box, [&](common::NumberFieldState& s) { common::RemoveSecondSeparator(s, separator); });
  };
  box.LostFocus += [&page] { enablePaste(page, true); };
}

// Numbers run on from 1 in one pass. With controls A, a1, a2, b1, b2, Z and rows {a1, b1}, {a2,
// b2}, A gets 1; meeting a1 places a1, b1, a2, b2 as 2 to 5; the other table fields are then
// passed over and Z gets 6.
void TabOrderByRows(vbf::Form& form, const std::vector<std::vector<vbf::Control*>>& rows) {
  std::set<const vbf::Control*> in_rows;
  for (const auto& row : rows) in_rows.insert(row.begin(), row.end());
  int order = 1;
  bool rows_placed = false;
  for (vbf::Control* c : form.controls()) {
    if (in_rows.count(c) == 0) {
      c->setTabIndex(order++);
    } else if (!rows_placed) {
      for (const auto& row : rows)
        for (vbf::Control* field : row) field->setTabIndex(order++);
      rows_placed = true;
    }
  }
}

namespace {

std::vector<vbf::Control*> controlsInTabOrder(vbf::Form& form) {
  std::vector<vbf::Control*> order = form.controls();
  // The sort is stable, so controls with equal tab indexes keep the order in which the form lists
  // them.
  std::stable_sort(order.begin(), order.end(),
                   [](const vbf::Control* a, const vbf::Control* b) { return a->tabIndex() < b->tabIndex(); });
  return order;
}

void renumberTabOrder(const std::vector<vbf::Control*>& order) {
  int index = 1;
  for (vbf::Control* c : order) c->setTabIndex(index++);
}

}  // namespace

void PlaceBeforeInTabOrder(vbf::Form& form, vbf::Control& moved, const vbf::Control& before) {
  std::vector<vbf::Control*> order = controlsInTabOrder(form);
  order.erase(std::remove(order.begin(), order.end(), &moved), order.end());
  const auto at = std::find(order.begin(), order.end(), &before);
  // `before` is not found when it is not on the form or is `moved` itself, just erased. No index
  // has been written yet, so the tab order stays as it was.
  if (at == order.end()) return;
  order.insert(at, &moved);
  renumberTabOrder(order);
}

void PlaceInTabOrder(vbf::Form& form, const std::vector<vbf::Control*>& sequence) {
  std::vector<vbf::Control*> order = controlsInTabOrder(form);
  const std::set<const vbf::Control*> placed(sequence.begin(), sequence.end());
  const auto first = std::find_if(order.begin(), order.end(), [&](const vbf::Control* c) { return placed.count(c) > 0; });
  if (first == order.end()) return;
  // Kept as a count because erasing invalidates the iterator. Nothing ahead of the first match is
  // removed, so the count stays right: A, x, B, y with the sequence y, x gives 1 and ends as A, y,
  // x, B.
  const auto ahead = first - order.begin();  // the controls in front of the first of the sequence
  order.erase(std::remove_if(order.begin(), order.end(), [&](const vbf::Control* c) { return placed.count(c) > 0; }),
              order.end());
  order.insert(order.begin() + ahead, sequence.begin(), sequence.end());
  renumberTabOrder(order);
}

void ChoiceFieldKeys(DataPage& page, vbf::Control& choice, bool enterMoves) {
  choice.GotFocus += [&page] { enableEditItems(page, kCutItem, kPasteItem, false); };
  choice.LostFocus += [&page] { enableEditItems(page, kCutItem, kPasteItem, true); };
  if (enterMoves) enterMovesOn(page, choice);
}

}  // namespace pages
