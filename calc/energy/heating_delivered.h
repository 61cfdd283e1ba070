// heating_delivered.h: the heating need of one zone in one hour turned into the heat each heating source
// delivers and into the energy use for heating: the need split over up to three systems and their three
// source slots by the hour's shares, emission, distribution, outside-distribution and storage-tank
// losses, the extra heat of warm-air heating, the sources limited to the output they have left in the
// hour (percentage sharing, or a main source with auxiliary ones), collector heat and other zones' waste
// heat taken first, then fuel by efficiency, heat-pump COP (curve over the external temperature) or the
// cogeneration split. Energies of the hour in Wh, monthly arrays in kWh.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "calc/energy/heating_source_outputs.h"
#include "calc/energy/zone_result_writes.h"
#include "calc/model/energy_carrier_records.h"
#include "calc/model/run_context.h"

namespace calc {

// A source slot of a heating system in the zone record: the name, location code and changed-source code
// a zone source must match to take part.
struct HeatingSlot {
  std::string name;
  uint8_t location = 0;
  uint8_t changed = 0;
};

// Warm-air heating of system 1 (zone record bytes 1763..1772 and the ventilation inputs it reads).
struct WarmAirHeating {
  bool enabled = false;             // byte 1763
  bool with_ventilation = false;    // byte 1764: combined with the forced ventilation
  float supply_temperature = 0;     // [°C]
  float recirculated_percent = 0;   // [%]
  int ventilation_kind = 0;         // 1 forced, 2 combined natural and forced
  float natural_share = 0;          // [%] (kind 2)
  float forced_supply_flow = 0;     // forced supply air flow of the hour [m3/h]
  float distribution_eff_1 = 100;   // system 1 as entered [%] (evaluated building)
  float emission_eff_1 = 100;
};

// A heating storage tank: its daily loss is factor1 × factor2 [Wh/d], shared over named sources either
// by the nine fixed shares or, with `by_hourly_shares`, by the hour's shares of the sources.
struct HeatingTank {
  float factor1 = 0;
  float factor2 = 0;
  bool by_hourly_shares = false;
  std::array<std::string, 9> names{};
  std::array<float, 9> shares{};  // [%]
};

// Run settings and flags the routine reads.
struct HeatingRunFlags {
  bool use_source_capacities = false;
  int waste_heat_use_mode = 0;
  int collector_surplus_use = 1;
};

// Everything of the hour that does not live in the Zone record.
struct HeatingHourInputs {
  uint8_t variant = 1;  // 1 evaluated, 2 reference, 3 second reference building
  int zone = 1;
  int day = 1;
  int hour = 1;
  int month = 1;
  float theta_e = 0;  // external air temperature [°C]
  bool need_nearby = false;  // a heating need within the neighbouring hours
  int systems = 1;           // 1..3
  std::array<float, 3> system_share{100, 0, 0};               // g_n [%]
  std::array<std::array<float, 3>, 3> source_share{};         // p_ns [%]
  std::array<std::array<HeatingSlot, 3>, 3> slots{};
  WarmAirHeating warm_air;
  std::vector<HeatingTank> tanks;  // up to 5
  HeatingRunFlags flags;
};

// Building-wide state the routine changes beside the zone records.
struct HeatingSharedState {
  SourceHourOutputs& outputs;
  BuildingHourPools& chp;  // the cogeneration fuel accounts are fields of the building pools
  // The zones that offer their waste heat to heating (OffersWasteHeatToHeating) in number order, as
  // the pass listed them; nullptr: every zone of the task is looked at.
  const std::vector<int>* wasteHeatGivers = nullptr;
};

// An included zone that offers the waste heat of its cooling to the heating of other zones.
[[nodiscard]] bool OffersWasteHeatToHeating(const Zone& zone);

// Energy use for heating E [Wh] of the zone-hour: the sources' fuel, the heat pumps' ambient heat and the
// collector heat (not the waste heat taken from other zones). Updates the zone's and its sources'
// current-hour fields and monthly arrays, other zones' usable waste heat, the outputs left and the
// cogeneration totals; warnings go to rc.report. Share sums outside their tolerance, and main-and-
// auxiliary sharing without outputs to check against, stop the run (FatalError).
[[nodiscard]] float HeatingDeliveredEnergy(RunContext& rc, const HeatingHourInputs& in, HeatingSharedState shared);

// COP of a heat pump at θe: the rated COP, or the curve at −15, −7, −2, 2, 7, 15 °C interpolated, held
// flat outside it (each interval includes its upper bound).
[[nodiscard]] float HeatPumpCop(bool use_curve, float rated_cop, const std::array<float, 6>& curve, float theta_e);

// Writes E as the zone's column 28 of the variant's result block (with the caption on day 1, hour 1).
void WriteHeatingResult(const ZoneCellWriter& cells, const HeatingHourInputs& in, float energy_use, char decimal_separator);

}  // namespace calc
