// Tests of the results document as a whole: its name, when it is saved after the evaluated building,
// the mean transmittance, and the saved bytes ending with the elapsed time.
#include "calc/xml/results_document.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "testsupport/temp_dir.h"

namespace calc {
namespace {

TEST(ResultsDocument, NameAndWhenItIsSaved) {
  EXPECT_EQ(ResultsFilePath("/t/Dum."), std::filesystem::path("/t/Dum.exm"));
  struct Case { bool reference, incomplete, mean_u_only, saves; };
  for (const Case c : {Case{false, false, false, true}, Case{false, true, true, true}, Case{true, false, false, false},
                       Case{true, true, false, true}, Case{true, true, true, false}, Case{true, false, true, false}})
    EXPECT_EQ(SavesAfterEvaluatedBuilding(c.reference, c.incomplete, c.mean_u_only), c.saves)
        << c.reference << c.incomplete << c.mean_u_only;
}

TEST(ResultsDocument, MeanTransmittanceAndSavedEnd) {
  testsupport::TempDir dir;
  platform::xml::Document document;
  ResultsRootValues values;
  values.TaskName = "Dům";
  const auto evl = StartResultsDocument(document, values, ',');
  ASSERT_TRUE(evl);
  ASSERT_TRUE(WriteMeanTransmittance(*evl, 30, 100, ','));
  const auto path = dir.path() / "Dum.exm";
  ASSERT_TRUE(FinishResultsDocument(document, "00:00:02", path));
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  const std::string text = bytes.str();
  EXPECT_NE(text.find("  <evlBuilding>\r\n    <MeanTransmittance>\r\n      <Ht>30</Ht>\r\n      <A>100</A>\r\n"
                      "      <Uem>0,30</Uem>\r\n    </MeanTransmittance>\r\n  </evlBuilding>\r\n"
                      "  <ElapsedCalculationTime>00:00:02</ElapsedCalculationTime>\r\n</Building>\r\n"),
            std::string::npos)
      << text;

  // Without envelope area the mean reads 0.00.
  platform::xml::Document second;
  const auto evl2 = StartResultsDocument(second, values, '.');
  ASSERT_TRUE(evl2);
  ASSERT_TRUE(WriteMeanTransmittance(*evl2, 5, 0, '.'));
  EXPECT_EQ(evl2->first_child().first_child().next_sibling().next_sibling().own_text(), "0.00");
}

}  // namespace
}  // namespace calc
