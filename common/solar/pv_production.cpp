// pv_production.cpp: panel temperature, angular losses, efficiency and inverter (see the header).
#include "common/solar/pv_production.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace common::solar {
namespace {

constexpr double kC1 = 0.42441317;  // 4 / (3π)

double Unit(double x) { return std::clamp(x, 0.0, 1.0); }

// Martin and Ruiz diffuse form 1 − exp(−(c1 x + c2 x²)/a_r).
double DiffuseForm(double x, double ar) {
  // This turns negative for ar below 0.308: 0.17 gives 0.085 − 0.154 = −0.069.
  const double c2 = 0.5 * ar - 0.154;
  return Unit(1 - std::exp(-(kC1 * x + c2 * x * x) / ar));
}

// k1 and k2 weight the logarithm of relative irradiance and its square; k4 and k5 do the same for
// the part that grows with temperature. The purely linear temperature coefficient is passed in by
// the caller instead.
struct HuldCoefficients {
  double k1, k2, k4, k5;
};
// The order is fixed by the technology code, with code 1 at index 0.
constexpr std::array<HuldCoefficients, 4> kHuld = {{
    {-0.017162, -0.040289, 0.000148, 0.000169},
    {-0.103251, -0.040446, -0.002075, -0.001445},
    {-0.005521, -0.038492, -0.000899, -0.001248},
    {-0.008, -0.023, -0.0015, -0.0013},
}};

// European efficiency (fraction) of the inverter model with self-consumption p0.
double ModelEuroEfficiency(double eta_max, double pnom, double p0) {
  // Pairs of load fraction and weight; the weights add up to 1, so the sum is a true average.
  constexpr std::array<std::pair<double, double>, 6> kWeights = {
      {{0.05, 0.03}, {0.1, 0.06}, {0.2, 0.13}, {0.3, 0.10}, {0.5, 0.48}, {1.0, 0.20}}};
  // With p0 = 0 every term reduces to eta_max. Raising p0 lowers the average, mostly through the
  // small loads: p0 at 1 % of nominal power and eta_max at 98 % give about 95.7 %.
  double sum = 0;
  for (const auto& [x, weight] : kWeights)
    sum += weight * eta_max * pnom * (x * pnom - p0) / (pnom - p0) / (x * pnom);
  return sum;
}

}  // namespace

float PvCellTemperatureNoct(int mounting_code, float noct, float outdoor, float irradiance) {
  // Worked in double and rounded once, like every step of the hourly chain.
  double t = outdoor + (static_cast<double>(noct) - 20) * irradiance / 800;
  if (mounting_code == kPanelOnConstruction) t += irradiance / 50.0;
  return static_cast<float>(t);
}

float PvModuleTemperature(bool glass_glass, int mounting_code, float wind, float outdoor, float irradiance) {
  const bool free = mounting_code == kPanelFreelyCooled;
  double a = 0, b = 0;
  if (glass_glass) {
    a = free ? -3.47 : -2.98;
    b = free ? -0.0594 : -0.0471;
  } else {
    a = free ? -3.56 : -2.81;
    b = free ? -0.075 : -0.0455;
  }
  // Wind lowers the exponent because b is negative. A freely cooled glass-glass panel at 1000 W/m²
  // without wind stands about 31.1 + 3 = 34.1 K above the outdoor temperature.
  return static_cast<float>(outdoor + irradiance * std::exp(a + b * wind) + 3.0 * irradiance / 1000);
}

// Incidence is in radians. The factor is 1 at normal incidence and 0 at grazing; with the sun
// behind the plane the cosine is negative, and the clamp turns the negative result into 0.
double PanelBeamAngularFactor(double incidence, double ar) {
  return Unit((1 - std::exp(-std::cos(incidence) / ar)) / (1 - std::exp(-1 / ar)));
}

double PanelDiffuseAngularFactor(float tilt, double ar) {
  const double b = SolarDegToRad(tilt);
  return DiffuseForm(std::sin(b) + (kPlanePi - b - std::sin(b)) / (1 + std::cos(b)), ar);
}

double PanelGroundAngularFactor(float tilt, double ar, GroundAngularLoss variant) {
  const double b = SolarDegToRad(tilt);
  // The two variants meet at 90° tilt, where the cosine vanishes. A horizontal panel makes the
  // first denominator 0; y is then set to 0 and the factor becomes 0 instead of NaN.
  const double denominator = variant == GroundAngularLoss::kOneMinusCosTilt ? 1 - std::cos(b) : 1 + std::cos(b);
  const double y = denominator == 0 ? 0.0 : std::sin(b) + (b - std::sin(b)) / denominator;
  return DiffuseForm(y, ar);
}

double PanelHorizonAngularFactor(float tilt, double ar) {
  // Light from the horizon arrives level, so its incidence angle is the complement of the tilt: a
  // vertical panel gets it head-on with factor 1, a horizontal one gets nothing.
  return PanelBeamAngularFactor(SolarDegToRad(90.0f - tilt), ar);
}

double PanelAngularLossFactor(const PlaneIrradianceParts& p, double incidence, float tilt, int shading_mode,
                              float shading_factor, double ar, GroundAngularLoss variant) {
  const double fb = PanelBeamAngularFactor(incidence, ar);
  const double fd = PanelDiffuseAngularFactor(tilt, ar);
  const double fh = PanelHorizonAngularFactor(tilt, ar);
  const double fg = PanelGroundAngularFactor(tilt, ar, variant);
  double weighted = 0, total = 0;
  // The shading factor would scale every part alike and cancel in the ratio, so the unscaled parts
  // serve both modes. A factor of 0 skips this branch and ends in the zero result below.
  if (shading_mode == kPlaneUnshaded || (shading_mode == kPlaneReducedByFactor && shading_factor > 0)) {
    weighted = (p.beam + p.circumsolar) * fb + p.isotropic * fd + p.horizon * fh + p.ground * fg;
    total = static_cast<double>(p.beam) + p.circumsolar + p.isotropic + p.horizon + p.ground;
  } else if (shading_mode == kPlaneBeamBlocked) {
    weighted = p.ground * fg + p.isotropic * fd + p.horizon * fh;
    // The circumsolar part is left out of both sums; dropping it from only one would distort the
    // average.
    total = static_cast<double>(p.ground) + p.isotropic + p.horizon;
  }
  return total > 0 ? Unit(weighted / total) : 0.0;
}

double PvOutputTempIrradiance(double fa, float irradiance, float cell_temperature, float temperature_coefficient_pct,
                             float eta_stc_pct, float low_irradiance_loss_pct) {
  // The low-irradiance loss is spread over the 800 W/m² between 1000 and 200: a loss of 5 % gives
  // a factor of 0.95 at an effective 200 W/m² and 1 at 1000.
  const double k = (1 + temperature_coefficient_pct / 100.0 * (cell_temperature - 25.0)) * eta_stc_pct / 100.0 *
                   (1 + (irradiance * fa - 1000) * low_irradiance_loss_pct / 100.0 / 800.0);
  // Only k is held at 0, for cells so hot that the temperature term outweighs the rest.
  return fa * std::max(0.0, k);
}

double TechnologyRelativeEfficiency(double fa, float irradiance, float cell_temperature, int technology,
                                   float temperature_coefficient_pct) {
  const double g = fa * irradiance / 1000;
  // The logarithm below needs a positive argument.
  if (g <= 0) return 0.0;
  // An unlisted technology gets zero coefficients, which leaves only the linear temperature term.
  const HuldCoefficients k =
      (technology >= 1 && technology <= 4) ? kHuld[static_cast<std::size_t>(technology - 1)] : HuldCoefficients{};
  const double l = std::log(g);
  const double t = cell_temperature - 25.0;
  const double rel = 1 + k.k1 * l + k.k2 * l * l + t * (temperature_coefficient_pct / 100.0 + k.k4 * l + k.k5 * l * l);
  return std::max(0.0, rel);
}

double PvOutputFromEfficiency(double fa, float irradiance, float cell_temperature, int technology,
                           float temperature_coefficient_pct, float eta_stc_pct) {
  // fa appears twice on purpose: inside, it sets the effective irradiance at which the efficiency
  // is read; outside, it carries the angular loss. PanelDcPower must therefore get the irradiance
  // before angular losses.
  return fa * eta_stc_pct / 100.0 *
         TechnologyRelativeEfficiency(fa, irradiance, cell_temperature, technology, temperature_coefficient_pct);
}

double PanelDcPower(float irradiance, double efficiency, float area) { return irradiance * efficiency * area; }

double InverterSelfConsumption(float eta_eu_pct, float eta_max_pct, double nominal_power) {
  if (nominal_power <= 0) return 0.0;
  const double eta_max = eta_max_pct / 100.0;
  // Each candidate is a hundred-thousandth of the nominal power further, so the search reaches
  // about a tenth of it.
  const double step = 1e-5 * nominal_power;
  // The candidates are a running single-precision sum: p0 and the step where the search stops follow
  // its rounding, and so do the outputs of every hour after it.
  float p0 = 0;
  for (int i = 0; i < 10001; ++i) {
    p0 = static_cast<float>(p0 + step);
    // The first candidate within 0.1 percentage points wins, which makes it the smallest one that
    // fits.
    if (std::fabs(100 * ModelEuroEfficiency(eta_max, nominal_power, p0) - eta_eu_pct) < 0.1) break;
  }
  // A value beyond a tenth of nominal power counts as no match and is replaced by 0.45 %, or 45 W
  // for 10 kW.
  return p0 > 0.1 * nominal_power ? 0.0045 * nominal_power : p0;
}

// Repeats the search on every call. For many hours with one inverter, p0 can be found once and
// passed to InverterOutputWithSelfConsumption.
double PvOutputLinearModel(float ac_loss_pct, float eta_eu_pct, float eta_max_pct, double dc_power, double nominal_power) {
  if (dc_power == 0 || nominal_power <= 0) return 0.0;
  return InverterOutputWithSelfConsumption(ac_loss_pct, eta_max_pct, dc_power, nominal_power,
                                           InverterSelfConsumption(eta_eu_pct, eta_max_pct, nominal_power));
}

double InverterOutputWithSelfConsumption(float ac_loss_pct, float eta_max_pct, double dc_power, double nominal_power,
                                         double p0) {
  // Nominal power must exceed p0, or the division below would be by zero or change sign.
  if (dc_power == 0 || nominal_power <= 0 || nominal_power <= p0) return 0.0;
  // A straight line from 0 at p0 to full output at nominal power: with 5000 W nominal, p0 = 50 W
  // and 2525 W in, the ratio is 2475 / 4950 = 0.5, so 98 % and no AC loss give 2450 W.
  const double ac = (1 - ac_loss_pct / 100.0) * eta_max_pct / 100.0 * nominal_power * (dc_power - p0) /
                    (nominal_power - p0);
  // Input below p0 gives a negative value, which counts as no output.
  return std::max(0.0, ac);
}

}  // namespace common::solar
