// The usage-profile catalogue window headless: the two trees, the use command, deleting an own
// profile, and an empty catalogue.
#include <gtest/gtest.h>

#include <fstream>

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
  host.expectMsgBox(vbf::Contains("vymazat profil užívání TŘÍDA umístěný v kategorii ŠKOLY"), vbf::MsgResult::Yes);
  vbf::ui::click(w.cmdVymazat);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "UP_Školy_Třída.csv"));
  EXPECT_EQ(w.SSPanel3[1].caption(), "1 položek");
  w.SelectProfile(false, "Obytné zóny", "Rodinný dům");
  vbf::ui::click(w.cmdPouzit);
  ASSERT_TRUE(w.chosen());
  EXPECT_EQ(w.chosen()->filename(), "Profil_ObZo_RD_byt_0.csv");
}

// The keys show the profile they reach, a category leaves the shown profile, and Enter or a double
// click on a profile takes it in a window opened to choose one.
TEST_F(ProfileCatalogueTest, KeysAndDoubleClicksInTheTrees) {
  Write("UP_Školy_Třída.csv", "Školy", "Třída");
  Write("UP_Školy_Kabinet.csv", "Školy", "Kabinet");
  auto& w = Open();
  vbf::TreeView& own = w.TreeView1[1];
  ASSERT_EQ(own.nodeCount(), 3);
  EXPECT_EQ(w.txtNazev.text(), "Kabinet");
  own.setSelectedItem(&own.node(3));
  int down = 40;
  own.KeyUp(down, 0);
  EXPECT_EQ(w.txtNazev.text(), own.node(3).text);
  own.setSelectedItem(&own.node(1));  // the category
  vbf::ui::clickNode(own, own.node(1));
  EXPECT_EQ(w.txtNazev.text(), own.node(3).text);
  ASSERT_TRUE(w.cmdVymazat.enabled());  // the own-profiles tab is current
  vbf::ui::click(w.cmdVymazat);         // a category: nothing is asked or deleted
  EXPECT_EQ(own.nodeCount(), 3);
  int enter = 13;
  own.KeyPress(enter);
  EXPECT_FALSE(w.chosen());  // a category is not taken
  vbf::ui::click(w.cmdPouzit);  // but "Použít" takes the profile on display
  ASSERT_TRUE(w.chosen());
  EXPECT_EQ(w.chosen()->filename().string(), "UP_Školy_" + own.node(3).text + ".csv");
  own.setSelectedItem(&own.node(2));
  own.KeyPress(enter);
  ASSERT_TRUE(w.chosen());
  EXPECT_EQ(w.chosen()->filename().string(), "UP_Školy_" + own.node(2).text + ".csv");
}

// The left tabs follow the families present: a family without profiles cannot be chosen, and deleting
// the last own profile brings back the first contractual one. A table copied in under another name
// is listed but not deleted; categories differing in case are two categories.
TEST_F(ProfileCatalogueTest, TabsFollowTheFamiliesAndOnlyOwnNamedFilesAreDeleted) {
  Write("PROFIL_ObZo_RD_byt_0.csv", "Obytné zóny", "Rodinný dům");
  auto& contractualOnly = Open();
  EXPECT_TRUE(contractualOnly.SSTab2.tabEnabled(0));
  EXPECT_FALSE(contractualOnly.SSTab2.tabEnabled(1));
  EXPECT_FALSE(contractualOnly.cmdVymazat.enabled());
  window.reset();

  Write("UP_Školy_Třída.csv", "Školy", "Třída");
  Write("ruční kopie.csv", "ŠKOLY", "Kabinet");
  auto& w = Open();
  EXPECT_TRUE(w.SSTab2.tabEnabled(1));
  EXPECT_EQ(w.TreeView1[1].nodeCount(), 4);  // "ŠKOLY" and "Školy" with one profile each
  EXPECT_EQ(w.SSTab2.tab(), 0);
  w.SelectProfile(true, "ŠKOLY", "Kabinet");
  ASSERT_EQ(w.txtNazev.text(), "Kabinet");
  vbf::ui::click(w.cmdVymazat);  // no question: the file does not bear the own name
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "ruční kopie.csv"));
  std::filesystem::remove(dir.path() / "ruční kopie.csv");

  w.SelectProfile(true, "Školy", "Třída");
  const auto own = dir.path() / "UP_Školy_Třída.csv";
  std::filesystem::rename(own, dir.path() / "stranou");
  vbf::ui::click(w.cmdVymazat);  // gone since the listing: nothing to ask
  std::filesystem::rename(dir.path() / "stranou", own);
  host.expectMsgBox(vbf::Contains("vymazat profil užívání TŘÍDA"), vbf::MsgResult::Yes);
  vbf::ui::click(w.cmdVymazat);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "UP_Školy_Třída.csv"));
  EXPECT_EQ(w.SSTab2.tab(), 0);
  EXPECT_FALSE(w.SSTab2.tabEnabled(1));
  EXPECT_EQ(w.txtNazev.text(), "Rodinný dům");
  EXPECT_FALSE(w.cmdVymazat.enabled());
  window.reset();

  // Blanks around the texts of the file are not part of its own name.
  Write("UP_Školy_Sborovna.csv", " Školy ", "Sborovna ");
  auto& padded = Open();
  padded.SelectProfile(true, "Školy", "Sborovna");
  host.expectMsgBox(vbf::Contains("vymazat profil užívání SBOROVNA "), vbf::MsgResult::Yes);
  vbf::ui::click(padded.cmdVymazat);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "UP_Školy_Sborovna.csv"));
}

// An added profile is listed at once and shown selected in the own tree, which takes the focus.
TEST_F(ProfileCatalogueTest, AnAddedProfileIsShownSelectedAmongTheOwnProfiles) {
  Write("PROFIL_ObZo_RD_byt_0.csv", "Obytné zóny", "Rodinný dům");
  std::vector<std::string> offered;
  ProfileCatalogueContext context{dir.path(), true,
                                  [&](const std::vector<std::string>& categories) {
                                    offered = categories;
                                    Write("UP_Kanceláře_Open space.csv", "Kanceláře", "Open space");
                                    return std::optional(std::make_pair(std::string("kanceláře"), std::string("OPEN space")));
                                  }};
  window = std::make_unique<frmKatHodProf>(rt, std::move(context));
  window->show();
  host.idle();
  auto& w = *window;
  ASSERT_TRUE(w.cmdPridat.enabled());
  EXPECT_FALSE(w.SSTab2.tabEnabled(1));
  vbf::ui::click(w.cmdPridat);
  EXPECT_TRUE(offered.empty());
  EXPECT_EQ(w.SSTab2.tab(), 1);
  EXPECT_EQ(w.txtNazev.text(), "Open space");
  EXPECT_TRUE(w.cmdVymazat.enabled());
  EXPECT_EQ(w.activeControl(), &w.TreeView1[1]);
  EXPECT_TRUE(w.loaded());
}

// A table naming a category but no profile lists the category alone; the first profile of the tree is
// shown, and a catalogue of such tables only is empty.
TEST_F(ProfileCatalogueTest, ATableWithoutAProfileNameListsOnlyItsCategory) {
  Write("UP_Archiv_.csv", "Archiv", "");
  host.expectMsgBox(vbf::Contains("je prázdný"), vbf::MsgResult::OK);
  EXPECT_FALSE(Open().loaded());
  window.reset();

  Write("UP_Školy_Třída.csv", "Školy", "Třída");
  auto& w = Open();
  vbf::TreeView& own = w.TreeView1[1];
  ASSERT_EQ(own.nodeCount(), 3);
  EXPECT_EQ(own.roots().front()->text, "Archiv");
  EXPECT_TRUE(own.roots().front()->children.empty());
  EXPECT_EQ(w.SSPanel3[1].caption(), "1 položek");
  EXPECT_EQ(w.SSTab2.tab(), 1);
  EXPECT_EQ(w.txtNazev.text(), "Třída");
  window.reset();

  // Adding a profile offers the categories that hold a profile, not the empty one.
  std::vector<std::string> offered;
  window = std::make_unique<frmKatHodProf>(
      rt, ProfileCatalogueContext{dir.path(), true, [&offered](const std::vector<std::string>& categories) {
                                    offered = categories;
                                    return std::optional<std::pair<std::string, std::string>>();
                                  }});
  window->show();
  host.idle();
  vbf::ui::click(window->cmdPridat);
  EXPECT_EQ(offered, std::vector<std::string>{"Školy"});
}

// A second file of a category and name already listed is reported as the tree's repeated key and
// left out.
TEST_F(ProfileCatalogueTest, ARepeatedProfileIsReportedAndLeftOut) {
  Write("UP_Školy_Třída.csv", "Školy", "Třída");
  Write("UP_Školy_Třída - kopie.csv", "Školy", "Třída");
  Write("UP_Školy_Kabinet.csv", "Školy", "Kabinet");
  host.expectMsgBox(vbf::Text("Klíč není v kolekci jedinečný"), vbf::Buttons(vbf::MsgButtons::OK), vbf::MsgResult::OK);
  auto& w = Open();
  EXPECT_EQ(w.SSPanel3[1].caption(), "2 položek");
  EXPECT_EQ(w.TreeView1[1].nodeCount(), 3);
  // The copy sorts first and stands for the profile; deleting it removes the own-named file, and the
  // copy, under a name of its own, stays listed.
  w.SelectProfile(true, "Školy", "Třída");
  EXPECT_EQ(w.txtNazev.text(), "Třída");
  host.expectMsgBox(vbf::Contains("vymazat profil užívání TŘÍDA"), vbf::MsgResult::Yes);
  vbf::ui::click(w.cmdVymazat);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "UP_Školy_Třída.csv"));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "UP_Školy_Třída - kopie.csv"));
  EXPECT_EQ(w.SSPanel3[1].caption(), "2 položek");
  w.SelectProfile(true, "Školy", "Třída");
  EXPECT_EQ(w.txtNazev.text(), "Třída");
  vbf::ui::click(w.cmdVymazat);  // no own-named file left for it: no question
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

// The constants are shown, not entered: a list or check box the user changes keeps the profile's value,
// and the factor it hides or shows stays as the profile has it.
TEST_F(ProfileCatalogueTest, TheConstantsListsAndCheckBoxesTakeNoChange) {
  Write("UP_Školy_Třída.csv", "Školy", "Třída");
  auto& w = Open();
  ASSERT_EQ(w.txtNazev.text(), "Třída");
  const int lighting = w.cmbOsvetl.listIndex(), basis = w.cmbVychTV.listIndex();
  const int absence = w.chkAbsence.value(), area = w.chkPlosVyuziti.value();
  const bool absenceShown = w.Caption(5).visible(), areaShown = w.Caption(6).visible();
  vbf::ui::chooseTab(w.SSTab1, 13);
  vbf::ui::chooseTab(w.SSTab8, 1);
  vbf::ui::choose(w.cmbOsvetl, (lighting + 1) % 3);
  vbf::ui::click(w.chkAbsence);
  vbf::ui::click(w.chkPlosVyuziti);
  vbf::ui::chooseTab(w.SSTab8, 2);
  vbf::ui::choose(w.cmbVychTV, (basis + 1) % 3);
  EXPECT_EQ(w.cmbOsvetl.listIndex(), lighting);
  EXPECT_EQ(w.cmbVychTV.listIndex(), basis);
  EXPECT_EQ(w.chkAbsence.value(), absence);
  EXPECT_EQ(w.chkPlosVyuziti.value(), area);
  EXPECT_EQ(w.Caption(5).visible(), absenceShown);
  EXPECT_EQ(w.Number(5).visible(), absenceShown);
  EXPECT_EQ(w.Caption(6).visible(), areaShown);
}

// A listed profile whose file went away or was spoilt after the listing is reported, and the display
// of the previous profile is cleared instead of being left as if it belonged to the selection.
TEST_F(ProfileCatalogueTest, AProfileWhoseFileIsGoneOrSpoiltIsReportedAndNotShown) {
  Write("UP_Školy_Kabinet.csv", "Školy", "Kabinet");
  Write("UP_Školy_Třída.csv", "Školy", "Třída");
  auto& w = Open();
  w.SelectProfile(true, "Školy", "Kabinet");
  ASSERT_EQ(w.txtNazev.text(), "Kabinet");
  ASSERT_FALSE(w.Number(0).text().empty());

  const auto gone = dir.path() / "UP_Školy_Třída.csv";
  std::filesystem::remove(gone);
  host.expectMsgBox(vbf::Text{"Soubor " + gone.string() +
                              " není v podadresáři HPU s katalogem hodinových profilů užívání.\r\n"
                              "Parametry vybraného profilu nelze zobrazit."},
                    vbf::Icon{vbf::MsgIcon::Critical}, vbf::Title{"Upozornění"}, vbf::MsgResult::OK);
  w.SelectProfile(true, "Školy", "Třída");
  EXPECT_EQ(w.txtNazev.text(), "");
  EXPECT_EQ(w.Number(0).text(), "");
  EXPECT_EQ(w.lblDatum.caption(), "");

  const auto spoilt = dir.path() / "UP_Školy_Kabinet.csv";
  std::ofstream(spoilt, std::ios::trunc) << "x";
  std::filesystem::last_write_time(spoilt, std::filesystem::last_write_time(spoilt) + std::chrono::hours(1));
  host.expectMsgBox(
      vbf::Text{"Pro vybraný profil užívání nebylo možné najít soubor s daty.\r\nParametry vybraného profilu nelze zobrazit."},
      vbf::MsgResult::OK);
  w.SelectProfile(true, "Školy", "Kabinet");
  EXPECT_EQ(w.txtNazev.text(), "");
}

}  // namespace
}  // namespace profiles
