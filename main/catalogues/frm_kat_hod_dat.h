// frm_kat_hod_dat.h: frmKatHodDat, the modal window over the catalogue of hourly climate data sets
// (one "<name>.csv" per set in the catalogue folder). The caller places it under "frmKatHodDat",
// enables cmdPouzit and sets optPouzit for the use mode, shows it modally, reads txtLambda ("ANO"
// after Use) and txtNazev (the chosen set), and unloads it. An empty catalogue is reported and the
// window closes itself when it becomes active.
#pragma once

#include <string>

#include "main/shell/user_settings.h"
#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"
#include "platform/forms/tree_view.h"

namespace catalogues {

class frmKatHodDat : public vbf::Form {
 public:
  frmKatHodDat(vbf::Runtime& rt, shell::SettingsStore& store, std::string folder);

  vbf::TabControl SSTab2;
  vbf::TreeView TreeView1;
  vbf::Panel3D SSPanel3;
  vbf::Label Label23;
  vbf::TextBox txtNazev, txtLambda;
  vbf::OptionButton optPouzit;
  vbf::CommandButton cmdPridat, cmdVymazat, cmdPouzit, cmdNavrat;

  void FillSetTree();
  [[nodiscard]] bool SetNameExists(std::string_view name) const;
  void ShowClimateSet(const std::string& name);

 private:
  void onLoad();
  void LoadSetCatalogue();
  void ApplyCatalogueLock();
  void wireTree();
  void wireName();
  void finish(const char* answer);
  void savePosition();

  shell::SettingsStore& store_;
  std::string folder_;
  bool closeOnActivate_ = false;
};

}  // namespace catalogues
