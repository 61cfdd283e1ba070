// Tests of the carrier searches, the reset and the factor tables by carrier name and code.
#include <gtest/gtest.h>

#include "calc/model/energy_carriers.h"

namespace calc {
namespace {

// Each value takes the next entry, and Pocet ends as their count: {0, 5, 5} fills Typ[0] to Typ[2]
// and leaves Pocet at 3.
Zone_EnergyCarriers WithLighting(std::initializer_list<float> values) {
  Zone_EnergyCarriers c;
  for (float v : values) c.Typ[c.Pocet++].akt_lt_Qfuel = v;
  return c;
}

TEST(EnergyCarriers, Searches) {
  Zone_EnergyCarriers none;
  EXPECT_EQ(FindGridElectricityCarrier(none), -1);
  EXPECT_EQ(LargestCarrierHeating(none), -1);
  auto c = WithLighting({0, 5, 5});
  EXPECT_EQ(LargestCarrierLighting(c), 1);  // the first of equal maxima
  // Neither value is above 0, so no entry is chosen, though 0 is the larger.
  EXPECT_EQ(LargestCarrierLighting(WithLighting({-2, 0})), -1);
  // Typ[3] has no lighting value but now counts, so of the two entries given code 5 the later one,
  // 3, must be found and not 1.
  c.Pocet = 4;
  c.Typ[1].KodEN = kGridElectricityCode;
  c.Typ[3].KodEN = kGridElectricityCode;
  EXPECT_EQ(FindGridElectricityCarrier(c), 3);
  c.Typ[5].KodEN = kGridElectricityCode;  // beyond Pocet
  EXPECT_EQ(FindGridElectricityCarrier(c), 3);
}

TEST(EnergyCarriers, ResetKeepsTheUsageModes) {
  auto c = WithLighting({3});
  c.aktivniSolEn = true;
  // Both modes are set to other values than 0, so a reset that cleared them too would show.
  c.FV_Vyuziti = 3;
  c.KVET_Vyuziti = 2;
  ClearZoneEnergyCarriers(c);
  EXPECT_EQ(c.Pocet, 0);
  EXPECT_FLOAT_EQ(c.Typ[0].akt_lt_Qfuel, 0.0f);
  EXPECT_FALSE(c.aktivniSolEn);
  EXPECT_EQ(c.FV_Vyuziti, 3);
  EXPECT_EQ(c.KVET_Vyuziti, 2);
}

TEST(EnergyCarriers, FactorsByNameFoldOnlyTheLettersAToZ) {
  constexpr auto kOld = common::FactorEdition::kDecree2020;
  // The blanks around the name are dropped and Z matches in either case, while í has to match as
  // it stands.
  EXPECT_FLOAT_EQ(PrimaryEnergyFactorByName("  Zemní plyn ", kOld), 1.0f);
  EXPECT_FLOAT_EQ(Co2FactorByName("  Zemní plyn "), 0.2f);
  EXPECT_FLOAT_EQ(Co2FactorByName("ČERNÉ UHLÍ"), 0.0f);  // Č, É and Í are not folded
  EXPECT_FLOAT_EQ(Co2FactorByName("černé uhlí"), 0.33f);
  EXPECT_FLOAT_EQ(PrimaryEnergyFactorByName("elektřina", kOld), 2.6f);
  EXPECT_FLOAT_EQ(PrimaryEnergyFactorByName("KOKS", kOld), 1.1f);
  EXPECT_FLOAT_EQ(PrimaryEnergyFactorByName("vodík", kOld), 0.0f);
  constexpr auto kNew = common::FactorEdition::kAmended2024;
  // The same names under the other edition: electricity goes from 2.6 to 2.1 and KOKS from 1.1 to
  // 1.0.
  EXPECT_FLOAT_EQ(PrimaryEnergyFactorByName("elektřina", kNew), 2.1f);
  EXPECT_FLOAT_EQ(PrimaryEnergyFactorByName("KOKS", kNew), 1.0f);
  EXPECT_FLOAT_EQ(PrimaryEnergyFactorByName("dřevěné peletky", kNew), 0.1f);
}

TEST(EnergyCarriers, GroupNames) {
  EXPECT_EQ(CarrierGroupName(2), "Tuhá fosilní paliva");
  EXPECT_EQ(CarrierGroupName(5), "Elektřina");
  EXPECT_EQ(CarrierGroupName(14), "Energie okolního prostředí (elektřina a teplo)");
  // The highest code a uint8_t holds gets the same name as 14, not an empty text.
  EXPECT_EQ(CarrierGroupName(255), "Energie okolního prostředí (elektřina a teplo)");
}

}  // namespace
}  // namespace calc
