// frm_calc_b.h: frmCalcB, "Výpočet činitele teplotní redukce" of an envelope construction (ČSN 73 0540-4,
// H.2.2): b = (θ0 - θe)/(θ1 - θe) from the temperature acting on the construction, the prevailing
// interior temperature and the design outdoor temperature. The opener writes the zone's interior
// temperature into rows 1 and 2 (so b starts at 1) and reads lblObjem after the window is hidden: b
// ("######0.00", possibly empty), "-100" after Storno or the close box.
#pragma once

#include <optional>
#include <string>

#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace shell {
struct ShellState;
}

namespace calculators {

class frmCalcB : public vbf::Form {
 public:
  // designOutdoor: the task's design outdoor temperature, proposed in row 3.
  frmCalcB(vbf::Runtime& rt, char separator, float designOutdoor);

  vbf::ControlArray<vbf::TextBox> txtNumber;  // θ0, θ1, θe
  vbf::ControlArray<vbf::Label> Label1;       // 0..2 the rows, 3 the result, 4 the note
  vbf::ControlArray<vbf::Label> lblUnit;
  vbf::CommandButton cmdTe;
  vbf::Label lblObjem;
  vbf::CommandButton cmdVypocitat, cmdOK, cmdZrusit;

  void Compute();
  // The program's state, which places the district window; none in tests.
  shell::ShellState* shellState = nullptr;
  // The text the caller writes into its b field (the locale's separator); nullopt when cancelled.
  [[nodiscard]] std::optional<std::string> result() const;

 private:
  char separator_;
};

// The window for a construction of a zone whose interior temperature reads `interior` (as the zone page
// shows it, in both rows): placed where it was last and its position remembered when it closes. The
// caller's text for b, nullopt after Storno.
[[nodiscard]] std::optional<std::string> AskConstructionReductionFactor(vbf::Runtime& rt, char separator,
                                                                        float designOutdoor,
                                                                        const std::string& interior,
                                                                        shell::ShellState& state);

// What the caller's b field shows of the window's result: "#####0.00" in the locale's notation, or an
// empty field when the result is empty (OK before any computation, the b>0 question answered Yes).
[[nodiscard]] std::string ReductionFactorFieldText(std::string result, char separator);

}  // namespace calculators
