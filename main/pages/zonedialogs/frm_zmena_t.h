// frm_zmena_t.h: frmZmenaT, the change of a sub-zone's design internal temperature: the new value and
// what it applies to, the heating set points of the sub-zone's schedule and the design temperature
// for the requirements on U (both ticked when it opens). The dialog stores nothing; its opener applies
// the answer. "Storno", Esc and the window's close box all mean no change.
#pragma once

#include <optional>

#include "common/placement/window_placement.h"
#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace zonedialogs {

struct TemperatureChange {
  float temperature = 0;
  bool heatingSetpoints = false;  // chkVyt
  bool requirements = false;      // chkUN
};

class frmZmenaT : public vbf::Form {
 public:
  // `current`: the design temperature shown at first; `separator`: the decimal separator.
  frmZmenaT(vbf::Runtime& rt, float current, char separator);

  vbf::Label lblUvod, lblPozor, lblNova, lblJednotka, lblPouzit;
  vbf::TextBox txtNumber;
  vbf::CheckBox chkVyt, chkUN;
  vbf::CommandButton cmdOK, cmdZrusit;

  // The answer once the dialog was closed by OK; nullopt after Storno, Esc or the close box.
  [[nodiscard]] std::optional<TemperatureChange> answer() const;

 private:
  char separator_;
  bool confirmed_ = false;
};

// Places the dialog by the form-position setting (the main window's corner or centred; it keeps no
// position of its own), shows it modally and returns its answer.
[[nodiscard]] std::optional<TemperatureChange> AskTemperatureChange(vbf::Runtime& rt, float current, char separator,
                                                                    const placement::Placement& where);

}  // namespace zonedialogs
