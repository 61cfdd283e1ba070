/*
 * Attaches key and focus handlers to text boxes so that unwanted input is dropped while typing or
 * removed on release. A handler swallows a key by setting its code to 0. The handlers keep
 * references to the box and, where they beep, to the host, so both must live as long as the events
 * can fire.
 */
#include "main/catalogues/common/field_entry.h"

#include <string_view>

#include "common/number_text.h"
#include "main/taskstore/text_helpers.h"
#include "platform/forms/keys.h"

namespace catalogues {
namespace {

constexpr int kEnter = 13;
constexpr int kCtrlV = 22;
constexpr std::string_view kRefusedInNames = "{,}\\";

void Refuse(vbf::Host& host, int& key) {
  host.beep();
  key = 0;
}

template <class F>
void WithFieldState(vbf::TextBox& box, F&& f) {
  common::NumberFieldState state{box.text(), box.selStart(), box.selLength()};
  f(state);
  // The text is written back only when it changed, and before the selection, whose positions refer
  // to the new text.
  if (state.text != box.text()) box.setText(state.text);
  box.setSelStart(state.sel_start);
  box.setSelLength(state.sel_length);
}

}  // namespace

void SelectAll(vbf::TextBox& box) {
  box.setSelStart(0);
  box.setSelLength(static_cast<int>(box.text().size()));
}

void SelectAll(vbf::ComboBox& box) {
  box.setSelStart(0);
  box.setSelLength(static_cast<int>(box.text().size()));
}

void NumberFieldKeys(vbf::Host& host, vbf::TextBox& box, std::function<char()> separator) {
  box.GotFocus += [&box] { SelectAll(box); };
  box.KeyDown += [&host](int& code, int shift) {
    if (code == vbf::key::Insert && (shift & vbf::key::ShiftMask)) Refuse(host, code);
  };
  box.KeyPress += [&host, &box, separator](int& key) {
    if (key == kCtrlV) {
      Refuse(host, key);
      return;
    }
    if (key == kEnter) {
      key = 0;
      return;
    }
    // The separator is asked for at each key, so a changed setting applies without attaching the
    // handlers again.
    const char sep = separator();
    WithFieldState(box, [&](common::NumberFieldState& s) { common::FilterNumericKey(host, s, key, sep); });
  };
  box.KeyUp += [&box, separator](int&, int) {
    const char sep = separator();
    WithFieldState(box, [&](common::NumberFieldState& s) { common::RemoveSecondSeparator(s, sep); });
  };
}

void NameFieldKeys(vbf::Host& host, vbf::TextBox& box) {
  box.GotFocus += [&box] { SelectAll(box); };
  box.KeyPress += [&host](int& key) {
    if (key == kEnter) {
      key = 0;
      return;
    }
    // The range check comes before the cast: a key code such as 300 could be cut down to 44, the
    // comma, and be refused wrongly.
    if (key > 0 && key < 128 && kRefusedInNames.find(static_cast<char>(key)) != std::string_view::npos)
      Refuse(host, key);
  };
  // A pasted line break or tab never reaches the stored name.
  const auto strip = [&box] {
    const std::string clean = taskstore::StripControlChars(box.text());
    if (clean != box.text()) box.setText(clean);
  };
  box.KeyUp += [strip](int&, int) { strip(); };
  box.MouseUp += [strip](int, int, vbf::Twips, vbf::Twips) { strip(); };
}

}  // namespace catalogues
