// number_text.h: numbers typed by the user, read by the rules of the user's locale. The locale is
// reduced to its decimal separator ("." or ","), which the main window detects once and passes on.
// Numeric helpers that work on numbers only (powers, hourly sums) are in numeric.h.
#pragma once

#include <string>
#include <string_view>

#include "platform/host/host.h"

namespace common {

// The text as a single-precision number: optional blanks, an optional sign, digits with at most one
// `decimal_separator`, an optional exponent (e/E with sign and digits), optional blanks. Lenient by
// design: an empty text, or any text that does not convert (the other separator included), reads as 0.
float TextToNumber(std::string_view text, char decimal_separator);

// Replaces the first separator of the wrong kind by `decimal_separator`; changes at most one character.
void FixDecimalSeparator(std::string& text, char decimal_separator);

// True when the value is above `upper` or not at least `lower` (so a NaN value is outside).
bool IsOutsideLimits(float value, float lower, float upper);

// The value rounded to four decimals through its "####0.0000" text; 0 when that fails (NaN, infinity).
float RoundToFourDecimals(float value);

// A number as plain decimal text with up to seven significant digits and the locale's separator, as
// the value-limit warning writes its limits: 0.1 -> "0,1", 1200 -> "1200", 1e-8 -> "0,00000001".
std::string PlainNumberText(double value, char decimal_separator);

// Shows the value-limits warning (title text 1602, exclamation icon, OK) when the value is not within
// lower..upper; the value itself is never changed or refused. `name` is the quantity as the page names it.
void CheckValueLimits(vbf::Host& host, std::string_view name, float value, float lower, float upper,
                      char decimal_separator);
// The warning's first sentence: "Zadaná hodnota  <name>  leží mimo běžné fyzikální meze:  ( lower ; upper )."
[[nodiscard]] std::string ValueLimitsSentence(std::string_view name, double lower, double upper, char decimal_separator);

// The part of a number field that its key handlers look at: the text, the caret (= selection start,
// counted in characters from 0) and the selection length.
struct NumberFieldState {
  std::string text;
  int sel_start = 0;
  int sel_length = 0;
};

// Whole text selected, as a number field does on getting the focus.
void SelectAllText(NumberFieldState& field);

// When the text holds the separator twice, deletes the character just before the caret (the caret
// moves one place left); nothing when the caret stands at the start.
void RemoveSecondSeparator(NumberFieldState& field, char decimal_separator);

// Key filter of a number field for the typed character `key` (0 after the call: the key is cancelled,
// with a beep). Control keys pass; digits and the separator pass; "-" only at the start; nothing can
// be typed in front of a minus sign.
void FilterNumericKey(vbf::Host& host, NumberFieldState& field, int& key, char decimal_separator);

}  // namespace common
