/*
 * Decides whether the zone page may close by walking through the zone records and putting what it
 * finds to the user through the callbacks of ClosingDialogs. CheckZonesOnClosing runs one Checker:
 * names first, then each zone whose Zahrnout is 1, then whether such a zone is left. Exclusions
 * are written into the caller's records, and the later steps of the same pass read the flag again.
 * The first No ends the pass, but exclusions made before it stay in the records and in the result.
 */
#include "main/pages/zone/zone_closing_checks.h"

#include <map>

#include "common/string_table.h"
#include "main/hourly/system_shares.h"
#include "main/pages/zone/zone_list.h"
#include "platform/text/fixed_text.h"

namespace pages::zone {
namespace {

using common::records::ZoneRecord;
using common::str;

const char* const kBreak = "\r\n";

// Ends every question text. The std::string comes first because two char pointers cannot be added.
std::string Closing() { return std::string(kBreak) + kBreak + str(794); }

bool Blank(const std::string& s) { return platform::text::trim_blanks(s).empty(); }

// The count is stored as the index of the last system, so 0 means one system. Each system has
// three name slots, three apart: system 1 uses 1, 4 and 7. One system with all three blank is
// enough for true.
bool WithoutSource(const ZoneRecord& r, ZoneRecord::Txt names, ZoneRecord::U8 count) {
  // The limit of 3 keeps a larger stored count from reaching past slot 8.
  for (int s = 0; s <= r.u8(count) && s < 3; ++s) {
    if (Blank(r.text(names, s)) && Blank(r.text(names, 3 + s)) && Blank(r.text(names, 6 + s))) return true;
  }
  return false;
}

// Unlike WithoutSource, one name in any of the three slots is enough here.
bool AllBlank(const ZoneRecord& r, ZoneRecord::Txt names) {
  return Blank(r.text(names, 0)) && Blank(r.text(names, 1)) && Blank(r.text(names, 2));
}

// The first missing source or device of the zone: the texts X and Y of its warning; {0, 0} for none.
std::pair<int, int> MissingSource(const ZoneRecord& r) {
  const bool heated = r.u8("Vytapeni") == 1, cooled = r.u8("Chlazeni") == 1;
  const int16_t ventilation = r.i16("TypVetrani");
  // The order of these tests decides which warning is given when several sources are missing.
  if (heated && WithoutSource(r, "vyt_Zdroj.Nazev", "vyt_PocetSoustav_idx")) return {18794, 18795};
  if (cooled && WithoutSource(r, "chl_Zdroj.Nazev", "chl_PocetSoustav_idx")) return {18796, 18795};
  if (main_hourly::HotWaterPresent(r) && WithoutSource(r, "tv_Zdroj.Nazev", "tv_PocetSoustav_idx"))
    return {18797, 18795};
  if ((ventilation == 1 || ventilation == 2) && AllBlank(r, "vent_Zarizeni.Nazev")) return {18798, 18799};
  if (r.u8("Zvlhcovani") == 1 && AllBlank(r, "hum_Zarizeni.Nazev")) return {18800, 18795};
  if (r.u8("Odvlhcovani") == 1 && AllBlank(r, "dehum_Zarizeni.Nazev")) return {18801, 18799};
  // The air device is demanded only while the service itself is on; a flag left at 1 under a
  // service switched off raises nothing.
  if (r.u8("vyt_TypSoustavy") == 1 && heated && Blank(r.text("vyt_TypVZT"))) return {18802, 18799};
  if (r.u8("chl_TypSoustavy") == 1 && cooled && Blank(r.text("chl_TypVZT"))) return {18803, 18799};
  if (r.i16("ZdrojElektriny") == 1 && Blank(r.text("gen_Nazev"))) return {19454, 18799};
  // checkZone tests only the first number, so 0 must never be the first text of a real warning.
  return {0, 0};
}

// A system's share below 0: the shares of the others exceed 100 (a derived last share stored before
// the leave check could correct it).
bool HasNegativeShare(const ZoneRecord& r) {
  struct Kind {
    ZoneRecord::U8 used, count;
    ZoneRecord::F32 shares;
  };
  const Kind kinds[] = {{"Vytapeni", "vyt_PocetSoustav_idx", "vyt_PodilSoustavy"},
                        {"Chlazeni", "chl_PocetSoustav_idx", "chl_PodilSoustavy"}};
  // Shares beyond the stored count are leftovers and are not looked at: with a count of 0, a share
  // of -10 in slot 1 raises no warning.
  for (const Kind& k : kinds)
    if (r.u8(k.used) == 1)
      for (std::size_t s = 0; s <= r.u8(k.count) && s < 3; ++s)
        if (r.f32(k.shares, s) < 0) return true;
  // Hot water stands apart from the table because its use is decided by a function and not by one
  // flag.
  if (main_hourly::HotWaterPresent(r))
    for (std::size_t s = 0; s <= r.u8("tv_PocetSoustav_idx") && s < 3; ++s)
      if (r.f32("tv_PodilSoustavy", s) < 0) return true;
  return false;
}

class Checker {
 public:
  Checker(std::vector<ZoneRecord>& zones, bool form_control, const ClosingDialogs& dialogs)
      : zones_(zones), formControl_(form_control), dialogs_(dialogs) {}

  ClosingResult run() {
    if (!uniqueNames()) return {false, {}};
    for (std::size_t i = 0; i < zones_.size(); ++i) {
      if (zones_[i].u8("Zahrnout") != 1) continue;
      if (!checkZone(static_cast<int>(i) + 1)) return {false, excluded_};
    }
    // The flags are read afresh, since the loop may have excluded the last zone. With none left,
    // or no zones at all, the question comes even with the setting off.
    for (const ZoneRecord& r : zones_)
      if (r.u8("Zahrnout") == 1) return {true, excluded_};
    return {dialogs_.ask(str(18808) + kBreak + str(18809) + Closing()), excluded_};
  }

 private:
  // The message names the first zone, in zone order, whose name another zone carries too.
  bool uniqueNames() {
    // Counting first and then walking the zones again gives zone order instead of the map's order
    // by name. Excluded zones count too.
    std::map<std::string, int> count;
    for (const ZoneRecord& r : zones_) ++count[ZoneNameKey(r)];
    for (const ZoneRecord& r : zones_) {
      const std::string key = ZoneNameKey(r);
      if (count[key] < 2) continue;
      dialogs_.refuse(str(9748) + " " + key + " " + str(9749) + kBreak + kBreak + str(9750));
      return false;
    }
    return true;
  }

  // False when the user answered No.
  bool warn(const std::string& text) { return !formControl_ || dialogs_.ask(text + Closing()); }

  // Asks (with the setting on) and takes the zone out of the balance on Yes; false on No.
  bool exclude(int n, const std::string& text) {
    if (formControl_ && !dialogs_.ask(text + Closing())) return false;
    // The flag and the list are updated before the callback, so the page finds the record already
    // changed.
    zones_[static_cast<std::size_t>(n - 1)].set_u8("Zahrnout", 0);
    excluded_.push_back(n);
    if (dialogs_.excluded) dialogs_.excluded(n);
    return true;
  }

  bool checkZone(int n) {
    ZoneRecord& r = zones_[static_cast<std::size_t>(n - 1)];
    const std::string N = std::to_string(n);
    // A zone excluded here or for its volume gets no further questions, as both steps return at
    // once.
    if (ZoneMainDataMissing(r))
      return exclude(n, str(18789) + " " + N + " " + str(18790) + kBreak + str(18791));
    if (!(r.f32("V") > 0)) return exclude(n, str(1502) + N + str(1503) + kBreak + str(8341));
    if ((!(r.f32("EnVztPlocha") > 0) || !(r.f32("CistaPodlPlocha") > 0)) &&
        !exclude(n, str(8339) + N + str(8340) + kBreak + str(8341)))
      return false;
    // Still asked of a zone just excluded for its areas: 0 against 50 brings both questions.
    if (formControl_ && r.f32("EnVztPlocha") < r.f32("CistaPodlPlocha") &&
        !warn(str(19429) + " " + N + " " + str(19430) + kBreak + str(19427)))
      return false;
    // r refers to the record itself, so an exclusion made just above is seen and ends the zone's
    // checks.
    if (r.u8("Zahrnout") != 1 || !formControl_) return true;
    // Supply air must be at least 3 above the heating temperature: 20 with 23 passes, 22.9 with 23
    // is asked about. Cooling mirrors this with 3 below.
    if (r.u8("Vytapeni") == 1 && r.u8("vyt_TypSoustavy") == 1 && r.f32("vyt_Ti") + 3 > r.f32("vyt_TPrivodu") &&
        !warn(str(15219) + N + " " + str(16944) + kBreak + kBreak + str(16945) + kBreak + str(16946)))
      return false;
    if (r.u8("Chlazeni") == 1 && r.u8("chl_TypSoustavy") == 1 && r.f32("chlaz_Ti") - 3 < r.f32("chl_TPrivodu") &&
        !warn(str(15219) + N + " " + str(16947) + kBreak + kBreak + str(16948) + kBreak + str(16949)))
      return false;
    if (HasNegativeShare(r) && !warn(str(15219) + N + " " + str(29797) + kBreak + str(29798))) return false;
    if (sourceWarned_) return true;
    const auto [x, y] = MissingSource(r);
    if (x == 0) return true;
    // Set whatever the answer, so later zones skip the search for sources.
    sourceWarned_ = true;
    return warn(str(18793) + N + " " + str(x) + kBreak + str(y));
  }

  std::vector<ZoneRecord>& zones_;
  bool formControl_;
  const ClosingDialogs& dialogs_;
  std::vector<int> excluded_;
  bool sourceWarned_ = false;
};

}  // namespace

ClosingResult CheckZonesOnClosing(std::vector<ZoneRecord>& zones, bool form_control, const ClosingDialogs& dialogs) {
  return Checker(zones, form_control, dialogs).run();
}

}  // namespace pages::zone
