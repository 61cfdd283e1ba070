// frm_kat_hod_prof.h: frmKatHodProf, the catalogue of usage profiles: the contractual and the own
// profiles as trees of categories; the selected profile's name, its hourly courses as charts of the
// five day types, its calendar of day types and its constants and note; the commands to take it into
// the usage-profile page ("Použít"), to add the page's profile ("Přidat profil") and to delete an own
// profile. Closed by its frame or "Návrat bez výběru", it takes nothing. Nothing can be edited here.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "main/catalogues/profiles/profile_catalogue.h"
#include "main/shell/window_placement.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"
#include "platform/forms/tree_view.h"

namespace profiles {

struct ProfileCatalogueContext {
  std::filesystem::path folder;
  bool useMode = false;
  // The page's profile added to the catalogue; the new profile's category and name, nullopt when
  // nothing was added. Empty: the command is disabled.
  std::function<std::optional<std::pair<std::string, std::string>>(const std::vector<std::string>& categories)>
      addProfile;
  char decimalSeparator = ',';  // the user's notation of the shown numbers
  // Where the window's position is remembered ("frmKatHodProf_Left", "_Top"); nullptr: nowhere.
  shell::SettingsStore* settings = nullptr;
};

class frmKatHodProf : public vbf::Form {
 public:
  frmKatHodProf(vbf::Runtime& rt, ProfileCatalogueContext context);
  ~frmKatHodProf() override;

  // The profile file chosen with "Použít", nullopt otherwise.
  [[nodiscard]] std::optional<std::filesystem::path> chosen() const { return chosen_; }
  // Lists the folder again and fills both trees; false when the catalogue is empty (reported).
  bool RefreshCatalogue();
  // Selects and shows the profile of the category and name in its tree (any case).
  void SelectProfile(bool own, std::string_view category, std::string_view name);
  void DeleteSelectedProfile();
  void AddProfile();
  // The profile file's name, note, date, constants, ventilation tabs and all fifteen charts; a file
  // that does not load leaves the texts as they are and draws empty charts (the selection reports it
  // before it gets here).
  void ShowProfile(const std::filesystem::path& path);

  // Containers first: the controls on them are made with them.
  vbf::TabControl SSTab2, SSTab1, SSTab3, SSTab4;
  vbf::Frame Frame1;
  vbf::TabControl SSTab8;
  vbf::ControlArray<vbf::TreeView> TreeView1;
  vbf::ControlArray<vbf::Label> SSPanel3;
  vbf::TextBox txtNazev, Text1, txtN_min, txtN_max;
  vbf::Label lblDatum;
  vbf::ComboBox cmbOsvetl, cmbVychTV;
  vbf::CheckBox chkAbsence, chkPlosVyuziti;
  vbf::CommandButton cmdPridat, cmdVymazat, cmdPouzit, cmdNavrat;
  vbf::OptionButton optPouzit;  // hidden: the catalogue menu clears it as it does for every catalogue

  // The tabled controls by index: pctOutput, Label1, txtNumber, Label80, Label81, Label23.
  [[nodiscard]] vbf::PictureBox& Chart(int picture) const { return ctl<vbf::PictureBox>("pctOutput", picture); }
  [[nodiscard]] vbf::Label& ChartCaption(int i) const { return ctl<vbf::Label>("Label1", i); }
  [[nodiscard]] vbf::TextBox& Number(int i) const { return ctl<vbf::TextBox>("txtNumber", i); }
  [[nodiscard]] vbf::Label& Caption(int i) const { return ctl<vbf::Label>("Label80", i); }

 private:
  void createControls();
  void loadTexts();
  void showSelected();
  void clearDisplay();
  void showConstants(const class UsageProfileFile& file);
  void showHotWaterUse(const UsageProfileFile* file);
  void showVentilationInput(int kind);
  void drawCharts(const UsageProfileFile* file);
  void clearCharts();
  [[nodiscard]] const CatalogueProfile* selected() const;
  void savePosition();
  void keepShownChoices();
  void recordShownChoices();

  ProfileCatalogueContext context_;
  std::vector<std::unique_ptr<vbf::Control>> owned_;
  std::vector<CatalogueProfile> profiles_;
  std::optional<std::filesystem::path> chosen_;
  // The file of the profile on display; "Použít" takes it even while a category is selected.
  std::optional<std::filesystem::path> shown_;
  bool unloadOnActivate_ = false;
  // The lists and check boxes of the constants show the profile and take no choice of the user's:
  // what the last display left in them, and whether a display is filling them now.
  int shownLighting_ = 0, shownHotWaterBasis_ = 0, shownAbsence_ = 0, shownAreaFactor_ = 0;
  bool displaying_ = false;
};

}  // namespace profiles
