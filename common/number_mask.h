// number_mask.h: numbers written through a number mask, as the system's protocols and certificate
// inputs print their values ("###0.00#", "####0.0", "0.000"). Reading numbers typed by the user is in
// number_text.h; plain decimal text for files is in platform/text/decimal_text.h.
#pragma once

#include <string>
#include <string_view>

namespace common {

// The value written in `mask`: "0" a digit always shown, "#" a digit shown only when significant, "."
// the place of `decimal_separator` (the user's, passed in: the process locale is never consulted).
// The single-precision value is first taken as its decimal text of 7 significant digits, and that text
// is rounded to the mask's decimals, a value exactly halfway rounding away from zero (2.25 with "0.0"
// gives 2.3, -2.25 gives -2.3). The integer part shows all its digits and at least as many as the mask
// has "0" places before the point; decimal places marked "#" after the last "0" are left out when they
// are zero ("##0.0#": 2 -> "2.0", 1.256 -> "1.26"); no thousands separator; a negative value gets a
// leading "-" unless it rounds to zero. A mask without "." gives a whole number.
// A NaN or infinite value has no text: it throws std::domain_error, so a protocol never shows a number
// computed from a fault.
[[nodiscard]] std::string FormatNumberMask(float value, std::string_view mask, char decimal_separator);

// The value as a page or a conversion stores a computed number: written in `mask` and read back, so it
// keeps the mask's decimals with FormatNumberMask's rounding (0.0365 with "0.000" gives 0.037). A NaN or
// infinite value has no text and is stored as 0.
[[nodiscard]] float ValueThroughMask(float value, std::string_view mask);

}  // namespace common
