// Tests of the source and device lists of a zone: merging of sources shared by systems, the checks
// with their exact messages, heat-pump curves, waste heat of adiabatic cooling, air-handling and
// humidity devices.
#include "calc/zones/source_loading.h"

#include <gtest/gtest.h>

#include <functional>

#include "calc/run/fatal_error.h"
#include "calc/zones/zone_test_support.h"

namespace calc {
namespace {

using common::records::at_system;
using common::records::new_zone_record;

// Ending shared by the expected stop messages below. The tests compare whole strings, so the two
// CRLF pairs and the accents must match the loader's text byte for byte.
const std::string kStop = "\r\n\r\nVýpočet nelze provést, opravte prosím zadání.";

// Heating source (s, k), 0-based, of type 0 with an efficiency and a share.
void PutBoiler(ZoneRecord& r, std::size_t s, std::size_t k, const char* name, uint8_t placement = 0) {
  r.set_text("vyt_Zdroj.Nazev", name, at_system(s, k));
  r.set_u8("vyt_TypPodiluZdroju", 0, at_system(s, k));
  r.set_f32("vyt_PodilZdroje", 100.0f, at_system(s, k));
  r.set_f32("vyt_Zdroj.Ucinnost", 90.0f, at_system(s, k));
  // With placement 0 the loaded source gets a distribution efficiency of 100 whatever the next
  // line stores. With placement 1 the stored 95 is kept, which lets the tests tell the two apart.
  r.set_u8("vyt_Zdroj.Umisteni", placement, at_system(s, k));
  r.set_f32("vyt_Zdroj.DistribuceVne", 95.0f, at_system(s, k));
}

// The system count is stored as the last 0-based index, so 1 means two systems, here sharing 60
// and 40 %. The record has no sources yet; a caller adds them with PutBoiler.
ZoneRecord TwoHeatingSystems() {
  ZoneRecord r = new_zone_record();
  r.set_u8("vyt_PocetSoustav_idx", 1);
  r.set_f32("vyt_PodilSoustavy", 60.0f, at_system(0, 0));
  r.set_f32("vyt_PodilSoustavy", 40.0f, at_system(1, 0));
  return r;
}

// Runs one load and turns its outcome into a string, so that a stop and a normal return can be
// compared in the same way. Only FatalError is caught; another exception type escapes and fails
// the test.
std::string StopText(const std::function<void()>& load) {
  try {
    load();
  } catch (const FatalError& e) {
    return e.what();
  }
  return "no stop";
}

// All three loads go into the same zone, so the test also proves that a reload replaces the
// earlier list instead of adding to it.
TEST(HeatingSourcesTest, ASourceSharedBySystemsIsListedOnce) {
  testing::FakeEquipment equipment;
  Zone z;
  ZoneRecord r = TwoHeatingSystems();
  PutBoiler(r, 0, 0, "Kotel");
  // The spaces around the name must be trimmed before the comparison, otherwise this would be
  // listed as a second source.
  PutBoiler(r, 1, 0, " Kotel ");
  LoadHeatingSources(z, 1, r, equipment);
  ASSERT_EQ(z.vyt_PocetZdroju, 1);
  EXPECT_EQ(z.vyt_Zdroj[0].Nazev, "Kotel");
  EXPECT_EQ(z.vyt_Zdroj[0].DistribuceVne, 100.0f);
  EXPECT_EQ(z.vyt_Zdroj[0].Ucinnost_ref, 92.0f);
  EXPECT_FLOAT_EQ(z.vyt_Zdroj[0].fCO2_ref, 0.2f);
  PutBoiler(r, 1, 0, "Kotel", 1);  // outside the building: another source
  LoadHeatingSources(z, 1, r, equipment);
  ASSERT_EQ(z.vyt_PocetZdroju, 2);
  EXPECT_EQ(z.vyt_Zdroj[1].DistribuceVne, 95.0f);
  // The source of system 2 stays in the record with its own share of 100 %. Only the share of its
  // system drops to 0, and that alone must remove it from the list.
  r.set_f32("vyt_PodilSoustavy", 0.0f, at_system(1, 0));  // a system without share has no sources
  LoadHeatingSources(z, 1, r, equipment);
  EXPECT_EQ(z.vyt_PocetZdroju, 1);
  // Record 1 held the outside boiler after the previous load. Its name must be gone and its
  // reference default back, although the count no longer reaches it.
  EXPECT_TRUE(z.vyt_Zdroj[1].Nazev.empty());
  EXPECT_EQ(z.vyt_Zdroj[1].Ucinnost_ref, 92.0f);
}

// Three systems of three distinct sources each fill the nine source records in system order.
TEST(HeatingSourcesTest, ThreeSystemsOfThreeSourcesFillAllNineRecords) {
  testing::FakeEquipment equipment;
  Zone z;
  ZoneRecord r = new_zone_record();
  r.set_u8("vyt_PocetSoustav_idx", 2);
  for (std::size_t s = 0; s < 3; ++s) {
    // The shares 33, 33 and 34 add up to 100 %, and none is zero, so no system is left out.
    r.set_f32("vyt_PodilSoustavy", s == 2 ? 34.0f : 33.0f, at_system(s, 0));
    // Names are numbered in the order expected in the flat list: system 1, source 2 (both 0-based)
    // gives 3 * 1 + 2 + 1 = 6, so "Kotel 6" must land at index 5.
    for (std::size_t k = 0; k < 3; ++k) PutBoiler(r, s, k, ("Kotel " + std::to_string(3 * s + k + 1)).c_str());
  }
  LoadHeatingSources(z, 1, r, equipment);
  ASSERT_EQ(z.vyt_PocetZdroju, 9);
  for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(z.vyt_Zdroj[i].Nazev, "Kotel " + std::to_string(i + 1)) << i;
}

// Each case changes one valid two-system record and gives the exact text expected. The changes
// touch only the source of the second system, so the numbers in the message also prove that system
// and source are not swapped.
TEST(HeatingSourcesTest, UnusableInputsStopWithTheMessages) {
  testing::FakeEquipment equipment;
  // The curves differ in one point: TC has a 0 as the fourth value of its first row, TC2 has none.
  equipment.curves["TC"] = HeatPumpCurve{true, {3, 3, 3, 0, 3, 3}, {5, 5, 5, 5, 5, 5}};
  equipment.curves["TC2"] = HeatPumpCurve{true, {3, 3, 3, 3, 3, 3}, {5, 5, 5, 5, 5, 5}};
  struct Case {
    const char* what;
    std::function<void(ZoneRecord&)> change;
    std::string message;  // empty: no stop
  };
  // Messages count from 1, so at_system(1, 0) is source 1 of system 2. Zone 4 is the number passed
  // to the loader in the loop below.
  const std::string source22 = "Pro zdroj tepla č. 1 v otopné soustavě č. 2 v zóně č. 4 ";
  const Case cases[] = {
      {"zero efficiency", [](ZoneRecord& r) { r.set_f32("vyt_Zdroj.Ucinnost", 0.0f, at_system(1, 0)); },
       source22 + "je zadána nulová účinnost výroby tepla." + kStop},
      {"zero distribution outside",
       [](ZoneRecord& r) {
         r.set_u8("vyt_Zdroj.Umisteni", 1, at_system(1, 0));
         r.set_f32("vyt_Zdroj.DistribuceVne", 0.0f, at_system(1, 0));
       },
       source22 + "je zadána nulová účinnost distribuce mimo budovu." + kStop},
      {"heat pump, curve with a zero point",
       [](ZoneRecord& r) {
         r.set_text("vyt_Zdroj.Nazev", "TC", at_system(1, 0));
         r.set_u8("vyt_Zdroj.TypZdroje", 1, at_system(1, 0));
         // The COP entered is not zero, so the stop can come only from the zero point of the
         // curve.
         r.set_f32("vyt_Zdroj.COP", 3.5f, at_system(1, 0));
       },
       source22 + "je zadán nulový topný faktor." + kStop},
      {"heat pump, curve fine, COP 0",
       [](ZoneRecord& r) {
         r.set_text("vyt_Zdroj.Nazev", "TC2", at_system(1, 0));
         // No COP is set here. A complete curve is enough for the load to go through.
         r.set_u8("vyt_Zdroj.TypZdroje", 1, at_system(1, 0));
       },
       ""},
      {"heat pump without curve (no DT5 type of that name), COP 0",
       [](ZoneRecord& r) {
         r.set_text("vyt_Zdroj.Nazev", "Neznámé", at_system(1, 0));
         r.set_u8("vyt_Zdroj.TypZdroje", 1, at_system(1, 0));
       },
       source22 + "je zadán nulový topný faktor." + kStop},
      {"cogeneration without electric efficiency",
       [](ZoneRecord& r) {
         r.set_u8("vyt_Zdroj.TypZdroje", 2, at_system(1, 0));
         // The heat efficiency is given as 85, so the missing electric one is enough to stop the
         // load with the combined message.
         r.set_f32("vyt_UcinnostKVET", 85.0f, at_system(1, 0));
       },
       source22 + "je zadána nulová účinnost výroby tepla a/nebo elektřiny." + kStop},
      {"type 3 uses its own efficiency", [](ZoneRecord& r) { r.set_u8("vyt_Zdroj.TypZdroje", 3, at_system(1, 0)); },
       source22 + "je zadána nulová účinnost výroby tepla." + kStop},
      {"an unused source is not checked",
       [](ZoneRecord& r) {
         r.set_f32("vyt_Zdroj.Ucinnost", 0.0f, at_system(1, 0));
         // The share of 0 takes the source out of use, so its zero efficiency, which stops the
         // load in the first case, is ignored.
         r.set_f32("vyt_PodilZdroje", 0.0f, at_system(1, 0));
       },
       ""},
  };
  for (const Case& c : cases) {
    // A fresh record for each case keeps one change from leaking into the next. The two boilers
    // have different names, so they are not merged.
    ZoneRecord r = TwoHeatingSystems();
    PutBoiler(r, 0, 0, "Kotel");
    PutBoiler(r, 1, 0, "Kotel 2");
    c.change(r);
    Zone z;
    const std::string got = StopText([&] { LoadHeatingSources(z, 4, r, equipment); });
    EXPECT_EQ(got, c.message.empty() ? "no stop" : c.message) << c.what;
  }
}

// One cooling system with a share of 100 % and two sources, A and B, whose factors and shares the
// caller picks. Waste heat use is switched on with an efficiency of 80, the starting value the
// tests follow.
ZoneRecord CoolingZone(float factor1, float share1, float factor2, float share2) {
  ZoneRecord r = new_zone_record();
  r.set_u8("Chlazeni", 1);
  r.set_f32("chl_PodilSoustavy", 100.0f, at_system(0, 0));
  const float factors[] = {factor1, factor2};
  const float shares[] = {share1, share2};
  for (std::size_t k = 0; k < 2; ++k) {
    r.set_text("chl_Zdroj.Nazev", k == 0 ? "A" : "B", at_system(0, k));
    r.set_f32("chl_PodilZdroje", shares[k], at_system(0, k));
    r.set_f32("chl_Zdroj.EER", factors[k], at_system(0, k));
  }
  r.set_f32("UcinnostPremenyOdpTepla", 80.0f);
  r.set_i16("VyuzitiOdpTepla_in", 1);
  return r;
}

TEST(CoolingSourcesTest, WasteHeatOfAdiabaticCooling) {
  testing::FakeEquipment equipment;
  testing::TestRun run;
  Zone z;
  // A factor of exactly 10 is not adiabatic: the waste heat is used as given.
  LoadCoolingSources(run.rc->report, z, 2, CoolingZone(10.0f, 60.0f, 3.0f, 40.0f), equipment);
  EXPECT_EQ(z.chl_PocetZdroju, 2);
  // If a factor of 10 counted as adiabatic, its 60 % share would cut the efficiency to 80 * 0.4 =
  // 32.
  EXPECT_FLOAT_EQ(z.UcinnostPremenyOdpTepla, 80.0f);
  EXPECT_FLOAT_EQ(z.chl_Zdroj[0].fNPE_ref, 2.6f);
  EXPECT_EQ(z.chl_Zdroj[0].UcinnostVyrTepla, 100.0f);
  // 10.5 is; adiabatic shares of 99 % leave 1 % of the efficiency.
  LoadCoolingSources(run.rc->report, z, 2, CoolingZone(10.5f, 99.0f, 3.0f, 1.0f), equipment);
  // 80 * (1 - 0.99) = 0.8. The tolerance allows for float rounding in the subtraction.
  EXPECT_NEAR(z.UcinnostPremenyOdpTepla, 0.8f, 1e-5);
  EXPECT_EQ(z.VyuzitiOdpTepla_in, 1);
  // Neither load so far may have reported anything; a reduced efficiency alone gives no warning.
  EXPECT_TRUE(run.view.calls.empty());
  // Only adiabatic cooling: a warning and no waste heat.
  LoadCoolingSources(run.rc->report, z, 2, CoolingZone(12.0f, 60.0f, 11.0f, 40.0f), equipment);
  // Both factors are above 10 and their shares make 60 + 40 = 100 %, so nothing is left to supply
  // waste heat.
  EXPECT_EQ(z.UcinnostPremenyOdpTepla, 0.0f);
  EXPECT_EQ(z.VyuzitiOdpTepla_in, 0);
  // This must be an ASSERT, because back() on an empty list is undefined.
  ASSERT_FALSE(run.view.calls.empty());
  EXPECT_NE(run.view.calls.back().find("V zóně č. 2 se předpokládá využití odpadního tepla z chlazení"),
            std::string::npos);
}

TEST(CoolingSourcesTest, HeatDrivenSourcesAndZeroFactors) {
  testing::FakeEquipment equipment;
  testing::TestRun run;
  Zone z;
  // Source B has a share of 0, so only source A is listed.
  ZoneRecord r = CoolingZone(0.7f, 100.0f, 3.0f, 0.0f);
  r.set_u8("chl_Zdroj.TypZdroje", 9, at_system(0, 0));
  // A named heat source marks the cooling source as externally driven, and the name is trimmed on
  // loading.
  r.set_text("chl_Zdroj.ZdrojTepla.Nazev", " KVET ", at_system(0, 0));
  LoadCoolingSources(run.rc->report, z, 1, r, equipment);
  ASSERT_EQ(z.chl_PocetZdroju, 1);
  EXPECT_EQ(z.chl_Zdroj[0].ExterniZdrojTepla, 1);
  EXPECT_EQ(z.chl_Zdroj[0].ZdrojTepla.Nazev, "KVET");
  // Without that name the source no longer counts as externally driven, and the load stops on an
  // efficiency of energy production that this record does not set.
  r.set_text("chl_Zdroj.ZdrojTepla.Nazev", "", at_system(0, 0));
  EXPECT_EQ(StopText([&] { LoadCoolingSources(run.rc->report, z, 1, r, equipment); }),
            "Pro zdroj chladu č. 1 v chladícím systému č. 1 v zóně č. 1 je zadána nulová účinnost výroby energie." +
                kStop);
  r.set_f32("chl_Zdroj.EER", 0.0f, at_system(0, 0));
  // The heat source name is still blank, so both faults are present. The message about the factor
  // shows that the factor is checked first.
  EXPECT_EQ(StopText([&] { LoadCoolingSources(run.rc->report, z, 1, r, equipment); }),
            "Pro zdroj chladu č. 1 v chladícím systému č. 1 v zóně č. 1 je zadán nulový chladící faktor." + kStop);
}

// Three devices, each with half of the supply air, with types 3, 4 and 1. The skipped type 4 sits
// in the middle so that a gap in the list would show.
ZoneRecord VentilatedZone(int16_t mode, float natural_share) {
  ZoneRecord r = new_zone_record();
  r.set_i16("TypVetrani", mode);
  r.set_f32("ProcentoPrirozVetrani", natural_share);
  r.set_f32("V", 400.0f);
  r.set_f32("PrutokINJmen", 300.0f);
  r.set_f32("PrumPrutokIN", 200.0f, 0);
  const uint8_t types[] = {3, 4, 1};
  for (std::size_t d = 0; d < 3; ++d) {
    r.set_text("vent_Zarizeni.Nazev", "VZT " + std::to_string(d + 1), d);
    common::records::set_device_share(r, "vent_Zarizeni.Podil_IN", d, 50.0f);
    r.set_u8("vent_Zarizeni.Typ", types[d], d);
  }
  return r;
}

// The register export and the results name a source by the kind its equipment type gives: the task's
// look-ups turn the stored list position into that kind's name, 0 into "nespecifikován".
TEST(SourceRegisterKindTest, TheTaskLookUpsNameTheKindOfEverySource) {
  const EquipmentFileLookups equipment("/nonexistent/task.");  // boilers and electric cooling read no type
  testing::TestRun run;
  Zone z;
  ZoneRecord r = TwoHeatingSystems();
  PutBoiler(r, 0, 0, "Kotel");
  PutBoiler(r, 1, 0, "Krb");
  // Codes are list positions: 7 must come back as a gas boiler, and 0 has a name of its own,
  // unlike a code beyond the list, which gives an empty one.
  r.set_u8("vyt_TypEnexKod", 7, at_system(0, 0));
  r.set_u8("vyt_TypEnexKod", 0, at_system(1, 0));
  LoadHeatingSources(z, 1, r, equipment);
  ASSERT_EQ(z.vyt_PocetZdroju, 2);
  EXPECT_EQ(z.vyt_Zdroj[0].TypEnex, "Plynový kotel");
  EXPECT_EQ(z.vyt_Zdroj[1].TypEnex, "nespecifikován");
  ZoneRecord c = CoolingZone(3.0f, 60.0f, 3.5f, 40.0f);
  c.set_u8("chl_TypEnexKod", 6, at_system(0, 0));
  c.set_u8("chl_TypEnexKod", 99, at_system(0, 1));  // beyond the list: no name
  LoadCoolingSources(run.rc->report, z, 1, c, equipment);
  ASSERT_EQ(z.chl_PocetZdroju, 2);
  EXPECT_EQ(z.chl_Zdroj[0].TypEnex, "Jiný zdroj chladu");
  EXPECT_EQ(z.chl_Zdroj[1].TypEnex, "");
}

TEST(AirHandlingDevicesTest, DevicesByModeTypeAndShare) {
  Zone z;
  z.TypRefZony = 1;
  LoadAirHandlingDevices(z, VentilatedZone(2, 100.0f));
  // In mode 2 a natural share of 100 % leaves no air for devices. Mode 1 with the same share,
  // loaded next, lists them, so the share does not switch them off there.
  EXPECT_EQ(z.vent_PocetZarizeni, 0);
  EXPECT_EQ(z.vent_Zarizeni[0].ZZT_ref, 30.0f);
  LoadAirHandlingDevices(z, VentilatedZone(1, 100.0f));
  ASSERT_EQ(z.vent_PocetZarizeni, 2);  // the device of type 4 is skipped, no gap left
  EXPECT_EQ(z.vent_Zarizeni[0].Nazev, "VZT 1");
  // The reference value follows the device type: 3000 for type 3 and 1500 for type 1.
  EXPECT_EQ(z.vent_Zarizeni[0].MernyPrikon_ref, 3000.0f);
  EXPECT_EQ(z.vent_Zarizeni[1].Nazev, "VZT 3");
  EXPECT_EQ(z.vent_Zarizeni[1].MernyPrikon_ref, 1500.0f);
  // Zone totals are split by the device's 50 % share: 400 gives 200, 300 gives 150 and 200 gives
  // 100.
  EXPECT_FLOAT_EQ(z.vent_Zarizeni[0].VetranyObjem, 200.0f);
  EXPECT_FLOAT_EQ(z.vent_Zarizeni[0].JmenTok_IN, 150.0f);
  EXPECT_FLOAT_EQ(z.vent_Zarizeni[0].PrumTok_IN, 100.0f);
  // Set before the load, since the loader reads it to choose the reference heat recovery: 30 for 1
  // above, 0 here.
  z.TypRefZony = 0;
  LoadAirHandlingDevices(z, VentilatedZone(2, 50.0f));
  EXPECT_EQ(z.vent_PocetZarizeni, 2);
  EXPECT_EQ(z.vent_Zarizeni[0].ZZT_ref, 0.0f);
}

TEST(HumidityDevicesTest, DevicesAndTheirChecks) {
  ZoneRecord r = new_zone_record();
  r.set_u8("Zvlhcovani", 1);
  r.set_f32("hum_UcinnostDistribuce", 90.0f);
  r.set_text("hum_Zarizeni.Nazev", "", 0);  // a blank name with a share is skipped
  common::records::set_device_share(r, "hum_Zarizeni.Podil", 0, 50.0f);
  r.set_text("hum_Zarizeni.Nazev", "Zvlhčovač", 1);  // a named one without share is skipped
  r.set_text("hum_Zarizeni.Nazev", "Parní", 2);
  common::records::set_device_share(r, "hum_Zarizeni.Podil", 2, 100.0f);
  r.set_f32("hum_Zarizeni.Ucinnost", 95.0f, 2);
  Zone z;
  LoadHumidifiers(z, 3, r);
  ASSERT_EQ(z.hum_PocetZarizeni, 1);
  EXPECT_EQ(z.hum_Zarizeni[0].Nazev, "Parní");
  EXPECT_EQ(z.hum_Zarizeni[0].Ucinnost_ref, 70.0f);
  r.set_f32("hum_Zarizeni.Ucinnost", 0.0f, 2);
  // The message says device 3, its position in the zone record, although it is the first and only
  // device in the loaded list.
  EXPECT_EQ(StopText([&] { LoadHumidifiers(z, 3, r); }),
            "Pro zařízení na úpravu vlhkosti vzduchu č. 3 v zóně č. 3 je zadána nulová účinnost zvlhčování." + kStop);
  r.set_f32("hum_UcinnostDistribuce", 0.0f);
  // Device 3 still has zero efficiency, so this message shows that the distribution check comes
  // before the device checks.
  EXPECT_EQ(StopText([&] { LoadHumidifiers(z, 3, r); }),
            "V zóně č. 3 není zadána účinnost distribuce vlhkosti v systému zvlhčování vzduchu." + kStop);
  LoadDehumidifiers(z, 3, r);  // off: cleared, no check
  EXPECT_EQ(z.dehum_PocetZarizeni, 0);
  EXPECT_EQ(z.dehum_Zarizeni[0].Ucinnost_ref, 65.0f);
}

}  // namespace
}  // namespace calc
