// frm_urq_urc.h: the modal windows of the required and recommended U of one construction: frmUrq_Urc
// for the 2011 edition of the standard and frmUrq_Urc_22 for the 2022 edition, one dialog that differs
// by its edition (the list of construction kinds, the rows with a heavy/light choice and a glazed
// share, the computation). The caller selects the construction row and the temperatures, shows it and
// reads the result labels; lblUdop reads "-100" after "Storno" or the close box.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "main/calculators/required_u.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace shell {
struct ShellState;
}  // namespace shell

namespace calculators {

// What makes one edition's dialog.
struct RequiredUEdition {
  std::string_view form;
  const vbf::FormLayout* layout;
  int firstKindText, kinds;             // the list of construction kinds: string ids in order
  std::array<int, 2> heavyLightRows;    // the rows that offer the heavy/light choice (-1: none)
  int curtainWallRow;                   // the row with the glazed share
  RequiredUResult (*compute)(const RequiredUInput&);
  int introText;                        // the introduction above the list; 0: none
  int firstResultText;                  // the caption of UN,20
  int buildingFrameText;                // the frame around the prevailing temperature; 0: none
  std::string_view additionCaption;     // the small button that opens the addition dialog
};

class RequiredUDialog : public vbf::Form {
 public:
  vbf::Label lblIntro;
  vbf::Label lblTyp;
  vbf::ComboBox cmbTyp;
  vbf::Frame Frame3D4, Frame2, Frame3, Frame4;
  vbf::Frame Frame1;  // the building's prevailing temperature, behind its label, box and note
  vbf::ControlArray<vbf::OptionButton> optE3;
  vbf::Label lblFw, lblFwUnit, lblTiM, lblTiMNote;
  vbf::ControlArray<vbf::Label> Label2, lblUnit, lblResult, lblResultUnit;
  vbf::TextBox txtFw, txtTi, txtFii, txtDeltaTai, txtTe, txtT_ext, txtTiM;
  vbf::Label lblUN20, lblUpoz, lblUdop;
  vbf::CommandButton cmdDeltaTai, cmdVypocitat, cmdOK, cmdZrusit;
  vbf::Shape Shape5;  // the frame around the list; in the 2022 edition only when the caller leaves the kind to the user

  void CalculateRequiredU();
  // The program's state, which places the addition dialog the window opens; none in tests.
  shell::ShellState* shellState = nullptr;

 protected:
  // czech: the national variant "CZ" (the addition dialog opens on the Czech table).
  RequiredUDialog(vbf::Runtime& rt, char separator, bool czech, const RequiredUEdition& edition);

 private:
  void loadTexts();
  void showRow();
  void showHumidity();
  void clearResults();
  void wireNumber(vbf::TextBox& box, bool swallowEnter);
  [[nodiscard]] bool offersHeavyLight(int row) const;

  char separator_;
  bool czech_;
  const RequiredUEdition& edition_;
};

// The 2011 edition.
class frmUrq_Urc : public RequiredUDialog {
 public:
  frmUrq_Urc(vbf::Runtime& rt, char separator, bool czech = true);
};

// The 2022 edition: the list locked until the caller unlocks it (and shows Shape5).
class frmUrq_Urc_22 : public RequiredUDialog {
 public:
  frmUrq_Urc_22(vbf::Runtime& rt, char separator, bool czech = true);
};

// The 2011 dialog's construction kind (its list position) and heavy/light option (0 heavy, 1 light,
// -1 none) for a requirement code of the 2011 set; nullopt for a code the dialog has no kind for.
struct RequiredUKind {
  int position;
  int option;
};
[[nodiscard]] std::optional<RequiredUKind> RequiredUKindOf2011(std::string_view code);

// The same for a construction code of the 2022 set in the 2022 dialog.
[[nodiscard]] std::optional<RequiredUKind> RequiredUKindOf2022(std::string_view code);

}  // namespace calculators
