// file_number.h: the one rule for a number read from one of the system's files (hourly zone,
// climate and profile files, cells that hold numbers). A number is optional blanks, an optional sign,
// digits with "." or "," as the decimal separator, an optional exponent and optional blanks, and its
// value is finite in single precision. "nan", "inf" and "infinity" are texts, not numbers, and so is
// a value beyond the range of a Single: none of them may ever reach a result.
#pragma once

#include <optional>
#include <string_view>

namespace common {

// The number of the text; nullopt for a blank text or any text that is no number by the rule above.
[[nodiscard]] std::optional<float> FileNumber(std::string_view text);

// The quick way for the cells of the hourly files, nearly all of which are plain numbers: the number of
// a text std::from_chars takes whole and finite, which is the value FileNumber gives it (such a text has
// no blanks, sign, comma, quotes or words); nullopt for every other text, which FileNumber then decides.
[[nodiscard]] std::optional<float> PlainFileNumber(std::string_view text);

// The quickest way, for a short decimal alone ("-12.345" or "-12,345": up to 2^24 as a whole number of
// its digits, up to 10 decimals): the value FileNumber gives it; nullopt for every other text.
[[nodiscard]] std::optional<float> ShortFileNumber(std::string_view text);

}  // namespace common
