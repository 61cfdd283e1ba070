// decimal_cell.cpp: reading and writing the text of a plain decimal.
#include "platform/csv/decimal_cell.h"

#include <cstring>

namespace platform::csv {

bool decimal_of_text(std::string_view text, char delimiter, Decimal& value) {
  const char* p = text.data();
  const char* const end = p + text.size();
  Decimal d;
  d.negative = p != end && *p == '-';
  if (d.negative) ++p;
  if (p == end || static_cast<unsigned>(*p - '0') >= 10U) return false;
  if (*p == '0' && p + 1 != end && static_cast<unsigned>(p[1] - '0') < 10U) return false;  // a leading zero
  std::uint64_t digits = 0;
  int count = 0;
  for (; p != end && static_cast<unsigned>(*p - '0') < 10U; ++p) {
    if (++count > 9) return false;
    digits = digits * 10U + static_cast<unsigned>(*p - '0');
  }
  if (p != end) {
    if (*p != '.' && *p != ',') return false;
    d.separator = *p++;
    for (; p != end && static_cast<unsigned>(*p - '0') < 10U; ++p) {
      if (++count > 9 || ++d.decimals > kMaxDecimals) return false;
      digits = digits * 10U + static_cast<unsigned>(*p - '0');
    }
    if (p != end || d.decimals == 0) return false;
  }
  if (digits > kMaxDecimalDigits) return false;
  d.digits = static_cast<std::uint32_t>(digits);
  if (!decimal_fits(d, delimiter)) return false;
  value = d;
  return true;
}

std::size_t decimal_text(const Decimal& value, char* out) {
  // Every cell of a saved result file passes here: the digits are written from the right by constant
  // divisions (multiplications), padded with zeros to one more digit than the decimals.
  const int decimals = value.decimals < 10 ? value.decimals : 9;
  char digits[12];
  char* const digits_end = digits + sizeof digits;
  char* first = digits_end;
  std::uint32_t rest = value.digits;
  do {
    *--first = static_cast<char>('0' + rest % 10U);
    rest /= 10U;
  } while (rest != 0);
  while (digits_end - first < decimals + 1) *--first = '0';
  char* p = out;
  if (value.negative) *p++ = '-';
  const std::size_t whole = static_cast<std::size_t>(digits_end - first - decimals);
  std::memcpy(p, first, whole);
  p += whole;
  if (decimals > 0) {
    *p++ = value.separator;
    std::memcpy(p, first + whole, static_cast<std::size_t>(decimals));
    p += decimals;
  }
  return static_cast<std::size_t>(p - out);
}

}  // namespace platform::csv
