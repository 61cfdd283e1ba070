// The add-profile dialog: the category list, the defaults, the clash and refused-name warnings that
// keep it open, Storno and the close box, and that the trial leaves no file behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "main/catalogues/profiles/frm_add_profile.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace profiles {
namespace {

using vbf::Contains;
using vbf::Title;

// Members are initialised in order of declaration, so dir must stay ahead of folder and store,
// which take their paths from it.
class AddProfile : public testsupport::HeadlessTest {
 protected:
  std::size_t files() const {
    std::size_t count = 0;
    // Adds 1 for each .csv file directly in the folder; the extension test keeps the settings kept
    // under the same directory out of the count.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) count += entry.path().extension() == ".csv";
    return count;
  }
  testsupport::TempDir dir;
  std::filesystem::path folder = dir.path();
  shell::SettingsStore store{dir.path() / "config"};
};

TEST_F(AddProfile, OffersTheOwnCategoriesAndAcceptsAFreeName) {
  frmAddProfile d(rt, store, folder.string(), {"Kanceláře", "Školy"});
  d.load();
  d.show();
  EXPECT_EQ(d.Combo1.listCount(), 2);
  EXPECT_EQ(d.Combo1.text(), "Kanceláře");
  EXPECT_EQ(d.Shape1.height(), 339);  // the frame of the category box at 96 dpi
  // Surrounding blanks do not hinder OK. The count of 0 below shows that the trial file was
  // removed again.
  d.Text1.setText(" Open space ");
  vbf::ui::click(d.cmdOK);
  EXPECT_FALSE(d.visible());
  EXPECT_EQ(files(), 0U);
  host.verifyDone();
}

TEST_F(AddProfile, DefaultsClashesAndRefusedNamesKeepTheDialogOpen) {
  // Carries both default texts in its name, so OK on the untouched dialog runs into it once the
  // defaults are filled in.
  std::ofstream(folder / "UP_NÁZEV KATEGORIE_NÁZEV PROFILU.csv") << "x";
  std::ofstream(folder / "UP_A_b_c.csv") << "x";
  frmAddProfile d(rt, store, folder.string(), {});
  d.load();
  d.show();
  EXPECT_EQ(d.Combo1.text(), "");
  host.expectMsgBox(Title("Upozornění"), Contains("již existuje jiný profil"));
  vbf::ui::click(d.cmdOK);
  EXPECT_EQ(d.Combo1.text(), "NÁZEV KATEGORIE");
  EXPECT_EQ(d.Text1.text(), "NÁZEV PROFILU");
  EXPECT_TRUE(d.visible());
  d.Combo1.setText("A_b");  // joins to the same file as category "A" and name "b_c"
  d.Text1.setText("c");
  host.expectMsgBox(Contains("již existuje jiný profil"));
  vbf::ui::click(d.cmdOK);
  // Names with a path separator get the second warning, not the one about an existing profile.
  for (const char* name : {"../x", "a/b"}) {
    d.Combo1.setText("Kanceláře");
    d.Text1.setText(name);
    host.expectMsgBox(Title("teploty"), Contains("nelze ve vybrané kategorii vytvořit"));
    vbf::ui::click(d.cmdOK);
    EXPECT_TRUE(d.visible()) << name;
  }
  // Just the two files prepared above: neither the clashes nor the refused names left anything
  // behind.
  EXPECT_EQ(files(), 2U);
  EXPECT_FALSE(std::filesystem::exists(dir.path().parent_path() / "x.csv"));
  host.verifyDone();
}

TEST_F(AddProfile, StornoAndTheCloseBoxHandBackNoCategory) {
  frmAddProfile d(rt, store, folder.string(), {"Školy"});
  d.load();
  d.show();
  vbf::ui::click(d.cmdZrusit);
  EXPECT_EQ(d.Combo1.text(), "");
  // Shown again so that the unload below meets a visible form, as the close box does.
  d.show();
  d.Combo1.setText("Školy");
  ASSERT_TRUE(d.unload());
  // A stored left edge proves that the unload handler saved the position.
  EXPECT_FALSE(store.get(shell::kAppKey, shell::kSettingsSection, "frmAddProfile_Left").empty());
}

TEST_F(AddProfile, CommasAreRefusedOrCutWhenTheFieldIsLeft) {
  frmAddProfile d(rt, store, folder.string(), {});
  d.load();
  d.show();
  vbf::ui::click(d.Text1);
  vbf::ui::type(d.Text1, ",");
  // The swallowed key gives one beep and no message.
  EXPECT_EQ(host.beeps(), 1);
  // Setting the text goes round the key filter, so the comma stays until the click on Text2 takes
  // the focus away.
  d.Text1.setText("Učebna, velká");
  host.expectMsgBox(Title("Informace"), Contains("čárku"));
  vbf::ui::click(d.Text2);
  EXPECT_EQ(d.Text1.text(), "Učebna");
  vbf::ui::click(d.Combo1);
  // Entering the empty box changes nothing; the default category appears only when it is left.
  EXPECT_EQ(d.Combo1.text(), "");
  vbf::ui::click(d.Text2);
  EXPECT_EQ(d.Combo1.text(), "NÁZEV KATEGORIE");
  host.verifyDone();
}

}  // namespace
}  // namespace profiles
