// Tests of the hourly source outputs: the curve reading at its bounds, the refill of the equipment file
// by source kind, the fatal stops with capacities on, and the draw-down by name.
#include "calc/energy/source_outputs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "calc/energy/heating_source_outputs.h"
#include "calc/run/recording_progress_view.h"
#include "calc/model/run_context.h"

#include "calc/run/fatal_error.h"
#include "common/records/equipment_record.h"
#include "common/records/record_file.h"
#include "testsupport/temp_dir.h"

namespace calc {
namespace {

using common::records::EquipmentRecord;
using common::records::EquipmentRecordLayout;

// Outputs are in kW. The default use 2 is neither heating only (0) nor hot water only (1), so both
// outputs are needed when capacities count.
EquipmentRecord HeatSource(const char* name, float heating_kw, float dhw_kw, int use = 2, int in_use = 1) {
  EquipmentRecord r;
  r.set_text("Name", name);
  r.set_i16("DeviceKind", 0);
  r.set_i16("InUse", static_cast<int16_t>(in_use));
  r.set_i16("HeatSourceUse", static_cast<int16_t>(use));
  r.set_f32("RatedHeatingOutput", heating_kw);
  r.set_f32("RatedDhwOutput", dhw_kw);
  return r;
}

EquipmentRecord ColdSource(const char* name, float kw) {
  EquipmentRecord r;
  r.set_text("Name", name);
  r.set_i16("DeviceKind", 1);
  r.set_i16("InUse", 1);
  r.set_f32("RatedCoolingOutput", kw);
  return r;
}

// Each test gets a fixture of its own, with its own directory, so no equipment file carries over
// from one test to another.
class SourceOutputs : public ::testing::Test {
 protected:
  std::string Prefix() const { return (dir_.path() / "task.").string(); }
  // A failed ASSERT here leaves only this helper, not the test that called it.
  void Write(const std::vector<EquipmentRecord>& records) {
    ASSERT_TRUE(common::records::write_records<EquipmentRecordLayout>(Prefix() + "DT5", records));
  }
  // Needs a file written before, since the result is dereferenced directly.
  std::vector<EquipmentRecord> Read() const {
    return *common::records::read_records<EquipmentRecordLayout>(Prefix() + "DT5");
  }
  testsupport::TempDir dir_;
};

// Each curve value is its position, so a result shows which interval was used: -11 °C is midway
// between -15 and -7 and gives 1.5, while -20 and 16 °C take the end values.
TEST(OutputCurve, BoundsBelongToTheLowerInterval) {
  const std::array<float, 6> curve{1, 2, 3, 4, 5, 6};
  struct Case { float te; float expected; } cases[] = {
      {-20, 1}, {-15, 1}, {-11, 1.5f}, {-7, 2}, {0, 3.5f}, {15, 6}, {16, 6},
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(OutputCurveValue(curve, c.te), c.expected) << c.te;
}

// Capacities are on here, yet a missing file neither stops the run nor gets created by the refill.
TEST_F(SourceOutputs, MissingFileDoesNothing) {
  CheckSourceCapacities(Prefix(), 0.0f, true);
  EXPECT_FALSE(std::filesystem::exists(Prefix() + "DT5"));
  EXPECT_EQ(UpdateHourOutput(Prefix(), "x", HourOutputKind::HotWater, [](float&) {}), HourOutputLookup::NoFile);
}

// The pump's rated 8 and 6 kW must not show up in the results, because its curves replace both.
TEST_F(SourceOutputs, RefillsByKindAndCurve) {
  EquipmentRecord pump = HeatSource("TC", 8, 6);
  pump.set_i16("HeatSourceType", 1);
  pump.set_f32("UsePerformanceCurves", 1.0f);
  for (std::size_t i = 0; i < 6; ++i) {
    // At 0 °C the heating curve gives (3 + 4) / 2 = 3.5 kW, hence the 3500 W expected below.
    pump.set_f32("HeatingOutputCurve", static_cast<float>(i + 1), i);
    pump.set_f32("DhwOutputCurve", 0.0f, i);  // no hot-water curve: not given
  }
  EquipmentRecord boiler = HeatSource("Kotel", 24, 0, 0);
  boiler.set_f32("UsePerformanceCurves", 1.0f);  // ignored: not a heat pump
  EquipmentRecord chiller = ColdSource("Chladič", 0);
  // A marker value that a refill of the heat fields would overwrite.
  chiller.set_f32("AvailableHeatingPower", 7.0f);
  Write({pump, boiler, chiller});
  // With capacities off, the missing outputs of these used sources are only marked as not given
  // and nothing stops.
  CheckSourceCapacities(Prefix(), 0.0f, false);  // 0 °C lies halfway between -2 and 2 °C
  const auto r = Read();
  EXPECT_FLOAT_EQ(r[0].f32("AvailableHeatingPower"), 3500.0f);
  EXPECT_FLOAT_EQ(r[0].f32("AvailableDhwPower"), kOutputNotGiven);
  EXPECT_FLOAT_EQ(r[1].f32("AvailableHeatingPower"), 24000.0f);
  EXPECT_FLOAT_EQ(r[1].f32("AvailableDhwPower"), kOutputNotGiven);
  EXPECT_FLOAT_EQ(r[2].f32("AvailableCoolingPower"), kOutputNotGiven);
  EXPECT_FLOAT_EQ(r[2].f32("AvailableHeatingPower"), 7.0f);  // a cold source keeps its heat fields
}

// The fragment tells which output the message names, so a stop for the wrong reason fails as well.
TEST_F(SourceOutputs, MissingOutputOfAUsedSourceStopsWithCapacities) {
  struct Case { EquipmentRecord record; bool stops; const char* fragment; };
  const Case cases[] = {
      {HeatSource("Kotel", 20, 0, 2), true, "pro přípravu teplé vody"},
      {HeatSource("Kotel", 0, 5, 1), false, ""},          // hot water only: no heating output needed
      {HeatSource("Kotel", 20, 0, 2, 0), false, ""},      // not used
      {HeatSource("Kotel", 0, 5, 2), true, "pro vytápění"},
      {ColdSource("Chladič", 0), true, "není zadán chladící výkon"},
  };
  for (const auto& c : cases) {
    // Writing the file anew gives each case a single fresh record.
    Write({c.record});
    if (!c.stops) {
      EXPECT_NO_THROW(CheckSourceCapacities(Prefix(), 5.0f, true));
      continue;
    }
    try {
      CheckSourceCapacities(Prefix(), 5.0f, true);
      // Reached only when the refill did not throw.
      ADD_FAILURE() << c.fragment;
    } catch (const FatalError& e) {
      const std::string text = e.what();
      // Searching backwards from position 0 can match only at the start, so this checks the first
      // line of the message.
      EXPECT_EQ(text.rfind("Výpočet nelze provést.\r\n", 0), 0u);
      EXPECT_NE(text.find(c.fragment), std::string::npos) << text;
      EXPECT_NE(text.find("\r\n\r\nDoplňte prosím"), std::string::npos);
    }
    // The same record passes with capacities off, which shows that the switch alone makes the
    // missing output fatal.
    EXPECT_NO_THROW(CheckSourceCapacities(Prefix(), 5.0f, false));
  }
}

// The two records share a name but differ in hot-water output, 10 and 99 kW, so the values
// afterwards show which one was drawn on.
TEST_F(SourceOutputs, DrawDownFindsTheFirstRecordOfTheTrimmedName) {
  Write({HeatSource("Kotel", 10, 10), HeatSource("Kotel", 10, 99)});
  CheckSourceCapacities(Prefix(), 0.0f, false);
  // Takes 4000 from the first record's 10000 W and leaves 6000; the second keeps its 99000.
  EXPECT_EQ(UpdateHourOutput(Prefix(), "  Kotel ", HourOutputKind::HotWater, [](float& v) { v -= 4000; }),
            HourOutputLookup::Found);
  EXPECT_EQ(UpdateHourOutput(Prefix(), "Jiný", HourOutputKind::HotWater, [](float&) {}), HourOutputLookup::NotFound);
  const auto r = Read();
  EXPECT_FLOAT_EQ(r[0].f32("AvailableDhwPower"), 6000.0f);
  EXPECT_FLOAT_EQ(r[1].f32("AvailableDhwPower"), 99000.0f);
  // The count includes records with a repeated name.
  EXPECT_EQ(EquipmentRecordCount(Prefix()), 2);
}

// The run's memo of the equipment file against the file-per-call functions: the same steps on two copies
// of one file leave the two byte for byte equal after every step, a stop in the middle of a refill
// included.
class SourceOutputsMemo : public ::testing::Test {
 protected:
  // The directories, the UI thread and the view are built before this body runs, so NewRun can
  // already use them.
  SourceOutputsMemo() { NewRun(); }
  // A new context starts without a copy of the equipment file, so the next access reads what is on
  // disk at that time.
  void NewRun() {
    CommandLine line;
    line.TaskPrefix = Prefix(memo_dir_);
    rc_ = std::make_unique<RunContext>(line, ui_, view_);
  }
  static std::string Prefix(const testsupport::TempDir& dir) { return (dir.path() / "task.").string(); }
  void WriteBoth(const std::vector<EquipmentRecord>& records) {
    for (const auto* dir : {&file_dir_, &memo_dir_})
      ASSERT_TRUE(common::records::write_records<EquipmentRecordLayout>(Prefix(*dir) + "DT5", records));
  }
  // Read in binary mode so that every byte counts in the comparison. A missing file gives an empty
  // string.
  static std::string Bytes(const testsupport::TempDir& dir) {
    std::ifstream in(Prefix(dir) + "DT5", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  void ExpectSameFiles(const char* step) const { EXPECT_EQ(Bytes(file_dir_), Bytes(memo_dir_)) << step; }

  // The context is declared last and so destroyed first, while the UI thread and the view it was
  // given still exist.
  testsupport::TempDir file_dir_, memo_dir_;
  UiThread ui_;
  RecordingProgressView view_;
  std::unique_ptr<RunContext> rc_;
};

TEST_F(SourceOutputsMemo, LeavesTheFileAsTheFilePerCallFunctions) {
  // The third name carries spaces and is later sought without them, so trimming is tested on both
  // sides.
  WriteBoth({HeatSource("Kotel", 10, 8), ColdSource("Chladič", 5), HeatSource(" TC ", 6, 4)});
  const std::string plain = Prefix(file_dir_);
  // The run writes its copy back when it is complete: here after every step.
  auto both = [&](const char* step, const auto& on_file, const auto& on_memo) {
    // The save has to come before the comparison, because the run's functions change only the copy
    // in memory.
    on_file();
    on_memo();
    rc_->equipmentFile.Save(Prefix(memo_dir_));
    ExpectSameFiles(step);
  };
  both("refill", [&] { CheckSourceCapacities(plain, 0.0f, false); },
       [&] { CheckSourceCapacities(*rc_, 0.0f, false); });
  // Lowers the hot water of the third source from 4000 to 2500 W, a change that both ways must
  // store.
  auto draw = [](float& v) { v -= 1500; };
  both("draw", [&] { (void)UpdateHourOutput(plain, "TC", HourOutputKind::HotWater, draw); },
       [&] { (void)UpdateHourOutput(*rc_, "TC", HourOutputKind::HotWater, draw); });
  // One adapter works on the file and the other on the copy held by the context, so the value set
  // next joins the earlier draws.
  EquipmentFileOutputs on_file(plain), on_memo(*rc_);
  both("cooling set", [&] { on_file.SetOutput(OutputKind::Cooling, "Chladič", 1234.5f); },
       [&] { on_memo.SetOutput(OutputKind::Cooling, "Chladič", 1234.5f); });
  EXPECT_EQ(on_memo.Output(OutputKind::Cooling, " Chladič"), on_file.Output(OutputKind::Cooling, "Chladič"));
  EXPECT_EQ(on_memo.Output(OutputKind::Heating, "Jiný"), std::nullopt);
  EXPECT_TRUE(on_memo.FileExists());
  EXPECT_TRUE(on_memo.HasRecords());
  EXPECT_EQ(EquipmentRecordCount(*rc_), 3);
  // The refill must undo the draw and the set value: hot water returns from 2500 to 4000 W and
  // cooling from 1234.5 to 5000 W.
  both("next hour", [&] { CheckSourceCapacities(plain, 5.0f, false); },
       [&] { CheckSourceCapacities(*rc_, 5.0f, false); });

  // The cold source has lost its output: the refill stops at it, and the stopped run leaves the task's
  // file as it was before the run.
  auto chiller = ColdSource("Chladič", 0);
  auto boiler = HeatSource("Kotel", 10, 8);
  // The refill would turn this 1 W into 10000 W, so any write to disk before the stop would show
  // in the bytes.
  boiler.set_f32("AvailableHeatingPower", 1.0f);
  WriteBoth({boiler, chiller, HeatSource(" TC ", 6, 4)});
  const std::string before = Bytes(memo_dir_);
  // The old context still holds the earlier records, so without a new run the rewritten file would
  // not be read.
  NewRun();
  // The boiler comes first and is refilled in memory before the cold source stops the run; no save
  // follows.
  EXPECT_THROW(CheckSourceCapacities(*rc_, 0.0f, true), FatalError);
  EXPECT_EQ(Bytes(memo_dir_), before);
}

TEST_F(SourceOutputsMemo, BeforeTheFirstRefillAndWithoutAFileTheFileDecides) {
  // No refill has run yet, so the look-up itself has to find out that there is no file.
  EXPECT_EQ(UpdateHourOutput(*rc_, "x", HourOutputKind::HotWater, [](float&) {}), HourOutputLookup::NoFile);
  EXPECT_EQ(EquipmentRecordCount(*rc_), 0);
  // Without records there is no output to miss, so capacities on cause no stop.
  CheckSourceCapacities(*rc_, 0.0f, true);
  EXPECT_FALSE(std::filesystem::exists(Prefix(memo_dir_) + "DT5"));
  // After the refill the answer must still be NoFile, not NotFound as for an unknown name in an
  // existing file.
  EXPECT_EQ(UpdateHourOutput(*rc_, "x", HourOutputKind::HotWater, [](float&) {}), HourOutputLookup::NoFile);
  EXPECT_FALSE(EquipmentFileOutputs(*rc_).FileExists());
}

}  // namespace
}  // namespace calc
