// The one read of the XML results: what is read under which calculation, the list limits, and the
// three failures with their messages.
#include "graphics/results/calculation_results.h"

#include <gtest/gtest.h>

#include <fstream>

#include "graphics/results/results_fixture.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace graphics {
namespace {

class ResultsReadTest : public testsupport::HeadlessTest {
 protected:
  // Each call overwrites the same file, so one test can read several sets of results in turn.
  ResultsReading Read(const fixture::Results& r) {
    const std::string path = (dir.path() / "dum.exm").string();
    fixture::WriteResults(path, r);
    return ReadCalculationResults(host, path);
  }
  testsupport::TempDir dir;
};

TEST_F(ResultsReadTest, ReadsTheBuildingTheZonesTheEnergyAndTheCarriers) {
  fixture::Results r;
  // The second name has 120 characters, to be cut to the limit of 100.
  r.zones = {"Obytná zóna", std::string(120, 'x')};
  // The middle entry has no identifier and is skipped. "C" therefore lands at index 1 but keeps
  // the name of its node, "Konstrukce 3".
  r.constructions = {{"A", 1}, {"", 2}, {"C", 3}};
  r.separator = '.';  // either separator reads
  const ResultsReading reading = Read(r);
  ASSERT_EQ(reading.failure, ResultsFailure::None);
  const CalculationResults& c = reading.results;
  EXPECT_EQ(c.buildingName, "Rodinný dům");
  EXPECT_EQ(c.nationalVariant, "CZ");
  ASSERT_EQ(c.zoneCount(), 2);
  EXPECT_EQ(c.zones[0].csvName, "01.csv");
  EXPECT_EQ(c.zones[1].name.size(), 100u);
  ASSERT_EQ(c.constructions.size(), 2u);
  EXPECT_EQ(c.constructions[1].label, "C  Konstrukce 3");
  EXPECT_FLOAT_EQ(c.heatTransferHv, 55.3F);
  EXPECT_FLOAT_EQ(c.evaluated.heating, 10.5F);
  EXPECT_FLOAT_EQ(c.energyRelevantArea, 160);
  ASSERT_EQ(c.carrierLastIndex(), 1);
  // The fixture's two default carriers add up: 8.0 + 8.6 = 16.6.
  EXPECT_FLOAT_EQ(c.carrierDeliveredSum, 16.6F);
  EXPECT_FLOAT_EQ(c.carriers[0].co2, 6.5F);
  EXPECT_TRUE(c.referencePresent);
  // The fixture writes the reference heating as 1.5 times the evaluated one: 10.5 * 1.5 = 15.75.
  EXPECT_FLOAT_EQ(c.reference.heating, 15.75F);
  ASSERT_EQ(c.referenceCarriers.size(), 1u);
  EXPECT_FLOAT_EQ(c.referenceCarriers[0].primaryEnergy, 30);
}

TEST_F(ResultsReadTest, OtherCalculationsReadNoEnergyAndOfferNoReference) {
  struct Case {
    std::string type, uemOnly, variant;
    bool uem;
  };
  // The last two cases fix how the flag is compared: blanks around "YES" are trimmed, but
  // lower-case "yes" does not count, so that run still reads its energy.
  for (const Case& k : {Case{"STN 730540", "NO", "SK", false}, Case{"VYHLASKA SK", "NO", "", false},
                        Case{"VYHLASKA CZ", " YES ", "CZ", true}, Case{"VYHLASKA CZ", "yes", "CZ", false}}) {
    fixture::Results r;
    r.calculationType = k.type;
    r.uemOnly = k.uemOnly;
    const ResultsReading reading = Read(r);
    ASSERT_EQ(reading.failure, ResultsFailure::None) << k.type;
    EXPECT_EQ(reading.results.nationalVariant, k.variant) << k.type;
    EXPECT_EQ(reading.results.uemCalculationOnly, k.uem) << k.uemOnly;
    // The fixture writes the energy and the reference building in every case, so their absence
    // from the results shows that the reader skipped them, not that the file lacked them.
    const bool energy = k.type == "VYHLASKA CZ" && !k.uem;
    EXPECT_EQ(reading.results.evaluated.heating > 0, energy) << k.type << k.uemOnly;
    EXPECT_EQ(reading.results.referencePresent, energy);
    EXPECT_EQ(reading.results.carrierLastIndex(), energy ? 1 : -1);
  }
}

TEST_F(ResultsReadTest, CarriersAreReadUpTo101) {
  fixture::Results r;
  // A total of 150 exceeds the cap, which makes 100 the last index, that is 101 carriers.
  r.carriers.assign(150, fixture::Carrier{"E", 1, 1, 1});
  EXPECT_EQ(Read(r).results.carrierLastIndex(), 100);
  r.carriers.clear();
  // With no carriers the total is 0, the list stays empty and the last index is -1, which also
  // rules out the chart.
  const ResultsReading none = Read(r);
  EXPECT_EQ(none.results.carrierLastIndex(), -1);
  EXPECT_FALSE(none.results.carriersChartAvailable());
}

TEST_F(ResultsReadTest, FailuresAndTheirMessages) {
  struct Case {
    const char* what;
    fixture::Results results;
    ResultsFailure failure;
    std::string message;
  };
  fixture::Results oldVersion, noVersion, noHv, hundredZones, spacedVersion;
  oldVersion.version = "2023.1";
  // An empty version makes the fixture leave the node out, so this case covers a missing node
  // rather than an empty one.
  noVersion.version = "";
  noHv.withHv = false;
  // One zone more than kMaxZones, the smallest count that fails.
  hundredZones.zones.assign(100, "Z");
  spacedVersion.version = " 2023.0 ";
  const std::vector<Case> cases{
      {"version 2023.1", oldVersion, ResultsFailure::OtherVersion,
       "Soubor s výsledky výpočtu EXM nemá aktuální formát.\r\nProveďte prosím znovu výpočet."},
      {"no version", noVersion, ResultsFailure::OtherVersion,
       "Soubor s výsledky výpočtu EXM nemá aktuální formát.\r\nProveďte prosím znovu výpočet."},
      {"no Hv", noHv, ResultsFailure::MissingNode, "Chyba při zpracování úlohy!"},
      {"100 zones", hundredZones, ResultsFailure::LoadFailed, "Chyba při zpracování úlohy!"},
      {"version with blanks", spacedVersion, ResultsFailure::None, ""},
  };
  for (const Case& c : cases) {
    const ResultsReading reading = Read(c.results);
    EXPECT_EQ(reading.failure, c.failure) << c.what;
    if (c.failure == ResultsFailure::None) continue;
    // The expected box is registered before the report, since the box is raised inside that call.
    host.expectMsgBox(vbf::Title("Upozornění"), vbf::Text(c.message));
    ReportResultsFailure(host, reading.failure);
  }
}

// Results under the failed-run marker (in any letter case) are not read, however whole they look.
TEST_F(ResultsReadTest, FailedRunIsRefusedWithItsMessage) {
  // The marker is an empty file, and its upper-case name differs from "dum.exm" on purpose, to
  // cover the letter case. It must be there before Read, as the reader looks for it first.
  std::ofstream(dir.path() / "DUM.ERR");
  const ResultsReading reading = Read(fixture::Results{});
  EXPECT_EQ(reading.failure, ResultsFailure::FailedRun);
  host.expectMsgBox(vbf::Title("Upozornění"),
                    vbf::Text("Výpočet této úlohy nebyl úspěšně dokončen.\r\nGrafický výstup nelze otevřít."));
  ReportResultsFailure(host, reading.failure);
}

TEST_F(ResultsReadTest, MalformedXmlIsFailureA) {
  const std::string path = (dir.path() / "dum.exm").string();
  // The open elements are never closed, so the text is not well-formed XML and loading fails
  // before any node is read.
  std::ofstream(path) << "<Building><Name>nedokončený";
  EXPECT_EQ(ReadCalculationResults(host, path).failure, ResultsFailure::LoadFailed);
}

}  // namespace
}  // namespace graphics
