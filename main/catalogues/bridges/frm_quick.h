// frm_quick.h: frmQuick, the quick detail editor of the wizard's step 1: the user picks a region (from
// the list or in the scheme), changes its name, conductivity, colour, width and height and stores the
// change in memory ("Uložit změny parametrů do paměti"); OK refines the mesh and writes the detail file
// and the calculation input file; Storno writes nothing. The condition and description tabs are shown
// disabled.
#pragma once

#include <string>

#include "main/catalogues/bridges/bridge_session.h"
#include "main/shell/shell_state.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"

namespace bridges {

class frmQuick : public vbf::Form {
 public:
  frmQuick(vbf::Runtime& rt, shell::ShellState& state, BridgeSession& session);

  vbf::TabControl SSTab1;
  vbf::ControlArray<vbf::Label> Label1;
  vbf::ControlArray<vbf::ComboBox> cmbAIndex;
  vbf::PictureBox Picture1;
  vbf::TabControl SSTab2;
  vbf::TextBox txtNazev;
  vbf::ControlArray<vbf::TextBox> txtNumber;
  vbf::ControlArray<vbf::CommandButton> cmdNumber;  // the limit markers beside Lambda, Mu and the conditions
  vbf::CommandButton cmdKatalog, imgHelp, imgL;
  vbf::Frame Frame3D1;
  vbf::ControlArray<vbf::OptionButton> optBarva;
  vbf::ControlArray<vbf::Shape> shpBarva;
  vbf::CheckBox chkProvaz;
  vbf::Frame Frame1, Frame2, Frame3, Frame4;
  vbf::ControlArray<vbf::OptionButton> optSirka, optVyska, optIter;
  vbf::Label Label7;
  vbf::Label Label8;  // the pass of the iteration that keeps a second region, while it runs
  vbf::CheckBox chkSirka, chkVyska;
  vbf::CommandButton cmdAAkt;
  vbf::ControlArray<vbf::Label> Label6;
  vbf::ImageBox Image3;  // the warning beside cmdAAkt while region values are typed but not stored
  vbf::ComboBox cmbBIndex;
  vbf::ComboBox cmbAlfa, cmbAlfaPd;  // surface types filling the heat and vapour transfer coefficients
  vbf::PictureBox Picture2;
  vbf::CommandButton cmdBAkt;
  vbf::ImageBox Image4;  // the warning beside cmdBAkt while condition values are typed but not stored
  vbf::ControlArray<vbf::TextBox> txtString;
  vbf::ControlArray<vbf::CommandButton> imgT;  // help on the solar absorptance and the indoor humidity
  vbf::Label Label5;
  vbf::CommandButton cmdOK, cmdZrusit;

  // Reads the detail and builds its base mesh; false (quickEditAccepted cleared) when it cannot be
  // edited, after the message.
  bool LoadDetail();
  [[nodiscard]] bool regionChanged() const { return regionChanged_; }
  [[nodiscard]] bool conditionChanged() const { return conditionChanged_; }
  // OK wrote the detail file: the files on disk now hold the edited detail.
  [[nodiscard]] bool detailWritten() const { return detailWritten_; }

 private:
  void LoadResources();
  void FillRegionList(int index);
  void FillKeptRegionList(int index);
  void showRegion();
  void showGroup();
  void drawScheme(int hatched);  // Picture1, the given region hatched
  void drawGroup(int group);     // Picture2
  void FillSurfaceTypeCombos();
  void TakeMaterialFromCatalogue();
  void SetSurfaceCoefficientFromType();
  void SetVapourCoefficientFromType();
  void storeRegion();
  void compareRegion();
  // The region indicator: the flag, cmdAAkt, Label6(0) and Image3 always change together.
  void setRegionChanged(bool changed);
  void compareCondition();
  // The condition indicator: the flag, cmdBAkt, Label6(1) and Image4 always change together.
  void setConditionChanged(bool changed);
  void storeCondition();
  void onOK();
  void wireRegionFields();
  void wireSettings();
  void wireLimitsAndKeys();
  void wireConditionFields();
  void wireDescriptionFields();
  bool reportMesh(MeshResult r);
  [[nodiscard]] float number(int i) const;
  [[nodiscard]] int colour() const;
  void warn(std::string_view text, std::string_view title);

  shell::ShellState& state_;
  BridgeSession& session_;
  std::string detailFile_;
  bool firstActivation_ = false;
  bool regionChanged_ = false;
  bool conditionChanged_ = false;
  bool detailWritten_ = false;
  // The coefficient texts as a surface type last set them: typing another text returns its list to
  // the general type.
  std::string lastSurfaceCoefficientText_, lastVapourCoefficientText_;
};

// The wizard's step 1: loads the editor on the session's detail file and shows it modally while the
// detail can be edited. Closed without OK (Storno, the close box, a detail that cannot be edited), the
// session gets back the detail it had: the files on disk are unchanged, and the wizard must not
// evaluate or store them with reference points and axes moved only in memory.
void RunQuickEditor(vbf::Runtime& rt, shell::ShellState& state, BridgeSession& session);

}  // namespace bridges
