#include "testsupport/printed_text.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <utility>
#include <iterator>

#include "testsupport/process_run.h"

namespace testsupport {

std::string PdfText(const std::filesystem::path& pdf) {
  std::filesystem::path text = pdf;
  text.replace_extension(".txt");
  // The programs start without a search path: pdftotext is looked up here.
  std::filesystem::path program = "/usr/bin/pdftotext";
  if (const char* path = std::getenv("PATH")) {
    std::string folders = path;
    for (std::size_t at = 0; at <= folders.size();) {
      const std::size_t end = std::min(folders.find(':', at), folders.size());
      const std::filesystem::path candidate = std::filesystem::path(folders.substr(at, end - at)) / "pdftotext";
      if (end > at && std::filesystem::exists(candidate)) {
        program = candidate;
        break;
      }
      at = end + 1;
    }
  }
  if (RunProgram({program.string(), "-layout", "-enc", "UTF-8", pdf.string(), text.string()}) != 0) return {};
  std::ifstream in(text, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> TextLines(const std::string& source) {
  // The PDF keeps the ligatures its fonts drew (fi, fl) as one character each.
  std::string text = source;
  for (const auto& [ligature, letters] : {std::pair<std::string, std::string>{"\xEF\xAC\x81", "fi"}, {"\xEF\xAC\x82", "fl"}})
    for (std::size_t at = text.find(ligature); at != std::string::npos; at = text.find(ligature, at))
      text.replace(at, ligature.size(), letters);
  std::vector<std::string> lines;
  std::string line;
  bool blank = false;
  const auto end_line = [&] {
    if (!line.empty()) lines.push_back(line);
    line.clear();
    blank = false;
  };
  for (const char c : text) {
    if (c == '\n' || c == '\r' || c == '\v' || c == '\f') {
      end_line();
    } else if (static_cast<unsigned char>(c) <= ' ') {
      blank = !line.empty();
    } else {
      if (blank) line += ' ';
      blank = false;
      line += c;
    }
  }
  end_line();
  return lines;
}

std::string FirstPrintedDifference(const std::vector<std::string>& printed, const std::vector<std::string>& text) {
  std::size_t p = 0;
  for (std::size_t t = 0; t < text.size(); ++t) {
    const std::string& want = text[t];
    if (p >= printed.size()) return "line " + std::to_string(t + 1) + " is not printed: \"" + want + "\"";
    std::string got = printed[p++];
    // A line wider than the page goes on in the next printed lines, broken at a blank or after a hyphen.
    while (got.size() < want.size() && p < printed.size() && want.compare(0, got.size(), got) == 0) {
      const bool atBlank = want[got.size()] == ' ';
      got += atBlank ? " " + printed[p++] : printed[p++];
    }
    if (got != want)
      return "line " + std::to_string(t + 1) + ": printed \"" + got + "\", text \"" + want + "\"";
  }
  if (p < printed.size()) return "printed beyond the text: \"" + printed[p] + "\"";
  return {};
}

}  // namespace testsupport
