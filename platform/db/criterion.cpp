// criterion.cpp: evaluation of FindFirst criteria against field values.
#include "platform/db/criterion.h"

#include "platform/text/utf8.h"

namespace platform::db {
namespace {

int sign(double d) { return d < 0 ? -1 : (d > 0 ? 1 : 0); }

// order is negative, zero or positive for field before, equal to or after criterion, so one
// three-way result answers all six comparisons.
bool holds(int order, Compare compare) {
  switch (compare) {
    case Compare::Equal: return order == 0;
    case Compare::NotEqual: return order != 0;
    case Compare::Less: return order < 0;
    case Compare::LessOrEqual: return order <= 0;
    case Compare::Greater: return order > 0;
    case Compare::GreaterOrEqual: return order >= 0;
  }
  return false;
}

bool is_numeric(const Value& v) {
  return std::holds_alternative<std::int64_t>(v) || std::holds_alternative<double>(v);
}

}  // namespace

std::string fold_case(const std::string& utf8) { return platform::text::to_lower(utf8); }

bool satisfies(const Value& field, Compare compare, const Value& criterion) {
  // Tested before compare is looked at, so NotEqual against null is false too.
  if (is_null(field) || is_null(criterion)) return false;
  // One numeric side makes the comparison numeric: text "101" equals the number 101. A text that
  // to_number cannot turn into a number satisfies nothing, not even NotEqual.
  if (is_numeric(field) || is_numeric(criterion)) {
    const std::optional<double> a = to_number(field);
    const std::optional<double> b = to_number(criterion);
    if (!a || !b) return false;
    return holds(sign(*a - *b), compare);
  }
  // Less and Greater follow the bytes of the folded texts, not Czech order: "č" comes after "z"
  // here.
  const std::string a = fold_case(to_text(field));
  const std::string b = fold_case(to_text(criterion));
  return holds(a.compare(b) < 0 ? -1 : (a == b ? 0 : 1), compare);
}

}  // namespace platform::db
