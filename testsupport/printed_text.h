// printed_text.h: what a printed PDF says, for tests that compare it with the text printed: the text
// of its pages as poppler's pdftotext reads it (one printed line a line), and the lines of a text with
// their blanks and tabs made single spaces and empty lines left out, so a printed page and the text
// it came from compare line by line.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

// The text of the PDF's pages ("" when pdftotext cannot read it).
[[nodiscard]] std::string PdfText(const std::filesystem::path& pdf);

// The least distance, in points, from any printed word's box to the nearest edge of its sheet, over
// every page (pdftotext -bbox); a negative value when the PDF cannot be read or has no word.
[[nodiscard]] double PdfTextMargin(const std::filesystem::path& pdf);

[[nodiscard]] std::vector<std::string> TextLines(const std::string& text);

// Where the printed lines stop saying the text's lines, in order: "" when every line of the text is
// printed, whole or wrapped over consecutive printed lines (joined at their blank), and nothing else
// is printed; otherwise the first line that differs, for the failure message.
[[nodiscard]] std::string FirstPrintedDifference(const std::vector<std::string>& printed,
                                                 const std::vector<std::string>& text);

}  // namespace testsupport
