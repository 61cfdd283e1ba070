// Tests of the task tree's pictures: each kind of node names its fixed picture index, and the window's
// image list turns that index into the shipped bitmap of that meaning.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/records/composition_record.h"
#include "common/records/curtain_wall_type_record.h"
#include "common/records/equipment_record.h"
#include "common/records/usage_profile_record.h"
#include "common/records/window_type_record.h"
#include "common/records/zone_record.h"
#include "main/taskwindow/results_xml_test_support.h"
#include "main/taskwindow/task_tree_pictures.h"
#include "main/taskwindow/task_window_test_fixture.h"
#include "testsupport/task_builder.h"

namespace taskwindow {
namespace {

namespace rec = common::records;

// Checks both halves of the way from a tree node to its bitmap: the picture index stored in the
// node, and the file that the window's image list holds for that index. The tests write a task,
// and for one of them an XML result file, so that as many kinds of node as possible appear,
// rebuild the tree and compare it with tables of key, index and file name. A second helper walks
// the whole tree and demands a file on disk, which also covers nodes that no table names. The last
// test looks at the list without a window.
struct Expected {
  const char* key;
  const char* index;
  const char* file;
};

class TaskTreePicturesTest : public TaskWindowTest {
 protected:
  // The window is opened first; the tests change the files afterwards and rebuild the tree
  // themselves.
  void SetUp() override { window = &OpenTask("Dum"); }

  // The node's index, and the file the window's image list shows for it.
  void ExpectPictures(std::initializer_list<Expected> table) {
    for (const Expected& e : table) {
      const vbf::Node* node = window->TreeView1.findNode(e.key);
      // The assertion leaves this helper before the null node is used below; the rest of the table
      // is then not checked.
      ASSERT_NE(node, nullptr) << e.key;
      EXPECT_EQ(node->image, e.index) << e.key;
      // The tree has to draw from this very list, or looking the index up in it would say nothing
      // about what the user sees.
      ASSERT_EQ(window->TreeView1.imageList, &window->ImageList1);
      // The node holds its index as text, such as "17", and the list is searched with that same
      // text.
      const vbf::ListImage* image = window->ImageList1.find(node->image);
      ASSERT_NE(image, nullptr) << e.key;
      // Only the file name is compared, so the place of the picture folder does not matter.
      EXPECT_EQ(std::filesystem::path(image->picture).filename(), e.file) << e.key;
    }
  }

  // Every node of the tree shows a bitmap that is there.
  void ExpectEveryNodeHasAPicture() {
    // Node numbers start at 1, so the last one equals the count.
    for (int i = 1; i <= window->TreeView1.nodeCount(); ++i) {
      const vbf::Node& node = window->TreeView1.node(i);
      const vbf::ListImage* image = window->ImageList1.find(node.image);
      ASSERT_NE(image, nullptr) << node.key;
      // An index whose file is missing still has an entry in the list, with no picture, so finding
      // the entry is not enough and the file itself is tested.
      EXPECT_TRUE(std::filesystem::is_regular_file(image->picture)) << node.key << ": " << image->picture;
    }
  }

  MDIchildHestu* window = nullptr;
  testsupport::TaskBuilder task{tasks, "Dum"};
};

TEST_F(TaskTreePicturesTest, DataBranchesShowThePictureOfTheirKind) {
  task.task().set_i16("TypVypoctu", 0);
  // One record of each type makes the five type count nodes appear together.
  task.add<rec::CompositionRecordLayout>();
  task.add<rec::WindowTypeRecordLayout>();
  task.add<rec::CurtainWallTypeRecordLayout>();
  task.add<rec::EquipmentRecordLayout>();
  task.add<rec::UsageProfileRecordLayout>();
  task.add<rec::ZoneRecordLayout>().set_u8("Zahrnout", 1);
  auto& excluded = task.add<rec::ZoneRecordLayout>();
  // The approximate bridges of this zone bring up DeltaU2, which must share picture 33 with the
  // Vazby1 node of the first zone.
  excluded.set_u8("VazbyPriblizne", 1);
  task.write();
  window->BuildTaskTree();

  ExpectPictures({{"D", "2", "BUILDING.bmp"},        {"Typ", "17", "CALCTYPE.bmp"},
                  {"Skladby", "34", "CONSTYPES.bmp"}, {"Vyplne", "35", "WINTYPES.bmp"},
                  {"CurtW", "36", "CURTTYPES.bmp"},   {"HVAC", "39", "EQUIPMENT.bmp"},
                  {"User", "40", "PROFILES.bmp"},     {"Z1", "6", "ZONEPLAN.bmp"},
                  {"Ti1", "10", "TI.bmp"},            {"Objem1", "3", "VOLUME.bmp"},
                  {"Plocha1", "29", "AREA.bmp"},      {"Vetr1", "11", "VENT.bmp"},
                  {"Chlaz1", "16", "COOL.bmp"},       {"Okna1", "12", "OPENINGS.bmp"},
                  {"Steny1", "13", "WALLS.bmp"},      {"Podl1", "14", "FLOORS.bmp"},
                  {"Garaz1", "15", "UNHEATED.bmp"},   {"LOP1", "32", "CURTWALL.bmp"},
                  {"Vazby1", "33", "BRIDGE.bmp"},     {"Z2", "41", "ZONEPLANOFF.bmp"},
                  {"IncInCalc2", "7", "NOTICE.bmp"},  {"DeltaU2", "33", "BRIDGE.bmp"}});
  ExpectEveryNodeHasAPicture();
}

TEST_F(TaskTreePicturesTest, ResultNodesShowThePictureOfTheirQuantity) {
  // A readable zone is needed, because the tree ends before the results when the zones cannot be
  // shown.
  task.add<rec::ZoneRecordLayout>();
  task.write();
  // Builds the pair of groups that one breakdown node adds up, with 1 in both, so that the sum 2
  // is above zero and the node is not skipped.
  auto use = [](const char* group, const char* element, const char* aux_group, const char* aux) {
    return std::string("<") + group + "><" + element + ">1</" + element + "></" + group + "><" + aux_group + "><" + aux +
           ">1</" + aux + "></" + aux_group + ">";
  };
  // The values are chosen to bring out the nodes in the table: 40 against a heating need of 15
  // opens the breakdown under R3, and the type "VYHLASKA SK" with photovoltaic use above zero is
  // what adds R12 and R_PV.
  WriteResultsXml(tasks / "Dum.EXM",
                  "<ElapsedCalculationTime>0:00:12</ElapsedCalculationTime><EnergyRelevantArea>150</EnergyRelevantArea>"
                  "<FloorArea>120</FloorArea><CalculationType>VYHLASKA SK</CalculationType><evlBuilding>"
                  "<EnergyNeed><Heating><QHnd_Annual>15</QHnd_Annual></Heating></EnergyNeed><EnergyUse>"
                  "<Qfuel_Total><Qfuel_Annual>40</Qfuel_Annual></Qfuel_Total>" +
                      use("Heating_Use", "QuseH_Annual", "Heating_AuxE", "QauxH_Annual") +
                      use("HotWater_Use", "QuseW_Annual", "HotWater_AuxE", "QauxW_Annual") +
                      "<Lighting_Total><QfuelL_Annual>1</QfuelL_Annual></Lighting_Total>" +
                      use("Cooling_Use", "QuseC_Annual", "Cooling_AuxE", "QauxC_Annual") +
                      use("Ventilation_Use", "QuseF_Annual", "Ventilation_AuxE", "QauxF_Annual") +
                      use("Humidity_Use", "QuseRH_Annual", "Humidity_AuxE", "QauxRH_Annual") +
                      "<ExportElectr_Total><QfuelK_Annual>1</QfuelK_Annual></ExportElectr_Total></EnergyUse>"
                      "<EnergyProduction><PV_UsedIn><PV_Use_Annual>1</PV_Use_Annual></PV_UsedIn>"
                      "<CHP_ElectrUsedIn><CHP_ElUse_Annual>1</CHP_ElUse_Annual></CHP_ElectrUsedIn></EnergyProduction>"
                      "<PrimaryEnergy><Qprim_Total>50</Qprim_Total></PrimaryEnergy>"
                      "<CO2_Emissions><CO2_Total>2</CO2_Total></CO2_Emissions></evlBuilding>");
  window->BuildTaskTree();

  // Some quantities share a picture: R2 and R4 both show 19, and R12 and R_PV both show 27.
  ExpectPictures({{"R", "9", "RESULTS.bmp"},      {"R0", "42", "ELAPSED.bmp"},   {"R1", "18", "UEM.bmp"},
                  {"R14", "29", "AREA.bmp"},      {"R2", "19", "HEATNEED.bmp"},  {"R3", "20", "DELIVERED.bmp"},
                  {"R4", "19", "HEATNEED.bmp"},   {"R5", "21", "HOTWATER.bmp"},  {"R6", "22", "LIGHTING.bmp"},
                  {"R7", "16", "COOL.bmp"},       {"R8", "23", "FAN.bmp"},       {"R9", "24", "HUMIDITY.bmp"},
                  {"R15", "37", "ELECTRIC.bmp"},  {"R12", "27", "PVPLUG.bmp"},   {"R_PV", "27", "PVPLUG.bmp"},
                  {"R13", "28", "CHPPLUG.bmp"},   {"R10", "25", "PRIMARY.bmp"},  {"R11", "26", "EMISSIONS.bmp"}});
  ExpectEveryNodeHasAPicture();
}

TEST_F(TaskTreePicturesTest, NoticesShowTheInformationOrTheProblemMark) {
  // Without the task file the tree consists of the notice, whose possible causes carry the problem
  // mark while its heading lines carry the information mark.
  std::filesystem::remove(tasks / "Dum.DT1");
  window->BuildTaskTree();
  ExpectPictures({{"D", "7", "NOTICE.bmp"},
                  {"D1", "7", "NOTICE.bmp"},
                  {"D2", "7", "NOTICE.bmp"},
                  {"D3", "8", "PROBLEM.bmp"},
                  {"D4", "8", "PROBLEM.bmp"}});

  // Puts the task file back, so that the next failure comes from the zone file alone.
  task.write();
  // Three bytes cannot hold a whole zone record, so the file is refused.
  Write(tasks / "Dum.DT2", "abc");
  host.expectMsgBox();  // the zone file's own warning
  window->BuildTaskTree();
  ExpectPictures({{"Dxx", "7", "NOTICE.bmp"}, {"D4x", "8", "PROBLEM.bmp"}});
}

// The indices no node uses keep their places, so a missing picture never shifts the others.
TEST(TaskTreePictureList, HoldsFortyTwoPicturesInIndexOrder) {
  vbf::ImageList list;
  LoadTreePictures(list);
  // The count must be right before single indices are looked up below.
  ASSERT_EQ(list.count(), kTreePictureCount);
  for (int index : {1, 4, 5, 30, 31, 38}) EXPECT_TRUE(list.image(std::to_string(index)).picture.empty()) << index;
  EXPECT_EQ(std::filesystem::path(list.image("41").picture).filename(), "ZONEPLANOFF.bmp");
  // 0 and 43 are the nearest values outside the range on either side.
  EXPECT_EQ(TreePictureFile(0), "");
  EXPECT_EQ(TreePictureFile(43), "");
}

}  // namespace
}  // namespace taskwindow
