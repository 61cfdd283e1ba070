#include "calc/model/equipment_file_memo.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "calc/model/calc_record_files.h"
#include "calc/run/fatal_error.h"
#include "common/file_paths.h"
#include "testsupport/task_builder.h"
#include "testsupport/temp_dir.h"

namespace calc {
namespace {

using common::records::EquipmentRecordLayout;

// A save started early leaves the task's file as it was until Save, which then holds the records as
// they were when it started; records changed after the start are what Save writes.
TEST(EquipmentFileMemo, StartedSaveIsPutInPlaceOnlyBySave) {
  for (const bool changed_after_start : {false, true}) {
    SCOPED_TRACE(changed_after_start);
    testsupport::TempDir dir;
    testsupport::TaskBuilder builder(dir.path(), "Dum");
    builder.add<EquipmentRecordLayout>().set_text("Name", "Kotel");
    builder.write();
    const std::string prefix = builder.base().string();
    const auto path = TaskFileOf<EquipmentRecordLayout>(prefix);
    const auto before = common::ReadFileBytes(path);
    ASSERT_TRUE(before);

    EquipmentFileMemo memo;
    memo.Load(prefix);
    memo.Records()[0].set_f32("AvailableHeatingPower", 1500.0f);
    memo.MarkChanged();
    memo.StartSave(prefix);
    memo.AwaitStartedSave();
    EXPECT_EQ(common::ReadFileBytes(path), before);
    if (changed_after_start) {
      memo.Records()[0].set_f32("AvailableHeatingPower", 700.0f);
      memo.MarkChanged();
    }
    memo.Save(prefix);

    EquipmentFileMemo reread;
    reread.Load(prefix);
    ASSERT_EQ(reread.Records().size(), 1u);
    EXPECT_FLOAT_EQ(reread.Records()[0].f32("AvailableHeatingPower"), changed_after_start ? 700.0f : 1500.0f);
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".~new"));
  }
}

// A started save that cannot write (its folder gone) fails the run where Save is called, as Save would.
TEST(EquipmentFileMemo, StartedSaveThatFailsStopsTheRunAtSave) {
  testsupport::TempDir dir;
  const auto folder = dir.path() / "ulohy";
  std::filesystem::create_directory(folder);
  testsupport::TaskBuilder builder(folder, "Dum");
  builder.add<EquipmentRecordLayout>().set_text("Name", "Kotel");
  builder.write();
  const std::string prefix = builder.base().string();
  EquipmentFileMemo memo;
  memo.Load(prefix);
  memo.MarkChanged();
  std::filesystem::remove_all(folder);
  memo.StartSave(prefix);
  EXPECT_THROW(memo.Save(prefix), FatalError);
}

}  // namespace
}  // namespace calc
