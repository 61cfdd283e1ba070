// Fans and auxiliary devices of a zone-hour, against hand calculations. Day 1, hour 1 (row 1 of the
// input block), month 1; a fan's energy is SFP × flow / 3600.
#include "calc/energy/air_transport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calc/energy/auxiliary_energy.h"
#include "calc/energy/daily_loop_test_fixture.h"
#include "calc/run/fatal_error.h"
#include "common/records/equipment_record.h"
#include "common/records/record_file.h"

namespace calc {
namespace {

using common::records::at_system;
using common::records::EquipmentRecord;

constexpr int kSupplyColumn = 4, kExhaustColumn = 5;
constexpr int kHeatingShare1 = 16, kCoolingShare1 = 52, kHotWaterShare1 = 40, kHotWaterVolume = 9;

struct AirZone : testing::DeliveredEnergyFixture {
  ZoneRecord r;
  AirZone() { r.set_i16("TypVetrani", 1); }

  // Device 1 of the record, also loaded into the zone.
  void Device(uint8_t kind, float sfp, float in_share, float out_share) {
    r.set_text("vent_Zarizeni.Nazev", "Jednotka", 0);
    r.set_u8("vent_Zarizeni.Typ", kind, 0);
    r.set_f32("vent_Zarizeni.MernyPrikon", sfp, 0);
    r.set_f32("vent_Zarizeni.Podil_IN", in_share, at_system(0, 0));
    r.set_f32("vent_Zarizeni.Podil_OUT", out_share, at_system(0, 0));
    Input(1, 1, 28, in_share);
    Input(1, 1, 31, out_share);
    Zone& z = rc->Zones.At(1);
    z.vent_PocetZarizeni = 1;
    z.vent_Zarizeni[0].Nazev = "Jednotka";
  }
  void GivenFactor(float factor) {
    r.set_u8("vent_Zarizeni.TypVypoctuVC", 1, 0);
    r.set_f32("vent_Zarizeni.VahCinitel", factor, 0);
  }
  void Flows(float supply, float exhaust, float nominal_supply, float nominal_exhaust) {
    Input(1, 1, kSupplyColumn, supply);
    Input(1, 1, kExhaustColumn, exhaust);
    r.set_f32("PrutokINJmen", nominal_supply);
    r.set_f32("PrutokOUTJmen", nominal_exhaust);
  }
  AirTransportCall Run(int variant, float collector_heat = 0, float collector_aux = 0) {
    const AirTransportCall c =
        AirTransportAndAuxiliaryEnergy(*run, DeliveredZoneHour{variant, 1, 1, 1, 1}, r, collector_heat, collector_aux);
    for (float v : {c.ventilation, c.warm_air, c.cold_air, c.auxiliary}) EXPECT_TRUE(std::isfinite(v));
    return c;
  }
  Zone& zone() { return rc->Zones.At(1); }
};

TEST(AirTransport, ForcedVentilationFans) {
  struct Case {
    const char* what;
    int variant;
    uint8_t kind;
    float sfp, given_factor;  // factor 0: not given, control type 5 with a flat curve of 0.4
    float supply, exhaust, nominal;
    float expected;
  };
  const std::vector<Case> cases = {
      // 1800 / 2 × 1000 / 3600 on each side
      {"supply-and-exhaust unit", 1, 3, 1800, 1, 1000, 1000, 1000, 500.0f},
      // reference: 1500 × 0.7 × 1000 / 3600 on each side
      {"same unit, reference", 2, 3, 1800, 1, 1000, 1000, 1000, 2 * 1050.0f * 1000 / 3600},
      // 1200 × 0.8 × 500 / 3600
      {"supply unit, given factor", 1, 1, 1200, 0.8f, 500, 0, 500, 1200 * 0.8f * 500 / 3600},
      // ratio 500 / 1000 → 0.4 from the curve; the energy takes the nominal 1000 m³/h: 1000 × 0.4 × 1000 / 3600
      {"control type 5 uses nominal flow", 1, 1, 1000, 0, 500, 0, 1000, 400 * 1000.0f / 3600},
      // exhaust fan 600 × 720 / 3600
      {"exhaust fan", 1, 0, 600, 1, 0, 720, 720, 120.0f},
      {"no flow in the hour", 1, 3, 1800, 1, 0, 0, 1000, 0.0f},
      {"no nominal flow", 1, 3, 1800, 1, 1000, 1000, 0, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AirZone t;
    const bool supplies = c.kind == 1 || c.kind == 3;
    const bool exhausts = c.kind != 1;
    t.Device(c.kind, c.sfp, supplies ? 100.0f : 0.0f, exhausts ? 100.0f : 0.0f);
    if (c.given_factor > 0) {
      t.GivenFactor(c.given_factor);
    } else {
      t.r.set_u8("vent_Zarizeni.TypSystProVC", 5, 0);
      for (int k = 0; k < 8; ++k) t.r.set_f32("vent_Zarizeni.PodilSPF", 0.4f, at_system(0, static_cast<std::size_t>(k)));
    }
    t.r.set_f32("vent_PrikonOstatni", 30);
    t.Flows(c.supply, c.exhaust, supplies ? c.nominal : 0, exhausts ? c.nominal : 0);
    const AirTransportCall out = t.Run(c.variant);
    EXPECT_NEAR(out.ventilation, c.expected, 1e-3);
    EXPECT_NEAR(t.zone().vent_Zarizeni[0].akt_QF_fuel, c.expected, 1e-3);
    EXPECT_NEAR(t.zone().QfuelF_total[1], c.expected / 1000, 1e-6);
    // The other parts of the air transport count only in hours with forced air.
    EXPECT_FLOAT_EQ(out.auxiliary, c.supply > 0 || c.exhaust > 0 ? 30.0f : 0.0f);
    EXPECT_EQ(t.Cell(1, c.variant, 0, kVentilationColumn), kVentilationCaption);
  }
}

TEST(AirTransport, MonthlyFanPowerOfTheEquipmentFileWins) {
  AirZone t;
  t.Device(1, 1000, 100, 0);
  t.GivenFactor(1);
  t.Flows(360, 0, 360, 0);
  EquipmentRecord e;
  e.set_text("Name", "Jednotka");
  e.set_f32("MonthlyFanPowerGiven", 1);
  e.set_f32("MonthlySpecificFanPower", 2000, 0);  // January
  const std::vector<EquipmentRecord> equipment{e};
  ASSERT_TRUE(common::records::write_records<common::records::EquipmentRecordLayout>(t.Prefix() + "DT5", equipment));
  EXPECT_NEAR(t.Run(1).ventilation, 2000 * 360.0f / 3600, 1e-3);
  EXPECT_NEAR(t.Run(2).ventilation, 1500 * 0.7f * 360 / 3600, 1e-3);  // reference variants ignore it
}

TEST(AirTransport, NaturalShareOfAllAirMeansNoFans) {
  AirZone t;
  t.r.set_i16("TypVetrani", 2);
  t.r.set_f32("ProcentoPrirozVetrani", 100);
  t.Device(3, 1800, 100, 100);
  t.GivenFactor(1);
  t.r.set_f32("vent_PrikonOstatni", 30);
  t.Flows(1000, 1000, 1000, 1000);
  const AirTransportCall out = t.Run(1);
  EXPECT_EQ(out.ventilation, 0.0f);
  EXPECT_EQ(out.auxiliary, 0.0f);
  EXPECT_EQ(t.Cell(1, 1, 1, kVentilationColumn), "0.000");
}

TEST(AirTransport, DeviceKindAgainstItsFlowsStops) {
  AirZone t;
  t.Device(0, 600, 100, 100);  // an exhaust fan that is also given supply air
  t.GivenFactor(1);
  t.Flows(500, 500, 500, 500);
  try {
    (void)t.Run(1);
    FAIL() << "no stop";
  } catch (const FatalError& e) {
    EXPECT_EQ(std::string(e.what()),
              "V zóně č. 1 je zadán odtahový ventilátor, přičemž pro něj buď není definován průtok odtahovaného "
              "vzduchu, nebo je pro něj zadán nenulový průtok přiváděného vzduchu.\r\n\r\nVýpočet nelze provést, "
              "opravte prosím zadání.");
  }
}

TEST(AuxiliaryEnergy, PumpPowerByControlCodeAndVariant) {
  struct Case {
    float power;
    int code;
    float evaluated, reference;  // at a 50 % share
  };
  const std::vector<Case> cases = {
      {100, 2, 0.54f * 100 * 0.5f, 100 * 0.54f * 0.5f},
      {54, 5, 54 * 1.0f * 0.5f, 54 / 0.54f * 0.54f * 0.5f},
      {100, 0, 50, 27},
      {83, 4, 41.5f, 83 / 0.83f * 0.54f * 0.5f},
      {100, 1, 41.5f, 27},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_NEAR(PumpPowerOfHour(1, c.power, c.code) * 0.5f, c.evaluated, 1e-4);
    EXPECT_NEAR(PumpPowerOfHour(2, c.power, c.code) * 0.5f, c.reference, 1e-4);
  }
}

TEST(AuxiliaryEnergy, SystemsAndCollectorAuxiliaryByUse) {
  AirZone t;
  t.r.set_i16("TypVetrani", 0);
  Zone& z = t.zone();
  z.Vytapeni = true;
  z.akt_Potreba_Vytapeni = 500;
  z.akt_QscH = 250;
  t.Input(1, 1, kHeatingShare1, 100);
  t.r.set_f32("vyt_PrikonCerpadel", 100, 0);
  t.r.set_u8("vyt_TypCerpadel", 2, 0);   // 54 Wh
  t.r.set_f32("vyt_PrikonOstatni", 6, 0);
  t.r.set_f32("vyt_PrikonRegulace", 4, 0);
  z.Chlazeni = true;                      // no cooling need in or near the hour: no cooling auxiliaries
  t.Input(1, 1, kCoolingShare1, 100);
  t.r.set_f32("chl_PrikonCerpadel", 100, 0);
  t.r.set_f32("tv_TStudene", 10);
  t.r.set_f32("tv_TTeple", 55);
  t.Input(1, 1, kHotWaterVolume, 0.1f);
  t.Input(1, 1, kHotWaterShare1, 100);
  t.r.set_f32("tv_PrikonCerpadel", 40, 0);
  t.r.set_f32("tv_PodilProvozuCerpadel", 50, 0);  // 20 Wh
  t.r.set_f32("tv_PrikonRegulace", 2, 0);
  t.r.set_u8("Zvlhcovani", 1);
  t.r.set_f32("hum_PrikonRegulace", 7);
  z.akt_Potreba_Zvlhcovani = 1;
  // Collector auxiliary 40 Wh of usable heat 1000 Wh, 250 Wh used for heating.
  const AirTransportCall out = t.Run(1, 1000, 40);
  EXPECT_NEAR(z.akt_QfuelAuxH, 54 + 6 + 4 + 10, 1e-4);
  EXPECT_EQ(z.akt_QfuelAuxC, 0.0f);
  EXPECT_NEAR(z.akt_QfuelAuxW, 20 + 2 + 40, 1e-4);  // the whole collector auxiliary energy
  EXPECT_FLOAT_EQ(z.akt_QfuelAuxRH, 7);
  EXPECT_NEAR(out.auxiliary, 74 + 62 + 7, 1e-3);
  EXPECT_NEAR(z.QfuelA[0], (74 + 62 + 7) / 1000.0f, 1e-6);
  EXPECT_NEAR(z.QfuelA[1], z.QfuelA[0], 1e-9);
}

TEST(AirTransport, WarmAndColdAirUnits) {
  AirZone t;
  Zone& z = t.zone();
  t.r.set_i16("TypVetrani", 0);
  z.Vytapeni = true;
  z.akt_Potreba_Vytapeni = 800;
  z.akt_VAhuAuxH = 720;
  t.r.set_u8("vyt_TypSoustavy", 1);
  t.r.set_text("vyt_TypVZT", "Teplovzdušná");
  t.r.set_u8("vyt_VZT_Typ", 1);
  t.r.set_f32("vyt_VZT_MernyPrikon", 1000);
  t.r.set_f32("vyt_VZT_VahCinitel", 0.9f);
  // Cold air in a unit combined with the ventilation: only the air beyond the forced supply is moved.
  z.Chlazeni = true;
  z.akt_Potreba_Chlazeni = 300;
  z.akt_VAhuAuxC = 1000;
  t.Input(1, 1, kSupplyColumn, 1200);
  t.r.set_u8("chl_TypSoustavy", 1);
  t.r.set_u8("chl_TypSoustavyVetrani", 1);
  t.r.set_text("chl_TypVZT", "Chladicí");
  t.r.set_u8("chl_VZT_Typ", 1);
  t.r.set_f32("chl_VZT_MernyPrikon", 1000);
  t.r.set_f32("chl_VZT_VahCinitel", 1);
  const AirTransportCall out = t.Run(1);
  EXPECT_NEAR(out.warm_air, 720 / 3600.0f * 900, 1e-3);  // 180 Wh
  EXPECT_EQ(out.cold_air, 0.0f);
  EXPECT_NEAR(out.auxiliary, 180, 1e-3);  // the transport is part of the auxiliary energy
  EXPECT_NEAR(z.akt_QfuelAuxH, 180, 1e-3);
  EXPECT_NEAR(z.QfuelF_vytap[1], 0.18f, 1e-6);
  // A reference building's own (uncombined) unit keeps its entered data.
  EXPECT_NEAR(t.Run(2).warm_air, 180, 1e-3);
  // Supply below the cold-air flow: the extra 400 m³/h × 1000 / 3600, booked to the devices of its name.
  t.Input(1, 1, kSupplyColumn, 600);
  t.Device(1, 900, 100, 0);
  t.r.set_text("vent_Zarizeni.Nazev", "Chladicí", 0);
  z.vent_Zarizeni[0].Nazev = "Chladicí";
  t.Flows(600, 0, 600, 0);
  t.GivenFactor(1);
  const AirTransportCall combined = t.Run(1);
  EXPECT_NEAR(combined.cold_air, 400 * 1000 / 3600.0f, 1e-3);
  EXPECT_NEAR(z.vent_Zarizeni[0].akt_QC_fuel, combined.cold_air, 1e-4);
}

// A unit combined with the ventilation but without a fan power of its own (all the devices): the air
// beyond the forced supply is moved by the devices by their inflow shares, each booked its part.
TEST(AirTransport, ExtraWarmAirMovedByTheVentilationDevices) {
  AirZone t;
  Zone& z = t.zone();
  t.r.set_i16("TypVetrani", 0);
  z.Vytapeni = true;
  z.akt_Potreba_Vytapeni = 800;
  z.akt_VAhuAuxH = 1000;
  t.r.set_u8("vyt_TypSoustavy", 1);
  t.r.set_u8("vyt_TypSoustavyVetrani", 1);
  t.r.set_text("vyt_TypVZT", "Všechna zařízení");
  t.r.set_u8("vyt_VZT_Typ", 6);
  t.Device(3, 1800, 100, 100);
  t.GivenFactor(0.8f);
  t.Input(1, 1, kSupplyColumn, 600);
  // 400 m³/h beyond the supply × 1800 / 2 × 0.8 / 3600
  const AirTransportCall evaluated = t.Run(1);
  EXPECT_NEAR(evaluated.warm_air, 80, 1e-3);
  EXPECT_NEAR(z.vent_Zarizeni[0].akt_QH_fuel, 80, 1e-3);
  EXPECT_NEAR(z.vent_Zarizeni[0].QH_fuel[1], 0.08f, 1e-6);
  // Reference variants: 1500 × 0.7
  EXPECT_NEAR(t.Run(2).warm_air, 400 / 3600.0f * 1050, 1e-3);
  // A device name of blanks and control characters only is no device.
  t.r.set_text("vent_Zarizeni.Nazev", " \t ", 0);
  EXPECT_EQ(t.Run(1).warm_air, 0.0f);
}

}  // namespace
}  // namespace calc
