// Tests of the results branch of the task tree built from hand-written XML results.
#include <gtest/gtest.h>

#include "common/records/record_file.h"
#include "common/records/task_record.h"
#include "main/taskwindow/results_panel.h"
#include "main/taskwindow/results_xml_test_support.h"
#include "main/taskwindow/task_tree_results.h"
#include "main/taskwindow/task_window_test_fixture.h"
#include "platform/forms/ui.h"

namespace taskwindow {
namespace {

// Writes XML results and a task record by hand, clicks a button of the window and reads the
// results branch back by node key. The button makes the window rebuild its tree and also decides
// which branches are open, so the files must be written before the click. The area and energy
// values are picked so that the expected figures can be worked out by hand. Two of the tests also
// look at the indicator pictures of the results panel, which depend on the requirement in the task
// record.
class ResultsBranchTest : public TaskWindowTest {
 protected:
  // The tree shows numbers with the user's decimal separator (taken from the locale when the main window
  // starts); the expected texts are written with a point.
  ResultsBranchTest() { state.DecimalPointIsDot = true; }
  std::string Text(MDIchildHestu& w, const char* key) {
    vbf::Node* n = w.TreeView1.findNode(key);
    return n ? n->text : "<none>";
  }
  // The requirement number selects the indicator that is evaluated: 0 leads to Image3[0] and 3 to
  // Image3[3] in the tests below.
  void WriteTaskRecord(int16_t requirement) {
    auto record = common::records::new_task_record(2024);
    record.set_i16("Pozadavek", requirement);
    // Binary mode keeps the record's bytes unchanged, and the temporary stream closes the file at
    // the end of this statement, before the window reads it.
    std::ofstream(tasks / "Dum.DT1", std::ios::binary).write(record.bytes().data(), static_cast<std::streamsize>(record.bytes().size()));
    Write(tasks / "Dum.DT2", "");  // a zone file without zones: the results are shown after it
  }
};

// The two areas differ, so the figures show which one was used as the reference.
constexpr const char* kCommon =
    "<ElapsedCalculationTime>0:00:12</ElapsedCalculationTime><EnergyRelevantArea>150</EnergyRelevantArea>"
    "<FloorArea>120</FloorArea><CSN_730540/>";

TEST_F(ResultsBranchTest, HeatingOnlyShowsNoDeliveredEnergyAndPerAreaValues) {
  MDIchildHestu& w = OpenTask("Dum");
  WriteTaskRecord(0);
  // Delivered energy is only 0.0005 above the heating need, below the limit of 0.001, so R3 and
  // its breakdown must be absent.
  WriteResultsXml(tasks / "Dum.EXM",
                  std::string(kCommon) +
                      "<evlBuilding><MeanTransmittance><Uem>0.235</Uem></MeanTransmittance>"
                      "<EnergyNeed><Heating><QHnd_Annual>15</QHnd_Annual></Heating></EnergyNeed>"
                      "<EnergyUse><Qfuel_Total><Qfuel_Annual>15.0005</Qfuel_Annual></Qfuel_Total></EnergyUse>"
                      "<PrimaryEnergy><Qprim_Total>-3</Qprim_Total></PrimaryEnergy>"
                      "<CO2_Emissions><CO2_Total>2.675</CO2_Total></CO2_Emissions></evlBuilding>"
                      "<Assessment><MeanTransmittance><Uem_Classif>B</Uem_Classif></MeanTransmittance></Assessment>");
  vbf::ui::click(w.cmdExpand);
  EXPECT_EQ(Text(w, "R0"), "Doba trvání výpočtu: 0:00:12 (h:m:s)");
  EXPECT_EQ(Text(w, "R1"), "Prům. souč. prostupu tepla: 0.24 W/(m2K) ... Klasifikační třída: B");  // 0.235 as shown, halfway up
  EXPECT_EQ(Text(w, "R14"), "Celk. energ. vztažná plocha: 150.0 m2");
  // 15 * 1000 / 150 = 100, using the energy relevant area.
  EXPECT_EQ(Text(w, "R2"), "Potřeba tepla na vytápění: 100 kWh/(m2a)");
  EXPECT_EQ(Text(w, "R3"), "<none>");
  // A negative primary energy is kept: -3 * 1000 / 150 = -20.
  EXPECT_EQ(Text(w, "R10"), "Neobnovitelná primární energie: -20 kWh/(m2a)");
  // 2.675 is rounded halfway up as well, although its binary value may lie slightly below the
  // half.
  EXPECT_EQ(Text(w, "R11"), "Emise CO2: 2.68 t/a");
  EXPECT_TRUE(w.TreeView1.node("R").expanded);
  EXPECT_EQ(w.Image3[0].picture(), IndicatorPicture(IndicatorState::NotEvaluable));  // no reference value
}

TEST_F(ResultsBranchTest, SlovakPhotovoltaicsAndTniArea) {
  MDIchildHestu& w = OpenTask("Dum");
  WriteTaskRecord(0);
  WriteResultsXml(tasks / "Dum.EXM",
                  std::string(kCommon) +
                      "<CalculationType>VYHLASKA SK</CalculationType><evlBuilding>"
                      "<EnergyNeed><Heating><QHnd_Annual>15</QHnd_Annual></Heating></EnergyNeed><EnergyUse>"
                      "<Qfuel_Total><Qfuel_Annual>30</Qfuel_Annual></Qfuel_Total>"
                      "<Heating_Use><QuseH_Annual>12</QuseH_Annual></Heating_Use></EnergyUse>"
                      "<EnergyProduction><PV_Export><PV_Exp_Annual>1.5</PV_Exp_Annual></PV_Export></EnergyProduction>"
                      "</evlBuilding>");
  vbf::ui::click(w.cmdInputData);
  // The exported 1.5 is subtracted first: (30 - 1.5) * 1000 / 150 = 190.
  EXPECT_EQ(Text(w, "R3"), "Celková dodaná energie: 190 kWh/(m2a)");
  EXPECT_EQ(Text(w, "R4"), "... na vytápění: 80 kWh/(m2a)");
  // The same 1.5 appears twice, as a deduction of 10 inside the breakdown and as a production of
  // 10 in R_PV.
  EXPECT_EQ(Text(w, "R12"), "... na využitou elektřinu z FV panelů: -10 kWh/(m2a)");
  EXPECT_EQ(Text(w, "R_PV"), "Využitá elektřina z FV panelů: 10 kWh/(m2a)");
  // The button for the input data leaves the results closed, though their nodes are built.
  EXPECT_FALSE(w.TreeView1.node("R").expanded);

  // These results hold nothing but the common values and the type, which is enough to switch the
  // area from 150 to 120 and to change its label.
  WriteResultsXml(tasks / "Dum.EXM", std::string(kCommon) + "<CalculationType>TNI 730329</CalculationType>");
  vbf::ui::click(w.cmdResults);
  EXPECT_EQ(Text(w, "R14"), "Vnitřní podlahová plocha: 120.0 m2");
}

TEST_F(ResultsBranchTest, OlderResultsGiveTheNoteAndPanelFromTheTaskRecord) {
  MDIchildHestu& w = OpenTask("Dum");
  WriteTaskRecord(3);
  // The older format version makes the summary unusable, so key R2 carries the note instead of the
  // heating need.
  WriteResultsXml(tasks / "Dum.EXM", kCommon, "2021.0");
  vbf::ui::click(w.cmdResults);
  EXPECT_EQ(Text(w, "R2"), "Výsledky nelze načíst (starší formát dat).");
  EXPECT_EQ(w.Image3[3].picture(), IndicatorPicture(IndicatorState::NotEvaluable));
  // With requirement 3 the first indicator has nothing to evaluate, unlike in the first test,
  // where the requirement is 0.
  EXPECT_EQ(w.Image3[0].picture(), IndicatorPicture(IndicatorState::NoRequirement));
}

}  // namespace
}  // namespace taskwindow
