/*
 * Finds a page's row in constant tables and runs one sequence around showing it: format check,
 * working copy, open test, the page, comparison, removal of the copy. OpenDataPage and
 * OpenZoneDataPage only turn their row into paths and a bound check; both then go through
 * OpenPageWithCopy. The `show` they are given must return only after the page has closed, because
 * the comparison follows at once. Its outcome goes back to the caller in DataPageOpening.
 */
#include "main/ui/open_data_page.h"

#include <filesystem>
#include <system_error>

#include "common/records/zone_file_name.h"
#include "common/file_open.h"
#include "common/file_paths.h"
#include "common/records/collector_system_record.h"
#include "common/records/composition_record.h"
#include "common/records/curtain_wall_record.h"
#include "common/records/curtain_wall_type_record.h"
#include "common/records/equipment_record.h"
#include "common/records/floor_record.h"
#include "common/records/opaque_record.h"
#include "common/records/thermal_bridge_record.h"
#include "common/records/transparent_record.h"
#include "common/records/unheated_space_record.h"
#include "common/records/pv_system_record.h"
#include "common/records/task_record.h"
#include "common/records/unheated_space_use_record.h"
#include "common/records/usage_profile_record.h"
#include "common/records/window_type_record.h"
#include "common/records/zone_link_record.h"
#include "common/string_table.h"
#include "main/taskstore/record_length_checks.h"
#include "main/taskstore/task_naming.h"

namespace pages {
namespace fs = std::filesystem;
namespace r = common::records;
using namespace taskstore;

// Stands outside kDataPageRows, so a loop over that array does not meet the task page;
// FindDataPageRow tests it separately.
const DataPageRow kTaskPageRow{"frmFilebox1", "DT1", '1', r::TaskRecordLayout::kLength, CheckDT1Format, "FB1"};

// The trailing flags are positional, alwaysCopy and then refusalNote, so a row that switches off
// only the second must spell out the first. The 0 in the DT2 row skips the open test, so a missing
// DT2 file is not created before its page is shown.
const std::array<DataPageRow, 8> kDataPageRows{{
    {"frmFilebox2", "DT2", '2', 0, CheckDT2Format, "FB2"},
    {"frmFilebox11", "DT3", '3', r::ZoneLinkRecordLayout::kLength, CheckDT3Format, "FB11"},
    // The format warning of the energy use in unheated spaces stands alone.
    {"frmFilebox13", "DT4", '4', r::UnheatedSpaceUseRecordLayout::kLength, CheckDT4Format, "FB13", false, false},
    {"frmFilebox22", "DT6", '6', r::CompositionRecordLayout::kLength, CheckDT6Format, "FB22"},
    {"frmFilebox23", "DT7", '7', r::WindowTypeRecordLayout::kLength, CheckDT7Format, "FB23"},
    {"frmFilebox28", "DT8", '8', r::CurtainWallTypeRecordLayout::kLength, CheckDT8Format, "FB28"},
    {"frmFilebox31", "DT5", '5', r::EquipmentRecordLayout::kLength, CheckDT5Format, "FB31"},
    {"frmFilebox32", "DT9", '9', r::UsageProfileRecordLayout::kLength, CheckDT9Format, "FB32", true},
}};

// The name must match exactly. The pointer refers to a constant that lives as long as the program,
// so a caller may keep it; it is null for an unknown page.
const DataPageRow* FindDataPageRow(std::string_view page) {
  if (page == kTaskPageRow.page) return &kTaskPageRow;
  for (const DataPageRow& row : kDataPageRows)
    if (row.page == page) return &row;
  return nullptr;
}

// The last character of the base is dropped whatever it is, so the base must end with its dot:
// "Dum." with digit '6' gives "Dum_dt6.tst". An empty base gives just "_dt6.tst".
std::string PageWorkingCopy(const std::string& task_base, char digit) {
  const std::string stem = task_base.empty() ? task_base : task_base.substr(0, task_base.size() - 1);
  return stem + "_dt" + digit + ".tst";
}

namespace {

// The protocol around `show` for a page file and its working copy; `check` tests the file's format.
DataPageOpening OpenPageWithCopy(vbf::Host& host, const fs::path& file, const fs::path& copy,
                                 std::size_t record_length, const std::function<bool()>& check,
                                 bool always_copy, bool check_changes, const std::function<void()>& show,
                                 bool refusal_note = true) {
  DataPageOpening result;
  // A refusal returns before the file or its copy is touched, with `opened` and `openFailed` both
  // false; a caller tells it from a failed open by the latter. An empty `check` counts as passed.
  if (check && !check()) {
    if (refusal_note) host.msgBox(common::str(17570), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, common::str(28));
    return result;
  }
  // Must be read before the open test, which creates a missing file; read later, a new file would
  // look like one that had been there all along.
  const bool existed = common::FileExists(file);
  std::error_code ignored;
  if (check_changes || always_copy) {
    // A copy left by an earlier failed opening must not stand for a file that is absent now.
    if (existed)
      fs::copy_file(file, copy, fs::copy_options::overwrite_existing, ignored);
    else
      fs::remove(copy, ignored);
  }
  // The length is tested first, so a row with length 0 never reaches OpenRandomFile.
  if (record_length > 0 && !common::OpenRandomFile(host, file, record_length)) {
    host.beep();
    host.msgBox(common::str(1094), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, common::str(28));
    result.openFailed = true;
    return result;
  }
  show();
  result.opened = true;
  // With a copy present, the two files are compared. Without one, a file that was absent before
  // counts as changed only when it has content: the empty file made by the open test does not
  // count, one holding a single record does.
  if (check_changes) {
    if (common::FileExists(copy))
      result.changed = !common::FilesAreEqual(file, copy, true);
    else if (!existed)
      result.changed = common::FileExists(file) && common::FileSize(file) > 0;
  }
  // Comes after the comparison, which needs the copy. A copy that was never made is no error here.
  if (check_changes || always_copy) fs::remove(copy, ignored);
  return result;
}

}  // namespace

const ZoneDataPageRow kPvPageRow{"frmFilebox17", 'F', r::PvSystemRecordLayout::kLength, CheckFxxFormat, "FB17"};
const ZoneDataPageRow kCollectorPageRow{"frmFilebox24", 'K', r::CollectorSystemRecordLayout::kLength,
                                        CheckKxxFormat, "FB24"};
const std::array<ZoneDataPageRow, 6> kEnvelopePageRows{{
    {"frmFilebox4", 'O', r::TransparentRecordLayout::kLength, CheckOxxFormat, "FB4"},
    {"frmFilebox3", 'S', r::OpaqueRecordLayout::kLength, CheckSxxFormat, "FB3"},
    {"frmFilebox5", 'P', r::FloorRecordLayout::kLength, CheckPxxFormat, "FB5"},
    {"frmFilebox6", 'Z', r::UnheatedSpaceRecordLayout::kLength, CheckZxxFormat, "FB6"},
    {"frmFilebox29", 'C', r::CurtainWallRecordLayout::kLength, CheckCxxFormat, "FB29"},
    {"frmFilebox30", 'J', r::ThermalBridgeRecordLayout::kLength, CheckJxxFormat, "FB30"},
}};

DataPageOpening OpenDataPage(vbf::Host& host, const std::string& task_base, const DataPageRow& row,
                             bool check_changes, const std::function<void()>& show) {
  const fs::path file = r::task_file_path(task_base, row.fileSuffix);
  std::function<bool()> check;
  // The lambda refers to locals of this function, which holds because OpenPageWithCopy calls it
  // before returning. A row without a checker leaves `check` empty.
  if (row.checkFormat != nullptr) check = [&] { return row.checkFormat(host, file.string()); };
  return OpenPageWithCopy(host, file, PageWorkingCopy(task_base, row.copyDigit), row.recordLength, check,
                          row.alwaysCopy, check_changes, show, row.refusalNote);
}

DataPageOpening OpenZoneDataPage(vbf::Host& host, const std::string& task_base, const ZoneDataPageRow& row,
                                 int16_t zone, bool check_changes,
                                 const std::function<void(const std::string& file)>& show) {
  const std::string file = taskstore::ZoneFilePath(task_base, row.letter, zone);
  std::function<bool()> check;
  // The zone number fills both the zone and the zone_count argument: zone 3 is checked with 3 and
  // 3.
  if (row.checkFormat != nullptr) check = [&] { return row.checkFormat(host, task_base, zone, zone); };
  // Zone rows carry no flags, so the copy depends on `check_changes` alone and a refused format is
  // followed by the note.
  return OpenPageWithCopy(host, file, taskstore::ZoneFileCopyPath(task_base, row.letter, zone), row.recordLength, check,
                          false, check_changes, [&] { show(file); });
}

}  // namespace pages
