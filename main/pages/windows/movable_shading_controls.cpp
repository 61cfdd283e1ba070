/*
 * Carries the movable shading inputs between a form's controls and a MovableShadingInputs value,
 * and enables the controls to suit the device and details check boxes. Controls are found by name,
 * while the caller gives the indexes of the number fields, so a form can number its fields its own
 * way but must use these names. Reading comes in two strengths: one for working with the values,
 * and one for storing that also keeps the fact that nothing was chosen. Showing fills the controls
 * first and sets the enabling last.
 */
#include "main/pages/windows/movable_shading_controls.h"

#include "common/number_format.h"
#include "common/number_text.h"
#include "main/ui/number_pattern.h"
#include <algorithm>

#include "platform/forms/buttons.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/text_box.h"

namespace pages::windows {

// The detailed values and the overall factor exclude each other: whichever group is enabled, the
// other is disabled. The form must have every control named here, as the found pointer is used
// directly.
void ApplyMovableShadingDetails(vbf::Form& form, const MovableShadingNumbers& n, bool details) {
  const auto enable = [&form](std::string_view name, int index, bool on) { form.findControl(name, index)->setEnabled(on); };
  enable("Frame16", -1, details);
  for (int i = 0; i < 3; ++i) enable("optPoloha", i, details);
  for (int i : {16, 19}) enable("Label16", i, details);
  enable("txtNumber", n.solarTransmittance, details);
  enable("txtNumber", n.solarReflectance, details);
  enable("chkZaluzie45", -1, details);
  enable("Label16", 1, !details);
  enable("txtNumber", n.factor, !details);
}

void ApplyMovableShadingEnabling(vbf::Form& form, const MovableShadingNumbers& n) {
  const auto value = [&form](std::string_view check) { return form.ctl<vbf::CheckBox>(check).value() == 1; };
  const auto enable = [&form](std::string_view name, int index, bool on) { form.findControl(name, index)->setEnabled(on); };
  const bool device = value("chkPouzitaClona"), details = value("chkDetStineni");
  enable("chkDetStineni", -1, device);
  // Details count only with a device. With the device off and details ticked this passes false,
  // which enables the overall factor, so the block that disables it again has to come after this
  // call.
  ApplyMovableShadingDetails(form, n, device && details);
  // Without a device not even the overall factor counts.
  if (!device) {
    enable("Label16", 1, false);
    enable("txtNumber", n.factor, false);
  }
  // Light transmittance and the control mode depend on the device alone, whether or not details
  // are known.
  for (int i : {20, 21}) enable("Label16", i, device);
  enable("txtNumber", n.light, device);
  enable("cmbOvladani", -1, device);
}

MovableShadingInputs ReadMovableShading(const vbf::Form& form, const MovableShadingNumbers& n, char separator) {
  const auto check = [&form](std::string_view name) {
    return form.ctl<vbf::CheckBox>(name).value() == 1 ? 1 : 0;
  };
  const auto number = [&](int i) { return common::TextToNumber(form.ctl<vbf::TextBox>("txtNumber", i).text(), separator); };
  MovableShadingInputs in;
  in.device = check("chkPouzitaClona");
  in.detailsKnown = check("chkDetStineni");
  in.lightTransmittance = number(n.light);
  in.shadingFactor = number(n.factor);
  in.solarTransmittance = number(n.solarTransmittance);
  in.solarReflectance = number(n.solarReflectance);
  // Counting down lets the lowest index win if several buttons are set. With none set, position
  // keeps the initial value of the struct.
  for (int i = 2; i >= 0; --i)
    if (form.ctl<vbf::OptionButton>("optPoloha", i).value()) in.position = i;
  in.blinds45 = check("chkZaluzie45");
  // A list without a selection has index -1, which is read here as mode 0.
  in.control = std::max(form.ctl<vbf::ComboBox>("cmbOvladani").listIndex(), 0);
  return in;
}

// Starts from the plain reading and puts -1 where the user chose nothing. With no mode selected,
// ReadMovableShading gives control 0 and this gives -1, so the two results are not
// interchangeable.
MovableShadingInputs MovableShadingToStore(const vbf::Form& form, const MovableShadingNumbers& n, char separator) {
  MovableShadingInputs in = ReadMovableShading(form, n, separator);
  bool chosen = false;
  for (int i = 0; i < 3; ++i) chosen = chosen || form.ctl<vbf::OptionButton>("optPoloha", i).value();
  if (!chosen) in.position = -1;
  if (form.ctl<vbf::ComboBox>("cmbOvladani").listIndex() < 0) in.control = -1;  // stored as no mode's text
  return in;
}

void ShowMovableShading(vbf::Form& form, const MovableShadingNumbers& n, const MovableShadingInputs& in,
                        char separator, ShadingNumberText text) {
  const auto number = [&](int i, float v) {
    form.ctl<vbf::TextBox>("txtNumber", i)
        .setText(text == ShadingNumberText::AsStored ? common::SingleText(v, separator) : PatternText(v, 2, 2, separator));
  };
  form.ctl<vbf::CheckBox>("chkPouzitaClona").setValue(in.device == 1 ? 1 : 0);
  form.ctl<vbf::CheckBox>("chkDetStineni").setValue(in.detailsKnown == 1 ? 1 : 0);
  number(n.light, in.lightTransmittance);
  number(n.factor, in.shadingFactor);
  // The range test keeps a stored -1 from being used as a control index.
  if (in.position >= 0 && in.position <= 2) form.ctl<vbf::OptionButton>("optPoloha", in.position).setValue(true);
  number(n.solarTransmittance, in.solarTransmittance);
  number(n.solarReflectance, in.solarReflectance);
  form.ctl<vbf::CheckBox>("chkZaluzie45").setValue(in.blinds45 == 1 ? 1 : 0);
  auto& control = form.ctl<vbf::ComboBox>("cmbOvladani");
  // The modes must be in the list before this runs, because an index at or beyond listCount is not
  // selected.
  if (in.control >= 0 && in.control < control.listCount()) control.setListIndex(in.control);
  // Has to follow the check boxes set above, since the enabling is worked out from their values.
  ApplyMovableShadingEnabling(form, n);
}

}  // namespace pages::windows
