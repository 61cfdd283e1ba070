// Tests of the task-wide root elements of the results file: window replacement, the 3422 degree-day
// normalisation, the zone of largest volume, the locale's separator and the element order.
#include <gtest/gtest.h>

#include "calc/xml/results_root.h"
#include "calc/xml/results_run_fixture.h"
#include "platform/xml/xml_document.h"

namespace calc {
namespace {

using platform::xml::Document;

// Paths are relative to the document element, so they start below Building and do not name it.
std::string ValueAt(const Document& doc, const char* path) {
  return doc.document_element().select_single_node(path).text();
}

// Builds a whole document under a fresh Building root. A refused element is recorded as a test
// failure, but the document is still returned, so the value checks of the calling test run as
// well.
Document Written(const ResultsRootValues& values, char separator) {
  Document doc;
  auto root = doc.create_document_element("Building");
  EXPECT_TRUE(WriteResultsRootElements(*root, values, separator));
  return doc;
}

// Openings above half of the façade area count as excess. The window elements carry the excess
// with a minus sign and the wall elements with a plus: -10 x 1.5 = -15 W/K and 10 x 0.3 = 3 W/K, a
// net change of -12 W/K.
TEST(ResultsRoot, WindowReplacementOfExcessOpenings) {
  ResultsRootValues v;
  v.FacadeArea = 100;
  v.FacadeOpeningArea = 60;  // E = 60 - 100 x 0.5 = 10
  const Document doc = Written(v, '.');
  EXPECT_EQ(ValueAt(doc, "CSN_730540/Area_WindowsToBeReplaced"), "-10");
  EXPECT_EQ(ValueAt(doc, "CSN_730540/Ht_WindowsToBeReplaced"), "-15");
  EXPECT_EQ(ValueAt(doc, "CSN_730540/UN20_WindowsToBeReplaced"), "1.5");
  EXPECT_EQ(ValueAt(doc, "CSN_730540/Area_ReplacingWalls"), "10");
  EXPECT_EQ(ValueAt(doc, "CSN_730540/Ht_ReplacingWalls"), "3");
  EXPECT_EQ(ValueAt(doc, "CSN_730540/UN20_ReplacingWalls"), "0.3");
  EXPECT_EQ(ValueAt(doc, "CSN_730540/UemN20"), "0.00") << "envelope area 0";

  // Exactly half the façade is the boundary: E = 50 - 100 x 0.5 = 0, which is no excess. The U
  // value then reads 0 as well, not 0.3.
  v.FacadeOpeningArea = 50;
  const Document none = Written(v, '.');
  for (const char* path : {"CSN_730540/Area_WindowsToBeReplaced", "CSN_730540/Ht_ReplacingWalls",
                           "CSN_730540/UN20_ReplacingWalls"})
    EXPECT_EQ(ValueAt(none, path), "0") << path;
}

TEST(ResultsRoot, HeatingNeedNormalisedTo3422DegreeDays) {
  // The difference of 0.8 is within the tolerance of 1, so the need comes back unscaled.
  EXPECT_EQ(HeatingNeedAt3422(10000.0f, 3422.8f), 10000.0f);
  // The expected value, about 9777.14, is computed in double and narrowed once, because EXPECT_EQ
  // on floats leaves no room for another rounding.
  EXPECT_EQ(HeatingNeedAt3422(10000.0f, 3500.0f), static_cast<float>(10000.0 * 3422.0 / 3500.0));
  // Zero is far from 3422 but cannot divide, so the need passes through unchanged.
  EXPECT_EQ(HeatingNeedAt3422(10000.0f, 0.0f), 10000.0f);
  // Scaling gives about -4.89, and a negative result becomes 0.
  EXPECT_EQ(HeatingNeedAt3422(-5.0f, 3500.0f), 0.0f);
}

// Zones 1 and 2 tie at 300 and the first wins with 21. Zone 3 is larger still but not included; if
// it counted, the result would be 15.
TEST(ResultsRoot, LargestZoneKeepsTheEarlierOnATie) {
  ZoneArray zones;
  zones.At(1).Zahrnout = true;
  zones.At(1).V = 300;
  zones.At(1).Tim = 21;
  zones.At(2).Zahrnout = true;
  zones.At(2).V = 300;
  zones.At(2).Tim = 18;
  zones.At(3).Zahrnout = false;
  zones.At(3).V = 900;
  zones.At(3).Tim = 15;
  EXPECT_EQ(LargestZoneTemperature(zones, 3), 21.0f);
  ZoneArray empty;
  empty.At(1).V = 0;
  EXPECT_EQ(LargestZoneTemperature(empty, 1), 20.0f);
}

TEST(ResultsRoot, OrderSwitchesNameAndSeparator) {
  ResultsRootValues v;
  // The trailing blanks check that the name is trimmed before it is written.
  v.TaskName = "Rodinný dům" + std::string(20, ' ');
  // With both this switch and SystemsIncomplete set the element reads NO, so the switch alone is
  // not enough for a YES.
  v.ReferenceBuildingSwitch = true;
  v.SystemsIncomplete = true;
  v.Volume = 1234.56f;
  const Document doc = Written(v, ',');
  EXPECT_EQ(ValueAt(doc, "Name"), "Rodinný dům");
  EXPECT_EQ(ValueAt(doc, "ReferenceBuildingCalculation"), "NO");
  EXPECT_EQ(ValueAt(doc, "Volume"), "1234,6");
  EXPECT_EQ(ValueAt(doc, "CSN_730540/UN20_WindowsToBeReplaced"), "0");
  std::vector<std::string> names;
  // The complete list is compared, so an added, dropped or moved element below the root fails the
  // test.
  for (const auto& child : doc.document_element().children()) names.push_back(child.name());
  const std::vector<std::string> expected = {"DataVersion", "Name", "CalculationType", "ReferenceBuildingCalculation",
                                             "UemCalculationOnly", "ReferenceLevel", "Requirement", "BuildingType",
                                             "NumberOfZones", "OnlyResidentialZones", "Volume", "EnergyRelevantArea",
                                             "FloorArea", "EnvelopeArea", "Temperatures", "CSN_730540", "STN_730540"};
  EXPECT_EQ(names, expected);
}

TEST_F(ResultsRunFixture, RootValuesGatheredFromTheRun) {
  // MakeRun replaces the one-zone run that SetUp made, along with rc, so it has to come before any
  // value is set.
  MakeRun(3, false);
  rc->options.ReferenceBuilding = true;
  rc->task.Record.set_text("NazevBudovy", "Škola");
  rc->task.Record.set_i16("Uroven", 2);
  rc->task.Record.set_i16("TypBudovy", 1);
  rc->task.Record.set_f32("TeNavrhova", -12);
  rc->zoneModel.BuildingFacadeArea = 100;
  rc->zoneModel.BuildingWindowArea = 60;  // E = 10: the sum loses 10 x 1.5 and gains 10 x 0.3
  rc->Zones.At(2).Zahrnout = false;
  // MakeRun had set the count to 3, and clearing Zahrnout does not lower it.
  rc->zoneModel.IncludedZoneCount = 2;
  // Gives volumes of 100, 200 and 300 and temperatures of 19, 20 and 21. With zone 2 left out,
  // zone 3 is the largest and supplies the expected 21.
  for (int z = 1; z <= 3; ++z) {
    rc->Zones.At(z).SumaA_UN_b = 100;
    rc->Zones.At(z).V = 100.0f * static_cast<float>(z);
    rc->Zones.At(z).ProcentoVzduchu = 50;
    rc->Zones.At(z).Tim = 18.0f + static_cast<float>(z);
  }
  rc->Zones.At(3).TypRefZony = 1;
  rc->Zones.At(3).Chlazeni_ref = true;
  rc->buildings.EvaluatedBuilding.sum_Qh[0] = 4000;
  const ResultsRootValues v = GatherResultsRootValues(*rc);
  EXPECT_EQ(v.TaskName, "Škola");
  EXPECT_TRUE(v.ReferenceBuildingSwitch);
  EXPECT_FALSE(v.MeanUOnlySwitch);
  EXPECT_EQ(v.ReferenceLevel, 2);
  EXPECT_EQ(v.BuildingType, 1);
  EXPECT_EQ(v.IncludedZoneCount, 2);
  EXPECT_FALSE(v.OnlyResidentialZones) << "an included zone of reference type 1 cooled in the reference";
  EXPECT_EQ(v.Volume, 800.0f) << "(100 + 300) x 100 / 50";
  EXPECT_EQ(v.TeDesign, -12.0f);
  EXPECT_EQ(v.TiLargestZone, 21.0f);
  // Two included zones give 2 x 100; the façade excess of 10 m2 then takes off 15 and adds 3,
  // which makes 188.
  EXPECT_FLOAT_EQ(v.SumAUN20b, 200.0f - 15.0f + 3.0f);
  EXPECT_EQ(v.HeatingNeed, 4000.0f);
}

}  // namespace
}  // namespace calc
