// The energy-need and free-floating passes with several zones coupled to each other, calculated one after another and side
// by side: five zones without elements (each a thermal bridge coefficient of its own), each coupled to
// the next across a zone interface, on a climate that swings within the day and from winter to summer,
// so that every zone-hour depends on its neighbours' temperatures of the hour before. Both ways must
// give the same tables and sums, bit for bit, and stop with the same zone's fault. The same five zones
// without the interfaces share nothing from hour to hour: side by side, each then runs its own days;
// with air flowing from zone 1 into zone 2 instead, zone 2 takes zone 1's air of the hour before, and
// with a wall between them (an element of each zone facing the other) each takes the other's temperature.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "calc/hourly/energy_need_pass.h"
#include "calc/hourly/free_floating_pass.h"
#include "calc/model/hourly_file_access.h"
#include "calc/hourly/capacity_pass.h"
#include "calc/run/fatal_error.h"
#include "calc/zones/unheated_space_test_support.h"
#include "common/records/composition_record.h"
#include "common/records/zone_link_record.h"
#include "common/records/zone_record.h"

namespace calc {
namespace {

constexpr int kZones = 5;

// Hours of the year that a zone with reversed set points has them in: all, or from `from` to the
// autumn (the warm-up days take December's hours).
bool ReversedHour(int n, int from) { return from <= 0 || (n >= from && n < 8000); }

// One run of the pass on a fresh task; the zones' tables and annual sums as text. The zones named in
// `reversed_setpoint_zones` have their heating set point above the cooling one in every hour, or from
// hour `reversed_from` of the year on when it is given (the warm-up days then run).
enum class Link { Interfaces, Air, Wall, None };

class CoupledZones {
 public:
  explicit CoupledZones(const std::vector<int>& reversed_setpoint_zones = {}, int reversed_from = 0,
                        Link link = Link::Interfaces)
      : builder(dir.path(), "Dum"),
        run((AddZoneRecords(builder, link), builder), kZones) {
    const bool coupled = link == Link::Interfaces;
    RunContext& rc = *run.rc;
    rc.options.TestClimateMode = true;
    rc.zoneModel.IncludedZoneCount = kZones;
    rc.zoneInterfaces.Reset(kZones);
    for (int zone = 1; zone <= kZones; ++zone) {
      Zone& z = rc.Zones.At(zone);
      z.Vytapeni = z.Chlazeni = true;
      z.CistaPodlPlocha = 100;
      z.V = 250;
      z.HdTJ = z.HdTJ_ref = 300.0f + 60.0f * static_cast<float>(zone);
      z.VazbyPriblizne = true;
      z.VnitrniKapacita = z.VnitrniKapacita_ref = 1e-6f;
      if (coupled && zone < kZones) {
        rc.zoneInterfaces.At(zone, zone + 1).HtTJ = 40.0f * static_cast<float>(zone);
        rc.zoneInterfaces.At(zone + 1, zone).HtTJ = 40.0f * static_cast<float>(zone);
      }
    }
    std::string climate = "Hour;a;b;Te\r\n";
    for (int n = 0; n <= 8760; ++n)
      climate += std::to_string(n) + ";0;0;" + std::to_string((n > 4344 ? 18 : -6) + n % 24) + "\r\n";
    files.ClimateCsv.set_has_column_names(true);
    files.ClimateCsv.load_text(climate);
    for (int zone = 1; zone <= kZones; ++zone) {
      const bool reversed = std::find(reversed_setpoint_zones.begin(), reversed_setpoint_zones.end(), zone) !=
                            reversed_setpoint_zones.end();
      std::string table = "Hour;H;C;n;sup;exh;E;people\r\n";
      for (int n = 1; n <= 8760; ++n) {
        const std::string heating = reversed && ReversedHour(n, reversed_from) ? "27" : std::to_string(18 + zone);
        table += std::to_string(n) + ";" + heating + ";26;0;0;0;0;" + std::to_string(zone) + "\r\n";
      }
      auto& slot = files.ZoneCsv[static_cast<std::size_t>(zone - 1)];
      slot = std::make_unique<platform::csv::CsvTable>();
      slot->set_has_column_names(true);
      // As the run loads a zone table: the result blocks written below the input block leave what is
      // held of the input block's numbers as it is.
      slot->set_stamp_band_rows(kEvaluatedBlockStart);
      slot->load_text(table);
    }
  }

  // The zone tables and the zones' last temperatures after the free-floating pass.
  std::string RunFreeFloating(bool side_by_side) {
    HourlyPassOptions options;
    options.zonesSideBySide = side_by_side;
    options.zonesPerThread = 1;  // a crew even for these few zones
    CalculateFreeFloating(*run.rc, files, 1, options);
    std::string out;
    for (int zone = 1; zone <= kZones; ++zone)
      out += files.ZoneCsv[static_cast<std::size_t>(zone - 1)]->save_text() +
             std::to_string(run.rc->Zones.At(zone).Ti_AktualniKrok) + "\n";
    return out;
  }

  // The zone tables and the zones' sums after the energy-need pass.
  std::string Run(bool side_by_side) {
    EnergyNeedOptions options;
    options.buildingFile = true;
    options.pass.zonesSideBySide = side_by_side;
    options.pass.zonesPerThread = 1;  // a crew even for these few zones
    CalculateEnergyNeeds(*run.rc, files, 1, options);
    std::string out = files.BuildingCsv.save_text();
    for (int zone = 1; zone <= kZones; ++zone) {
      const Zone& z = run.rc->Zones.At(zone);
      out += files.ZoneCsv[static_cast<std::size_t>(zone - 1)]->save_text();
      for (int m = 0; m <= 12; ++m)
        out += std::to_string(z.Qh[static_cast<std::size_t>(m)]) + ";" + std::to_string(z.Qc[static_cast<std::size_t>(m)]) + ";";
      out += std::to_string(z.Qh_max) + ";" + std::to_string(z.Qc_max) + ";" + std::to_string(z.Ti_PredchoziKrok) + "\n";
    }
    return out;
  }

  // The hour a zone's result block holds in its row of hour `hour` ("" when the row is not written).
  std::string BlockHour(int zone, int hour) const {
    return files.ZoneCsv[static_cast<std::size_t>(zone - 1)]->cell(kEvaluatedBlockStart + hour, 0);
  }

 private:
  static void AddZoneRecords(testsupport::TaskBuilder& b, Link link) {
    for (int zone = 1; zone <= kZones; ++zone) b.add<common::records::ZoneRecordLayout>();
    if (link == Link::Air) {
      auto& air = b.add<common::records::ZoneLinkRecordLayout>();
      air.set_i16("FirstZoneIndex", 0);
      air.set_i16("SecondZoneIndex", 1);
      air.set_f32("AirFlow", 300.0f);
    }
    if (link == Link::Wall) {  // 20 m2 of U 1.5 between zones 1 and 2, an element of each
      auto& c = b.add<common::records::CompositionRecordLayout>(common::records::new_composition_record());
      c.set_text("Nazev", "Stena");
      c.set_text("KodTypu", "WallIntH11");
      c.set_i16("ZadaniU", 1);
      c.set_i16("CharakterKce", 2);
      c.set_i16("Usporadani", 2);
      auto& wall = b.add<common::records::ZoneLinkRecordLayout>(common::records::new_zone_link_record());
      wall.set_i16("FirstZoneIndex", 0);
      wall.set_i16("SecondZoneIndex", 1);
      wall.set_i16("ConstructionIncluded", 1, 0);
      wall.set_text("ConstructionName", "Stena", 0);
      wall.set_f32("ConstructionA", 20.0f, 0);
      wall.set_f32("ConstructionU", 1.5f, 0);
      wall.set_f32("UN20", 1.5f, 0);
    }
  }

  testsupport::TempDir dir;
  testsupport::TaskBuilder builder;
  testing::TestRun run;
  HourlyFiles files;
};

TEST(HourlyPassZonesTest, ZonesSideBySideGiveWhatOneAfterAnotherGives) {
  std::vector<std::string> results;
  for (const Link link : {Link::Interfaces, Link::Air, Link::Wall, Link::None}) {
    const std::string one_after_another = CoupledZones({}, 0, link).Run(false);
    const std::string side_by_side = CoupledZones({}, 0, link).Run(true);
    ASSERT_GT(one_after_another.size(), 100000u);
    EXPECT_TRUE(one_after_another == side_by_side) << "the tables or sums differ, link " << static_cast<int>(link);
    EXPECT_NE(one_after_another.find("Energy need for heating"), std::string::npos);
    results.push_back(one_after_another);
  }
  // The links count: each way of linking the zones is a case of its own.
  for (std::size_t k = 0; k + 1 < results.size(); ++k) EXPECT_TRUE(results[k] != results.back()) << k;

  const std::string free_one_after_another = CoupledZones().RunFreeFloating(false);
  EXPECT_NE(free_one_after_another.find("free-floating"), std::string::npos);
  EXPECT_TRUE(free_one_after_another == CoupledZones().RunFreeFloating(true)) << "the free-floating pass differs";
}

TEST(HourlyPassZonesTest, TheFirstFaultyZoneInOrderStopsTheRunEitherWay) {
  for (const bool coupled : {true, false}) {
    for (const bool side_by_side : {false, true}) {
      try {
        (void)CoupledZones({4, 2}, 0, coupled ? Link::Interfaces : Link::None).Run(side_by_side);
        ADD_FAILURE() << "no stop";
      } catch (const FatalError& e) {
        EXPECT_EQ(std::string(e.what()), SetpointOrderMessage(2)) << side_by_side << coupled;
      }
    }
  }
}

// A fault within the year leaves every zone's block with the hours calculated before it, whether the
// hours were written as they ran, held for the end of the year or held for the end of each zone's day.
// Where the hours run one after another or each zone's days apart, the zones before the faulty one hold
// the faulty hour too, the zones after it do not (zone-hours side by side in the hour may hold it).
TEST(HourlyPassZonesTest, AFaultWithinTheYearLeavesTheHoursBeforeItInTheBlocks) {
  for (const bool coupled : {true, false}) {
    for (const bool side_by_side : {false, true}) {
      CoupledZones zones({3}, 100, coupled ? Link::Interfaces : Link::None);
      EXPECT_THROW((void)zones.Run(side_by_side), FatalError) << side_by_side;
      for (int zone = 1; zone <= kZones; ++zone) {
        EXPECT_EQ(zones.BlockHour(zone, 1), "1") << zone << side_by_side << coupled;
        EXPECT_EQ(zones.BlockHour(zone, 99), "99") << zone << side_by_side << coupled;
        EXPECT_EQ(zones.BlockHour(zone, 101), "") << zone << side_by_side << coupled;
        if (coupled && side_by_side) continue;
        EXPECT_EQ(zones.BlockHour(zone, 100), zone < 3 ? "100" : "") << zone << side_by_side << coupled;
      }
      EXPECT_EQ(zones.BlockHour(3, 100), "") << side_by_side << coupled;
    }
  }
}

}  // namespace
}  // namespace calc
