// The usage-profile catalogue window headless: the two trees, the use command, deleting an own
// profile, and an empty catalogue.
#include <gtest/gtest.h>

#include "main/catalogues/profiles/frm_kat_hod_prof.h"
#include "main/catalogues/profiles/own_profile_table.h"
#include "main/catalogues/profiles/usage_profile_file.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace profiles {
namespace {

class ProfileCatalogueTest : public testsupport::HeadlessTest {
 protected:
  void Write(const std::string& file, const char* category, const char* name) {
    ASSERT_TRUE(SaveProfileTable(OwnProfileTable(common::records::new_usage_profile_record(), {category, name, "", ""}),
                                 dir.path() / file));
  }
  frmKatHodProf& Open() {
    window = std::make_unique<frmKatHodProf>(rt, ProfileCatalogueContext{dir.path(), true, {}});
    window->show();
    host.idle();
    return *window;
  }
  testsupport::TempDir dir;
  std::unique_ptr<frmKatHodProf> window;
};

TEST_F(ProfileCatalogueTest, ContractualAndOwnProfilesUseAndDelete) {
  Write("Profil_ObZo_RD_byt_0.csv", "Obytné zóny", "Rodinný dům");
  Write("UP_Školy_Třída.csv", "Školy", "Třída");
  Write("UP_Školy_Kabinet.csv", "Školy", "Kabinet");
  auto& w = Open();
  EXPECT_EQ(w.SSPanel3[0].caption(), "1 položek");
  EXPECT_EQ(w.SSPanel3[1].caption(), "2 položek");
  EXPECT_EQ(w.txtNazev.text(), "Rodinný dům");
  EXPECT_FALSE(w.cmdVymazat.enabled());
  w.SelectProfile(true, "ŠKOLY", "třída");
  EXPECT_EQ(w.txtNazev.text(), "Třída");
  host.expectMsgBox(vbf::Contains("vymazat profil užívání Třída"), vbf::MsgResult::Yes);
  vbf::ui::click(w.cmdVymazat);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "UP_Školy_Třída.csv"));
  EXPECT_EQ(w.SSPanel3[1].caption(), "1 položek");
  w.SelectProfile(false, "Obytné zóny", "Rodinný dům");
  vbf::ui::click(w.cmdPouzit);
  ASSERT_TRUE(w.chosen());
  EXPECT_EQ(w.chosen()->filename(), "Profil_ObZo_RD_byt_0.csv");
}

TEST_F(ProfileCatalogueTest, AnEmptyCatalogueIsReportedAndTakesNothing) {
  host.expectMsgBox(vbf::Contains("je prázdný"), vbf::MsgResult::OK);
  auto& w = Open();
  EXPECT_FALSE(w.chosen());
  EXPECT_FALSE(w.loaded());
}

TEST_F(ProfileCatalogueTest, BrowsingShowsTheProfileButTakesAndAddsNothing) {
  Write("UP_Školy_Třída.csv", "Školy", "Třída");
  frmKatHodProf w(rt, ProfileCatalogueContext{dir.path(), false, {}, ','});
  w.show();
  host.idle();
  EXPECT_FALSE(w.cmdPouzit.visible());
  EXPECT_FALSE(w.cmdPridat.enabled());
  EXPECT_EQ(w.txtNazev.text(), "Třída");
  EXPECT_FALSE(w.Chart(12).canvas().displayList().ops.empty());  // the calendar is drawn
}

}  // namespace
}  // namespace profiles
