// The shared catalogue support: the record source, the own catalogue's place and the catalogue
// settings dialog.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "main/catalogues/common/catalogue_data.h"
#include "main/catalogues/common/catalogue_options.h"
#include "main/catalogues/common/catalogue_settings_dialog.h"
#include "main/catalogues/common/own_catalogue.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace catalogues {
namespace {

namespace fs = std::filesystem;

// Reads the file unconverted. One that cannot be opened gives an empty string, so a comparison
// with "shipped" also fails when the file is missing.
std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The sorted form names the collation twice because COLLATE belongs to a single ordering term:
// without the second one, names inside a category would be ordered by the column's own collation.
TEST(CatalogueData, RecordSourceInTableOrCzechOrder) {
  EXPECT_EQ(CatalogueSelect("katalog", "Kategorie", "nazev", false), "SELECT * FROM katalog");
  EXPECT_EQ(CatalogueSelect("katalog", "Kategorie", "nazev", true),
            "SELECT * FROM katalog ORDER BY Kategorie COLLATE CS_CZ, nazev COLLATE CS_CZ");
}

// The own catalogue starts as a copy of the shipped empty one in the user's folder; a setting that
// points at the program folder moves there, and the shipped file is never the one written.
TEST(OwnCatalogue, StartsAsACopyOutsideTheProgramFolder) {
  testsupport::TempDir dir;
  const fs::path program = dir.path() / "program";
  const fs::path user = dir.path() / "user";
  // Only the program folder is made here; the user folder has to come into being through the copy.
  fs::create_directories(program);
  std::ofstream(program / "vivur32.mdb", std::ios::binary) << "shipped";
  platform::settings::SettingsStore store(dir.path() / "config");
  const OwnCatalogue own{"Catalogue Directory", "UserCatDirectory", "vivur32.mdb"};

  EXPECT_EQ(PrepareOwnCatalogue(store, own, program.string(), program.string(), user.string()), user.string());
  EXPECT_EQ(Bytes(user / "vivur32.mdb"), "shipped");
  EXPECT_EQ(store.get("Kalorin2023OXA", "Catalogue Directory", "UserCatDirectory"), user.string());

  std::ofstream(user / "vivur32.mdb", std::ios::binary) << "edited";  // the user's own stays
  // The setting now differs from the program folder and the file is found in it, so neither a copy
  // nor a save takes place.
  EXPECT_EQ(PrepareOwnCatalogue(store, own, user.string(), program.string(), user.string()), user.string());
  EXPECT_EQ(Bytes(user / "vivur32.mdb"), "edited");
  EXPECT_EQ(Bytes(program / "vivur32.mdb"), "shipped");

  const fs::path other = dir.path() / "other";  // an own folder without the file gets the copy
  EXPECT_EQ(PrepareOwnCatalogue(store, own, other.string(), program.string(), user.string()), other.string());
  // The copy is taken from the program folder, hence "shipped" and not the "edited" of the user
  // folder.
  EXPECT_EQ(Bytes(other / "vivur32.mdb"), "shipped");
}

TEST(OwnCatalogue, FolderCatalogueIsSeededOnceInTheUserFolder) {
  testsupport::TempDir dir;
  platform::settings::SettingsStore store(dir.path() / "config");
  const fs::path shipped = dir.path() / "program" / "RKR", user = dir.path() / "user" / "RKR";
  // The user's RKR folder is left absent, since its absence is what starts the seeding.
  fs::create_directories(shipped);
  std::ofstream(shipped / "Praha.csv", std::ios::binary) << "shipped";
  std::ofstream(shipped / "README.md") << "not a set";
  EXPECT_EQ(PrepareOwnCatalogueFolder(store, "Hourly Data Directory", "Directory", shipped.string(), shipped.string(),
                                      user.string()),
            user.string());
  EXPECT_EQ(Bytes(user / "Praha.csv"), "shipped");
  // No extensions are passed, so the default list decides: it takes the .csv and passes over the
  // .md.
  EXPECT_FALSE(fs::exists(user / "README.md"));
  EXPECT_EQ(store.get("Kalorin2023OXA", "Hourly Data Directory", "Directory"), user.string());
  fs::remove(user / "Praha.csv");  // the user's deletions stay deleted
  (void)PrepareOwnCatalogueFolder(store, "Hourly Data Directory", "Directory", shipped.string(), shipped.string(),
                                  user.string());
  // The second call finds the user folder present, though empty, and goes by that alone without
  // looking for single files.
  EXPECT_FALSE(fs::exists(user / "Praha.csv"));
  const fs::path chosen = dir.path() / "elsewhere";  // a folder the user chose is left alone
  // This folder does not exist, so it cannot be the same as the shipped one, and the call returns
  // it without creating or saving anything.
  EXPECT_EQ(PrepareOwnCatalogueFolder(store, "Hourly Data Directory", "Directory", chosen.string(), shipped.string(),
                                      user.string()),
            chosen.string());
}

// Runs the dialog against a settings store in a temporary folder. dir stands before state because
// the initialiser of state uses its path; members are destroyed in reverse order, so the folder
// also outlives the store.
class SettingsDialogTest : public testsupport::HeadlessTest {
 protected:
  testsupport::TempDir dir;
  shell::ShellState state{shell::SettingsStore(dir.path() / "config"), dir.path().string()};
  std::string get(std::string_view section, std::string_view key) {
    // The fallback tells a key that was never written from one that was stored as False.
    return state.store.get("Kalorin2023OXA", section, key, "<none>");
  }
};

TEST_F(SettingsDialogTest, OkWritesEverySectionStornoNothing) {
  host.onModal("frmSetKat", [](vbf::Form& f) { vbf::ui::click(dynamic_cast<frmSetKat&>(f).cmdZrusit); });
  ShowCatalogueSettings(rt, state);
  EXPECT_EQ(get("Catalogue Directory", "Enabled"), "<none>");

  host.onModal("frmSetKat", [](vbf::Form& f) {
    auto& d = dynamic_cast<frmSetKat&>(f);
    // Storno left the store without these keys, so both options show their defaults: on, and
    // sorted.
    EXPECT_EQ(d.chkOpen.value(), 1);
    EXPECT_TRUE(d.optSort[0].value());
    vbf::ui::click(d.chkOpen);
    vbf::ui::click(d.optSort[1]);
    vbf::ui::click(d.cmdOK);
  });
  ShowCatalogueSettings(rt, state);
  for (const char* section : {"Catalogue Directory", "Windows Catalogue Directory", "Boundary Directory",
                              "Sun Directory", "User Behaviour Catalogue Directory", "PVCat Directory",
                              "Hourly Data Directory", "Thermal Bridges Directory"})
    EXPECT_EQ(get(section, "Enabled"), "False") << section;
  EXPECT_EQ(get("PVCat Directory", "Sorting"), "False");
  // The hourly data has an Enabled key but no place in the list of sorted sections, so OK leaves
  // its Sorting absent.
  EXPECT_EQ(get("Hourly Data Directory", "Sorting"), "<none>");
  // No folder was chosen: the fields showed the program folder as their fallback, and OK stored
  // that text.
  EXPECT_EQ(get("Catalogue Directory", "CatDirectory"), dir.path().string());
  EXPECT_EQ(get("Windows Catalogue Directory", "UserWinCatDirectory"), dir.path().string());
  EXPECT_FALSE(ReadCatalogueOptions(state.store, kMaterialSection).enabled);
  EXPECT_FALSE(ReadCatalogueOptions(state.store, kMaterialSection).sorting);
}

TEST_F(SettingsDialogTest, BrowseFromAMissingFolderKeepsTheField) {
  ASSERT_TRUE(state.store.save("Kalorin2023OXA", "Catalogue Directory", "CatDirectory", (dir.path() / "gone").string()));
  // The message comes while the chooser is being preset. Answering OK ends the browse before the
  // chooser is shown, which is why no reaction for frmDirDat3 is registered.
  host.expectMsgBox(vbf::Text("Cesta k souboru neexistuje."), vbf::MsgResult::OK);
  host.onModal("frmSetKat", [this](vbf::Form& f) {
    auto& d = dynamic_cast<frmSetKat&>(f);
    vbf::ui::click(d.cmdProhledat);
    EXPECT_EQ(d.txtJmeno.text(), (dir.path() / "gone").string());
    vbf::ui::click(d.cmdOK);
  });
  ShowCatalogueSettings(rt, state);
  EXPECT_EQ(get("Catalogue Directory", "CatDirectory"), (dir.path() / "gone").string());  // not stored anew
}

// The chooser starts in the field's folder: OK without a change keeps it, Storno keeps the field.
TEST_F(SettingsDialogTest, ChooserReturnsTheFolderOrNothing) {
  const fs::path chosen = dir.path() / "katalogy";
  fs::create_directories(chosen);
  ASSERT_TRUE(state.store.save("Kalorin2023OXA", "Catalogue Directory", "UserCatDirectory", chosen.string()));
  host.onModal("frmSetKat", [&](vbf::Form& f) {
    auto& d = dynamic_cast<frmSetKat&>(f);
    host.onModal("frmDirDat3", [](vbf::Form& c) { vbf::ui::click(dynamic_cast<frmDirDat3&>(c).cmdZrusit); });
    vbf::ui::click(d.cmdProhledat2);
    // Storno empties the chooser's path box, and browse takes over only a text that is not empty.
    EXPECT_EQ(d.txtPath.text(), chosen.string());
    host.onModal("frmDirDat3", [&](vbf::Form& c) {
      // The path box was filled from the field before the chooser was shown, so OK alone gives the
      // same folder back.
      EXPECT_EQ(dynamic_cast<frmDirDat3&>(c).txtAdresar.text(), chosen.string());
      vbf::ui::click(dynamic_cast<frmDirDat3&>(c).cmdOK);
    });
    vbf::ui::click(d.cmdProhledat2);
    EXPECT_EQ(d.txtPath.text(), chosen.string());
    vbf::ui::click(d.cmdZrusit);
  });
  ShowCatalogueSettings(rt, state);
}

}  // namespace
}  // namespace catalogues
