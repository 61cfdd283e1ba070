// Tests of the task tree's type counts, zone branches and envelope counts built from a task written
// through the record layouts.
#include "main/taskwindow/task_tree_branches.h"

#include <gtest/gtest.h>

#include "common/records/composition_record.h"
#include "common/records/thermal_bridge_record.h"
#include "common/records/transparent_record.h"
#include "common/records/unheated_space_record.h"
#include "common/records/zone_record.h"
#include "main/taskwindow/task_window_test_fixture.h"
#include "testsupport/task_builder.h"

namespace taskwindow {
namespace {

namespace rec = common::records;

// Checks the tree that BuildTaskTree makes from the record files of a small task named "Dum". A
// test fills the builder with records, Build writes them and rebuilds the tree, and nodes are then
// looked up by key for their text, colour, picture index and open state. Broken or empty files are
// written straight into the task folder, so they must go there after the builder's own write or
// they are replaced. The envelope count text is also tested alone, without a window.
class TaskTreeBranchesTest : public TaskWindowTest {
 protected:
  void SetUp() override { window = &OpenTask("Dum"); }
  // Writes the built task over the window's task and rebuilds the tree.
  void Build(testsupport::TaskBuilder& b) {
    // The tree is read from files, so the records have to be on disk before the rebuild.
    b.write();
    window->BuildTaskTree();
  }
  std::string Text(const char* key) const {
    const vbf::Node* n = window->TreeView1.findNode(key);
    return n ? n->text : "<none>";
  }
  vbf::Color Colour(const char* key) const { return window->TreeView1.node(key).foreColor; }
  // Expected numbers are put together with the separator in use, so they hold for a point as well
  // as a comma.
  std::string Sep() const { return std::string(1, state.decimalSeparator()); }

  MDIchildHestu* window = nullptr;
  // The base fixture is constructed before this member, so its tasks folder can be passed here;
  // SetUp opens the window only afterwards.
  testsupport::TaskBuilder task{tasks, "Dum"};
};

TEST_F(TaskTreeBranchesTest, TypesZonesAndEnvelopeCountsComeFromTheRecordFiles) {
  task.task().set_i16("TypVypoctu", 0);
  task.add<rec::CompositionRecordLayout>();
  task.add<rec::CompositionRecordLayout>();
  auto& zone = task.add<rec::ZoneRecordLayout>();
  zone.set_text("Nazev", "Byt");
  zone.set_u8("Zahrnout", 1);
  // Two values that need rounding to one decimal: 20.04 must read 20.0, keeping its zero, and
  // 300.26 must read 300.3.
  zone.set_f32("Tim", 20.04f);
  zone.set_f32("V", 300.26f);
  zone.set_f32("EnVztPlocha", 120);
  zone.set_i16("TypVetrani", 7);
  zone.set_u8("Chlazeni", 1);
  // Only the middle one of the three records is included, which gives one counted and two in the
  // inactive note.
  for (int i = 0; i < 3; ++i) task.add_to_zone<rec::TransparentRecordLayout>(1).set_i16("IncludeInCalculation", i == 1);
  // A share of 0.9 does not count as in use: one record with none included gives "---", like the
  // row 1, 0 of the count text test.
  task.add_to_zone<rec::UnheatedSpaceRecordLayout>(1).set_f32("SpaceInUse", 0.9f);
  // Bridges are counted by their entries in use and not by records: linear entries 0 to 2 and
  // point entry 9 make 4, and the second, untouched record adds nothing and brings no inactive
  // note.
  auto& bridges = task.add_to_zone<rec::ThermalBridgeRecordLayout>(1);
  for (std::size_t i = 0; i < 3; ++i) bridges.set_i16("LinearInUse", 1, i);
  bridges.set_i16("PointInUse", 1, 9);
  task.add_to_zone<rec::ThermalBridgeRecordLayout>(1);
  // Zahrnout is not set for this zone, and the tree must show it as excluded.
  auto& excluded = task.add<rec::ZoneRecordLayout>();
  excluded.set_text("Nazev", "Sklep");
  excluded.set_u8("VazbyPriblizne", 1);
  excluded.set_f32("DeltaU", 0.05f);
  // This bridge is in use, yet zone 2 must not list it: with VazbyPriblizne set, the DeltaU2 node
  // takes the place of Vazby2.
  task.add_to_zone<rec::ThermalBridgeRecordLayout>(2).set_i16("LinearInUse", 1);
  Write(tasks / "Dum.DT7", "");
  Build(task);

  EXPECT_EQ(Text("Typ"), "Výpočet: hodinový (vyhl. č. 264/2020 Sb.)");
  EXPECT_EQ(Text("Skladby"), "Typy konstrukcí: 2");
  // A count of zero and an absent branch are different results: Vyplne stays with 0, while HVAC
  // has no node.
  EXPECT_EQ(Text("Vyplne"), "Typy výplní: 0");
  EXPECT_EQ(Text("HVAC"), "<none>");
  EXPECT_EQ(Text("Z1"), "Zóna: Byt");
  EXPECT_EQ(Text("Ti1"), "Ti = 20" + Sep() + "0 °C");
  EXPECT_EQ(Text("Objem1"), "Objem: 300" + Sep() + "3 m3");
  EXPECT_EQ(Text("Vetr1"), "Větrání: kombinované (přirozené i nucené)");
  EXPECT_EQ(Text("Chlaz1"), "Chlazení: ano");
  EXPECT_EQ(Text("Okna1"), "Výplně otvorů: 1  (+2 neaktivní)");
  EXPECT_EQ(Text("Steny1"), "Stěny a střechy: ---");
  EXPECT_EQ(Colour("Steny1"), kEmptyCountColor);
  EXPECT_EQ(Text("Garaz1"), "Nevyt. prostory: ---");
  EXPECT_EQ(Text("Vazby1"), "Tepelné vazby: 4");
  EXPECT_TRUE(window->TreeView1.node("Z1").expanded);

  EXPECT_EQ(window->TreeView1.node("Z2").image, "41");
  EXPECT_EQ(Colour("Z2"), kExcludedZoneColor);
  // The notice of exclusion comes before the zone's other nodes.
  EXPECT_EQ(window->TreeView1.node("Z2").children.front()->key, "IncInCalc2");
  EXPECT_FALSE(window->TreeView1.node("Z2").expanded);
  EXPECT_EQ(Text("DeltaU2"), "Tepelné vazby: zohledněny přirážkou 0" + Sep() + "05 W/(m2K)");
  EXPECT_EQ(Text("Vazby2"), "<none>");
}

// Without readable zones the tree ends with the notice: no results branch, even with results there.
TEST_F(TaskTreeBranchesTest, ZoneFileWithoutRecordsOrWithoutAFile) {
  // The tree has a text for types 0 to 2 only, so 3 must leave the Typ node out.
  task.task().set_i16("TypVypoctu", 3);
  // Results are present on purpose; otherwise the missing R branch below would prove nothing about
  // the zones.
  Write(tasks / "Dum.EXM", "<Building><ElapsedCalculationTime>0:00:12</ElapsedCalculationTime></Building>");
  Build(task);
  EXPECT_EQ(Text("Typ"), "<none>");
  EXPECT_EQ(Text("Dxx"), "Další data chybí.");
  EXPECT_TRUE(window->TreeView1.node("D1x").expanded);
  EXPECT_EQ(Text("R"), "<none>");

  Write(tasks / "Dum.DT2", std::string(100, '\0'));  // a length of no whole record: warned, then the notice
  // The box appears during the rebuild, so it has to be announced first.
  host.expectMsgBox(vbf::Text("Data popisující parametry zón (DT2) nemají formát verze 2023 a novější."));
  window->BuildTaskTree();
  EXPECT_EQ(Text("D"), "Parametry budovy");
  EXPECT_EQ(Text("Dxx"), "Další data chybí.");
  EXPECT_EQ(Text("R"), "<none>");

  // Zero bytes are a valid file with no records, unlike the 100 bytes above: there is no warning,
  // I1 stands under D, and the build goes on to the results.
  Write(tasks / "Dum.DT2", "");
  window->BuildTaskTree();
  EXPECT_EQ(Text("I1"), "Chybí data.");
  EXPECT_EQ(window->TreeView1.node("I1").parent->key, "D");
  EXPECT_EQ(Text("Dxx"), "<none>");
  EXPECT_NE(Text("R"), "<none>");  // the results follow
}

TEST_F(TaskTreeBranchesTest, AMissingOrOldTaskFileShowsTheCauses) {
  std::filesystem::remove(tasks / "Dum.DT1");
  std::filesystem::remove(tasks / "Dum.DT2");
  window->BuildTaskTree();
  EXPECT_EQ(Text("D"), "Data nelze zobrazit.");
  EXPECT_EQ(Text("D1"), "Možné příčiny:");
  EXPECT_EQ(Text("D2"), "nejsou zadána");
  EXPECT_EQ(window->TreeView1.node("D4").image, "8");
  EXPECT_TRUE(window->TreeView1.node("D1").expanded);
  // The notice is the whole tree here: D and its causes D1 to D4.
  EXPECT_EQ(window->TreeView1.nodeCount(), 5);

  Write(tasks / "Dum.DT1", std::string(1000, '\0'));
  host.expectMsgBox(vbf::Text("Data popisující okrajové podmínky (DT1) nemají formát verze 2023 a novější."));
  window->BuildTaskTree();
  EXPECT_EQ(Text("D"), "Data nelze zobrazit.");
  // An unreadable DT1 marks D3 with picture 8.
  EXPECT_EQ(window->TreeView1.node("D3").image, "8");
  EXPECT_TRUE(window->TreeView1.node("D1").expanded);
  EXPECT_EQ(Text("Typ"), "<none>");

  // A task file without a record: the task-wide branch, then the notice of missing data, and no zones.
  task.add<rec::ZoneRecordLayout>().set_text("Nazev", "Byt");
  task.write();
  // The builder's write puts a good task record back, so DT1 can be emptied only after it.
  Write(tasks / "Dum.DT1", "");
  window->BuildTaskTree();
  EXPECT_EQ(Text("D"), "Parametry budovy");
  EXPECT_EQ(Text("Dxx"), "Další data chybí.");
  EXPECT_TRUE(window->TreeView1.node("D1x").expanded);
  // The zone is in its file, but the build stops at the empty task file before reaching it.
  EXPECT_EQ(Text("Z1"), "<none>");
}

// The tree buttons' modes open the task-wide branch and the included zones, or not; an excluded zone
// stays closed in every mode, and the causes of a failure display are open whatever the mode.
TEST_F(TaskTreeBranchesTest, ExpandModesOpenTheDataBranches) {
  // A valid type and one zone of either kind, so the modes differ only in what they open.
  task.task().set_i16("TypVypoctu", 0);
  task.add<rec::ZoneRecordLayout>().set_u8("Zahrnout", 1);
  task.add<rec::ZoneRecordLayout>().set_u8("Zahrnout", 0);
  task.write();
  struct Case {
    TreeExpand mode;
    bool data_open;
  };
  for (const Case& c : {Case{TreeExpand::All, true}, Case{TreeExpand::InputData, true},
                        Case{TreeExpand::Results, false}, Case{TreeExpand::Collapsed, false},
                        Case{TreeExpand::Activation, true}}) {
    // The mode is applied while the tree is built, so it must be set before the rebuild.
    window->TreeExpandMode = c.mode;
    window->BuildTaskTree();
    const int mode = static_cast<int>(c.mode);
    EXPECT_EQ(window->TreeView1.node("D").expanded, c.data_open) << mode;
    EXPECT_EQ(window->TreeView1.node("Z1").expanded, c.data_open) << mode;
    EXPECT_FALSE(window->TreeView1.node("Z2").expanded) << mode;
  }

  // Even in the mode that closes D, the causes under D1x must be open, or the user would not see
  // why the zones are missing.
  std::filesystem::remove(tasks / "Dum.DT2");
  window->TreeExpandMode = TreeExpand::Collapsed;
  window->BuildTaskTree();
  EXPECT_FALSE(window->TreeView1.node("D").expanded);
  EXPECT_TRUE(window->TreeView1.node("D1x").expanded);
}

// The label is followed by one of three forms. A single record that is not included reads "---" as
// if nothing were there, but three such records read "0  (+3 neaktivní)", and a readable file
// without records reads 0.
TEST(EnvelopeCountTextTest, CountsAndInactiveNote) {
  struct Case {
    bool readable;
    int total, included;
    std::string text;
  };
  for (const Case& c : {Case{false, 0, 0, "L: ---"}, Case{true, 1, 0, "L: ---"}, Case{true, 1, 1, "L: 1"},
                        Case{true, 3, 1, "L: 1  (+2 neaktivní)"}, Case{true, 3, 0, "L: 0  (+3 neaktivní)"},
                        Case{true, 0, 0, "L: 0"}}) {
    EXPECT_EQ(EnvelopeCountText("L:", c.readable, c.total, c.included), c.text) << c.total << " " << c.included;
  }
}

}  // namespace
}  // namespace taskwindow
