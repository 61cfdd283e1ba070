// equipment_codes.h: the fixed values the equipment-type page proposes for a chosen item: the
// efficiencies of the cogeneration units, the cooling factors of the cold sources, the condenser
// cooling coefficients, the typical specific fan powers, the heat-pump factors and the fan-control
// weighting curves. Pure data and lookups; the page's handlers write them into the fields.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace pages::equipment {

// The string-table texts of the carrier list, by carrier code 0..13.
inline constexpr std::array<int, 14> kCarrierTexts = {8379, 8381, 8382, 9220, 8383, 8378, 8640,
                                                      8639, 15502, 15501, 15503, 17725, 17726, 17727};

// Cogeneration unit types 0..14 with prescribed efficiencies [%]; type 15 is the general type.
inline constexpr int kGeneralChpType = 15;
struct ChpEfficiencies {
  float heating, dhw, electric;
};
[[nodiscard]] std::optional<ChpEfficiencies> ChpPreset(int type);

// Cold-source types 0..12: the cooling factor proposed, whether the user may change it, and the
// absorption types (9, 12) that may take their heat from a heat source of the page.
struct ColdSourcePreset {
  float eer;
  bool editable;
  bool absorption;
};
[[nodiscard]] std::optional<ColdSourcePreset> ColdSourcePresetOf(int type);
inline constexpr int kFreeCoolingType = 10;
[[nodiscard]] constexpr bool IsAbsorptionColdSource(int type) { return type == 9 || type == 12; }

// Condenser cooling methods 0..10 with their power and recooling operation coefficients; 11 is the
// general method whose coefficients the user enters.
inline constexpr int kDirectAirCondenser = 10, kGeneralCondenser = 11;
struct CondenserPreset {
  float powerFactor, operationFactor;
};
[[nodiscard]] std::optional<CondenserPreset> CondenserPresetOf(int method);
// The method that fits the cold-source type: air-cooled types only take direct air cooling or the
// general method, water-cooled types never direct air cooling; types 10..12 keep any method.
[[nodiscard]] int ConsistentCondenserMethod(int coldSourceType, int method);

// Typical specific fan powers: items 0..5 single fans, 6..8 units with supply and exhaust fan. The
// text each item writes into the fan-power field; "" for no item.
[[nodiscard]] std::string_view TypicalFanPowerText(int item);
// The item that fits the ventilation device type (types 3 and 5 have two fans).
[[nodiscard]] int ConsistentFanPowerItem(int airDeviceType, int item);
// Device types without heat recovery (a bare fan, fans of warm-air systems).
[[nodiscard]] constexpr bool AirDeviceHasHeatRecovery(int type) { return type != 0 && type != 4 && type != 5; }

// Heat-pump factors by heat-pump type 0..2 (3 or none: the general type, 2.0 everywhere), outlet
// temperature index 0..2 (35/45/55 °C) and hot-water temperature index 0..2 (40/50/60 °C).
struct HeatPumpFactors {
  float heating, dhw, nominal;
};
[[nodiscard]] HeatPumpFactors HeatPumpDefaultFactors(int heatPumpType, int outletTemperature, int dhwTemperature);
inline constexpr int kGeneralHeatPumpType = 3;

// The fan-control weighting factor: f(x) = c0 + c1 x + c2 x² + c3 x³ in single precision.
[[nodiscard]] float CubicPolynomial(float c0, float c1, float c2, float c3, float x);
// Control systems: 0 and 5 factor 1, 1..3 the cubic curves, 4 the user's own values.
inline constexpr int kOwnControlSystem = 4;
// The eight factors at 20..90 % of the nominal flow that a control system fixes; nullopt for the own
// system and no system.
[[nodiscard]] std::optional<std::array<float, 8>> ControlFactorsOf(int controlSystem);
// The nine chart points at 20..100 % for a chart mode (the control system): the own system takes
// `entered` and at 100 % 1 when calculated, else the 90 % value; other modes 0 everywhere. Clipped
// to 0..1.
[[nodiscard]] std::array<float, 9> ControlFactorChartPoints(int mode, std::span<const float, 8> entered,
                                                            bool calculated);

}  // namespace pages::equipment

#include "common/records/equipment_record.h"

namespace pages::equipment {

// The blank form of the page: new_equipment_record() with what the first items of the lists propose
// (heat pump 0 at 35/40 °C, cogeneration type 0, cold source 0 with condenser cooling 0, the typical
// fan power 0, control system 1 with its factors to two decimals and its 70 % factor as the
// constant factor).
[[nodiscard]] common::records::EquipmentRecord BlankEquipmentForm();

}  // namespace pages::equipment
