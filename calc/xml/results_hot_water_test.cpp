// Tests of the hot-water section: identifiers (taken from the heat source of the same key, else TV
// numbers, written back), one device over several zones, the shares and hot-water volumes, the pseudo
// devices SK1 and OT1, the element order and the empty section. Values are small hand cases.
#include "calc/xml/results_hot_water.h"

#include <gtest/gtest.h>

#include "calc/xml/results_hvac_common_fixture.h"

namespace calc {
namespace {

class HotWaterSectionTest : public HvacSectionTest {
 protected:
  ZdrojTV& Source(int zone_number, const char* name, float need) {
    Zone& z = zone(zone_number);
    z.QW_need[0] = 100;
    ZdrojTV& s = z.tv_Zdroj[z.tv_PocetZdroju++];
    s.Nazev = name;
    s.QW_nd[0] = need;
    s.UcinnostDistribuce = 80;
    return s;
  }
  bool Write() { return WriteHotWaterSection(hvac, *rc, '.'); }
};

TEST_F(HotWaterSectionTest, IdentifiersFromTheHeatSourceElseNewTvNumbersWrittenBack) {
  Zone& heated = zone(1);
  heated.Vytapeni = true;
  heated.vyt_PocetZdroju = 1;
  heated.vyt_Zdroj[0].Nazev = "Kotel";
  heated.vyt_Zdroj[0].ID = "ZT1";  // given by the heating section
  Source(1, "  Kotel ", 10);       // same key as the heat source
  Source(2, "Ohřívač", 10);
  Source(2, "Kotel", 10).ID = "ZT9";  // a later use of device 1 takes the device's identifier
  Zone& circulation_only = zone(3);
  ZdrojTV& third = circulation_only.tv_Zdroj[circulation_only.tv_PocetZdroju++];
  third.Nazev = "Bojler";
  circulation_only.QW_cirk[0] = 5;  // scanned although it has no need
  ASSERT_TRUE(Write());

  EXPECT_EQ(Value("HotWaterPreparation/NumberOfDevices"), "3");
  EXPECT_EQ(Value("HotWaterPreparation/Device_1/Device_ID"), "ZT1");
  EXPECT_EQ(Value("HotWaterPreparation/Device_2/Device_ID"), "TV1");
  EXPECT_EQ(Value("HotWaterPreparation/Device_3/Device_Name"), "Bojler");
  EXPECT_EQ(Value("HotWaterPreparation/Device_3/Device_ID"), "TV2");
  EXPECT_EQ(zone(1).tv_Zdroj[0].ID, "ZT1");
  EXPECT_EQ(zone(2).tv_Zdroj[0].ID, "TV1");
  EXPECT_EQ(zone(2).tv_Zdroj[1].ID, "ZT1");
  EXPECT_EQ(third.ID, "TV2");
}

// A zone with circulation losses alone is listed too, so its new TV number must count for the next one
// wherever it stands: two different sources never share an identifier.
TEST_F(HotWaterSectionTest, CirculationOnlyZoneFirstStillGivesDistinctNumbers) {
  Zone& circulation_only = zone(1);
  ZdrojTV& first = circulation_only.tv_Zdroj[circulation_only.tv_PocetZdroju++];
  first.Nazev = "Bojler";
  circulation_only.QW_cirk[0] = 5;
  Source(2, "Ohřívač", 10);
  Source(3, "Zásobník\tA", 10);
  Source(3, "Zásobník A", 10);  // a tab inside a name is not a blank: another device
  ASSERT_TRUE(Write());
  EXPECT_EQ(Value("HotWaterPreparation/NumberOfDevices"), "4");
  EXPECT_EQ(Value("HotWaterPreparation/Device_1/Device_ID"), "TV1");
  EXPECT_EQ(Value("HotWaterPreparation/Device_2/Device_ID"), "TV2");
  EXPECT_EQ(Value("HotWaterPreparation/Device_3/Device_ID"), "TV3");
  EXPECT_EQ(Value("HotWaterPreparation/Device_4/Device_ID"), "TV4");
  EXPECT_EQ(zone(2).tv_Zdroj[0].ID, "TV2");
}

TEST_F(HotWaterSectionTest, OwnIdentifierKeptAndDifferentLocationOrCaseGivesAnotherDevice) {
  Source(1, "Kotel", 10).ID = " K1 ";
  Source(2, "Kotel", 10).Umisteni = 1;
  Source(3, "KOTEL", 10);
  ASSERT_TRUE(Write());
  EXPECT_EQ(Value("HotWaterPreparation/NumberOfDevices"), "3");
  EXPECT_EQ(Value("HotWaterPreparation/Device_1/Device_ID"), "K1");
  EXPECT_EQ(zone(1).tv_Zdroj[0].ID, " K1 ");  // the use keeps its own identifier as it stands
  EXPECT_EQ(Value("HotWaterPreparation/Device_2/Device_ID"), "TV1");
  EXPECT_EQ(Value("HotWaterPreparation/Device_3/Device_ID"), "TV2");
}

// Needs 30 (zones 1 and 2: 20 + 10) and 10 of a building need of 40; volume 80 of the scanned zones.
TEST_F(HotWaterSectionTest, OneDeviceOverTwoZonesWithSharesAndHotWaterVolume) {
  ZdrojTV& a = Source(1, "Kotel", 20);
  ZdrojTV& b = Source(2, "Kotel", 10);
  b.UcinnostDistribuce = 70;  // mean of 80 and 70: 75
  a.QW_fuel[0] = 25;
  b.QW_fuel[0] = 12.5f;
  Source(3, "Čerpadlo", 10).TypZdroje = 1;
  zone(3).tv_Zdroj[0].COP = 3.2f;
  zone(1).tv_ObjemTV = 50;
  zone(2).tv_ObjemTV = 30;
  building().sum_QW_need[0] = 40;
  ASSERT_TRUE(Write());

  EXPECT_EQ(Value("HotWaterPreparation/Device_1/Device_QW_need"), "30");
  EXPECT_EQ(Value("HotWaterPreparation/Device_1/Device_QW_use"), "37.5");
  EXPECT_EQ(Value("HotWaterPreparation/Device_1/Device_Eff_Distr_In"), "75.00");
  EXPECT_EQ(Value("HotWaterPreparation/Device_1/Device_Eff_Distr_Out"), "100.00");
  EXPECT_EQ(Value("HotWaterPreparation/Device_1/Device_DistrLoss_Out"), "0");
  EXPECT_EQ(Value("HotWaterPreparation/Device_1/Device_QW_need_Share"), "75.00");
  EXPECT_EQ(Value("HotWaterPreparation/Device_1/Device_HotWater"), "60.00");
  EXPECT_EQ(Value("HotWaterPreparation/Device_2/Device_QW_need_Share"), "25.00");
  EXPECT_EQ(Value("HotWaterPreparation/Device_2/Device_HotWater"), "20.00");
  EXPECT_EQ(Value("HotWaterPreparation/Device_2/Device_Eff_Heat"), "3.20");
  EXPECT_EQ(Value("HotWaterPreparation/Device_2/Device_Output_El"), "0.00");
}

TEST_F(HotWaterSectionTest, CogenerationOutsideTheBuildingInElementOrder) {
  ZdrojTV& s = Source(1, "KGJ", 10);
  s.TypZdroje = 2;
  s.TypEnex = " 12 ";
  s.TepVykon = 20;
  s.ElektrVykon = 10;
  s.Ucinnost = 55;
  s.Ucinnost_EE = 30;
  s.Umisteni = 1;
  s.DistribuceVne = 90;
  s.ZtratyVne = 150;
  s.Energonositel = 13;
  s.VlastniEN = " bioplyn ";
  s.fNPE = 0.5f;
  s.fCO2 = 0.12345f;
  s.Qel[0] = 40;
  ASSERT_TRUE(Write());

  const std::vector<std::string> order = {
      "Device_Name",          "Device_ID",           "Device_Type",          "Device_TypeENEX",
      "Device_Output_Heat",   "Device_Output_El",    "Device_Eff_Heat",      "Device_Eff_El",
      "Device_Location",      "Device_Modified",     "Device_EnergyCarrier", "Device_Factor_PrimE",
      "Device_Factor_CO2",    "Device_Eff_Distr_In", "Device_Eff_Distr_Out", "Device_DistrLoss_Out",
      "Device_QW_need_Share", "Device_HotWater",     "Device_QW_need",       "Device_QW_distr",
      "Device_QW_use",        "Device_Qel_use"};
  EXPECT_EQ(ChildNames("HotWaterPreparation/Device_1"), order);
  EXPECT_EQ(Value("HotWaterPreparation/Device_1/Device_TypeENEX"), "12");
  EXPECT_EQ(Value("HotWaterPreparation/Device_1/Device_Output_El"), "10.00");
  EXPECT_EQ(Value("HotWaterPreparation/Device_1/Device_Eff_El"), "30.00");
  EXPECT_EQ(Value("HotWaterPreparation/Device_1/Device_EnergyCarrier"), "bioplyn");
  EXPECT_EQ(Value("HotWaterPreparation/Device_1/Device_Factor_CO2"), "0.1235");
  EXPECT_EQ(Value("HotWaterPreparation/Device_1/Device_Eff_Distr_Out"), "90.00");
  EXPECT_EQ(Value("HotWaterPreparation/Device_1/Device_DistrLoss_Out"), "150");
  EXPECT_EQ(Value("HotWaterPreparation/Device_1/Device_Qel_use"), "40");
  // No building need: shares and volumes 0.
  EXPECT_EQ(Value("HotWaterPreparation/Device_1/Device_QW_need_Share"), "0.00");
  EXPECT_EQ(Value("HotWaterPreparation/Device_1/Device_HotWater"), "0.00");
}

// Need 100, devices cover 40; the rest 60 splits 3 : 1 between solar heat 30 and waste heat 10.
TEST_F(HotWaterSectionTest, PseudoDevicesShareTheUncoveredNeed) {
  Source(1, "Kotel", 40);
  zone(1).QW_distr[0] = 90;
  zone(1).tv_ObjemTV = 200;
  building().sum_QW_need[0] = 100;
  building().sum_Qsc_TV[0] = 30;
  building().sum_Qodpad_TV[0] = 10;
  ASSERT_TRUE(Write());

  EXPECT_EQ(Value("HotWaterPreparation/NumberOfDevices"), "3");
  EXPECT_EQ(ChildNames("HotWaterPreparation/Device_2"),
            (std::vector<std::string>{"Device_Name", "Device_ID", "Device_Type", "Device_QW_need_Share",
                                      "Device_HotWater", "Device_QW_need", "Device_QW_distr"}));
  EXPECT_EQ(Value("HotWaterPreparation/Device_2/Device_Name"), "Solární termický systém");
  EXPECT_EQ(Value("HotWaterPreparation/Device_2/Device_ID"), "SK1");
  EXPECT_EQ(Value("HotWaterPreparation/Device_2/Device_Type"), "100");
  EXPECT_EQ(Value("HotWaterPreparation/Device_2/Device_QW_need"), "45");
  EXPECT_EQ(Value("HotWaterPreparation/Device_2/Device_QW_need_Share"), "45.00");
  EXPECT_EQ(Value("HotWaterPreparation/Device_2/Device_HotWater"), "90.00");
  EXPECT_EQ(Value("HotWaterPreparation/Device_2/Device_QW_distr"), "30");
  EXPECT_EQ(Value("HotWaterPreparation/Device_3/Device_Name"), "Odpadní teplo z chlazení");
  EXPECT_EQ(Value("HotWaterPreparation/Device_3/Device_ID"), "OT1");
  EXPECT_EQ(Value("HotWaterPreparation/Device_3/Device_Type"), "101");
  EXPECT_EQ(Value("HotWaterPreparation/Device_3/Device_QW_need"), "15");
  EXPECT_EQ(Value("HotWaterPreparation/Device_3/Device_QW_need_Share"), "15.00");
}

TEST_F(HotWaterSectionTest, SolarHeatAloneTakesTheWholeRest) {
  Source(1, "Kotel", 40);
  zone(1).QW_distr[0] = 90;
  building().sum_QW_need[0] = 100;
  building().sum_Qsc_TV[0] = 30;
  ASSERT_TRUE(Write());
  EXPECT_EQ(Value("HotWaterPreparation/NumberOfDevices"), "2");
  EXPECT_EQ(Value("HotWaterPreparation/Device_2/Device_ID"), "SK1");
  EXPECT_EQ(Value("HotWaterPreparation/Device_2/Device_QW_need"), "60");
}

TEST_F(HotWaterSectionTest, ExcludedZonesAndZonesWithoutHotWaterAddNothing) {
  Source(1, "Kotel", 10);
  zone(1).Zahrnout = false;
  zone(1).QW_distr[0] = 90;  // no D: no pseudo device although solar heat exists
  ZdrojTV& idle = zone(2).tv_Zdroj[zone(2).tv_PocetZdroju++];
  idle.Nazev = "Bojler";  // zone 2 has neither need nor circulation losses
  building().sum_Qsc_TV[0] = 30;
  ASSERT_TRUE(Write());
  EXPECT_EQ(ChildNames("HotWaterPreparation"), std::vector<std::string>{"NumberOfDevices"});
  EXPECT_EQ(Value("HotWaterPreparation/NumberOfDevices"), "0");
  EXPECT_EQ(idle.ID, "");
}

}  // namespace
}  // namespace calc
