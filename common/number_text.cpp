/*
 * Reads typed numbers, writes numbers as plain text, and applies the editing rules of number
 * fields. Reading runs through trim, c_number and parse_decimal, so the parser sees a checked text
 * with a point whatever the user's separator is. Writing works with a point too and puts in the
 * user's separator last. The limit warning joins a comparison with that text output, and the key
 * handlers work on the field state and key passed to them; nothing is kept between calls.
 */
#include "common/number_text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include "common/number_format.h"
#include "common/string_table.h"
#include "platform/text/decimal_text.h"

namespace common {
namespace {

// Strips blanks and tabs only; a line break stays and makes c_number refuse the text. The result
// is a view into the caller's text.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Checks the number syntax and returns it in C form ("." separator), or "" when it is not a number.
std::string c_number(std::string_view s, char sep) {
  std::string out;
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) out += s[i++];
  // Digits count on either side of the separator, so ",5" and "5," pass while a lone sign or
  // separator does not.
  bool digits = false, separator = false;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    // The cast matters: isdigit is undefined for a negative char, which a non-ASCII letter can be.
    if (std::isdigit(static_cast<unsigned char>(c))) {
      digits = true;
      out += c;
    } else if (c == sep && !separator) {
      separator = true;
      out += '.';
    } else {
      // A second separator also ends the loop here, and the length check at the end then refuses
      // the text: "1,2,3" stops at the second comma.
      break;
    }
  }
  if (!digits) return "";
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    out += 'e';
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) out += s[i++];
    bool exp_digits = false;
    for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) {
      exp_digits = true;
      out += s[i];
    }
    if (!exp_digits) return "";
  }
  // Leftover characters refuse the whole text, so "12abc" gives "" and not 12.
  return i == s.size() ? out : "";
}

}  // namespace

float TextToNumber(std::string_view text, char decimal_separator) {
  const std::string c = c_number(trim(text), decimal_separator);
  if (c.empty()) return 0.0f;
  const double v = platform::text::parse_decimal(c).value_or(0.0);
  // The bound is the largest finite float. It is tested in double because converting a larger
  // double to float is undefined; "1e39" stops here.
  if (!std::isfinite(v) || std::fabs(v) > 3.4028234663852886e38) return 0.0f;  // overflow: no number
  return static_cast<float>(v);
}

void FixDecimalSeparator(std::string& text, char decimal_separator) {
  const char other = decimal_separator == ',' ? '.' : ',';
  if (const auto pos = text.find(other); pos != std::string::npos) text[pos] = decimal_separator;
}

// A NaN compares false both ways, so the negated >= is what puts it outside; value < lower would
// let it pass.
bool IsOutsideLimits(float value, float lower, float upper) { return value > upper || !(value >= lower); }

float RoundToFourDecimals(float value) {
  if (!std::isfinite(value)) return 0.0f;
  // Through the number's own text (seven significant digits): 0.30005 is 0.3001, although the single
  // nearest to it lies a hair below the halfway point.
  const std::string text = FormatPattern(value, "####0.0000", '.');
  return static_cast<float>(platform::text::parse_decimal(text).value_or(0.0));
}

std::string PlainNumberText(double value, char decimal_separator) {
  if (!std::isfinite(value)) return "0";
  // Re-write exponent forms as plain digits, then drop trailing zeros of the fraction.
  const double rounded = platform::text::parse_decimal(platform::text::general_decimal(value, 7)).value_or(0.0);
  // Zero is taken apart because log10(0) is minus infinity, which has no int value.
  const int magnitude = rounded == 0.0 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(rounded))));
  // Keeps seven significant digits: 0.1 has magnitude -1 and gets 7 decimals, 1200 has magnitude 3
  // and gets 3, 1234568 gets none.
  const int decimals = std::max(0, 6 - magnitude);
  std::string s = platform::text::fixed_decimal(rounded, decimals);
  // Zeros are dropped only behind a point; otherwise 1200000, written without decimals, would
  // shrink to 12.
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  if (s == "-0") s = "0";
  for (char& c : s)
    if (c == '.') c = decimal_separator;
  return s;
}

}  // namespace common

// Value limits and the key handlers of number fields.

namespace common {

std::string ValueLimitsSentence(std::string_view name, double lower, double upper, char decimal_separator) {
  std::string text = str(1600);
  text += "  ";
  text += name;
  text += "  ";
  text += str(1601);
  text += "  ( " + PlainNumberText(lower, decimal_separator) + " ; " + PlainNumberText(upper, decimal_separator) + " ).";
  return text;
}

void CheckValueLimits(vbf::Host& host, std::string_view name, float value, float lower, float upper,
                      char decimal_separator) {
  if (!IsOutsideLimits(value, lower, upper)) return;
  // The float limits widen to double here, 0.1f to 0.10000000149; the seven-digit rounding in
  // PlainNumberText brings back "0,1".
  std::string text = ValueLimitsSentence(name, lower, upper, decimal_separator);
  text += "\r\n\r\n" + str(1014) + "\r\n" + str(3013);
  host.msgBox(text, vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, str(1602));
}

void SelectAllText(NumberFieldState& field) {
  field.sel_start = 0;
  field.sel_length = static_cast<int>(field.text.size());
}

void RemoveSecondSeparator(NumberFieldState& field, char decimal_separator) {
  const auto first = field.text.find(decimal_separator);
  if (first == std::string::npos || field.text.find(decimal_separator, first + 1) == std::string::npos) return;
  // Keeps the index sel_start - 1 inside the text. With "1,5," and the caret at 4, the character
  // at index 3 goes and the caret moves to 3.
  if (field.sel_start <= 0 || field.sel_start > static_cast<int>(field.text.size())) return;
  field.text.erase(static_cast<std::size_t>(field.sel_start - 1), 1);
  --field.sel_start;
  field.sel_length = 0;
}

void FilterNumericKey(vbf::Host& host, NumberFieldState& field, int& key, char decimal_separator) {
  if (key < 32) return;
  // A separator key passes even when the text already has one; the surplus is removed by this call
  // at the next key, or sooner if the caller runs RemoveSecondSeparator itself.
  RemoveSecondSeparator(field, decimal_separator);
  const bool digit = key >= '0' && key <= '9';
  const bool allowed = digit || key == decimal_separator || (key == '-' && field.sel_start == 0);
  // The typed character replaces the selection, so the test looks behind it: in "-5" a digit is
  // refused with the caret at 0, but accepted when the whole text is selected.
  const auto after = static_cast<std::size_t>(field.sel_start + field.sel_length);
  const bool before_minus = after < field.text.size() && field.text[after] == '-';
  if (!allowed || before_minus) {
    key = 0;
    host.beep();
  }
}

}  // namespace common
