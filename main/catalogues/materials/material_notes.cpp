/*
 * Picks numbers out of a free-text note. Between cuts out the part enclosed by two markers, the
 * public functions split it at ";" or "/", and ReadEither turns each piece into a float. A missing
 * marker ends the search early with an empty result.
 */
#include "main/catalogues/materials/material_notes.h"

#include "common/number_text.h"
#include "platform/text/fixed_text.h"

namespace materials {
namespace {

// The trimmed text between `open` and the first `close` after it.
std::optional<std::string_view> Between(std::string_view note, std::string_view open, std::string_view close) {
  // Only the first `open` is tried, and `close` must match with its leading blank: "d=50mm" gives
  // no entry.
  const std::size_t start = note.find(open);
  if (start == std::string_view::npos) return std::nullopt;
  const std::size_t from = start + open.size();
  const std::size_t end = note.find(close, from);
  if (end == std::string_view::npos) return std::nullopt;
  return platform::text::trim_blanks(note.substr(from, end - from));
}

// A number written with either separator.
float ReadEither(std::string_view text, char decimal_separator) {
  std::string t(platform::text::trim_blanks(text));
  common::FixDecimalSeparator(t, decimal_separator);
  return common::TextToNumber(t, decimal_separator);
}

}  // namespace

std::vector<float> ThicknessesFromNote(std::string_view note, char decimal_separator) {
  std::vector<float> out;
  const auto entry = Between(note, "d=", " mm");
  if (!entry) return out;
  std::string_view rest = *entry;
  // For "50;100;150" the loop stores 0.05 and 0.1 and leaves "150", which the push after the loop
  // adds as 0.15.
  for (std::size_t semi; (semi = rest.find(';')) != std::string_view::npos;) {
    out.push_back(ReadEither(rest.substr(0, semi), decimal_separator) / 1000.0f);
    rest = platform::text::trim_blanks(rest.substr(semi + 1));
  }
  out.push_back(ReadEither(rest, decimal_separator) / 1000.0f);
  return out;
}

std::optional<SeasonalMu> SeasonalMuFromNote(std::string_view note, char decimal_separator) {
  const auto entry = Between(note, "mi=", " [-]");
  if (!entry) return std::nullopt;
  // The slash is sought inside the entry, so one elsewhere in the note does not count.
  const std::size_t slash = entry->find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  return SeasonalMu{ReadEither(entry->substr(0, slash), decimal_separator),
                    ReadEither(entry->substr(slash + 1), decimal_separator)};
}

}  // namespace materials
