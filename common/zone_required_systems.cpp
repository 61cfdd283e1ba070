/*
 * Checks whether an included zone names the sources and devices that its own switches ask for.
 * MissingSystemTexts reads the record through the small helpers and collects one text number per
 * unmet condition, while SystemsIncomplete only asks whether that list is empty, so the two agree
 * by construction. The record is only read, and no state is kept between calls.
 */
#include "common/zone_required_systems.h"

#include <algorithm>
#include <cstddef>

#include "platform/text/fixed_text.h"

namespace common {
namespace {

using records::ZoneRecord;

constexpr int kSystemsPerPart = 3;
constexpr int kSourcesPerSystem = 3;
constexpr std::size_t kDevicesPerKind = 3;

bool Blank(const ZoneRecord& r, ZoneRecord::Txt field, std::size_t i) {
  // A name of nothing but blanks counts as no name.
  return platform::text::trim_blanks(r.text(field, i)).empty();
}

// Systems 1..(stored count + 1) of the part; some one of them names none of its three sources.
bool SomeSystemWithoutSource(const ZoneRecord& r, ZoneRecord::U8 count_less_one, ZoneRecord::Txt names) {
  // The record stores the count less one: 0 stands for one system, 1 for two. The cap keeps a
  // stored 7 from reading past the third system.
  const int systems = std::min(r.u8(count_less_one) + 1, kSystemsPerPart);
  for (int s = 0; s < systems; ++s) {
    bool named = false;
    for (int k = 0; k < kSourcesPerSystem; ++k)
      named = named || !Blank(r, names, records::at_system(static_cast<std::size_t>(s), static_cast<std::size_t>(k)));
    if (!named) return true;
  }
  return false;
}

bool NoDeviceNamed(const ZoneRecord& r, ZoneRecord::Txt names) {
  for (std::size_t d = 0; d < kDevicesPerKind; ++d)
    if (!Blank(r, names, d)) return false;
  return true;
}

bool MechanicallyVentilated(const ZoneRecord& r) {
  const int16_t mode = r.i16("TypVetrani");
  return mode == 1 || mode == 2;
}

bool Included(const ZoneRecord& r) { return r.u8("Zahrnout") == 1; }

}  // namespace

std::vector<int> MissingSystemTexts(const ZoneRecord& r) {
  std::vector<int> texts;
  if (!Included(r)) return texts;
  const bool heating = r.u8("Vytapeni") == 1;
  const bool cooling = r.u8("Chlazeni") == 1;
  // Warm 55, cold 10 and volume 50 give 2250, so a source is needed; equal temperatures or no
  // volume give 0 and ask for none.
  const bool hot_water = (r.f32("tv_TTeple") - r.f32("tv_TStudene")) * r.f32("tv_ObjemTV", 0) > 0;
  const auto missing = [&texts](bool lacks, int text) {
    if (lacks) texts.push_back(text);
  };
  // The order of these calls is the order of the result.
  missing(heating && SomeSystemWithoutSource(r, "vyt_PocetSoustav_idx", "vyt_Zdroj.Nazev"), 18794);
  missing(cooling && SomeSystemWithoutSource(r, "chl_PocetSoustav_idx", "chl_Zdroj.Nazev"), 18796);
  missing(hot_water && SomeSystemWithoutSource(r, "tv_PocetSoustav_idx", "tv_Zdroj.Nazev"), 18797);
  missing(LacksVentilationDevice(r), 18798);
  missing(r.u8("Zvlhcovani") == 1 && NoDeviceNamed(r, "hum_Zarizeni.Nazev"), 18800);
  missing(r.u8("Odvlhcovani") == 1 && NoDeviceNamed(r, "dehum_Zarizeni.Nazev"), 18801);
  missing(heating && r.u8("vyt_TypSoustavy") == 1 && Blank(r, "vyt_TypVZT", 0), 18802);
  missing(cooling && r.u8("chl_TypSoustavy") == 1 && Blank(r, "chl_TypVZT", 0), 18803);
  return texts;
}

bool SystemsIncomplete(const ZoneRecord& r) { return !MissingSystemTexts(r).empty(); }

// Inclusion is tested here again because this function can also be called on its own.
bool LacksVentilationDevice(const ZoneRecord& r) {
  return Included(r) && MechanicallyVentilated(r) && NoDeviceNamed(r, "vent_Zarizeni.Nazev");
}

}  // namespace common
