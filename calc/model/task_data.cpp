/*
 * Opens the task's DT1 file read-only, copies its first record into the caller's TaskData and
 * takes the site values and carrier factors from that copy.
 */
#include "calc/model/task_data.h"

#include "calc/run/fatal_error.h"
#include "calc/run/input_data_message.h"
#include "common/records/record_file.h"
#include "common/records/zone_file_name.h"

namespace calc {

void LoadTaskRecord(const std::string& task_prefix, TaskData& task, std::time_t today) {
  using common::records::TaskRecordLayout;
  auto file = common::records::RecordFile::open(common::records::task_file_path(task_prefix, "DT1"),
                                                TaskRecordLayout::kLength, common::records::RecordFile::Mode::ReadOnly);
  // An empty file fails like one that does not open; both checks throw before task is first
  // written, leaving its earlier contents.
  if (!file || file->count() < 1) throw FatalError(kInputDataMessage);
  auto record = file->read_record<TaskRecordLayout>(1);
  if (!record) throw FatalError(kInputDataMessage);
  // Must precede the lines below, which read from task.Record.
  task.Record = *record;
  task.ReferenceVariantCode = task.Record.i16("Uroven");
  task.SiteLatitude = task.Record.f32("ZemSirka");
  task.SiteLongitude = task.Record.f32("ZemDelka");
  task.SiteTimeZone = task.Record.f32("CasovePasmo");
  task.GroundAlbedo = task.Record.f32("Albedo");
  task.Factors = common::FactorEditionOfTaskDate(task.Record.text("Datum"), today);
}

}  // namespace calc
