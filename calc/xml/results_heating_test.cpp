// Tests of the Heating section: devices keyed by name, location and modified flag, identifiers kept,
// generated and written back, values from the first use and sums and means over all uses, and the
// pseudo devices of solar and waste heat.
#include "calc/xml/results_heating.h"

#include "calc/xml/results_hvac_common_fixture.h"

namespace calc {
namespace {

class HeatingSection : public HvacSectionTest {
 protected:
  void SetUp() override {
    HvacSectionTest::SetUp();
    for (int z = 1; z <= 3; ++z) zone(z).Vytapeni = true;
  }
  ZdrojVytapeni& Source(int z, const std::string& name, const std::string& id, float need) {
    Zone& zn = zone(z);
    ZdrojVytapeni& s = zn.vyt_Zdroj[zn.vyt_PocetZdroju++];
    s.Nazev = name;
    s.ID = id;
    s.QH_nd[0] = need;
    return s;
  }
  ZdrojVytapeni& GasBoiler(int z, const std::string& name, const std::string& id, float need, float distribution,
                           float emission) {
    ZdrojVytapeni& s = Source(z, name, id, need);
    s.TypZdroje = 0;
    s.TypEnex = " 3 ";
    s.TepVykon = 24;
    s.Ucinnost = 92;
    s.COP = 7;  // not the boiler's figure
    s.Energonositel = 0;
    s.fNPE = 1;
    s.fCO2 = 0.25f;
    s.UcinnostDistribuce = distribution;
    s.UcinnostSdileni = emission;
    s.QH_distr[0] = need + 100;
    s.QH_fuel[0] = need + 200;
    return s;
  }
};

TEST_F(HeatingSection, GasBoilerOfTwoZonesHeatPumpAndBothPseudoDevices) {
  // Boiler "Kotel" in zones 1 and 2 (names differ only in blanks): one device K1, the later use's
  // identifier ZT9 rewritten. Heat pump without identifier: ZT1, since no source carries a ZT number
  // by then. Zone 3 is heated but has no sources; it counts only for the heat delivered.
  GasBoiler(1, "Kotel", "K1", 1000, 90, 80);
  ZdrojVytapeni& second_use = GasBoiler(2, " Kotel ", "ZT9", 500, 95, 90);
  ZdrojVytapeni& pump = Source(2, "TC", "", 400);
  pump.TypZdroje = 1;
  pump.COP = 3.5f;
  pump.Ucinnost = 300;
  pump.Energonositel = 13;
  pump.VlastniEN = "  ";  // blank own name: the code's name
  zone(3).QH_distr[0] = 2000;
  building().sum_Qh[0] = 2000;
  building().sum_Qsc_H[0] = 30;
  building().sum_Qodpad_H[0] = 10;

  ASSERT_TRUE(WriteHeatingXml(hvac, *rc, ','));

  EXPECT_EQ(Value("Heating/NumberOfDevices"), "4");
  EXPECT_EQ(ChildNames("Heating/Device_1"),
            (std::vector<std::string>{"Device_Name", "Device_ID", "Device_Type", "Device_TypeENEX",
                                      "Device_Output_Heat", "Device_Output_El", "Device_Eff_Heat", "Device_Eff_El",
                                      "Device_Location", "Device_Modified", "Device_EnergyCarrier",
                                      "Device_Factor_PrimE", "Device_Factor_CO2", "Device_Eff_Distr_Out",
                                      "Device_DistrLoss_Out", "Device_Eff_Distr_In", "Device_Eff_Emission",
                                      "Device_QH_need_Share", "Device_QH_need", "Device_QH_distr", "Device_QH_use",
                                      "Device_Qel_use"}));
  const std::vector<std::pair<std::string, std::string>> boiler = {
      {"Device_Name", "Kotel"},        {"Device_ID", "K1"},           {"Device_Type", "0"},
      {"Device_TypeENEX", "3"},        {"Device_Output_Heat", "24,00"}, {"Device_Output_El", "0,00"},
      {"Device_Eff_Heat", "92,00"},    {"Device_Eff_El", "0,00"},     {"Device_Location", "0"},
      {"Device_Modified", "0"},        {"Device_EnergyCarrier", "zemní plyn"},
      {"Device_Factor_PrimE", "1,00"}, {"Device_Factor_CO2", "0,2500"},
      {"Device_Eff_Distr_Out", "100,00"},  // inside the building
      {"Device_DistrLoss_Out", "0"},
      {"Device_Eff_Distr_In", "92,50"},  // (90 + 95) / 2
      {"Device_Eff_Emission", "85,00"},  // (80 + 90) / 2
      {"Device_QH_need_Share", "75,00"},  // 100 x 1500 / 2000
      {"Device_QH_need", "1500"},        {"Device_QH_distr", "1700"}, {"Device_QH_use", "1900"},
      {"Device_Qel_use", "0"}};
  for (const auto& [name, value] : boiler) EXPECT_EQ(Value("Heating/Device_1/" + name), value) << name;

  EXPECT_EQ(Value("Heating/Device_2/Device_ID"), "ZT1");
  EXPECT_EQ(Value("Heating/Device_2/Device_Eff_Heat"), "3,50");  // the COP of a heat pump
  EXPECT_EQ(Value("Heating/Device_2/Device_EnergyCarrier"), "obecný energonositel (individuální zadání)");
  EXPECT_EQ(Value("Heating/Device_2/Device_QH_need_Share"), "20,00");
  EXPECT_EQ(second_use.ID, "K1");
  EXPECT_EQ(pump.ID, "ZT1");

  // Uncovered need R = 2000 - 1900 = 100, split 30 : 10 between solar and waste heat.
  EXPECT_EQ(ChildNames("Heating/Device_3"),
            (std::vector<std::string>{"Device_Name", "Device_ID", "Device_Type", "Device_QH_need_Share",
                                      "Device_QH_need", "Device_QH_distr"}));
  EXPECT_EQ(Value("Heating/Device_3/Device_Name"), "Solární termický systém");
  EXPECT_EQ(Value("Heating/Device_3/Device_ID"), "SK1");
  EXPECT_EQ(Value("Heating/Device_3/Device_Type"), "100");
  EXPECT_EQ(Value("Heating/Device_3/Device_QH_need_Share"), "3,75");
  EXPECT_EQ(Value("Heating/Device_3/Device_QH_need"), "75");
  EXPECT_EQ(Value("Heating/Device_3/Device_QH_distr"), "30");
  EXPECT_EQ(Value("Heating/Device_4/Device_Name"), "Odpadní teplo z chlazení");
  EXPECT_EQ(Value("Heating/Device_4/Device_ID"), "OT1");
  EXPECT_EQ(Value("Heating/Device_4/Device_Type"), "101");
  EXPECT_EQ(Value("Heating/Device_4/Device_QH_need"), "25");
  EXPECT_EQ(Value("Heating/Device_4/Device_QH_distr"), "10");
}

TEST_F(HeatingSection, LocationCaseAndCogenerationMakeDevicesOfTheirOwn) {
  GasBoiler(1, "Kotel", "", 100, 90, 90);
  ZdrojVytapeni& outside = GasBoiler(2, "Kotel", "", 200, 90, 90);
  outside.Umisteni = 1;
  outside.DistribuceVne = 80;
  outside.ZtratyVne = 55.5f;
  GasBoiler(2, "kotel", "", 300, 90, 90);
  ZdrojVytapeni& chp = Source(3, "KJ", "", 50);
  chp.TypZdroje = 2;
  chp.ElektrVykon = 10;
  chp.Ucinnost = 55;
  chp.Ucinnost_EE = 30;
  chp.Qel[0] = 0.3f;
  building().sum_Qsc_H[0] = 30;  // solar heat, but no heat delivered by any zone: no pseudo device

  ASSERT_TRUE(WriteHeatingXml(hvac, *rc, '.'));

  EXPECT_EQ(Value("Heating/NumberOfDevices"), "4");
  EXPECT_EQ(Value("Heating/Device_1/Device_ID"), "ZT1");
  EXPECT_EQ(Value("Heating/Device_2/Device_Name"), "Kotel");
  EXPECT_EQ(Value("Heating/Device_2/Device_ID"), "ZT2");
  EXPECT_EQ(Value("Heating/Device_2/Device_Location"), "1");
  EXPECT_EQ(Value("Heating/Device_2/Device_Eff_Distr_Out"), "80.00");
  EXPECT_EQ(Value("Heating/Device_2/Device_DistrLoss_Out"), "55.5");
  EXPECT_EQ(Value("Heating/Device_2/Device_QH_need_Share"), "0.00");  // no building need
  EXPECT_EQ(Value("Heating/Device_3/Device_Name"), "kotel");
  EXPECT_EQ(Value("Heating/Device_4/Device_ID"), "ZT4");
  EXPECT_EQ(Value("Heating/Device_4/Device_Output_El"), "10.00");
  EXPECT_EQ(Value("Heating/Device_4/Device_Eff_Heat"), "55.00");
  EXPECT_EQ(Value("Heating/Device_4/Device_Eff_El"), "30.00");
  EXPECT_EQ(Value("Heating/Device_4/Device_Qel_use"), "0.300000011920929");  // the stored Single
  EXPECT_FALSE(Has("Heating/Device_5"));
}

TEST_F(HeatingSection, ZonesNotIncludedOrNotHeatedAddNothing) {
  zone(1).Zahrnout = false;
  zone(2).Vytapeni = false;
  GasBoiler(1, "Kotel", "", 100, 90, 90);
  GasBoiler(2, "Kamna", "", 100, 90, 90);
  zone(1).QH_distr[0] = 500;
  zone(2).QH_distr[0] = 500;
  building().sum_Qsc_H[0] = 30;

  ASSERT_TRUE(WriteHeatingXml(hvac, *rc, '.'));

  EXPECT_EQ(ChildNames("Heating"), std::vector<std::string>{"NumberOfDevices"});
  EXPECT_EQ(Value("Heating/NumberOfDevices"), "0");
  EXPECT_EQ(zone(1).vyt_Zdroj[0].ID, "");  // not written back either
}

}  // namespace
}  // namespace calc
