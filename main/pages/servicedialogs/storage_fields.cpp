/*
 * Connects the storage dialogs' number fields to the shared field rules: a value is corrected and
 * formatted on leaving, and may then be marked when outside its limits. The handlers keep
 * references to the form, so it must outlive the fields' events.
 */
#include "main/pages/servicedialogs/storage_fields.h"

#include "common/number_mask.h"
#include "common/number_text.h"
#include "main/calculators/calculator_fields.h"
#include "main/shell/shell_state.h"
#include "platform/forms/focus.h"
#include "platform/forms/keys.h"
#include "platform/forms/runtime.h"

namespace servicedialogs {
namespace {

bool HelpWindowShown(vbf::Form& form) {
  for (vbf::Form* f : form.runtime().forms())
    if (f->name() == "frmHELP" && f->visible()) return true;
  return false;
}

}  // namespace

// The text is taken by value because the separator is corrected in place.
float ReadNumberText(std::string text, char separator) {
  common::FixDecimalSeparator(text, separator);
  return common::TextToNumber(text, separator);
}

void EnterMovesOn(vbf::Form& form, vbf::TextBox& box) {
  box.KeyDown += [&form](int& code, int) {
    if (code != vbf::key::Return) return;
    // Clearing the code consumes the key before the focus moves on.
    code = 0;
    vbf::focusNextControl(form);
  };
}

void WireStorageField(vbf::Form& form, vbf::TextBox& box, vbf::CommandButton* marker, char separator,
                      const shell::ShellState* shell, StorageFieldRules rules, vbf::Twips normal_width,
                      vbf::Twips marked_width) {
  vbf::Host& host = form.runtime().host();
  calculators::NumberFieldRules keys;
  keys.swallowEnter = rules.swallowEnter;
  keys.leave = [correct = rules.correct, pattern = rules.pattern, separator](float v) {
    if (correct) v = correct(v);
    return common::FormatNumberMask(v, pattern, separator);
  };
  calculators::WireNumberField(host, box, separator, std::move(keys));
  // Without a marker or limits the field is only corrected and formatted.
  if (marker == nullptr || !rules.limits) return;
  marker->setVisible(false);
  const pages::MarkedField field{box, *marker, normal_width, marked_width};
  box.Change += [field] { pages::HideLimitsMarker(field); };
  box.LostFocus += [&form, &host, field, limits = *rules.limits, separator, shell] {
    // The option and the help window are looked up at each leaving, so switching the checking on
    // takes effect without wiring the field again.
    if (shell == nullptr || !shell->options.CheckLimits || HelpWindowShown(form)) return;
    (void)pages::MarkWhenOutsideLimits(host, field, common::TextToNumber(field.box.text(), separator), limits);
  };
  marker->Click += [&host, field, limits = *rules.limits, separator] {
    pages::ExplainLimits(host, field, limits, separator);
  };
}

}  // namespace servicedialogs
