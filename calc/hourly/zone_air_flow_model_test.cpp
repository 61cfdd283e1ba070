// The zones' air-flow model behind the heat transfer step of the driver's stages: a task written with
// the task builder runs through the real stages (zone record, zone loading, heat transfer), and the
// ventilation coefficients and the gains of an unheated space are checked against hand calculations.
#include "calc/hourly/zone_air_flow_model.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/driver/calculation_module.h"
#include "calc/run/output_deletion.h"
#include "calc/run/recording_progress_view.h"
#include "calc/model/task_data.h"
#include "calc/hourly/driver_stages.h"
#include "common/records/opaque_record.h"
#include "common/records/unheated_space_record.h"
#include "common/records/unheated_space_use_record.h"
#include "common/records/zone_record.h"
#include "testsupport/hourly_zone_file.h"
#include "testsupport/task_builder.h"
#include "testsupport/temp_dir.h"

namespace calc {
namespace {

using common::records::ZoneRecord;

// Hand calculation of the zone's leakage at internal pressure p with no wind, the leakage on the
// facades only (no roof area) and a room 3 m high: four facade paths of C/4, two at 0.75 m and two at
// 2.25 m; delta p = rho_e (-9.81 h) - (p - rho_i 9.81 h), q = sign C/4 |delta p|^0.667 [m3/h].
struct HandLeakage {
  double C = 0;  // n50 V / 50^0.667 [m3/(h Pa^0.667)]
  double rho_e = 0, rho_i = 0;

  static double Density(double theta) { return 1.204 * 293.15 / (theta + 273.15); }
  double Difference(double h, double p) const { return rho_e * (-9.81 * h) - (p - rho_i * 9.81 * h); }
  double Path(double h, double p) const {
    const double dp = Difference(h, p);
    return (dp < 0 ? -1.0 : 1.0) * C / 4.0 * std::pow(std::fabs(dp), 0.667);
  }
  double Inflow(double p) const {
    double in = 0;
    for (double h : {0.75, 0.75, 2.25, 2.25}) in += std::max(0.0, Path(h, p));
    return in;
  }
  // The pressure at which the leakage balances alone: with A = (rho_e / rho_i)^(1/0.667) the lower
  // paths take in rho_e (-g h1 - p)^0.667 = rho_i (p + g h2)^0.667 out at the upper ones,
  // g = (rho_e - rho_i) 9.81, h1 0.75, h2 2.25: p = -g (A h1 + h2) / (1 + A).
  double StackBalance() const {
    const double g = (rho_e - rho_i) * 9.81;
    const double a = std::pow(rho_e / rho_i, 1.0 / 0.667);
    return -g * (a * 0.75 + 2.25) / (1.0 + a);
  }
  // Mass into the room [kg/h]: leakage inflow at rho_e, outflow at rho_i, plus `other` [kg/h].
  double Residual(double p, double other) const {
    double m = other;
    for (double h : {0.75, 0.75, 2.25, 2.25}) {
      const double q = Path(h, p);
      m += q * (q >= 0 ? rho_e : rho_i);
    }
    return m;
  }
};

class ZoneAirFlowStagesTest : public ::testing::Test {
 protected:
  testsupport::TempDir dir;
  testsupport::TaskBuilder builder{dir.path(), "Dum"};
  RecordingProgressView view;
  Zone zone;  // the zone after the heat transfer step
  int unheated_count = -1;
  std::vector<int> written_sections;

  // One heated zone: V 300 m3, A 100 m2 (stack height 3 m), n50 2/h, 20 degC against 0 degC outside,
  // no wind, one 10 m2 facade wall (the leakage sits on the facades).
  ZoneRecord& WriteZone() {
    for (std::size_t m = 0; m < 12; ++m) builder.task().set_f32("Te", 0.0f, m);
    builder.task().set_f32("RychlostVetru", 0.0f);
    ZoneRecord& r = builder.add<common::records::ZoneRecordLayout>(common::records::new_zone_record());
    r.set_u8("Zahrnout", 1);
    r.set_f32("V", 300.0f);
    r.set_f32("ProcentoVzduchu", 100.0f);
    r.set_f32("EnVztPlocha", 100.0f);
    r.set_f32("CistaPodlPlocha", 100.0f);
    r.set_f32("n50", 2.0f);
    r.set_u8("Vytapeni", 1);
    for (std::size_t m = 0; m < 13; ++m) r.set_f32("vyt_Ti", 20.0f, m);
    auto& wall = builder.add_to_zone<common::records::OpaqueRecordLayout>(1);
    wall.blank_all_texts({"ReservedTexts"});
    wall.set_i16("IncludeInCalculation", 1);
    wall.set_f32("NetSurface", 10.0f);
    wall.set_f32("UValue", 0.3f);
    wall.set_f32("TemperatureReductionFactor", 1.0f);
    wall.set_f32("RequiredUN20", 0.25f);
    wall.set_text("RequirementCode", "WallExtH22");
    wall.set_f32("Slope", 90.0f);
    wall.set_i16("Orientation", 2);
    return r;
  }

  // The zone's hourly operation: heating set point 20 degC, cooling 26 degC every hour, nothing else.
  void WriteHourlyFile() const {
    testsupport::WriteHourlyZoneFile(HourlyZoneFilePath(builder.base().string(), 1), [](int, int column) {
      return std::string(column == 1 ? "20" : column == 2 ? "26" : "");
    });
  }

  // The stages as the driver calls them up to the heat transfer of zone 1, then the unheated spaces'
  // energy use of the evaluated building.
  int RunStages() {
    builder.write();
    WriteHourlyFile();
    CommandLine line;
    line.TaskPrefix = builder.base().string();
    line.ZoneCount = 1;
    CalculationModule module(line, view);
    return module.Run([&](RunContext& rc) {
      VariantPasses passes;
      CalculationProtocol protocol;
      ResultsXml xml;
      StageServices services;
      services.writeUnheatedSpaceUses = [&](const RunContext&, int variant, std::span<const UnheatedSpaceUse> uses) {
        written_sections.push_back(variant * 100 + static_cast<int>(uses.size()));
      };
      HourlyCalculationStages stages(passes, protocol, xml, services);
      (void)stages.LoadZoneRecord(rc, 1);
      stages.CountIncludedZones(rc);
      LoadTaskRecord(rc.options.TaskPrefix, rc.task);
      stages.LoadZones(rc);
      stages.ComputeHeatTransferCoefficients(rc, 1);
      zone = rc.Zones.At(1);
      DriverState state;
      stages.PrepareUnheatedSpaces(rc, state, kEvaluatedVariant);
      unheated_count = state.UnheatedSpaceCount;
    });
  }

  // What the run showed, for a failed run's message.
  std::string Shown() const {
    std::string text;
    for (const auto& call : view.calls) text += call + "\n";
    return text;
  }

  static HandLeakage Leakage() {
    return {2.0 * 300.0 / std::pow(50.0, 0.667), HandLeakage::Density(0.0), HandLeakage::Density(20.0)};
  }
};

// Natural ventilation n = 0.5/h: Hv_arg = 0.336 x 300 x 0.5 = 50.4 W/K. The natural flows carry as much
// mass in as out, so the leakage balances alone (StackBalance) and takes in through the two lower
// paths: Hv_lea = 0.336 x 2 x C/4 (-g h1 - p)^0.667.
TEST_F(ZoneAirFlowStagesTest, NaturalVentilationTakesTheStackBalanceOfTheLeakage) {
  ZoneRecord& r = WriteZone();
  r.set_i16("TypVetrani", 0);
  for (std::size_t i = 0; i < 13; ++i) r.set_f32("IntPrirozVetrani", 0.5f, i);
  ASSERT_EQ(RunStages(), 0) << Shown();

  const HandLeakage hand = Leakage();
  const double g = (hand.rho_e - hand.rho_i) * 9.81;
  const double p = hand.StackBalance();
  const double h_lea = 0.336 * 2.0 * hand.C / 4.0 * std::pow(-g * 0.75 - p, 0.667);
  EXPECT_NEAR(zone.p_ref, p, 0.01);
  EXPECT_NEAR(zone.p_ref_ref, p, 0.01);
  EXPECT_NEAR(zone.Hv_lea, h_lea, 0.01 * h_lea);
  EXPECT_NEAR(zone.Hv_lea, 0.336 * hand.Inflow(zone.p_ref), 1e-3);  // the leakage at the stored pressure
  EXPECT_GT(zone.Hv_lea, 1.0f);
  EXPECT_FLOAT_EQ(zone.Hv_arg, 50.4f);
  EXPECT_FLOAT_EQ(zone.Hv, zone.Hv_arg + zone.Hv_lea);
  EXPECT_FLOAT_EQ(zone.Hv_ref, zone.Hv_arg_ref + zone.HV_lea_ref);
  EXPECT_NEAR(zone.Hv_lea_H[0], zone.Hv_lea, 1e-4);  // January: the same temperatures as the year
  EXPECT_NEAR(zone.Hv_H[0], 50.4f + zone.Hv_lea, 1e-4);
}

// Balanced mechanical ventilation 200 m3/h all the time through one device with 80 % recovery:
// theta_s = 0 + 20 x 0.8 = 16 degC, Hv_sup = 200 x 0.336 x (20 - 16) / 20 = 13.44 W/K; the reference
// building of a residential zone recovers nothing: 67.2 W/K. The balance takes the supply in at rho_e
// and the exhaust out at rho_i, so the leakage carries 200 (rho_e - rho_i) kg/h out.
TEST_F(ZoneAirFlowStagesTest, BalancedMechanicalVentilationWithRecovery) {
  ZoneRecord& r = WriteZone();
  r.set_i16("TypVetrani", 1);
  for (std::size_t i = 0; i < 13; ++i) {
    r.set_f32("PrumPrutokIN", 200.0f, i);
    r.set_f32("PrumPrutokOUT", 200.0f, i);
    r.set_f32("PodilProvozuNucVetrani", 100.0f, i);
    r.set_f32("vent_Zarizeni.Podil_IN", 100.0f, i);
    r.set_f32("vent_Zarizeni.Podil_OUT", 100.0f, i);
  }
  r.set_text("vent_Zarizeni.Nazev", "Jednotka", 0);
  r.set_f32("vent_Zarizeni.ZZT", 80.0f, 0);
  ASSERT_EQ(RunStages(), 0) << Shown();

  const HandLeakage hand = Leakage();
  const double supply_mass = 200.0 * (hand.rho_e - hand.rho_i);
  EXPECT_LT(std::fabs(hand.Residual(zone.p_ref, supply_mass)), 0.1);  // the balance pressure
  EXPECT_GT(zone.p_ref, hand.StackBalance() + 0.1);  // more mass in than out: the pressure rises
  EXPECT_NEAR(zone.Hv_lea, 0.336 * hand.Inflow(zone.p_ref), 1e-3);
  EXPECT_TRUE(zone.NucVetrani);
  EXPECT_NEAR(zone.Hv_sup, 13.44f, 1e-4);
  EXPECT_NEAR(zone.Hv_sup_ref, 67.2f, 1e-4);
  EXPECT_NEAR(zone.Hv_sup_H[0], 13.44f, 1e-4);
  EXPECT_FLOAT_EQ(zone.Hv_arg, 0.0f);
  EXPECT_FLOAT_EQ(zone.PrumUcinnostZZT_vetrani, 80.0f);
  EXPECT_FLOAT_EQ(zone.Hv, zone.Hv_sup + zone.Hv_lea);
}

// A space described in detail: interior wall 10 m2 U 1 (H_iu 10 W/K), air change 0.3/h of 50 m3
// (H_ue = 0.337 x 50 x 0.3 = 5.055 W/K), internal gains 200 W, no exterior surfaces (no solar gains):
// b = 5.055 / 15.055, F = 1; January Q_int = 31 x 200 x 24 / 1000 = 148.8 kWh;
// r = 31 x b x (20 - 0) x 10 x 24 / 1000 / 148.8. Cooling takes (1 - b) Q_int, heating (1 - b) r Q_int.
TEST_F(ZoneAirFlowStagesTest, UnheatedSpaceMonthlyDataReachTheMonthlyGains) {
  ZoneRecord& r = WriteZone();
  for (std::size_t i = 0; i < 13; ++i) r.set_f32("IntPrirozVetrani", 0.5f, i);
  auto& space = builder.add_to_zone<common::records::UnheatedSpaceRecordLayout>(
      1, common::records::new_unheated_space_record());
  space.set_text("SpaceName", "Garáž");
  space.set_f32("SpaceInUse", 1.0f);
  space.set_i16("CalcMethod", 1);
  space.set_f32("AirVolume", 50.0f);
  space.set_f32("AirChangeRate", 0.3f);
  space.set_f32("InternalGain", 200.0f);
  space.set_i16("OpaqueInUse_i", 1, 0);
  space.set_f32("OpaqueA_i", 10.0f, 0);
  space.set_f32("OpaqueU_i", 1.0f, 0);
  auto& use = builder.add<common::records::UnheatedSpaceUseRecordLayout>();
  use.set_f32("IncludeInCalculation", 1.0f);
  use.set_text("SpaceName", "Garáž");
  use.set_f32("OtherElectricity", 360.0f);  // MJ: 100 kWh a year
  ASSERT_EQ(RunStages(), 0) << Shown();

  const double b = 0.337 * 50 * 0.3 / (0.337 * 50 * 0.3 + 10.0);
  const double gains = 31 * 200 * 24 / 1000.0;
  const double ratio = 31 * b * 20 * 10 * 24 / 1000.0 / gains;
  EXPECT_NEAR(zone.Qg_ztu_C[1], (1 - b) * gains, 1e-3);
  EXPECT_NEAR(zone.Qg_ztu_H[1], (1 - b) * ratio * gains, 1e-3);
  EXPECT_FLOAT_EQ(zone.Qs_ztu_H[1], 0.0f);

  // The energy use of the space: counted for the variant, its section written for the detailed protocol.
  EXPECT_EQ(unheated_count, 1);
  EXPECT_EQ(written_sections, std::vector<int>{101});
}

}  // namespace
}  // namespace calc
