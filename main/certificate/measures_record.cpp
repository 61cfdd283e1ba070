// measures_record.cpp: the variant's lock, its task record file and the store of the measures fields.
#include "main/certificate/measures_record.h"

#include <algorithm>
#include <vector>

#include "common/file_name_lookup.h"
#include "common/records/record_file.h"
#include "common/task_files.h"
#include "main/certificate/label_dialog.h"
#include "main/taskstore/record_length_checks.h"
#include "main/taskstore/task_naming.h"

namespace certificate {
namespace {

namespace fs = std::filesystem;
using common::records::TaskRecord;
using common::records::TaskRecordLayout;

// Guards the variant's files around the measures page. VariantLock::Take claims the task by
// copying its task file to the lock file, and the lock's destructor deletes that copy.
// VariantRecordFile checks that the record file can be used, ReadTaskRecord loads record 1, and
// StoreMeasures later merges the edited fields back into the file. Refusals are shown to the user
// in the first two; the reading and storing functions just report failure to their caller.
void Refuse(vbf::Host& host, const std::string& text) {
  host.beep();
  (void)host.msgBox(text, vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, "Upozornění");
}

void Fail(vbf::Host& host, const std::string& text) {
  host.beep();
  (void)host.msgBox(text, vbf::MsgButtons::OK, vbf::MsgIcon::Critical, "Upozornění");
}

constexpr const char* kLockedText =
    "Úloha s doporučenou variantou je právě otevřená (v tomto programu nebo na jiném počítači), nebo nebyla "
    "při předchozí práci korektně ukončena.\r\nÚdaje o doporučených opatřeních nyní nelze upravovat.";

}  // namespace

std::optional<VariantLock> VariantLock::Take(vbf::Host& host, const std::string& task_path) {
  const fs::path lock = taskstore::LockFilePath(task_path);
  const std::optional<fs::path> task = common::FindFileIgnoringCase(task_path);
  // A task file that cannot be found gets the same message as a locked one.
  if (common::FindFileIgnoringCase(lock) || !task) {
    Refuse(host, kLockedText);
    return std::nullopt;
  }
  std::error_code error;
  // Never over an existing lock: another program may have taken it a moment ago.
  if (!fs::copy_file(*task, lock, fs::copy_options::none, error)) {
    Refuse(host, error == std::errc::file_exists ? kLockedText
                                                 : "Soubor zámku úlohy s doporučenou variantou nelze vytvořit.");
    return std::nullopt;
  }
  // Moving into the optional empties this temporary's path, so its destructor does not delete the
  // new lock.
  return VariantLock(lock);
}

// An empty path marks a lock that was moved from and owns nothing. A failed removal is ignored, as
// a destructor must not throw; the file then stays and the next Take is refused.
VariantLock::~VariantLock() {
  if (path_.empty()) return;
  std::error_code ignored;
  fs::remove(path_, ignored);
}

std::optional<fs::path> VariantRecordFile(vbf::Host& host, const std::string& task_path) {
  const std::optional<fs::path> file = common::FindTaskFile(VariantBase(task_path), common::TaskFile::kRecord);
  if (!file) {
    Refuse(host, "Úloha s doporučenou variantou nemá soubor s daty popisujícími úlohu jako celek (*.DT1).\r\n"
                 "Data nelze otevřít.");
    return std::nullopt;
  }
  // A file of the wrong size has had the format check's own warning; both then say what follows.
  std::error_code error;
  const bool sized = taskstore::CheckDT1Format(host, file->string());
  // On failure file_size returns the largest value, not 0, so the error is tested separately and
  // after the call.
  if (!sized || fs::file_size(*file, error) == 0 || error) {
    Fail(host, "Soubor s daty popisujícími úlohu jako celek (*.DT1) má chybný formát nebo je prázdný.\r\n"
               "Data nelze otevřít.");
    return std::nullopt;
  }
  // Opened only to learn that it can be: the page writes it later under the lock.
  if (!common::records::RecordFile::open(*file, TaskRecordLayout::kLength, common::records::RecordFile::Mode::ReadWrite)) {
    Fail(host, "Soubor s daty nelze otevřít nebo založit.");
    return std::nullopt;
  }
  return file;
}

std::optional<TaskRecord> ReadTaskRecord(const fs::path& file) {
  auto opened = common::records::RecordFile::open(file, TaskRecordLayout::kLength,
                                                  common::records::RecordFile::Mode::ReadOnly);
  // An empty file opens but has no record 1; records are counted from 1.
  if (!opened || opened->count() == 0) return std::nullopt;
  auto record = opened->read_record<TaskRecordLayout>(1);
  if (!record) return std::nullopt;
  return *record;
}

// Reads the file again instead of writing `edited` whole, so bytes outside the measures that
// changed on disk since the page loaded are kept.
bool StoreMeasures(const fs::path& file, const TaskRecord& edited) {
  auto records = common::records::read_all_records(file, TaskRecordLayout::kLength);
  if (!records || records->empty()) return false;
  std::vector<char>& first = records->front();
  const std::span<const char> from = edited.bytes();
  // Source and target use the same offsets: 15918 - 7892 = 8026 bytes are replaced in place.
  std::copy(from.begin() + kMeasuresBegin, from.begin() + kMeasuresEnd, first.begin() + kMeasuresBegin);
  // The spans point into `records`, which must stay unchanged until the write is done; further
  // records are written back as read.
  std::vector<std::span<const char>> spans(records->begin(), records->end());
  return common::records::write_all_records(file, TaskRecordLayout::kLength, spans).has_value();
}

}  // namespace certificate
