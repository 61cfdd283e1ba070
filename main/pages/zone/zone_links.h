// zone_links.h: the zone numbers of the zone-interface file (base + "DT3") follow inserted and deleted
// zones. The file is handled as bytes: whole records only, the part after the last whole record
// dropped, as the record file is read.
#pragma once

#include <vector>

namespace pages::zone {

// Zone `position` was inserted: every stored zone number at or above it rises by one.
[[nodiscard]] std::vector<char> ShiftZoneLinksUp(const std::vector<char>& file, int position);

// Zone `deleted` was removed: its interfaces go, the numbers above it fall by one. A file that held
// records keeps at least one: when the last one would go it stays as an empty interface of zone 1
// with zone 1 (its zones, flows, constructions and bridges reset; comments and codes kept).
[[nodiscard]] std::vector<char> RemoveZoneLinks(const std::vector<char>& file, int deleted);

}  // namespace pages::zone
