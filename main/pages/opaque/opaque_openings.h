// opaque_openings.h: the openings placed in an opaque construction, read from the zone's file of
// openings (base + "O" + zone, TransparentRecord): the rows of the page's opening list, the net area
// after deducting them, and the include flags of openings switched with their construction. An opening
// is found by its id within 0.01.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vbf {
class Host;
}

namespace pages::opaque {

// The zone's file of openings beside the page file base + "S" + NN (base + "O" + NN).
[[nodiscard]] std::filesystem::path OpeningFileOf(const std::filesystem::path& pageFile);

struct OpeningRow {
  std::string name;        // type name, or "type : comment"
  std::string dimensions;  // "1,50 x 1,20"
  std::string count;       // "2"
  std::string area;        // width x height x count, "0,00" when not included
  std::string id;          // the id as a number text
  std::string orientation; // the orientation code as text
  bool included = true;
};

enum class OpeningFileState { Usable, Absent, Unreadable };

// One row per id found (an id listed twice gives two rows); an id without a record gives none. An absent
// file or one of another length gives no rows (Absent); one that cannot be read, after the shared
// retry offer on a file error was given up, Unreadable.
[[nodiscard]] std::vector<OpeningRow> ReadOpeningRows(vbf::Host& host, const std::filesystem::path& openingFile,
                                                      const std::vector<float>& ids, char separator,
                                                      OpeningFileState* state = nullptr);

// The gross area less the rows' areas as shown (two decimals); negative when the openings are larger
// by more than the rounding of those two decimals, 0 when they fill it.
[[nodiscard]] double NetAreaOf(double gross, const std::vector<OpeningRow>& rows, char separator);

// Like openings of every included record carrying the id (all of them, not only the first). A file
// that exists with a whole number of records is opened with the shared retry offer on a file error;
// giving up counts 0.
[[nodiscard]] int CountIncludedOpenings(vbf::Host& host, const std::filesystem::path& openingFile, float id);

// The zone's openings read once, for counting the openings of many constructions (the overview list).
class IncludedOpeningCounts {
 public:
  IncludedOpeningCounts(vbf::Host& host, const std::filesystem::path& openingFile);
  [[nodiscard]] int operator()(float id) const;

 private:
  std::vector<std::pair<float, int>> included_;  // id and count of each included record
};

// The include flag of the first record carrying the id, written in place. The file is opened with the
// shared retry offer on a file error. False only when the file exists with a valid length but the
// user gave up opening it, or it cannot be read or written.
bool SetOpeningIncluded(vbf::Host& host, const std::filesystem::path& openingFile, float id, bool included);

// The text of an opening id as the construction keeps it in its id list.
[[nodiscard]] std::string OpeningIdText(float id, char separator);

}  // namespace pages::opaque
