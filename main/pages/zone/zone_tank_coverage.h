// zone_tank_coverage.h: the sources that cover the storage tanks of a kind of system, kept in the
// kind's hidden data grid: rows 14..18 are tanks 1..5, pair k (1..9) is the source name in column
// 2k − 1 and its share in column 2k; the same source stands in the same pair of every tank row.
// Rows 5..3N + 4 (column 1) hold the sources of the kind's N systems.
#pragma once

#include <string_view>

namespace vbf {
class Grid;
}

namespace pages::zone {

// Removes pair p (1..9) from every tank row: the later pairs move one place to the front (trimmed),
// the last pair is emptied. Column 19 stays.
void RemoveCoveragePair(vbf::Grid& grid, int p);

enum class CoverageSync { AddSource = 1, SystemsChanged = 2, SourceRemoved = 3 };

// Brings the pairs in line with the sources of the first `systems` systems: AddSource appends `name`,
// SystemsChanged appends every source of those systems (each new source once, share "0", no more
// than nine pairs); then every pair whose source no system uses any more is removed. Names compare
// trimmed and without letter case.
void SyncTankSources(vbf::Grid& grid, int systems, CoverageSync mode, std::string_view name = {});

}  // namespace pages::zone
