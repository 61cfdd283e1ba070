// decimal_cell.cpp: reading and writing the text of a plain decimal.
#include "platform/csv/decimal_cell.h"


namespace platform::csv {

// One pass gathers whole and fraction digits into a single number: "-12.345" gives digits 12345,
// decimals 3, negative set. The caller's value is written only on success.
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
    // The count runs on into the fraction, so both parts share the limit of nine digits.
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
    // Refuses "1." and anything left after the fraction, as in "1.5e3".
    if (p != end || d.decimals == 0) return false;
  }
  // Nine digits can still overflow the code's 28 bits: 268435455 passes, 268435456 does not.
  if (digits > kMaxDecimalDigits) return false;
  d.digits = static_cast<std::uint32_t>(digits);
  if (!decimal_fits(d, delimiter)) return false;
  value = d;
  return true;
}

}  // namespace platform::csv
