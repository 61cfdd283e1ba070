// data_number.cpp: grouped and plain masks over the common number mask.
#include "main/certificate/data_number.h"

#include <charconv>

#include "common/number_mask.h"

namespace certificate {
namespace {

// Formats a number in three steps: PlainMask strips the grouping marks and remembers whether there
// were any, the common mask function writes the digits, and GroupThousands puts no-break spaces
// back in. RoundAsWritten uses the same mask function, so a value compared after it equals the one
// printed.
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";

// The mask without its grouping marks, and whether it had any.
std::string PlainMask(std::string_view mask, bool& grouped) {
  std::string out;
  grouped = false;
  for (std::size_t i = 0; i < mask.size(); ++i) {
    if (mask[i] == ' ') { grouped = true; continue; }
    // The no-break space is two bytes in UTF-8; the extra step skips the second.
    if (mask.substr(i).starts_with(kNoBreakSpace)) { grouped = true; ++i; continue; }
    out += mask[i];
  }
  return out;
}

std::string GroupThousands(const std::string& text, char decimal_separator) {
  const std::size_t sign = (!text.empty() && text[0] == '-') ? 1 : 0;
  std::size_t end = text.find(decimal_separator);
  if (end == std::string::npos) end = text.size();
  std::string out = text.substr(end);
  std::size_t digits = 0;
  // Works leftwards from the decimal separator: "-1234.5" starts with ".5", takes 4, 3 and 2, then
  // a space and the 1; the sign is put back last, so that it is not counted as a digit.
  for (std::size_t i = end; i > sign; --i) {
    if (digits > 0 && digits % 3 == 0) out.insert(0, kNoBreakSpace);
    out.insert(out.begin(), text[i - 1]);
    ++digits;
  }
  return text.substr(0, sign) + out;
}

}  // namespace

std::string FormatDataNumber(float value, std::string_view mask, char decimal_separator) {
  bool grouped = false;
  const std::string plain = PlainMask(mask, grouped);
  const std::string text = common::FormatNumberMask(value, plain, decimal_separator);
  return grouped ? GroupThousands(text, decimal_separator) : text;
}

float RoundAsWritten(float value, std::string_view mask) {
  bool grouped = false;
  // The separator is fixed to "." because from_chars accepts no other, whatever the document uses.
  const std::string text = common::FormatNumberMask(value, PlainMask(mask, grouped), '.');
  float rounded = 0;
  std::from_chars(text.data(), text.data() + text.size(), rounded);  // locale-free
  return rounded;
}

}  // namespace certificate
