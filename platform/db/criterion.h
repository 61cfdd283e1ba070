// criterion.h: the search criterion of FindFirst: a column, a comparison and a value. The value is
// never spliced into SQL text, so a name with quotes in it is just a name. Comparison follows the
// classic database engine: texts compare without regard to letter case (also Czech letters with
// diacritics), numbers numerically, and null matches nothing.
#pragma once

#include <string>

#include "platform/db/db_value.h"

namespace platform::db {

enum class Compare { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

struct Criterion {
  std::string column;
  Compare compare = Compare::Equal;
  Value value;
};

// Does a field holding `field` satisfy "field <compare> criterion"? A text compared with a number
// matches only when the text is that number.
bool satisfies(const Value& field, Compare compare, const Value& criterion);

// Case fold of a UTF-8 text for comparison: ASCII letters and the Latin-1 and Latin Extended-A
// letters (all Czech and Slovak letters) to lower case.
std::string fold_case(const std::string& utf8);

}  // namespace platform::db
