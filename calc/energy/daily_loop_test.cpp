// The daily loop over a year of one zone with lighting of 10 Wh in every hour of the need pass and no
// other use: column 39 holds 10 Wh in every hour (Qfuel 87.6 kWh a year), columns 16 and 20 the text
// "0" in the evaluated block only, the captions in the block's caption row, and no whole-building file.
#include "calc/energy/daily_loop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "calc/driver/run_calculation.h"
#include "calc/energy/daily_loop_routines.h"
#include "calc/energy/daily_loop_test_fixture.h"
#include "calc/energy/lighting_delivered.h"
#include "calc/energy/pv_systems.h"
#include "calc/run/fatal_error.h"
#include "common/records/record_file.h"

namespace calc {
namespace {

TEST(DailyLoop, TheTotalCountsTheAirTransportFansOnce) {
  testing::DeliveredEnergyFixture f;
  ZoneUses u;
  u.heating = 1000;
  u.lighting = 50;
  u.ventilation = 20;  // forced-ventilation fans: no part of the auxiliary energy
  u.warm_air = 30;
  u.cold_air = 10;
  u.auxiliary = 45 + 30 + 10;  // pumps 45, with the warm-air and cold-air fans
  const float total = TotalEnergyUseColumn(*f.run, DeliveredZoneHour{1, 1, 1, 1, 1}, u);
  EXPECT_FLOAT_EQ(total, 1000 + 50 + 20 + 85);
  EXPECT_FLOAT_EQ(f.rc->Zones.At(1).Qfuel[1], total / 1000);
}

// One zone whose appliances give gains only, lit with 10 Wh in every hour of the variant's need pass.
bool WriteOneLitZone(testing::DeliveredEnergyFixture& f, int variant) {
  std::vector<common::records::ZoneRecord> records(1);
  records[0].set_u8("SpotrebiceJenZisky", 1);
  if (!common::records::write_records<common::records::ZoneRecordLayout>(f.Prefix() + "DT2", records)) return false;
  for (int n = 1; n <= 8760; ++n) f.Result(1, variant, n, kLightingColumn, 10.0f);
  return true;
}

TEST(DailyLoop, AYearOfOneZoneByVariant) {
  for (int variant : {1, 2}) {
    testing::DeliveredEnergyFixture f;
    ASSERT_TRUE(WriteOneLitZone(f, variant));
    DeliveredEnergyRoutines nothing_else;
    DriverState progress;
    progress.MainProgressValue = 3;
    progress.StepShare = 45.625f;  // an eighth of a percent a day
    DailyLoopSettings settings{0, '.'};
    settings.progress = &progress;
    DeliveredEnergyCalculation(*f.rc, f.rc->hourly, variant, settings, nothing_else);
    // The overall bar moves day by day through the loop's step.
    EXPECT_FLOAT_EQ(progress.MainProgressValue, 48.625f);
    EXPECT_EQ(f.Cell(1, variant, 0, kTotalColumn), kTotalCaption);
    for (int n : {1, 4000, 8760}) EXPECT_EQ(f.Cell(1, variant, n, kTotalColumn), "10.000") << n;
    EXPECT_NEAR(f.rc->Zones.At(1).Qfuel[0], 87.6, 0.01);
    EXPECT_EQ(f.Cell(1, variant, 8760, 16), variant == 1 ? "0" : "");
    EXPECT_EQ(f.Cell(1, variant, 8760, 20), variant == 1 ? "0" : "");
    EXPECT_EQ(f.rc->hourly.BuildingCsv.row_count(), 0);
  }
}

// Two zones write the whole-building file: every column the loop fills has its caption in the caption
// row of the variant's block, those of the collectors and panels (5 to 14) in the evaluated block only.
TEST(DailyLoop, TheBuildingFileCaptionsTheLoopsColumns) {
  for (int variant : {1, 2}) {
    testing::DeliveredEnergyFixture f(2);
    std::vector<common::records::ZoneRecord> records(2);
    for (auto& r : records) r.set_u8("SpotrebiceJenZisky", 1);
    ASSERT_TRUE(common::records::write_records<common::records::ZoneRecordLayout>(f.Prefix() + "DT2", records));
    for (int z : {1, 2})
      for (int n = 1; n <= 8760; ++n) f.Result(z, variant, n, kLightingColumn, 10.0f);
    DeliveredEnergyRoutines nothing_else;
    DeliveredEnergyCalculation(*f.rc, f.rc->hourly, variant, DailyLoopSettings{0, '.'}, nothing_else);
    const platform::csv::CsvTable& building = f.rc->hourly.BuildingCsv;
    const int block = kEvaluatedBlockStart * (variant - 1);
    const std::pair<int, const char*> evaluated_only[] = {
        {5, "Energy produced by solar collectors [Wh]"}, {14, "Energy from PV panels used in building [Wh]"}};
    for (const auto& [column, caption] : evaluated_only)
      EXPECT_EQ(building.cell(block, column), variant == 1 ? caption : "") << variant << " " << column;
    const std::pair<int, const char*> every_block[] = {{15, "Energy use for lighting (+ appliances) [Wh]"},
                                                       {28, "Energy use in unconditioned spaces [Wh]"},
                                                       {29, "Total energy use [Wh]"},
                                                       {30, "Primary energy [Wh]"},
                                                       {31, "CO2 emissions [g]"}};
    for (const auto& [column, caption] : every_block)
      EXPECT_EQ(building.cell(block, column), caption) << variant << " " << column;
    // The hours keep their numbers below the captions.
    EXPECT_EQ(building.cell(block + 1, 15), "20.000") << variant;
    EXPECT_EQ(building.cell(block + 8760, 29), "20.000") << variant;
  }
}

// One zone beside an unheated space still gets the whole-building file: the space's annual use, primary
// energy and CO2 spread evenly over the hours (8760 kWh, 8760 kWh, 876 kg a year: 1000 Wh, 1000 Wh and
// 100 g an hour), added to the zone's 10 Wh in the building's totals of every hour.
TEST(DailyLoop, AnUnheatedSpaceSharesItsYearEvenlyIntoTheBuildingHours) {
  for (int variant : {1, 2}) {
    testing::DeliveredEnergyFixture f;
    ASSERT_TRUE(WriteOneLitZone(f, variant));
    UnheatedZone& space = f.rc->buildings.UnheatedZones[0];
    space.QfuelL[0] = 4380;
    space.QfuelF[0] = 2190;
    space.QfuelOther[0] = 2190;
    space.EnNos.lt_NPrimE = 4380;
    space.EnNos.gen_NPrimE = 4380;
    space.EnNos.vt_CO2 = 876;
    DeliveredEnergyRoutines nothing_else;
    DeliveredEnergyCalculation(*f.rc, f.rc->hourly, variant, DailyLoopSettings{1, '.'}, nothing_else);
    const platform::csv::CsvTable& building = f.rc->hourly.BuildingCsv;
    const int block = kEvaluatedBlockStart * (variant - 1);
    for (int n : {1, 4000, 8760}) {
      EXPECT_EQ(building.cell(block + n, 28), "1000.000") << variant << " " << n;
      EXPECT_EQ(building.cell(block + n, 29), "1010.000") << variant << " " << n;
      EXPECT_EQ(building.cell(block + n, 30), "1000.000") << variant << " " << n;
      EXPECT_EQ(building.cell(block + n, 31), "100.000") << variant << " " << n;
      EXPECT_EQ(building.cell(block + n, 27), "0.000") << variant << " " << n;
    }
    // The zone's own total stays the zone's.
    EXPECT_EQ(f.Cell(1, variant, 8760, kTotalColumn), "10.000");
  }
}

std::string CarrierByCode(int code) { return "nositel " + std::to_string(code); }
std::string CarrierHeading(int code, common::FactorEdition) { return "reference " + std::to_string(code); }

// A PV system of 1.5 kWp facing south-west.
common::records::PvSystemRecord PanelsOfAZone() {
  common::records::PvSystemRecord r;
  r.set_f32("PanelSurface", 7.5f);
  r.set_f32("PanelEfficiency", 20.0f);
  r.set_f32("PowerTemperatureCoefficient", -0.4f);
  r.set_f32("AngularLossFactor", 0.16f);
  r.set_f32("NominalOperatingTemperature", 45.0f);
  r.set_f32("PanelAzimuth", 45.0f);
  r.set_f32("PanelTilt", 30.0f);
  r.set_f32("ShadingFactor", 1.0f);
  r.set_i16("PanelCount", 1);
  r.set_f32("InverterMaxEfficiency", 96.0f);
  r.set_f32("InverterEuroEfficiency", 95.0f);
  return r;
}

// A climate whose temperature, sun and wind change with the hour and the season.
std::string SwingingClimate() {
  std::string text = "Hour;1;2;Te;RH;5;6;7;G;D;B;w;12;13\r\n";
  for (int n = 0; n <= 8760; ++n) {
    const int h = n % 24;
    const int sun = h > 6 && h < 19 ? (12 - std::abs(h - 12)) * (n > 2500 && n < 6500 ? 60 : 25) : 0;
    text += std::to_string(n) + ";0;0;" + std::to_string((n > 4344 ? 12 : -4) + h / 2) + ";60;0;0;0;" +
            std::to_string(2 * sun) + ";" + std::to_string(sun) + ";" + std::to_string(sun) + ";" +
            std::to_string(1 + h % 5) + ";0;0\r\n";
  }
  return text;
}

// The calculation's routines, whose heating stops the run in one zone-hour as a routine's fault does.
class HeatingStopsTheRun : public DeliveredEnergyRoutines {
 public:
  HeatingStopsTheRun(DeliveredEnergyRoutines& routines, int zone, int day, int hour)
      : r_(routines), zone_(zone), day_(day), hour_(hour) {}
  void BeginPass(DeliveredEnergyRun& run, const std::vector<int>& zones, const std::vector<ZoneRecord>& records) override {
    r_.BeginPass(run, zones, records);
  }
  CollectorCall Collectors(DeliveredEnergyRun& run, const DeliveredZoneHour& at, const ZoneRecord& z) override {
    return r_.Collectors(run, at, z);
  }
  float Photovoltaics(DeliveredEnergyRun& run, const DeliveredZoneHour& at, const ZoneRecord& z) override {
    return r_.Photovoltaics(run, at, z);
  }
  float Heating(DeliveredEnergyRun& run, const DeliveredZoneHour& at, const ZoneRecord& z, float te) override {
    if (at.zone == zone_ && at.day == day_ && at.hour == hour_) throw FatalError("topení selhalo");
    return r_.Heating(run, at, z, te);
  }
  float Cooling(DeliveredEnergyRun& run, const DeliveredZoneHour& at, const ZoneRecord& z, float te) override {
    return r_.Cooling(run, at, z, te);
  }
  void ShareCollectorSurplus(DeliveredEnergyRun& run, int zone) override { r_.ShareCollectorSurplus(run, zone); }
  HumidityCall Humidity(DeliveredEnergyRun& run, const DeliveredZoneHour& at, const ZoneRecord& z, float x) override {
    return r_.Humidity(run, at, z, x);
  }
  AirTransportCall AirTransport(DeliveredEnergyRun& run, const DeliveredZoneHour& at, const ZoneRecord& z, float useful,
                                float auxiliary) override {
    return r_.AirTransport(run, at, z, useful, auxiliary);
  }
  ChpCall ChpProduction(DeliveredEnergyRun& run, const DeliveredZoneHour& at, const ZoneRecord& z) override {
    return r_.ChpProduction(run, at, z);
  }
  void ProducedEnergyUse(DeliveredEnergyRun& run, const DeliveredZoneHour& at, const ZoneRecord& z, float hot) override {
    r_.ProducedEnergyUse(run, at, z, hot);
  }
  float ChpCompensation(DeliveredEnergyRun& run, const DeliveredZoneHour& at, const ZoneRecord& z, float& f) override {
    return r_.ChpCompensation(run, at, z, f);
  }
  float SharedElectricityAndGenerators(DeliveredEnergyRun& run, const DeliveredZoneHour& at) override {
    return r_.SharedElectricityAndGenerators(run, at);
  }
  void Export(DeliveredEnergyRun& run, const DeliveredZoneHour& at) override { r_.Export(run, at); }
  EmissionsCall PrimaryEnergy(DeliveredEnergyRun& run, const DeliveredZoneHour& at) override {
    return r_.PrimaryEnergy(run, at);
  }

 private:
  DeliveredEnergyRoutines& r_;
  int zone_, day_, hour_;
};

// A cell the routines read that is no number: the relative humidity of zone 4 in hour 3000.
constexpr int kFaultZone = 4;
constexpr int kFaultHour = 3000;
constexpr int kHumidityColumn = 5;

// Six zones whose lighting, appliances and emergency lighting differ by zone and hour, two with PV
// panels under a changing sun, one with its own generator of electricity (whose booking reads back cells
// written in the hour), through the calculation's routines: the zones of an hour side by side must write
// the zone tables, the building table and the zones' sums exactly as one zone after another.
// With `fault`, the run stops on the bad cell; its message ends what is returned. With `independent`, no
// zone has panels or a generator: the zones share nothing within the hour, and their passes of an hour
// run side by side as well. Without `generator`, every zone gathers its cells and keeps off its table in
// the hours: the zones' next day is read while the day's hours run. With `heating_fault`, the heating of
// zone 4 in hour 3000 stops the run (in the hours, not in a cell).
std::string SixZonesOfAVariant(int variant, bool side_by_side, bool fault = false, bool independent = false,
                               bool generator = true, bool heating_fault = false) {
  constexpr int kZones = 6;
  testing::DeliveredEnergyFixture f(kZones);
  std::vector<common::records::ZoneRecord> records(kZones);
  for (int z = 1; z <= kZones; ++z) {
    auto& r = records[static_cast<std::size_t>(z - 1)];
    r.set_u8("SpotrebiceJenZisky", z % 3 == 0 ? 1 : 0);
    r.set_u8("osv_InstalNouzOsv", z % 2);
    r.set_f32("osv_NouzOsv_DodE", 0.7f * static_cast<float>(z));
    r.set_f32("CistaPodlPlocha", 40.0f + static_cast<float>(z));
    f.rc->Zones.At(z).CistaPodlPlocha = 40.0f + static_cast<float>(z);
    for (int n = 1; n <= 8760; ++n) {
      f.Result(z, variant, n, kLightingColumn, static_cast<float>((n * (z + 3)) % 97) / 7.0f);
      f.Input(z, n, 8, static_cast<float>((n + 5 * z) % 11) / 3.0f);
    }
  }
  EXPECT_TRUE(common::records::write_records<common::records::ZoneRecordLayout>(f.Prefix() + "DT2", records));
  if (fault) (void)f.Table(kFaultZone).set_cell(ResultBlockStart(variant) + kFaultHour, kHumidityColumn, "vlhko");
  for (int z : {2, 5}) {
    if (independent) continue;
    using Layout = common::records::PvSystemRecordLayout;
    f.rc->Zones.At(z).fv_PanelyZadany = true;
    EXPECT_TRUE(common::records::write_records<Layout>(ZoneFileOf<Layout>(f.Prefix(), z).string(),
                                                       std::vector{PanelsOfAZone(), PanelsOfAZone()}));
  }
  Zone& generator_zone = f.rc->Zones.At(3);
  generator_zone.ZdrojElektriny = independent || !generator ? 0 : 1;
  generator_zone.Elektrocentrala.Ucinnost = 80.0f;
  f.rc->task.SiteLatitude = 49.7f;
  f.rc->task.GroundAlbedo = 0.2f;
  f.rc->hourly.ClimateCsv.set_has_column_names(true);
  f.rc->hourly.ClimateCsv.load_text(SwingingClimate());
  auto calculation = MakeDeliveredEnergyRoutines(CarrierNames{CarrierByCode, CarrierHeading}, 0);
  HeatingStopsTheRun stopping(*calculation, kFaultZone, (kFaultHour - 1) / 24 + 1, (kFaultHour - 1) % 24 + 1);
  DeliveredEnergyRoutines* routines = heating_fault ? &stopping : calculation.get();
  DailyLoopSettings settings{0, ','};
  settings.zones_side_by_side = side_by_side;
  settings.zone_passes_side_by_side_from = 2;
  std::string message;
  try {
    DeliveredEnergyCalculation(*f.rc, f.rc->hourly, variant, settings, *routines);
  } catch (const FatalError& e) {
    message = e.what();
  }
  if (heating_fault) {
    // Stopped in the heating of the zone-hour: its lighting is written, its total is not.
    EXPECT_NE(f.Cell(kFaultZone, variant, kFaultHour, kLightingColumn), "") << variant;
    EXPECT_EQ(f.Cell(kFaultZone, variant, kFaultHour, kTotalColumn), "") << variant;
    EXPECT_NE(f.Cell(kFaultZone - 1, variant, kFaultHour, kTotalColumn), "") << variant;
  } else if (fault) {
    // Stopped in the humidity treatment of the zone-hour: its lighting is written, its total and the
    // next zone's are not; the zone before it has the hour done.
    EXPECT_NE(f.Cell(kFaultZone, variant, kFaultHour, kLightingColumn), "") << variant;
    EXPECT_EQ(f.Cell(kFaultZone, variant, kFaultHour, kTotalColumn), "") << variant;
    EXPECT_NE(f.Cell(kFaultZone, variant, kFaultHour - 1, kTotalColumn), "") << variant;
    EXPECT_NE(f.Cell(kFaultZone - 1, variant, kFaultHour, kTotalColumn), "") << variant;
    EXPECT_EQ(f.Cell(kFaultZone + 1, variant, kFaultHour, kTotalColumn), "") << variant;
  } else if (variant == 1 && !independent) {
    EXPECT_GT(f.rc->Zones.At(5).Qfv[0], 100.0f) << "the panels produce nothing";
  }
  std::string out = f.rc->hourly.BuildingCsv.save_text();
  for (int z = 1; z <= kZones; ++z) {
    out += f.Table(z).save_text();
    const Zone& zone = f.rc->Zones.At(z);
    for (std::size_t m = 0; m <= 12; ++m)
      out += std::to_string(zone.QfuelL[m]) + ";" + std::to_string(zone.QfuelAppl[m]) + ";" +
             std::to_string(zone.Qfuel[m]) + ";" + std::to_string(zone.Qfv[m]) + ";";
    out += "\n";
  }
  return out + message;
}

TEST(DailyLoop, ZonesOfAnHourSideBySideWriteWhatOneAfterAnotherWrites) {
  for (int variant : {1, 2}) {
    const std::string one_after_another = SixZonesOfAVariant(variant, false);
    ASSERT_GT(one_after_another.size(), 100000u) << variant;
    EXPECT_NE(one_after_another.find(kTotalCaption), std::string::npos) << variant;
    if (variant == 1) EXPECT_NE(one_after_another.find("Energy produced by PV panels [Wh]"), std::string::npos);
    EXPECT_TRUE(one_after_another == SixZonesOfAVariant(variant, true)) << "the tables or sums differ, variant " << variant;
  }
}

// A cell that the zones' days side by side read ahead and cannot read stops the run where one zone
// after another, reading it in the hour, meets it: in the same zone-hour and routine, with the same
// message and the same cells written.
TEST(DailyLoop, ABadCellReadAheadStopsTheRunWhereTheHourMeetsIt) {
  for (int variant : {1, 2}) {
    const std::string one_after_another = SixZonesOfAVariant(variant, false, true);
    const std::string row = std::to_string(ResultBlockStart(variant) + kFaultHour);
    EXPECT_NE(one_after_another.find("řádku " + row + " a sloupci 5 údaj, který není číslem: \"vlhko\""),
              std::string::npos)
        << variant;
    EXPECT_TRUE(one_after_another == SixZonesOfAVariant(variant, true, true)) << "the run stops elsewhere, variant " << variant;
  }
}

// Zones that share nothing within the hour have their passes of an hour calculated side by side: the
// tables, the sums and, with a bad cell in a later zone, the zone-hour and message the run stops at are
// those of one zone after another.
TEST(DailyLoop, ZonePassesOfAnHourSideBySideEqualOneAfterAnother) {
  for (int variant : {1, 2})
    for (bool fault : {false, true}) {
      const std::string one_after_another = SixZonesOfAVariant(variant, false, fault, true);
      EXPECT_EQ(one_after_another.find("vlhko") != std::string::npos, fault) << variant;
      EXPECT_TRUE(one_after_another == SixZonesOfAVariant(variant, true, fault, true))
          << "variant " << variant << (fault ? ", with the bad cell" : "");
    }
}

// The zones' next day read on the crew while the calculation thread runs the day's hours: the tables,
// the sums and, with a bad cell read ahead in the next day or a routine failing in the hours, the
// zone-hour and message the run stops at are those of one zone after another.
TEST(DailyLoop, NextDayReadBesideTheHoursEqualsOneAfterAnother) {
  enum class Stop { None, BadCell, Routine };
  for (int variant : {1, 2})
    for (Stop stop : {Stop::None, Stop::BadCell, Stop::Routine}) {
      const bool bad_cell = stop == Stop::BadCell, routine = stop == Stop::Routine;
      const std::string one_after_another = SixZonesOfAVariant(variant, false, bad_cell, false, false, routine);
      EXPECT_EQ(one_after_another.find("vlhko") != std::string::npos, bad_cell) << variant;
      EXPECT_EQ(one_after_another.ends_with("topení selhalo"), routine) << variant;
      EXPECT_TRUE(one_after_another == SixZonesOfAVariant(variant, true, bad_cell, false, false, routine))
          << "variant " << variant << ", stop " << static_cast<int>(stop);
    }
}

}  // namespace
}  // namespace calc
