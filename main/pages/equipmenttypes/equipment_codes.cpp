/*
 * Supplies default values for codes chosen on the equipment page, replaces choices that do not fit
 * each other, and computes control factors from cubic curves. Table lookups go through At, which
 * returns an empty optional for an unknown code, so each function decides on its own fallback.
 * BlankEquipmentForm fills a new record from these same functions. The tables are constant and no
 * state is kept between calls.
 */
#include "main/pages/equipmenttypes/equipment_codes.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "common/carrier_factors.h"

namespace pages::equipment {
namespace {

// The position is the type code, five to a group: type 7 is the third row of the minimum group.
constexpr std::array<ChpEfficiencies, 15> kChp = {{
    {53, 53, 30}, {55, 55, 33}, {59, 59, 22}, {85, 85, 9},  {76, 76, 21},  // average
    {45, 45, 21}, {50, 50, 30}, {52, 52, 13}, {78, 78, 4},  {53, 53, 4},   // minimum
    {60, 60, 30}, {60, 60, 35}, {65, 65, 30}, {86, 86, 10}, {80, 80, 20},  // maximum total
}};

constexpr std::array<ColdSourcePreset, 13> kColdSources = {{
    {3.7f, false, false}, {3.0f, false, false}, {4.1f, false, false}, {3.4f, false, false},
    {5.0f, false, false}, {2.6f, false, false}, {2.7f, false, false}, {2.9f, false, false},
    {4.0f, false, false}, {0.7f, false, true},  {1000000.0f, false, false}, {3.0f, true, false},
    {0.7f, true, true},
}};

constexpr std::array<CondenserPreset, 11> kCondensers = {{
    {0.040f, 0.12f}, {0.033f, 0.12f}, {0.021f, 0.12f}, {0.018f, 0.12f}, {0.045f, 0.08f}, {0.040f, 0.30f},
    {0.033f, 0.30f}, {0.021f, 0.30f}, {0.018f, 0.30f}, {0.045f, 0.65f}, {0.045f, 0.90f},
}};

constexpr std::array<std::string_view, 9> kFanPowers = {"500", "750", "1250", "2000", "875",
                                                        "1375", "1000", "4000", "2750"};
// Items 0 to 5 and items 6 to 8 of kFanPowers are separate groups; ConsistentFanPowerItem keeps a
// device type within its own.
constexpr int kFirstUnitItem = 6;

struct HeatPumpRow {
  float nominal;
  std::array<float, 3> heating, dhw;
};
constexpr std::array<HeatPumpRow, 3> kHeatPumps = {{
    {4.3f, {4.6f, 4.0f, 3.5f}, {3.7f, 2.8f, 1.9f}},
    {3.1f, {3.2f, 2.9f, 2.6f}, {2.9f, 2.4f, 1.9f}},
    {5.1f, {5.1f, 4.5f, 3.9f}, {4.0f, 3.1f, 2.1f}},
}};

// Coefficients run from the constant to the cubic term, and row i belongs to control system i + 1.
// Each row sums to 1, so every curve reaches 1.0 at full flow.
constexpr std::array<std::array<float, 4>, 3> kCurves = {{
    {1.0547f, -2.5576f, 3.6314f, -1.1285f},
    {0.5765f, -1.503f, 2.6557f, -0.7292f},
    {0.2869f, -0.8836f, 1.9975f, -0.4008f},
}};

template <class Table>
auto At(const Table& table, int i) -> std::optional<typename Table::value_type> {
  // Tested while still signed, since a negative index cast to size_t would become huge.
  if (i < 0 || i >= static_cast<int>(table.size())) return std::nullopt;
  return table[static_cast<std::size_t>(i)];
}

bool IsWaterCooled(int type) { return type == 0 || type == 2 || type == 4 || type == 9; }

// Steps 0 to 7 give shares 0.2 to 0.9; step 8, used only by the chart, gives 1.0.
float FlowShare(int k) { return static_cast<float>(k) * 0.1f + 0.2f; }

}  // namespace

std::optional<ChpEfficiencies> ChpPreset(int type) { return At(kChp, type); }
std::optional<ColdSourcePreset> ColdSourcePresetOf(int type) { return At(kColdSources, type); }
std::optional<CondenserPreset> CondenserPresetOf(int method) { return At(kCondensers, method); }

int ConsistentCondenserMethod(int coldSourceType, int method) {
  // This range must be tested first: a type in it that IsWaterCooled does not list would otherwise
  // lose its method to the air-cooled rule below.
  if (coldSourceType >= kFreeCoolingType && coldSourceType <= 12) return method;
  if (!IsWaterCooled(coldSourceType)) {
    if (method != kDirectAirCondenser && method != kGeneralCondenser) return kDirectAirCondenser;
  } else if (method == kDirectAirCondenser) {
    return kGeneralCondenser;
  }
  return method;
}

std::string_view TypicalFanPowerText(int item) { return At(kFanPowers, item).value_or(""); }

// Moves an item of the wrong group to the first item of the right one: type 3 with item 2 gives 6,
// type 1 with item 7 gives 0.
int ConsistentFanPowerItem(int airDeviceType, int item) {
  const bool twoFans = airDeviceType == 3 || airDeviceType == 5;
  if (twoFans && item < kFirstUnitItem) return kFirstUnitItem;
  if (!twoFans && item >= kFirstUnitItem) return 0;
  return item;
}

// Each factor falls back to 2.0 separately: pump 0 with an unknown outlet temperature still gets
// its nominal 4.3, but heating stays 2.0.
HeatPumpFactors HeatPumpDefaultFactors(int heatPumpType, int outletTemperature, int dhwTemperature) {
  HeatPumpFactors f{2.0f, 2.0f, 2.0f};
  const auto row = At(kHeatPumps, heatPumpType);
  if (!row) return f;
  f.nominal = row->nominal;
  if (const auto h = At(row->heating, outletTemperature)) f.heating = *h;
  if (const auto w = At(row->dhw, dhwTemperature)) f.dhw = *w;
  return f;
}

float CubicPolynomial(float c0, float c1, float c2, float c3, float x) {
  return c1 * x + c0 + c2 * x * x + c3 * x * x * x;
}

// Systems 0 and 5 give a constant 1, systems 1 to 3 their curve, others nothing. Unlike the chart
// points, these values are not clamped.
std::optional<std::array<float, 8>> ControlFactorsOf(int controlSystem) {
  std::array<float, 8> y{};
  if (controlSystem == 0 || controlSystem == 5) {
    y.fill(1.0f);
    return y;
  }
  if (controlSystem < 1 || controlSystem > 3) return std::nullopt;
  const auto& c = kCurves[static_cast<std::size_t>(controlSystem - 1)];
  for (int k = 0; k < 8; ++k) y[static_cast<std::size_t>(k)] = CubicPolynomial(c[0], c[1], c[2], c[3], FlowShare(k));
  return y;
}

std::array<float, 9> ControlFactorChartPoints(int mode, std::span<const float, 8> entered, bool calculated) {
  std::array<float, 9> y{};
  if (mode == kOwnControlSystem) {
    std::copy(entered.begin(), entered.end(), y.begin());
    // Only eight factors are entered, so the point at full flow is either 1 or a repeat of the
    // eighth.
    y[8] = calculated ? 1.0f : y[7];
  } else if (mode == 0 || mode == 5) {
    y.fill(1.0f);
  } else if (mode >= 1 && mode <= 3) {
    const auto& c = kCurves[static_cast<std::size_t>(mode - 1)];
    for (int k = 0; k < 9; ++k) y[static_cast<std::size_t>(k)] = CubicPolynomial(c[0], c[1], c[2], c[3], FlowShare(k));
  }
  // The negated test also turns NaN into 0, which a plain v < 0 would let through.
  for (float& v : y) v = !(v >= 0.0f) ? 0.0f : std::min(v, 1.0f);
  return y;
}

}  // namespace pages::equipment

namespace pages::equipment {

// The optionals are dereferenced unchecked because code 0 and control system 1 exist in the
// tables; keep those entries.
common::records::EquipmentRecord BlankEquipmentForm() {
  auto r = common::records::new_equipment_record(common::NewRecordCarrierFactorsOn(std::time(nullptr)));
  const auto pump = HeatPumpDefaultFactors(0, 0, 0);
  r.set_f32("HeatPumpScopHeating", pump.heating);
  r.set_f32("HeatPumpCopDhw", pump.dhw);
  r.set_f32("RatedHeatingCop", pump.nominal);
  const auto chp = *ChpPreset(0);
  r.set_f32("ChpHeatEfficiencyHeating", chp.heating);
  r.set_f32("ChpHeatEfficiencyDhw", chp.dhw);
  r.set_f32("ChpElectricEfficiency", chp.electric);
  r.set_f32("SeasonalCoolingFactor", ColdSourcePresetOf(0)->eer);
  const auto condenser = *CondenserPresetOf(0);
  r.set_f32("CondenserCoolingPowerFactor", condenser.powerFactor);
  r.set_f32("RecoolingOperationFactor", condenser.operationFactor);
  r.set_f32("SpecificFanPower", 500.0f);
  // The factors as the page shows them (two decimals) are what it stores.
  const auto factors = *ControlFactorsOf(1);
  // For system 1 the first factor, 0.6794 at share 0.2, is stored as 0.68.
  for (std::size_t k = 0; k < 8; ++k) r.set_f32("ControlFactorCurve", std::round(factors[k] * 100) / 100, k);
  // Index 5 is the factor at share 0.7, read back after the loop so that it is the rounded 0.66.
  r.set_f32("ConstantControlFactor", r.f32("ControlFactorCurve", 5));
  return r;
}

}  // namespace pages::equipment
