// focus.h: moving the focus by tab order. focusNextControl is the system's Enter rule: the next
// text, combo or check box by TabIndex (equal ones in the order the controls were made) among those
// with TabStop, Enabled and Visible set and a Left above 0 (so controls on hidden tabs are skipped),
// without wrapping around. tabToNext is the
// Tab key. enterControl is how a user's Tab or click moves the focus into a control.
#pragma once

namespace vbf {

class Control;
class Form;

[[nodiscard]] bool isFocusCandidate(const Control& control);
// Leaves the focus where it is when the form has no active control or no next field.
void focusNextControl(Form& form);
// The Tab key: the next (or previous) usable control with TabStop by TabIndex, wrapping around;
// controls on hidden tabs are skipped. False when there is none.
bool tabToNext(Form& form, bool backwards = false);
// The focus moved in by the user (Tab or a click): a single-line text box entered gets its whole
// text selected before its GotFocus runs, so what is typed next replaces the value instead of
// joining it ("0,0" and 20 giving "0,020"); a GotFocus that chooses another selection keeps it.
// False when the control cannot take the focus.
bool enterControl(Control& control);

}  // namespace vbf
