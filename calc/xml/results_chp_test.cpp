// Tests of the cogeneration section: one device over a heat and a hot-water use, the sums of fuel and
// production by the combined efficiency, the usage ratio of the electricity, identifiers of the heat
// sources of absorption cooling (own, found by efficiencies, generated KJ numbers), the second pass by
// name only, and the empty section.
#include "calc/xml/results_chp.h"

#include <gtest/gtest.h>

#include "calc/xml/results_hvac_common_fixture.h"

namespace calc {
namespace {

class ChpSectionTest : public HvacSectionTest {
 protected:
  template <typename Source>
  static void Unit(Source& s, const char* name, const char* id) {
    s.Nazev = name;
    s.ID = id;
    s.TypZdroje = 2;
    s.TepVykon = 20;
    s.ElektrVykon = 10;
    s.Ucinnost = 50;
    s.Ucinnost_EE = 30;
    s.Energonositel = 0;
    s.fNPE = 1;
    s.fCO2 = 0.2f;
  }
  ZdrojVytapeni& HeatSource(int zone_number) {
    Zone& z = zone(zone_number);
    z.Vytapeni = true;
    return z.vyt_Zdroj[z.vyt_PocetZdroju++];
  }
  ZdrojTV& HotWaterSource(int zone_number) {
    Zone& z = zone(zone_number);
    z.QW_need[0] = 100;
    return z.tv_Zdroj[z.tv_PocetZdroju++];
  }
  ZdrojTeplaProChlazeni& AbsorptionHeatSource(int zone_number) {
    Zone& z = zone(zone_number);
    z.Chlazeni = true;
    ZdrojChlazeni& c = z.chl_Zdroj[z.chl_PocetZdroju++];
    c.TypZdroje = 9;
    c.ExterniZdrojTepla = 1;
    return c.ZdrojTepla;
  }
  bool Write() { return WriteCogenerationXml(hvac, *rc, '.'); }
};

// Heat use: fuel 1000, electricity 300; hot-water use: fuel 500, electricity 100; efficiency 50 + 30.
// Q = 1900, P_heat = 0.8 x 1500 = 1200, P_el = 0.8 x 400 = 320; usage (200 + 100) / 400 = 0.75.
TEST_F(ChpSectionTest, HeatAndHotWaterUsesFormOneDevice) {
  ZdrojVytapeni& heat = HeatSource(1);
  Unit(heat, "KGJ", "ZT1");
  heat.QH_fuel[0] = 1000;
  heat.Qel[0] = 300;
  ZdrojTV& water = HotWaterSource(2);
  Unit(water, "KGJ ", "ZT1");
  water.QW_fuel[0] = 500;
  water.Qel[0] = 100;
  building().sum_Qel_CHP[0] = 400;
  building().sum_Qel_CHP_UsedIn[0] = 200;
  rc->carriers.ChpExport.SkutExport[0] = 100;
  ASSERT_TRUE(Write());

  EXPECT_EQ(Value("CombinedHeatPower/NumberOfDevices"), "1");
  EXPECT_EQ(ChildNames("CombinedHeatPower/Device_1"),
            (std::vector<std::string>{"Device_Name", "Device_ID", "Device_Location", "Device_Output_Heat",
                                      "Device_Eff_Heat", "Device_Output_El", "Device_Eff_El", "Device_EnergyCarrier",
                                      "Device_Factor_PrimE", "Device_Factor_CO2", "Device_Q_use",
                                      "Device_HeatProduction", "Device_HeatUsage", "Device_ElectrProduction",
                                      "Device_ElectrUsage"}));
  EXPECT_EQ(Value("CombinedHeatPower/Device_1/Device_Name"), "KGJ");
  EXPECT_EQ(Value("CombinedHeatPower/Device_1/Device_ID"), "ZT1");
  EXPECT_EQ(Value("CombinedHeatPower/Device_1/Device_Location"), "0");
  EXPECT_EQ(Value("CombinedHeatPower/Device_1/Device_Eff_Heat"), "50.00");
  EXPECT_EQ(Value("CombinedHeatPower/Device_1/Device_Output_El"), "10.00");
  EXPECT_EQ(Value("CombinedHeatPower/Device_1/Device_EnergyCarrier"), "zemní plyn");
  EXPECT_EQ(Value("CombinedHeatPower/Device_1/Device_Factor_CO2"), "0.2000");
  EXPECT_EQ(Value("CombinedHeatPower/Device_1/Device_Q_use"), "1900");
  EXPECT_EQ(Value("CombinedHeatPower/Device_1/Device_HeatProduction"), "1200");
  EXPECT_EQ(Value("CombinedHeatPower/Device_1/Device_HeatUsage"), "1200");
  EXPECT_EQ(Value("CombinedHeatPower/Device_1/Device_ElectrProduction"), "320");
  EXPECT_EQ(Value("CombinedHeatPower/Device_1/Device_ElectrUsage"), "240");
}

TEST_F(ChpSectionTest, AbsorptionCoolingUnitsTakeFoundOrGeneratedIdentifiers) {
  ZdrojTV& water = HotWaterSource(1);
  Unit(water, "Jednotka A", "TV4");  // a hot-water source of the same name and efficiencies
  water.TypZdroje = 0;               // not a unit itself: no device of its own
  Unit(AbsorptionHeatSource(2), "Jednotka A", "");
  Unit(AbsorptionHeatSource(2), "Jednotka B", "");
  Unit(AbsorptionHeatSource(3), "Jednotka C", " ");
  ZdrojTeplaProChlazeni& own = AbsorptionHeatSource(3);
  Unit(own, "Jednotka D", "K7");
  ZdrojTeplaProChlazeni& boiler = AbsorptionHeatSource(3);
  Unit(boiler, "Jednotka E", "");
  boiler.TypZdroje = 0;  // heated by a boiler: no device
  ASSERT_TRUE(Write());

  EXPECT_EQ(Value("CombinedHeatPower/NumberOfDevices"), "4");
  EXPECT_EQ(Value("CombinedHeatPower/Device_1/Device_ID"), "TV4");
  EXPECT_EQ(Value("CombinedHeatPower/Device_2/Device_ID"), "KJ1");
  EXPECT_EQ(Value("CombinedHeatPower/Device_3/Device_ID"), "KJ2");
  EXPECT_EQ(Value("CombinedHeatPower/Device_4/Device_ID"), "K7");
  EXPECT_EQ(zone(2).chl_Zdroj[0].ZdrojTepla.ID, "");  // nothing is written back
}

// Device created from the cooling use of zone 1; its first match in the second pass is the hot-water
// source of zone 1, and a boiler of the same name adds its energies too (names only are compared).
TEST_F(ChpSectionTest, SecondPassComparesNamesOnly) {
  ZdrojTeplaProChlazeni& cooling = AbsorptionHeatSource(1);
  Unit(cooling, "KGJ", "K1");
  cooling.Q_fuel[0] = 100;
  ZdrojTV& water = HotWaterSource(1);
  Unit(water, "KGJ", "ZT1");
  water.TypZdroje = 0;
  water.TepVykon = 33;
  water.QW_fuel[0] = 10;
  ZdrojVytapeni& boiler = HeatSource(2);
  Unit(boiler, "KGJ", "ZT2");
  boiler.TypZdroje = 0;
  boiler.QH_fuel[0] = 1;
  ASSERT_TRUE(Write());

  EXPECT_EQ(Value("CombinedHeatPower/NumberOfDevices"), "1");
  EXPECT_EQ(Value("CombinedHeatPower/Device_1/Device_ID"), "K1");
  EXPECT_EQ(Value("CombinedHeatPower/Device_1/Device_Output_Heat"), "33.00");
  EXPECT_EQ(Value("CombinedHeatPower/Device_1/Device_Q_use"), "111");
  EXPECT_EQ(Value("CombinedHeatPower/Device_1/Device_ElectrUsage"), "0");  // no cogeneration electricity
}

TEST_F(ChpSectionTest, NoUnitGivesOnlyTheCount) {
  Unit(HeatSource(1), "Kotel", "ZT1");
  zone(1).vyt_Zdroj[0].TypZdroje = 0;
  Unit(HeatSource(2), "KGJ", "ZT2");
  zone(2).Zahrnout = false;
  ASSERT_TRUE(Write());
  EXPECT_EQ(ChildNames("CombinedHeatPower"), std::vector<std::string>{"NumberOfDevices"});
  EXPECT_EQ(Value("CombinedHeatPower/NumberOfDevices"), "0");
}

}  // namespace
}  // namespace calc
