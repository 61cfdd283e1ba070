/*
 * Finds heat sources in the zones of a run and returns the identifiers stored with them, giving
 * out a new one where a lookup by name meets a source without any. Two zone walkers, one for
 * heating and one for hot water, carry every search: each hands the sources to a visitor, and the
 * visitor's result decides whether the walk goes on. Numbering reads the identifiers already
 * stored in rc.Zones and continues from the last one met, so the answer of a lookup depends on the
 * lookups made before it. SourceIdByName alone writes to the zones; the other searches take a
 * const context.
 */
#include "calc/xml/source_ids.h"

#include <cmath>

#include "calc/model/protocol_texts.h"
#include "calc/model/trimmed.h"
#include "platform/text/fixed_text.h"

namespace calc {

namespace {

bool IsHeated(const Zone& z) { return z.Zahrnout && z.Vytapeni; }
bool HasHotWater(const Zone& z) { return z.Zahrnout && z.QW_need[0] > 0; }

// Calls `visit(source)` for the heating sources of the heated zones in search order until it returns true.
template <class Rc, class Visit>
bool ForHeatingSources(Rc& rc, Visit visit) {
  // Zones are numbered from 1, with ZoneCount included. Rc is a template parameter so that one
  // walker serves a const context and the mutable one that SourceIdByName needs.
  for (int zone = 1; zone <= rc.options.ZoneCount; ++zone) {
    auto& z = rc.Zones.At(zone);
    if (!IsHeated(z)) continue;
    // The stored count is bounded by the size of the array too, so a count beyond it cannot lead
    // to a read past the end.
    for (std::size_t i = 0; i < z.vyt_PocetZdroju && i < z.vyt_Zdroj.size(); ++i)
      if (visit(z.vyt_Zdroj[i])) return true;
  }
  return false;
}

// The hot-water twin of the walker above. The zone test is a parameter because
// LastListedHotWaterSourceNumber must also see zones with circulation losses alone.
template <class Rc, class Visit>
bool ForHotWaterSources(Rc& rc, Visit visit, bool (*scanned)(const Zone&) = HasHotWater) {
  for (int zone = 1; zone <= rc.options.ZoneCount; ++zone) {
    auto& z = rc.Zones.At(zone);
    if (!scanned(z)) continue;
    for (std::size_t i = 0; i < z.tv_PocetZdroju && i < z.tv_Zdroj.size(); ++i)
      if (visit(z.tv_Zdroj[i])) return true;
  }
  return false;
}

// The number of an identifier prefix + number; nothing for another identifier.
std::optional<int> NumberOf(const RunContext& rc, const std::string& id, const char* prefix) {
  if (id.rfind(prefix, 0) != 0) return std::nullopt;
  // The substr(2) relies on a prefix of two characters, as "ZT" and "TV" are; a longer one would
  // leave part of itself in the number. The bare prefix leaves an empty text, which is no number.
  const std::optional<double> value = TextToFloat(std::string_view(id).substr(2), ',');
  if (!value) return std::nullopt;
  return static_cast<int>(rc.rounding.ToInteger(*value));
}

// The identifier of `source`, given prefix + (last + 1) first when it has none.
template <class Source>
std::string IdAssigned(Source& source, const char* prefix, int last) {
  // An identifier of blanks counts as none. With last = 4 and prefix "TV" the source becomes
  // "TV5".
  if (Trimmed(source.ID).empty()) source.ID = prefix + std::to_string(last + 1);
  return source.ID;
}

bool Near(float a, float b) { return std::fabs(a - b) < 0.01f; }

}  // namespace

bool IsHotWaterListedZone(const Zone& z) { return z.Zahrnout && (z.QW_need[0] > 0 || z.QW_cirk[0] > 0); }

int LastHeatingSourceNumber(const RunContext& rc) {
  int last = 0;
  (void)ForHeatingSources(rc, [&](const ZdrojVytapeni& s) {
    // Each hit overwrites the one before, and returning false keeps the walk going to the end:
    // "ZT3" followed by "ZT1" gives 1.
    if (const auto n = NumberOf(rc, s.ID, "ZT")) last = *n;
    return false;
  });
  return last;
}

int LastHotWaterSourceNumber(const RunContext& rc) {
  int last = 0;
  (void)ForHotWaterSources(rc, [&](const ZdrojTV& s) {
    if (const auto n = NumberOf(rc, s.ID, "TV")) last = *n;
    return false;
  });
  return last;
}

int LastListedHotWaterSourceNumber(const RunContext& rc) {
  int last = 0;
  (void)ForHotWaterSources(
      rc,
      [&](const ZdrojTV& s) {
        if (const auto n = NumberOf(rc, s.ID, "TV")) last = *n;
        return false;
      },
      IsHotWaterListedZone);
  return last;
}

std::string SourceIdByName(RunContext& rc, const std::string& name) {
  const std::string sought = Trimmed(name);
  std::string id;
  // Taken before the search, over all heating sources, so the number follows identifiers that
  // stand after the match as well.
  const int heating_last = LastHeatingSourceNumber(rc);
  if (ForHeatingSources(rc, [&](ZdrojVytapeni& s) {
        if (Trimmed(s.Nazev) != sought) return false;
        id = IdAssigned(s, "ZT", heating_last);
        return true;
      }))
    return id;
  const int hot_water_last = LastHotWaterSourceNumber(rc);
  (void)ForHotWaterSources(rc, [&](ZdrojTV& s) {
    if (Trimmed(s.Nazev) != sought) return false;
    id = IdAssigned(s, "TV", hot_water_last);
    return true;
  });
  return id;
}

std::string HeatingSourceIdByPlacement(const RunContext& rc, const std::string& name, uint8_t location,
                                       uint8_t changed) {
  const std::string sought = Trimmed(name);
  std::string id;
  (void)ForHeatingSources(rc, [&](const ZdrojVytapeni& s) {
    // A match that has no identifier yet still ends the search, and its blank ID is returned as it
    // is.
    if (Trimmed(s.Nazev) != sought || s.Umisteni != location || s.MenenyZdroj != changed) return false;
    id = s.ID;
    return true;
  });
  return id;
}

std::string SourceIdByEfficiencies(const RunContext& rc, const std::string& name, float efficiency,
                                   float electricalEfficiency) {
  const std::string sought = Trimmed(name);
  std::string id;
  // A generic lambda, because it visits both ZdrojVytapeni and ZdrojTV; the fields it reads must
  // keep the same names in both.
  const auto matches = [&](const auto& s) {
    if (Trimmed(s.Nazev) != sought || !Near(s.Ucinnost, efficiency) || !Near(s.Ucinnost_EE, electricalEfficiency))
      return false;
    id = s.ID;
    return true;
  };
  // The return value, not the text of id, tells whether a heating source matched: one with a blank
  // ID still keeps the hot-water sources from being searched.
  if (ForHeatingSources(rc, matches)) return id;
  (void)ForHotWaterSources(rc, matches);
  return id;
}

}  // namespace calc
