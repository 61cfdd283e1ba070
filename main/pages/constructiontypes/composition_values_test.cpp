// The values a construction type hands to the envelope records.
#include "main/pages/constructiontypes/composition_values.h"

#include <gtest/gtest.h>

namespace constructiontypes {
namespace {

using common::records::new_composition_record;

CompositionRecord Layered(float rsi, float rse, std::initializer_list<std::pair<float, float>> layers) {
  auto r = new_composition_record();
  r.set_f32("Rsi", rsi);
  r.set_f32("Rse", rse);
  std::size_t i = 0;
  for (const auto& [d, la] : layers) {
    r.set_i16("Pouzit", 1, i);
    r.set_f32("D", d, i);
    r.set_f32("La", la, i);
    ++i;
  }
  return r;
}

CompositionRecord Direct(float u, const char* code, int doubleShell = 0, int flow = 0) {
  auto r = new_composition_record();
  r.set_i16("ZadaniU", 1);
  r.set_f32("Uprimo", u);
  r.set_text("KodTypu", code);
  r.set_i16("Dvouplastova", static_cast<int16_t>(doubleShell));
  r.set_i16("SmerToku", static_cast<int16_t>(flow));
  return r;
}

TEST(SurfaceResistanceSum, ByCodeShellAndHeatFlow) {
  struct Case { const char* code; int shell, flow; float sum; };
  for (const Case& c : {Case{"WallExtH22", 1, 0, 0.26f}, {"WallExtH22", 0, 0, 0.17f}, {" FloorAtt11 ", 0, 0, 0.20f},
                        {"wallexth22", 1, 0, 0.17f}, {"CeilIntU11", 0, 0, 0.34f}, {"CeilIntU11", 0, 1, 0.20f},
                        {"CeilIntU11", 0, 2, 0.27f}, {"RoofFlat11", 1, 0, 0.20f}, {"FloorExt11", 0, 0, 0.21f},
                        {"WallGrou11", 0, 0, 0.13f}, {"IndivInput", 1, 1, 0.17f}, {"", 0, 0, 0.17f}})
    EXPECT_FLOAT_EQ(SurfaceResistanceSum(c.code, c.shell, c.flow), c.sum) << c.code << c.shell << c.flow;
}

TEST(CompositionValues, LayersGiveRoundedUAndR) {
  // 0.13 + 0.3/0.6 + 0.1/0.04 + 0.04 = 3.17 -> U = 0.315457 -> 0.315
  auto r = Layered(0.13f, 0.04f, {{0.3f, 0.6f}, {0.1f, 0.04f}});
  EXPECT_FLOAT_EQ(CompositionU(r), 0.315f);
  EXPECT_NEAR(CompositionR(r), 3.0f, 1e-6);
  EXPECT_EQ(EqualResistanceFlag(r), 0);
  // A layer not counted in U, one not in use, and a zero conductivity leave the sum.
  r.set_i16("Nezapocitat", 1, 1);
  r.set_i16("Pouzit", 1, 2);
  r.set_f32("D", 0.2f, 2);
  r.set_i16("Pouzit", 1, 3);
  r.set_f32("D", 0.5f, 3);
  r.set_f32("La", 0.0f, 3);
  EXPECT_NEAR(LayerResistance(r), 0.5f, 1e-6);  // rows 3 and 4 have no conductivity
  r.set_f32("DeltaU", 0.02f);
  EXPECT_FLOAT_EQ(CompositionU(r), 1.513f);  // 1/0.67 + 0.02 = 1.51254
  EXPECT_FALSE(HasNoThermalValue(r));
  EXPECT_TRUE(HasNoThermalValue(new_composition_record()));
  EXPECT_EQ(CompositionU(new_composition_record()), 0.0f);
}

TEST(CompositionValues, HalfwayValuesRoundAsByHand) {
  // 0.13 + 0.63 + 0.04 = 0.8 -> U = 1.25 + 0.0005 = 1.2505 -> 1.251; R = 1/3.2 - 0.17 = 0.1425 -> 0.143
  auto layered = Layered(0.13f, 0.04f, {{0.63f, 1.0f}});
  layered.set_f32("DeltaU", 0.0005f);
  EXPECT_FLOAT_EQ(CompositionU(layered), 1.251f);
  EXPECT_FLOAT_EQ(CompositionR(Direct(3.2f, "WallExtH11")), 0.143f);
}

TEST(CompositionValues, DirectUKeepsItsValueAndTakesRsByCode) {
  const auto r = Direct(0.25f, "WallExtH11", 1);
  EXPECT_FLOAT_EQ(CompositionU(r), 0.25f);
  EXPECT_NEAR(CompositionR(r), 4.0f - 0.26f, 1e-5);
  EXPECT_NEAR(CompositionR(r, true), 4.0f - 0.13f, 1e-5);
  EXPECT_EQ(EqualResistanceFlag(r), 0);
  EXPECT_EQ(CompositionR(Direct(0.0f, "WallExtH11")), 0.0f);
  EXPECT_TRUE(HasNoThermalValue(Direct(0.0f, "WallExtH11")));
}

TEST(OverviewU, CountsAsTheListShowsIt) {
  // One layer 0.3 / 0.039 with ΔU 0.02: 1 / (0.13 + 7.6923 + 0.04) + 0.02 = 0.1472.
  auto r = Layered(0.13f, 0.04f, {{0.3f, 0.039f}});
  r.set_f32("DeltaU", 0.02f);
  EXPECT_NEAR(OverviewU(r, true), 0.1472f, 1e-4);
  // A negative surface resistance stands for the usual one; 0 counts as 0.
  auto negative = Layered(-1.0f, 0.04f, {{0.3f, 0.039f}});
  EXPECT_NEAR(OverviewU(negative, true), 1.0f / (0.13f + 0.3f / 0.039f + 0.04f), 1e-6);
  auto zero = Layered(0.0f, 0.04f, {{0.3f, 0.039f}});
  EXPECT_NEAR(OverviewU(zero, true), 1.0f / (0.3f / 0.039f + 0.04f), 1e-6);
  // The list reads a stored 0.03949 as 0.0395; the form counts it as entered.
  auto fine = Layered(0.13f, 0.04f, {{0.3f, 0.03949f}});
  EXPECT_NEAR(OverviewU(fine, true), 1.0f / (0.17f + 0.3f / 0.0395f), 1e-6);
  EXPECT_NEAR(OverviewU(fine, false), 1.0f / (0.17f + 0.3f / 0.03949f), 1e-6);
  // A stored 0.03035 (a float just below it) reads 0.0304 as the form shows it, seven significant
  // digits first: the list's 0,100 = 1 / (0.17 + 9.8684), not 0,099 from 0.0303.
  auto half = Layered(0.13f, 0.04f, {{0.3f, 0.03035f}});
  EXPECT_NEAR(OverviewU(half, true), 1.0f / (0.17f + 0.3f / 0.0304f), 1e-6);
  // A directly entered U is taken as it is: ΔU is not added.
  auto direct = Direct(0.25f, "WallExtH22");
  direct.set_f32("DeltaU", 0.05f);
  EXPECT_FLOAT_EQ(OverviewU(direct, true), 0.25f);
}

TEST(HasNoThermalValue, NegativeThicknessLowersTheSum) {
  // 0.1/0.05 - 0.3/0.1 = -1: no thermal value, although the other sums skip the negative layer.
  auto r = Layered(0.13f, 0.04f, {{0.1f, 0.05f}, {-0.3f, 0.1f}});
  EXPECT_TRUE(HasNoThermalValue(r));
  EXPECT_NEAR(LayerResistance(r), 2.0f, 1e-6);
  r.set_i16("Nezapocitat", 1, 1);  // left out of U, the layer leaves this sum too
  EXPECT_FALSE(HasNoThermalValue(r));
}

TEST(CompositionValues, RenovationStatusAndZoneRequirement) {
  auto r = new_composition_record();
  const std::optional<short> expected[] = {std::nullopt, 1, 0, 2, 3};
  for (int16_t s = 0; s < 5; ++s) {
    r.set_i16("ZmenaNZU", s);
    EXPECT_EQ(RenovationStatus(r), expected[s]) << s;
  }
  r.set_f32("UN20", 0.5f);
  r.set_text("KodTypu", "WallExtH11");
  const auto at20 = RequirementForZone(r, 20.0f);
  EXPECT_FLOAT_EQ(at20.un, 0.30f);
  EXPECT_FLOAT_EQ(at20.urq, 0.30f);
  EXPECT_FLOAT_EQ(at20.urc, 0.25f);
  // No readable zone temperature, a 2022 code and the individual code keep only UN,20.
  for (const auto& [code, theta] : {std::pair{"WallExtH11", -100.0f}, {"WallExtH22", 20.0f}, {"IndivInput", 20.0f}}) {
    r.set_text("KodTypu", code);
    const auto z = RequirementForZone(r, theta);
    EXPECT_FLOAT_EQ(z.un, 0.5f) << code;
    EXPECT_LE(z.urq, 0.0f) << code;
  }
}

}  // namespace
}  // namespace constructiontypes

#include "main/pages/constructiontypes/composition_layers.h"

namespace constructiontypes {
namespace {

TEST(PermuteLayers, EveryPerLayerValueMovesWithItsLayerAndTwiceRestores) {
  auto r = common::records::new_composition_record();
  for (std::size_t i = 0; i < 5; ++i) {
    r.set_i16("Pouzit", i == 3 ? 0 : 1, i);
    r.set_text("NazevVrstvy", "Vrstva " + std::to_string(i), i);
    r.set_f32("D", 0.1f * static_cast<float>(i + 1), i);
    r.set_f32("Spad2", static_cast<float>(i), common::records::at_layer(i, 7));
    r.set_text("VypL_Texty", "M" + std::to_string(i), common::records::at_layer(i, 9));
    r.set_i32("RezervaVrstvy2", static_cast<int32_t>(i), common::records::at_layer(i, 15));
    r.set_text("BarvaPopis", "pozn " + std::to_string(i), i);
  }
  r.set_i16("RezervaVrstvy6", 9, 0);  // stays with its slot
  const auto original = r;
  PermuteLayers(r, ReversedOrder(5));
  EXPECT_EQ(r.text("NazevVrstvy", 0), "Vrstva 4");
  EXPECT_EQ(r.i16("Pouzit", 1), 0);  // the empty row 3 became row 1
  EXPECT_FLOAT_EQ(r.f32("D", 4), 0.1f);
  EXPECT_FLOAT_EQ(r.f32("Spad2", common::records::at_layer(0, 7)), 4.0f);
  EXPECT_EQ(r.text("VypL_Texty", common::records::at_layer(4, 9)), "M0");
  EXPECT_EQ(r.i32("RezervaVrstvy2", common::records::at_layer(0, 15)), 4);
  EXPECT_EQ(r.text("BarvaPopis", 0), "pozn 4");
  EXPECT_EQ(r.i16("RezervaVrstvy6", 0), 9);
  PermuteLayers(r, ReversedOrder(5));
  EXPECT_EQ(r, original);
  PermuteLayers(r, MovedUpOrder(2));
  EXPECT_EQ(r.text("NazevVrstvy", 1), "Vrstva 2");
  EXPECT_EQ(r.text("NazevVrstvy", 2), "Vrstva 1");
}

}  // namespace
}  // namespace constructiontypes
