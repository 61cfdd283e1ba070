// file_cut.h: a table file cut back to its first rows in place. Only the lines kept are read, so dropping
// the rows appended to a large file costs what its kept lines cost, not a load and a save of it all.
#pragma once

#include <filesystem>

namespace platform::csv {

enum class FileCut {
  cut,        // the rows beyond the kept ones were dropped
  unchanged,  // fewer rows than that followed them: the file was not written
  failed,     // the file could not be read or cut (it is as it was)
};

// Keeps the column-name line (with column names on) and the first `rows` data rows of the file, whose
// lines are told apart as CsvTable loads them (a quoted cell may hold line ends), when at least
// `least_dropped` rows follow them (at least one). The file then holds exactly the bytes CsvTable's load,
// delete_rows(rows, ...) and save would leave in it.
[[nodiscard]] FileCut CutFileAfterRows(const std::filesystem::path& path, char delimiter, bool has_column_names,
                                       int rows, int least_dropped = 1);

}  // namespace platform::csv
