// frm_radce.h: frmRadce, the detail wizard of a changeable detail in three steps: 1. the quick editor
// on a work copy ("w_0_0_0_.*" in the catalogue folder), 2. the calculation by q_tornx and the psi
// values recomputed, 3. the detail stored under a file name, a catalogue name and a category.
// Storno writes "-5000" into txtPsiE, txtPsiI and txtPsiIC; both ends delete the work files.
#pragma once

#include <string>

#include "main/catalogues/bridges/bridge_session.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace bridges {

class frmKatMosty;

class frmRadce : public vbf::Form {
 public:
  frmRadce(vbf::Runtime& rt, frmKatMosty& catalogue);

  vbf::Panel3D Panel3D1;
  vbf::ControlArray<vbf::Frame> pnl;  // the three step panels
  vbf::ControlArray<vbf::Label> Label2, Label1;
  vbf::ControlArray<vbf::Panel3D> SSPanel1;
  vbf::CommandButton cmdQuick, cmdVypocet;
  vbf::ControlArray<vbf::PictureBox> Image1;  // the arrows pointing at cmdVypocet (0) and cmdQuick (1)
  vbf::ControlArray<vbf::Frame> Frame1;       // the lines closing steps 1 and 2
  vbf::Shape Shape1;                          // the line above the buttons
  vbf::ComboBox cmbKategorie;
  vbf::TextBox txtJmeno, txtPsiE, txtPsiI, txtPsiIC, txtPozn, txtHD;
  vbf::CommandButton cmdOK, cmdZpet, cmdDalsi, cmdZrusit;

  void Check();
  void DeletePrac();
  [[nodiscard]] int step() const;
  [[nodiscard]] bool saved() const { return saved_; }

 private:
  void LoadResources();
  void drawArrows();
  void showStep(int step);
  void onQuick();
  void onCalculate();
  void onNext();
  void onBack();
  void onOK();
  void onCancel();
  bool SaveDetail();
  bool IsNameInCatalogue(const std::string& name);
  bool copyToWorkFiles(const std::string& base);
  void wireFields();
  [[nodiscard]] std::string base() const;
  void warn(const std::string& text, bool beep = true);

  frmKatMosty& catalogue_;
  BridgeSession& session_;
  bool inputReady_ = false, calculated_ = false, saved_ = false;
};

// The edit command's wizard on the detail of that stem, placed and shown modally; true when a
// detail was stored.
bool RunDetailWizard(frmKatMosty& catalogue, const std::string& stem);

}  // namespace bridges
