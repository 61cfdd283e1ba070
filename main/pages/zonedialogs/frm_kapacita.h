// frm_kapacita.h: frmKapacita, the approximate internal heat capacity of a zone, C = w · ΣA: the area
// of the zone's envelope constructions and of its internal ones, times a coefficient of the
// prevailing kind of construction. The result label lblObjem reads "0" after any change of an input
// and "-100" after "Storno", Esc or the close box; "OK (použít)" hands it over as it stands.
#pragma once

#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace zonedialogs {

// The coefficient w [MJ/(m2K)] of mass class 0..3 (very heavy .. very light); 3 for any other class.
[[nodiscard]] float HeatCapacityCoefficient(int massClass);
// C = w · max(0, envelope + internal) [MJ/K], in single precision.
[[nodiscard]] float ApproximateHeatCapacity(float envelope, float internal, int massClass);

class frmKapacita : public vbf::Form {
 public:
  frmKapacita(vbf::Runtime& rt, char separator);

  vbf::ControlArray<vbf::Label> Label1;       // 0, 1 the areas, 2 the note, 3 the result, 4 the hint
  vbf::ControlArray<vbf::Label> lblUnit;      // m2, m2, MJ/K
  vbf::ControlArray<vbf::TextBox> txtNumber;  // 0 envelope area, 1 internal area [m2]
  vbf::Frame Frame1;
  vbf::ControlArray<vbf::OptionButton> optKce;
  vbf::Label lblObjem;
  vbf::CommandButton cmdVypocitat, cmdOK, cmdZrusit;

  void Calculate();

 private:
  char separator_;
};

}  // namespace zonedialogs
