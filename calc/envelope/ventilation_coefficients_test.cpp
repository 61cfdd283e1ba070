// ventilation_coefficients_test.cpp: the ventilation coefficients of a zone by hand-calculated cases,
// with a stand-in for the air-flow model that records the flows it is asked about.
#include "calc/envelope/ventilation_coefficients.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <vector>

#include "calc/run/fatal_error.h"
#include "common/records/record_file.h"
#include "common/records/zone_file_name.h"
#include "common/records/zone_record.h"

namespace calc {
namespace {

// Pressures: annual = variant, monthly = month (+100 at the cooling set point). Infiltration =
// 10 x pressure, so every leakage value tells which pressure fed it. Unheated-space air = 2 x kind.
class FakeAirFlow : public VentilationAirFlow {
 public:
  float ReferencePressure(int variant, const AirFlowGeometry& g, const PressureFlows& f) override {
    geometry = g;
    annual_flows.push_back(f);
    return static_cast<float>(variant);
  }
  float ReferencePressureMonthly(int month, bool heating, const AirFlowGeometry&, const PressureFlows& f) override {
    monthly_flows.push_back(f);
    return static_cast<float>(month + (heating ? 0 : 100));
  }
  float InfiltrationCoefficient(const AirFlowGeometry&, float p, float, float internal) override {
    last_internal = internal;
    return 10.0f * p;
  }
  float SubzoneOutdoorAir(int) override { return subzone_air; }
  float UnheatedSpaceAir(int kind) override { return 2.0f * static_cast<float>(kind); }

  float subzone_air = 0.0f;
  float last_internal = 0.0f;
  AirFlowGeometry geometry;
  std::vector<PressureFlows> annual_flows, monthly_flows;
};

Zone heated_zone(int16_t reference_type) {
  Zone z;
  z.V = 200.0f;
  z.Vytapeni = true;
  z.vyt_Ti.fill(20.0f);
  z.chlaz_Ti.fill(26.0f);
  z.chlaz_Ti_poz = 26.0f;
  z.TypRefZony = reference_type;
  return z;
}

VentilationTaskValues task() {
  VentilationTaskValues t;
  t.external = {0.0f, 1.0f, 4.0f, 8.0f, 13.0f, 16.0f, 22.0f, 18.0f, 14.0f, 9.0f, 4.0f, 1.0f};
  t.wind_speed_10m = 4.0f;
  t.terrain_class = 2.0f;
  return t;
}

VentilationInputs natural(float n) {
  VentilationInputs in;
  in.type = 0;
  in.air_change.fill(n);
  return in;
}

// A balanced device: 300 m3/h in and out, shares 100 %, recovery eta.
VentilationInputs mechanical(float eta, float operation) {
  VentilationInputs in;
  in.type = 1;
  in.supply.fill(300.0f);
  in.exhaust.fill(300.0f);
  in.operation.fill(operation);
  in.off_air_change = 0.2f;
  in.devices[0].named = true;
  in.devices[0].supply_share.fill(100.0f);
  in.devices[0].exhaust_share.fill(100.0f);
  in.devices[0].recovery = eta;
  return in;
}

TEST(Ventilation, SmallFormulas) {
  EXPECT_NEAR(reference_recovery_factor(20, 0, 30), 0.7, 1e-12);
  EXPECT_EQ(reference_recovery_factor(20, 20, 30), 1.0);
  EXPECT_EQ(reference_recovery_factor(20, 0, 0), 1.0);
  EXPECT_FLOAT_EQ(stack_height(200, 80, 100), 2.5f);  // gross 250 m3 over 100 m2
  EXPECT_FLOAT_EQ(stack_height(200, 0, 100), 2.0f);   // no air share: the air volume
  EXPECT_FLOAT_EQ(stack_height(200, 80, 0), 3.0f);    // no area: 3 m
}

// Natural ventilation n 0.5 1/h, V 200 m3: Hv_arg = 0.336 x 200 x 0.5 = 33.6 W/K; the reference zone
// type applies 30 % recovery: 33.6 x 0.7 = 23.52.
TEST(Ventilation, NaturalVentilationTable) {
  struct Case {
    int16_t reference_type;
    float arg_ref;
  };
  for (const Case& k : {Case{1, 23.52f}, Case{0, 33.6f}}) {
    Zone z = heated_zone(k.reference_type);
    z.PrutokIN = 55.0f;
    FakeAirFlow air;
    ComputeVentilationCoefficients(z, natural(0.5f), task(), false, air);
    SCOPED_TRACE(k.reference_type);
    EXPECT_FLOAT_EQ(z.Hv_arg, 33.6f);
    EXPECT_FLOAT_EQ(z.Hv_arg_ref, k.arg_ref);
    EXPECT_FLOAT_EQ(z.Hv_arg_m[0], 33.6f);
    EXPECT_FLOAT_EQ(z.Hv_arg_ref_m[0], k.arg_ref);
    EXPECT_FALSE(z.NucVetrani);
    EXPECT_EQ(z.PodilPrirozVetrani, 100.0f);
    EXPECT_EQ(z.PrutokIN, 0.0f);
    EXPECT_FLOAT_EQ(z.Hv_ztu, 2.0f);
    EXPECT_FLOAT_EQ(z.Hv_ztu_ref, 4.0f);
    EXPECT_FLOAT_EQ(z.Hv_lea, 10.0f);      // pressure of variant 1
    EXPECT_FLOAT_EQ(z.HV_lea_ref, 20.0f);  // variant 2
    EXPECT_FLOAT_EQ(z.Hv_lea_H[2], 30.0f);   // March, heating pressure
    EXPECT_FLOAT_EQ(z.Hv_lea_C[2], 30.0f);   // not cooled: the heating pressure ...
    EXPECT_EQ(air.last_internal, 26.0f);     // ... at the cooling set point
    EXPECT_FLOAT_EQ(z.Hv, 33.6f + 2.0f + 10.0f);
    EXPECT_FLOAT_EQ(z.Hv_ref_H[2], k.arg_ref + 4.0f + 30.0f);
    ASSERT_FALSE(air.annual_flows.empty());
    EXPECT_EQ(air.annual_flows[0].natural_share, 100.0f);
    EXPECT_EQ(air.annual_flows[0].air_change, 0.5f);
    EXPECT_EQ(air.annual_flows[0].supply, 0.0f);
    EXPECT_FLOAT_EQ(air.geometry.wind_speed, 3.2f);  // terrain class 2: x 0.8
  }
}

TEST(Ventilation, CooledNaturalZoneUsesTheCoolingPressure) {
  Zone z = heated_zone(0);
  z.Chlazeni = true;
  FakeAirFlow air;
  ComputeVentilationCoefficients(z, natural(0.5f), task(), false, air);
  EXPECT_FLOAT_EQ(z.Hv_lea_C[2], 1030.0f);
  EXPECT_FLOAT_EQ(z.Hv_lea_ref_C[2], 1030.0f);
  EXPECT_FLOAT_EQ(z.Hv_lea_H[2], 30.0f);
}

// Balanced device with 80 % recovery, no pre-heating: supply factor 0.2, Hv_sup = 0.2 x 0.336 x 300 =
// 20.16; the reference recovers 30 %: 0.7 x 100.8 = 70.56. Exhaust not above supply: no excess air.
// Operation 60 %: supply x 0.6, off-time air 0.336 x 200 x 0.2 x 0.4 = 5.376 to the natural part.
TEST(Ventilation, MechanicalVentilationTable) {
  struct Case {
    float operation, sup, sup_ref, arg;
  };
  for (const Case& k : {Case{100.0f, 20.16f, 70.56f, 0.0f}, Case{60.0f, 12.096f, 42.336f, 5.376f}}) {
    Zone z = heated_zone(1);
    FakeAirFlow air;
    air.subzone_air = 999.0f;  // never asked: exhaust does not exceed supply
    ComputeVentilationCoefficients(z, mechanical(80.0f, k.operation), task(), false, air);
    SCOPED_TRACE(k.operation);
    EXPECT_TRUE(z.NucVetrani);
    EXPECT_FALSE(z.KombinaceVetrani);
    EXPECT_EQ(z.PrutokIN, 300.0f);
    EXPECT_FLOAT_EQ(z.PrumUcinnostZZT_vetrani, 80.0f);
    EXPECT_FLOAT_EQ(z.PrumUcinnostZZT_vetrani_ref, 30.0f);
    EXPECT_NEAR(z.Hv_sup, k.sup, 1e-4);
    EXPECT_NEAR(z.Hv_sup_ref, k.sup_ref, 1e-4);
    EXPECT_NEAR(z.Hv_sup_H[0], k.sup, 1e-4);
    EXPECT_EQ(z.Hv_sup_C[0], z.Hv_sup_H[0]);  // not cooled
    EXPECT_NEAR(z.Hv_arg, k.arg, 1e-4);
    EXPECT_NEAR(z.Hv_arg_ref, k.arg * 0.7f, 1e-4);
    ASSERT_FALSE(air.annual_flows.empty());
    EXPECT_EQ(air.annual_flows[0].natural_share, 0.0f);
    EXPECT_EQ(air.annual_flows[0].air_change, 0.0f);
    EXPECT_EQ(air.annual_flows[0].supply, 300.0f);
    EXPECT_EQ(air.annual_flows[0].operation, k.operation);
  }
}

// July is 22 degC outside a 20 degC room: with the bypass the device does not recover (factor
// (20 - 22)/(20 - 22) = 1, 100.8 W/K); without it theta_s = 22 + (20 - 22) 0.8 = 20.4, factor 0.2.
TEST(Ventilation, BypassStopsRecoveryAgainstTheNeed) {
  for (bool bypass : {true, false}) {
    Zone z = heated_zone(0);
    VentilationInputs in = mechanical(80.0f, 100.0f);
    in.devices[0].bypass = bypass;
    FakeAirFlow air;
    ComputeVentilationCoefficients(z, in, task(), false, air);
    EXPECT_NEAR(z.Hv_sup_H[6], bypass ? 100.8f : 20.16f, 1e-4) << bypass;
    EXPECT_NEAR(z.Hv_sup_H[0], 20.16f, 1e-4);  // January: recovery works with the need
  }
}

TEST(Ventilation, SystemWithoutSourceSuppliesPlainOutdoorAir) {
  Zone z = heated_zone(1);
  VentilationInputs in = mechanical(80.0f, 50.0f);
  in.devices[0].named = false;
  FakeAirFlow air;
  ComputeVentilationCoefficients(z, in, task(), true, air);
  EXPECT_NEAR(z.Hv_sup, 50.4f, 1e-4);         // 0.336 x 300 x 0.5
  EXPECT_EQ(z.Hv_sup_ref, 0.0f);              // the year: evaluated only
  EXPECT_NEAR(z.Hv_sup_ref_H[0], 50.4f, 1e-4);  // months: both
  EXPECT_EQ(z.PrumUcinnostZZT_vetrani, 0.0f);
}

TEST(Ventilation, CombinedAddsTheNaturalShareAndOddSharesComputeNothing) {
  Zone z = heated_zone(0);
  VentilationInputs in = mechanical(80.0f, 100.0f);
  in.type = 2;
  in.natural_share = 40.0f;
  in.air_change.fill(0.5f);
  FakeAirFlow air;
  ComputeVentilationCoefficients(z, in, task(), false, air);
  EXPECT_TRUE(z.KombinaceVetrani);
  EXPECT_EQ(z.PodilPrirozVetrani, 40.0f);
  EXPECT_NEAR(z.Hv_arg, 0.4f * 200.0f * 0.5f * 0.336f, 1e-4);
  EXPECT_EQ(air.annual_flows[0].natural_share, 40.0f);
  EXPECT_EQ(air.annual_flows[0].air_change, 0.5f);

  for (float s : {150.0f, -1.0f}) {
    Zone untouched = heated_zone(0);
    untouched.Hv = 7.0f;
    in.natural_share = s;
    ComputeVentilationCoefficients(untouched, in, task(), false, air);
    EXPECT_EQ(untouched.Hv, 7.0f) << s;
  }
  Zone same_as_natural = heated_zone(0), natural_zone = heated_zone(0);
  VentilationInputs full = natural(0.5f);
  full.type = 2;
  full.natural_share = 100.0f;
  ComputeVentilationCoefficients(same_as_natural, full, task(), false, air);
  ComputeVentilationCoefficients(natural_zone, natural(0.5f), task(), false, air);
  EXPECT_EQ(same_as_natural.Hv_H, natural_zone.Hv_H);
  EXPECT_EQ(same_as_natural.Hv_ref, natural_zone.Hv_ref);
}

class VentilationFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("kalorin_vent_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    base_ = dir_ / "uloha.";
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_, base_;
};

TEST_F(VentilationFiles, ZoneRecordInputs) {
  using common::records::RecordFile;
  common::records::ZoneRecord first, second;
  second.set_i16("TypVetrani", 2);
  second.set_f32("ProcentoPrirozVetrani", 25.0f);
  second.set_f32("PrumPrutokIN", 120.0f, 3);
  second.set_text("vent_Zarizeni.Nazev", "VZT 1", 0);
  second.set_text("vent_Zarizeni.Nazev", "VZT 2", 1);
  // The zone page writes each device's share into the year and all twelve months, month by month.
  common::records::set_device_share(second, "vent_Zarizeni.Podil_IN", 0, 40.0f);
  common::records::set_device_share(second, "vent_Zarizeni.Podil_IN", 1, 60.0f);
  common::records::set_device_share(second, "vent_Zarizeni.Podil_OUT", 1, 100.0f);
  second.set_u8("vent_ObtokZZT", 1, 1);
  {
    auto f = RecordFile::open(common::records::task_file_path(base_, "DT2"), common::records::ZoneRecord::kLength,
                              RecordFile::Mode::ReadWrite);
    ASSERT_TRUE(f);
    ASSERT_TRUE(f->append(first.bytes()));
    ASSERT_TRUE(f->append(second.bytes()));
  }
  const VentilationInputs in = ReadVentilationInputs(base_, 2);
  EXPECT_EQ(in.type, 2);
  EXPECT_EQ(in.natural_share, 25.0f);
  EXPECT_EQ(in.supply[3], 120.0f);
  EXPECT_TRUE(in.devices[0].named);
  EXPECT_TRUE(in.devices[1].named);
  EXPECT_FALSE(in.devices[2].named);
  for (std::size_t m = 0; m < 13; ++m) {  // every device keeps its own share in every month
    EXPECT_EQ(in.devices[0].supply_share[m], 40.0f) << m;
    EXPECT_EQ(in.devices[1].supply_share[m], 60.0f) << m;
    EXPECT_EQ(in.devices[2].supply_share[m], 0.0f) << m;
    EXPECT_EQ(in.devices[0].exhaust_share[m], 0.0f) << m;
    EXPECT_EQ(in.devices[1].exhaust_share[m], 100.0f) << m;
  }
  EXPECT_TRUE(in.devices[1].bypass);
  EXPECT_THROW((void)ReadVentilationInputs(base_, 3), FatalError);
}

}  // namespace
}  // namespace calc
