// Tests of the pass with the sources' outputs on the one-zone task of the hourly pass fixture: the zone
// is heated to 20 degC from one boiler ("Kotel") whose output the refill hook sets every hour.
#include "calc/hourly/capacity_pass.h"

#include <gmock/gmock.h>

#include "calc/model/calc_record_files.h"
#include "calc/hourly/hourly_pass_moisture.h"
#include "calc/hourly/hourly_pass_source_limits.h"
#include "calc/hourly/hourly_pass_test_fixture.h"
#include "common/records/equipment_record.h"
#include "common/records/record_file.h"

namespace calc {
namespace {

using common::records::EquipmentRecordLayout;
using ::testing::HasSubstr;

class CapacityPassTest : public HourlyPassTest {
 protected:
  // A heated zone with 100 W of gains whose heating system takes everything from "Kotel" with
  // efficiencies of 100 %.
  RunContext& StartHeated() {
    AddZone();
    zoneRecord->set_f32("vyt_Distribuce", 100.0f, 0);
    zoneRecord->set_f32("vyt_Sdileni", 100.0f, 0);
    zoneRecord->set_text("vyt_Zdroj.Nazev", "Kotel", 0);
    builder.add<EquipmentRecordLayout>().set_text("Name", "Kotel");
    RunContext& run = Start(100.0f);
    Zone& z = run.Zones.At(1);
    z.Vytapeni = true;
    z.vyt_PocetZdroju = 1;
    z.vyt_Zdroj[0].Nazev = "Kotel";
    return run;
  }

  CapacityPassOptions WithOutput(float watts) {
    CapacityPassOptions options;
    options.decimalSeparator = '.';
    options.refillSourceOutputs = [watts](RunContext& rc, float) {
      rc.equipmentFile.Load(rc.options.TaskPrefix);
      rc.equipmentFile.Records().at(0).set_f32("AvailableHeatingPower", watts);
      rc.equipmentFile.MarkChanged();
    };
    return options;
  }

  float OutputLeft(RunContext& run) const {
    run.equipmentFile.Save(run.options.TaskPrefix);
    return ReadCalcRecords<EquipmentRecordLayout>(TaskFileOf<EquipmentRecordLayout>(run.options.TaskPrefix))[0].f32(
        "AvailableHeatingPower");
  }

  // The steady heating power that holds 20 degC: the heating splits like the gains, so the gains and
  // the heating together must give 20 / (operative temperature per watt).
  double SteadyNeed() const { return 20.0 / SteadyOperativePerWatt() - 100.0; }  // about 226 W
};

// With ample output the zone is held at its set point, and the boiler gives exactly the need: what is
// left of its output in the last hour is the output less the steady need. (The output also serves as
// the trial power, whose state passes the stability stop: 600 W keep the trial below 200 degC.)
TEST_F(CapacityPassTest, AmpleOutputHoldsTheSetPointAndDrawsTheNeed) {
  RunContext& run = StartHeated();
  CalculateNeedsWithCapacities(run, files, 1, WithOutput(600.0f));
  EXPECT_NEAR(Value(8760, kCapacityOperativeColumn), 20.0, 0.005);
  EXPECT_EQ(Cell(8760, kCapacityCoolingColumn), "0.00");
  EXPECT_NEAR(OutputLeft(run), 600.0 - SteadyNeed(), 0.5);
  EXPECT_TRUE(run.report.Warnings().empty());
  EXPECT_TRUE(Cell(0, kCapacityOperativeColumn).empty());  // the captions are the energy-need pass's
}

// A boiler of 100 W cannot hold 20 degC: the zone settles where the gains and the 100 W together take
// it, the output is used up every hour, and every hour of the year is reported with its warning.
TEST_F(CapacityPassTest, SmallOutputLetsTheTemperatureFallBelowTheSetPointWithWarnings) {
  RunContext& run = StartHeated();
  CalculateNeedsWithCapacities(run, files, 1, WithOutput(100.0f));
  EXPECT_NEAR(Value(8760, kCapacityOperativeColumn), 200.0 * SteadyOperativePerWatt(), 0.01);  // 12.3 degC
  EXPECT_EQ(OutputLeft(run), 0.0f);
  ASSERT_EQ(run.report.Warnings().size(), 8760u);
  EXPECT_EQ(run.report.Warnings().back(), " Nedostatečný výkon zdrojů tepla pro vytápění (zóna: 1, den: 365, čas: 24 h).");
}

// The humidity moves on from hour to hour: in this sealed room (no air exchange) the vapour produced
// gathers, so the humidity ratio of year hour n is what the 504 warm-up hours and n hours produced,
// (504 + n) G / M with M the air's moisture storage.
TEST_F(CapacityPassTest, HumidityGathersFromHourToHour) {
  RunContext& run = StartHeated();
  Zone& z = run.Zones.At(1);
  z.CistaPodlPlocha = 20;
  z.V = 50;
  const double production = 0.003;  // g/(m2 h)
  for (int row = 0; row < 8760; ++row) files.ZoneCsv[0]->set_cell(row, 10, "0.003");
  CalculateNeedsWithCapacities(run, files, 1, WithOutput(600.0f));
  const double per_hour = production * 20 / 1000.0 / (50 * 1.204);  // kg/kg
  for (int n : {1, 8760}) {
    SCOPED_TRACE(n);
    const double x = (504 + n) * per_hour;
    const double ps = PassSaturationPressure(Value(n, kCapacityAirColumn));
    EXPECT_NEAR(Value(n, kCapacityHumidityColumn), 100.0 * x * 101325.0 / 0.622 / (ps + x * ps / 0.622), 0.02);
  }
}

// Source draws of one system, worked by hand (efficiencies 80 % x 100 %: losses L(X) = X/0.8 - X).
TEST(SourceDraws, FixedSharesAndSequence) {
  ZoneSourceSystems data;
  data.systems[0].distribution = 80;
  data.systems[0].emission = 100;
  data.systems[0].source = {"A", "B", "C"};
  data.zoneSources = {"A", "B", "C"};
  SystemShares shares{};
  shares[0] = 100;  // system 1 takes the whole need
  struct Case {
    bool sequence;
    float a, b, c;               // available outputs [W]
    float delivered;             // of a need of 800 W
    float left_a, left_b, left_c;
  };
  // Fixed shares 50/50: each source is asked 400 + 100 of losses; A (1000) covers it and gives 400, B
  // (300) cannot and gives 300 - 75 = 225.
  // Sequence: 800 + 200 = 1000 asked; A (600) gives 600 - 150 = 450, B the rest 400 of 500 less the
  // open losses 200 - 150 = 50, so 350 more; C is not touched.
  for (const Case& c : {Case{false, 1000, 300, 50, 625, 500, 0, 50}, Case{true, 600, 500, 70, 800, 0, 100, 70}}) {
    SCOPED_TRACE(c.sequence);
    data.systems[0].inSequence = c.sequence;
    shares[1] = c.sequence ? 100.0f : 50.0f;
    shares[2] = c.sequence ? 0.0f : 50.0f;
    // A pool in a task folder of its own.
    testsupport::TempDir dir;
    testsupport::TaskBuilder builder(dir.path(), "Dum");
    for (const char* name : {"A", "B", "C"}) builder.add<EquipmentRecordLayout>().set_text("Name", name);
    builder.write();
    const std::string prefix = builder.base().string();
    {
      auto file = common::records::RecordFile::open(TaskFileOf<EquipmentRecordLayout>(prefix),
                                                    EquipmentRecordLayout::kLength,
                                                    common::records::RecordFile::Mode::ReadWrite);
      const float outputs[] = {c.a, c.b, c.c};
      for (std::size_t n = 1; n <= 3; ++n) {
        auto r = file->read_record<EquipmentRecordLayout>(n);
        r->set_f32("AvailableHeatingPower", outputs[n - 1]);
        (void)file->write_record(n, *r);
      }
    }
    EquipmentFileMemo file;
    SourceOutputPool pool;
    pool.Load(file, prefix);
    EXPECT_FLOAT_EQ(ZoneSourceOutput(pool, data, SourceUse::Heating), c.a + c.b + c.c);
    EXPECT_NEAR(LimitToSources(pool, data, shares, SourceUse::Heating, 800.0f), c.delivered, 1e-3);
    EXPECT_NEAR(*pool.First(SourceUse::Heating, "A"), c.left_a, 1e-3);
    EXPECT_NEAR(*pool.First(SourceUse::Heating, "B"), c.left_b, 1e-3);
    EXPECT_NEAR(*pool.First(SourceUse::Heating, "C"), c.left_c, 1e-3);
    pool.Save();
    file.Save(prefix);
    EquipmentFileMemo reread_file;
    SourceOutputPool reread;
    reread.Load(reread_file, prefix);
    EXPECT_NEAR(reread.Sum(SourceUse::Heating, "A"), c.left_a, 1e-3);
  }
}

// The cooling twin works with the magnitude of the (negative) power and returns a negative power:
// 800 W of cooling through 80 % efficiency ask 1000 W of the chiller's 2000 W.
TEST(SourceDraws, CoolingIsDrawnByItsMagnitude) {
  testsupport::TempDir dir;
  testsupport::TaskBuilder builder(dir.path(), "Dum");
  auto& chiller = builder.add<EquipmentRecordLayout>();
  chiller.set_text("Name", "Chladic");
  chiller.set_f32("AvailableCoolingPower", 2000.0f);
  builder.write();
  ZoneSourceSystems data;
  data.systems[0].distribution = 80;
  data.systems[0].source = {"Chladic", "", ""};
  data.zoneSources = {"Chladic"};
  SystemShares shares{};
  shares[0] = shares[1] = 100;
  EquipmentFileMemo file;
  SourceOutputPool pool;
  pool.Load(file, builder.base().string());
  EXPECT_FLOAT_EQ(ZoneSourceOutput(pool, data, SourceUse::Cooling), -2000.0f);
  EXPECT_NEAR(LimitToSources(pool, data, shares, SourceUse::Cooling, -800.0f), -800.0f, 1e-3);
  EXPECT_NEAR(pool.Sum(SourceUse::Cooling, "Chladic"), 1000.0f, 1e-3);
}

// Storage-tank losses are drawn before the systems: a tank of 1200 l losing 10 Wh/(l.day) takes 500 W an
// hour. Charged by its own source shares it takes its share of that from "A"; charged in the hourly
// shares of the systems it takes, of each source, the source's part of the zone's need (system 100 %
// x source 50 % = 50 %). A tank that takes a source's whole output leaves nothing for the systems.
TEST(SourceDraws, TankLossesComeFirst) {
  struct Case {
    bool followsShares;
    float tankShareOfA;  // [%], own source shares
    float a, b;          // available outputs [W]
    float delivered;     // of a need of 400 W, efficiencies 100 %
    float left_a, left_b;
  };
  for (const Case& c : {Case{false, 100, 500, 1000, 200, 0, 800}, Case{true, 0, 1000, 1000, 400, 550, 550}}) {
    SCOPED_TRACE(c.followsShares);
    ZoneSourceSystems data;
    data.systems[0].source = {"A", "B", ""};
    data.zoneSources = {"A", "B"};
    ZoneSourceSystems::Tank tank;
    tank.hourlyLoss = 1200.0f * 10.0f / 24.0f;
    tank.followsShares = c.followsShares;
    tank.source[0] = "A";
    tank.share[0] = c.tankShareOfA;
    data.tanks.push_back(tank);
    SystemShares shares{};
    shares[0] = 100;
    shares[1] = shares[2] = 50;  // fixed shares of A and B
    testsupport::TempDir dir;
    testsupport::TaskBuilder builder(dir.path(), "Dum");
    auto& a = builder.add<EquipmentRecordLayout>();
    a.set_text("Name", "A");
    a.set_f32("AvailableHeatingPower", c.a);
    auto& b = builder.add<EquipmentRecordLayout>();
    b.set_text("Name", "B");
    b.set_f32("AvailableHeatingPower", c.b);
    builder.write();
    EquipmentFileMemo file;
    SourceOutputPool pool;
    pool.Load(file, builder.base().string());
    EXPECT_NEAR(LimitToSources(pool, data, shares, SourceUse::Heating, 400.0f), c.delivered, 1e-3);
    EXPECT_NEAR(pool.Sum(SourceUse::Heating, "A"), c.left_a, 1e-3);
    EXPECT_NEAR(pool.Sum(SourceUse::Heating, "B"), c.left_b, 1e-3);
  }
}

// A source outside the zone is asked for its share divided by the outside distribution efficiency, in
// both sharing kinds; and a source shared by two zones gives the second zone only what the first left.
TEST(SourceDraws, OutsideSourcesAndZonesSharingASource) {
  testsupport::TempDir dir;
  testsupport::TaskBuilder builder(dir.path(), "Dum");
  auto& a = builder.add<EquipmentRecordLayout>();
  a.set_text("Name", "A");
  a.set_f32("AvailableHeatingPower", 1000.0f);
  builder.write();
  ZoneSourceSystems data;
  data.systems[0].source = {"A", "", ""};
  data.systems[0].outside[0] = true;
  data.systems[0].outsideEfficiency[0] = 50;
  data.zoneSources = {"A"};
  SystemShares shares{};
  shares[0] = shares[1] = 100;
  for (bool sequence : {false, true}) {
    SCOPED_TRACE(sequence);
    data.systems[0].inSequence = sequence;
    EquipmentFileMemo file;
    SourceOutputPool pool;
    pool.Load(file, builder.base().string());
    // 400 W through 50 % outside ask 800 W of A's 1000 W.
    EXPECT_NEAR(LimitToSources(pool, data, shares, SourceUse::Heating, 400.0f), 400.0f, 1e-3);
    EXPECT_NEAR(pool.Sum(SourceUse::Heating, "A"), 200.0f, 1e-3);
    // The next zone on the same source, inside its zone, finds only the 200 W left.
    ZoneSourceSystems next = data;
    next.systems[0].outside[0] = false;
    EXPECT_FLOAT_EQ(ZoneSourceOutput(pool, next, SourceUse::Heating), 200.0f);
    EXPECT_NEAR(LimitToSources(pool, next, shares, SourceUse::Heating, 300.0f), 200.0f, 1e-3);
    EXPECT_EQ(pool.Sum(SourceUse::Heating, "A"), 0.0f);
  }
}

// In sequence an outside first source that runs out leaves the rest in its own terms: B is asked
// 800 - 600 = 200 W and covers it, yet the system delivers no more than the 400 W asked of it.
TEST(SourceDraws, ASystemNeverDeliversMoreThanItsPart) {
  testsupport::TempDir dir;
  testsupport::TaskBuilder builder(dir.path(), "Dum");
  for (auto [name, watts] : {std::pair{"A", 600.0f}, std::pair{"B", 1000.0f}}) {
    auto& r = builder.add<EquipmentRecordLayout>();
    r.set_text("Name", name);
    r.set_f32("AvailableHeatingPower", watts);
  }
  builder.write();
  ZoneSourceSystems data;
  data.systems[0].inSequence = true;
  data.systems[0].source = {"A", "B", ""};
  data.systems[0].outside[0] = true;
  data.systems[0].outsideEfficiency[0] = 50;
  SystemShares shares{};
  shares[0] = shares[1] = 100;
  EquipmentFileMemo file;
  SourceOutputPool pool;
  pool.Load(file, builder.base().string());
  EXPECT_NEAR(LimitToSources(pool, data, shares, SourceUse::Heating, 400.0f), 400.0f, 1e-3);
  EXPECT_EQ(pool.Sum(SourceUse::Heating, "A"), 0.0f);
  EXPECT_NEAR(pool.Sum(SourceUse::Heating, "B"), 800.0f, 1e-3);
}

}  // namespace
}  // namespace calc
