/*
 * Makes type names unique and finds a task's per-zone files. RenameClashingTypes goes through the
 * unused types in passes and asks MakeUniqueName for each, which appends characters from a
 * NameSuffixSource until no other name matches or the draws run out. Clashes are judged by
 * SameTypeName. ZoneFilesOf is independent of this: it scans the task's folder and selects files
 * by name and size.
 */
#include "main/ui/type_page_support.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <system_error>

#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace pages {
namespace {

// Strings rather than chars, because ° and ¨ take two bytes each in UTF-8.
constexpr std::array<std::string_view, 20> kSuffixCharacters{"1", "~", "2", "°", "3", "^", "4", "*", "5", ".",
                                                             "6", "¨", "7", "#", "8", "$", "9", "@", "0", "%"};

// Code points of a UTF-8 text, each as its own string.
std::vector<std::string> Characters(std::string_view text) {
  std::vector<std::string> out;
  std::size_t pos = 0;
  while (pos < text.size()) {
    // next_code_point moves pos past one character, so the slice from start to pos holds all its
    // bytes.
    const std::size_t start = pos;
    (void)platform::text::next_code_point(text, pos);
    out.emplace_back(text.substr(start, pos - start));
  }
  return out;
}

std::string Joined(const std::vector<std::string>& characters) {
  std::string out;
  for (const auto& c : characters) out += c;
  return out;
}

bool Clashes(const std::vector<std::string>& names, int own, std::string_view name) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (static_cast<int>(i) != own && SameTypeName(names[i], name)) return true;
  }
  return false;
}

}  // namespace

std::string NameSuffixSource::Next() {
  std::uniform_int_distribution<std::size_t> pick(0, kSuffixCharacters.size() - 1);
  return std::string(kSuffixCharacters[pick(engine_)]);
}

NameSuffixSource& ProgramNameSuffixSource() {
  // Built once, at the first call; later calls continue the same random sequence.
  static NameSuffixSource source(
      static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  return source;
}

bool SameTypeName(std::string_view a, std::string_view b) {
  return platform::text::equal_ignoring_case(platform::text::trim_blanks(a), platform::text::trim_blanks(b));
}

std::string MakeUniqueName(const std::vector<std::string>& names, int own, std::string_view name,
                           std::size_t maxKept, NameSuffixSource& source) {
  std::vector<std::string> characters = Characters(name);
  // For example "Wall" with draws 1, ~ and 2 becomes "Wall_1", then "Wall_1~", then "Wall_1~_2",
  // as long as each still clashes.
  for (int draw = 0; draw < kMaxSuffixDraws && Clashes(names, own, Joined(characters)); ++draw) {
    // The length counts characters, not bytes, so a cut never splits one. The cut comes before the
    // suffix, so the result can exceed maxKept by two: with 50, a 50-character name grows to 52,
    // and if that clashes it is cut back to 50 and drawn again.
    if (characters.size() + 1 > maxKept) characters.resize(maxKept);
    const bool underscoreBeforeLast = characters.size() >= 2 && characters[characters.size() - 2] == "_";
    if (!underscoreBeforeLast) characters.emplace_back("_");
    characters.push_back(source.Next());
  }
  return Joined(characters);
}

ClashingNames RenameClashingTypes(std::vector<std::string> names, const std::vector<bool>& used, std::size_t maxKept,
                                  NameSuffixSource& source, int maxPasses) {
  ClashingNames out;
  for (auto& n : names) n = std::string(platform::text::trim_blanks(n));
  const auto answer = [&](std::size_t i) {
    return std::string(platform::text::trim_blanks(MakeUniqueName(names, static_cast<int>(i), names[i], maxKept, source)));
  };
  const auto upper = [](std::string_view n) { return platform::text::to_upper(platform::text::trim_blanks(n)); };
  // Judged before any renaming, and the search stops at the first clash. used must have an entry
  // for each name. Two used types sharing a name do not count.
  for (std::size_t i = 0; i < names.size() && !out.clashed; ++i)
    out.clashed = !used[i] && Clashes(names, static_cast<int>(i), names[i]);
  bool changed = true;
  int pass = 0;
  for (; changed && pass < maxPasses; ++pass) {
    changed = false;
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (used[i]) continue;
      const std::string renamed = answer(i);
      if (upper(renamed) == upper(names[i])) continue;
      // Changed in place, so later types in the same pass compare with the new name: of two unused
      // "Wall", the first becomes "Wall_3" and the second stays "Wall".
      names[i] = renamed;
      // A type renamed in several passes is listed once, so the caller stores it once.
      if (std::find(out.renamed.begin(), out.renamed.end(), i) == out.renamed.end()) out.renamed.push_back(i);
      changed = true;
    }
  }
  // Settled only by a pass that renamed nothing before the last allowed one: once the last pass has
  // run the page reports the names as not settled, even when that pass renamed nothing.
  out.settled = !changed && pass < maxPasses;
  out.names = std::move(names);
  return out;
}

std::vector<ZoneFile> ZoneFilesOf(const std::filesystem::path& taskBase, char letter, std::size_t recordLength) {
  std::vector<ZoneFile> files;
  const std::filesystem::path folder = taskBase.parent_path().empty() ? "." : taskBase.parent_path();
  const std::string stem = taskBase.filename().string();
  std::error_code ec;
  // The error code replaces exceptions: an unreadable folder gives an empty list.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string file = it->path().filename().string();
    // With the stem "Dum.", "Dum.S03" has 4 + 3 characters and yields letter S and zone 3, while
    // "Dum.SXX" fails the digit test below.
    if (file.size() != stem.size() + 3 || !platform::text::equal_ignoring_case(file.substr(0, stem.size()), stem))
      continue;
    const char l = file[stem.size()], d1 = file[stem.size() + 1], d2 = file[stem.size() + 2];
    if (std::toupper(static_cast<unsigned char>(l)) != std::toupper(static_cast<unsigned char>(letter))) continue;
    if (!std::isdigit(static_cast<unsigned char>(d1)) || !std::isdigit(static_cast<unsigned char>(d2))) continue;
    std::error_code size_ec;
    const auto size = std::filesystem::file_size(it->path(), size_ec);
    // The zero test must precede the remainder, which would otherwise divide by zero. An empty
    // file passes, as zero records.
    if (size_ec || !it->is_regular_file(size_ec) || recordLength == 0 || size % recordLength != 0) continue;
    files.push_back({it->path(), (d1 - '0') * 10 + (d2 - '0')});
  }
  // Directory order is unspecified. The path breaks ties where names differing in case give the
  // same zone.
  std::sort(files.begin(), files.end(), [](const ZoneFile& a, const ZoneFile& b) {
    return a.zone != b.zone ? a.zone < b.zone : a.path < b.path;
  });
  return files;
}

}  // namespace pages
