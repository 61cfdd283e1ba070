// frm_odpor.h: frmOdpor, "Výpočet tepelného odporu": R of an opaque construction from up to 15 layers
// with an adjacent unheated space and a reduction ΔR. Rows come from typing, the material and
// construction catalogues, the layer conductivity window and the import of a task's composition.
// The caller reads lblK after the window is hidden: R ("###0.00#"), "-100" after Storno, Esc or the
// close box. OK is enabled only while lblK holds an R above 0.
#pragma once

#include <optional>
#include <string>

#include "main/calculators/thermalresistance/resistance_services.h"
#include "main/calculators/thermalresistance/thermal_resistance.h"
#include "platform/forms/buttons.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"

namespace shell {
struct ShellState;
}  // namespace shell

namespace calculators {

class frmOdpor : public vbf::Form {
 public:
  frmOdpor(vbf::Runtime& rt, char separator, ResistanceCalculatorServices services);

  vbf::Label Label1;
  vbf::TabControl SSTab1, SSTab2;
  vbf::ControlArray<vbf::Label> lblHead;  // Vrstva, Název vrstvy, D [m], Lambda
  vbf::ControlArray<vbf::CheckBox> chkVrstva;
  vbf::ControlArray<vbf::TextBox> txtJmeno, txtD, txtLa;
  vbf::ControlArray<vbf::CommandButton> cmdLambda, cmdKatalog;
  vbf::CommandButton cmdHestu, cmdCatal, cmdOpen, cmdSave, cmdDelete;
  vbf::Label lblSpaceNote;
  vbf::Frame fraTyp, fraStrecha;
  vbf::ControlArray<vbf::OptionButton> optTyp, optStrecha;
  vbf::ControlArray<vbf::Label> lblNote;   // the three notes of SSTab2 tab 0
  vbf::ControlArray<vbf::Label> lblSpace;  // Ae, Ai, V
  vbf::ControlArray<vbf::Label> lblSpaceUnit;
  vbf::TextBox txtAu, txtAi, txtV;
  vbf::Label lblDelta, lblDeltaUnit, lblDeltaNote, lblKCap, lblK, lblKUnit;
  vbf::TextBox txtDelta;
  vbf::CommandButton cmdVypocet, cmdOK, cmdZrusit;
  vbf::TextBox txtNazevKce, txtAlfaI, txtAlfaE;  // hidden: handed over, never read
  vbf::CommonDialog CMDialog1;

  // The controls as the calculation reads them.
  [[nodiscard]] ThermalResistanceInput GatherInput() const;
  void Calculate();
  // The row and ΔR fills of the lookups (the construction catalogue, the composition import).
  void ClearRows(const char* number);
  void SetRow(int row, bool included, const std::string& name, const std::string& d, const std::string& lambda);

 private:
  void LoadResistanceFormTexts();
  void setTabOrder();
  void wireRow(int i);
  void wireSpaceFields();
  void chooseSpaceKind();
  void showRowColours(int i);
  void invalidate() { lblK.setCaption("0"); }
  void checkName(vbf::TextBox& box);
  void fromConstructionCatalogue();
  void fromMaterialCatalogue(int row);
  void fromConductivity(int row);
  void importComposition();
  [[nodiscard]] float number(const vbf::TextBox& box) const;
  [[nodiscard]] std::string fixed(std::string text) const;

  char separator_;
  ResistanceCalculatorServices services_;
};

// The window as its callers use it: the result text for the caller's field (separator fixed), nothing
// after Storno. `prepare` may fill the hidden fields before it is shown.
[[nodiscard]] std::optional<std::string> AskThermalResistance(vbf::Runtime& rt, char separator,
                                                              ResistanceCalculatorServices services,
                                                              const std::function<void(frmOdpor&)>& prepare = {},
                                                              shell::ShellState* state = nullptr);

}  // namespace calculators
