/*
 * Works out, from a zone record and the shares of one hour, how much heat each hot-water system
 * must get before a source is picked. ReadHotWaterSystems copies the record into fixed arrays that
 * the checks, the tank loss and HotWaterSystemHourOf read, and nothing is kept between calls.
 * HotWaterSystemHourOf then splits the drawn and the additional heat by the system's share. The
 * checks return silently when the input holds and stop the run through ErrorHalt when it does not.
 */
#include "calc/energy/hot_water_need.h"

#include <cmath>

#include "calc/run/reporting.h"
#include "calc/model/trimmed.h"
#include "platform/text/fixed_text.h"

namespace calc {

namespace {

const char* const kCannotContinue = "\r\nVe výpočtu nelze pokračovat, opravte prosím zadání.";

// The text breaks off in a sentence that already holds "není", so the caller must go on with the
// sum and end with "roven 100 %".
std::string WhereText(int zone, int day, int hour) {
  return "V zóně č. " + std::to_string(zone) + " není v den č. " + std::to_string(day) + " v " +
         std::to_string(hour) + " h ";
}

}  // namespace

HotWaterSystemsData ReadHotWaterSystems(const common::records::ZoneRecord& r) {
  HotWaterSystemsData d;
  d.cold_water = r.f32("tv_TStudene");
  d.hot_water = r.f32("tv_TTeple");
  // The record counts from 0, so 0 means one system; the cap keeps later loops inside the arrays
  // of three.
  d.systems = std::min(3, r.u8("tv_PocetSoustav_idx") + 1);
  d.common_distribution = r.i16("tv_StejnyRozvod") != 0;
  // All entries are read whatever the counts say, so later loops must stop at `systems` and
  // `tanks` themselves.
  for (std::size_t n = 0; n < 3; ++n) {
    d.pipe_length[n] = r.f32("tv_DelkaRozvodu", n);
    d.pipe_loss[n] = r.f32("tv_ZtrataRozvodu", n);
    d.regained[n] = r.f32("tv_ZZT", n);
    for (std::size_t s = 0; s < 3; ++s) {
      d.slot_name[n][s] = Trimmed(r.text("tv_Zdroj.Nazev", common::records::at_system(n, s)));
      d.slot_location[n][s] = r.u8("tv_Zdroj.Umisteni", common::records::at_system(n, s));
      d.slot_changed[n][s] = r.u8("tv_Zdroj.MenenyZdroj", common::records::at_system(n, s));
    }
  }
  d.tanks = std::min<int>(5, r.u8("tv_nadrz_Pocet"));
  for (std::size_t c = 0; c < 5; ++c) {
    d.tank_volume[c] = r.f32("tv_nadrz_Objem", c);
    d.tank_loss[c] = r.f32("tv_nadrz_MernaZtrata", c);
    d.tank_loss_ref[c] = r.f32("tv_nadrz_MernaZtrata_ref", c);
    d.tank_by_hourly_shares[c] = r.i16("tv_nadrz_VsechnySystemy", c) != 0;
    for (std::size_t j = 0; j < 9; ++j) {
      d.tank_source[c][j] = Trimmed(r.text("tv_nadrz_Zdroj", common::records::at_tank(c, j)));
      d.tank_source_share[c][j] = r.f32("tv_nadrz_PodilZdroje", common::records::at_tank(c, j));
    }
  }
  return d;
}

float DrawnWaterHeat(float hot, float cold, float volume_m3) {
  // 0.1 m³ warmed from 10 to 55 °C gives 45 × 0.1 × 1000 × 4180 / 3600 = 5225 Wh.
  return (hot - cold) * volume_m3 * 1000.0f * 4180.0f / 3600.0f;
}

float ExtraNeedHeat(float megajoules) { return megajoules * 1000000.0f / 3600.0f; }

// Water drawn while the hot water is not warmer than the cold needs no heat: the hourly preparation then
// writes no system shares, and the share check would blame the shares instead of the temperatures.
void CheckWaterTemperatures(const HotWaterSystemsData& data, float yearly_volume_m3, int zone) {
  if (!(yearly_volume_m3 > 0.001f) || data.hot_water > data.cold_water) return;
  ErrorHalt("V zóně č. " + std::to_string(zone) +
            " není teplota teplé vody (ve zdroji ohřevu) vyšší než průměrná teplota studené vody, ačkoli se v "
            "zóně odebírá teplá voda." +
            kCannotContinue);
}

void CheckSystemShares(const HotWaterHourShares& shares, int systems, int zone, int day, int hour) {
  float sum = 0;
  for (int n = 0; n < systems; ++n) sum += shares.system[static_cast<std::size_t>(n)];
  if (std::fabs(sum - 100.0f) <= 0.1f) return;
  ErrorHalt(WhereText(zone, day, hour) + "součet podílů jednotlivých systémů přípravy teplé vody roven 100 %." +
            kCannotContinue);
}

void CheckSourceShares(const HotWaterHourShares& shares, const HotWaterSystemsData& data,
                       const std::array<uint8_t, 3>& share_types, int zone, int day, int hour) {
  for (std::size_t n = 0; n < static_cast<std::size_t>(data.systems); ++n) {
    // Main and auxiliary systems are skipped because their split follows from the outputs left in
    // the hour, not from slot shares.
    if (share_types[n] == 2 || !(shares.system[n] > 0)) continue;
    float sum = 0;
    // A share on a slot without a name is not counted: 60 % on a named and 40 % on an unnamed slot
    // add up to 60 and stop the run.
    for (std::size_t s = 0; s < 3; ++s)
      if (!data.slot_name[n][s].empty()) sum += shares.slot[n][s];
    if (std::fabs(sum - 100.0f) <= 0.01f) continue;
    ErrorHalt(WhereText(zone, day, hour) +
              "součet podílů jednotlivých zdrojů tepla pro přípravu teplé vody v systému č. " +
              std::to_string(n + 1) + " roven 100 %." + kCannotContinue);
  }
}

float TankLossHour(const HotWaterSystemsData& data, int tank, int variant) {
  const auto c = static_cast<std::size_t>(tank);
  const float volume = data.tank_volume[c];
  if (variant == 1) return volume * data.tank_loss[c] / 24.0f;
  const float reference = data.tank_loss_ref[c];
  if (reference > 0 && reference < 14) return volume * reference / 24.0f;
  // Without a usable reference loss, 300 l lose 300 × 7 / 24 = 87.5 Wh and 480 l lose 480 × 5 / 24
  // = 100 Wh.
  return volume * (volume > 400 ? 5.0f : 7.0f) / 24.0f;
}

HotWaterSystemHour HotWaterSystemHourOf(const HotWaterSystemsData& data, int system, float share, float drawn_heat,
                              float extra_heat, int variant) {
  const auto n = static_cast<std::size_t>(system);
  const bool evaluated = variant == 1;
  HotWaterSystemHour s;
  s.need = drawn_heat * share / 100.0f;
  s.regained = evaluated ? s.need * data.regained[n] / 100.0f : 0.0f;
  s.extra = share / 100.0f * extra_heat;
  // An hour without any need has no pipe loss either.
  if (s.need + s.extra > 0) {
    if (data.common_distribution) {
      const float loss = evaluated ? data.pipe_loss[0] : kReferencePipeLoss;
      s.distribution = share / 100.0f * data.pipe_length[0] * loss / 24.0f;
    } else {
      // Separate pipes lose their full hourly amount whatever the system's share, while the common
      // pipe above is split by it.
      const float loss = evaluated ? data.pipe_loss[n] : kReferencePipeLoss;
      s.distribution = data.pipe_length[n] * loss / 24.0f;
    }
  }
  s.deliver = s.need + s.extra + s.distribution - s.regained;
  // Regained heat can lift this above 100: need 2500, pipes 50 and regained 250 give W = 2300 and
  // 108.7 %.
  s.efficiency = s.deliver > 0 ? (s.need + s.extra) * 100.0f / s.deliver : 100.0f;
  // The sources divide by this value, so it must stay positive.
  if (!(s.efficiency > 0)) s.efficiency = 100.0f;
  return s;
}

}  // namespace calc
