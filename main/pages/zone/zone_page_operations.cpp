// zone_page_operations.cpp: inserting, copying and deleting zones with all their files. The page's
// record operation changes the zone file; the renumbering moves the zones' files and the interface
// file's zone numbers with it, and puts everything back when a step fails.
#include "common/string_table.h"
#include "common/records/zone_file_name.h"
#include "main/dialogs/insertion_dialogs.h"
#include "main/pages/zone/frm_filebox2.h"
#include "main/pages/zone/zone_renumbering.h"
#include "platform/forms/buttons.h"

namespace pages::zone {
namespace {

// The limit is inclusive: a task may hold 99 zones, and refuseHundredthZone turns away the step
// from 99 to 100.
constexpr int kMaxZones = 99;
constexpr int kRenumberingFailed = 29780;  // "Soubory zón nelze přečíslovat ..."

}  // namespace

// An instance supplied in the context takes precedence. Otherwise one is created on first use and
// kept in ownOps_, so later operations of the page work through the same object.
FileOps& frmFilebox2::fileOps() {
  if (context_.fileOps) return *context_.fileOps;
  if (!ownOps_) ownOps_ = std::make_unique<FileOps>();
  return *ownOps_;
}

// Drops the last character of the task base, whatever it is: "abcd" gives "abc". An empty base
// comes back empty. hourlyFile builds its name on this stem.
std::string frmFilebox2::taskStem() const {
  const std::string& base = context_.taskBase;
  return base.empty() ? base : base.substr(0, base.size() - 1);
}

// Reducing the task to one zone also ticks chkZahrnout. Growing to two or more zones leaves the
// box as it is.
void frmFilebox2::setZoneCount(int16_t count) {
  context_.zoneCount = count;
  if (count == 1) ctl<vbf::CheckBox>("chkZahrnout").setValue(1);
}

// True means refused, with the message already shown. With 98 zones, 98 + 1 is still within the
// limit and the answer is false; with 99 it is true. The test reads context_.zoneCount, not
// FormCount(), so each successful operation has to pass the new count to setZoneCount.
bool frmFilebox2::refuseHundredthZone() {
  if (context_.zoneCount + 1 <= kMaxZones) return false;
  host().beep();
  host().msgBox(text(8515), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, text(28));
  return true;
}

void frmFilebox2::reportRenumberingFailure(const std::filesystem::path& file) {
  host().beep();
  host().msgBox(text(kRenumberingFailed) + "\r\n" + file.string(), vbf::MsgButtons::OK, vbf::MsgIcon::Critical,
                text(28));
}

// The zone file was put back under the page: open it again and show the zone the user was on.
void frmFilebox2::reopenAfterFailure(int32_t current) {
  // The block is read before the file is closed, because it is set again once the file has been
  // reopened.
  const int32_t start = BlockStart(), end = BlockEnd();
  ClosePageFile();
  if (!OpenPageFile(common::records::task_file_path(context_.taskBase, "DT2").string())) return;
  InitFormFile(current);
  // The count is taken from the reopened file and assigned directly, so chkZahrnout is not touched
  // on this path.
  context_.zoneCount = static_cast<int16_t>(FormCount());
  SetBlock(start, end);
  ShowFormPosition();
}

// The record operation showed the zone before its files were moved: the lists read from the zone's
// files are built again from the files that now carry its number.
void frmFilebox2::relistZoneFiles() {
  ListSubZones();
  ListZoneConstructions();
}

void frmFilebox2::InsertEmptyZone() {
  if (refuseHundredthZone()) return;
  if (!StoreCurrentForm()) return;
  const int32_t position = CurrentForm(), count = FormCount();
  // The lambda is the record step that InsertZoneFiles runs among its file moves. Its answer tells
  // whether the record really came into being: with 5 zones before, FormCount() must now give 6.
  const auto result = InsertZoneFiles(fileOps(), {context_.taskBase}, position, count, [&] {
    InsertEmptyFormBefore();
    return FormCount() == count + 1;
  });
  if (result.outcome == ZoneFilesOutcome::Failed) {
    reportRenumberingFailure(result.failedFile);
    reopenAfterFailure(position);
    return;
  }
  // The new count is adopted only on Done. An outcome that is neither Done nor Failed keeps the
  // old count, yet the lists below are still rebuilt.
  if (result.outcome == ZoneFilesOutcome::Done) setZoneCount(static_cast<int16_t>(FormCount()));
  relistZoneFiles();
}

void frmFilebox2::AddEmptyZoneAfter() {
  if (refuseHundredthZone()) return;
  if (!StoreCurrentForm()) return;
  // The number the new zone will carry, one above the current zone. That is why a failure reopens
  // the page at position - 1, the zone the user was on.
  const int32_t position = CurrentForm() + 1, count = FormCount();
  const auto result = InsertZoneFiles(fileOps(), {context_.taskBase}, position, count, [&] {
    // Behind the last zone there is nothing to insert in front of, so the record is appended;
    // elsewhere it goes in after the current one.
    if (CurrentForm() == count) {
      AppendEmptyForm(kShowAfterEdit);
      RefreshFormList();
    } else {
      InsertEmptyFormAfter();
    }
    return FormCount() == count + 1;
  });
  if (result.outcome == ZoneFilesOutcome::Failed) {
    reportRenumberingFailure(result.failedFile);
    reopenAfterFailure(position - 1);
    return;
  }
  if (result.outcome == ZoneFilesOutcome::Done) setZoneCount(static_cast<int16_t>(FormCount()));
  relistZoneFiles();
}

void frmFilebox2::ChooseZone() {
  // The block is cut to its first zone, so the zone marked here is the single one that
  // InsertZoneCopy later takes from BlockStart().
  MarkBlockStart();
  SetBlock(BlockStart(), BlockStart());
  ShowFormPosition();
}

void frmFilebox2::InsertZoneCopy(bool ask_position) {
  if (BlockEnd() != BlockStart()) {
    SetBlock(BlockStart(), BlockStart());
    ShowFormPosition();
  }
  if (refuseHundredthZone()) return;
  if (!StoreCurrentForm()) return;
  const int32_t current = CurrentForm(), count = FormCount(), chosen = BlockStart();
  // Cleared before the copy, so that the result of an earlier copy cannot be taken for this one
  // when the user chooses no side or the insertion fails.
  lastInsertPosition_ = 0;
  const auto result = CopyZoneFiles(fileOps(), {context_.taskBase}, chosen, count, [&] {
    if (chosen < 1 || chosen > count) {
      host().beep();
      host().msgBox(text(8525), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, text(28));
      return 0;
    }
    const auto side = ask_position ? dialogs::AskZoneCopySide(runtime(), services().shell) : dialogs::ZoneCopySide::After;
    if (side == dialogs::ZoneCopySide::Before && InsertBlockBefore(true)) lastInsertPosition_ = 1;
    if (side == dialogs::ZoneCopySide::After && InsertBlockAfter(true)) lastInsertPosition_ = 2;
    // The step returns the number the copy received, or 0 when nothing was inserted. With zone 3
    // current, a copy before it becomes 3 and a copy after it becomes 4.
    return lastInsertPosition_ == 1 ? current : lastInsertPosition_ == 2 ? current + 1 : 0;
  });
  if (result.outcome == ZoneFilesOutcome::Failed) {
    lastInsertPosition_ = 0;
    reportRenumberingFailure(result.failedFile);
    reopenAfterFailure(current);
    return;
  }
  if (result.outcome == ZoneFilesOutcome::Done) setZoneCount(static_cast<int16_t>(FormCount()));
  relistZoneFiles();
}

void frmFilebox2::DeleteCurrentZone() {
  if (host().msgBox(text(8517), vbf::MsgButtons::YesNo, vbf::MsgIcon::Question, text(28)) != vbf::MsgResult::Yes)
    return;
  if (!StoreCurrentForm()) return;
  const int32_t deleted = CurrentForm(), count = FormCount();
  if (count <= 1) {
    DeleteCurrentForm();  // the only zone is cleared with its files (ClearSingleForm)
    return;
  }
  // Renumbering is needed only from two zones up; the single zone has left through the branch
  // above. The step succeeds when exactly one record has gone, for example from 5 to 4.
  const auto result = DeleteZoneFiles(fileOps(), {context_.taskBase}, deleted, count, [&] {
    DeleteCurrentForm();
    return FormCount() == count - 1;
  });
  if (result.outcome == ZoneFilesOutcome::Failed) {
    reportRenumberingFailure(result.failedFile);
    reopenAfterFailure(deleted);
    return;
  }
  if (result.outcome == ZoneFilesOutcome::Done) setZoneCount(static_cast<int16_t>(FormCount()));
  relistZoneFiles();
}

void frmFilebox2::ClearSingleForm() {
  // The emptied controls are stored before the form is shown again, so the display follows the
  // cleared record and not the old values.
  const auto result = ClearZoneFiles(fileOps(), {context_.taskBase}, [&] {
    ClearFormControls(true);
    StoreCurrentForm();
    ShowCurrentForm(kShowAfterEdit);
    RefreshFormList();
    return true;
  });
  if (result.outcome == ZoneFilesOutcome::Failed) reportRenumberingFailure(result.failedFile);
}

}  // namespace pages::zone
