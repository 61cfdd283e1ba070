// window_type_sources.h: window types offered by another task: its record file (DT7, the complete
// types only, Uw > 0) and the window-type text file (.ok4: one value a line, a record of the newer
// generation after the marker line "!@#$2014.5!@#$", with one line more). Each reader returns the types
// with the seven summary columns of the picker, or a typed error.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "common/expected.h"
#include "common/records/window_type_record.h"

namespace favourites {

inline constexpr std::string_view kWindowTextMarker = "!@#$2014.5!@#$";

enum class WindowSourceError {
  Missing,     // "K vybrané úloze neexistují ..." (DT7) or "Soubor s konstrukcemi neexistuje ..." (.ok4)
  CannotOpen,  // "Soubor s daty nelze otevřít nebo založit."
  Empty,       // no complete type: "Soubor s konstrukcemi neexistuje nebo je prázdný."
  Unreadable,  // a line missing or not a number where the layout wants one (.ok4)
  EmptyFile,   // an .ok4 file of 0 bytes: nothing, no message
};

using WindowSummary = std::array<std::string, 7>;

struct OfferedRecord {
  std::size_t record = 0;  // 1-based in the file
  common::records::WindowTypeRecord type;
  WindowSummary summary;
};
[[nodiscard]] common::Expected<std::vector<OfferedRecord>, WindowSourceError> ReadWindowTypeRecords(
    const std::filesystem::path& file, char separator);

// One record of the text file: its 27 lines (28 for the newer generation) after the marker, trimmed.
struct TextWindowType {
  bool newer = false;
  // The picker needs only the calculation type to be a number; the other flags and indexes are checked
  // when the type is chosen, so that one faulty record does not hide the others.
  bool flagsValid = false;
  std::vector<std::string> lines;  // lines[0] is line 1 (the name)
  WindowSummary summary;
};
[[nodiscard]] common::Expected<std::vector<TextWindowType>, WindowSourceError> ReadWindowTypeTextFile(
    const std::filesystem::path& file);

}  // namespace favourites
