// options_dialog.h: frmVolby, the options dialog: every user preference on five tabs (data entry,
// protocol and calculation, miscellaneous, energy specialist, designer). It reads the settings store
// and the in-memory user options at load; OK stores every value and updates the in-memory options;
// Storno and the close box store nothing. In the restricted mode of the data pages the task-related
// parts are disabled and OK keeps their stored values.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "main/shell/shell_state.h"
#include "main/shell/user_settings.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"
#include "platform/host/host.h"

namespace shell {

class frmVolby : public vbf::Form {
 public:
  // choose_picture_directory: the directory chooser of the building pictures (frmDirDat5); it gets the
  // start directory and returns the choice, blank when cancelled.
  frmVolby(vbf::Runtime& rt, SettingsStore& store, UserSettings& options,
           std::function<std::string(const std::string&)> choose_picture_directory = {});
  // As the program opens it: the store, the options and the picture-folder chooser of the shell.
  frmVolby(vbf::Runtime& rt, ShellState& state);

  // What the data pages do before showing the dialog: the task-related parts become unusable.
  void Restrict();

  vbf::TabControl SSTab1;
  vbf::CommandButton cmdOK, cmdZrusit;
  // Tab 0
  vbf::CheckBox chkKontrola, chkRada, chkForms, chkDatum, chkJmeno;
  vbf::Label lblJmeno;
  vbf::TextBox txtJmeno;
  vbf::CheckBox chkZmenaDat;
  vbf::Label lblPozice, lblPodzony;
  vbf::ComboBox Combo2, Combo1;
  vbf::CheckBox chkStineni, chkStineniSten, chkVlozKatJm, chkPosledniClona;
  vbf::Label lblZorodor;
  vbf::CheckBox chkZorodorKce, chkZorodorPopis, chkZorodorFsh;
  // Tab 1
  vbf::CheckBox chkUkazovat, chkInterni, chkTisk;
  vbf::Label Label2;
  vbf::Frame Frame4;
  vbf::ControlArray<vbf::OptionButton> optTyp;
  vbf::Label Label1;
  vbf::TextBox txtJmeno2;
  vbf::CommandButton cmdProhledat;
  vbf::CheckBox chkGrey, chkOK, chkVolbyVypoctu, chkVyhod, chkObrazek, chkAdresarObrazku;
  vbf::Label lblAdresarObrazku;
  vbf::CommandButton cmdAdresarObrazku;
  // Tab 2
  vbf::CheckBox chkImplAdr;
  vbf::Frame framePict;
  vbf::ControlArray<vbf::OptionButton> optPict;
  vbf::TextBox txtPict;
  vbf::CommandButton cmdHledat;
  vbf::CheckBox chkJmeno2;
  vbf::Frame frameNahled;
  vbf::ImageBox Image1;
  vbf::Label Label4, lblPoznamka;
  // Tab 3
  vbf::CheckBox chkSpecialista;
  vbf::Label lblSpecTyp;
  vbf::ComboBox Combo3;
  vbf::TabControl SSTab2, SSTab3;
  vbf::Frame fraSpecP, fraSpecC, fraSpecResp;
  vbf::Label lblSpecResp;
  vbf::ControlArray<vbf::TextBox> txtString;
  vbf::ControlArray<vbf::Label> lblString;  // the caption beside each field
  vbf::Frame fraPodpis;
  vbf::ControlArray<vbf::CheckBox> chkPodpis;
  vbf::ControlArray<vbf::Label> lblPodpisRow, lblPodpis;
  vbf::ControlArray<vbf::PictureBox> Picture1;
  vbf::ControlArray<vbf::CommandButton> cmdPodpis;
  // Tab 4
  vbf::CheckBox chkProjektant;
  vbf::Frame Frame1, Frame3;
  // The rectangles drawn around the three lists: 0 around Combo1, 1 around Combo2, 2 around Combo3.
  vbf::ControlArray<vbf::Shape> Shape5;

 private:
  void placeControls();
  void loadTexts();
  void loadValues();
  void wire();
  void wireFieldFilters();
  void applyUserName();
  void applyViewer();
  void applyDesigner();
  void applySpecialist();
  void applyPictureOption();
  void showBackgroundPreview();
  void applySignatureRow(int row);
  void onPictureLast();
  void onPictureFixed();
  void chooseFile(const std::string& filter, int title_id, const std::function<void(const std::string&)>& take);
  void leaveNameField(vbf::TextBox& field);
  void store();
  [[nodiscard]] vbf::Host& host() const;

  SettingsStore& store_;
  UserSettings& options_;
  std::function<std::string(const std::string&)> choose_picture_directory_;
  bool restricted_ = false;
  bool reverting_tab_ = false;
};

}  // namespace shell
