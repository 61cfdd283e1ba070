/*
 * Turns a zone's monthly coefficients into heat flows at its set points, then finds the
 * temperatures at which the zones, coupled to each other, are in balance. ZoneMonthlyHeatTransfer
 * must run first for the included zones, since both balance functions read the Qt and Qv it leaves
 * in the Zone. They also read the needs Qh and Qc, and write only TiVytFin and TiChlazFin. Months
 * run 1..12: the 13-value arrays keep the year at index 0, the 12-value arrays start with January
 * at 0.
 */
#include "calc/hourly/monthly_heat_transfer.h"

#include <algorithm>
#include <cmath>

#include "calc/model/monthly_values.h"
#include "calc/model/calendar.h"
#include "calc/envelope/shared_formulas.h"

namespace calc {
namespace {

constexpr int kMaxSweeps = 100;
constexpr double kHeatingTolerance = 0.3;  // [K]
constexpr double kCoolingTolerance = 0.5;  // [K]

// The coefficients of one mode (heating or cooling) of a zone in a variant.
struct ModeCoefficients {
  double Htr = 0;   // Hd + Hu [W/K]
  const Monthly12* HgM = nullptr;
  const Monthly12* HtConst = nullptr;
  const Monthly12* Hv = nullptr;
  const Monthly12* HvLea = nullptr;
};

ModeCoefficients Coefficients(const Zone& z, int variant, bool heating) {
  const bool evaluated = variant == 1;
  ModeCoefficients c;
  c.Htr = evaluated ? static_cast<double>(z.Hd) + z.Hu : static_cast<double>(z.Hd_ref) + z.Hu_ref;
  if (heating) {
    c.HgM = evaluated ? &z.HgM_H : &z.HgM_ref_H;
    c.HtConst = evaluated ? &z.HtConstTemp_H : &z.HtConstTemp_ref_H;
    c.Hv = evaluated ? &z.Hv_H : &z.Hv_ref_H;
    c.HvLea = evaluated ? &z.Hv_lea_H : &z.Hv_lea_ref_H;
  } else {
    c.HgM = evaluated ? &z.HgM_C : &z.HgM_ref_C;
    c.HtConst = evaluated ? &z.HtConstTemp_C : &z.HtConstTemp_ref_C;
    c.Hv = evaluated ? &z.Hv_C : &z.Hv_ref_C;
    c.HvLea = evaluated ? &z.Hv_lea_C : &z.Hv_lea_ref_C;
  }
  return c;
}

double At(const Monthly12* values, int month) { return (*values)[static_cast<std::size_t>(month - 1)]; }
// kWh per W/K·K over the month.
double MonthFactor(int month) { return DaysInMonth(month) * 24.0 / 1000.0; }

double HeatingGains(const Zone& z, int variant, int m) {
  const bool ev = variant == 1;
  return static_cast<double>(z.Qgi_H[M(m)]) + z.QgRozvody_H[M(m)] + z.Qg_ztu_H[M(m)] +
         (ev ? z.Qs_steny_H[M(m)] : z.Qs_steny_ref_H[M(m)]) + (ev ? z.Qs_okna_H[M(m)] : z.Qs_okna_ref_H[M(m)]) +
         (ev ? z.Qs_ztu_H[M(m)] : z.Qs_ztu_ref_H[M(m)]);
}

double CoolingGains(const Zone& z, int variant, int m) {
  const bool ev = variant == 1;
  return static_cast<double>(z.Qgi_C[M(m)]) + z.QgOst_C[M(m)] + z.Qg_ztu_C[M(m)] +
         (ev ? z.Qs_steny_C[M(m)] : z.Qs_steny_ref_C[M(m)]) + (ev ? z.Qs_okna_C[M(m)] : z.Qs_okna_ref_C[M(m)]) +
         (ev ? z.Qs_ztu_C[M(m)] : z.Qs_ztu_ref_C[M(m)]);
}

// Sums over the zones j with a positive exchange c with zone i: W = Σ c θj and A = Σ c.
struct Exchange {
  double W = 0, A = 0;
};
template <class Temperature>
Exchange ExchangeWith(const RunContext& rc, int i, int variant, Temperature temperature_of) {
  Exchange e;
  for (int j = 1; j <= rc.options.ZoneCount; ++j) {
    const ZoneInterfaceCell cell = rc.zoneInterfaces.Cell(i, j);
    const double c = static_cast<double>(cell.Hv) + (variant == 1 ? cell.Ht : cell.Ht_ref);
    // The negated test also skips NaN. One neighbour at 8 °C joined by 50 W/K gives W = 400 and A
    // = 50.
    if (!(c > 0.0)) continue;
    e.W += c * temperature_of(j);
    e.A += c;
  }
  return e;
}

}  // namespace

MonthlyClimate TaskMonthlyClimate(const TaskData& task) {
  MonthlyClimate climate;
  for (std::size_t m = 0; m < 12; ++m) climate.Te[m] = task.Record.f32("Te", m);
  climate.AnnualMean = AnnualMeanExternalTemperature(climate.Te);
  return climate;
}

bool CooledInVariant(const Zone& zone, int variant) { return variant == 1 ? zone.Chlazeni : zone.Chlazeni_ref; }

void ZoneMonthlyHeatTransfer(Zone& z, int variant, const MonthlyClimate& climate) {
  // QgOst_C is left out: its months keep the gains already in them and the negative flows below
  // are added on top, so a second call on the same zone books them again.
  for (Monthly13* a : {&z.Qt_H, &z.Qv_H, &z.Qinf_H, &z.Qt_C, &z.Qv_C, &z.Qinf_C}) a->fill(0.0f);
  const double ty = climate.AnnualMean;
  const ModeCoefficients h = Coefficients(z, variant, true);
  const ModeCoefficients c = Coefficients(z, variant, false);
  const bool cooled = CooledInVariant(z, variant);
  for (int m = 1; m <= 12; ++m) {
    const double te = climate.Te[M(m) - 1];
    const double f = MonthFactor(m);
    const double extra = z.PridavnyZisk[M(m) - 1] < 0.0f ? std::fabs(z.PridavnyZisk[M(m) - 1]) : 0.0;
    const double dt = z.vyt_Ti[M(m)] - te;
    // The ground coefficient HgM works against the annual mean, not the month's own temperature.
    const double dtg = z.vyt_Ti[M(m)] - ty;
    z.Qt_H[M(m)] = static_cast<float>(f * (extra + dt * (h.Htr + At(h.HtConst, m)) + dtg * At(h.HgM, m)));
    z.Qv_H[M(m)] = static_cast<float>(f * dt * At(h.Hv, m));
    z.Qinf_H[M(m)] = static_cast<float>(f * dt * At(h.HvLea, m));
    if (!cooled) continue;
    const double dtc = z.chlaz_Ti_poz - te;
    const double dtcg = z.chlaz_Ti_poz - ty;
    const double x = f * (extra + dtc * (c.Htr + At(c.HtConst, m)) + dtcg * At(c.HgM, m));
    // With 30 °C outside, a 26 °C set point and 100 W/K in a 31-day month, x = 0.744 x -4 x 100 =
    // -297.6: Qt_C stays 0 and 297.6 kWh go to QgOst_C.
    if (x > 0.0) z.Qt_C[M(m)] = static_cast<float>(x);
    else z.QgOst_C[M(m)] = static_cast<float>(z.QgOst_C[M(m)] + std::fabs(x));
    const double y = f * dtc * At(c.Hv, m);
    if (y > 0.0) z.Qv_C[M(m)] = static_cast<float>(y);
    else z.QgOst_C[M(m)] = static_cast<float>(z.QgOst_C[M(m)] + std::fabs(y));
    const double inf = f * dtc * At(c.HvLea, m);
    if (inf > 0.0) z.Qinf_C[M(m)] = static_cast<float>(inf);
  }
  z.QgOst_C[0] = 0.0f;
  for (Monthly13* a : {&z.Qt_H, &z.Qv_H, &z.Qinf_H, &z.Qt_C, &z.Qv_C, &z.Qinf_C, &z.QgOst_C})
    for (int m = 1; m <= 12; ++m) (*a)[0] += (*a)[M(m)];
}

void BalanceHeatingTemperatures(RunContext& rc, int variant, const MonthlyClimate& climate) {
  const int zones = rc.options.ZoneCount;
  for (int m = 1; m <= 12; ++m) {
    const std::size_t k = M(m) - 1;
    for (int i = 1; i <= zones; ++i)
      if (rc.Zones.At(i).Zahrnout) rc.Zones.At(i).TiVytFin[k] = rc.Zones.At(i).vyt_Ti[M(m)];
    const double te = climate.Te[k], ty = climate.AnnualMean, f = MonthFactor(m);
    for (int sweep = 0; sweep < kMaxSweeps; ++sweep) {
      double largest = 0.0;
      for (int i = 1; i <= zones; ++i) {
        Zone& z = rc.Zones.At(i);
        if (!z.Zahrnout) continue;
        const ModeCoefficients h = Coefficients(z, variant, true);
        const double qh = std::max(static_cast<double>(z.Qh[M(m)]), 0.0);
        const double g = HeatingGains(z, variant, m);
        // Share of the gains that closes Qh = Qt + Qv - eta x g: with losses 2232, need 1900 and
        // gains 500 it is 332 / 500 = 0.664. The losses must not yet contain the flows between
        // zones, which enter through e instead.
        const double eta = std::fabs(g) > 0.00001 ? (z.Qt_H[M(m)] + static_cast<double>(z.Qv_H[M(m)]) - qh) / g : 1.0;
        const Exchange e = ExchangeWith(rc, i, variant, [&](int j) { return rc.Zones.At(j).TiVytFin[k]; });
        const double kk = (h.Htr + At(h.HgM, m) + At(h.HtConst, m) + At(h.Hv, m) + e.A) * f;
        double theta = z.TiVytFin[k];
        // Solves heat in = heat out for theta. With 332 + 1900 kWh, 150 W/K to 0 °C outside and 50
        // W/K to a neighbour at 10 °C, theta = (2232 + 0.744 x 500) / (0.744 x 200) = 17.5.
        // Without any conductance there is nothing to divide by and the old value stays.
        if (kk > 0.0)
          theta = (eta * g + qh +
                   f * (te * (At(h.Hv, m) + At(h.HtConst, m) + h.Htr) + e.W + ty * At(h.HgM, m))) / kk;
        theta = std::clamp(theta, -100.0, 100.0);
        if (CooledInVariant(z, variant) && theta > z.chlaz_Ti[M(m)]) theta = z.chlaz_Ti[M(m)];
        // Measured after the limits, so a zone held at one counts as settled.
        largest = std::max(largest, std::fabs(theta - z.TiVytFin[k]));
        z.TiVytFin[k] = static_cast<float>(theta);
      }
      if (largest < kHeatingTolerance) break;
    }
    // The set point is restored only after the sweeps. Until then a heated zone may sit below it,
    // and its neighbours keep the temperature found against that lower value.
    for (int i = 1; i <= zones; ++i) {
      Zone& z = rc.Zones.At(i);
      if (z.Zahrnout && z.Vytapeni && z.TiVytFin[k] < z.vyt_Ti[M(m)]) z.TiVytFin[k] = z.vyt_Ti[M(m)];
    }
  }
}

void BalanceCoolingTemperatures(RunContext& rc, int variant, const MonthlyClimate& climate) {
  const int zones = rc.options.ZoneCount;
  // Zones that start from (and are capped at) the cooling set point: none in the second reference.
  auto starts_cooled = [variant](const Zone& z) {
    // Variant 3 still gets cooling coefficients and gains through CooledInVariant; only the start
    // value and the final cap differ.
    return (variant == 1 && z.Chlazeni) || (variant == 2 && z.Chlazeni_ref);
  };
  for (int m = 1; m <= 12; ++m) {
    const std::size_t k = M(m) - 1;
    for (int i = 1; i <= zones; ++i) {
      Zone& z = rc.Zones.At(i);
      if (z.Zahrnout) z.TiChlazFin[k] = starts_cooled(z) ? z.chlaz_Ti_poz : z.vyt_Ti[M(m)];
    }
    const double te = climate.Te[k], ty = climate.AnnualMean, f = MonthFactor(m);
    for (int sweep = 0; sweep < kMaxSweeps; ++sweep) {
      double largest = 0.0;
      for (int i = 1; i <= zones; ++i) {
        Zone& z = rc.Zones.At(i);
        if (!z.Zahrnout) continue;
        const bool cooled = CooledInVariant(z, variant);
        const ModeCoefficients c = Coefficients(z, variant, !cooled);
        const double g = cooled ? CoolingGains(z, variant, m) : HeatingGains(z, variant, m);
        const double u = g - std::max(static_cast<double>(z.Qc[M(m)]), 0.0);
        const double t = static_cast<double>(z.Qt_C[M(m)]) + z.Qv_C[M(m)];
        // Share of the losses set against the gains left after cooling: (800 - 300) / 669.6 =
        // 0.747. Qt_C and Qv_C are 0 in a zone without cooling, which gives 1.
        const double d = std::fabs(t) > 0.0001 ? u / t : 1.0;
        const Exchange e = ExchangeWith(rc, i, variant, [&](int j) { return rc.Zones.At(j).TiChlazFin[k]; });
        // d scales every loss path. If there are losses but the need takes up all the gains, kk is
        // not positive and the temperature stays as it was.
        const double kk = d * f * (c.Htr + At(c.HgM, m) + At(c.HtConst, m) + At(c.Hv, m) + e.A);
        double theta = z.TiChlazFin[k];
        if (kk > 0.0)
          theta = (u + d * f * (e.W + te * (At(c.Hv, m) + At(c.HtConst, m) + c.Htr) + ty * At(c.HgM, m))) / kk;
        theta = std::clamp(theta, -100.0, 100.0);
        // This floor acts inside each sweep, so neighbours see it; the cap at the cooling set
        // point waits until the sweeps are done. A zone settling at 27.9 °C thus warms its
        // neighbours at that value before it is cut to 26 °C.
        if (z.Vytapeni && theta < z.vyt_Ti[M(m)]) theta = z.vyt_Ti[M(m)];
        largest = std::max(largest, std::fabs(theta - z.TiChlazFin[k]));
        z.TiChlazFin[k] = static_cast<float>(theta);
      }
      if (largest < kCoolingTolerance) break;
    }
    for (int i = 1; i <= zones; ++i) {
      Zone& z = rc.Zones.At(i);
      if (z.Zahrnout && starts_cooled(z) && z.TiChlazFin[k] > z.chlaz_Ti_poz) z.TiChlazFin[k] = z.chlaz_Ti_poz;
    }
  }
}

}  // namespace calc
