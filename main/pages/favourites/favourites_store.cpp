/*
 * Keeps favourites as numbered sections of a settings document, one run of slots per family, and
 * formats them for menus. Reading and writing go through ReadFrom and WriteTo, so a slot that was
 * never stored and one holding the free name look alike to callers. Adding and removing move whole
 * favourites between slots, so a section name identifies a favourite only until the next change.
 */
#include "main/pages/favourites/favourites_store.h"

#include <algorithm>

#include "common/number_format.h"
#include "common/number_text.h"
#include "platform/settings/ini_document.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace favourites {

namespace ps = platform::settings;

// The key order fixes the positions in Favourite::numbers, and the listings rely on it: U is 0
// here, Lambda is 1 and MiZ is 4 below.
const Family kConstructions{"FavComp", {"U", "R"}};
const Family kMaterials{"FavMat", {"D", "Lambda", "C", "Ro", "MiZ", "MiL"}};

namespace {

Favourite ReadFrom(const ps::IniDocument& doc, const Family& family, std::string_view section, char sep) {
  Favourite f{std::string(section), doc.value(section, "Name").value_or(std::string(kFreeName)), {}};
  for (std::string_view key : family.numbers)
    f.numbers.push_back(common::TextToNumber(doc.value(section, key).value_or("0"), sep));
  return f;
}

void WriteTo(ps::IniDocument& doc, const Family& family, const std::string& section, const Favourite& f, char sep) {
  doc.set(section, "Name", f.name);
  // Missing numbers are stored as 0 and surplus ones are dropped.
  for (std::size_t i = 0; i < family.numbers.size(); ++i)
    doc.set(section, family.numbers[i], common::SingleText(i < f.numbers.size() ? f.numbers[i] : 0.0f, sep));
}

// The first 50 characters (not bytes) of the trimmed name.
std::string ListedName(const std::string& name) {
  const std::string trimmed(platform::text::trim_blanks(name));
  return platform::text::first_characters(trimmed, 50);
}

}  // namespace

// Only the beginning is compared, so a name that merely starts with the free text also counts as
// free.
bool IsFreeName(std::string_view name) { return name.substr(0, kFreeName.size()) == kFreeName; }

std::string SectionName(const Family& family, int slot) { return std::string(family.prefix) + std::to_string(slot); }

std::vector<Favourite> FavouritesStore::occupied(const Family& family) const {
  const ps::IniDocument doc = settings_.document(kApplication);
  std::vector<Favourite> out;
  for (int slot = 1; slot <= kSlots; ++slot) {
    Favourite f = ReadFrom(doc, family, SectionName(family, slot), separator_);
    if (!IsFreeName(f.name)) out.push_back(std::move(f));
  }
  return out;
}

Favourite FavouritesStore::read(const Family& family, std::string_view section) const {
  return ReadFrom(settings_.document(kApplication), family, section, separator_);
}

bool FavouritesStore::add(const Family& family, std::string_view name, const std::vector<float>& numbers) {
  return settings_.edit(kApplication, [&](ps::IniDocument& doc) {
    // Shifts from the top down so that each slot is copied before it is overwritten. The favourite
    // in the last slot drops out, and slot 1 is left for the new one.
    for (int slot = kSlots - 1; slot >= 1; --slot) {
      const Favourite moved = ReadFrom(doc, family, SectionName(family, slot), separator_);
      WriteTo(doc, family, SectionName(family, slot + 1), moved, separator_);
    }
    const std::string first = SectionName(family, 1);
    WriteTo(doc, family, first,
            Favourite{first, std::string(platform::text::trim_blanks(name)), numbers}, separator_);
    return true;
  });
}

bool FavouritesStore::remove(const Family& family, const std::vector<std::string>& kept) {
  return settings_.edit(kApplication, [&](ps::IniDocument& doc) {
    for (int slot = 1; slot <= kSlots; ++slot) {
      const std::string section = SectionName(family, slot);
      if (std::find(kept.begin(), kept.end(), section) == kept.end()) doc.erase_section(section);
    }
    // Closes the gaps in order. With slots 1, 3 and 4 kept, 3 moves to 2 and 4 to 3; n never
    // passes slot, so no unread favourite is overwritten.
    int n = 0;
    for (int slot = 1; slot <= kSlots; ++slot) {
      const std::string section = SectionName(family, slot);
      const Favourite f = ReadFrom(doc, family, section, separator_);
      if (IsFreeName(f.name)) continue;
      // Must come before the write: when n equals slot, erasing afterwards would delete the
      // favourite just stored.
      doc.erase_section(section);
      WriteTo(doc, family, SectionName(family, ++n), f, separator_);
    }
    return true;
  });
}

std::string ConstructionListing(const Favourite& f, char sep, bool fixed) {
  const float u = f.numbers.empty() ? 0.0f : f.numbers[0];
  return ListedName(f.name) + "... (U=" + common::FormatPattern(u, fixed ? "0.00" : "##0.00#", sep) + " W/m2K)";
}

std::string MaterialListing(const Favourite& f, char sep) {
  const auto at = [&f](std::size_t i) { return i < f.numbers.size() ? f.numbers[i] : 0.0f; };
  return ListedName(f.name) + "... (lambda=" + common::FormatPattern(at(1), "###0.000", sep) +
         " W/mK, mi=" + common::FormatPattern(at(4), "########0.0##", sep) + ")";
}

}  // namespace favourites
