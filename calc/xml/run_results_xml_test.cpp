// Tests of the results file of a run: the whole document of a small evaluated building against a golden
// file (limited calculation, Czech separator, a name with a control character), the sections of the
// full calculation, and when the file is saved: right after the evaluated building without the
// reference building (or when it cannot be computed), else only by the assessment writer.
#include "calc/xml/run_results_xml.h"

#include <filesystem>

#include "calc/xml/results_document.h"
#include "calc/xml/results_run_fixture.h"
#include "calc/xml/results_serializer.h"

namespace calc {
namespace {

// Drives RunResultsXml over a small one-zone run and checks both the document in memory and the
// bytes on disk. Each test fills the run and the construction list first and then creates the
// writer, which keeps references to both. WriteResultsXml comes first, as it starts the document
// and sets the separator for the later writers; the file appears either at its end or, when a
// reference building follows, at the end of WriteAssessmentXml.
struct RunResultsXmlTest : ResultsRunFixture {
  ConstructionLists lists;

  void FillBuilding() {
    rc->task.Record.set_text("NazevBudovy", "Dům\x01Na kopci");
    rc->task.Record.set_i16("Pozadavek", 3);
    Zone& z = rc->Zones.At(1);
    z.Nazev = "Byt";
    z.V = 300;
    z.ProcentoVzduchu = 100;
    z.CelkObalPlocha = 250;
    z.EnVztPlocha = 100;
    z.CistaPodlPlocha = 90;
    z.Tim = 20;
    z.Hd = 100;
    z.Hv = 40;
    z.Vytapeni = true;
    // The fill covers the annual value at index 0 as well as the twelve months.
    z.vyt_Ti.fill(20);
    ConstructionRow wall;
    wall.Group = "Stěny vnější";
    wall.Name = "Cihla";
    wall.Loss = 5000;
    // Assigning the whole list leaves exactly one row however often a test fills the building.
    lists.Rows = {wall};
  }
  [[nodiscard]] std::filesystem::path ResultsFile() const { return ResultsFilePath(rc->options.TaskPrefix); }
};

TEST_F(RunResultsXmlTest, LimitedCalculationGoldenFile) {
  FillBuilding();
  // A fixed separator keeps the comparison independent of the user's settings.
  RunResultsXml xml(*rc, lists, ',');
  xml.WriteResultsXml();
  ASSERT_TRUE(xml.ResultsFileSaved());
  const auto golden = std::filesystem::path(KALORIN_XML_TESTDATA) / "evaluated_limited_comma.xml";
  EXPECT_EQ(ReadFileBytes(ResultsFile()), ReadFileBytes(golden));
}

TEST_F(RunResultsXmlTest, FullCalculationWritesTheNeedsAndTheSystemsSection) {
  // MakeRun comes before FillBuilding, which writes into the run that rc refers to at that moment.
  MakeRun(1, false);
  FillBuilding();
  rc->Zones.At(1).Vytapeni = false;  // no hourly file needed
  rc->buildings.EvaluatedBuilding.sum_Qh[0] = 12345;
  RunResultsXml xml(*rc, lists, '.');
  xml.WriteResultsXml();
  const platform::xml::Node building = xml.ResultsDocument().document_element();
  std::vector<std::string> sections;
  // The names are collected in document order, so the comparison fails for a misplaced section as
  // well as for a missing one.
  for (const auto& child : building.select_single_node("evlBuilding").children()) sections.push_back(child.name());
  EXPECT_EQ(sections, (std::vector<std::string>{"Ti_Heating", "Zones", "UnheatedSpaces", "HeatTransferCoeffs",
                                                "Constructions", "MeanTransmittance", "EnergyNeedForHeating",
                                                "EnergyNeedForCooling", "EnergyNeed", "EnergyUse", "EnergyProduction",
                                                "WasteHeatUsage", "EnergyCarriers", "PrimaryEnergy", "CO2_Emissions",
                                                "HVAC"}));
  // The annual need of 12345 is written divided by 1000, as is the wall's loss of 5000 in the next
  // check.
  EXPECT_EQ(building.select_single_node("evlBuilding/EnergyNeed/Heating/QHnd_Annual").text(), "12.345");
  EXPECT_EQ(building.select_single_node("evlBuilding/EnergyNeedForHeating/AnnualBalance/"
                                        "TransHeatLoss_External_Wall").text(), "5");
  EXPECT_EQ(building.select_single_node("UemCalculationOnly").text(), "NO");
  // Comparing the name tests that the element is present without relying on its content.
  EXPECT_EQ(building.select_single_node("ElapsedCalculationTime").name(), "ElapsedCalculationTime");
}

TEST_F(RunResultsXmlTest, SavedOnceAtTheRightTime) {
  struct Case {
    bool reference, incomplete, mean_u_only, saved_after_evaluated;
  };
  // The file is due right after the evaluated building when there is no reference building or when
  // the systems are incomplete. In the third case incomplete systems override the reference
  // option; in the second and fourth the file has to wait.
  for (const Case c : {Case{false, false, true, true}, Case{true, false, true, false}, Case{true, true, false, true},
                       Case{true, false, false, false}}) {
    MakeRun(1, c.mean_u_only);
    FillBuilding();
    rc->Zones.At(1).Vytapeni = false;
    rc->options.ReferenceBuilding = c.reference;
    rc->zoneModel.SystemsIncomplete = c.incomplete;
    // A file left by the previous case would make the existence check below meaningless.
    std::filesystem::remove(ResultsFile());
    RunResultsXml xml(*rc, lists, '.');
    xml.WriteResultsXml();
    EXPECT_EQ(std::filesystem::exists(ResultsFile()), c.saved_after_evaluated) << c.reference << c.incomplete;
    if (!c.saved_after_evaluated) {
      xml.WriteReferenceBuildingXml();
      xml.WriteAssessmentXml();
      EXPECT_TRUE(std::filesystem::exists(ResultsFile()));
    }
    const std::string bytes = ReadFileBytes(ResultsFile());
    const std::string end = "  <ElapsedCalculationTime/>\r\n</Building>\r\n";
    // The size is checked first because the unsigned subtraction below would wrap around for a
    // shorter file.
    ASSERT_GE(bytes.size(), end.size());
    EXPECT_EQ(bytes.substr(bytes.size() - end.size()), end);
    // Equal first and last positions mean a single occurrence, as the check of the ending has
    // already found one.
    EXPECT_EQ(bytes.find("ElapsedCalculationTime"), bytes.rfind("ElapsedCalculationTime")) << "one elapsed time";
    // The file reports YES only if the reference building was both requested and computable, so
    // the third case expects NO although the option is on.
    EXPECT_NE(bytes.find(c.reference && !c.incomplete ? "<ReferenceBuildingCalculation>YES"
                                                      : "<ReferenceBuildingCalculation>NO"),
              std::string::npos);
  }
}

TEST_F(RunResultsXmlTest, AFailedSaveStopsTheRun) {
  FillBuilding();
  // A directory with something in it occupies the file's path, so the finished file cannot be
  // renamed over it.
  std::filesystem::create_directories(ResultsFile() / "blocked");
  RunResultsXml xml(*rc, lists, '.');
  EXPECT_THROW(xml.WriteResultsXml(), FatalError);
}

}  // namespace
}  // namespace calc
