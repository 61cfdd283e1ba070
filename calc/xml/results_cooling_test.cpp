// Tests of the Cooling section: ZC identifiers written back, values from the first use and sums over
// all uses, and the external heat source of an absorption unit with its identifier taken from the
// building's heating sources or made from the device number.
#include "calc/xml/results_cooling.h"

#include "calc/xml/results_hvac_common_fixture.h"

namespace calc {
namespace {

// Fills the zones of a small building with cooling sources, runs the section writer once per test
// and reads the resulting elements back by path. The helpers append sources to the zone records
// and hand out references to them, so a test can adjust a source before the run and afterwards see
// which identifier was stored in it. Energies are derived from one or two figures per source,
// which keeps the expected sums easy to check by hand. All three zones start out cooled, and a
// test switches cooling off where it needs a zone to be left out.
class CoolingSection : public HvacSectionTest {
 protected:
  void SetUp() override {
    HvacSectionTest::SetUp();
    // This must follow the base SetUp, which prepares the zones. Without the flag the writer would
    // skip every source the tests add.
    for (int z = 1; z <= 3; ++z) zone(z).Chlazeni = true;
  }
  ZdrojChlazeni& Source(int z, const std::string& name, int type, float need) {
    Zone& zn = zone(z);
    // Takes the next free slot and raises the count in one step, so sources keep the order in
    // which they were added to the zone. There is no growth: the slot must exist in the array.
    ZdrojChlazeni& s = zn.chl_Zdroj[zn.chl_PocetZdroju++];
    s.Nazev = name;
    s.TypZdroje = static_cast<uint8_t>(type);
    s.QC_nd[0] = need;
    // The three energies differ from each other so that a mixed-up element shows: needs of 300 and
    // 100 give 400 needed, 310 + 110 = 420 distributed and 75 + 25 = 100 used.
    s.QC_distr[0] = need + 10;
    s.QC_fuel[0] = need / 4;
    s.UcinnostDistribuce = 100;
    s.UcinnostSdileni = 100;
    return s;
  }
  // An absorption unit fed by a heat source of its own.
  ZdrojChlazeni& Absorption(int z, const std::string& name, const std::string& heat_source, float heat) {
    // Type 12 and the flag on the next line are needed together; the split unit of type 6 below
    // sets the flag too and gets no external heat source.
    ZdrojChlazeni& s = Source(z, name, 12, 100);
    s.ExterniZdrojTepla = 1;
    s.ZdrojTepla.Nazev = heat_source;
    // With this type the electricity of the unit is counted, which the expected Device_EHS_Qel_use
    // values rely on.
    s.ZdrojTepla.TypZdroje = 2;
    s.ZdrojTepla.TepVykon = 50;
    s.ZdrojTepla.ElektrVykon = 20;
    s.ZdrojTepla.Ucinnost = 50;
    s.ZdrojTepla.Ucinnost_EE = 35;
    s.ZdrojTepla.Energonositel = 0;
    s.ZdrojTepla.fNPE = 1;
    s.ZdrojTepla.fCO2 = 0.2f;
    s.ZdrojTepla.Q_heat[0] = heat;
    // Fuel is twice the heat and electricity half of it, so a heat of 40 must come out as 80 used
    // and 20 of electricity.
    s.ZdrojTepla.Q_fuel[0] = 2 * heat;
    s.ZdrojTepla.Qel[0] = heat / 2;
    return s;
  }
};

TEST_F(CoolingSection, SplitUnitWithEerInTwoZones) {
  ZdrojChlazeni& first = Source(1, "Split", 6, 300);
  // Both sources carry an old identifier, "X7" here and "ZC9" below, to show that the numbering
  // overwrites what was there instead of keeping it.
  first.ID = "X7";
  first.TypEnex = "2";
  first.ChladVykon = 7.1f;
  first.EER = 3.2f;
  first.Energonositel = 5;
  first.fNPE = 2.6f;
  first.fCO2 = 0.81f;
  first.ExterniZdrojTepla = 1;  // not an absorption unit: no external heat source
  // Only the first use departs from 100 %, so the written efficiency shows that both uses enter it
  // with equal weight although their needs are 300 and 100.
  first.UcinnostDistribuce = 90;
  ZdrojChlazeni& second = Source(3, "Split", 6, 100);
  second.ID = "ZC9";
  // Switched off after SetUp turned it on. If the zone counted, "Other" would become a second
  // device and NumberOfDevices would read 2.
  zone(2).Chlazeni = false;
  Source(2, "Other", 6, 1000);  // zone without cooling
  // Set by hand and deliberately not the sum of the sources, so the share shows that the
  // building's own figure is the divisor.
  building().sum_Qc[0] = 800;

  ASSERT_TRUE(WriteCoolingXml(hvac, *rc, '.'));

  EXPECT_EQ(Value("Cooling/NumberOfDevices"), "1");
  // Compares the whole list, so a missing, extra or displaced element fails, including any
  // Device_EHS_ element that must not appear here.
  EXPECT_EQ(ChildNames("Cooling/Device_1"),
            (std::vector<std::string>{"Device_Name", "Device_ID", "Device_Type", "Device_TypeENEX",
                                      "Device_Output_Cold", "Device_EER", "Device_Location", "Device_Modified",
                                      "Device_EnergyCarrier", "Device_Factor_PrimE", "Device_Factor_CO2",
                                      "Device_ExternalHeatSource", "Device_Eff_Distr_Out", "Device_DistrLoss_Out",
                                      "Device_Eff_Distr_In", "Device_Eff_Emission", "Device_QC_need_Share",
                                      "Device_QC_need", "Device_QC_distr", "Device_QC_use"}));
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Device_Name", "Split"},         {"Device_ID", "ZC1"},
      {"Device_Type", "6"},             {"Device_TypeENEX", "2"},
      {"Device_Output_Cold", "7.10"},   {"Device_EER", "3.20"},
      {"Device_EnergyCarrier", "elektřina ze sítě"},
      {"Device_Factor_PrimE", "2.60"},  {"Device_Factor_CO2", "0.8100"},
      {"Device_ExternalHeatSource", "0"},
      {"Device_Eff_Distr_In", "95.00"},  // (90 + 100) / 2
      {"Device_QC_need_Share", "50.00"},  // 100 x 400 / 800
      {"Device_QC_need", "400"},        {"Device_QC_distr", "420"},
      {"Device_QC_use", "100"}};
  for (const auto& [name, value] : expected) EXPECT_EQ(Value("Cooling/Device_1/" + name), value) << name;
  // Both uses of the one device must hold its identifier, not just the first.
  EXPECT_EQ(first.ID, "ZC1");
  EXPECT_EQ(second.ID, "ZC1");
}

TEST_F(CoolingSection, ExternalHeatSourceTakesTheHeatingIdentifierOrOneOfItsOwn) {
  zone(1).Vytapeni = true;
  ZdrojVytapeni& heating = zone(1).vyt_Zdroj[zone(1).vyt_PocetZdroju++];
  heating.Nazev = "KJ";
  heating.ID = "ZT2";  // as the heating section left it
  // The spaces around the name are part of the test: the lookup must still find "KJ" in the
  // heating source, and the written name must come out without them.
  ZdrojChlazeni& by_name = Absorption(1, "Absorpce", " KJ ", 40);
  ZdrojChlazeni& unknown = Absorption(2, "Absorpce B", "Neznámý", 10);
  // The second use of device 1 has no external source of its own.
  Source(3, "Absorpce", 12, 100);
  // A device whose first use has none but a later use has one.
  Source(1, "Absorpce C", 12, 100);
  // Devices are numbered by zone order, not by the order of these calls. Zone 1 yields "Absorpce"
  // and "Absorpce C", zone 2 then "Absorpce B", so "Absorpce C" is device 2 and "Absorpce B"
  // device 3. The sources in zone 3 only add uses to devices 1 and 2.
  Absorption(3, "Absorpce C", "Jiný", 8);

  ASSERT_TRUE(WriteCoolingXml(hvac, *rc, ','));

  // The description of the heat source stands between the carrier and the distribution values,
  // while its three energies close the device.
  EXPECT_EQ(ChildNames("Cooling/Device_1"),
            (std::vector<std::string>{
                "Device_Name", "Device_ID", "Device_Type", "Device_TypeENEX", "Device_Output_Cold", "Device_EER",
                "Device_Location", "Device_Modified", "Device_EnergyCarrier", "Device_Factor_PrimE",
                "Device_Factor_CO2", "Device_ExternalHeatSource", "Device_EHS_Name", "Device_EHS_ID",
                "Device_EHS_Type", "Device_EHS_Output_Heat", "Device_EHS_Output_El", "Device_EHS_Eff_Heat",
                "Device_EHS_Eff_El", "Device_EHS_EnergyCarrier", "Device_EHS_Factor_PrimE", "Device_EHS_Factor_CO2",
                "Device_Eff_Distr_Out", "Device_DistrLoss_Out", "Device_Eff_Distr_In", "Device_Eff_Emission",
                "Device_QC_need_Share", "Device_QC_need", "Device_QC_distr", "Device_QC_use",
                "Device_EHS_HeatProduction", "Device_EHS_Q_use", "Device_EHS_Qel_use"}));
  EXPECT_EQ(Value("Cooling/Device_1/Device_ExternalHeatSource"), "1");
  EXPECT_EQ(Value("Cooling/Device_1/Device_EHS_Name"), "KJ");
  EXPECT_EQ(Value("Cooling/Device_1/Device_EHS_ID"), "ZT2");
  // The comma passed as separator must reach the elements of the external heat source as well.
  EXPECT_EQ(Value("Cooling/Device_1/Device_EHS_Output_El"), "20,00");
  EXPECT_EQ(Value("Cooling/Device_1/Device_EHS_Eff_Heat"), "50,00");
  EXPECT_EQ(Value("Cooling/Device_1/Device_EHS_Eff_El"), "35,00");
  EXPECT_EQ(Value("Cooling/Device_1/Device_EHS_Factor_CO2"), "0,2000");
  EXPECT_EQ(Value("Cooling/Device_1/Device_QC_need"), "200");  // both uses
  EXPECT_EQ(Value("Cooling/Device_1/Device_EHS_HeatProduction"), "40");  // the first use's source only
  EXPECT_EQ(Value("Cooling/Device_1/Device_EHS_Q_use"), "80");
  EXPECT_EQ(Value("Cooling/Device_1/Device_EHS_Qel_use"), "20");
  EXPECT_EQ(by_name.ZdrojTepla.ID, "ZT2");

  EXPECT_EQ(Value("Cooling/Device_2/Device_Name"), "Absorpce C");
  // The description follows the first use, which has no heat source, but the totals below come
  // from the use in zone 3: 8 of heat and 8 / 2 = 4 of electricity.
  EXPECT_EQ(Value("Cooling/Device_2/Device_ExternalHeatSource"), "0");
  EXPECT_FALSE(Has("Cooling/Device_2/Device_EHS_Name"));
  EXPECT_EQ(Value("Cooling/Device_2/Device_EHS_HeatProduction"), "8");
  EXPECT_EQ(Value("Cooling/Device_2/Device_EHS_Qel_use"), "4");

  EXPECT_EQ(Value("Cooling/Device_3/Device_EHS_ID"), "CT3");  // ZC3 without its first two characters
  EXPECT_EQ(unknown.ZdrojTepla.ID, "CT3");
}

TEST_F(CoolingSection, NoCooledZoneGivesTheCountAlone) {
  for (int z = 1; z <= 3; ++z) zone(z).Chlazeni = false;
  // The source is there but its zone is not cooled, so the section must still be written, with a
  // count of 0 and no device.
  Source(1, "Split", 6, 100);
  ASSERT_TRUE(WriteCoolingXml(hvac, *rc, '.'));
  EXPECT_EQ(ChildNames("Cooling"), std::vector<std::string>{"NumberOfDevices"});
  EXPECT_EQ(Value("Cooling/NumberOfDevices"), "0");
}

}  // namespace
}  // namespace calc
