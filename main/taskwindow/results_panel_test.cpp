// Tests of the results panel: the modes, the assessment of the XML results and the tooltips.
#include "main/taskwindow/results_panel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "main/taskwindow/results_xml_test_support.h"
#include "main/taskwindow/task_window_test_fixture.h"

namespace taskwindow {
namespace {

using S = IndicatorState;
using States = std::array<S, 4>;
// One letter per state lets an expected row be read in panel order: {F, X, E, N} is met, not met,
// not evaluable, no requirement.
constexpr S F = S::Fulfilled, X = S::NotFulfilled, N = S::NoRequirement, E = S::NotEvaluable;

// The base ends with the dot, so base + "EXM" names Dum.EXM in the temporary folder. dir must stay
// declared before base, whose initialiser uses its path. In mode 2 the requirement argument has no
// effect, as the number comes from the XML.
class ResultsPanelTest : public testsupport::HeadlessTest {
 protected:
  testsupport::TempDir dir;
  std::string base = (dir.path() / "Dum.").string();
  ResultsPanel Panel(int16_t mode = 2, int16_t requirement = 0) {
    return ComputeResultsPanel(host, base, mode, requirement, ',');
  }
};

// Requirement 4 lies outside the table and mode 1 reads neither table nor file, so both keep the
// initial NoRequirement in all four places. The two texts are compared without a leading blank
// because these states replace the tooltip instead of adding to it.
TEST_F(ResultsPanelTest, ModesWithoutResultsFollowTheRequirementChoice) {
  EXPECT_EQ(Panel(0, 0).states, (States{E, E, E, N}));
  EXPECT_EQ(Panel(0, 1).states, (States{E, N, E, N}));
  EXPECT_EQ(Panel(0, 3).states, (States{N, N, N, E}));
  EXPECT_EQ(Panel(0, 4).states, (States{N, N, N, N}));
  EXPECT_EQ(Panel(1, 0).states, (States{N, N, N, N}));
  EXPECT_EQ(Panel(2).states, (States{N, N, N, N}));  // no results file
  EXPECT_EQ(Panel(0, 3).tooltips[3], "Požadavek nelze vyhodnotit.");
  EXPECT_EQ(Panel(0, 3).tooltips[0], "Požadavek neexistuje.");
}

// Each of the first three indicators takes another path: the transmittance has a reference but no
// verdict node and counts as met, the delivered energy says NO, and the primary energy has no
// reference and cannot be evaluated. Requirement 0 leaves the fourth without a requirement.
TEST_F(ResultsPanelTest, AssessmentGivesVerdictsAndDetailTexts) {
  WriteResultsXml(base + "EXM",
                  "<Requirement>0</Requirement><Assessment>"
                  "<MeanTransmittance><Uem_evlBuilding>0.314</Uem_evlBuilding><Uem_refBuilding>0.4</Uem_refBuilding>"
                  "<Uem_Classif> B </Uem_Classif></MeanTransmittance>"
                  "<TotalEnergyUse><Quse_evlBuilding_EnergyRelArea>120.6</Quse_evlBuilding_EnergyRelArea>"
                  "<Quse_refBuilding_EnergyRelArea>100</Quse_refBuilding_EnergyRelArea>"
                  "<Quse_RequirementFulfilled>NO</Quse_RequirementFulfilled></TotalEnergyUse></Assessment>");
  const ResultsPanel p = Panel();
  EXPECT_EQ(p.states, (States{F, X, E, N}));
  // The class " B " arrives trimmed. Where the class is absent, as in the second indicator, the
  // blanks on both sides of it remain and make two in a row.
  EXPECT_EQ(p.tooltips[0],
            " Uem = 0,31 W/(m2K)\r\n Uem,ref = 0,40 W/(m2K) \r\n Klasifikační třída: B \r\n\r\n Požadavek je splněn.");
  EXPECT_EQ(p.tooltips[1],
            " Qfuel = 121 kWh/(m2a) \r\n Qfuel,ref = 100 kWh/(m2a) \r\n Klasifikační třída:  \r\n\r\n Požadavek není splněn.");
  EXPECT_EQ(p.tooltips[2], "Požadavek nelze vyhodnotit.");
}

// The panel prints its figures as the tree and the protocols do: a Single's seven digits, halfway up.
TEST_F(ResultsPanelTest, FiguresRoundAsTheTreeAndTheProtocolsDo) {
  // The values sit on the edges of the rounding: 0.125 must give 0,13 and 120.5 must give 121,
  // where halves to even would give 0,12 and 120. The -0.4 must print as 0 without a minus sign.
  WriteResultsXml(base + "EXM",
                  "<Requirement>0</Requirement><Assessment>"
                  "<MeanTransmittance><Uem_evlBuilding>0.235</Uem_evlBuilding><Uem_refBuilding>0.125</Uem_refBuilding>"
                  "</MeanTransmittance>"
                  "<TotalEnergyUse><Quse_evlBuilding_EnergyRelArea>120.5</Quse_evlBuilding_EnergyRelArea>"
                  "<Quse_refBuilding_EnergyRelArea>-0.4</Quse_refBuilding_EnergyRelArea></TotalEnergyUse></Assessment>");
  const ResultsPanel p = Panel();
  EXPECT_EQ(p.tooltips[0],
            " Uem = 0,24 W/(m2K)\r\n Uem,ref = 0,13 W/(m2K) \r\n Klasifikační třída:  \r\n\r\n Požadavek je splněn.");
  EXPECT_EQ(p.tooltips[1],
            " Qfuel = 121 kWh/(m2a) \r\n Qfuel,ref = 0 kWh/(m2a) \r\n Klasifikační třída:  \r\n\r\n Požadavek je splněn.");
}

// Without a RequirementsFulfilled node the counts decide: none gives E, one construction gives F.
// The third case has a construction too, but its paragraph is spelled differently from the two
// accepted texts, so no requirement applies.
TEST_F(ResultsPanelTest, ModifiedElementsOfRequirementThree) {
  const std::string overall = "<Requirement>3</Requirement><Assessment><Directive_264_2020_OverallEvaluation>"
                              "<Requirements>YES</Requirements><RequirementsAccordingTo>";
  const struct {
    std::string according, counts;
    S state;
  } cases[] = {
      {"§ 6 odst. 2c", "", E},
      {"§ 6 odst. 2d", "<Constructions><NumberOfConstructions>1</NumberOfConstructions></Constructions>", F},
      {"§ 6 odst. 2 c)", "<Constructions><NumberOfConstructions>1</NumberOfConstructions></Constructions>", N},
  };
  for (const auto& c : cases) {
    WriteResultsXml(base + "EXM", overall + c.according +
                                      "</RequirementsAccordingTo></Directive_264_2020_OverallEvaluation></Assessment>"
                                      "<ModifiedElements>" + c.counts + "</ModifiedElements>");
    const ResultsPanel p = Panel();
    EXPECT_EQ(p.states, (States{N, N, N, c.state})) << c.according;
    if (c.state == F) {
      EXPECT_EQ(p.tooltips[3], " Požadavek je splněn.");
    }
  }
  WriteResultsXml(base + "EXM", "<Requirement>4</Requirement>");
  EXPECT_EQ(Panel().states, (States{N, N, N, N}));
  // Only the data version makes the difference here: the same requirement 0 under the default
  // version gives {E, E, E, N} in the next test, while these results are refused before the
  // requirement is read.
  WriteResultsXml(base + "EXM", "<Requirement>0</Requirement>", "2021.0");
  EXPECT_EQ(Panel().states, (States{N, N, N, N}));
}

// Without an assessment section the indicators the results' requirement selects cannot be evaluated;
// the requirement is rounded halves to even, and an absent one counts as 0.
TEST_F(ResultsPanelTest, RequirementOfTheResultsSelectsTheIndicators) {
  // Halves show the rounding: 0.5 goes to 0, 1.5 and 2.5 both go to 2, and 3.5 goes to 4, which
  // selects nothing, as does -1. The 2.6 is the one case that reaches 3 and so the modified
  // elements.
  const struct {
    const char* requirement;
    States states;
  } cases[] = {
      {"", {E, E, E, N}},       {"0.5", {E, E, E, N}}, {"1", {E, N, E, N}},   {"1.5", {E, E, N, N}},
      {"2.5", {E, E, N, N}},    {"2.6", {N, N, N, E}}, {"3.5", {N, N, N, N}}, {"-1", {N, N, N, N}},
  };
  for (const auto& c : cases) {
    // An empty text leaves the whole element out, so the first case tests an absent node and not
    // an empty one.
    const std::string inner = *c.requirement ? std::string("<Requirement>") + c.requirement + "</Requirement>" : "";
    WriteResultsXml(base + "EXM", inner);
    EXPECT_EQ(Panel().states, c.states) << "'" << c.requirement << "'";
  }
}

class ResultsPanelWindowTest : public TaskWindowTest {};

// Choice 3 in mode 0 makes the last indicator not evaluable and the others without a requirement.
// The second call must end in the same pictures and texts as one call would, with nothing added to
// the earlier tooltips.
TEST_F(ResultsPanelWindowTest, WindowShowsPicturesAndTooltipsAndRepeatsAlike) {
  MDIchildHestu& w = OpenTask("Dum");
  w.ShowResultsPanel(0, 3);
  w.ShowResultsPanel(0, 3);
  EXPECT_EQ(w.Image3[3].picture(), IndicatorPicture(E));
  EXPECT_EQ(w.TaskToolTip.ToolText(w.pnlResult[3]), "Požadavek nelze vyhodnotit.");
  EXPECT_EQ(w.TaskToolTip.ToolText(w.pnlResult[0]), "Požadavek neexistuje.");
  // Each state has a picture of its own that the program ships, in the indicator's panel, whose
  // tooltip thus shows over the picture too.
  std::set<std::string> pictures;
  for (S state : {F, X, N, E}) {
    EXPECT_TRUE(std::filesystem::is_regular_file(IndicatorPicture(state))) << IndicatorPicture(state);
    pictures.insert(IndicatorPicture(state));
  }
  // The set drops equal names, so a size of four proves that no two states share a picture.
  EXPECT_EQ(pictures.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(w.Image3[i].container(), &w.pnlResult[i]);
}

}  // namespace
}  // namespace taskwindow
