/*
 * Spreads the hot-water heat of one zone-hour over the zone's sources, drawing down the output
 * each has left. ShareHotWaterOverSources first charges every source with its tank losses, then
 * checks the slot shares, passes each system through ShareSystem and finally forms the mean
 * efficiencies. Two kinds of state run through these steps: the akt_ fields of the sources, and
 * the outputs left in the equipment records, which UpdateSourceOutput changes, so an earlier draw
 * leaves less for a later one. The akt_ sums are added to without being cleared here, so whatever
 * they hold on entry goes into the result.
 */
#include "calc/energy/hot_water_sources.h"
#include "calc/energy/zone_hour_hand_on.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>

#include "calc/energy/source_outputs.h"
#include "calc/energy/entries_in_use.h"
#include "calc/run/reporting.h"
#include "calc/model/trimmed.h"
#include "platform/text/fixed_text.h"

namespace calc {

namespace {

constexpr uint8_t kMainAndAuxiliary = 2;

// The warning and the flag of a source whose output is exhausted.
void MarkShort(DeliveredEnergyRun& run, const DeliveredZoneHour& at, ZdrojTV& source) {
  // Only the warning depends on the variant and the capacities option; the flag below is set in
  // either case, and no step here clears it.
  if (at.variant == 1 && run.rc.options.WithSystemCapacities)
    ShowZoneHourWarning(run.rc, HotWaterOutputWarning(at.zone, at.day, at.hour));
  source.NedostatecnyVykon = true;
}

bool HasBit(std::uint16_t bits, std::size_t i) { return ((bits >> i) & 1U) != 0; }

// The hot-water output left in the hour of source k, changed in place by `update`.
HourOutputLookup UpdateSourceOutput(DeliveredEnergyRun& run, const HotWaterSourceHour& h, std::size_t k,
                                    const ZdrojTV& source, HourOutputUpdate update) {
  // This refers into the links, so the record found at the first draw stays there for later draws
  // and is not searched for again.
  std::optional<EquipmentRecordRef>& record = h.links.equipment[k];
  if (!record) record = FindEquipmentRecord(run.rc, source.Nazev);
  return UpdateHourOutput(run.rc, *record, HourOutputKind::HotWater, update);
}

// Share w [%] of a tank's loss that source k covers by the hourly shares of the slots naming it.
float HourlyTankShare(const HotWaterSourceHour& h, std::size_t k) {
  // A system with 60 % and a slot with 50 % give 30 %, and a source named in several slots or
  // systems collects them all. The match is by name alone, without location or changed mark.
  float w = 0;
  for (std::size_t n = 0; n < static_cast<std::size_t>(h.data.systems); ++n) {
    if (!(h.shares.system[n] > 0)) continue;
    for (std::size_t s = 0; s < 3; ++s)
      if (h.shares.slot[n][s] > 0 && HasBit(h.links.slot_named[n][s], k))
        w += h.shares.system[n] / 100.0f * 100.0f * (h.shares.slot[n][s] / 100.0f);
  }
  return w;
}

// Sums the source's part of every tank loss, then takes it from the output left in the hour.
// Unlike in TakePercentage, the output limits the heat here even when WithSystemCapacities is off.
void CoverTankLosses(DeliveredEnergyRun& run, const DeliveredZoneHour& at, const HotWaterSourceHour& h, std::size_t k,
                     ZdrojTV& source) {
  if (h.draw_nearby) {
    for (int c = 0; c < h.data.tanks; ++c) {
      const float loss = TankLossHour(h.data, c, at.variant);
      const auto tank = static_cast<std::size_t>(c);
      if (!h.data.tank_by_hourly_shares[tank]) {
        const std::uint16_t entries = h.links.tank_entries[tank][k];
        // Several entries of one tank may name the same source, and their shares add up.
        for (std::size_t j = 0; j < 9; ++j)
          if (HasBit(entries, j)) source.akt_Qw_distr += loss * h.data.tank_source_share[tank][j] / 100;
      } else {
        source.akt_Qw_distr += loss * HourlyTankShare(h, k) / 100.0f;
      }
    }
  }
  // Kept before the limit is applied: with a tank heat of 800 Wh and 500 Wh left, akt_Qw_distr
  // becomes 500 and this stays 800.
  source.akt_Qw_distr_NoLimit = source.akt_Qw_distr;
  const float tank_heat = source.akt_Qw_distr;
  bool short_of_output = false;
  (void)UpdateSourceOutput(run, h, k, source, [&](float& left) {
    if (tank_heat >= left) {
      if (left > kOutputGivenThreshold) {
        source.akt_Qw_distr = left;
        left = 0;
      }
      short_of_output = true;
    } else {
      left -= tank_heat;
    }
  });
  if (short_of_output) MarkShort(run, at, source);
}

// The heat Q and its unlimited value Qnl that one source takes in one slot, with its share p.
struct SlotTake {
  float p = 0;
  float heat = 0;
  float heat_no_limit = 0;
};

// Gives the source its fixed percentage of the system's heat, plus the outside loss, and cuts it
// only when capacities are on. What is cut here is not passed on to another slot.
SlotTake TakePercentage(DeliveredEnergyRun& run, const DeliveredZoneHour& at, const HotWaterSourceHour& h,
                        const HotWaterSystemHour& sys, float system_share, float slot_share, std::size_t k,
                        ZdrojTV& source) {
  SlotTake t{slot_share, 0, 0};
  const float u = system_share / 100.0f * 100.0f * t.p / 100.0f;
  // Booked with the share asked for, before any cut; only akt_Qw_nd below follows the reduced
  // share.
  source.akt_Podil += u;
  // Until MeanEfficiencies runs, this field holds a sum of share over efficiency, not an
  // efficiency.
  source.akt_UcinnostDistribuce_IntRozvody += u / sys.efficiency;
  t.heat = sys.deliver * t.p / 100.0f;
  const float outside = OutsideDistributionLoss(source, at.variant, t.heat);
  source.akt_ZtratyVne += outside;
  t.heat += outside;
  t.heat_no_limit = t.heat;
  if (run.rc.options.WithSystemCapacities) {
    bool short_of_output = false;
    (void)UpdateSourceOutput(run, h, k, source, [&](float& left) {
      // A source without a given output is not limited (its record is not marked as used for hot water).
      if (left < kOutputGivenThreshold) return;
      if (t.heat >= left) {
        // The outside loss comes out of the output first. With W = 1000, a share of 90 % and an
        // outside loss of 100, the heat is 1000; if 800 is left, p becomes (800 − 100) × 100 /
        // 1000 = 70 %.
        t.p = sys.deliver > 0 ? (left - outside) * 100.0f / sys.deliver : 100.0f;
        t.heat = left;
        left = 0;
        short_of_output = true;
      } else {
        left -= t.heat;
      }
    });
    if (short_of_output) MarkShort(run, at, source);
  }
  source.akt_Qw_nd += (sys.need + sys.extra) * t.p / 100.0f;
  source.akt_Qw_distr += t.heat;
  source.akt_Qw_distr_NoLimit += t.heat_no_limit;
  return t;
}

[[noreturn]] void StopWithoutEquipmentFile(const std::string& task_prefix) {
  ErrorHalt("Výpočet nelze provést, chybí soubor s popisem technických zařízení v budově " +
            EquipmentFilePath(task_prefix) + ".");
}

[[noreturn]] void StopWithoutHotWaterOutput(const std::string& name) {
  ErrorHalt("Výpočet nelze provést.\r\nPro zdroj tepla \"" + Trimmed(name) +
            "\" není zadán tepelný výkon pro přípravu teplé vody, takže nemůže být ověřeno, do jaké míry může "
            "tento zdroj pokrýt potřebnou dodávku tepla.\r\n\r\nDoplňte prosím výkon zdroje tepla, nebo zvolte "
            "procentuální rozdělení dodávky tepla mezi zdroje (tj. nepoužívejte rozdělení na hlavní a pomocné "
            "zdroje).");
}

// Main (slot 0) or auxiliary source (slots 1, 2) of a system with main and auxiliary sources; `rest` is
// the heat left by the sources before it and carries on.
std::optional<SlotTake> TakeMainOrAuxiliary(DeliveredEnergyRun& run, const DeliveredZoneHour& at, const HotWaterSourceHour& h,
                                            const HotWaterSystemHour& sys, std::size_t n, std::size_t slot,
                                            std::size_t k, ZdrojTV& source, float& rest) {
  // The main source is asked for all of W and an auxiliary one for what `rest` still holds;
  // nullopt means nothing was left to take, and the caller then books nothing.
  const float w = sys.deliver;
  SlotTake t;
  if (slot == 0) {
    t.p = 100;
  } else {
    if (!(rest > 0) || !(w > 0)) return std::nullopt;
    t.p = rest * 100.0f / w;
  }
  const float q = t.p / 100.0f * w;
  const float outside = OutsideDistributionLoss(source, at.variant, q);
  const float compared = q + outside;
  const std::string& prefix = run.rc.options.TaskPrefix;
  if (EquipmentRecordCount(run.rc) == 0) StopWithoutEquipmentFile(prefix);
  // Last means that no later slot of the system has a name, so there is no source to hand a
  // remainder to.
  const bool last = slot == 0 ? (h.data.slot_name[n][1].empty() && h.data.slot_name[n][2].empty())
                              : (slot == 2 || h.data.slot_name[n][2].empty());
  const bool capacities = run.rc.options.WithSystemCapacities;
  bool short_of_output = false;
  t.heat = t.heat_no_limit = q;
  const auto found = UpdateSourceOutput(run, h, k, source, [&](float& left) {
    // The split rests on the output left, so a missing one stops the run here, while
    // TakePercentage treats such a source as unlimited.
    if (left < kOutputGivenThreshold) StopWithoutHotWaterOutput(source.Nazev);
    if (compared >= left) {
      // The outside loss counts against the output but the remainder is net heat. With W = 1000, a
      // loss of 50 and 650 left, the rest is 400 and the main source's p becomes 60 %, so the next
      // source is asked for 40 %.
      rest = compared - left;
      // The last source is cut to the output left while its unlimited heat keeps the full amount,
      // which shows the shortfall. With capacities off it covers everything, though its output
      // still drops to 0.
      if (last && capacities) {
        short_of_output = true;
        t.heat = left;
      } else if (last) {
        rest = 0;
      } else {
        t.p = w > 0 ? (left - outside) * 100.0f / w : 100.0f;
        // Both heats are lowered because the next source takes over the difference; leaving the
        // unlimited one at q would count that part twice.
        t.heat = t.heat_no_limit = t.p / 100.0f * w;
      }
      left = 0;
    } else {
      left -= compared;
      rest = 0;
    }
  });
  // A source missing from the equipment file is not limited and leaves nothing for the next one.
  if (found != HourOutputLookup::Found) rest = 0;
  if (short_of_output) MarkShort(run, at, source);
  return t;
}

void BookMainOrAuxiliary(const DeliveredZoneHour& at, const HotWaterSystemHour& sys, float system_share, SlotTake t,
                         ZdrojTV& source) {
  // Unlike in TakePercentage, the share booked is the one settled after the output check, so main
  // and auxiliary sources do not both claim the same part.
  const float u = system_share / 100.0f * 100.0f * t.p / 100.0f;
  source.akt_Podil += u;
  source.akt_UcinnostDistribuce_IntRozvody += u / sys.efficiency;
  source.akt_Qw_nd += (sys.need + sys.extra) * t.p / 100.0f;
  // The loss is worked out anew from the settled heat and added here, whereas TakePercentage
  // already has it inside t.heat.
  const float outside = OutsideDistributionLoss(source, at.variant, t.heat);
  const float outside_no_limit = OutsideDistributionLoss(source, at.variant, t.heat_no_limit);
  source.akt_ZtratyVne += outside;
  source.akt_Qw_distr += t.heat + outside;
  source.akt_Qw_distr_NoLimit += t.heat_no_limit + outside_no_limit;
}

// Whether the source fills slot s of system n.
bool TakesPart(const ZdrojTV& source, const HotWaterSystemsData& d, std::size_t n, std::size_t s) {
  // Slot names were trimmed when the record was read, so the source's name must be trimmed as well
  // to match.
  return platform::text::trim_blanks(source.Nazev) == d.slot_name[n][s] && source.Umisteni == d.slot_location[n][s] &&
         source.MenenyZdroj == d.slot_changed[n][s];
}

void ShareSystem(DeliveredEnergyRun& run, const DeliveredZoneHour& at, const HotWaterSourceHour& h, std::size_t n) {
  Zone& zone = run.rc.Zones.At(at.zone);
  const float g = h.shares.system[n];
  const HotWaterSystemHour sys = HotWaterSystemHourOf(h.data, static_cast<int>(n), g, h.drawn_heat, h.extra_heat, at.variant);
  // The share modes are packed over the systems with a year share; the hour's systems are the record's.
  const bool main_and_auxiliary =
      PackedSystemValue(zone.tv_PackedSystem, zone.tv_TypPodiluZdroju, static_cast<int>(n)) == kMainAndAuxiliary;
  // Lives for one system only, so heat left uncovered in one system does not move on to the next.
  float rest = 0;
  const std::span<ZdrojTV> sources = HotWaterSources(zone);
  // Slots must be the outer loop: an auxiliary source standing before the main one in the zone's
  // list would otherwise meet a rest of 0 and take nothing.
  for (std::size_t s = 0; s < 3; ++s) {
    if (h.data.slot_name[n][s].empty()) continue;  // no source takes part in it
    const std::uint16_t filled = h.links.slot_filled[n][s];
    for (std::size_t k = 0; k < sources.size(); ++k) {
      if (!HasBit(filled, k)) continue;
      ZdrojTV& source = sources[k];
      if (!main_and_auxiliary) {
        (void)TakePercentage(run, at, h, sys, g, h.shares.slot[n][s], k, source);
        continue;
      }
      const auto take = TakeMainOrAuxiliary(run, at, h, sys, n, s, k, source, rest);
      if (take) BookMainOrAuxiliary(at, sys, g, *take, source);
    }
  }
}

void MeanEfficiencies(int variant, ZdrojTV& source) {
  // Total share over the sum of share / efficiency is a harmonic mean: 50 % at 80 and 50 % at 100
  // give 100 / (0.625 + 0.5) = 88.9. It overwrites the sum, so it may run only once, after the
  // last system.
  source.akt_UcinnostDistribuce_IntRozvody =
      source.akt_Podil > 0 && source.akt_UcinnostDistribuce_IntRozvody > 0
          ? source.akt_Podil / source.akt_UcinnostDistribuce_IntRozvody
          : 0.0f;
  const float t = OutsideEfficiency(source, variant) / 100.0f * source.akt_Qw_distr;
  // With an outside efficiency of 90 %, 1000 Wh delivered and 720 Wh needed, this is 720 × 100 /
  // 900 = 80 %. Without delivered heat the inner mean stands in.
  source.akt_UcinnostDistribuce = t > 0 ? source.akt_Qw_nd * 100.0f / t : source.akt_UcinnostDistribuce_IntRozvody;
}

}  // namespace

float OutsideEfficiency(const ZdrojTV& source, int variant) {
  return variant == 1 ? source.DistribuceVne : source.DistribuceVne_ref;
}

float OutsideDistributionLoss(const ZdrojTV& source, int variant, float heat) {
  const float eta = OutsideEfficiency(source, variant);
  // Also keeps the division below from meeting a zero efficiency. For 900 Wh at 90 % the loss is
  // 1000 − 900 = 100 Wh.
  if (source.Umisteni != 1 || !(eta > 0)) return 0.0f;
  return heat / (eta / 100.0f) - heat;
}

std::string HotWaterOutputWarning(int zone, int day, int hour) {
  return " Nedostatečný výkon zdrojů tepla na přípravu TV (zóna: " + std::to_string(zone) +
         ", den: " + std::to_string(day) + ", čas: " + std::to_string(hour) + " h).";
}

void ShareHotWaterOverSources(DeliveredEnergyRun& run, const DeliveredZoneHour& at, const HotWaterSourceHour& hour) {
  Zone& zone = run.rc.Zones.At(at.zone);
  const std::span<ZdrojTV> sources = HotWaterSources(zone);
  // Must come before the systems: CoverTankLosses sets akt_Qw_distr_NoLimit outright, which would
  // wipe out the unlimited heat the systems add.
  for (std::size_t k = 0; k < sources.size(); ++k) CoverTankLosses(run, at, hour, k, sources[k]);
  std::array<uint8_t, 3> share_types{};  // in the record's numbering of the systems
  for (int n = 0; n < 3; ++n)
    share_types[static_cast<std::size_t>(n)] = PackedSystemValue(zone.tv_PackedSystem, zone.tv_TypPodiluZdroju, n);
  CheckSourceShares(hour.shares, hour.data, share_types, at.zone, at.day, at.hour);
  // Systems go in record order, so a source serving two of them gives its output to the lower
  // number first.
  for (std::size_t n = 0; n < static_cast<std::size_t>(hour.data.systems); ++n)
    if (hour.shares.system[n] > 0) ShareSystem(run, at, hour, n);
  for (ZdrojTV& source : HotWaterSources(zone)) MeanEfficiencies(at.variant, source);
}

HotWaterSourceLinks HotWaterSourceLinksOf(const Zone& zone, const HotWaterSystemsData& data) {
  HotWaterSourceLinks links;
  // Keeps k inside the arrays of nine and its bit inside the 16-bit masks.
  const auto count = static_cast<std::size_t>(std::clamp<int>(zone.tv_PocetZdroju, 0, 9));
  for (std::size_t k = 0; k < count; ++k) {
    const ZdrojTV& source = zone.tv_Zdroj[k];
    const std::string_view name = platform::text::trim_blanks(source.Nazev);
    const auto bit = static_cast<std::uint16_t>(1U << k);
    // If entries 0 and 2 of a tank name the source, its mask is 1 + 4 = 5.
    for (std::size_t c = 0; c < links.tank_entries.size(); ++c)
      for (std::size_t j = 0; j < 9; ++j)
        if (data.tank_source[c][j] == name) links.tank_entries[c][k] |= static_cast<std::uint16_t>(1U << j);
    for (std::size_t n = 0; n < 3; ++n)
      for (std::size_t s = 0; s < 3; ++s) {
        if (data.slot_name[n][s] == name) links.slot_named[n][s] |= bit;
        // A slot naming no source is filled by none (not even a source without a name).
        if (!data.slot_name[n][s].empty() && TakesPart(source, data, n, s)) links.slot_filled[n][s] |= bit;
      }
  }
  return links;
}

std::span<ZdrojTV> HotWaterSources(Zone& zone) {
  // The span looks into the zone itself, so changes land in its records, and position k matches
  // bit k of the links.
  return InUse(zone.tv_Zdroj, zone.tv_PocetZdroju);
}

}  // namespace calc
