// Tests of the assessment: the requirement pairs and the overall evaluation of every requirement
// setting as a table, classes and rounded values at their boundaries, the limited calculation, and the
// end of the run: the file saved with the elapsed time last, the previous file kept when the save fails.
#include "calc/xml/results_assessment.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "calc/xml/results_run_fixture.h"

namespace calc {
namespace {

using platform::xml::Document;
using platform::xml::Node;

// Three building records, zones and construction rows that a test may change and then write again.
// Each write goes to a new document, so results of an earlier write stay untouched.
struct Records {
  Building evl, ref, abc;
  ZoneArray zones;
  std::vector<ConstructionRow> rows;

  Records() {
    // Per m2 of 100 m2: delivered 45.5 against 45.4 (rounded 46 > 45: fails), primary 100 against 100
    // (met), Uem 0.35 against 0.35 (met).
    evl.sum_Qfuel[0] = 4550, ref.sum_Qfuel[0] = 4540, abc.sum_Qfuel[0] = 6500;
    // Both buildings come to 100 kWh/m2, and an equal value meets the requirement. Against the 125
    // of abc it also lies exactly on the limit 0.8 x 125 of class A.
    evl.CelkPrimEnergie = 10000, ref.CelkPrimEnergie = 10000, abc.CelkPrimEnergie = 12500;
    evl.Uem = 0.35f, ref.Uem = 0.35f, abc.Uem = 0.50f;
  }

  // The returned inputs hold references to evl, ref and abc, so they must not outlive this object.
  // Changes made to the records afterwards show through them.
  AssessmentInputs Inputs(int requirement, bool mean_u_only = false) const {
    return {evl, ref, abc, 100, requirement, mean_u_only, true};
  }
  ModifiedElementsInputs Modified() const { return {rows, zones, 0, {}, {}, {}}; }

  // A failed write is reported but does not stop the test. The document is still returned and the
  // checks on it run.
  Document Written(const AssessmentInputs& in, char separator = '.') const {
    Document doc;
    auto root = doc.create_document_element("Building");
    EXPECT_TRUE(WriteAssessmentSection(*root, in, Modified(), separator));
    return doc;
  }
};

// A missing element fails here with its path, so a caller that expects an empty text also proves
// that the element exists. The check has to be an EXPECT, because the fatal ASSERT forms need a
// function returning void.
std::string At(const Document& doc, const std::string& path) {
  const Node n = doc.document_element().select_single_node("Assessment/" + path);
  EXPECT_TRUE(n) << path;
  return n.text();
}

// Names come in document order, so comparing the list checks the order of the children and also
// that there are no extra ones.
std::vector<std::string> ChildNames(const Node& node) {
  std::vector<std::string> names;
  for (const Node& c : node.children()) names.push_back(c.name());
  return names;
}

TEST(Assessment, RequirementsOfEverySetting) {
  struct Case {
    int requirement;
    // In each pair the first text tells whether the requirement exists and the second whether it
    // is fulfilled. A requirement that does not exist has "-" as its result.
    const char* quse[2];
    const char* qprim[2];
    const char* uem[2];
    const char* overall[3];  // nullptr: the element stays empty
  };
  // With these records the delivered energy fails (46 against 45), while primary energy and Uem
  // are met. So settings 0 and 2, which require the delivered energy, end in NO, and setting 1,
  // which leaves it out, ends in YES. Setting 3 tests none of the three values and is YES here
  // because there are no construction rows. Setting 7 stands for an unknown number.
  const Case cases[] = {
      {0, {"YES", "NO"}, {"YES", "YES"}, {"YES", "YES"}, {"YES", "§ 6 odst. 1", "NO"}},
      {1, {"NO", "-"}, {"YES", "YES"}, {"YES", "YES"}, {"YES", "§ 6 odst. 2a", "YES"}},
      {2, {"YES", "NO"}, {"NO", "-"}, {"YES", "YES"}, {"YES", "§ 6 odst. 2b", "NO"}},
      {3, {"NO", "-"}, {"NO", "-"}, {"NO", "-"}, {"YES", "§ 6 odst. 2c", "YES"}},
      {4, {"NO", "-"}, {"NO", "-"}, {"NO", "-"}, {"NO", "-", "-"}},
      {7, {"NO", "-"}, {"NO", "-"}, {"NO", "-"}, {nullptr, nullptr, nullptr}},
  };
  const Records r;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.requirement);
    const Document doc = r.Written(r.Inputs(c.requirement));
    EXPECT_EQ(At(doc, "TotalEnergyUse/Quse_RequirementExists"), c.quse[0]);
    EXPECT_EQ(At(doc, "TotalEnergyUse/Quse_RequirementFulfilled"), c.quse[1]);
    EXPECT_EQ(At(doc, "PrimaryEnergyUse/Qprim_RequirementExists"), c.qprim[0]);
    EXPECT_EQ(At(doc, "PrimaryEnergyUse/Qprim_RequirementFulfilled"), c.qprim[1]);
    EXPECT_EQ(At(doc, "MeanTransmittance/Uem_RequirementExists"), c.uem[0]);
    EXPECT_EQ(At(doc, "MeanTransmittance/Uem_RequirementFulfilled"), c.uem[1]);
    const Node overall = doc.document_element().select_single_node("Assessment/Directive_264_2020_OverallEvaluation");
    if (!c.overall[0]) {
      EXPECT_EQ(overall.child_count(), 0u);
    } else {
      EXPECT_EQ(ChildNames(overall),
                (std::vector<std::string>{"Requirements", "RequirementsAccordingTo", "RequirementsFulfilled"}));
      EXPECT_EQ(overall.select_single_node("Requirements").text(), c.overall[0]);
      EXPECT_EQ(overall.select_single_node("RequirementsAccordingTo").text(), c.overall[1]);
      EXPECT_EQ(overall.select_single_node("RequirementsFulfilled").text(), c.overall[2]);
    }
    // ModifiedElements follows for setting 3 even though the list of rows is empty.
    const std::vector<std::string> expected_root =
        c.requirement == 3 ? std::vector<std::string>{"Assessment", "ModifiedElements"}
                           : std::vector<std::string>{"Assessment"};
    EXPECT_EQ(ChildNames(doc.document_element()), expected_root);
  }
}

TEST(Assessment, ChangedElementsDecideTheOverallEvaluation) {
  Records r;
  ConstructionRow wall;
  // The row is marked as changed and its U of 0.3 exceeds Urc of 0.25. This single row turns the
  // overall YES that setting 3 gives without rows into NO.
  wall.Id = "SV1", wall.Changed = 1, wall.U = 0.3f, wall.Urc = 0.25f;
  r.rows.push_back(wall);
  const Document doc = r.Written(r.Inputs(3));
  EXPECT_EQ(At(doc, "Directive_264_2020_OverallEvaluation/RequirementsFulfilled"), "NO");
  EXPECT_EQ(doc.document_element().select_single_node("ModifiedElements/Constructions/NumberOfConstructions").text(), "1");
}

TEST(Assessment, ValuesClassesAndTheirForms) {
  Records r;
  const Document doc = r.Written(r.Inputs(0), ',');
  // Annual values are in MWh, so 4550 kWh reads 4,55. Uem of the building is written unrounded,
  // hence the 15 digits of the Single 0.35, although its class and test use two decimals.
  struct Case { const char* path; const char* text; };
  for (const Case c : {Case{"TotalEnergyUse/Quse_evlBuilding", "4,55"}, {"TotalEnergyUse/Quse_refBuilding_ABC", "6,5"},
                       {"TotalEnergyUse/Quse_evlBuilding_EnergyRelArea", "46"},
                       {"TotalEnergyUse/Quse_refBuilding_EnergyRelArea", "45"},
                       {"TotalEnergyUse/Quse_Classif", "A"},  // 46 against 0.7 x 65 = 45.5, rounded 46
                       {"PrimaryEnergyUse/Qprim_Classif", "A"},  // 100 against 0.8 x 125
                       {"MeanTransmittance/Uem_evlBuilding", "0,349999994039536"},
                       {"MeanTransmittance/Uem_Classif", "A"}})
    EXPECT_EQ(At(doc, c.path), c.text) << c.path;
  // Delivered energy is now 71 against 100 per m2, just above the class A limit of 70. Uem moves
  // from 0.35 to 0.36 against 0.50, which is also one step into class B.
  r.evl.sum_Qfuel[0] = 7100, r.abc.sum_Qfuel[0] = 10000, r.evl.Uem = 0.36f;
  const Document b = r.Written(r.Inputs(0));
  EXPECT_EQ(At(b, "TotalEnergyUse/Quse_Classif"), "B");
  EXPECT_EQ(At(b, "MeanTransmittance/Uem_Classif"), "B");
  // 7000 kWh over 100 m2 is 70, exactly 0.7 x 100, and the limit itself still belongs to class A.
  r.evl.sum_Qfuel[0] = 7000;
  EXPECT_EQ(At(r.Written(r.Inputs(0)), "TotalEnergyUse/Quse_Classif"), "A") << "on the boundary";
}

TEST(Assessment, EndUseClassesByTheirType) {
  Records r;
  // Heating is classified on annual energies including the auxiliary part, (400 + 40) / 500 =
  // 0.88. The rounded values per m2 would give 4 against 5, that is 0.80.
  r.evl.sum_QfuelH[0] = 400, r.evl.sum_QfuelAuxH[0] = 40;  // 4.4 per m2: classified on 440 against 500
  r.abc.sum_QfuelH[0] = 500;
  r.evl.sum_QfuelL[0] = 400;
  r.abc.sum_QfuelL[0] = 600;                               // lighting 4 against 6 per m2
  // Evaluated and reference cooling are equal, so a class could be formed. The empty text expected
  // below comes from the flag in the inputs, not from missing energy.
  r.evl.sum_QfuelC[0] = 100, r.abc.sum_QfuelC[0] = 100;
  const Document doc = r.Written(r.Inputs(0));
  EXPECT_EQ(At(doc, "EnergyUse_Heating/QuseH_evlBuilding"), "0.44");
  EXPECT_EQ(At(doc, "EnergyUse_Heating/QuseH_evlBuilding_EnergyRelArea"), "4");
  EXPECT_EQ(At(doc, "EnergyUse_Heating/QuseH_Classif"), "C") << "0.88 of the annual reference";
  EXPECT_EQ(At(doc, "EnergyUse_Lighting/QuseL_Classif"), "B") << "0.67 of the reference per m2";
  EXPECT_EQ(At(doc, "EnergyUse_Cooling/QuseC_Classif"), "") << "no cooled zone of reference type 1";
  EXPECT_EQ(At(doc, "EnergyUse_Ventilation/QuseF_Classif"), "") << "nothing to compare";
  AssessmentInputs cooled = r.Inputs(0);
  // Nothing but the flag differs from the inputs above, and the ratio 100 / 100 now gets its class
  // C.
  cooled.no_reference_cooling_in_type1_zones = false;
  EXPECT_EQ(At(r.Written(cooled), "EnergyUse_Cooling/QuseC_Classif"), "C");
}

TEST(Assessment, LimitedCalculationHasOnlyTheMeanTransmittance) {
  const Records r;
  // Setting 3 would normally add ModifiedElements. The limited calculation takes precedence and
  // leaves it out, together with the energy parts of Assessment.
  const Document doc = r.Written(r.Inputs(3, true));
  EXPECT_EQ(ChildNames(doc.document_element()), std::vector<std::string>{"Assessment"});
  EXPECT_EQ(ChildNames(doc.document_element().select_single_node("Assessment")),
            std::vector<std::string>{"MeanTransmittance"});
}

struct AssessmentSaveFixture : ResultsRunFixture {
  ConstructionLists lists;

  void SetUp() override { MakeRun(1, false); }

  std::string Saved() const {
    // Binary mode keeps the line ends as they are in the file, which the searches for \r\n depend
    // on. If the file does not exist, the result is an empty string.
    std::ifstream in(dir.path() / "Dum.exm", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST_F(AssessmentSaveFixture, SavedWithTheElapsedTimeLast) {
  rc->task.Record.set_i16("Pozadavek", 3);  // changed elements: their list follows the assessment
  ASSERT_TRUE(WriteAssessmentResults(doc, *rc, lists, '.'));
  const std::string bytes = Saved();
  // Assessment must follow the building's results directly. Searching for the neighbouring lines
  // as one text checks order and indentation together.
  EXPECT_NE(bytes.find("  <evlBuilding/>\r\n  <Assessment>\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("  </Assessment>\r\n  <ModifiedElements>\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("  </ModifiedElements>\r\n  <ElapsedCalculationTime/>\r\n</Building>\r\n"),
            std::string::npos)
      << "the elapsed time (empty below one second) last";
}

TEST_F(AssessmentSaveFixture, FailedSaveKeepsThePreviousFile) {
  {
    // The inner block closes the stream, so the old content is on disk before the save is
    // attempted.
    std::ofstream previous(dir.path() / "Dum.exm", std::ios::binary);
    previous << "previous";
  }
  // A directory already holding the working file's name prevents that file from being opened for
  // writing. The save therefore fails before the previous results could be replaced.
  std::filesystem::create_directory(dir.path() / "Dum.exm.part");  // the working file cannot be written
  EXPECT_FALSE(WriteAssessmentResults(doc, *rc, lists, '.'));
  EXPECT_EQ(Saved(), "previous");
}

}  // namespace
}  // namespace calc
