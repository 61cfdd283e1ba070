/*
 * Turns numbers into the texts of protocols and back, and looks up standard profile names. The
 * formatting functions first replace a practically zero value by dashes or a substitute text, then
 * leave digits and separator to FixedText. They differ in the number of decimals, which is fixed
 * or chosen by magnitude, and in the unit appended. Reading goes the other way: TextToFloat trims
 * the text, has its form checked and its separator made a point, and only then converts it. The
 * decimal separator is a parameter throughout, so no result depends on the process locale.
 */
#include "calc/frame/protocol_texts.h"

#include <array>
#include <charconv>
#include <cmath>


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

// The limits must ascend, because they are tested from the largest down. With 100, 1000 and 10000,
// the value 150.25 passes only the first and gets two decimals, "150,25". The comparison is
// signed, so a negative value passes none of them and keeps three decimals: -5000 gives
// "-5000,000".
std::string ByMagnitude(std::string_view unit, std::string_view substitute, float x, char sep,
                        std::array<float, 3> limits) {
  // The substitute stands alone, without the unit.
  if (IsPracticallyZero(x)) return std::string(substitute);
  int decimals = 3;
  if (x >= limits[2]) decimals = 0;
  else if (x >= limits[1]) decimals = 1;
  else if (x >= limits[0]) decimals = 2;
  return FixedText(x, decimals, sep) + std::string(unit);
}

}  // namespace

// The bound works on the size, so -0.000009 counts as zero too, while 0.00002 does not and prints
// as "0,000". NaN compares false and is therefore not zero.
bool IsPracticallyZero(float x) { return std::fabs(x) < 0.00001f; }

namespace {

// "0", "0,0", "0,00", ...: the text of a plain zero, which most energy cells of most hours hold.
std::string ZeroText(int decimals, char decimal_separator) {
  if (decimals <= 0) return "0";
  // The two extra characters are the leading zero and the separator's place: two decimals make
  // "0000", then "0,00".
  std::string text(static_cast<std::size_t>(decimals) + 2, '0');
  text[1] = decimal_separator;
  return text;
}

// Only points are replaced, so sign, digits and exponent pass through unchanged.
std::string WithSeparator(const char* first, const char* last, char decimal_separator) {
  std::string text(first, last);
  for (char& c : text)
    if (c == '.') c = decimal_separator;
  return text;
}

}  // namespace

// Runs for every number cell of the hourly results, so the intermediate texts stay in buffers on the
// stack; std::to_chars and std::from_chars write and read them without any locale.
std::string FixedText(float x, int decimals, char decimal_separator) {
  if (x == 0.0f && !std::signbit(x)) return ZeroText(decimals, decimal_separator);  // -0 keeps its sign
  char seven_digits[32];
  // Rounding to seven significant digits comes first, because a float widened to double shows
  // digits it never held: 0.1f would continue as 0.100000001. The shorter value is read back and
  // only then rounded to the wanted decimals, so 12.3456f becomes 12.3456 and, with three
  // decimals, "12,346".
  const auto scientific = std::to_chars(seven_digits, seven_digits + sizeof seven_digits, static_cast<double>(x),
                                        std::chars_format::scientific, 6);
  double rounded = 0.0;
  std::from_chars(seven_digits, scientific.ptr, rounded);
  // From ten million up the seven digits no longer reach the units, so the scientific text itself
  // is the result: 12345678 gives "1,234568e+07", whatever number of decimals was asked for.
  if (std::fabs(rounded) >= 1e7) return WithSeparator(seven_digits, scientific.ptr, decimal_separator);
  char fixed[64];  // below 1e7 with a few decimals
  const auto text = std::to_chars(fixed, fixed + sizeof fixed, rounded, std::chars_format::fixed, decimals);
  // Sign, seven integer digits and separator leave room for 55 decimals; a request that does not
  // fit gives an empty text.
  if (text.ec != std::errc()) return {};
  return WithSeparator(fixed, text.ptr, decimal_separator);
}

std::string FormatOrDashes3(float x, char sep) { return IsPracticallyZero(x) ? "-----" : FixedText(x, 3, sep); }
std::string FormatOrDashes2(float x, char sep) { return IsPracticallyZero(x) ? "-----" : FixedText(x, 2, sep); }
std::string FormatOrDashes(std::string_view unit, float x, char sep) {
  return IsPracticallyZero(x) ? "-----" : FixedText(x, 3, sep) + std::string(unit);
}
// As with the dashes, the substitute replaces the whole text; other values get three decimals.
std::string FormatOrText(std::string_view substitute, float x, char sep) {
  return IsPracticallyZero(x) ? std::string(substitute) : FixedText(x, 3, sep);
}
// Rounds to a whole number instead of cutting off: 2499.6 with " h" gives "2500 h".
std::string FormatIntOrDashes(std::string_view unit, float x, char sep) {
  return IsPracticallyZero(x) ? "---" : FixedText(x, 0, sep) + std::string(unit);
}
// The limits sit one below the powers of ten: 99998.5 still has three decimals, 99999 has two and
// 5000000 has one.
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

// Only the first comma changes, so "1,234,5" becomes "1.234,5".
std::string CommaToPoint(std::string_view text) {
  std::string out(text);
  if (const auto comma = out.find(','); comma != std::string::npos) out[comma] = '.';
  return out;
}

// Numbers count from 0. One outside the table leaves the caller's text as it was, so a caller must
// set a default beforehand if it needs one.
void UsageProfileName(int number, std::string& name) {
  if (number >= 0 && number < static_cast<int>(kProfileNames.size())) name = kProfileNames[static_cast<std::size_t>(number)];
}

// Accepts just the first three entries of the same table, 0 to 2, and likewise leaves the name
// alone for others.
void ResidentialProfileName(int number, std::string& name) {
  if (number >= 0 && number <= 2) name = kProfileNames[static_cast<std::size_t>(number)];
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Returns the index of the first character that is no digit, or the text's length at its end; the
// caller gets the digit count by subtraction.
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
  // Digits may be missing on one side of the separator: with a comma, "5," becomes "5." and ",5"
  // becomes ".5".
  if (i < t.size() && t[i] == separator) {
    out += '.';
    digits_from = ++i;
    i = SkipDigits(t, i);
    mantissa_digits += i - digits_from;
    out.append(t.substr(digits_from, i - digits_from));
  }
  // Stops a lone sign or separator, and an exponent without a mantissa such as "e5".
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
  // Anything left over rejects the whole text. This also catches the wrong separator: with a comma
  // expected, "1.5" stops at the point.
  if (i != t.size()) return std::nullopt;
  return out;
}

}  // namespace

// Spaces and control characters are trimmed at both ends. The cast to unsigned char matters there:
// where char is signed, the bytes of accented letters are negative and would be trimmed as well.
std::optional<double> TextToFloat(std::string_view text, char decimal_separator) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
  const std::optional<std::string> canonical = CanonicalNumber(text, decimal_separator);
  if (!canonical) return std::nullopt;
  const char* first = canonical->data();
  // Reading the first character is valid because a canonical text holds at least one digit.
  if (*first == '+') ++first;  // from_chars takes no plus sign
  double value = 0;
  const auto [end, error] = std::from_chars(first, canonical->data() + canonical->size(), value);
  // A well-formed text can still fail here when its value does not fit a double, as with "1e999".
  if (error != std::errc() || end != canonical->data() + canonical->size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

}  // namespace calc
