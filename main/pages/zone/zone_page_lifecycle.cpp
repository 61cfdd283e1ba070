// zone_page_lifecycle.cpp: the zone page's loading and unloading. Closing stores the zone, gives every
// zone an hourly file that is complete and follows the zone file, keeps the page geometry and hands
// the zone count to the task index file.
#include <algorithm>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "common/file_paths.h"
#include "common/records/zone_file_name.h"
#include "common/hourly_zone_columns.h"
#include "common/records/record_file.h"
#include "common/records/zone_record.h"
#include "main/pages/zone/frm_filebox2.h"
#include "main/pages/zone/zone_closing_checks.h"
#include "main/pages/zone/zone_renumbering.h"
#include "main/ui/open_data_page.h"
#include "main/ui/page_skeleton.h"
#include "platform/forms/buttons.h"

namespace pages::zone {
namespace {

using common::records::ZoneRecord;

}  // namespace

void frmFilebox2::onLoad() {
  sizeListFrames();
  loading_ = true;
  LoadPageWidth();
  if (!OpenPageFile(common::records::task_file_path(context_.taskBase, "DT2").string())) {
    loading_ = false;
    return;
  }
  if (context_.zoneCount == 1) ctl<vbf::CheckBox>("chkZahrnout").setValue(1);
  InitFormFile(context_.startZone);
  context_.zoneCount = static_cast<int16_t>(FormCount());
  LoadPageGeometry();
}

// Every zone is checked before the page closes; zones without their main data leave the balance.
void frmFilebox2::onQueryUnload(bool& cancel) {
  if (pageFile() == nullptr) return;
  if (pnlProcess2.visible() || ProgressPanel().visible()) {  // a rebuild, or the hourly data being built
    cancel = true;
    return;
  }
  // A form the store refuses keeps the page open on it, unless the user ends the entry anyway.
  if (!StoreBeforeClosing()) {
    cancel = true;
    return;
  }
  if (!context_.storeOnClose) return;
  // The record number of each zone read: one that cannot be read leaves no gap that would let an
  // exclusion be written over its neighbour.
  std::vector<ZoneRecord> zones;
  std::vector<int32_t> numbers;
  setHourglass(true);  // while the zones are read; the questions come with the normal pointer
  for (int32_t n = 1; n <= FormCount(); ++n) {
    if (const auto bytes = ReadForm(n)) {
      zones.push_back(ZoneRecord::from_bytes(*bytes));
      numbers.push_back(n);
    }
  }
  setHourglass(false);
  ClosingDialogs dialogs;
  dialogs.ask = [this](const std::string& message) {
    host().beep();
    return host().msgBox(message, vbf::MsgButtons::YesNo, vbf::MsgIcon::Exclamation, text(28)) == vbf::MsgResult::Yes;
  };
  dialogs.refuse = [this](const std::string& message) {
    host().beep();
    host().msgBox(message, vbf::MsgButtons::OK, vbf::MsgIcon::Critical, text(28));
  };
  // An excluded zone is written back at once and the shown zone shown again, so the page reflects it
  // (behind the later questions too) and the exclusion stays whatever the user answers next. The page's
  // buffer stays the shown zone's: a form the user chose to leave unstored keeps what was typed.
  dialogs.excluded = [&](int n) {
    const auto at = static_cast<std::size_t>(n - 1);
    (void)pageFile()->write(static_cast<std::size_t>(numbers[at]), zones[at].bytes());
    ShowCurrentFormAfterClosingStep(kShowOnLoad);
  };
  cancel = !CheckZonesOnClosing(zones, services().shell.options.CheckFormsOnClose, dialogs).mayClose;
}

void frmFilebox2::onUnload() {
  if (pageFile() == nullptr) return;
  if (context_.storeOnClose) {
    if (!closingUnstored()) StoreCurrentForm();
    // Nothing may be edited or started while the hourly files are rebuilt from the stored zones.
    SSTab3.setEnabled(false);
    for (const auto& [name, index] : {std::pair<const char*, int>{"Frame1", 13}, {"Frame3D4", -1}})
      if (vbf::Control* frame = findControl(name, index)) frame->setEnabled(false);
    PageSkeleton& s = skeleton();
    for (vbf::Menu* menu : {&s.mnuUpravy, &s.mnuFormular, &s.mnuPomucky, &s.mnuPosuny, &s.mnuKonec})
      menu->setEnabled(false);
    rebuildHourlyFiles();
    SavePageGeometry();
  }
  ClosePageFile();
  pnlProcess2.setVisible(false);
  if (context_.closed) context_.closed(context_.zoneCount);
}

// Missing hourly files are created and filled, short ones filled again; when the zone file differs
// from its working copy the systems and shares column of each zone whose record changed follows it.
void frmFilebox2::rebuildHourlyFiles() {
  const ZoneTaskPaths task{context_.taskBase};
  const int count = FormCount();
  const auto record = [this](int zone) {
    const auto bytes = ReadForm(zone);
    return bytes ? std::optional<ZoneRecord>(ZoneRecord::from_bytes(*bytes)) : std::nullopt;
  };
  const auto progress = [this, count](int zone) {
    pnlProcess2.setVisible(true);
    ProgressBar4.setMax(std::max(count, 1));
    ProgressBar4.setValue(zone);
    pnlProcess2.refresh();
  };
  // A zone rebuilt whole has its shares column already.
  std::vector<bool> rebuilt(static_cast<std::size_t>(count) + 1, false);
  const auto rebuild = [&](int zone) {
    if (!context_.rebuildHourlyFile) return;
    rebuilt[static_cast<std::size_t>(zone)] = true;
    progress(zone);
    if (const auto r = record(zone)) context_.rebuildHourlyFile(*r, zone);
  };
  for (int zone = 1; zone <= count; ++zone) {
    if (common::FileExists(task.hourlyFile(zone))) continue;
    if (context_.createHourlyFile && context_.createHourlyFile(zone)) rebuild(zone);
  }
  for (int zone = 1; zone <= count; ++zone)
    if (common::FileSize(task.hourlyFile(zone)) < common::kShortHourlyFileBytes) rebuild(zone);
  const std::filesystem::path copy = PageWorkingCopy(context_.taskBase, '2');
  if (common::FileExists(copy) && common::FilesAreEqual(copy, task.taskFile("DT2"), true)) return;
  if (!context_.rebuildHourlyShares) return;
  // The shares column follows the zone's own record: only the zones whose record differs from the copy
  // the page was opened with (or that the copy lacks) are written again; without a copy, every zone.
  std::optional<common::records::RecordFile> before;
  if (common::FileExists(copy)) {
    if (auto opened = common::records::RecordFile::open(copy, ZoneRecord::kLength, common::records::RecordFile::Mode::ReadOnly))
      before.emplace(std::move(*opened));
  }
  const auto changed = [&](int zone, const std::optional<ZoneRecord>& now) {
    if (!before || !now || static_cast<std::size_t>(zone) > before->count()) return true;
    const auto was = before->read(static_cast<std::size_t>(zone));
    return !was || !std::equal(was->begin(), was->end(), now->bytes().begin(), now->bytes().end());
  };
  for (int zone = 1; zone <= count; ++zone) {
    if (rebuilt[static_cast<std::size_t>(zone)]) continue;
    const auto r = record(zone);
    if (!changed(zone, r)) continue;
    progress(zone - 1);
    // The bar moves on after each group of columns and takes its working colour after the first.
    const auto part = [this, zone](double done) {
      ProgressBar4.setValue(zone - 1 + done);
      if (done <= 0.2) ProgressBar4.barColor = vbf::Color{static_cast<uint32_t>(70 | 110 << 8 | 160 << 16)};
      pnlProcess2.refresh();
    };
    if (r) context_.rebuildHourlyShares(*r, zone, part);
  }
}

}  // namespace pages::zone
