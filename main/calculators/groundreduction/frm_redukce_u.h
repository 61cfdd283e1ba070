// frm_redukce_u.h: frmRedukceU, "Výpočet redukce součinitele prostupu tepla vlivem zeminy": the
// reduction of a construction's U by the adjacent ground (EN ISO 13370) for a slab on ground, a
// suspended floor, a basement floor or a basement wall. The opener hands over U0 and the area and,
// when it has them, the stored inputs; it reads lblUred after the window is hidden: the reduction
// ("###0.000"), "-100" after Storno, Esc or the close box, and then every input.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "main/calculators/groundreduction/ground_reduction.h"
#include "main/calculators/thermalresistance/resistance_services.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"

namespace shell {
struct ShellState;
}  // namespace shell

namespace calculators {

// The inputs the opener stores with the construction and hands back at the next opening.
struct GroundReductionInputs {
  int type = 0;
  std::map<int, float> fields;  // txtNumber index -> value (0..11, 13..20, 24)
  int edge = 0, ventilation = 0;
  bool psiKnown = false;
};

struct GroundReductionServices {
  ResistanceCalculatorServices resistance;  // for frmOdpor on F2
  shell::ShellState* state = nullptr;       // window positions; none in tests
  // The field help of a help topic: the text picked for the field, nothing when none was picked.
  // Topic 0: the focused control has no help; only a missing help database is reported.
  std::function<std::optional<std::string>(int topic, const std::string& current)> fieldHelp;
};

class frmRedukceU : public vbf::Form {
 public:
  frmRedukceU(vbf::Runtime& rt, char separator, GroundReductionServices services);

  vbf::ControlArray<vbf::Label> Label1, Label2, lblUnit;
  vbf::Label Label3, lblU, lblUred, lblArea;
  vbf::CheckBox chkInput, chkPsi;
  vbf::ComboBox cmbTypKce;
  vbf::Panel3D pnlZemina, pnlPrulez, pnlSuteren;
  vbf::Frame Frame1, Frame2, Frame3, Frame4;
  vbf::ControlArray<vbf::OptionButton> optOkraj, optVetr;
  vbf::TabControl SSTab3;
  vbf::ControlArray<vbf::TextBox> txtNumber;
  vbf::CommandButton cmdVypocet, cmdOK, cmdZrusit;
  vbf::Shape Shape5;  // the frame around the type choice; its height follows the screen's dpi

  // The opener's stored inputs, each set through its handler as a user would.
  void ApplyStoredInputs(const GroundReductionInputs& stored);
  [[nodiscard]] GroundReductionInputs StoredInputs() const;
  [[nodiscard]] GroundReductionInput GatherInputs() const;
  void Calculate();

 private:
  void loadTexts();
  void setHelpTags();
  void showType();
  void showEdge();
  void showPsi();
  void showVentilation();
  void clearResult() { lblUred.setCaption(""); }
  void openResistanceCalculator(int field);
  void showFieldHelp();
  [[nodiscard]] float number(const std::string& text) const;
  [[nodiscard]] std::string fixed2(float v) const;

  char separator_;
  GroundReductionServices services_;
  bool firstActivation_ = true;
};

struct GroundReductionAnswer {
  std::string reduction;
  GroundReductionInputs inputs;
};

// The window as the unheated-space page opens it for one construction; nothing after Storno (the
// opener then drops its stored inputs).
[[nodiscard]] std::optional<GroundReductionAnswer> AskGroundReduction(
    vbf::Runtime& rt, char separator, GroundReductionServices services, const std::string& u0, const std::string& area,
    const std::optional<GroundReductionInputs>& stored, shell::ShellState* state = nullptr);

}  // namespace calculators
