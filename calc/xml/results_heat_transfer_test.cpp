// Tests of the heat transfer sections of the results file: the coefficients with approximate bridges,
// the constructions written group by group (not in list order), the curtain wall's part rows left out,
// group titles compared exactly, and the groups' annual losses.
#include "calc/xml/results_heat_transfer.h"

#include <vector>

#include "calc/xml/results_run_fixture.h"

namespace calc {
namespace {

struct Call {
  int number;
  std::size_t position;
  std::string code;
  bool operator==(const Call&) const = default;
};

ConstructionRow Row(const char* group, const char* name, float loss) {
  ConstructionRow r;
  r.Group = group;
  r.Name = name;
  r.Loss = loss;
  return r;
}

TEST_F(ResultsRunFixture, ConstructionsGroupByGroupWithTheirLosses) {
  ConstructionLists lists;
  lists.Rows = {Row("Střechy", "Plochá", 100), Row("  Střechy ", "Šikmá", 50), Row("Stěny vnější", "Cihla", 400),
                Row("Výplně otvorů", "Okno", 300), Row("STĚNY VNĚJŠÍ", "Jiná", 999),
                Row("Lehký obvodový plášť", "LOP", 80), Row("Lehký obvodový plášť", "LOP - @#$transparent@#$", 7),
                Row("Lehký obvodový plášť", "LOP - @#$OPAQUE@#$ ", 9)};
  std::vector<Call> calls;
  const ConstructionWriter record = [&](platform::xml::Node constructions, int n, std::size_t position,
                                        std::string_view code) {
    EXPECT_EQ(constructions.name(), "Constructions");
    calls.push_back({n, position, std::string(code)});
  };
  bool ok = false;
  const ConstructionGroupLosses losses = WriteConstructionsSection(evl, lists, record, ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(calls, (std::vector<Call>{{1, 2, "EXTERNAL_WALL"}, {2, 0, "ROOF"}, {3, 1, "ROOF"},
                                      {4, 3, "WINDOW"}, {5, 5, "CURTAIN_WALL"}}));
  EXPECT_EQ(At("Constructions/TotNumber"), "5");
  EXPECT_EQ(losses, (ConstructionGroupLosses{400, 150, 0, 0, 0, 0, 300, 80}))
      << "the wall whose group differs in case and the curtain wall's parts count nowhere";
}

TEST_F(ResultsRunFixture, CoefficientsWithApproximateBridges) {
  MakeRun(2, true);
  Zone& a = rc->Zones.At(1);
  a.Hd = 100; a.HdTJ = 10; a.Hg = 20; a.HgTJ = 2; a.Hu = 30; a.HuTJ = 3; a.HtConstTemp = 5; a.Hv = 50;
  Zone& b = rc->Zones.At(2);
  b.VazbyPriblizne = true;
  b.Hd = 10; b.HdTJ = 1; b.Hg = 4; b.HgTJ = 0.5f; b.Hu = 6; b.HuTJ = 0.5f; b.Hv = 5;
  ASSERT_TRUE(WriteHeatTransferCoefficients(evl, BuildingZones{rc->Zones, 2}, '.'));
  // Ht = 155 + 20, Hd = 90 + 9, Hg = 18 + 4, Hu = 27 + 6, Htj = 15 + 1: the parts add up to Ht.
  EXPECT_EQ(At("HeatTransferCoeffs/H"), "230.000");
  EXPECT_EQ(At("HeatTransferCoeffs/Hv"), "55.000");
  EXPECT_EQ(At("HeatTransferCoeffs/Ht/Ht"), "175.000");
  EXPECT_EQ(At("HeatTransferCoeffs/Ht/Hd"), "99.000");
  EXPECT_EQ(At("HeatTransferCoeffs/Ht/Hg"), "22.000");
  EXPECT_EQ(At("HeatTransferCoeffs/Ht/Hu"), "33.000");
  EXPECT_EQ(At("HeatTransferCoeffs/Ht/Hc"), "5.000");
  EXPECT_EQ(At("HeatTransferCoeffs/Ht/Hs"), "0.000");
  EXPECT_EQ(At("HeatTransferCoeffs/Ht/Htj"), "16.000");
}

// With a decimal comma the values take it; the evaluated building's Hs keeps its point.
TEST_F(ResultsRunFixture, CoefficientsWithADecimalCommaKeepThePointOfHs) {
  MakeRun(1, false);
  rc->Zones.At(1).Hd = 99;
  ASSERT_TRUE(WriteHeatTransferCoefficients(evl, BuildingZones{rc->Zones, 1}, ','));
  EXPECT_EQ(At("HeatTransferCoeffs/Ht/Hd"), "99,000");
  EXPECT_EQ(At("HeatTransferCoeffs/Ht/Hs"), "0.000");
}

}  // namespace
}  // namespace calc
