// page_entry_results.cpp: the comparison of two XML results (see page_entry_results.h).
#include "examples/page_entry_results.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace examples::entry {
namespace {

// Cuts both XML texts into tags and character data and compares the two token lists position by
// position. The task folders are replaced by a common marker first, so paths that differ only
// there agree. Tags must match exactly, while texts that both read as numbers may differ within
// the tolerance.
struct Token {
  std::string text;
  bool markup;  // "<...>" or character data
};

std::vector<Token> Tokens(const std::string& xml) {
  std::vector<Token> out;
  std::size_t i = 0;
  while (i < xml.size()) {
    if (xml[i] == '<') {
      const std::size_t end = xml.find('>', i);
      // A tag without its ">" runs to the end of the text, which also ends the loop.
      const std::size_t stop = end == std::string::npos ? xml.size() : end + 1;
      out.push_back({xml.substr(i, stop - i), true});
      i = stop;
    } else {
      const std::size_t next = std::min(xml.find('<', i), xml.size());
      std::string text = xml.substr(i, next - i);
      // Blank runs between tags are dropped, so indentation does not count; other text keeps its
      // outer blanks.
      if (text.find_first_not_of(" \t\r\n") != std::string::npos) out.push_back({text, false});
      i = next;
    }
  }
  return out;
}

// The whole text must be a number: "1,5" and "1.5" read alike, but "12 kW" gives nothing and is
// then compared as text.
std::optional<double> Number(std::string s) {
  std::replace(s.begin(), s.end(), ',', '.');
  const auto first = s.find_first_not_of(' '), last = s.find_last_not_of(' ');
  if (first == std::string::npos) return std::nullopt;
  s = s.substr(first, last - first + 1);
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  if (end == s.c_str() || *end != '\0') return std::nullopt;
  return v;
}

bool SameText(const std::string& a, const std::string& b) {
  if (a == b) return true;
  const auto x = Number(a), y = Number(b);
  if (!x || !y) return false;
  // 100 and 100.1 agree, as 0.1 is within 0.011 + 0.1001; 0 and 0.02 do not, as the limit there is
  // 0.01102.
  return std::fabs(*x - *y) <= kResultsAbsolute + kResultsRelative * std::max(std::fabs(*x), std::fabs(*y));
}

std::string ElementName(const std::string& tag) {
  const std::size_t start = tag.find_first_not_of("</");
  const std::size_t end = tag.find_first_of(" />", start);
  return tag.substr(start, end - start);
}

void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
  if (from.empty()) return;
  // The search resumes behind the inserted text, so a replacement containing `from` cannot loop
  // forever.
  for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
}

}  // namespace

std::vector<std::string> CompareResultsXml(const std::string& built, const std::string& entered,
                                           const std::string& built_folder, const std::string& entered_folder) {
  std::string a = built, b = entered;
  ReplaceAll(a, built_folder, "<folder>");
  ReplaceAll(b, entered_folder, "<folder>");
  const std::vector<Token> x = Tokens(a), y = Tokens(b);
  std::vector<std::string> out;
  if (x.size() != y.size()) out.push_back("token count: " + std::to_string(x.size()) + " | " + std::to_string(y.size()));
  std::string element;
  for (std::size_t i = 0; i < std::min(x.size(), y.size()); ++i) {
    if (x[i].markup) element = ElementName(x[i].text);
    const bool excepted = std::find(std::begin(kResultsExceptions), std::end(kResultsExceptions), element) !=
                          std::end(kResultsExceptions);
    // Only the content of an excepted element is skipped; its tags are still compared.
    if (excepted && !x[i].markup) continue;
    const bool same = x[i].markup ? x[i].text == y[i].text : SameText(x[i].text, y[i].text);
    if (!same) out.push_back(element + " #" + std::to_string(i) + ": " + x[i].text + " | " + y[i].text);
  }
  return out;
}

}  // namespace examples::entry
