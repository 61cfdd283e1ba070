// frm_kat_hod_prof.h: frmKatHodProf, the catalogue of usage profiles: the contractual and the own
// profiles as trees of categories, the selected profile's name, comment, date and key constants, and
// the commands to take it into the usage-profile page ("Použít"), to add the page's profile
// ("Přidat profil") and to delete an own profile. Closed by its frame or "Návrat bez výběru", it takes
// nothing.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "main/catalogues/profiles/profile_catalogue.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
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
};

class frmKatHodProf : public vbf::Form {
 public:
  frmKatHodProf(vbf::Runtime& rt, ProfileCatalogueContext context);

  // The profile file chosen with "Použít", nullopt otherwise.
  [[nodiscard]] std::optional<std::filesystem::path> chosen() const { return chosen_; }
  // Lists the folder again and fills both trees; false when the catalogue is empty (reported).
  bool RefreshCatalogue();
  // Selects and shows the profile of the category and name in its tree (any case).
  void SelectProfile(bool own, std::string_view category, std::string_view name);
  void DeleteSelectedProfile();
  void AddProfile();

  vbf::TabControl SSTab2;
  vbf::ControlArray<vbf::TreeView> TreeView1;
  vbf::ControlArray<vbf::Label> SSPanel3, Label23;
  vbf::TextBox txtNazev, Text1;
  vbf::Label lblDatum, lblSouhrn;
  vbf::CommandButton cmdPridat, cmdVymazat, cmdPouzit, cmdNavrat;

 private:
  void loadTexts();
  void showSelected();
  [[nodiscard]] const CatalogueProfile* selected() const;

  ProfileCatalogueContext context_;
  std::vector<CatalogueProfile> profiles_;
  std::optional<std::filesystem::path> chosen_;
  bool unloadOnActivate_ = false;
};

}  // namespace profiles
