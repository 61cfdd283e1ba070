/*
 * Breaks the needs already held in Qh and Qc down into losses, gains and a utilisation factor per
 * zone and month. ZoneMonthlyBalance drives it: flows at the set points, balance temperatures of
 * the coupled zones, flows between zones, then the closing of each month. These steps build on
 * values the earlier ones left in the Zone, so their order is fixed.
 * UseCoolingCoefficientsForHeating changes coefficients that they read and has to run before them.
 */
#include "calc/hourly/monthly_zone_balance.h"

#include <cmath>

#include "calc/model/monthly_values.h"
#include "calc/model/calendar.h"

namespace calc {
namespace {

struct SolarGains {
  Monthly13* walls;
  Monthly13* windows;
  Monthly13* sunspaces;
};
SolarGains HeatingSolar(Zone& z, int variant) {
  if (variant == 1) return {&z.Qs_steny_H, &z.Qs_okna_H, &z.Qs_ztu_H};
  return {&z.Qs_steny_ref_H, &z.Qs_okna_ref_H, &z.Qs_ztu_ref_H};
}
SolarGains CoolingSolar(Zone& z, int variant) {
  if (variant == 1) return {&z.Qs_steny_C, &z.Qs_okna_C, &z.Qs_ztu_C};
  return {&z.Qs_steny_ref_C, &z.Qs_okna_ref_C, &z.Qs_ztu_ref_C};
}
double Sum(const SolarGains& s, int m) {
  return static_cast<double>((*s.walls)[M(m)]) + (*s.windows)[M(m)] + (*s.sunspaces)[M(m)];
}

void CopyMonth(Monthly12& target, const Monthly12& source) { target = source; }

}  // namespace

void UseCoolingCoefficientsForHeating(RunContext& rc) {
  for (int zone = 1; zone <= rc.options.ZoneCount; ++zone) {
    Zone& z = rc.Zones.At(zone);
    if (!z.Zahrnout || z.Vytapeni) continue;
    // The two flags are tested apart, so a zone cooled only in the reference gets new reference
    // coefficients and keeps its evaluated ones.
    if (z.Chlazeni) {
      CopyMonth(z.HgM_H, z.HgM_C);
      CopyMonth(z.HtConstTemp_H, z.HtConstTemp_C);
      CopyMonth(z.Hv_H, z.Hv_C);
      CopyMonth(z.Hv_lea_H, z.Hv_lea_C);
      CopyMonth(z.Hv_sup_H, z.Hv_sup_C);
    }
    if (z.Chlazeni_ref) {
      CopyMonth(z.HgM_ref_H, z.HgM_ref_C);
      CopyMonth(z.HtConstTemp_ref_H, z.HtConstTemp_ref_C);
      CopyMonth(z.Hv_ref_H, z.Hv_ref_C);
      CopyMonth(z.Hv_lea_ref_H, z.Hv_lea_ref_C);
      CopyMonth(z.Hv_sup_ref_H, z.Hv_sup_ref_C);
    }
  }
}

void AddInterfaceHeatFlows(RunContext& rc, int a, int variant) {
  if (rc.zoneModel.IncludedZoneCount < 2) return;
  Zone& za = rc.Zones.At(a);
  const bool cooled = CooledInVariant(za, variant);
  for (int j = 1; j <= rc.options.ZoneCount; ++j) {
    const ZoneInterfaceCell cell = rc.zoneInterfaces.Cell(a, j);
    const double hv = cell.Hv;
    const double ht = variant == 1 ? cell.Ht : cell.Ht_ref;
    if (!(hv + ht > 0.0)) continue;
    const Zone& zj = rc.Zones.At(j);
    for (int m = 1; m <= 12; ++m) {
      const double hours = DaysInMonth(m) * 24.0;
      if (za.Vytapeni) {
        // Own set point against the neighbour's balance temperature: 20 °C against 15 °C over 10
        // W/K adds 0.744 x 10 x 5 = 37.2 kWh in January. A warmer neighbour gives a negative
        // amount, which lowers the loss. The year at index 0 is not touched.
        const double dt = za.vyt_Ti[M(m)] - static_cast<double>(zj.TiVytFin[M(m) - 1]);
        za.Qt_H[M(m)] = static_cast<float>(za.Qt_H[M(m)] + hours * ht * dt / 1000.0);
        za.Qv_H[M(m)] = static_cast<float>(za.Qv_H[M(m)] + hours * hv * dt / 1000.0);
      }
      if (cooled) {
        const double dt = za.chlaz_Ti_poz - static_cast<double>(zj.TiChlazFin[M(m) - 1]);
        const double qt = hours * ht * dt / 1000.0;
        if (qt > 0.0) za.Qt_C[M(m)] = static_cast<float>(za.Qt_C[M(m)] + qt);
        else za.QgOst_C[M(m)] = static_cast<float>(za.QgOst_C[M(m)] + std::fabs(qt));
        const double qv = hours * hv * dt / 1000.0;
        if (qv > 0.0) za.Qv_C[M(m)] = static_cast<float>(za.Qv_C[M(m)] + qv);
        else za.QgOst_C[M(m)] = static_cast<float>(za.QgOst_C[M(m)] + std::fabs(qv));
      }
    }
  }
}

void CloseHeatingMonth(Zone& z, int variant, int m) {
  const SolarGains solar = HeatingSolar(z, variant);
  const std::size_t k = M(m);
  // Clears this month only; the year values at index 0 keep their sums.
  if (!(z.Qh[k] > 0.0f)) {
    for (Monthly13* a : {&z.Qh, &z.Qt_H, &z.Qv_H, &z.Qinf_H, &z.QgOsoby_H, &z.QgSpotr_H, &z.Qgi_H, &z.QgRozvody_H,
                         &z.Qg_ztu_H, &z.Qs_steny_H, &z.Qs_okna_H, &z.Qs_ztu_H, &z.Fh})
      (*a)[k] = 0.0f;
    z.UtF_H[k] = 1.0f;
    return;
  }
  const double losses = static_cast<double>(z.Qt_H[k]) + z.Qv_H[k];
  // No share of the gains can explain a need above the losses. With 2500 against 2016 the missing
  // 484 kWh go to ventilation, so l equals Qh below and the factor comes out as 0.
  if (losses < z.Qh[k]) {
    const double d = z.Qh[k] - losses;
    z.Qv_H[k] = static_cast<float>(z.Qv_H[k] + d);
    z.Qv_H[0] = static_cast<float>(z.Qv_H[0] + d);
  }
  const double g = static_cast<double>(z.Qgi_H[k]) + z.QgRozvody_H[k] + z.Qg_ztu_H[k] + Sum(solar, m);
  const double l = static_cast<double>(z.Qt_H[k]) + z.Qv_H[k];
  z.UtF_H[k] = std::fabs(g) > 0.00001 ? static_cast<float>((l - z.Qh[k]) / g) : 1.0f;
  // With gains this is only rounding. Without them the factor is fixed at 1 and the whole gap
  // lands here: need 2000 and losses 2232 take 232 kWh off Qv_H, in the month and in the year.
  const float residual = static_cast<float>(z.Qh[k] - l + g * z.UtF_H[k]);
  if (std::fabs(residual) > 0.001f) {
    z.Qv_H[k] = static_cast<float>(z.Qv_H[k] + static_cast<double>(residual));
    z.Qv_H[0] = static_cast<float>(z.Qv_H[0] + static_cast<double>(residual));
  }
}

void CloseCoolingMonth(Zone& z, int variant, int m) {
  const SolarGains solar = CoolingSolar(z, variant);
  const std::size_t k = M(m);
  if (!(z.Qc[k] > 0.0f)) {
    // The evaluated building's solar fields serve both variants here.
    for (Monthly13* a : {&z.Qc, &z.Qt_C, &z.Qv_C, &z.Qinf_C, &z.Qgi_C, &z.QgOst_C, &z.Qg_ztu_C, &z.Qs_steny_C,
                         &z.Qs_okna_C, &z.Qs_ztu_C, &z.Fc})
      (*a)[k] = 0.0f;
    z.UtF_C[k] = 1.0f;
    return;
  }
  const double g = static_cast<double>(z.Qgi_C[k]) + z.QgOst_C[k] + z.Qg_ztu_C[k] + Sum(solar, m);
  const double l = static_cast<double>(z.Qt_C[k]) + z.Qv_C[k];
  // Here the factor applies to the losses: gains 800, need 300 and losses 669.6 give 500 / 669.6 =
  // 0.747.
  z.UtF_C[k] = std::fabs(l) > 0.0001 ? static_cast<float>((g - z.Qc[k]) / l) : 1.0f;
  // Without losses the gap falls on the gains: 800 against a need of 300 adds -500 to QgOst_C.
  const float residual = static_cast<float>(z.Qc[k] - g + l * z.UtF_C[k]);
  if (std::fabs(residual) > 0.001f) {
    z.QgOst_C[k] = static_cast<float>(z.QgOst_C[k] + static_cast<double>(residual));
    z.QgOst_C[0] = static_cast<float>(z.QgOst_C[0] + static_cast<double>(residual));
  }
}

void ZoneMonthlyBalance(RunContext& rc, int variant) {
  const MonthlyClimate climate = TaskMonthlyClimate(rc.task);
  const int zones = rc.options.ZoneCount;
  for (int zone = 1; zone <= zones; ++zone)
    if (rc.Zones.At(zone).Zahrnout) ZoneMonthlyHeatTransfer(rc.Zones.At(zone), variant, climate);
  if (rc.zoneModel.IncludedZoneCount > 1) {
    BalanceHeatingTemperatures(rc, variant, climate);
    BalanceCoolingTemperatures(rc, variant, climate);
  }
  // Must wait for both balances: they read Qt and Qv without the flows between zones, and this
  // loop needs the final temperatures of the neighbours.
  for (int zone = 1; zone <= zones; ++zone)
    if (rc.Zones.At(zone).Zahrnout) AddInterfaceHeatFlows(rc, zone, variant);
  for (int zone = 1; zone <= zones; ++zone) {
    Zone& z = rc.Zones.At(zone);
    if (!z.Zahrnout) continue;
    for (int m = 1; m <= 12; ++m) {
      if (z.Vytapeni) CloseHeatingMonth(z, variant, m);
      else z.UtF_H[M(m)] = 1.0f;
      if (CooledInVariant(z, variant)) CloseCoolingMonth(z, variant, m);
      else z.UtF_C[M(m)] = 1.0f;
    }
  }
}

// Takes the results as they stand at the call, so ReferenceBuilding has to be filled first.
void CopyBuildingResults(RunContext& rc) { rc.buildings.ReferenceBuildingABC = rc.buildings.ReferenceBuilding; }

}  // namespace calc
