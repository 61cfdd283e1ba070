#include "main/import/task_data_import.h"

#include <array>
#include <vector>

#include "common/climate_monthly.h"
#include "common/hourly_climate.h"
#include "common/records/record_file.h"
#include "main/import/record_file_conversion.h"

namespace import_previous {
namespace {

using common::records::TaskRecord;

// The twelve monthly values of one climate column (summed in single precision, as the task page does)
// into `field`; a column that does not read as 8,760 hours leaves the field as it was.
void StoreMonthly(const std::filesystem::path& climate_file, const common::MonthlyClimateQuantity& quantity,
                  TaskRecord& record, TaskRecord::F32 field) {
  std::array<float, 8760> hours{};
  if (common::ReadHourlyClimateColumn(climate_file, quantity.column, hours) != 8760) return;
  const std::array<double, 12> monthly = common::MonthlyClimateValues(hours, quantity.divisor);
  for (std::size_t m = 0; m < 12; ++m) record.set_f32(field, static_cast<float>(monthly[m]), m);
}

}  // namespace

TaskRecord DefaultTaskRecord(const TaskDefaults& d) {
  TaskRecord r = common::records::new_task_record(d.current_year);
  r.set_text("Zpracovatel", d.processor);
  r.set_text("Datum", d.date);
  r.set_text("NazevLokality", kGeneralLocality);
  r.set_text("GeneralniProjektant", d.main_designer);
  r.set_text("ICProjektanta", d.main_designer_id);
  r.set_text("ZodpovednyProjektant", d.responsible_designer);
  r.set_text("AutorizaceProjektanta", d.responsible_designer_id);
  r.set_text("SpecJmeno", d.specialist_name);
  r.set_text("SpecOpravneni", d.specialist_authorisation);
  r.set_text("SpecTelefon", d.specialist_telephone);
  r.set_text("SpecEmail", d.specialist_email);
  r.set_text("SpecUrcenaOsoba", d.responsible_person);
  r.set_text("SpecUrcenaOsobaOpravneni", d.responsible_person_authorisation);
  r.set_i16("Specialista", d.specialist_type);
  return r;
}

TaskRecord ConvertTaskRecord(const common::records::OldTaskRecord& old, const TaskDefaults& defaults) {
  TaskRecord r = DefaultTaskRecord(defaults);
  common::records::apply_moves(old, r, common::records::kOldTaskRecordMoves);
  // What the current version interprets differently starts again from the new task's values.
  r.set_text("Verze", "2022");
  r.set_i16("TypVypoctu", 0);
  r.set_i16("KlimaData", 0);
  r.set_text("NazevLokality", kGeneralLocality);
  r.set_f32("Albedo", 0.1f);
  r.set_i16("PrvniDen", 0);
  r.set_f32("ZemDelka", 15.34f);
  r.set_f32("CasovePasmo", 1.0f);
  return r;
}

void ComputeMonthlyClimate(const std::filesystem::path& climate_file, TaskRecord& record) {
  StoreMonthly(climate_file, common::kMonthlyTemperature, record, "Te");
  StoreMonthly(climate_file, common::kMonthlyRelativeHumidity, record, "RH");
  StoreMonthly(climate_file, common::kMonthlyGlobalRadiation, record, "Sol");
}

bool ImportTaskDataFile(ImportRun& run) {
  using common::records::OldTaskRecordLayout;
  using common::records::TaskRecordLayout;
  // The new file is made and the old one opened as every converter does: a file that cannot be made
  // or opened gets the file-error prompt (Retry tries again) before the conversion gives up.
  const auto new_path = run.new_file("DT1");
  if (!detail::CreateNewFile<TaskRecordLayout>(run, new_path)) return false;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(run.old_file("DT1"), ec)) return true;
  std::vector<common::records::OldTaskRecord> old;
  if (!detail::ReadOldRecords<OldTaskRecordLayout>(run, run.old_file("DT1"), old)) return false;
  // An empty old file gives the defaults alone; a longer one its first record.
  TaskRecord record = DefaultTaskRecord(run.task_defaults);
  if (!old.empty()) {
    record = ConvertTaskRecord(old.front(), run.task_defaults);
    const auto climate = run.program_folder / common::kDefaultClimateFileName;
    std::error_code exists_ec;
    if (std::filesystem::is_regular_file(climate, exists_ec)) ComputeMonthlyClimate(climate, record);
  }
  return detail::WriteNewRecords<TaskRecordLayout>(run, new_path, {record});
}

}  // namespace import_previous
