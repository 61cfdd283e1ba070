/*
 * Fills a new task's record with its starting values on top of zero bytes, so numbers not set here
 * stay 0.
 */
#include "common/records/task_record.h"

namespace common::records {

TaskRecord new_task_record(int current_year) {
  TaskRecord r;  // reserved tail stays zero bytes
  // Must run before the tag is set, as blanking would erase it.
  r.blank_all_texts({"RezervaTexty"});
  r.set_text("Verze", "2022");
  r.set_i16("Uroven", current_year >= 2022 ? 2 : 1);
  r.set_f32("TeNavrhova", -15.0f);
  r.set_f32("ZemSirka", 49.74f);
  r.set_f32("RozdilOblohy", 11.0f);
  r.set_f32("RychlostVetru", 3.3f);
  r.set_f32("Albedo", 0.1f);
  r.set_i16("AktualniDatum", 1);
  r.set_f32("ZemDelka", 15.34f);
  r.set_f32("CasovePasmo", 1.0f);
  return r;
}

}  // namespace common::records
