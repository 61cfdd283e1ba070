// frm_calc_b2.h: frmCalcB2, "Výpočet činitele teplotní redukce": b = (θi - θu)/(θim - θe) of a
// construction between a heated zone and the ground, an unheated basement, an unheated space or a
// sunspace. The opener writes the zone's interior temperature into rows 1 and 2 and chooses the
// variant; it reads lblObjem after the window is hidden: b ("######0.00", possibly empty), "-100"
// after Storno or the close box.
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
}  // namespace shell

namespace calculators {

enum class AdjacentSpace { Ground, UnheatedSpace };

class frmCalcB2 : public vbf::Form {
 public:
  // designOutdoor: the task's design outdoor temperature, proposed in row 3 (−15 without a task record).
  frmCalcB2(vbf::Runtime& rt, char separator, float designOutdoor);

  vbf::ControlArray<vbf::TextBox> txtNumber;  // θi, θim, θe, θu
  vbf::ControlArray<vbf::Label> Label1;       // 0..2 rows 1-3, 6 row 4, 3 the result, 4 the note
  vbf::ControlArray<vbf::Label> lblUnit;
  vbf::CommandButton cmdTe, cmdTu;
  vbf::Label lblObjem;
  vbf::CommandButton cmdVypocitat, cmdOK, cmdZrusit;

  // The opener's choice: the caption of row 4 and the help of its button.
  void SetVariant(AdjacentSpace space);
  void Compute();
  // The program's state, which places the district window; none in tests.
  shell::ShellState* shellState = nullptr;

 private:
  void accept();
  void chooseDistrictTemperature();
  void showSpaceHelp();

  char separator_;
};

// The dialog as the ground-contact and the unheated-space pages open it for their b field.
[[nodiscard]] std::optional<std::string> AskReductionFactor(vbf::Runtime& rt, char separator,
                                                            const std::string& interiorTemperature, float designOutdoor,
                                                            AdjacentSpace space, shell::ShellState* state = nullptr);

}  // namespace calculators
