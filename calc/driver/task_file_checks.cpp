#include "calc/driver/task_file_checks.h"

#include "calc/driver/plausibility_checks.h"

#include "calc/run/fatal_error.h"
#include "calc/run/input_data_message.h"
#include "calc/model/input_value_gate.h"
#include "common/file_paths.h"
#include "common/records/record_file.h"
#include "common/records/record_kinds.h"
#include "common/records/zone_file_name.h"

namespace calc {

namespace {

using common::records::RecordKind;

// The usage profiles and the special solar constructions are the main program's alone: the module
// checks only their length.
bool ValuesUsedByTheModule(const RecordKind& kind) { return kind.suffix != "DT9" && kind.suffix != "T"; }

// Records of the file, each value checked; a missing file has none. A file that cannot be read or
// whose length is no whole number of records stops the run naming the file.
std::size_t CheckedRecordCount(const std::filesystem::path& path, const RecordKind& kind) {
  auto records = common::records::read_all_records(path, kind.layout.length);
  if (!records)
    throw FatalError(std::string(kInputDataMessage) + "\r\nSoubor „" + path.filename().string() +
                     "“ nelze přečíst nebo jeho délka neodpovídá celému počtu záznamů.");
  if (ValuesUsedByTheModule(kind)) CheckRecordValues(path, kind.layout, *records);
  return records->size();
}

std::string FileName(const std::filesystem::path& path) { return "„" + path.filename().string() + "“"; }

void CheckTaskWideFile(const std::string& prefix, const RecordKind& kind, int zone_count) {
  const auto path = common::records::task_file_path(prefix, kind.suffix);
  const std::size_t count = CheckedRecordCount(path, kind);
  if (kind.suffix == "DT1" && count < 1) throw FatalError(kInputDataMessage);
  if (kind.suffix == "DT2" && count < static_cast<std::size_t>(zone_count)) throw FatalError(kInputDataMessage);
  // Fewer zones than the task has would compute a part of the building as if it were the whole.
  if (kind.suffix == "DT2" && count > static_cast<std::size_t>(zone_count))
    throw FatalError("Úloha popisuje " + std::to_string(count) + " zón (soubor " + FileName(path) +
                     "), výpočet však byl spuštěn jen pro " + std::to_string(zone_count) +
                     ".\r\nVýpočet nelze provést.");
}

// Every writer of the task record (the task page, a new task, the import) tags it with its version;
// a record without the tag (an all-zero one among them) was never written as a task and describes no
// building to compute.
void CheckTaskRecordWritten(const std::string& prefix) {
  const auto path = common::records::task_file_path(prefix, "DT1");
  const auto tasks = common::records::read_records<common::records::TaskRecordLayout>(path);
  if (!tasks || tasks->empty()) throw FatalError(kInputDataMessage);
  const std::string tag = tasks->front().text("Verze");
  if (tag.find_first_not_of(std::string_view("\0 ", 2)) != std::string::npos) return;
  throw FatalError("Soubor vstupních dat " + FileName(path) +
                   ", záznam č. 1: položka Verze je prázdná, záznam nepopisuje žádnou úlohu.\r\nVýpočet nelze provést.");
}

// Every zone taken into the calculation has its opaque constructions: a zone whose file of them is
// missing or empty would lose its walls, roofs and floors from the model without a word.
void CheckIncludedZonesHaveConstructions(const std::string& prefix, int zone_count) {
  using common::records::ZoneRecordLayout;
  const auto zones = common::records::read_records<ZoneRecordLayout>(common::records::task_file_path(prefix, "DT2"));
  if (!zones || zones->size() < static_cast<std::size_t>(zone_count)) throw FatalError(kInputDataMessage);
  for (int zone = 1; zone <= zone_count; ++zone) {
    if ((*zones)[static_cast<std::size_t>(zone - 1)].u8("Zahrnout") != 1) continue;
    const auto path = common::records::zone_file_path(prefix, 'S', zone);
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error || size == 0)
      throw FatalError("Pro zónu č. " + std::to_string(zone) + " chybí popis neprůsvitných konstrukcí: soubor " +
                       FileName(path) + (error ? " neexistuje." : " je prázdný.") + "\r\nVýpočet nelze provést.");
  }
}

}  // namespace

void CheckTaskRecordFiles(RunContext& context) {
  const std::string& prefix = context.options.TaskPrefix;
  const int zone_count = context.options.ZoneCount;
  for (const RecordKind& kind : common::records::kTaskWideRecordKinds) CheckTaskWideFile(prefix, kind, zone_count);
  // Every per-zone file, the sub-zone files included: the readers upgrade no other length of those.
  for (int zone = 1; zone <= zone_count; ++zone)
    for (const RecordKind& kind : common::records::kZoneRecordKinds)
      (void)CheckedRecordCount(common::records::zone_file_path(prefix, kind.suffix[0], zone), kind);
  CheckTaskRecordWritten(prefix);
  CheckIncludedZonesHaveConstructions(prefix, zone_count);
  CheckRecordPlausibility(context);
}

}  // namespace calc
