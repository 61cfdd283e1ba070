// Tests of the national evaluation in the register export: the classes of the scale, the per-use
// indicators with their thresholds, the fulfilment of the decree with its warnings, the element order.
#include <gtest/gtest.h>

#include <memory>

#include "calc/xml/register_export_evaluation.h"
#include "calc/xml/register_export_test_support.h"

namespace calc {
namespace {

using namespace register_test;

// The three buildings of an evaluation over an energy reference area of 100 m2.
struct Buildings {
  std::unique_ptr<Building> evaluated = std::make_unique<Building>();
  std::unique_ptr<Building> reference = std::make_unique<Building>();
  std::unique_ptr<Building> scale = std::make_unique<Building>();
  std::vector<std::string> warnings;
  bool changed_elements_pass = true;

  RegisterEvaluationInputs Inputs(int requirement, bool cooling_class = true) {
    return {*evaluated, *reference, *scale, 100.0f, cooling_class, requirement,
            [this] { return changed_elements_pass; },
            [this](const std::string& text) { warnings.push_back(text); }};
  }
};

platform::xml::Document Evaluated(const RegisterEvaluationInputs& in) {
  auto doc = PenbDocument();
  EXPECT_TRUE(WriteRegisterEvaluation(Penb(doc), in));
  return doc;
}

TEST(RegisterEvaluation, ClassesOfTheScaleAndTheReferenceValues) {
  Buildings b;
  b.evaluated->sum_Qfuel[0] = 12040;  // 120.4 kWh/m2 -> 120, rounded boundaries 70 90 120 150 ... -> C
  b.scale->sum_Qfuel[0] = 10000;
  b.reference->sum_Qfuel[0] = 11049;
  b.evaluated->CelkPrimEnergie = 9000;  // 90 against 100: boundaries 80, 120 -> B
  b.scale->CelkPrimEnergie = 10000;
  b.evaluated->Uem = 0.404f;  // 0.40 against 0.50: above 0.35, not above 0.45 -> B
  b.scale->Uem = 0.5f;
  b.reference->Uem = 0.45f;
  b.evaluated->sum_Qh[0] = 5556;  // 55.56 kWh/m2
  const auto doc = Evaluated(b.Inputs(4));
  std::string names;
  for (const auto& child : Penb(doc).children()) names += child.name() + " ";
  EXPECT_EQ(names,
            "celkovaDodanaEnergie celkovaDodanaEnergieRef neobnovitelnaPrimarniEnergie "
            "neobnovitelnaPrimarniEnergieRef soucinitelProstupuTepla soucinitelProstupuTeplaRef mernaPotrebaTeplaVyt "
            "mernaPotrebaTeplaVytRef podilEnergonositeluDodaneEnergii splneniVyhlasky ");
  EXPECT_EQ(TextAt(Penb(doc), "celkovaDodanaEnergie"), "120");
  EXPECT_EQ(AttributeAt(Penb(doc), "celkovaDodanaEnergie", "zatrideni"), "C");
  EXPECT_EQ(TextAt(Penb(doc), "celkovaDodanaEnergieRef"), "110");
  EXPECT_EQ(AttributeAt(Penb(doc), "neobnovitelnaPrimarniEnergie", "zatrideni"), "B");
  EXPECT_EQ(TextAt(Penb(doc), "soucinitelProstupuTepla"), "0.40");
  EXPECT_EQ(AttributeAt(Penb(doc), "soucinitelProstupuTepla", "zatrideni"), "B");
  EXPECT_EQ(TextAt(Penb(doc), "soucinitelProstupuTeplaRef"), "0.45");
  EXPECT_EQ(TextAt(Penb(doc), "mernaPotrebaTeplaVyt"), "55.6");
  EXPECT_EQ(TextAt(Penb(doc), "splneniVyhlasky"), "Nehodnotí se");
  EXPECT_TRUE(b.warnings.empty());
}

TEST(RegisterEvaluation, FallbackClassesWithoutAScale) {
  Buildings b;
  b.evaluated->sum_Qfuel[0] = 5000;
  b.evaluated->Uem = 0.3f;
  b.scale->Uem = 0.5f;
  auto in = b.Inputs(4);
  in.reference_area = 0;  // A = 1: the specific values are the totals
  const auto doc = Evaluated(in);
  EXPECT_EQ(AttributeAt(Penb(doc), "celkovaDodanaEnergie", "zatrideni"), "G");
  EXPECT_EQ(TextAt(Penb(doc), "celkovaDodanaEnergie"), "5000");
  EXPECT_EQ(AttributeAt(Penb(doc), "neobnovitelnaPrimarniEnergie", "zatrideni"), "G");

  b.evaluated->Uem = 0;
  const auto no_uem = Evaluated(b.Inputs(4));
  EXPECT_EQ(AttributeAt(Penb(no_uem), "soucinitelProstupuTepla", "zatrideni"), "A");
  EXPECT_EQ(TextAt(Penb(no_uem), "soucinitelProstupuTepla"), "0.00");
  b.evaluated->Uem = 0.3f;
  b.scale->Uem = 0;
  const auto no_scale = Evaluated(b.Inputs(4));
  EXPECT_EQ(AttributeAt(Penb(no_scale), "soucinitelProstupuTepla", "zatrideni"), "G");
  EXPECT_EQ(TextAt(Penb(no_scale), "soucinitelProstupuTepla"), "0.30");
}

TEST(RegisterEvaluation, NegativePrimaryEnergyIsWrittenAsZero) {
  // A building that exports more photovoltaic electricity than it takes has a negative non-renewable
  // primary energy; the register reads 0 for it, also when the value per area rounds to zero.
  for (const float primary : {-30.0f, -2500.0f}) {
    Buildings b;
    b.evaluated->CelkPrimEnergie = primary;
    b.scale->CelkPrimEnergie = 10000;
    const auto doc = Evaluated(b.Inputs(4));
    EXPECT_EQ(TextAt(Penb(doc), "neobnovitelnaPrimarniEnergie"), "0") << primary;
    EXPECT_EQ(AttributeAt(Penb(doc), "neobnovitelnaPrimarniEnergie", "zatrideni"), "A") << primary;
  }
}

TEST(RegisterEvaluation, UsesWithTheirThresholdsAndConditions) {
  Buildings b;
  // Heating 4.49 kWh/m2 rounds to 4, below 5: the totals decide, 449 against 400 is above 1.1 -> D
  // (the rounded values 4 against 4 would give C).
  b.evaluated->sum_QfuelH[0] = 400;
  b.evaluated->sum_QfuelAuxH[0] = 49;
  b.scale->sum_QfuelH[0] = 400;
  // Hot water 30 against 40 per m2: 0.75 -> B by the values per area.
  b.evaluated->sum_QfuelW[0] = 3000;
  b.scale->sum_QfuelW[0] = 4000;
  b.evaluated->sum_QfuelC[0] = 1000;  // cooling energy, but no cooled reference zone of type 1
  const auto doc = Evaluated(b.Inputs(4, false));
  EXPECT_EQ(TextAt(Penb(doc), "vytapeni"), "4");
  EXPECT_EQ(AttributeAt(Penb(doc), "vytapeni", "zatrideni"), "D");
  EXPECT_EQ(AttributeAt(Penb(doc), "teplaVoda", "zatrideni"), "B");
  EXPECT_TRUE(Penb(doc).select_single_node("chlazeni").empty());
  EXPECT_TRUE(Penb(doc).select_single_node("uprVlhkosti").empty());
  EXPECT_TRUE(Penb(doc).select_single_node("osvetleni").empty());

  const auto cooled = Evaluated(b.Inputs(4, true));
  EXPECT_EQ(TextAt(Penb(cooled), "chlazeni"), "10");
  EXPECT_EQ(Penb(cooled).select_single_node("chlazeni").next_sibling().name(), "teplaVoda");
}

TEST(RegisterEvaluation, FulfilmentByRequirementWithItsWarnings) {
  Buildings b;
  b.evaluated->Uem = b.reference->Uem = 0.4f;
  b.evaluated->sum_Qfuel[0] = 9000;  // better delivered energy
  b.reference->sum_Qfuel[0] = 10000;
  b.evaluated->CelkPrimEnergie = 12000;  // worse primary energy
  b.reference->CelkPrimEnergie = 10000;
  EXPECT_EQ(DecreeFulfilment(b.Inputs(0)), "Ne");
  EXPECT_TRUE(b.warnings.empty());
  EXPECT_EQ(DecreeFulfilment(b.Inputs(2)), "Ano");
  EXPECT_EQ(DecreeFulfilment(b.Inputs(1)), "Ne");
  ASSERT_EQ(b.warnings.size(), 1u);
  EXPECT_EQ(b.warnings[0], RequirementWarningA());
  EXPECT_NE(b.warnings[0].find("nevyhovující.\r\n\r\nPři hodnocení podle § 6, odst. 2b"), std::string::npos);

  b.warnings.clear();
  std::swap(b.evaluated->sum_Qfuel, b.reference->sum_Qfuel);  // worse delivered energy
  std::swap(b.evaluated->CelkPrimEnergie, b.reference->CelkPrimEnergie);  // better primary energy
  EXPECT_EQ(DecreeFulfilment(b.Inputs(2)), "Ne");
  EXPECT_EQ(b.warnings, std::vector<std::string>{RequirementWarningB()});

  b.changed_elements_pass = false;
  EXPECT_EQ(DecreeFulfilment(b.Inputs(3)), "Ne");
  b.changed_elements_pass = true;
  EXPECT_EQ(DecreeFulfilment(b.Inputs(3)), "Ano");
  EXPECT_EQ(DecreeFulfilment(b.Inputs(4)), "Nehodnotí se");
  EXPECT_EQ(DecreeFulfilment(b.Inputs(5)), std::nullopt);
  const auto doc = Evaluated(b.Inputs(5));
  EXPECT_TRUE(Penb(doc).select_single_node("splneniVyhlasky").empty());
}

}  // namespace
}  // namespace calc
