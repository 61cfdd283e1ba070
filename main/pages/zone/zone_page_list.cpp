// zone_page_list.cpp: the zone list of the page: rebuilt from the zone file read once, and its
// selected line kept current from the controls while the user edits.
#include <algorithm>
#include <string>
#include <vector>

#include "common/records/zone_record.h"
#include "main/pages/zone/frm_filebox2.h"
#include "main/pages/zone/zone_list.h"
#include "main/ui/list_marks.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace pages::zone {
namespace {

using common::records::ZoneRecord;

constexpr vbf::Color kExcludedGrey{0xAAAAAA};

void ShowLine(vbf::ListItem& item, const ZoneLine& line) {
  item.text = line.text;
  item.smallIcon = std::to_string(static_cast<int>(line.mark));
  for (std::size_t k = 0; k < line.columns.size(); ++k) item.setSubItem(static_cast<int>(k) + 1, line.columns[k]);
  // A line rewritten in place (the zone included again) drops the grey it had.
  item.foreColor = line.excluded ? kExcludedGrey : vbf::ListItem{}.foreColor;
  item.subItemForeColors.clear();
  if (line.excluded) item.subItemForeColors.assign(line.columns.size(), kExcludedGrey);
}

}  // namespace

// The pictures of the lines' marks.
void frmFilebox2::loadListMarks() {
  const std::string marks[] = {std::to_string(static_cast<int>(ZoneMark::Complete)),
                               std::to_string(static_cast<int>(ZoneMark::Incomplete)),
                               std::to_string(static_cast<int>(ZoneMark::Error)),
                               std::to_string(static_cast<int>(ZoneMark::Excluded))};
  const ListMarkPicture pictures[] = {
      {marks[0], "ZONEOK.bmp"}, {marks[1], "ZONEINC.bmp"}, {marks[2], "ZONEERR.bmp"}, {marks[3], "ZONEOFF.bmp"}};
  LoadListMarks(skeleton().list, ImageList1, pictures);
}

void frmFilebox2::RefreshFormList() {
  vbf::ListView& list = skeleton().list;
  list.clearItems();
  std::vector<ZoneRecord> zones;
  zones.reserve(static_cast<std::size_t>(FormCount()));
  for (int32_t n = 1; n <= FormCount(); ++n) {
    const auto bytes = ReadForm(n);
    if (!bytes) break;
    zones.push_back(ZoneRecord::from_bytes(*bytes));
  }
  for (const ZoneLine& line : BuildZoneLines(zones, services().decimalSeparator())) ShowLine(list.addItem(""), line);
  if (CurrentForm() >= 1 && CurrentForm() <= list.itemCount()) list.setSelectedItem(&list.item(CurrentForm()));
}

// The selected line from the controls: the record as it would be stored, classified against the
// other lines' names.
// The record as the controls show it now; the page's buffer keeps the stored bytes.
ZoneRecord frmFilebox2::gatheredRecord() {
  const std::vector<char> stored(buffer().begin(), buffer().end());
  GatherFormControls();
  const auto r = bufferAs<ZoneRecord>();
  std::copy(stored.begin(), stored.end(), mutableBuffer().begin());
  return r;
}

// The name is taken as the record will hold it (cut to its field), so the mark agrees with the list
// rebuilt from the file and with the check when the page closes.
bool frmFilebox2::IsDuplicateZoneName(const ZoneRecord& r) {
  vbf::ListView& list = skeleton().list;
  const vbf::ListItem* item = list.selectedItem();
  if (item == nullptr) return false;
  const std::string key = ZoneNameKey(r);
  for (int n = 1; n <= list.itemCount(); ++n)
    if (n != item->index && platform::text::to_upper(platform::text::trim_blanks(list.item(n).text)) == key) return true;
  return false;
}

void frmFilebox2::RefreshZoneSummaryLine() {
  if (loading_) return;
  vbf::ListView& list = skeleton().list;
  vbf::ListItem* item = list.selectedItem();
  if (item == nullptr) return;
  const ZoneRecord r = gatheredRecord();
  const bool duplicate = IsDuplicateZoneName(r);
  ZoneLine line;
  line.text = item->text;
  line.columns = ZoneColumns(r, services().decimalSeparator());
  line.mark = ZoneStateIcon(CheckZoneCompleteness(r), r.u8("Zahrnout") == 1, duplicate);
  line.excluded = r.u8("Zahrnout") != 1;
  ShowLine(*item, line);
  list.setSelectedItem(item);  // tells the list's views that the line was rewritten
}

}  // namespace pages::zone
