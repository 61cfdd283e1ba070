// The climate data set of the task: the uniform data and a locality taken from the catalogue into the
// task's copy, their failures, the year charts and the design outdoor temperature by district.
#include <gtest/gtest.h>

#include <fstream>

#include "main/pages/task/climate_charts.h"
#include "main/pages/task/task_page_test_fixture.h"
#include "platform/forms/keys.h"
#include "platform/forms/tree_view.h"

namespace pages::testing {
namespace {

using vbf::Contains;
using vbf::Title;
namespace ui = vbf::ui;

class TaskPageClimateTest : public TaskPageTest {
 protected:
  // The catalogue answers by choosing the set of that name (or returning without a choice).
  void AnswerCatalogue(std::optional<std::string> set) {
    host.onModal("frmKatHodDat", [set](vbf::Form& f) {
      auto& tree = f.ctl<vbf::TreeView>("TreeView1");
      if (!set) {
        ui::click(f.ctl<vbf::CommandButton>("cmdNavrat"));
        return;
      }
      if (vbf::Node* node = tree.findNode(*set)) ui::clickNode(tree, *node);
      ui::click(f.ctl<vbf::CommandButton>("cmdPouzit"));
    });
  }
  std::string Copy() const { return Base().substr(0, Base().size() - 1) + "_RKR.csv"; }
};

TEST_F(TaskPageClimateTest, LocalityFromTheCatalogueIsCopiedIntoTheTaskAndCharted) {
  AddClimateSet("Ostrava Mošnov");
  AddClimateSet("Praha");
  auto& p = Open(Base());
  const std::string uniform_january = p.txtTe[0].text();
  ui::choose(p.cmbKlimaData, 1);
  EXPECT_EQ(p.txtTe[0].text(), "");
  EXPECT_TRUE(p.txtNumber[0].enabled());
  AnswerCatalogue("Ostrava Mošnov");
  ui::click(p.cmdClimData);
  EXPECT_EQ(p.txtString[4].text(), "Ostrava Mošnov");
  EXPECT_TRUE(fs::exists(Copy()));
  EXPECT_EQ(p.txtTe[0].text(), uniform_january);
  EXPECT_GT(p.pctTeplota.canvas().displayList().ops.size(), 8759u);
  Close();
  const auto r = ReadRecord(Base());
  EXPECT_EQ(r.i16("KlimaData"), 1);
  EXPECT_EQ(r.text("NazevLokality"), "Ostrava Mošnov");
  EXPECT_NE(r.f32("Te", 6), 0.0f);
  // Opening again draws from the copy; switching to the uniform data deletes it.
  auto& again = Open(Base());
  EXPECT_EQ(again.txtTe[0].text(), uniform_january);
  ui::choose(again.cmbKlimaData, 0);
  EXPECT_FALSE(fs::exists(Copy()));
  EXPECT_EQ(again.txtNumber[0].text(), "49,74");
  EXPECT_EQ(again.txtNumber[5].text(), "15,34");
}

// Where the set was measured comes from the catalogue's table of locations (the program folder's when
// the user's catalogue has none); a set the table does not know leaves the coordinates as they stand.
TEST_F(TaskPageClimateTest, TakingASetTakesItsLocationFromTheCatalogue) {
  AddClimateSet("Ostrava Mošnov");
  AddClimateSet("Denver");
  AddClimateSet("Praha");
  {
    std::ofstream table(dir.path() / "RKR" / "souradnice.tsv", std::ios::binary);
    table << "# comment\r\nsada\tzemepisna_sirka\tzemepisna_delka\tcasove_pasmo\r\n"
             "OSTRAVA MOŠNOV\t49.696\t18.111\t1\r\nDenver\t39.83\t-104.65\t-7\r\nPraha\t95\t14.42\t1\r\n";
  }
  auto& p = Open(Base());
  ui::choose(p.cmbKlimaData, 1);
  struct Case {
    const char* set;
    const char* latitude;
    const char* longitude;
    const char* time_zone;
  } cases[] = {{"Ostrava Mošnov", "49,7", "18,11", "1"},
               {"Denver", "39,83", "-104,65", "-7"},
               {"Praha", "39,83", "-104,65", "-7"}};  // a latitude out of range is no location
  for (const Case& c : cases) {
    AnswerCatalogue(c.set);
    ui::click(p.cmdClimData);
    EXPECT_EQ(p.txtString[4].text(), c.set);
    EXPECT_EQ(p.txtNumber[0].text(), c.latitude) << c.set;
    EXPECT_EQ(p.txtNumber[5].text(), c.longitude) << c.set;
    EXPECT_EQ(p.txtNumber[6].text(), c.time_zone) << c.set;
  }
  // The user's own copy of the catalogue, made before the table shipped: the program folder's table.
  fs::create_directories(dir.path() / "own");
  fs::copy_file(dir.path() / "RKR" / "Ostrava Mošnov.csv", dir.path() / "own" / "Ostrava Mošnov.csv");
  state.dirs.HourlyClimateDir = (dir.path() / "own").string();
  AnswerCatalogue("Ostrava Mošnov");
  ui::click(p.cmdClimData);
  EXPECT_EQ(p.txtNumber[0].text(), "49,7");
  Close();
  const auto r = ReadRecord(Base());
  EXPECT_FLOAT_EQ(r.f32("ZemSirka"), 49.7f);
  EXPECT_FLOAT_EQ(r.f32("ZemDelka"), 18.11f);
  EXPECT_FLOAT_EQ(r.f32("CasovePasmo"), 1.0f);
}

TEST_F(TaskPageClimateTest, NothingChosenOrAMissingSetLeavesTheTasksCopy) {
  AddClimateSet("Praha");
  auto& p = Open(Base());
  ui::choose(p.cmbKlimaData, 1);
  AnswerCatalogue(std::nullopt);
  ui::click(p.cmdClimData);
  EXPECT_EQ(p.txtString[4].text(), "");
  EXPECT_FALSE(fs::exists(Copy()));
  AnswerCatalogue("Praha");
  ui::click(p.cmdClimData);
  ASSERT_TRUE(fs::exists(Copy()));
  // A name typed into the catalogue's name box that names no set.
  host.onModal("frmKatHodDat", [](vbf::Form& f) {
    f.ctl<vbf::TextBox>("txtNazev").setText("Brno");
    ui::click(f.ctl<vbf::CommandButton>("cmdPouzit"));
  });
  host.expectMsgBox(Title("Upozornění"), Contains("není v podadresáři RKR"));
  ui::click(p.cmdClimData);
  EXPECT_EQ(p.txtString[4].text(), "");
  EXPECT_TRUE(fs::exists(Copy())) << "the previous copy stays";
  // A path outside the catalogue is refused by the catalogue's Use; the user returns without a choice.
  host.onModal("frmKatHodDat", [](vbf::Form& f) {
    f.ctl<vbf::TextBox>("txtNazev").setText("../Praha");
    ui::click(f.ctl<vbf::CommandButton>("cmdPouzit"));
    ui::click(f.ctl<vbf::CommandButton>("cmdNavrat"));
  });
  host.expectMsgBox(Contains("Název souboru je neplatný."));
  ui::click(p.cmdClimData);
  EXPECT_TRUE(fs::exists(Copy())) << "the previous copy stays";
}

// Showing a stored task with the uniform data never deletes a copy that lies beside it; taking a set
// again replaces the copy by a fresh copy of the catalogue's file.
TEST_F(TaskPageClimateTest, OpeningKeepsAStrayCopyAndTakingASetAgainCopiesItAfresh) {
  AddClimateSet("Praha");
  testsupport::TaskBuilder b(dir.path(), "Dum");
  b.task().set_i16("KlimaData", 0);
  b.write();
  std::ofstream(Copy(), std::ios::binary) << "stara data";
  auto& p = Open(Base());
  EXPECT_EQ(p.cmbKlimaData.listIndex(), 0);
  Close();
  ASSERT_TRUE(fs::exists(Copy()));
  EXPECT_EQ(fs::file_size(Copy()), 10u);
  auto& again = Open(Base());
  ui::choose(again.cmbKlimaData, 1);
  EXPECT_TRUE(fs::exists(Copy())) << "choosing a locality keeps the old copy";
  const fs::path set = dir.path() / "RKR" / "Praha.csv";
  for (int k = 0; k < 2; ++k) {
    AnswerCatalogue("Praha");
    ui::click(again.cmdClimData);
    ASSERT_TRUE(fs::exists(Copy()));
    EXPECT_EQ(fs::file_size(Copy()), fs::file_size(set));
    std::ofstream(Copy(), std::ios::binary | std::ios::app) << "x";  // the next take must not keep this
  }
  // A copy that cannot be made (here its temporary name is taken by a folder) leaves no copy of the
  // former set under the new name.
  fs::create_directory(Copy() + ".tmp");
  AnswerCatalogue("Praha");
  ui::click(again.cmdClimData);
  EXPECT_EQ(again.txtString[4].text(), "Praha");
  EXPECT_FALSE(fs::exists(Copy()));
  fs::remove(Copy() + ".tmp");
}

TEST_F(TaskPageClimateTest, MissingCatalogueFolderOnlyWarns) {
  fs::remove_all(dir.path() / "RKR");
  auto& p = Open(Base());
  ui::choose(p.cmbKlimaData, 1);
  host.expectMsgBox(Title("Upozornění"), Contains("RKR neexistuje!\r\nKatalog nelze zobrazit."));
  ui::click(p.cmdClimData);
  EXPECT_EQ(host.beeps(), 1);
}

TEST_F(TaskPageClimateTest, MissingUniformDataFallsBackToALocalityWithRedCharts) {
  TaskPageContext c = Context(Base());
  c.standardClimateFile = (dir.path() / "GenClimData_Czechia.csv").string();
  page = std::make_unique<frmFilebox1>(rt, pages.services, c);
  host.expectMsgBox(Title("Upozornění"), Contains("GenClimData_Czechia.csv."));
  host.expectMsgBox(Title("Upozornění"), Contains("_RKR.csv s klimatickými daty"));  // the new record names set 1
  page->load();
  EXPECT_EQ(page->cmbKlimaData.listIndex(), 1);
  EXPECT_EQ(page->pctTeplota.canvas().backColor().v, 0x0000FFu);
}

TEST_F(TaskPageClimateTest, MissingTaskCopyIsReportedOnceAndTheMonthsAreStoredAsZero) {
  testsupport::TaskBuilder b(dir.path(), "Dum");
  b.task().set_i16("KlimaData", 1);
  b.task().set_f32("Te", 5.0f, 3);
  b.write();
  host.expectMsgBox(Title("Upozornění"), Contains("_RKR.csv s klimatickými daty nemá předepsaný formát"));
  auto& p = Open(Base());
  EXPECT_EQ(p.pctVitr.canvas().backColor().v, 0x0000FFu);
  EXPECT_EQ(p.txtTe[3].text(), "") << "stored months are never shown";
  state.options.CheckFormsOnClose = true;
  host.expectMsgBox(Title("Zavřít okno"), Contains("zavřít aktuální okno?"), vbf::MsgResult::Yes);
  host.expectMsgBox(Title("Upozornění"), Contains("Formulář č. 1 je prázdný."), vbf::MsgResult::No);
  ui::menu(p.mnuKonec);
  EXPECT_TRUE(p.loaded()) << "No keeps the page open";
  EXPECT_EQ(ReadRecord(Base()).f32("Te", 3), 0.0f);
  state.options.CheckFormsOnClose = false;
}

TEST_F(TaskPageClimateTest, DesignTemperatureComesFromTheDistrictDialog) {
  auto& p = Open(Base());
  ui::click(p.txtNumber[3]);
  EXPECT_TRUE(p.mnuPomuckyItem[1].enabled());
  host.onModal("frmCSNTe", [](vbf::Form& f) {
    ui::choose(f.ctl<vbf::ComboBox>("cmbOkres"), 93);  // Trutnov
    ui::click(f.ctl<vbf::CommandButton>("cmdOK"));
  });
  ui::key(p, vbf::key::F2);  // the item's shortcut
  EXPECT_EQ(p.txtNumber[3].text(), "-19");
  host.onModal("frmCSNTe", [](vbf::Form& f) { ui::click(f.ctl<vbf::CommandButton>("cmdZrusit")); });
  ui::menu(p.mnuPomuckyItem[1]);
  EXPECT_EQ(p.txtNumber[3].text(), "-19");
  EXPECT_EQ(p.activeControl(), &p.txtNumber[3]);
}

TEST(ClimateChart, ConstantSeriesIsAFlatLineAndTheMonthsAreMeans) {
  std::array<float, 8760> calm{};
  calm.fill(-1.5f);
  platform::draw::Canvas canvas({156, 122});
  const auto monthly = DrawClimateChart(canvas, kClimateCharts[0], calm);
  ASSERT_TRUE(monthly);
  EXPECT_DOUBLE_EQ((*monthly)[0], -1.5);
  EXPECT_FALSE(DrawClimateChart(canvas, kClimateCharts[3], calm)) << "wind yields no monthly values";
  std::array<float, 8760> out_of_range{};
  out_of_range.fill(-20000.0f);
  EXPECT_FALSE(DrawClimateChart(canvas, kClimateCharts[0], out_of_range));
}

}  // namespace
}  // namespace pages::testing
