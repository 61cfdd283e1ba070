// type_page_support.h: what every type page (construction, window, curtain-wall, equipment types)
// shares: names made unique against the page's other types, and the per-zone files of one letter that
// refer to the types by name.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace pages {

// The random characters appended to a clashing name. The program seeds one source per run; tests seed
// their own so the suffix is known.
class NameSuffixSource {
 public:
  explicit NameSuffixSource(std::uint32_t seed) : engine_(seed) {}
  // One of the 20 characters "1~2°3^4*5.6¨7#8$9@0%" (UTF-8).
  std::string Next();

 private:
  std::mt19937 engine_;
};

// The program's source, seeded from the clock at its first use.
NameSuffixSource& ProgramNameSuffixSource();

// Longest name a type page keeps when it appends a suffix: 130 characters, 50 on the equipment page.
inline constexpr std::size_t kTypeNameKept = 130;
inline constexpr std::size_t kEquipmentNameKept = 50;

// Draws before a name gives up: an answer that still clashes leaves the caller's pass unsettled.
inline constexpr int kMaxSuffixDraws = 200;

// A name that none of `names` holds except the one at index `own` (0-based; -1: none is the caller's
// own), compared trimmed and without regard to case (empty names clash with each other). While the
// name clashes it is cut to `maxKept` characters when longer than maxKept - 1, and one random character
// is appended, preceded by "_" unless the character before the last one already is "_".
[[nodiscard]] std::string MakeUniqueName(const std::vector<std::string>& names, int own, std::string_view name,
                                         std::size_t maxKept, NameSuffixSource& source);

// The closing's renaming of the types whose names clash: unused types only (a used type keeps its
// name), in passes over the file order until a pass renames nothing or `maxPasses` ran. Settled when a
// pass before the `maxPasses`-th renamed nothing.
struct ClashingNames {
  bool clashed = false;             // some unused type's name was not unique before renaming
  bool settled = true;              // false: all `maxPasses` passes ran (the page says so)
  std::vector<std::string> names;   // the names afterwards, trimmed
  std::vector<std::size_t> renamed;  // indexes of the types whose name changed
};
[[nodiscard]] ClashingNames RenameClashingTypes(std::vector<std::string> names, const std::vector<bool>& used,
                                                std::size_t maxKept, NameSuffixSource& source, int maxPasses = 100);

// Trimmed names equal without regard to case.
[[nodiscard]] bool SameTypeName(std::string_view a, std::string_view b);

// A per-zone file of one letter: base + letter + the zone number in two digits.
struct ZoneFile {
  std::filesystem::path path;
  int zone = 0;
};

// The task's files base + letter + two digits, letter in any case, in zone order, whose length is a
// whole multiple of `recordLength`. Other names with the same start (the task's ZIP, the STN, PDF,
// PD1-PD5, TST and TNI files) are never among them.
[[nodiscard]] std::vector<ZoneFile> ZoneFilesOf(const std::filesystem::path& taskBase, char letter,
                                                std::size_t recordLength);

}  // namespace pages
