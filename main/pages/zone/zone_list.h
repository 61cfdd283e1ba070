// zone_list.h: the lines of the zone page's overview list. A zone record gives the line text, its
// thirteen columns and its mark (complete, incomplete, error, excluded); the marks need every zone of
// the file, because a name used twice marks both zones. The whole list is built from the records read
// once, so a rebuild reads each record of the zone file a single time.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/records/zone_record.h"

namespace pages::zone {

// Pictures of the marks (the page's image list).
enum class ZoneMark { Complete = 4, Incomplete = 27, Error = 22, Excluded = 25 };

struct ZoneLine {
  std::string text;                    // " " + trimmed name
  std::array<std::string, 13> columns; // columns 2..14
  ZoneMark mark = ZoneMark::Complete;
  bool excluded = false;               // drawn in grey
};

// The zone produces photovoltaic electricity / collector heat: its method is 1 or 2 (entered, computed)
// and its annual production above 0.
[[nodiscard]] bool ZonePvProductionPresent(const common::records::ZoneRecord& r);
[[nodiscard]] bool ZoneCollectorProductionPresent(const common::records::ZoneRecord& r);
// None of the main data is entered: design internal temperature, volume and energy reference area are
// all not above 0 (the zone page's IsFormEmpty, also what the closing checks take out of the balance).
[[nodiscard]] bool ZoneMainDataMissing(const common::records::ZoneRecord& r);
// The dimensions are not all above 0, or the energy reference area is below the floor area.
[[nodiscard]] bool HasInvalidDimensions(const common::records::ZoneRecord& r);
// Invalid dimensions, or a technical system that is switched on but names no device or source.
[[nodiscard]] bool IsZoneIncomplete(const common::records::ZoneRecord& r);
// The zone as the page shows it (its controls gathered into `r`), judged while it is edited: unlike the
// rule of the records, a system kind needs one source named in any of its systems in use, and only the
// annual hot-water volume makes a need for hot water.
struct ZoneCompleteness {
  bool incomplete = false;
  bool dimensionsInvalid = false;  // implies incomplete
};
[[nodiscard]] ZoneCompleteness CheckZoneCompleteness(const common::records::ZoneRecord& r);
// The upper-cased trimmed name, as names are compared.
[[nodiscard]] std::string ZoneNameKey(const common::records::ZoneRecord& r);

// The thirteen columns of a record; `separator` is the locale's decimal separator.
[[nodiscard]] std::array<std::string, 13> ZoneColumns(const common::records::ZoneRecord& r, char separator);

// The mark by the rules of the list: a duplicate name is an error; an incomplete included zone is an
// error when its dimensions are invalid and incomplete otherwise; an excluded zone is excluded.
[[nodiscard]] ZoneMark ClassifyZone(const common::records::ZoneRecord& r, bool duplicate_name);
[[nodiscard]] ZoneMark ZoneStateIcon(ZoneCompleteness state, bool included, bool duplicate_name);

// One line per record, in record order.
[[nodiscard]] std::vector<ZoneLine> BuildZoneLines(const std::vector<common::records::ZoneRecord>& zones,
                                                   char separator);

}  // namespace pages::zone
