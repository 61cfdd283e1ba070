// open_data_page.h: the opening protocol of a data page, one row of the table of pages per page: the
// record-length check of its file, the working copy taken before the page, the open test that creates
// a missing file, the modal page itself, and the byte comparison with the working copy afterwards.
// A page file absent before the page and non-empty after it counts as changed, so results computed
// without it are dropped.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/host/host.h"

namespace pages {

struct DataPageRow {
  std::string_view page;          // "frmFilebox22"
  std::string_view fileSuffix;    // "DT6": the page file is the task base + suffix
  char copyDigit = '0';           // the working copy: task stem + "_dt" + digit + ".tst"
  std::size_t recordLength = 0;   // 0: no open test (the page opens and checks its file itself)
  bool (*checkFormat)(vbf::Host&, const std::string&) = nullptr;
  std::string_view positionKey;   // "FB22"
  bool alwaysCopy = false;        // the copy is taken whatever the setting (the usage profiles)
  bool refusalNote = true;        // a refused format is followed by "Data nelze otevřít."
};

// The task page, and the pages the task page opens (zones, interfaces, energy use in unheated
// spaces, construction, window, curtain-wall and equipment types, usage profiles).
extern const DataPageRow kTaskPageRow;
extern const std::array<DataPageRow, 8> kDataPageRows;
[[nodiscard]] const DataPageRow* FindDataPageRow(std::string_view page);

struct DataPageOpening {
  bool opened = false;      // the page was shown
  bool openFailed = false;  // the file could be neither opened nor created (the user was told)
  bool changed = false;     // the file differs from its working copy (only with the check on)
};

// Runs the protocol for the task base (path without extension, ending with the dot). `show` hands
// over what the page needs and shows it modally.
[[nodiscard]] DataPageOpening OpenDataPage(vbf::Host& host, const std::string& task_base, const DataPageRow& row,
                                           bool check_changes, const std::function<void()>& show);

// A per-zone page the zone page opens for its zone (photovoltaics "F", collectors "K"): the file base +
// letter + zone in two digits, the working copy stem + "_" + letter + zone + ".tst".
struct ZoneDataPageRow {
  std::string_view page;  // "frmFilebox17"
  char letter = 'F';
  std::size_t recordLength = 0;
  bool (*checkFormat)(vbf::Host&, const std::string& task_base, int16_t zone, int16_t zone_count) = nullptr;
  std::string_view positionKey;  // "FB17"
};
extern const ZoneDataPageRow kPvPageRow;
extern const ZoneDataPageRow kCollectorPageRow;
// The envelope pages of a zone, by the zone page's envelope button: openings "O", opaque constructions
// "S", ground contact "P", unheated spaces "Z", curtain walls "C", thermal bridges "J".
extern const std::array<ZoneDataPageRow, 6> kEnvelopePageRows;

// The same protocol for zone `zone` of the task; `show` gets the page file's full path.
[[nodiscard]] DataPageOpening OpenZoneDataPage(vbf::Host& host, const std::string& task_base,
                                               const ZoneDataPageRow& row, int16_t zone, bool check_changes,
                                               const std::function<void(const std::string& file)>& show);

// stem + "_dt" + digit + ".tst" for the task base.
[[nodiscard]] std::string PageWorkingCopy(const std::string& task_base, char digit);

}  // namespace pages
