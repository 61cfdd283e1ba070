/*
 * Reads the equipment records into memory once and writes them back only when they were marked as
 * changed. Save either puts in place what StartSave's thread has written or writes the records
 * itself; changed_, cleared when that thread starts, tells the two cases apart.
 */
#include "calc/model/equipment_file_memo.h"

#include <filesystem>
#include <span>
#include <system_error>

#include "calc/model/calc_record_files.h"
#include "calc/run/fatal_error.h"
#include "calc/run/input_data_message.h"
#include "common/records/record_file.h"

namespace calc {

using common::records::EquipmentRecord;
using common::records::EquipmentRecordLayout;

void EquipmentFileMemo::Load(const std::string& task_prefix) {
  // Later calls return here whatever prefix they give, so changes held in memory are not read
  // over.
  if (loaded_) return;
  const auto path = TaskFileOf<EquipmentRecordLayout>(task_prefix);
  std::error_code ignored;
  exists_ = std::filesystem::exists(path, ignored);
  records_ = exists_ ? ReadCalcRecords<EquipmentRecordLayout>(path) : std::vector<EquipmentRecord>{};
  names_.clear();
  names_.reserve(records_.size());
  for (const EquipmentRecord& r : records_) names_.push_back(r.text("Name"));
  changed_ = false;
  // Set last: when reading throws, the next Load tries again.
  loaded_ = true;
}

void EquipmentFileMemo::Save(const std::string& task_prefix) {
  const auto path = TaskFileOf<EquipmentRecordLayout>(task_prefix);
  if (started_.valid()) {
    // Taking the result empties started_, so a second Save does not put the same file in place
    // again.
    const bool written = started_.get();
    if (!changed_ && started_path_ == path) {
      if (!written || !common::records::put_records_in_place(path, EquipmentRecordLayout::kLength))
        throw FatalError(DiskErrorMessage(path));
      return;
    }
    changed_ = true;  // changed since, or saved elsewhere: written again below
  }
  if (!loaded_ || !exists_ || !changed_) return;
  const auto written = common::records::write_records<EquipmentRecordLayout>(path, std::span<const EquipmentRecord>(records_));
  // The records were read and are whole: a write that fails is the disk's.
  if (!written) throw FatalError(DiskErrorMessage(path));
  changed_ = false;
}

void EquipmentFileMemo::StartSave(const std::string& task_prefix) {
  // An earlier write ends before its path is replaced and another begins.
  AwaitStartedSave();
  if (!loaded_ || !exists_ || !changed_) return;
  started_path_ = TaskFileOf<EquipmentRecordLayout>(task_prefix);
  try {
    // The thread works on its own copy, so records_ may change meanwhile.
    started_ = std::async(std::launch::async, [path = started_path_, records = records_] {
      return static_cast<bool>(
          common::records::write_records_aside<EquipmentRecordLayout>(path, std::span<const EquipmentRecord>(records)));
    });
  } catch (const std::system_error&) {
    return;  // no thread for it: Save writes as always
  }
  // From here a new MarkChanged means the started write is out of date.
  changed_ = false;
}

void EquipmentFileMemo::AwaitStartedSave() {
  if (started_.valid()) started_.wait();
}

}  // namespace calc
