// Tests of the solar collector and photovoltaic sections: the lone count without production, the totals
// of the counted zones with the area-weighted efficiency and its fallback, the uses of the heat and of
// the electricity (priority list compared without regard to the case of a to z, export by the zones'
// modes) and the production and its use.
#include "calc/xml/results_solar.h"

#include <gtest/gtest.h>

#include "calc/xml/results_hvac_common_fixture.h"

namespace calc {
namespace {

// Checks the two solar sections by filling zone and building records, running the writers below
// the shared hvac node and reading the elements back as text. Two kinds of data must be set apart:
// the building sums decide whether a system exists, and the zone records supply areas, counts,
// efficiencies and volumes. The helpers fill one zone each and leave the building sums alone, so a
// test that expects a system sets those itself.
class SolarSectionTest : public HvacSectionTest {
 protected:
  void Collectors(int zone_number, float area, float efficiency, int16_t count) {
    Zone& z = zone(zone_number);
    // Production in the zone makes it count towards the totals; an area without it would add
    // nothing.
    z.Qsc[0] = 1000;
    z.sk_PlochaKolektoru = area;
    z.sk_UcinnostKolektoru = efficiency;
    z.sk_PocetKolektoru = count;
    // Output and tank volume are the same for each zone filled, so two counted zones give 1.5 +
    // 1.5 = 3 and 0.5 + 0.5 = 1.
    z.sk_TepVykonKolektoru = 1.5f;
    z.sk_ObjemNadrze = 0.5f;
  }
  void Panels(int zone_number, float area, float efficiency, int16_t count) {
    Zone& z = zone(zone_number);
    z.Qfv[0] = 1000;
    z.fv_PlochaFV = area;
    z.fv_UcinnostFV = efficiency;
    z.fv_PocetFV = count;
    // Fixed per zone as well: two counted zones give 0.25 + 0.25 = 0.50 of tank volume and 5 + 5 =
    // 10 of battery capacity.
    z.fv_ObjemZasobnikuProFV = 0.25f;
    z.fv_KapacitaBateriiFV = 5;
  }
};

TEST_F(SolarSectionTest, WithoutProductionOnlyTheCount) {
  Collectors(1, 10, 60, 4);  // zone data alone do not make a system
  Panels(1, 10, 20, 4);
  ASSERT_TRUE(WriteSolarCollectorSection(hvac, *rc, '.'));
  ASSERT_TRUE(WritePhotovoltaicSection(hvac, *rc, '.'));
  // The whole child list is compared, so a name, identifier or zero total written without a system
  // would fail here.
  EXPECT_EQ(ChildNames("SolarCollectors"), std::vector<std::string>{"NumberOfSystems"});
  EXPECT_EQ(Value("SolarCollectors/NumberOfSystems"), "0");
  EXPECT_EQ(ChildNames("PhotovoltaicPanels"), std::vector<std::string>{"NumberOfSystems"});
  EXPECT_EQ(Value("PhotovoltaicPanels/NumberOfSystems"), "0");
}

// 10 m2 at 60 % and 30 m2 at 70 %: (600 + 2100) / 40 = 67.5; zone 3 is excluded.
TEST_F(SolarSectionTest, CollectorTotalsOfTheCountedZones) {
  Collectors(1, 10, 60, 4);
  Collectors(2, 30, 70, 12);
  Collectors(3, 100, 10, 40);
  // If zone 3 still counted, the area would be 140, the number 56 and the mean efficiency (600 +
  // 2100 + 1000) / 140, about 26.4.
  zone(3).Zahrnout = false;
  Building& b = building();
  // The total makes the system exist; the two sums after it name the uses, which is why the usage
  // text lists just hot water and cooling.
  b.sum_Qsc_tot[0] = 5000;
  b.sum_Qsc_TV[0] = 3000;
  b.sum_Qsc_C[0] = 500;
  ASSERT_TRUE(WriteSolarCollectorSection(hvac, *rc, '.'));

  EXPECT_EQ(ChildNames("SolarCollectors"),
            (std::vector<std::string>{"NumberOfSystems", "SC_Name", "ID", "SC_Usage", "SC_TotalArea", "SC_TotalNumber",
                                      "SC_MeanEfficiency", "SC_TotalOutput", "SC_TotalTankVolume",
                                      "SC_HeatProduction", "SC_HeatUsage"}));
  EXPECT_EQ(Value("SolarCollectors/NumberOfSystems"), "1");
  EXPECT_EQ(Value("SolarCollectors/SC_Name"), "Solární termický systém");
  EXPECT_EQ(Value("SolarCollectors/ID"), "SK1");
  EXPECT_EQ(Value("SolarCollectors/SC_Usage"), "příprava TV, chlazení");
  EXPECT_EQ(Value("SolarCollectors/SC_TotalArea"), "40.00");
  EXPECT_EQ(Value("SolarCollectors/SC_TotalNumber"), "16");
  EXPECT_EQ(Value("SolarCollectors/SC_MeanEfficiency"), "67.50");
  EXPECT_EQ(Value("SolarCollectors/SC_TotalOutput"), "3");
  EXPECT_EQ(Value("SolarCollectors/SC_TotalTankVolume"), "1");
  EXPECT_EQ(Value("SolarCollectors/SC_HeatProduction"), "5000");
  // The use is the sum of the separate uses, 3000 + 500, and not the 5000 produced.
  EXPECT_EQ(Value("SolarCollectors/SC_HeatUsage"), "3500");
}

// With no counted area there is nothing to weight by, so fixed efficiencies are written instead:
// 50 for collectors and 15 for panels.
TEST_F(SolarSectionTest, MeanEfficienciesFallBackWithoutArea) {
  building().sum_Qsc_tot[0] = 100;  // heat in the building, no zone with collector production
  building().sum_Qel_FV[0] = 100;
  ASSERT_TRUE(WriteSolarCollectorSection(hvac, *rc, '.'));
  ASSERT_TRUE(WritePhotovoltaicSection(hvac, *rc, '.'));
  EXPECT_EQ(Value("SolarCollectors/SC_MeanEfficiency"), "50.00");
  EXPECT_EQ(Value("SolarCollectors/SC_Usage"), "");
  EXPECT_EQ(Value("PhotovoltaicPanels/PV_MeanEfficiency"), "15.00");
  EXPECT_EQ(Value("PhotovoltaicPanels/PV_Usage"), "");
}

TEST_F(SolarSectionTest, PanelTotalsAndUsesFromThePriorityListAndExport) {
  Panels(1, 20, 20, 10);
  Panels(2, 10, 17, 5);  // (400 + 170) / 30 = 19
  // Surrounding spaces are ignored and plain letters match in either case, while the accented ones
  // already stand in lower case. The empty entry and the unknown one add nothing to the usage
  // text.
  rc->supply.PvUseOrder = {" OSVěTLENí", "Vytápění ", "", "ohřev", "export"};
  // Export is taken from this mode, not from the word in the list above, and appears once at the
  // end of the uses.
  rc->carriers.ZoneCarriers.at(1).FV_Vyuziti = 2;
  Building& b = building();
  b.sum_Qel_FV[0] = 3000;
  b.sum_Qel_FV_UsedIn[0] = 2000;
  // Exported electricity counts as used: 2000 in the building + 600 exported = 2600 of the 3000
  // produced.
  rc->carriers.PvExport.SkutExport[0] = 600;
  ASSERT_TRUE(WritePhotovoltaicSection(hvac, *rc, '.'));

  EXPECT_EQ(ChildNames("PhotovoltaicPanels"),
            (std::vector<std::string>{"NumberOfSystems", "PV_Name", "ID", "PV_Usage", "PV_TotalArea", "PV_TotalNumber",
                                      "PV_MeanEfficiency", "PV_TotalCapacityOfBatteries", "PV_TotalTankVolume",
                                      "PV_ElectricityProduction", "PV_ElectricityUsage"}));
  EXPECT_EQ(Value("PhotovoltaicPanels/PV_Name"), "Fotovoltaický systém");
  EXPECT_EQ(Value("PhotovoltaicPanels/ID"), "FV1");
  EXPECT_EQ(Value("PhotovoltaicPanels/PV_Usage"), "osvětlení, vytápění, export");
  EXPECT_EQ(Value("PhotovoltaicPanels/PV_TotalArea"), "30.00");
  EXPECT_EQ(Value("PhotovoltaicPanels/PV_TotalNumber"), "15");
  EXPECT_EQ(Value("PhotovoltaicPanels/PV_MeanEfficiency"), "19.00");
  EXPECT_EQ(Value("PhotovoltaicPanels/PV_TotalCapacityOfBatteries"), "10");
  EXPECT_EQ(Value("PhotovoltaicPanels/PV_TotalTankVolume"), "0.50");
  EXPECT_EQ(Value("PhotovoltaicPanels/PV_ElectricityProduction"), "3000");
  EXPECT_EQ(Value("PhotovoltaicPanels/PV_ElectricityUsage"), "2600");
}

TEST_F(SolarSectionTest, AllPanelUsesInTheirOrder) {
  Panels(1, 1, 20, 1);
  building().sum_Qel_FV[0] = 1;
  // The list runs opposite to the expected text, which shows that the output order is fixed and
  // does not follow the priorities. The long names are also replaced by the short ones of the
  // results file.
  rc->supply.PvUseOrder = {"chlazení a úpravu vlhkosti", "přípravu teplé vody", "vytápění",
                           "pomocné energie a větrání", "osvětlení"};
  ASSERT_TRUE(WritePhotovoltaicSection(hvac, *rc, '.'));
  // No zone is set to an export mode here, so the text ends with cooling.
  EXPECT_EQ(Value("PhotovoltaicPanels/PV_Usage"), "osvětlení, pom.energie a větrání, vytápění, příprava TV, chlazení");
}

}  // namespace
}  // namespace calc
