// zone_list.cpp: columns and marks of the zone list, from the zone records alone.
#include "main/pages/zone/zone_list.h"

#include <map>

#include "common/string_table.h"
#include "main/hourly/system_shares.h"
#include "main/pages/zone/number_pattern.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace pages::zone {
namespace {

using common::records::ZoneRecord;
using common::str;

constexpr int kYes = 15400, kNo = 15448;

bool Blank(const std::string& s) { return platform::text::trim_blanks(s).empty(); }

// True when system s (0 .. count - 1) names none of its three sources in the [system, source] names.
bool SomeSystemWithoutSource(const ZoneRecord& r, ZoneRecord::Txt names, int systems_idx) {
  // systems_idx is the index of the last system, not a count: 0 still checks one system, and 1
  // checks two. The s < 3 limit keeps a larger stored value within the three systems.
  for (int s = 0; s <= systems_idx && s < 3; ++s) {
    bool any = false;
    for (int k = 0; k < 3; ++k) any = any || !Blank(r.text(names, common::records::at_system(s, k)));
    if (!any) return true;
  }
  return false;
}

// True when none of the sources of systems 0 .. count - 1 is named.
bool NoSourceInAnySystem(const ZoneRecord& r, ZoneRecord::Txt names, int systems_idx) {
  // Weaker than the test above: with two systems and a source named only in the first,
  // SomeSystemWithoutSource is true and this is false.
  for (int s = 0; s <= systems_idx && s < 3; ++s)
    for (int k = 0; k < 3; ++k)
      if (!Blank(r.text(names, common::records::at_system(s, k)))) return false;
  return true;
}

bool AllBlank(const ZoneRecord& r, ZoneRecord::Txt names) {
  for (int i = 0; i < 3; ++i)
    if (!Blank(r.text(names, i))) return false;
  return true;
}

// Volume times temperature rise, with no heat capacity in it. Callers only compare it with 0, so
// the sign is what counts: it is not positive when the volume is 0 or the hot temperature does not
// exceed the cold one.
float HotWaterNeed(const ZoneRecord& r) {
  return r.f32("tv_ObjemTV") * (r.f32("tv_TTeple") - r.f32("tv_TStudene"));
}

// A method that produces (entered directly or computed) and an annual sum above 0.
bool ProductionInRecord(uint8_t method, float annual) { return (method == 1 || method == 2) && annual > 0; }

// The devices both rules ask for alike: forced ventilation, humidification and dehumidification, the
// air-handling types of warm-air heating and air cooling, and the generator of own electricity.
bool SomeDeviceUnnamed(const ZoneRecord& r, bool heated, bool cooled) {
  // Type 0 asks for no ventilation device. For types 1 and 2, as for the two humidity devices
  // below, one name among the three is enough.
  const int16_t ventilation = r.i16("TypVetrani");
  if ((ventilation == 1 || ventilation == 2) && AllBlank(r, "vent_Zarizeni.Nazev")) return true;
  if (r.u8("Zvlhcovani") == 1 && AllBlank(r, "hum_Zarizeni.Nazev")) return true;
  if (r.u8("Odvlhcovani") == 1 && AllBlank(r, "dehum_Zarizeni.Nazev")) return true;
  if (heated && r.u8("vyt_TypSoustavy") == 1 && Blank(r.text("vyt_TypVZT"))) return true;
  if (cooled && r.u8("chl_TypSoustavy") == 1 && Blank(r.text("chl_TypVZT"))) return true;
  return r.i16("ZdrojElektriny") == 1 && Blank(r.text("gen_Nazev"));
}

// The detail is dropped when the flag is off, so ZoneColumns can format it without checking first.
std::string Flag(bool on, const std::string& detail) { return on ? str(kYes) + detail : str(kNo); }

}  // namespace

bool ZonePvProductionPresent(const ZoneRecord& r) { return ProductionInRecord(r.u8("fv_Vypocet"), r.f32("fv_Produkce")); }

bool ZoneCollectorProductionPresent(const ZoneRecord& r) {
  return ProductionInRecord(r.u8("sk_Vypocet"), r.f32("sk_Produkce"));
}

bool HasInvalidDimensions(const ZoneRecord& r) {
  // The negated comparisons also catch NaN. A reference area equal to the floor area is accepted;
  // a reference of 100 with a floor of 120 is invalid.
  const float volume = r.f32("V"), reference = r.f32("EnVztPlocha"), floor = r.f32("CistaPodlPlocha");
  return !(volume > 0) || !(reference > 0) || !(floor > 0) || reference < floor;
}

// The strict rule, used for the marks in the list: each system in use needs a source of its own,
// where CheckZoneCompleteness is content with one source among them all. Hot water is also decided
// differently here, by HotWaterPresent instead of the sign of HotWaterNeed.
bool IsZoneIncomplete(const ZoneRecord& r) {
  if (HasInvalidDimensions(r)) return true;
  const bool heated = r.u8("Vytapeni") == 1, cooled = r.u8("Chlazeni") == 1;
  if (heated && SomeSystemWithoutSource(r, "vyt_Zdroj.Nazev", r.u8("vyt_PocetSoustav_idx"))) return true;
  if (cooled && SomeSystemWithoutSource(r, "chl_Zdroj.Nazev", r.u8("chl_PocetSoustav_idx"))) return true;
  if (main_hourly::HotWaterPresent(r) && SomeSystemWithoutSource(r, "tv_Zdroj.Nazev", r.u8("tv_PocetSoustav_idx")))
    return true;
  return SomeDeviceUnnamed(r, heated, cooled);
}

// The lenient rule, which also reports whether the dimensions are the cause. A heated zone with
// two systems and one named source passes here but not in IsZoneIncomplete.
ZoneCompleteness CheckZoneCompleteness(const ZoneRecord& r) {
  ZoneCompleteness c;
  c.dimensionsInvalid = HasInvalidDimensions(r);
  const bool heated = r.u8("Vytapeni") == 1, cooled = r.u8("Chlazeni") == 1;
  const bool missing =
      (heated && NoSourceInAnySystem(r, "vyt_Zdroj.Nazev", r.u8("vyt_PocetSoustav_idx"))) ||
      (cooled && NoSourceInAnySystem(r, "chl_Zdroj.Nazev", r.u8("chl_PocetSoustav_idx"))) ||
      (HotWaterNeed(r) > 0 && NoSourceInAnySystem(r, "tv_Zdroj.Nazev", r.u8("tv_PocetSoustav_idx"))) ||
      SomeDeviceUnnamed(r, heated, cooled);
  // Invalid dimensions must also set incomplete, because ZoneStateIcon looks at dimensionsInvalid
  // only when incomplete is set.
  c.incomplete = c.dimensionsInvalid || missing;
  return c;
}

// One positive value among the three is enough to make this false, so a zone can have its main
// data and still fail HasInvalidDimensions.
bool ZoneMainDataMissing(const ZoneRecord& r) {
  return !(r.f32("Tim") > 0) && !(r.f32("V") > 0) && !(r.f32("EnVztPlocha") > 0);
}

// Names differing only in case or in surrounding blanks get the same key. Unnamed zones share the
// empty key, so two of them count as duplicates of each other.
std::string ZoneNameKey(const ZoneRecord& r) {
  return platform::text::to_upper(platform::text::trim_blanks(r.text("Nazev")));
}

std::array<std::string, 13> ZoneColumns(const ZoneRecord& r, char sep) {
  const auto f = [sep](double v, std::string_view pattern) { return FormatByPattern(v, pattern, sep); };
  std::array<std::string, 13> c;
  c[0] = str(r.u8("TypRefZony") == 0 ? 18046 : 18047);
  c[1] = f(r.f32("Tim"), "####0.0") + " °C";
  c[2] = f(r.f32("EnVztPlocha"), "######0.0") + " m2";
  c[3] = f(r.f32("CistaPodlPlocha"), "######0.0") + " m2";
  c[4] = f(r.f32("V"), "#######0.0") + " m3";
  c[5] = f(r.f32("VypoctenyPocetOsob"), "####0.0");
  c[6] = Flag(r.u8("Vytapeni") == 1, " (" + f(r.f32("vyt_Ti"), "###0.0") + " °C)");
  c[7] = Flag(r.u8("Chlazeni") == 1, " (" + f(r.f32("chlaz_Ti"), "###0.0") + " °C)");
  c[8] = Flag(HotWaterNeed(r) > 0, " (" + f(r.f32("tv_ObjemTV"), "######0.0#") + " m3/a)");
  const int16_t ventilation = r.i16("TypVetrani");
  // A type outside 0 to 2 leaves the column empty.
  c[9] = ventilation == 0 ? str(5068) : ventilation == 1 ? str(5069) : ventilation == 2 ? str(18891) : "";
  c[10] = Flag(ZonePvProductionPresent(r) || ZoneCollectorProductionPresent(r), "");
  c[11] = Flag(r.u8("Zvlhcovani") == 1, " (RH,min=" + f(r.f32("hum_RH"), "###0.0") + " %)");
  c[12] = Flag(r.u8("Odvlhcovani") == 1, " (RH,max=" + f(r.f32("dehum_RH"), "###0.0") + " %)");
  return c;
}

// The order of the tests is the priority: a duplicate name shows Error even on an excluded zone,
// and exclusion hides missing data or bad dimensions.
ZoneMark ZoneStateIcon(ZoneCompleteness state, bool included, bool duplicate_name) {
  if (duplicate_name) return ZoneMark::Error;
  if (!included) return ZoneMark::Excluded;
  if (state.incomplete) return state.dimensionsInvalid ? ZoneMark::Error : ZoneMark::Incomplete;
  return ZoneMark::Complete;
}

ZoneMark ClassifyZone(const ZoneRecord& r, bool duplicate_name) {
  return ZoneStateIcon({IsZoneIncomplete(r), HasInvalidDimensions(r)}, r.u8("Zahrnout") == 1, duplicate_name);
}

std::vector<ZoneLine> BuildZoneLines(const std::vector<ZoneRecord>& zones, char separator) {
  std::map<std::string, int> names;
  // All names are counted before the first line is built, so both zones of a pair get the
  // duplicate mark, not just the later one. Excluded zones are counted too.
  for (const ZoneRecord& r : zones) ++names[ZoneNameKey(r)];
  std::vector<ZoneLine> lines;
  lines.reserve(zones.size());
  for (const ZoneRecord& r : zones) {
    ZoneLine line;
    line.text = " " + std::string(platform::text::trim_blanks(r.text("Nazev")));
    line.columns = ZoneColumns(r, separator);
    line.mark = ClassifyZone(r, names[ZoneNameKey(r)] > 1);
    // Kept apart from the mark, since an excluded zone with a duplicate name is marked Error and
    // its mark no longer tells of the exclusion.
    line.excluded = r.u8("Zahrnout") != 1;
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace pages::zone
