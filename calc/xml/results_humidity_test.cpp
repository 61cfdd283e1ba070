// Tests of the Humidification and Dehumidification sections: devices by name alone, described from the
// first use, energies summed, ZV and ZO identifiers written back, no humidity recovery for dehumidifiers.
#include "calc/xml/results_humidity.h"

#include "calc/xml/results_hvac_common_fixture.h"

namespace calc {
namespace {

// Adds a builder for humidifiers to the shared fixture; the one dehumidifier needed is filled in
// by hand.
class HumiditySections : public HvacSectionTest {
 protected:
  // Takes the next free slot of the zone and switches humidification on, without which the device
  // would not be listed. The three energies differ by 1, so a mix-up between need, distributed and
  // used would show. The reference points into the zone record, so a test can read the identifier
  // back after writing.
  ZarizeniHum& Humidifier(int z, const std::string& name, float efficiency, float need) {
    Zone& zn = zone(z);
    zn.Zvlhcovani = true;
    ZarizeniHum& d = zn.hum_Zarizeni[zn.hum_PocetZarizeni++];
    d.Nazev = name;
    d.Ucinnost = efficiency;
    d.QH_nd[0] = need;
    d.QH_distr[0] = need + 1;
    d.QH_fuel[0] = need + 2;
    return d;
  }
};

// Zones 1 and 3 share a humidifier name, and zone 2 holds a dehumidifier of that name, which must
// form a device of its own in the other section.
TEST_F(HumiditySections, HumidifierOfTwoZonesAndADehumidifierOfTheSameName) {
  ZarizeniHum& first = Humidifier(1, "Parní", 95, 100);
  // An earlier identifier, to be replaced by ZV1.
  first.ID = "Q";
  first.ZZV = 20;
  first.ElPrikon = 3;
  first.TepPrikon = 0.5f;
  first.Energonositel = 13;
  first.VlastniEN = " vlastní ";
  first.fNPE = 1.1f;
  first.fCO2 = 0.1f;
  // Its efficiency of 80 must not show, as the first use describes the device; only its energies
  // count.
  ZarizeniHum& second = Humidifier(3, "Parní", 80, 50);
  Humidifier(2, "Jiný", 90, 7);
  // Undoes what the helper switched on; otherwise "Jiný" would make a second device.
  zone(2).Zvlhcovani = false;  // its humidifier adds nothing
  Zone& dry = zone(2);
  dry.Odvlhcovani = true;
  ZarizeniDeHum& dehumidifier = dry.dehum_Zarizeni[dry.dehum_PocetZarizeni++];
  dehumidifier.Nazev = "Parní";
  dehumidifier.Ucinnost = 70;
  dehumidifier.QDH_nd[0] = 10;
  dehumidifier.QDH_distr[0] = 11;
  dehumidifier.QDH_fuel[0] = 12;

  // The comma checks that the separator reaches the fixed-decimal values.
  ASSERT_TRUE(WriteHumidityTreatmentXml(hvac, *rc, ','));

  EXPECT_EQ(ChildNames(""), (std::vector<std::string>{"Humidification", "Dehumidification"}));
  EXPECT_EQ(Value("Humidification/NumberOfDevices"), "1");
  EXPECT_EQ(ChildNames("Humidification/Device_1"),
            (std::vector<std::string>{"Device_Name", "Device_ID", "Device_Efficiency", "Device_HumRecovery",
                                      "Device_Input_El", "Device_Input_Heat", "Device_EnergyCarrier",
                                      "Device_Factor_PrimE", "Device_Factor_CO2", "Device_QH_need",
                                      "Device_QH_distr", "Device_QH_use"}));
  // The energies are sums over both zones: 100 + 50 = 150, 101 + 51 = 152 and 102 + 52 = 154. The
  // rest comes from the first use, with the carrier name trimmed.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Device_Name", "Parní"},          {"Device_ID", "ZV1"},
      {"Device_Efficiency", "95,00"},    {"Device_HumRecovery", "20,00"},
      {"Device_Input_El", "3,00"},       {"Device_Input_Heat", "0,50"},
      {"Device_EnergyCarrier", "vlastní"}, {"Device_Factor_PrimE", "1,10"},
      {"Device_Factor_CO2", "0,1000"},   {"Device_QH_need", "150"},
      {"Device_QH_distr", "152"},        {"Device_QH_use", "154"}};
  for (const auto& [name, value] : expected) EXPECT_EQ(Value("Humidification/Device_1/" + name), value) << name;
  EXPECT_EQ(first.ID, "ZV1");
  // The use in zone 3 carries its device's number as well, not one of its own.
  EXPECT_EQ(second.ID, "ZV1");

  EXPECT_EQ(Value("Dehumidification/NumberOfDevices"), "1");
  // The same order as for the humidifier but without Device_HumRecovery, and with the energies
  // still named QH.
  EXPECT_EQ(ChildNames("Dehumidification/Device_1"),
            (std::vector<std::string>{"Device_Name", "Device_ID", "Device_Efficiency", "Device_Input_El",
                                      "Device_Input_Heat", "Device_EnergyCarrier", "Device_Factor_PrimE",
                                      "Device_Factor_CO2", "Device_QH_need", "Device_QH_distr", "Device_QH_use"}));
  // Numbering starts again at 1 in each section.
  EXPECT_EQ(Value("Dehumidification/Device_1/Device_ID"), "ZO1");
  EXPECT_EQ(Value("Dehumidification/Device_1/Device_Efficiency"), "70,00");
  EXPECT_EQ(Value("Dehumidification/Device_1/Device_QH_use"), "12");
  EXPECT_EQ(dehumidifier.ID, "ZO1");
}

// No zone has a device here, and the call must still succeed and write both elements.
TEST_F(HumiditySections, WithoutDevicesBothSectionsHoldTheirCount) {
  ASSERT_TRUE(WriteHumidityTreatmentXml(hvac, *rc, '.'));
  EXPECT_EQ(ChildNames("Humidification"), std::vector<std::string>{"NumberOfDevices"});
  EXPECT_EQ(Value("Humidification/NumberOfDevices"), "0");
  EXPECT_EQ(Value("Dehumidification/NumberOfDevices"), "0");
}

// Names are compared before control characters become blanks, so two devices can end up with the
// same written name.
TEST_F(HumiditySections, AControlCharacterInANameIsWrittenAsABlankButKeepsTheNameApart) {
  // The hex escape ends before the X, which is no hex digit. The leading tab and the trailing
  // blank are gone from the written name, and the inner control character becomes the blank in
  // "Para X".
  Humidifier(1, "\tPara\x01X ", 90, 1);
  Humidifier(2, "Para X", 90, 1);
  ASSERT_TRUE(WriteHumidityTreatmentXml(hvac, *rc, '.'));
  EXPECT_EQ(Value("Humidification/NumberOfDevices"), "2");
  EXPECT_EQ(Value("Humidification/Device_1/Device_Name"), "Para X");
  EXPECT_EQ(Value("Humidification/Device_2/Device_Name"), "Para X");
}

}  // namespace
}  // namespace calc
