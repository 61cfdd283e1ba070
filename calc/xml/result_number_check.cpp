// result_number_check.cpp: the guard of a results document against values that are no numbers.
#include "calc/xml/result_number_check.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "calc/run/fatal_error.h"

namespace calc {

namespace {

// Works on its own copy: whitespace goes, letters become lower case and one leading sign is
// dropped, so " -INF " ends as "inf". The whole text must equal one of the words, so a name that
// merely contains "inf" passes.
bool IsNoNumberText(std::string text) {
  std::erase_if(text, [](unsigned char c) { return std::isspace(c) != 0; });
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.erase(0, 1);
  constexpr std::array<std::string_view, 3> kWords = {"nan", "inf", "infinity"};
  return std::find(kWords.begin(), kWords.end(), text) != kWords.end();
}

// Checks an element's own text before its children, depth first, so the result is the first hit in
// document order. The path starts below the root and omits the root's name.
std::optional<std::string> FirstBelow(const platform::xml::Node& element, const std::string& path) {
  if (IsNoNumberText(element.own_text())) return path;
  for (const auto& child : element.children()) {
    if (!child.is_element()) continue;
    if (auto found = FirstBelow(child, path.empty() ? child.name() : path + "/" + child.name())) return found;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> FirstElementThatIsNoNumber(const platform::xml::Node& root) {
  return FirstBelow(root, "");
}

void RequireNumbersOnly(const platform::xml::Node& root, const std::string& file_name) {
  // A hit in the root itself gives an empty path, which is still a value and still throws.
  if (const auto path = FirstElementThatIsNoNumber(root))
    throw FatalError("Výsledek výpočtu " + *path + " v souboru „" + file_name +
                     "“ není číslo: vstupní data obsahují hodnotu, se kterou nelze počítat.\r\n"
                     "Výpočet nelze provést.");
}

}  // namespace calc
