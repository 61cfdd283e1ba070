// movable_shading_controls.h: a movable shading device on a form: its inputs read from the controls
// and set into them (each control's reaction runs), and which inputs of a movable shading device count, the same on every form
// that edits one (the windows page, the catalogue window, the global change): without a device nothing
// but the switch; with one, the light transmittance and the control mode, and either the overall
// shading factor or, with details known, the position, TauE,B, RoE,B and the blinds switch. The forms
// name the controls alike (chkPouzitaClona, chkDetStineni, Frame16, optPoloha(0..2), chkZaluzie45,
// cmbOvladani, the labels Label16(1, 16, 19, 20, 21)); only their number fields differ.
#pragma once

#include "main/pages/windows/movable_shading_inputs.h"
#include "platform/forms/form.h"

namespace pages::windows {

// The form's number fields of light transmittance, shading factor, TauE,B and RoE,B.
struct MovableShadingNumbers {
  int light, factor, solarTransmittance, solarReflectance;
};

void ApplyMovableShadingEnabling(vbf::Form& form, const MovableShadingNumbers& numbers);
// Only the inputs that the known details decide: the position, TauE,B, RoE,B and the blinds switch
// with details, the overall shading factor without them; the device switch is not looked at.
void ApplyMovableShadingDetails(vbf::Form& form, const MovableShadingNumbers& numbers, bool details);
// The inputs as the controls hold them (numbers read in the locale's notation).
[[nodiscard]] MovableShadingInputs ReadMovableShading(const vbf::Form& form, const MovableShadingNumbers& numbers,
                                                      char separator);
// The inputs as the shading catalogue stores them: a form with none of its position options set
// stores no position (-1), where the page's own record keeps the first one; likewise no control mode.
[[nodiscard]] MovableShadingInputs MovableShadingToStore(const vbf::Form& form, const MovableShadingNumbers& numbers,
                                                         char separator);
// How the four numbers are written into their fields: with two decimals (the built-in and the last
// used values a new form starts with), or as the catalogue holds them, so that a device taken from the
// catalogue reaches the form with every digit it was stored with (0.125 stays 0,125).
enum class ShadingNumberText { TwoDecimals, AsStored };
// The controls set from the inputs, in the catalogue's order; a position or control mode outside its
// list leaves that choice as it is.
void ShowMovableShading(vbf::Form& form, const MovableShadingNumbers& numbers, const MovableShadingInputs& inputs,
                        char separator, ShadingNumberText text = ShadingNumberText::TwoDecimals);

}  // namespace pages::windows
