/*
 * Runs pdftotext on a printed PDF, reads back what it says and where its words stand, and compares
 * printed lines with a source text. The tool's output is written beside the PDF, under the same
 * name with another extension, and replaces an earlier file of that name. FirstPrintedDifference
 * compares exact strings, so both sides should go through TextLines first; otherwise mere spacing
 * counts as a difference.
 */
#include "testsupport/printed_text.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <utility>
#include <iterator>

#include "testsupport/process_run.h"

namespace testsupport {

namespace {

// pdftotext by the search path, with `options`, into `out`; false when it fails.
bool RunPdfToText(const std::vector<std::string>& options, const std::filesystem::path& pdf, const std::filesystem::path& out) {
  // The programs start without a search path: pdftotext is looked up here.
  std::filesystem::path program = "/usr/bin/pdftotext";
  if (const char* path = std::getenv("PATH")) {
    std::string folders = path;
    // Takes the folders between colons in order, and the first that holds the program wins. For
    // "/a:/b" the ends are 2 and 5, and at = 6 stops the loop. Empty entries are skipped, and
    // without a match the default path stays.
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
  std::vector<std::string> args{program.string()};
  args.insert(args.end(), options.begin(), options.end());
  args.insert(args.end(), {"-enc", "UTF-8", pdf.string(), out.string()});
  return RunProgram(args) == 0;
}

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

std::string PdfText(const std::filesystem::path& pdf) {
  std::filesystem::path text = pdf;
  text.replace_extension(".txt");
  if (!RunPdfToText({"-layout"}, pdf, text)) return {};
  return ReadAll(text);
}

double PdfTextMargin(const std::filesystem::path& pdf) {
  std::filesystem::path boxes = pdf;
  boxes.replace_extension(".bbox.html");
  if (!RunPdfToText({"-bbox"}, pdf, boxes)) return -1;
  const std::string html = ReadAll(boxes);
  const std::regex page(R"re(<page width="([0-9.]+)" height="([0-9.]+)">)re");
  const std::regex word(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">)re");
  // The sheet size comes from the latest page line, which stands before the words of its page; -1
  // means no word has been measured yet.
  double least = -1, width = 0, height = 0;
  for (std::size_t at = 0; at < html.size();) {
    std::smatch m;
    const std::string rest = html.substr(at, html.find('\n', at) - at);
    if (std::regex_search(rest, m, page)) {
      width = std::stod(m[1]);
      height = std::stod(m[2]);
    } else if (std::regex_search(rest, m, word)) {
      // Distances to the left, top, right and bottom edges, with y counted downwards. On a sheet
      // of 595 x 842, a word from (60, 50) to (500, 800) gives 60, 50, 95 and 42, so 42.
      const double margin = std::min({std::stod(m[1]), std::stod(m[2]), width - std::stod(m[3]), height - std::stod(m[4])});
      least = least < 0 ? margin : std::min(least, margin);
    }
    const std::size_t next = html.find('\n', at);
    at = next == std::string::npos ? html.size() : next + 1;
  }
  return least;
}

std::vector<std::string> TextLines(const std::string& source) {
  // The PDF keeps the ligatures its fonts drew (fi, fl) as one character each.
  std::string text = source;
  // The search resumes at the replaced place and still ends, because the plain letters contain no
  // ligature.
  for (const auto& [ligature, letters] : {std::pair<std::string, std::string>{"\xEF\xAC\x81", "fi"}, {"\xEF\xAC\x82", "fl"}})
    for (std::size_t at = text.find(ligature); at != std::string::npos; at = text.find(ligature, at))
      text.replace(at, ligature.size(), letters);
  std::vector<std::string> lines;
  std::string line;
  // A blank is only remembered here and written before the next visible character, so " a \t b "
  // becomes "a b" with nothing at either end.
  bool blank = false;
  const auto end_line = [&] {
    if (!line.empty()) lines.push_back(line);
    line.clear();
    blank = false;
  };
  for (const char c : text) {
    // A form feed, which pdftotext puts between pages, ends a line too. For "\r\n" the second
    // character finds the line empty and adds nothing.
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
  // Keeps a last line that has no line break after it.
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
      // The loop condition keeps got shorter than want, so this index is valid. For "long-term
      // plan" printed as "long-" and "term plan", the next character is t, and the parts are
      // joined without a space.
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
