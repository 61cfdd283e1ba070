// czech_collation.h: the SQL helpers every catalogue connection carries. The collation CS_CZ orders
// texts as Czech dictionaries do (ICU's Czech collator: "ch" after "h", Č after C, Ř after R, Š after
// S, Ž after Z), so "ORDER BY Kategorie COLLATE CS_CZ, nazev COLLATE CS_CZ" lists a catalogue in the
// order its users expect. The function FOLD(text) is the case fold of FindFirst (fold_case), so a
// statement can select rows exactly as a find would match them.
#pragma once

#include <string_view>

#include <sqlite3.h>

namespace platform::db {

inline constexpr std::string_view kCzechCollation = "CS_CZ";
inline constexpr std::string_view kFoldFunction = "FOLD";

namespace detail {
// Registers CS_CZ and FOLD on a connection; false when SQLite or ICU refused.
[[nodiscard]] bool register_catalogue_sql(sqlite3* handle);
}  // namespace detail

// Compares two UTF-8 texts by the Czech collation: negative, zero or positive.
[[nodiscard]] int czech_compare(std::string_view a, std::string_view b);

}  // namespace platform::db
