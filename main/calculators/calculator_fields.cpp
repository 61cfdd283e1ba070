/*
 * Adds shared behaviour to a dialog's controls through event handlers, to be attached once per
 * control while the dialog is set up. In a number field KeyDown and KeyPress stop or filter a key
 * before it changes the text, KeyUp repairs the text that results, and LostFocus rewrites it from
 * its numeric value. The handlers keep references to the controls and the host, so these must live
 * as long as the events can fire.
 */
#include "main/calculators/calculator_fields.h"

#include "common/number_field_box.h"
#include "common/number_text.h"
#include "main/shell/shell_state.h"
#include "main/shell/window_placement.h"
#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/keys.h"
#include "platform/forms/static_controls.h"
#include "platform/host/host.h"

namespace calculators {
namespace {

// Ctrl+V reaches KeyPress as a control character, 22 because V is the 22nd letter.
constexpr int kCtrlV = 22;

// An unchanged text is not written back, which leaves the caret and selection alone; after a
// change the caret is set last, because it refers to the new text.
void Apply(vbf::TextBox& box, const common::NumberFieldState& state) {
  if (state.text == box.text()) return;
  box.setText(state.text);
  box.setSelStart(state.sel_start);
}

}  // namespace

void SelectAllOnFocus(vbf::TextBox& box) {
  box.GotFocus += [&box] {
    box.setSelStart(0);
    box.setSelLength(static_cast<int>(box.text().size()));
  };
}

void WireNumberField(vbf::Host& host, vbf::TextBox& box, char separator, NumberFieldRules rules) {
  SelectAllOnFocus(box);
  box.KeyDown += [&host](int& code, int shift) {
    if (code == vbf::key::Insert && (shift & vbf::key::ShiftMask) != 0) {
      host.beep();
      code = 0;
    }
  };
  box.KeyPress += [&host, &box, separator, swallow = rules.swallowEnter](int& key) {
    if (key == kCtrlV) {
      host.beep();
      key = 0;
      return;
    }
    // Without swallowEnter the Enter key goes on to the numeric filter like any other key.
    if (key == vbf::key::Return && swallow) {
      key = 0;
      return;
    }
    common::WithFieldState(box,
                           [&](common::NumberFieldState& s) { common::FilterNumericKey(host, s, key, separator); });
  };
  box.KeyUp += [&box, separator](int&, int) {
    common::NumberFieldState state{box.text(), box.selStart(), box.selLength()};
    common::RemoveSecondSeparator(state, separator);
    Apply(box, state);
  };
  if (rules.leave)
    box.LostFocus +=
        [&box, separator, leave = rules.leave] { box.setText(leave(common::TextToNumber(box.text(), separator))); };
}

// The form is loaded first so that the restored position applies to an existing window. The Unload
// handler keeps the state pointer, so the state must outlive the form.
void RememberPosition(vbf::Form& form, const std::string& name, shell::ShellState* state) {
  if (state == nullptr) return;
  form.load();
  shell::RestoreFormPosition(form, name, state->placement());
  form.Unload += [&form, name, state] { (void)shell::SaveFormPosition(state->store, form, name); };
}

void WireResultButtons(vbf::Form& form, vbf::CommandButton& ok, vbf::CommandButton& cancel, vbf::Label& result) {
  cancel.setCancel(true);
  ok.Click += [&form] { form.hide(); };
  cancel.Click += [&form, &result] {
    result.setCaption(kCancelledResult);
    form.hide();
  };
  // OK hides the form before anything unloads it, so a later unload finds it invisible and keeps
  // the result; a form still visible here was closed without an answer.
  form.QueryUnload += [&form, &result](bool&) {
    if (form.visible()) result.setCaption(kCancelledResult);
  };
}

void WireFocusWalk(vbf::Control& from, vbf::Control& next, vbf::Control& previous) {
  from.KeyDown += [&next, &previous](int& code, int shift) {
    if (code == vbf::key::Return) {
      code = 0;
      next.setFocus();
    } else if (code == vbf::key::Left && (shift & vbf::key::CtrlMask) != 0) {
      code = 0;
      previous.setFocus();
    }
  };
}

}  // namespace calculators
