// The equipment page's code tables against their published values: carrier factors, cogeneration
// efficiencies, cooling factors, condenser coefficients, fan powers, heat-pump factors and the
// fan-control curves; the row texts and the completeness rules of a type.
#include "main/pages/equipmenttypes/equipment_codes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <limits>

#include "common/carrier_factors.h"
#include "main/pages/equipmenttypes/equipment_rules.h"

namespace pages::equipment {
namespace {

using common::records::EquipmentRecord;

// Each row is one carrier code with the factors expected for it. The edition is passed explicitly,
// so the figures do not depend on the day the test runs.
TEST(EquipmentCodes, CarrierFactorsByCode) {
  struct Row {
    int code;
    float primary, co2;
    bool asks;
  };
  // A CO2 factor of 0 has two meanings here. Codes 8 to 11 pair it with the flag that the value is
  // asked for, while 6, 7 and 12 have 0 without that flag, so the number alone cannot tell the two
  // cases apart.
  const Row rows[] = {{0, 1.0f, 0.2f, false},  {1, 1.0f, 0.33f, false}, {2, 1.0f, 0.352f, false},
                      {3, 1.2f, 0.237f, false}, {4, 1.2f, 0.279f, false}, {5, 2.6f, 0.86f, false},
                      {6, 0.2f, 0, false},      {7, 0.1f, 0, false},      {8, 0.2f, 0, true},
                      {9, 0.9f, 0, true},       {10, 1.3f, 0, true},      {11, 1.2f, 0, true},
                      {12, 0, 0, false}};
  for (const Row& row : rows) {
    const auto f = common::CarrierFactorsOfCode(row.code, common::FactorEdition::kDecree2020);
    // The lines below dereference the optional, so a missing code has to end the test here instead
    // of merely being recorded.
    ASSERT_TRUE(f) << row.code;
    EXPECT_FLOAT_EQ(f->primary, row.primary) << row.code;
    EXPECT_FLOAT_EQ(f->co2, row.co2) << row.code;
    EXPECT_EQ(common::CarrierAsksForCo2(row.code), row.asks) << row.code;
  }
  EXPECT_FALSE(common::CarrierFactorsOfCode(13, common::FactorEdition::kDecree2020));  // the user's own carrier
  // 14 is the first code past the carrier list and -1 lies below it. Both must give no factors,
  // just like the user's own carrier 13.
  EXPECT_FALSE(common::CarrierFactorsOfCode(14, common::FactorEdition::kDecree2020));
  EXPECT_FALSE(common::CarrierFactorsOfCode(-1, common::FactorEdition::kDecree2020));
}

TEST(EquipmentCodes, CogenerationAndColdSources) {
  struct Chp {
    int type;
    float heating, dhw, electric;
  };
  // These are samples of the fifteen prescribed types. Whole percentages are exact in a float, so
  // plain equality is enough below.
  for (const Chp& c : {Chp{0, 53, 53, 30}, Chp{3, 85, 85, 9}, Chp{6, 50, 50, 30}, Chp{9, 53, 53, 4},
                       Chp{11, 60, 60, 35}, Chp{14, 80, 80, 20}}) {
    const auto p = ChpPreset(c.type);
    ASSERT_TRUE(p) << c.type;
    EXPECT_EQ(p->heating, c.heating);
    EXPECT_EQ(p->dhw, c.dhw);
    EXPECT_EQ(p->electric, c.electric);
  }
  EXPECT_FALSE(ChpPreset(kGeneralChpType));
  // The position is the cold-source type. Position 10 is kFreeCoolingType with its very large
  // factor, and the absorption types 9 and 12 share 0.7.
  const float eer[] = {3.7f, 3.0f, 4.1f, 3.4f, 5.0f, 2.6f, 2.7f, 2.9f, 4.0f, 0.7f, 1000000.0f, 3.0f, 0.7f};
  for (int t = 0; t < 13; ++t) {
    EXPECT_FLOAT_EQ(ColdSourcePresetOf(t)->eer, eer[t]) << t;
    // Only types 11 and 12 let the user change the factor. The two absorption types therefore
    // differ: 9 is fixed and 12 is editable.
    EXPECT_EQ(ColdSourcePresetOf(t)->editable, t >= 11) << t;
    EXPECT_EQ(ColdSourcePresetOf(t)->absorption, t == 9 || t == 12) << t;
  }
}

TEST(EquipmentCodes, CondenserCooling) {
  EXPECT_FLOAT_EQ(CondenserPresetOf(4)->powerFactor, 0.045f);
  EXPECT_FLOAT_EQ(CondenserPresetOf(4)->operationFactor, 0.08f);
  EXPECT_FLOAT_EQ(CondenserPresetOf(9)->operationFactor, 0.65f);
  EXPECT_FLOAT_EQ(CondenserPresetOf(10)->operationFactor, 0.90f);
  EXPECT_FALSE(CondenserPresetOf(kGeneralCondenser));
  // Air-cooled sources take direct air cooling, water-cooled never; free and general types keep theirs.
  EXPECT_EQ(ConsistentCondenserMethod(1, 0), kDirectAirCondenser);
  // The general method fits every type, so an air-cooled source that already has it is not pushed
  // back to direct air cooling.
  EXPECT_EQ(ConsistentCondenserMethod(1, kGeneralCondenser), kGeneralCondenser);
  // A water-cooled source that loses direct air cooling falls to the general method 11, not to one
  // of the methods 0 to 9.
  EXPECT_EQ(ConsistentCondenserMethod(2, kDirectAirCondenser), kGeneralCondenser);
  EXPECT_EQ(ConsistentCondenserMethod(2, 3), 3);
  // With no type chosen the rule is that of an air-cooled source, so method 3 becomes 10.
  EXPECT_EQ(ConsistentCondenserMethod(-1, 3), kDirectAirCondenser);
  EXPECT_EQ(ConsistentCondenserMethod(10, 3), 3);
}

TEST(EquipmentCodes, FanPowersFollowTheNumberOfFans) {
  const char* texts[] = {"500", "750", "1250", "2000", "875", "1375", "1000", "4000", "2750"};
  // The comparison is by content, and the text must match exactly because it is what the item
  // writes into the field. The powers do not rise with the item number, so the order of this array
  // matters.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(TypicalFanPowerText(i), texts[i]);
  EXPECT_EQ(TypicalFanPowerText(-1), "");
  // An item from the wrong group moves to the first item of the right one: device type 3 has two
  // fans, so the single-fan item 2 becomes 6. Below, type 0 turns item 8 into 0, while type 5
  // keeps 7 because it already fits.
  EXPECT_EQ(ConsistentFanPowerItem(3, 2), 6);
  EXPECT_EQ(ConsistentFanPowerItem(0, 8), 0);
  EXPECT_EQ(ConsistentFanPowerItem(5, 7), 7);
  // No device type counts as a single fan, so the two-fan item 7 falls back to 0.
  EXPECT_EQ(ConsistentFanPowerItem(-1, 7), 0);
}

TEST(EquipmentCodes, HeatPumpFactors) {
  struct Row {
    int type, outlet, dhw;
    float heating, dhwFactor, nominal;
  };
  // The heating factor follows the outlet index, the hot-water factor its own temperature index,
  // and the nominal factor the type alone. The last row shows this: with both indexes at -1 the
  // first two fall back to 2.0, yet the nominal factor stays 4.3 as in the first row.
  for (const Row& r : {Row{0, 0, 0, 4.6f, 3.7f, 4.3f}, Row{1, 1, 2, 2.9f, 1.9f, 3.1f}, Row{1, 0, 1, 3.2f, 2.4f, 3.1f},
                       Row{2, 2, 2, 3.9f, 2.1f, 5.1f}, Row{3, 0, 0, 2.0f, 2.0f, 2.0f}, Row{0, -1, -1, 2.0f, 2.0f, 4.3f}}) {
    const auto f = HeatPumpDefaultFactors(r.type, r.outlet, r.dhw);
    EXPECT_FLOAT_EQ(f.heating, r.heating) << r.type << r.outlet;
    EXPECT_FLOAT_EQ(f.dhw, r.dhwFactor) << r.type << r.dhw;
    EXPECT_FLOAT_EQ(f.nominal, r.nominal) << r.type;
  }
}

TEST(EquipmentCodes, ControlCurvesAndChart) {
  // One row per control system 1 to 3, one column per flow from 20 to 90 % in steps of 10, all to
  // two decimals.
  const float expected[3][8] = {{0.68f, 0.58f, 0.54f, 0.54f, 0.58f, 0.66f, 0.75f, 0.87f},
                                {0.38f, 0.34f, 0.35f, 0.40f, 0.47f, 0.58f, 0.70f, 0.84f},
                                {0.19f, 0.19f, 0.23f, 0.29f, 0.39f, 0.51f, 0.65f, 0.82f}};
  for (int system = 1; system <= 3; ++system) {
    const auto y = ControlFactorsOf(system);
    ASSERT_TRUE(y);
    // The curve value is rounded to two decimals before it is compared, so a result of 0.684 would
    // match an expected 0.68. The small tolerance only absorbs the float representation.
    for (int k = 0; k < 8; ++k)
      EXPECT_NEAR(std::round((*y)[k] * 100) / 100, expected[system - 1][k], 1e-6) << system << " " << k;
  }
  EXPECT_EQ(ControlFactorsOf(5)->front(), 1.0f);
  EXPECT_FALSE(ControlFactorsOf(kOwnControlSystem));
  // The first two values lie outside 0..1 on purpose, to exercise the clipping at both ends. The
  // rest are 0.5, which makes it visible below when the last chart point is copied from the 90 %
  // value.
  const std::array<float, 8> entered{1.5f, -0.2f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
  const auto calculated = ControlFactorChartPoints(kOwnControlSystem, entered, true);
  EXPECT_EQ(calculated[0], 1.0f);  // clipped
  EXPECT_EQ(calculated[1], 0.0f);
  EXPECT_EQ(calculated[8], 1.0f);
  // Point k stands for 20 + 10k %, so point 8 is full flow, for which nothing is entered. Without
  // calculation it repeats the 90 % value 0.5; with it, as above, it is 1.
  EXPECT_EQ(ControlFactorChartPoints(kOwnControlSystem, entered, false)[8], 0.5f);
  // A fixed system ignores the entered values. Its cubic is evaluated at x = 1 in single
  // precision, hence a tolerance instead of equality.
  EXPECT_NEAR(ControlFactorChartPoints(1, entered, true)[8], 1.0f, 1e-4);
  EXPECT_EQ(ControlFactorChartPoints(-1, entered, true)[4], 0.0f);
}

TEST(EquipmentRules, RowTextsAndCompleteness) {
  // The two flags are separate rules and may disagree. A boiler for both uses with 92.4 and 0 is
  // complete enough to close but is still marked in the overview.
  struct Case {
    int16_t kind, sub, use;
    float a, b;
    const char* type;
    const char* figure;
    bool incomplete;  // the closing check's rule
    bool marked;      // the overview row's attention mark
  };
  // a, b: the heating and hot-water figure of a heat source, else the kind's main value.
  const Case cases[] = {
      {0, 0, 2, 92.4f, 0, "zdroj tepla - kotel a obdoba", "92 + ---", false, true},
      {0, 0, 2, 0, 95, "zdroj tepla - kotel a obdoba", "--- + 95 %", false, true},
      {0, 0, 2, 92, 95, "zdroj tepla - kotel a obdoba", "92 + 95 %", false, false},
      {0, 0, 0, 0, 95, "zdroj tepla - kotel a obdoba", "---", true, true},
      {0, 0, 0, 89.6f, 0, "zdroj tepla - kotel a obdoba", "90 %", false, false},
      {0, 0, 0, 0.3f, 0, "zdroj tepla - kotel a obdoba", "0 %", false, false},
      {0, 3, 0, 0, 0, "zdroj tepla - soustava zásobování tepelnou energií", "---", false, true},
      {0, 1, 0, 3.45f, 0, "zdroj tepla - tepelné čerpadlo", "3,5", false, false},
      {0, 2, 1, 0, 53, "zdroj tepla - kogenerační jednotka", "53 %", false, true},  // no electrical efficiency
      {1, 10, 0, 0, 0, "zdroj chladu - adiabatické nebo volné chlazení", "---", true, true},
      {1, 10, 0, 2.5f, 0, "zdroj chladu - adiabatické nebo volné chlazení", "---", false, false},
      {1, 9, 0, 0.7f, 0, "zdroj chladu - absorpční chlazení", "0,7", false, false},
      {2, 1, 0, 0, 0, "zdroj úpravy vlhkosti vzduchu - odvlhčování vzduchu", "---", true, true},
      {3, 0, 0, 0, 0, "VZT jednotka/ventilátor", "0 %", true, true},
      {3, 0, 0, 1250, 0, "VZT jednotka/ventilátor", "0 %", false, false},
      {4, 0, 0, 30, 0, "generátor elektřiny", "30 %", false, false},
      {4, 0, 0, 0, 0, "generátor elektřiny", "0 %", true, true},
  };
  // Uses are 0 heating, 1 hot water and 2 both; a figure the use does not need is ignored, so 95
  // for hot water under use 0 still gives "---". Both rules judge the stored value, not its text:
  // 0.3 shows as "0 %" and yet counts as present.
  for (const Case& c : cases) {
    EquipmentRecord r = common::records::new_equipment_record(common::NewRecordCarrierFactorsOn(std::time(nullptr)));
    r.set_i16("DeviceKind", c.kind);
    // The sub-kind is written to the type fields of three kinds at once. This is harmless because
    // the device kind decides which of them is read.
    r.set_i16("HeatSourceType", c.sub);
    r.set_i16("HeatSourceUse", c.use);
    r.set_i16("ColdSourceType", c.sub);
    r.set_i16("HumidityPurpose", c.sub);
    // Set explicitly so that the cogeneration case is marked whatever a new record proposes.
    r.set_f32("ChpElectricEfficiency", 0);
    if (c.kind == 0) {
      // The general efficiencies are cleared first, so a heat pump or cogeneration unit must take
      // its figure from its own fields.
      r.set_f32("HeatingEfficiency", 0), r.set_f32("DhwEfficiency", 0);
      if (c.sub == 0 || c.sub == 3) r.set_f32("HeatingEfficiency", c.a), r.set_f32("DhwEfficiency", c.b);
      if (c.sub == 1) r.set_f32("HeatPumpScopHeating", c.a), r.set_f32("HeatPumpCopDhw", c.b);
      if (c.sub == 2) r.set_f32("ChpHeatEfficiencyHeating", c.a), r.set_f32("ChpHeatEfficiencyDhw", c.b);
    }
    if (c.kind == 1) r.set_f32("SeasonalCoolingFactor", c.a);
    if (c.kind == 2) r.set_f32("DehumidifierEfficiency", c.a);
    // For a fan the row shows the heat recovery, but completeness looks at the fan power. That is
    // why 0 and 1250 both show "0 %" and only the first is incomplete.
    if (c.kind == 3) r.set_f32("HeatRecoveryEfficiency", 0), r.set_f32("SpecificFanPower", c.a);
    if (c.kind == 4) r.set_f32("GeneratorEfficiency", c.a);
    const auto texts = EquipmentRowTexts(r, ',');
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->type, c.type);
    EXPECT_EQ(texts->figure, c.figure) << c.type;
    // Free cooling needs no factor to be usable, but the page still asks for one.
    EXPECT_EQ(IsEquipmentTypeIncomplete(r), c.incomplete) << c.type << " " << c.figure;
    EXPECT_EQ(EquipmentRowLacksFigure(r), c.marked) << c.type << " " << c.figure;
  }
  // With its electrical efficiency the cogeneration unit is no longer marked.
  EquipmentRecord chp = common::records::new_equipment_record(common::NewRecordCarrierFactorsOn(std::time(nullptr)));
  chp.set_i16("DeviceKind", 0), chp.set_i16("HeatSourceType", 2), chp.set_i16("HeatSourceUse", 1);
  chp.set_f32("ChpHeatEfficiencyDhw", 53), chp.set_f32("ChpElectricEfficiency", 30);
  EXPECT_FALSE(EquipmentRowLacksFigure(chp));
}

// The completeness rule's other inputs: the fan's weighting factor at 70 % of its flow, the purpose of a
// humidity source, a value that is no number, and a kind or use outside its list.
TEST(EquipmentRules, IncompleteTypesBeyondTheMainFigure) {
  // Each part takes its own new record, so a value set for one kind cannot influence the next.
  const auto fresh = [] {
    return common::records::new_equipment_record(common::NewRecordCarrierFactorsOn(std::time(nullptr)));
  };
  EquipmentRecord fan = fresh();
  fan.set_i16("DeviceKind", 3), fan.set_f32("SpecificFanPower", 1200), fan.set_f32("ConstantControlFactor", 0);
  EXPECT_TRUE(IsEquipmentTypeIncomplete(fan));
  fan.set_f32("ConstantControlFactor", 0.6f);
  EXPECT_FALSE(IsEquipmentTypeIncomplete(fan));
  EquipmentRecord humidity = fresh();
  humidity.set_i16("DeviceKind", 2), humidity.set_i16("HumidityPurpose", 1);
  // The purpose selects the efficiency that counts: purpose 1 reads the dehumidifier's 0 and
  // fails, purpose 0 reads the humidifier's 90 and passes.
  humidity.set_f32("HumidifierEfficiency", 90), humidity.set_f32("DehumidifierEfficiency", 0);
  EXPECT_TRUE(IsEquipmentTypeIncomplete(humidity));
  humidity.set_i16("HumidityPurpose", 0);
  EXPECT_FALSE(IsEquipmentTypeIncomplete(humidity));
  EquipmentRecord pump = fresh();
  pump.set_i16("DeviceKind", 0), pump.set_i16("HeatSourceType", 1), pump.set_i16("HeatSourceUse", 1);
  // Use 1 needs only the hot-water factor, so a heating factor of 0 does no harm.
  pump.set_f32("HeatPumpScopHeating", 0), pump.set_f32("HeatPumpCopDhw", 3.2f);
  EXPECT_FALSE(IsEquipmentTypeIncomplete(pump));
  // NaN makes every ordered comparison false, so a rule that only looked for values of zero or
  // less would let it through.
  pump.set_f32("HeatPumpCopDhw", std::numeric_limits<float>::quiet_NaN());
  EXPECT_TRUE(IsEquipmentTypeIncomplete(pump));
  // The valid factor is put back first, so that the use outside 0..2 is the only reason left for
  // the result. The next step restores the use in the same way before it tries source type 4.
  pump.set_f32("HeatPumpCopDhw", 3.2f), pump.set_i16("HeatSourceUse", 3);
  EXPECT_TRUE(IsEquipmentTypeIncomplete(pump));
  pump.set_i16("HeatSourceUse", 1), pump.set_i16("HeatSourceType", 4);
  EXPECT_TRUE(IsEquipmentTypeIncomplete(pump));
  pump.set_i16("DeviceKind", -1);
  EXPECT_TRUE(IsEquipmentTypeIncomplete(pump));
}

TEST(EquipmentRules, CurvesOfTheUse) {
  EquipmentRecord r = common::records::new_equipment_record(common::NewRecordCarrierFactorsOn(std::time(nullptr)));
  // Only the two hot-water curves get their six points; the heating curves stay as the new record
  // has them.
  for (std::size_t i = 0; i < 6; ++i) r.set_f32("DhwCopCurve", 2, i), r.set_f32("DhwOutputCurve", 5, i);
  r.set_i16("HeatSourceUse", 1);
  EXPECT_TRUE(CurvesComplete(r));
  r.set_i16("HeatSourceUse", 2);
  EXPECT_FALSE(CurvesComplete(r));
  // An unknown use asks for no curve and so counts as complete here, the opposite of
  // IsEquipmentTypeIncomplete, which rejects a use outside its list.
  r.set_i16("HeatSourceUse", 7);
  EXPECT_TRUE(CurvesComplete(r));
}

}  // namespace
}  // namespace pages::equipment
