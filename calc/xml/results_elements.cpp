// results_elements.cpp: the element writer of the results file's sections.
#include "calc/xml/results_elements.h"

#include "calc/model/protocol_texts.h"
#include "calc/xml/result_numbers.h"

namespace calc {

using platform::xml::Node;

// Appends named values to the results tree and adds up the monthly series that go into them. A
// writer holds one parent node, and each writer opened from it shares its status flag, so a
// failure deep in a section shows in ok() of the writer it started from. Nothing throws or stops
// on a refused element: the flag goes false and the calls go on. Sums are formed in double and
// turned into text only at the end.
Series13 Widened(const Monthly13& values) { return SumOf({&values}); }

// Each value is widened before it is added, so adding brings no rounding to Single. An empty list
// gives thirteen zeros.
Series13 SumOf(std::initializer_list<const Monthly13*> series) {
  Series13 sum{};
  for (const Monthly13* s : series)
    for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += static_cast<double>((*s)[i]);
  return sum;
}

Series13 SumOf(std::initializer_list<const MonthlySum13*> series) {
  Series13 sum{};
  for (const MonthlySum13* s : series)
    for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += static_cast<double>((*s)[i]);
  return sum;
}

// Starts a status of its own: two writers made this way do not see each other's failures, even on
// the same node.
ElementWriter::ElementWriter(Node parent, char decimal_separator)
    : ElementWriter(parent, decimal_separator, std::make_shared<bool>(true)) {}

ElementWriter::ElementWriter(Node parent, char separator, std::shared_ptr<bool> ok)
    : parent_(parent), separator_(separator), ok_(std::move(ok)) {
  if (!parent_) *ok_ = false;
}

std::optional<Node> ElementWriter::Append(std::string_view name) {
  if (!parent_) return std::nullopt;
  auto child = parent_.append_element(name);
  if (!child) *ok_ = false;
  return child;
}

void ElementWriter::Text(std::string_view name, const std::string& value) {
  // An empty value leaves an element without text and counts as success.
  auto child = Append(name);
  if (child && !value.empty() && !child->set_text(value)) *ok_ = false;
}

void ElementWriter::Fixed(std::string_view name, float value, int decimals) {
  Text(name, FixedText(value, decimals, separator_));
}

void ElementWriter::General(std::string_view name, double value) { Text(name, GeneralText(value, separator_)); }

void ElementWriter::Integer(std::string_view name, long long value) { Text(name, std::to_string(value)); }

void ElementWriter::YesNo(std::string_view name, bool value) { Text(name, value ? "YES" : "NO"); }

ElementWriter ElementWriter::Child(std::string_view name) {
  // When the element is refused, the new writer gets an empty node: its calls then do nothing, and
  // the shared status stays false.
  return ElementWriter(Append(name).value_or(Node{}), separator_, ok_);
}

ElementWriter ElementWriter::ChildWithValue(std::string_view name, const std::string& value) {
  auto child = Append(name);
  if (child && !value.empty() && !child->set_text(value)) *ok_ = false;
  return ElementWriter(child.value_or(Node{}), separator_, ok_);
}

void ElementWriter::AnnualAndMonths(std::string_view prefix, const Series13& values, double divisor) {
  const std::string base(prefix);
  General(base + "_Annual", values[0] / divisor);
  for (std::size_t m = 1; m <= 12; ++m) General(Numbered(base + "_Month", m), values[m] / divisor);
}

std::string Numbered(std::string_view base, std::size_t number) { return std::string(base) + std::to_string(number); }

}  // namespace calc
