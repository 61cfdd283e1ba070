// Tests of the hourly solution of an unheated space: a space between a zone at 20 degC and the
// outdoors at 0 degC settles at the temperature its coefficients give, stays between the two on the
// way, hands its temperature to every record of the space, takes the outdoor temperature where its air is
// tied to nothing, and stops on a damaged working file.
#include "calc/hourly/unheated_space_hourly.h"

#include <filesystem>
#include <fstream>
#include <locale>
#include <string>

#include <gtest/gtest.h>

#include "calc/run/fatal_error.h"
#include "calc/zones/element_test_fixture.h"
#include "calc/zones/unheated_space_files.h"
#include "common/records/unheated_space_record.h"

namespace calc {
namespace {

using common::records::UnheatedSpaceRecord;
using common::records::UnheatedSpaceRecordLayout;

// One wall between zone and space and one wall to the outdoors, equal areas, given by U alone.
UnheatedSpaceRecord GarageBetween(float u_zone_side, float u_outdoor_side) {
  UnheatedSpaceRecord r = common::records::new_unheated_space_record();
  r.set_text("SpaceName", "Garáž");
  r.set_f32("SpaceInUse", 1.0f);
  r.set_i16("CalcMethod", 1);
  r.set_f32("SpaceTempPrevious", 0.0f);
  r.set_f32("SpaceTempCurrent", kUnsolvedSpaceTemperature);
  r.set_i16("OpaqueInUse_i", 1, 0);
  r.set_text("OpaqueName_i", "Stena", 0);
  r.set_f32("OpaqueA_i", 10.0f, 0);
  r.set_f32("OpaqueU_i", u_zone_side, 0);
  r.set_i16("OpaqueInUse_e", 1, 0);
  r.set_text("OpaqueName_e", "Stena", 0);
  r.set_f32("OpaqueA_e", 10.0f, 0);
  r.set_f32("OpaqueU_e", u_outdoor_side, 0);
  r.set_i16("OpaqueOrientation_e", 2, 0);
  return r;
}

class UnheatedSpaceHourlyTest : public ElementBuilderTest {
 protected:
  // Zones 1..zones at 20 degC; `records` of the space go to the Z files of zones 1, 2, ...
  void Start(const std::vector<UnheatedSpaceRecord>& records, int zones = 1) {
    AddUOnly("Stena", 1, 1);
    for (std::size_t i = 0; i < records.size(); ++i) {
      builder.add_to_zone<UnheatedSpaceRecordLayout>(static_cast<int>(i) + 1, records[i]);
    }
    builder.task().set_f32("RozdilOblohy", 0.0f);
    Run(zones);
    rc->task.Record = builder.task();
    for (int z = 1; z <= zones; ++z) rc->Zones.At(z).Ti_PredchoziKrok = 20.0f;
  }
  UnheatedSpaceRecord Record(int zone) const { return ReadUnheatedSpaceFile(rc->options.TaskPrefix, zone).at(0).record; }
  // Solves the hour for the record of zone 1 at 0 degC outdoors in the dark, and hands it over.
  float Hour(int day, int hour) {
    const float theta = SolveUnheatedSpaceHour(*rc, {day, hour, 1, 0.0f, 0.0f, 0.0f}, Record(1), 1, 1);
    StoreUnheatedSpaceTemperature(*rc, "Garáž", theta);
    EndUnheatedSpaceHour(*rc);
    return theta;
  }
};

// Equal areas and inner surface resistances, no air change, gains or bridges: in the steady state the
// space air and the mean of its two inner surfaces are at one temperature, so the heat balance is that of
// the two walls alone: theta_u = (U_i A 20 + U_e A 0) / (U_i A + U_e A).
//   U_i 1.0, U_e 0.25: 20 * 1.0 / 1.25 = 16 degC;  U_i 0.5, U_e 0.5: 10 degC.
struct SteadyCase {
  float u_zone_side, u_outdoor_side, steady;
};
class UnheatedSpaceSteadyTest : public UnheatedSpaceHourlyTest, public ::testing::WithParamInterface<SteadyCase> {};

TEST_P(UnheatedSpaceSteadyTest, SettlesAtTheBalanceOfItsCoefficientsAndStaysBetweenZoneAndOutdoors) {
  const SteadyCase c = GetParam();
  Start({GarageBetween(c.u_zone_side, c.u_outdoor_side)});
  float theta = 0;
  for (int day = -20; day <= -1; ++day) {
    for (int hour = 1; hour <= 24; ++hour) {
      theta = Hour(day, hour);
      ASSERT_GT(theta, 0.0f);
      ASSERT_LT(theta, 20.0f);
    }
  }
  EXPECT_NEAR(theta, c.steady, 0.01);
  EXPECT_NEAR(Record(1).f32("SpaceTempPrevious"), theta, 1e-6);
  EXPECT_EQ(Record(1).f32("SpaceTempCurrent"), kUnsolvedSpaceTemperature);
}

INSTANTIATE_TEST_SUITE_P(Walls, UnheatedSpaceSteadyTest,
                         ::testing::Values(SteadyCase{1.0f, 0.25f, 16.0f}, SteadyCase{0.5f, 0.5f, 10.0f}));

TEST_F(UnheatedSpaceHourlyTest, SpaceSharedByTwoZonesIsSolvedOnceAndReachesBothRecords) {
  Start({GarageBetween(1.0f, 0.25f), GarageBetween(1.0f, 0.25f)}, 2);
  SolveUnheatedSpaces(*rc, {-20, 1, 1, 0.0f, 0.0f, 0.0f});
  const float theta = Record(1).f32("SpaceTempCurrent");
  EXPECT_GT(theta, 0.0f);
  EXPECT_EQ(Record(2).f32("SpaceTempCurrent"), theta);
  EXPECT_TRUE(std::filesystem::exists(UnheatedSpaceWorkingFile(rc->options.TaskPrefix, 1, 1)));
  EXPECT_FALSE(std::filesystem::exists(UnheatedSpaceWorkingFile(rc->options.TaskPrefix, 2, 1)));
  // A solved record gives its temperature back; names match with a..z folded and blanks trimmed.
  EXPECT_EQ(SolveUnheatedSpaceHour(*rc, {-20, 1, 1, 0.0f, 0.0f, 0.0f}, Record(2), 2, 1), theta);
  StoreUnheatedSpaceTemperature(*rc, " GARáž ", 3.0f);
  EXPECT_EQ(Record(2).f32("SpaceTempCurrent"), 3.0f);
  // A record not described by its constructions gives the external temperature.
  UnheatedSpaceRecord approximate = Record(1);
  approximate.set_i16("CalcMethod", 0);
  EXPECT_EQ(SolveUnheatedSpaceHour(*rc, {1, 1, 1, -7.0f, 0.0f, 0.0f}, approximate, 1, 1), -7.0f);
}

// Without constructions the air node alone remains; ventilated with outdoor air only and without gains
// it takes the outdoor temperature, and the surface mean falls back to it.
TEST_F(UnheatedSpaceHourlyTest, SpaceWithoutConstructionsTakesItsAirTemperature) {
  UnheatedSpaceRecord empty = GarageBetween(1.0f, 0.25f);
  empty.set_i16("OpaqueInUse_i", 0, 0);
  empty.set_i16("OpaqueInUse_e", 0, 0);
  empty.set_f32("AirVolume", 30.0f);
  empty.set_f32("AirChangeRate", 1.0f);
  Start({empty});
  EXPECT_NEAR(SolveUnheatedSpaceHour(*rc, {-20, 1, 1, -5.0f, 0.0f, 0.0f}, Record(1), 1, 1), -5.0f, 1e-4);
}

// Air alone with no air change, no leakage and no bridges is tied to nothing: hour after hour it takes
// the outdoor temperature instead of stopping the run on a singular system.
TEST_F(UnheatedSpaceHourlyTest, AirTiedToNothingTakesTheOutdoorTemperature) {
  UnheatedSpaceRecord air = GarageBetween(1.0f, 0.25f);
  air.set_i16("OpaqueInUse_i", 0, 0);
  air.set_i16("OpaqueInUse_e", 0, 0);
  air.set_f32("AirVolume", 50.0f);
  Start({air});
  rc->Zones.At(1).n50 = 0.0f;
  for (int hour = 1; hour <= 2; ++hour) {
    EXPECT_EQ(SolveUnheatedSpaceHour(*rc, {-20, hour, 1, -5.0f, 0.0f, 0.0f}, Record(1), 1, 1), -5.0f) << hour;
    EndUnheatedSpaceHour(*rc);
  }
}

// The air node alone, ventilated with outdoor air at 0 degC (30 m3 once an hour: H = 30 x 1211.224 / 3600),
// with bridges to the zone at 20 degC (10 W/K) and to the outdoors (5 W/K) and internal gains: the air
// takes 0.4 of the gains, the bridges count one by one in the evaluated building only, and the reference
// buildings take the reference gains.
//   variant 1: (0.4 x 100 + 10 x 20) / (10.0935 + 10 + 5) = 9.5642 degC
//   variant 2: 0.4 x 50 / 10.0935 = 1.9815 degC
TEST_F(UnheatedSpaceHourlyTest, AirNodeTakesItsShareOfGainsAndTheBridgesOfItsVariant) {
  UnheatedSpaceRecord air = GarageBetween(1.0f, 0.25f);
  air.set_i16("OpaqueInUse_i", 0, 0);
  air.set_i16("OpaqueInUse_e", 0, 0);
  air.set_f32("AirVolume", 30.0f);
  air.set_f32("AirChangeRate", 1.0f);
  air.set_f32("InternalGain", 100.0f);
  air.set_f32("InternalGainRef", 50.0f);
  air.set_i16("BridgeInUse_i", 1, 0);
  air.set_f32("BridgeL_i", 10.0f, 0);
  air.set_f32("BridgePsi_i", 1.0f, 0);
  air.set_i16("BridgeInUse_e", 1, 0);
  air.set_f32("BridgeL_e", 5.0f, 0);
  air.set_f32("BridgePsi_e", 1.0f, 0);
  Start({air});
  rc->Zones.At(1).n50 = 0.0f;
  rc->Zones.At(1).VazbyPriblizne = false;
  const float h = 30.0f * 1211.224f / 3600.0f;
  EXPECT_NEAR(SolveUnheatedSpaceHour(*rc, {-20, 1, 1, 0.0f, 0.0f, 0.0f}, Record(1), 1, 1),
              (0.4f * 100.0f + 10.0f * 20.0f) / (h + 15.0f), 1e-3);
  EXPECT_NEAR(SolveUnheatedSpaceHour(*rc, {-20, 1, 2, 0.0f, 0.0f, 0.0f}, Record(1), 1, 1), 0.4f * 50.0f / h, 1e-3);
}

// Bridges by a surcharge on the areas of the space's slots towards the zone (Az) and the exterior (Ae),
// counted from the slots' flags and areas even where no element is built (the types here do not exist),
// a window by the area of one piece: Az = 10 + 2 = 12 m2, Ae = 6 m2. Air only, with the natural air
// change h = 30 x 1211.224 / 3600 W/K, the zone at 20 degC and the outdoors at 0 degC:
//   theta = 20 Hbz / (h + Hbz + Hbe), Hbz = Az s, Hbe = Ae s, with the surcharge s of the variant:
//   1: Delta U 0.1;  2: fR 0.8 x ref Delta U 0.05 = 0.04;  3: fR_ABC 0.7 x 0.05 = 0.035.
TEST_F(UnheatedSpaceHourlyTest, BridgeSurchargeOfEachVariantCouplesAirToZoneAndOutdoors) {
  UnheatedSpaceRecord air = GarageBetween(1.0f, 0.25f);
  air.set_text("OpaqueName_i", "Neni", 0);
  air.set_text("OpaqueName_e", "Neni", 0);
  air.set_f32("OpaqueA_e", 6.0f, 0);
  air.set_i16("GlazedInUse_i", 1, 0);
  air.set_text("GlazedName_i", "Neni", 0);
  air.set_f32("GlazedA_i", 2.0f, 0);
  air.set_f32("GlazedCount_i", 3.0f, 0);
  air.set_f32("GlazedU_i", 1.2f, 0);
  air.set_f32("AirVolume", 30.0f);
  air.set_f32("AirChangeRate", 1.0f);
  Start({air});
  Zone& z = rc->Zones.At(1);
  z.n50 = 0.0f;
  z.VazbyPriblizne = true;
  z.DeltaU = 0.1f;
  z.ref_DeltaU = 0.05f;
  z.fR = 0.8f;
  z.fR_ABC = 0.7f;
  const double h = 30.0 * 1211.224 / 3600.0;
  const struct {
    int variant;
    double surcharge;
  } cases[] = {{1, 0.1}, {2, 0.04}, {3, 0.035}};
  for (const auto& c : cases) {
    const double hbz = 12.0 * c.surcharge, hbe = 6.0 * c.surcharge;
    EXPECT_NEAR(SolveUnheatedSpaceHour(*rc, {-20, 1, c.variant, 0.0f, 0.0f, 0.0f}, Record(1), 1, 1),
                20.0 * hbz / (h + hbz + hbe), 1e-4)
        << c.variant;
  }
}

TEST_F(UnheatedSpaceHourlyTest, MissingOrChangedWorkingFileStopsTheRun) {
  Start({GarageBetween(1.0f, 0.25f)});
  const UnheatedSpaceHour second{-20, 2, 1, 0.0f, 0.0f, 0.0f};
  try {
    (void)SolveUnheatedSpaceHour(*rc, second, Record(1), 1, 1);
    FAIL() << "no working file";
  } catch (const FatalError& e) {
    EXPECT_EQ(std::string(e.what()), kMissingWorkingFileMessage);
  }
  (void)Hour(-20, 1);
  const auto file = UnheatedSpaceWorkingFile(rc->options.TaskPrefix, 1, 1);
  ASSERT_TRUE(std::filesystem::exists(file));
  std::ofstream(file) << "3\r\n1\r\n2\r\n3\r\n";  // one opaque chain of 5 nodes each side: 11 unknowns
  try {
    (void)SolveUnheatedSpaceHour(*rc, second, Record(1), 1, 1);
    FAIL() << "changed count";
  } catch (const FatalError& e) {
    EXPECT_EQ(std::string(e.what()), kUnknownCountChangedMessage);
  }
}

// A process locale that groups digits does not reach the working file: the next hour reads the count back.
TEST_F(UnheatedSpaceHourlyTest, WorkingFileIgnoresTheProcessLocale) {
  struct EveryDigitGrouped : std::numpunct<char> {
    char do_thousands_sep() const override { return ' '; }
    std::string do_grouping() const override { return "\1"; }
  };
  Start({GarageBetween(1.0f, 0.25f)});
  const std::locale before = std::locale::global(std::locale(std::locale::classic(), new EveryDigitGrouped));
  EXPECT_NO_THROW({
    (void)Hour(-20, 1);
    (void)Hour(-20, 2);
  });
  std::locale::global(before);
}

TEST(UnheatedSpaceInstability, MessageNamesRecordAndZone) {
  const std::string m = UnheatedSpaceInstabilityMessage(2, 3);
  EXPECT_EQ(m.rfind("Výpočet pro nevytápěný prostor č. 2 u zóny č. 3 není bohužel numericky stabilní.\r\n\r\n", 0), 0u);
  EXPECT_NE(m.find("kontaktujte prosím dodavatele programu."), std::string::npos);
}

}  // namespace
}  // namespace calc
