// frm_kat_hod_dat.h: frmKatHodDat, the modal window over the catalogue of hourly climate data sets
// (one "<name>.csv" per set in the catalogue folder). The caller places it under "frmKatHodDat",
// enables cmdPouzit and sets optPouzit for the use mode, shows it modally, reads txtLambda ("ANO"
// after Use) and txtNazev (the chosen set), and unloads it. An empty catalogue is reported and the
// window closes itself when it becomes active. The set named by `offeredSet` (set before loading) is
// selected when the catalogue holds it, else the first set. Add previews a climate file from anywhere in the six
// year charts, Store copies it into the catalogue, Delete removes a set; the charts show the set
// selected in the tree.
#pragma once

#include <array>
#include <string>

#include "main/shell/user_settings.h"
#include "main/catalogues/climate/year_chart.h"
#include "platform/forms/buttons.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"
#include "platform/forms/tree_view.h"

namespace catalogues {

class frmKatHodDat : public vbf::Form {
 public:
  frmKatHodDat(vbf::Runtime& rt, shell::SettingsStore& store, std::string folder, char decimalSeparator = ',');

  vbf::TabControl SSTab2;
  vbf::TreeView TreeView1;
  vbf::Panel3D SSPanel3;
  vbf::Label Label23;
  vbf::TextBox txtNazev, txtLambda;
  vbf::OptionButton optPouzit;
  vbf::CommandButton cmdPridat, cmdVymazat, cmdPouzit, cmdNavrat, cmdUlozit, cmdNeulozit;
  vbf::TabControl SSTab1;
  vbf::ControlArray<vbf::Label> Label1, Label2;
  vbf::PictureBox pctTeplota, pctGlobZareni, pctPrimeZareni, pctDifZareni, pctVitr, pctRH;
  vbf::CommandButton cmdWWW;
  vbf::CommonDialog CMDialog1;

  // The set selected when the window loads, when the catalogue holds it.
  std::string offeredSet;

  void FillSetTree();
  [[nodiscard]] bool SetNameExists(std::string_view name) const;
  void ShowClimateSet(const std::string& name);
  // The six year charts of one file in one drawing pass; an unreadable file is reported per chart
  // and leaves that chart's picture.
  void PlotYearCharts(const std::string& path);
  void MakeUniqueSetName();

 private:
  void onLoad();
  void LoadCatalogueTexts();
  void clearCharts();
  void wireCommands();
  void onAdd();
  void onStore();
  void onDontStore();
  void onDelete();
  void setAddState(bool adding);
  void showSelected();
  [[nodiscard]] std::array<vbf::PictureBox*, 6> charts() {
    return {&pctTeplota, &pctGlobZareni, &pctPrimeZareni, &pctDifZareni, &pctVitr, &pctRH};
  }
  void LoadSetCatalogue();
  void ApplyCatalogueLock();
  void wireTree();
  void wireName();
  void finish(const char* answer);
  void savePosition();

  shell::SettingsStore& store_;
  std::string folder_;
  char decimalSeparator_;
  std::string pendingSetSource_;
  bool closeOnActivate_ = false;
};

}  // namespace catalogues
