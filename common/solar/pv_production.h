// pv_production.h: the output of one photovoltaic panel in an hour: cell temperature (NOCT formula or
// the Sandia module-temperature model), the angular losses of Martin and Ruiz weighted over the parts of
// the plane's irradiance, the efficiency (linear temperature and low-irradiance corrections, or the
// power model of Huld et al.) and the inverter whose self-consumption follows from its European
// efficiency. Pure functions; the plane's irradiance comes from solar_plane.h.
//
// Units: irradiance G [W/m²], temperatures [°C], wind [m/s], efficiencies and losses in [%] where the
// name says so, else fractions; powers [W]; angles [rad] unless the argument says [deg].
#pragma once

#include "common/solar/solar_plane.h"

namespace common::solar {

// Mounting code of the temperature models: 1 freely cooled back, 2 in contact with a construction.
inline constexpr int kPanelFreelyCooled = 1;
inline constexpr int kPanelOnConstruction = 2;

// The PV record's mounting (0 open, 1 on a construction, 2 rows on a flat roof, whose extra loss is a
// DC loss) as the temperature models' code. A value no page stores is neither: 0, no extra heating
// in the NOCT formula and the closed-back coefficients in Sandia's.
[[nodiscard]] constexpr int PanelMountingCode(int mounting_type) {
  switch (mounting_type) {
    case 0:
    case 2: return kPanelFreelyCooled;
    case 1: return kPanelOnConstruction;
    default: return 0;
  }
}

// NOCT formula: θe + (NOCT − 20) G / 800, plus G / 50 for mounting code 2.
[[nodiscard]] float PvCellTemperatureNoct(int mounting_code, float noct, float outdoor, float irradiance);
// Sandia: θe + G exp(a + b w) + 3 G / 1000, (a, b) by construction (glass/cell/glass or glass/polymer)
// and mounting code: glass 1 (−3.47, −0.0594), polymer 1 (−3.56, −0.075), glass 2 (−2.98, −0.0471),
// polymer 2 (−2.81, −0.0455).
[[nodiscard]] float PvModuleTemperature(bool glass_glass, int mounting_code, float wind, float outdoor,
                                           float irradiance);

// Martin and Ruiz modifiers, each limited to 0..1; a_r > 0 (callers replace a_r ≤ 0 by 0.01).
// Beam at incidence θ [rad]: (1 − exp(−cos θ / a_r)) / (1 − exp(−1 / a_r)).
[[nodiscard]] double PanelBeamAngularFactor(double incidence, double ar);
// Sky diffuse at tilt β [deg]: 1 − exp(−(c1 X + c2 X²)/a_r), X = sin β + (π − β − sin β)/(1 + cos β).
[[nodiscard]] double PanelDiffuseAngularFactor(float tilt, double ar);
// Ground-reflected part at tilt β [deg], by the variant's formula (solar_plane.h); Y = 0 at β = 0.
[[nodiscard]] double PanelGroundAngularFactor(float tilt, double ar, GroundAngularLoss variant);
// Horizon band: the beam factor at the incidence angle 90° − β.
[[nodiscard]] double PanelHorizonAngularFactor(float tilt, double ar);

// The share of the plane's irradiance left after angular losses, 0..1: the modifiers weighted by the
// unshaded parts the shading mode selects (mode 2 as mode 0 when the factor is positive); 0 when the
// weight is not positive or the mode unknown. `incidence` [rad] is the beam's angle on the plane.
[[nodiscard]] double PanelAngularLossFactor(const PlaneIrradianceParts& parts, double incidence, float tilt,
                                            int shading_mode, float shading_factor, double ar,
                                            GroundAngularLoss variant);

// Linear model, fraction: Fa × max(0, (1 + γ/100 (T − 25)) ηSTC/100 (1 + (G Fa − 1000) L200/100/800)).
[[nodiscard]] double PvOutputTempIrradiance(double fa, float irradiance, float cell_temperature,
                                           float temperature_coefficient_pct, float eta_stc_pct,
                                           float low_irradiance_loss_pct);
// Huld et al. relative efficiency: 1 + k1 ln G' + k2 ln²G' + T'(c3 + k4 ln G' + k5 ln²G'), at least 0,
// G' = Fa G / 1000, T' = T − 25, c3 = γ/100; technology 1 c-Si, 2 CdTe, 3 CI(G)S, 4 a-Si, others all
// k 0. G' ≤ 0 gives 0.
[[nodiscard]] double TechnologyRelativeEfficiency(double fa, float irradiance, float cell_temperature,
                                                 int technology, float temperature_coefficient_pct);
// Fraction: Fa × ηSTC/100 × relative efficiency.
[[nodiscard]] double PvOutputFromEfficiency(double fa, float irradiance, float cell_temperature, int technology,
                                         float temperature_coefficient_pct, float eta_stc_pct);

// DC power of one panel [W]: G × η × A.
[[nodiscard]] double PanelDcPower(float irradiance, double efficiency, float area);

// Self-consumption p0 [W] of an inverter of nominal power Pnom [W] whose European efficiency the
// efficiency curve ηmax (x Pnom − p0)/(Pnom − p0)/x must reproduce within 0.1 %: searched from 0 in steps
// of 1e-5 Pnom, at most 10001 steps; above 0.1 Pnom replaced by 0.0045 Pnom. 0 for Pnom ≤ 0.
[[nodiscard]] double InverterSelfConsumption(float eta_eu_pct, float eta_max_pct, double nominal_power);
// AC output [W]: (1 − L_AC/100) ηmax/100 Pnom (Pdc − p0)/(Pnom − p0), at least 0; 0 when Pdc = 0 or
// Pnom ≤ 0.
[[nodiscard]] double PvOutputLinearModel(float ac_loss_pct, float eta_eu_pct, float eta_max_pct, double dc_power,
                                    double nominal_power);
// The same with a self-consumption found once beforehand (it depends only on ηEU, ηmax and Pnom).
[[nodiscard]] double InverterOutputWithSelfConsumption(float ac_loss_pct, float eta_max_pct, double dc_power,
                                                       double nominal_power, double self_consumption);

}  // namespace common::solar
