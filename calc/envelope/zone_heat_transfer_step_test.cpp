// zone_heat_transfer_step_test.cpp: one zone's step over its files: the coefficients of the three
// variants in order, the building's requirement sum, the records written back byte for byte, and an
// excluded zone left untouched.
#include "calc/envelope/zone_heat_transfer_step.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <type_traits>

#include "calc/envelope/transmission_envelope.h"
#include "calc/run/recording_progress_view.h"
#include "common/records/record_file.h"
#include "common/records/zone_file_name.h"
#include "common/records/zone_record.h"
#include "testsupport/temp_dir.h"

namespace calc {
namespace {

static_assert(std::is_base_of_v<ShownFatalError, GroundInputRejected>,
              "the ground messages are shown before the stop; the top level must not repeat them");

// Air-flow model with constant answers, so the ventilation result can be checked by hand. The
// infiltration value of 2.0 is the amount by which the test expects Hv to exceed Hv_arg.
class NaturalAir : public VentilationAirFlow {
 public:
  float ReferencePressure(int, const AirFlowGeometry&, const PressureFlows&) override { return 1.0f; }
  float ReferencePressureMonthly(int, bool, const AirFlowGeometry&, const PressureFlows&) override { return 1.0f; }
  float InfiltrationCoefficient(const AirFlowGeometry&, float, float, float) override { return 2.0f; }
  float SubzoneOutdoorAir(int) override { return 0.0f; }
  float UnheatedSpaceAir(int) override { return 0.0f; }
};

// Wall 10 m2, U 0.3, b 1, U_N 0.25, south, alpha 0.6: H 3.0, requirement 2.5.
common::records::OpaqueRecord wall() {
  common::records::OpaqueRecord s;
  s.blank_all_texts({"ReservedTexts"});
  s.set_i16("IncludeInCalculation", 1);
  s.set_f32("NetSurface", 10.0f);
  s.set_f32("UValue", 0.3f);
  s.set_f32("TemperatureReductionFactor", 1.0f);
  s.set_f32("RequiredUN20", 0.25f);
  s.set_text("RequirementCode", "WallExtH22");
  s.set_f32("SolarAbsorptance", 0.6f);
  s.set_f32("Slope", 90.0f);
  s.set_i16("Orientation", 2);
  return s;
}

// Simplified unheated space: A 20, U 0.4, b 0.5, U_N 0.3: Hu 4.0, requirement 3.0.
common::records::UnheatedSpaceRecord space() {
  auto r = common::records::new_unheated_space_record();
  r.set_f32("SpaceInUse", 1.0f);
  r.set_f32("ApproxA", 20.0f);
  r.set_f32("ApproxU", 0.4f);
  r.set_f32("ApproxFactorB", 0.5f);
  r.set_f32("ApproxUN20", 0.3f);
  return r;
}

// Runs the step on real files in a temporary directory. SetUp writes only the S, Z and DT2 files,
// so each test also covers a zone whose window, curtain wall and bridge files are absent.
class StepTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The prefix has to be set before the context is built from the command line, because the step
    // finds its files through context.options.TaskPrefix.
    line.TaskPrefix = (dir.path() / "Dum.").string();
    line.ZoneCount = 1;
    context = std::make_unique<RunContext>(line, ui, view);
    for (std::size_t m = 0; m < 12; ++m) {
      context->task.Record.set_f32("Te", 5.0f, m);
      context->task.Record.set_f32("Sol", 30.0f, m);
    }
    context->task.Record.set_f32("TeNavrhova", -12.0f);
    context->task.Record.set_f32("ZemSirka", 50.0f);
    Zone& z = context->Zones.At(1);
    z.Zahrnout = true;
    z.fR = 1.0f;
    z.fR_ABC = 0.7f;
    z.e1 = 1.0f;
    z.Tim = 20.0f;
    z.V = 200.0f;
    z.Vytapeni = true;
    z.vyt_Ti.fill(20.0f);
    z.chlaz_Ti.fill(26.0f);
    z.chlaz_Ti_poz = 26.0f;
    // With an envelope of 100 m2 this gives reference bridge terms of 1 x 0.05 x 100 = 5 and 0.7 x
    // 0.05 x 100 = 3.5.
    z.ref_DeltaU = 0.05f;
    z.CelkObalPlocha = 100.0f;
    const std::filesystem::path base = line.TaskPrefix;
    ASSERT_TRUE(common::records::write_records<common::records::OpaqueRecordLayout>(
        common::records::zone_file_path(base, 'S', 1), std::vector{wall()}));
    ASSERT_TRUE(common::records::write_records<common::records::UnheatedSpaceRecordLayout>(
        common::records::zone_file_path(base, 'Z', 1), std::vector{space()}));
    common::records::ZoneRecord dt2;
    for (std::size_t i = 0; i < 13; ++i) dt2.set_f32("IntPrirozVetrani", 0.5f, i);
    ASSERT_TRUE(common::records::write_records<common::records::ZoneRecordLayout>(
        common::records::task_file_path(base, "DT2"), std::vector{dt2}));
  }
  // Reads the whole file in binary mode, so comparisons are exact to the byte. A file that does
  // not exist gives an empty string, not an error.
  std::string bytes(char letter) const {
    std::ifstream in(common::records::zone_file_path(line.TaskPrefix, letter, 1), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  testsupport::TempDir dir;
  UiThread ui;
  RecordingProgressView view;
  CommandLine line;
  // Declared after the directory, thread object, view and command line, so it is destroyed before
  // them and they outlive it.
  std::unique_ptr<RunContext> context;
  NaturalAir air;
};

// Checks the numbers of all three variants first, then that the stored wall record carries the
// results of both the envelope and the solar step.
TEST_F(StepTest, ComputesEveryCoefficientInOrderAndWritesTheRecordsBack) {
  HeatTransferRunState run;
  run.BudovaSumaA_UN_b = 1.0f;  // an earlier zone's share
  ComputeHeatTransferCoefficients(*context, 1, run, {&air, {}, {}});
  const Zone& z = context->Zones.At(1);
  EXPECT_FLOAT_EQ(z.Hd, 3.0f);                    // bridges given in detail: no approximate term
  EXPECT_FLOAT_EQ(z.Hd_ref, 10 * 0.25f + 5.0f);   // U_ref 0.25 + fR x ref_DeltaU x A = 1 x 0.05 x 100
  EXPECT_FLOAT_EQ(z.HdTJ_ref, 5.0f);
  EXPECT_FLOAT_EQ(z.HdTJ_ABC, 3.5f);
  EXPECT_FLOAT_EQ(z.Hu, 4.0f);
  // Wall 10 x 0.25 = 2.5 plus unheated space 20 x 0.3 x 0.5 = 3.0.
  EXPECT_FLOAT_EQ(z.SumaA_UN_b, 5.5f);
  // The building sum receives the same 5.5 on top of the 1.0 it started with, which shows that the
  // step adds to it and does not reset it.
  EXPECT_FLOAT_EQ(run.BudovaSumaA_UN_b, 6.5f);
  EXPECT_FLOAT_EQ(z.Hv_arg, 33.6f);
  EXPECT_FLOAT_EQ(z.Hv, 33.6f + 2.0f);
  EXPECT_GT(z.Qs_steny_H[1], 0.0f);

  // The wall record: the envelope's fields, then the solar gains, exactly as computed in memory.
  std::vector<common::records::OpaqueRecord> expected{wall()};
  // The expected record comes from the same calculation functions, called in the step's order, so
  // this part proves order and storage, not the formulas. The conditions must mirror the fixture:
  // fR and e1 are 1, and both run surfaces are 0.
  EnvelopeZoneConditions ec;
  ec.reference = {1.0f, 1.0f, 0.0f, 0.0f};
  (void)ComputeEnvelopeTransmission(expected, {}, {}, {}, ec);
  SolarGainsConditions sc;
  // Latitude and irradiation repeat the ZemSirka and Sol values of SetUp; changing one side alone
  // breaks the byte comparison.
  sc.latitude = 50.0f;
  sc.horizontal.fill(30.0f);
  // The totals are discarded; the call is made for the fields it fills in the records.
  MonthlySolarGains unused;
  AddOpaqueSolarGains(expected, sc, unused);
  // The whole file is compared with a single record, so an extra record appended by the step would
  // fail here too.
  EXPECT_EQ(bytes('S'), std::string(expected[0].bytes().begin(), expected[0].bytes().end()));
  // SetUp writes no P file, and the step must not create one.
  EXPECT_FALSE(std::filesystem::exists(common::records::zone_file_path(line.TaskPrefix, 'P', 1)));
}

TEST_F(StepTest, ExcludedZoneTouchesNothing) {
  Zone& z = context->Zones.At(1);
  z.Zahrnout = false;
  // A marker value: if the zone were computed, the envelope step would replace it with 3.0.
  z.Hd = 9.0f;
  // Copies taken before the call, to detect any write to either file.
  const std::string s = bytes('S'), zfile = bytes('Z');
  HeatTransferRunState run;
  ComputeHeatTransferCoefficients(*context, 1, run, {&air, {}, {}});
  EXPECT_EQ(z.Hd, 9.0f);
  // The run state starts at 0; a computed zone would have left 5.5 here.
  EXPECT_EQ(run.BudovaSumaA_UN_b, 0.0f);
  EXPECT_EQ(bytes('S'), s);
  EXPECT_EQ(bytes('Z'), zfile);
}

}  // namespace
}  // namespace calc
