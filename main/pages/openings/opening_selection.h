// opening_selection.h: what the opening selection offers for one opaque construction: the openings of
// the zone's file (base + "O" + NN) with the construction's orientation, a positive area and an id up
// to 9,999,999 that no other construction of the zone holds, ticked when the construction holds them;
// and the deletion of an opening from the file (the file's only record is blanked instead).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/records/transparent_record.h"

namespace pages::openings {

// The most openings one construction holds.
inline constexpr int kMaxOpeningsPerConstruction = 100;

struct SelectableOpening {
  bool included = true;   // the opening takes part in the calculation
  std::string text;       // type name, or "type : comment"
  std::string orientation;
  std::string dimensions;
  std::string count;
  std::string area;       // 0 in the fixed format for an opening left out of the calculation
  std::string id;
  bool ticked = false;
};

// The short orientation names of the selection ("Východ", "JV", ... "Neznámá"; empty beyond 9).
[[nodiscard]] std::string OrientationName(int code);

// The row of one opening record.
[[nodiscard]] SelectableOpening OpeningRowOf(const common::records::TransparentRecord& r, char separator);

// The rows of the zone's openings in file order; nullopt when the file exists but cannot be read. A
// missing or empty file gives no rows.
[[nodiscard]] std::optional<std::vector<SelectableOpening>> SelectableOpenings(
    const std::filesystem::path& openingFile, const std::vector<float>& usedIds, const std::vector<float>& forbiddenIds,
    int orientation, char separator);

// The blank opening a file's only record becomes when its opening is deleted (every other field kept).
void ResetOpeningRecord(common::records::TransparentRecord& r);

// The largest opening id in the task's opening files (base + "O" + NN of every zone); 0 without any.
[[nodiscard]] float LargestOpeningId(const std::filesystem::path& taskBase);

enum class DeleteOutcome { Deleted, Blanked, OnlyRecord, Unreadable };

// Deletes the first record carrying `id` (within 0.01) through a temporary file that replaces the file
// only when complete. A file of one record is blanked when `blankLastRecord`, else left (OnlyRecord).
[[nodiscard]] DeleteOutcome DeleteOpening(const std::filesystem::path& openingFile, float id, bool blankLastRecord);

}  // namespace pages::openings
