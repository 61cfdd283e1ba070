#include "calc/model/protocol_texts.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "platform/text/decimal_text.h"


namespace calc {

namespace {

constexpr std::array<const char*, 46> kProfileNames = {
    "Obytné zóny - RD - byt", "Obytné zóny - BD - byt", "Obytné zóny - komunikace a vybavení",
    "Admin.budovy - velkoplošná kancelář", "Admin.budovy - oddělené kanceláře", "Admin.budovy - zasedací místnosti",
    "Admin.budovy - komunikace", "Admin.budovy - skladby, archívy", "Školky - pobytové prostory", "Školy - učebny",
    "Školy - kabinety, administrativa", "Školy - posluchárny", "Školy - chodby, komunikace",
    "Školy - tělocvičny, sportoviště", "Školy - jídelny, kantýny", "Školy - kuchyně, přípravny jídel", "Školy - šatny",
    "Zdrav.zařízení - pokoje pro pacienty", "Zdrav.zařízení - ordinace (poliklinika)",
    "Zdrav.zařízení - ordinace (nemocnice)", "Zdrav.zařízení - chodby (poliklinika)",
    "Zdrav.zařízení - chodby (nemocnice)", "Zdrav.zařízení - operační sály", "Zdrav.zařízení - kuchyně",
    "Ubyt.zařízení - pokoje", "Ubyt.zařízení - chodby, komunikace", "Ubyt.zařízení - restaurace",
    "Ubyt.zařízení - kuchyně", "Ubyt.zařízení - suché sklady bez osob", "Sport.zařízení - sportovní plochy",
    "Sport.zařízení - hlediště", "Sport.zařízení - šatny, umývárny", "Sport.zařízení - komunikace, chodby",
    "Sport.zařízení - bazénové haly", "Sport.zařízení - šatny v bazénech", "Obchody - prodejní plochy",
    "Obchody - šatny, sociální zařízení", "Obchody - sklady (trv. pobyt osob)", "Obchody - sklady (bez pobytu osob)",
    "Obchody - sklady potravin (chladné)", "Kulturní provozy - hlediště", "Kulturní provozy - jeviště",
    "Kulturní provozy - výstavní prostory", "Kulturní provozy - šatny, převlékárny",
    "Ost.provozy - hromadné garáže", "Ost.provozy - obecný profil",
};

std::string ByMagnitude(std::string_view unit, std::string_view substitute, float x, char sep,
                        std::array<float, 3> limits) {
  if (IsPracticallyZero(x)) return std::string(substitute);
  int decimals = 3;
  if (x >= limits[2]) decimals = 0;
  else if (x >= limits[1]) decimals = 1;
  else if (x >= limits[0]) decimals = 2;
  return FixedText(x, decimals, sep) + std::string(unit);
}

}  // namespace

bool IsPracticallyZero(float x) { return std::fabs(x) < 0.00001f; }

namespace {

// "0", "0,0", "0,00", ...: the text of a plain zero, which most energy cells of most hours hold.
std::string ZeroText(int decimals, char decimal_separator) {
  if (decimals <= 0) return "0";
  std::string text(static_cast<std::size_t>(decimals) + 2, '0');
  text[1] = decimal_separator;
  return text;
}

std::string WithSeparator(const char* first, const char* last, char decimal_separator) {
  std::string text(first, last);
  for (char& c : text)
    if (c == '.') c = decimal_separator;
  return text;
}

}  // namespace

// The rule of every number text: the value rounded to 7 significant digits first, then written in fixed
// notation (exponent notation from 1e7 up). The second rounding works on those seven decimal digits, a
// half of the last place going away from zero as a hand calculation does: 10.125 with two decimals is
// 10.13 and 0.0045 with three is 0.005, not the 10.12 and 0.004 of the binary values next to them.
// SevenDigitText below takes the same text the quick way and hands back here where it cannot be sure of
// the first rounding.
std::string FixedTextByConversion(float x, int decimals, char decimal_separator) {
  char seven_digits[32];
  const auto scientific = std::to_chars(seven_digits, seven_digits + sizeof seven_digits, static_cast<double>(x),
                                        std::chars_format::scientific, 6);
  double rounded = 0.0;
  std::from_chars(seven_digits, scientific.ptr, rounded);
  if (!std::isfinite(x) || std::fabs(rounded) >= 1e7) return WithSeparator(seven_digits, scientific.ptr, decimal_separator);
  const int places = std::max(decimals, 0);
  const double value =
      platform::text::round_decimal_text(static_cast<double>(x), places, platform::text::HalfRounding::kAwayFromZero);
  char fixed[64];  // below 1e7 with a few decimals; the double nearest the rounded decimal writes its digits
  const auto text = std::to_chars(fixed, fixed + sizeof fixed, value, std::chars_format::fixed, places);
  if (text.ec != std::errc()) return {};
  return WithSeparator(fixed, text.ptr, decimal_separator);
}

namespace {

constexpr std::array<std::uint64_t, 20> kTens = {1ULL,
                                                 10ULL,
                                                 100ULL,
                                                 1000ULL,
                                                 10000ULL,
                                                 100000ULL,
                                                 1000000ULL,
                                                 10000000ULL,
                                                 100000000ULL,
                                                 1000000000ULL,
                                                 10000000000ULL,
                                                 100000000000ULL,
                                                 1000000000000ULL,
                                                 10000000000000ULL,
                                                 100000000000000ULL,
                                                 1000000000000000ULL,
                                                 10000000000000000ULL,
                                                 100000000000000000ULL,
                                                 1000000000000000000ULL,
                                                 10000000000000000000ULL};

// 10^k as a double, exact for 0 <= k <= 22.
double ExactTen(int k) {
  static constexpr auto kPowers = [] {
    std::array<double, 23> p{};
    p[0] = 1.0;
    for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10.0;
    return p;
  }();
  return kPowers[static_cast<std::size_t>(k)];
}

// ilogb of a positive normal double (every float is one), read from its bits without the library call.
int BinaryExponent(double magnitude) {
  return static_cast<int>((std::bit_cast<std::uint64_t>(magnitude) >> 52) & 0x7FF) - 1023;
}

// How the value scaled to a decimal exponent falls: to seven digits, on a tie of their rounding, or
// below or above the seven-digit range (the exponent then is one too large or too small).
enum class SevenDigitScale { digits, tie, below, above };

// The value scaled by 10^(6 - e) (|6 - e| <= 22, one exactly rounded product or quotient of exact
// doubles, whose error stays below 1e-9 of the last digit) and rounded to whole digits, unless it lies
// within 1e-6 of a half (where the rounding needs the exact conversion). Inline (forced): the quick
// scaling of every number cell passes here.
[[gnu::always_inline]] inline SevenDigitScale SevenDigitsAt(double magnitude, int e, std::uint64_t& digits) {
  const int k = 6 - e;
  const double scaled = k >= 0 ? magnitude * ExactTen(k) : magnitude / ExactTen(-k);
  if (scaled < 1e6) return SevenDigitScale::below;
  if (scaled >= 1e7) return SevenDigitScale::above;
  // At least 2^19 and below 2^24, the scaled value is a whole number of 2^-33: its whole digits and its
  // fraction are read from the 64-bit integer of 2^-33 units, exactly, without a conversion back.
  const auto units = static_cast<std::uint64_t>(scaled * 0x1p33);
  constexpr std::uint64_t kHalf = std::uint64_t{1} << 32;
  constexpr std::uint64_t kTieUnits = 8589;  // 1e-6 (as a double) is 8589.93 units
  const std::uint64_t fraction = units & (2 * kHalf - 1);
  if (fraction - (kHalf - kTieUnits) <= 2 * kTieUnits) return SevenDigitScale::tie;
  digits = (units >> 33) + (fraction > kHalf ? 1 : 0);
  return SevenDigitScale::digits;
}

// The smallest double at or above 10^n, by n + 15 (n = -15..7): a value below it has a decimal exponent
// below n. Above 10^n where that is no double (nothing is lost: a value between them goes the long way).
constexpr auto kTenOrAbove = [] {
  std::array<double, 23> t{};
  for (int n = -15; n <= 7; ++n) {
    double ten = 1.0;
    for (int i = 0; i < (n < 0 ? -n : n); ++i) ten *= 10.0;  // exact up to 10^22
    t[static_cast<std::size_t>(n + 15)] =
        n >= 0 ? ten : std::bit_cast<double>(std::bit_cast<std::uint64_t>(1.0 / ten) + 1);  // the next double up
  }
  return t;
}();

// The digits found at decimal exponent e as SevenDigits gives them: a rounding up to 10^7 is 10^6 at the
// next exponent.
[[gnu::always_inline]] inline bool SevenDigitsFound(int e, std::uint64_t& digits, int& exponent) {
  exponent = e;
  if (digits == kTens[7]) {
    digits = kTens[6];
    ++exponent;
  }
  return true;
}

// SevenDigits from the exponent `guess` on, trying the scales next to it: the way for a value the first
// guess does not settle. Out of line, so that the quick way stays small where it is inlined.
[[gnu::noinline]] bool SevenDigitsSearched(double magnitude, int guess, std::uint64_t& digits, int& exponent) {
  int e = guess;
  for (int attempt = 0; attempt < 4; ++attempt) {
    if (6 - e < -22 || 6 - e > 22) return false;
    switch (SevenDigitsAt(magnitude, e, digits)) {
      case SevenDigitScale::below: --e; continue;
      case SevenDigitScale::above: ++e; continue;
      case SevenDigitScale::tie: return false;
      case SevenDigitScale::digits: break;
    }
    return SevenDigitsFound(e, digits, exponent);
  }
  return false;
}

// A positive value as seven significant digits: value ~ digits * 10^(exponent - 6) with
// 1e6 <= digits < 1e7; false when the scaled value lies close to a half (the rounding then needs the
// exact conversion) or the scale is out of the exact range. Inline (forced) into the code of a result
// cell, whose digits and exponent then stay in registers.
[[gnu::always_inline]] inline bool SevenDigits(double magnitude, std::uint64_t& digits, int& exponent) {
  // First guess of the decimal exponent from the binary one (1233 / 4096 is just above log10 2); it is
  // at most one too small, and the table of powers tells which: the scaling is then done once, as the
  // search would do it last.
  const int guess = (BinaryExponent(magnitude) * 1233) >> 12;
  if (guess >= -16 && guess <= 6) {
    const int e = guess + (magnitude >= kTenOrAbove[static_cast<std::size_t>(guess + 16)] ? 1 : 0);
    switch (SevenDigitsAt(magnitude, e, digits)) {
      case SevenDigitScale::digits: return SevenDigitsFound(e, digits, exponent);
      case SevenDigitScale::tie: return false;
      default: break;  // a value at a power of ten the table does not hold exactly: searched from the guess
    }
  }
  return SevenDigitsSearched(magnitude, guess, digits, exponent);
}

// The seven digits rounded to whole units of kUnit, a half away from zero (the digits are the magnitude).
template <std::uint32_t kUnit>
bool RoundedToUnit(std::uint32_t seven, std::uint64_t& scaled) {
  const std::uint32_t whole = seven / kUnit;
  const std::uint32_t rest = seven - whole * kUnit;
  scaled = whole + (rest >= kUnit / 2 ? 1 : 0);
  return true;
}

// The digits of the text FixedTextByConversion writes, sign apart: value = scaled * 10^-decimals; false
// where only the exact conversion can tell (exponent notation, a seven-digit rounding too close to a half,
// a scale out of range) and for zero. Inline (forced) into the code of a result cell, which every number cell of a
// run's result lines takes.
[[gnu::always_inline]] inline bool SevenDigitScaled(float x, int decimals, std::uint64_t& scaled) {
  if (!std::isfinite(x) || x == 0.0f || decimals < 0 || decimals > 9) return false;
  std::uint64_t digits = 0;
  int exponent = 0;
  if (!SevenDigits(std::fabs(static_cast<double>(x)), digits, exponent) || exponent >= 7) return false;
  // The rounded value is digits * 10^-places; rounding those digits once more to `decimals` places, a half
  // away from zero, gives the digits FixedTextByConversion writes.
  const int places = 6 - exponent;
  scaled = 0;
  if (places <= decimals) {
    scaled = digits * kTens[static_cast<std::size_t>(decimals - places)];
  } else if (const int drop = places - decimals; drop <= 7) {
    // Seven digits fit 32 bits; each unit a constant, so that the division is a multiplication.
    const auto seven = static_cast<std::uint32_t>(digits);
    switch (drop) {
      case 1: return RoundedToUnit<10U>(seven, scaled);
      case 2: return RoundedToUnit<100U>(seven, scaled);
      case 3: return RoundedToUnit<1000U>(seven, scaled);
      case 4: return RoundedToUnit<10000U>(seven, scaled);
      case 5: return RoundedToUnit<100000U>(seven, scaled);
      case 6: return RoundedToUnit<1000000U>(seven, scaled);
      default: return RoundedToUnit<10000000U>(seven, scaled);
    }
  }  // more than 7 places dropped: below half a unit of the last decimal, so zero
  return true;
}

// The quick way to the text FixedTextByConversion writes, into `out`; the length, or 0 where only the
// exact conversion can tell.
std::size_t SevenDigitText(float x, int decimals, char decimal_separator, char (&out)[48]) {
  std::uint64_t scaled = 0;  // the text's digits: value = scaled * 10^-decimals
  if (!SevenDigitScaled(x, decimals, scaled)) return 0;
  char* p = out;
  if (x < 0.0f) *p++ = '-';
  const std::uint64_t unit = kTens[static_cast<std::size_t>(decimals)];
  p = std::to_chars(p, out + sizeof out, scaled / unit).ptr;
  if (decimals > 0) {
    *p++ = decimal_separator;
    std::uint64_t fraction = scaled % unit;
    for (int i = decimals - 1; i >= 0; --i) {
      p[i] = static_cast<char>('0' + fraction % 10);
      fraction /= 10;
    }
    p += decimals;
  }
  return static_cast<std::size_t>(p - out);
}

}  // namespace

// Runs for every number cell of the hourly results: the quick way has no intermediate texts and the
// result stays short enough to live inside the string itself.
std::string FixedText(float x, int decimals, char decimal_separator) {
  if (x == 0.0f && !std::signbit(x)) return ZeroText(decimals, decimal_separator);  // -0 keeps its sign
  char text[48];
  if (const std::size_t length = SevenDigitText(x, decimals, decimal_separator, text)) return std::string(text, length);
  return FixedTextByConversion(x, decimals, decimal_separator);
}

namespace detail {

std::uint32_t NonZeroFixedDecimalCode(float x, int decimals) {
  std::uint64_t scaled = 0;
  if (!SevenDigitScaled(x, decimals, scaled) || scaled > platform::csv::kMaxDecimalDigits)
    return platform::csv::kEmptyDecimalCode;
  return platform::csv::decimal_code(
      {static_cast<std::uint32_t>(scaled), static_cast<std::uint8_t>(decimals), std::signbit(x), '.'});
}

}  // namespace detail

std::string FormatOrDashes3(float x, char sep) { return IsPracticallyZero(x) ? "-----" : FixedText(x, 3, sep); }
std::string FormatOrDashes2(float x, char sep) { return IsPracticallyZero(x) ? "-----" : FixedText(x, 2, sep); }
std::string FormatOrDashes(std::string_view unit, float x, char sep) {
  return IsPracticallyZero(x) ? "-----" : FixedText(x, 3, sep) + std::string(unit);
}
std::string FormatOrText(std::string_view substitute, float x, char sep) {
  return IsPracticallyZero(x) ? std::string(substitute) : FixedText(x, 3, sep);
}
std::string FormatIntOrDashes(std::string_view unit, float x, char sep) {
  return IsPracticallyZero(x) ? "---" : FixedText(x, 0, sep) + std::string(unit);
}
std::string FormatValueUnit(std::string_view unit, std::string_view substitute, float x, char sep) {
  return ByMagnitude(unit, substitute, x, sep, {99999.0f, 999999.0f, 9999999.0f});
}
std::string FormatValueUnit2(std::string_view unit, std::string_view substitute, float x, char sep) {
  return ByMagnitude(unit, substitute, x, sep, {100.0f, 1000.0f, 10000.0f});
}

std::string EscapeQuotes(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c == '\'') c = '"';
  return out;
}

std::string CommaToPoint(std::string_view text) {
  std::string out(text);
  if (const auto comma = out.find(','); comma != std::string::npos) out[comma] = '.';
  return out;
}

void UsageProfileName(int number, std::string& name) {
  if (number >= 0 && number < static_cast<int>(kProfileNames.size())) name = kProfileNames[static_cast<std::size_t>(number)];
}

void ResidentialProfileName(int number, std::string& name) {
  if (number >= 0 && number <= 2) name = kProfileNames[static_cast<std::size_t>(number)];
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipDigits(std::string_view t, std::size_t i) {
  while (i < t.size() && IsDigit(t[i])) ++i;
  return i;
}

// The text with its decimal separator as a point when it has the form
// [sign] digits [separator digits] [e [sign] digits] with at least one digit before the exponent.
std::optional<std::string> CanonicalNumber(std::string_view t, char separator) {
  std::string out;
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) out += t[i++];
  std::size_t digits_from = i;
  i = SkipDigits(t, i);
  std::size_t mantissa_digits = i - digits_from;
  out.append(t.substr(digits_from, i - digits_from));
  if (i < t.size() && t[i] == separator) {
    out += '.';
    digits_from = ++i;
    i = SkipDigits(t, i);
    mantissa_digits += i - digits_from;
    out.append(t.substr(digits_from, i - digits_from));
  }
  if (mantissa_digits == 0) return std::nullopt;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    out += 'e';
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) out += t[i++];
    digits_from = i;
    i = SkipDigits(t, i);
    if (i == digits_from) return std::nullopt;
    out.append(t.substr(digits_from, i - digits_from));
  }
  if (i != t.size()) return std::nullopt;
  return out;
}

}  // namespace

std::optional<double> TextToFloat(std::string_view text, char decimal_separator) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
  const std::optional<std::string> canonical = CanonicalNumber(text, decimal_separator);
  if (!canonical) return std::nullopt;
  const char* first = canonical->data();
  if (*first == '+') ++first;  // from_chars takes no plus sign
  double value = 0;
  const auto [end, error] = std::from_chars(first, canonical->data() + canonical->size(), value);
  if (error != std::errc() || end != canonical->data() + canonical->size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

}  // namespace calc
