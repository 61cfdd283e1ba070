// zone_page_sub_zones.cpp: the sub-zone panel of the zone page: the list of the zone's sub-zones and
// its four commands. Adding and editing run on the sub-zone page (opened through the table of pages
// with the file in txtFN, the edited record and the consistency presets); copying and deleting run
// here on the file. Every change of the file is followed by new hourly data of the zone.
#include <filesystem>

#include "common/file_open.h"
#include "common/file_paths.h"
#include "common/records/sub_zone_record.h"
#include "common/records/zone_record.h"
#include "common/string_table.h"
#include "main/ui/field_keys.h"
#include "main/ui/open_data_page.h"
#include "main/pages/zone/frm_filebox2.h"
#include "main/pages/zone/zone_sub_zones.h"
#include "main/taskstore/record_length_checks.h"
#include "main/taskstore/task_naming.h"
#include "platform/forms/runtime.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace pages::zone {
namespace {

namespace fs = std::filesystem;

// Colour of a line whose sub-zone is not included: ListSubZones gives it to the line's own text
// and to its cells.
constexpr vbf::Color kExcluded{0xC3C3C3};
// Serves both as the key looked up in context_.openers and as the page name in the row AddSubZone
// hands to OpenZoneDataPage.
constexpr std::string_view kSubZonePage = "frmFilebox33";

}  // namespace

void frmFilebox2::wireSubZones() {
  Label2_15.setCaption(text(18273));
  Label1_6.setCaption(" " + text(18274));
  // Each button carries a pair of string numbers: the caption first, the tool tip second.
  const std::pair<vbf::CommandButton*, std::pair<int, int>> buttons[] = {
      {&cmdPridatPodzonu, {18275, 18278}}, {&cmdUpravitPodzonu, {18276, 18280}},
      {&cmdVymazatPodzonu, {18277, 18279}}, {&cmdKopirovatPodzonu, {19220, 19221}}};
  for (const auto& [button, texts] : buttons) {
    button->setCaption(text(texts.first));
    button->setToolTipText(text(texts.second));
  }
  // Sixteen columns: the first shows the item's own text, the other fifteen its sub-items 1 to 15.
  // LinesOf reads back exactly fifteen cells, so a column added or moved here must be followed
  // there and in the order of SubZoneLine::cells.
  const int columns[] = {18296, 18304, 18297, 18298, 18359, 18299, 16100, 16103,
                         15025, 19703, 19704, 18300, 18301, 18302, 18303, 18376};
  for (int id : columns) lstPodzony.addColumn(text(id), id == 18296 || id == 15025 ? 2600 : 1300);
  lstPodzony.checkBoxes = true;
  // Flips the tick back after the user's click, so the box keeps showing the inclusion read from
  // the file and cannot be used to change it.
  lstPodzony.ItemCheck += [this](vbf::ListItem& item) { lstPodzony.setItemChecked(item, !item.checked); };
  // Edit, delete and copy need a selected line, so they open only when the clicked item is also
  // the selected one.
  lstPodzony.ItemClick += [this](vbf::ListItem& item) {
    const bool selected = lstPodzony.selectedItem() == &item;
    for (vbf::CommandButton* b : {&cmdUpravitPodzonu, &cmdVymazatPodzonu, &cmdKopirovatPodzonu}) b->setEnabled(selected);
  };
  ChoiceFieldKeys(*this, lstPodzony, false);
  cmdPridatPodzonu.Click += [this] { AddSubZone(); };
  cmdUpravitPodzonu.Click += [this] { EditSubZone(); };
  cmdKopirovatPodzonu.Click += [this] { CopySubZone(); };
  cmdVymazatPodzonu.Click += [this] { DeleteSubZone(); };
}

std::string frmFilebox2::zoneFile(char letter) const {
  const int zone = CurrentForm();
  return taskstore::ZoneFilePath(context_.taskBase, letter, zone);
}

std::string frmFilebox2::subZoneFile() const { return zoneFile('D'); }

int frmFilebox2::SubZoneRecordOfLine(int line) const {
  return line >= 1 && line <= static_cast<int>(subZoneRecords_.size()) ? subZoneRecords_[static_cast<std::size_t>(line - 1)]
                                                                       : 0;
}

// Rebuilds the list from the file. List, record numbers and buttons are reset before the file is
// checked, so a file that fails the check or cannot be read leaves an empty list with its commands
// closed, not the lines of an earlier display.
void frmFilebox2::ListSubZones() {
  lstPodzony.clearItems();
  subZoneRecords_.clear();
  for (vbf::CommandButton* b : {&cmdVymazatPodzonu, &cmdUpravitPodzonu, &cmdKopirovatPodzonu}) b->setEnabled(false);
  if (!subZoneFileReady()) return;
  const auto lines = ReadSubZoneLines(subZoneFile(), services().decimalSeparator());
  if (!lines) {
    host().beep();
    host().msgBox(text(3065), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, text(28));
    return;
  }
  for (const SubZoneLine& line : *lines) {
    vbf::ListItem& item = lstPodzony.addItem(line.text);
    // The item's text fills the first column, so cells[0] goes to sub-item 1, cells[1] to sub-item
    // 2 and so on.
    for (std::size_t c = 0; c < line.cells.size(); ++c) item.setSubItem(static_cast<int>(c + 1), line.cells[c]);
    if (!line.included) {
      item.foreColor = kExcluded;
      item.subItemForeColors.assign(line.cells.size(), kExcluded);
    }
    lstPodzony.setItemChecked(item, line.included);
    // Pushed once per added item and in the same order; SubZoneRecordOfLine depends on line n
    // matching element n - 1.
    subZoneRecords_.push_back(line.record);
  }
  // No line stays selected, in step with the three buttons disabled above.
  lstPodzony.setSelectedItem(nullptr);
}

void frmFilebox2::regenerateZoneHourlyData() {
  if (context_.hourlyTask) return BuildZoneHourlyData();  // hourly operating data built on the page
  if (!context_.rebuildHourlyFile) return;
  // Works from the record ReadForm returns, not from the controls, which is why the commands run
  // StoreCurrentForm before they get here. If no record can be read, nothing is rebuilt.
  if (const auto bytes = ReadForm(CurrentForm()))
    context_.rebuildHourlyFile(common::records::ZoneRecord::from_bytes(*bytes), CurrentForm());
}

// The sub-zone page on the file with its hand-over; true when it was shown. The comparison with the
// working copy is the caller's.
bool frmFilebox2::openSubZonePage(int record, const std::array<int, 5>& presets) {
  // Without a registered opener the command ends silently; the callers treat false as a page that
  // was not shown.
  const PageShow* show = context_.openers != nullptr ? context_.openers->Find(kSubZonePage) : nullptr;
  if (show == nullptr) return false;
  const std::string file = subZoneFile();
  if (!common::OpenRandomFile(host(), file, common::records::SubZoneRecordLayout::kLength)) {
    host().beep();
    host().msgBox(text(1094), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, text(28));
    return false;
  }
  setTxtFN(file);
  subZoneEdited_ = record;
  subZonePresets_ = presets;
  // Cleared before the page is shown, so that an acceptance left from an earlier opening cannot
  // count for this one.
  subZoneAccepted_ = false;
  PageHandOver hand_over;
  hand_over.zone = static_cast<int16_t>(CurrentForm());
  hand_over.zonePage = this;
  setHourglass(true);
  (void)(*show)(context_.taskBase, hand_over);
  setHourglass(false);
  return true;
}

namespace {

// The lines of the list as the presets read them.
std::vector<SubZoneLine> LinesOf(const vbf::ListView& list) {
  // Only the inclusion and the cells are filled; text and record keep their defaults, so these
  // lines cannot be used to find a record in the file.
  std::vector<SubZoneLine> lines;
  for (int n = 1; n <= list.itemCount(); ++n) {
    const vbf::ListItem& item = const_cast<vbf::ListView&>(list).item(n);
    SubZoneLine line;
    line.included = item.checked;
    for (int c = 0; c < 15; ++c) line.cells[static_cast<std::size_t>(c)] = item.subItem(c + 1);
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace

void frmFilebox2::AddSubZone() {
  if (!StoreCurrentForm()) return;
  const auto zone = static_cast<int16_t>(CurrentForm());
  if (!subZoneFileReady()) return;
  const bool check = services().shell.options.DataChangeCheck;
  const DataPageOpening opening = OpenZoneDataPage(
      host(), context_.taskBase, ZoneDataPageRow{kSubZonePage, 'D', 0, nullptr, "FB33"}, zone, check,
      [&](const std::string&) {
        if (!openSubZonePage(0, SubZonePresets(LinesOf(lstPodzony), 0))) return;
        // Adding refreshes the page only when the sub-zone was accepted; editing compares the file
        // with its copy instead.
        if (subZoneAccepted_) {
          ListSubZones();
          regenerateZoneHourlyData();
        }
      });
  if (opening.changed) services().globals.InputDataChanged = true;
}

void frmFilebox2::EditSubZone() {
  if (!StoreCurrentForm()) return;
  const vbf::ListItem* selected = lstPodzony.selectedItem();
  const int record = selected != nullptr ? SubZoneRecordOfLine(selected->index) : 0;
  if (record == 0 || !subZoneFileReady()) return;
  const std::string file = subZoneFile();
  if (!common::FileExists(file)) return;
  // The copy is taken whatever the setting: the list and the hourly data follow only a changed file.
  const std::string copy = taskstore::ZoneFileCopyPath(context_.taskBase, 'D', CurrentForm());
  // A failed copy is not reported: the missing copy then counts as a change below, so the list and
  // hourly data are refreshed rather than left out of date.
  std::error_code ignored;
  fs::copy_file(file, copy, fs::copy_options::overwrite_existing, ignored);
  // The selected item is read here for the last time, because ListSubZones clears the list it
  // belongs to.
  if (openSubZonePage(record, SubZonePresets(LinesOf(lstPodzony), selected->index))) {
    const bool changed = !common::FileExists(copy) || !common::FilesAreEqual(file, copy, true);
    if (changed) {
      ListSubZones();
      regenerateZoneHourlyData();
      if (services().shell.options.DataChangeCheck) services().globals.InputDataChanged = true;
    }
  }
  // Nothing returns between the copying and this line, so the working copy is removed whether or
  // not the page was shown.
  fs::remove(copy, ignored);
}

// Copy and delete work on the file here: the list and the zone's hourly data follow a change.
void frmFilebox2::rewriteSubZoneFile(bool (*change)(const std::filesystem::path&, int), int record) {
  const std::string file = subZoneFile();
  if (!subZoneFileReady() || !common::FileExists(file)) return;
  setHourglass(true);
  const bool changed = change(file, record);
  setHourglass(false);
  if (!changed) {
    host().beep();
    host().msgBox(text(1094), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, text(28));
    return;
  }
  if (services().shell.options.DataChangeCheck) services().globals.InputDataChanged = true;
  ListSubZones();
  regenerateZoneHourlyData();
}

void frmFilebox2::CopySubZone() {
  if (!StoreCurrentForm()) return;
  const vbf::ListItem* selected = lstPodzony.selectedItem();
  const int record = selected != nullptr ? SubZoneRecordOfLine(selected->index) : 0;
  if (record != 0) rewriteSubZoneFile(DuplicateSubZoneRecord, record);
}

void frmFilebox2::DeleteSubZone() {
  if (!StoreCurrentForm()) return;
  const vbf::ListItem* selected = lstPodzony.selectedItem();
  const int record = selected != nullptr ? SubZoneRecordOfLine(selected->index) : 0;
  // Checked before the question, so the user is not asked about a line that has no record.
  if (record == 0) return;
  const std::string question = text(18360) + "\r\n\r\n" + text(18361) + " '" +
                               platform::text::to_upper(platform::text::trim_blanks(selected->text)) + "'?";
  if (host().msgBox(question, vbf::MsgButtons::YesNo, vbf::MsgIcon::Exclamation, text(18362)) == vbf::MsgResult::Yes)
    rewriteSubZoneFile(DeleteSubZoneRecord, record);
}

// The sub-zone file of the current zone passes its length check ("Data nelze otevřít." otherwise).
bool frmFilebox2::subZoneFileReady() {
  const auto zone = static_cast<int16_t>(CurrentForm());
  if (taskstore::CheckDxxFormat(host(), context_.taskBase, zone, zone)) return true;
  host().msgBox(text(17570), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, text(28));
  return false;
}

}  // namespace pages::zone
