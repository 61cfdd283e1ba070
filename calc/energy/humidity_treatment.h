// humidity_treatment.h: the humidification and dehumidification needs of one zone-hour turned into the
// energy each humidifier and dehumidifier delivers and uses: each need split over the devices by the
// hour's shares, humidification lowered by the device's moisture recovery, condensation dehumidifiers
// charged with the cold that brings the treated air from the heating set point to the zone air's dew
// point, then divided by the system's moisture-distribution efficiency and the device's efficiency.
// Energies of the hour in Wh, monthly arrays in kWh.
#pragma once

#include <array>
#include <cstdint>

#include "calc/energy/zone_result_writes.h"
#include "calc/model/run_context.h"

namespace calc {

// Everything of the hour that does not live in the Zone record.
struct HumidityHourInputs {
  uint8_t variant = 1;
  int zone = 1;
  int day = 1;
  int hour = 1;
  int month = 1;
  float external_humidity_ratio = 0;  // xe [kg/kg]
  std::array<float, 3> humidifier_share{};    // [%]
  std::array<float, 3> dehumidifier_share{};  // [%]
  float humidification_distribution = 100;    // moisture-distribution efficiency [%] (record 8186)
  float dehumidification_distribution = 100;  // [%] (record 8904)
  float heating_setpoint = 20;                // [°C]
  float air_temperature = 20;                 // zone air of the hour [°C]
  float relative_humidity = 50;               // zone air of the hour [%]
  float external_air_flow = 0;                // external air into the zone [m3/h]
};

struct HumidityHourEnergy {
  float humidification = 0;    // Eh [Wh]
  float dehumidification = 0;  // Ed [Wh]
};

// Energy use for humidification and dehumidification of the zone-hour; updates the devices' current-hour
// fields and the zone's and devices' monthly arrays. Device shares of a positive need outside
// 100 ± 0.1 stop the run (FatalError). Divisors not above 0 (efficiencies, zone volume) give 0 for the
// term they divide instead of an infinity.
[[nodiscard]] HumidityHourEnergy HumidityTreatmentEnergy(RunContext& rc, const HumidityHourInputs& in);

// Writes Eh and Ed as the zone's columns 30 and 31 of the variant's result block (captions on day 1, hour 1).
void WriteHumidityResults(const ZoneCellWriter& cells, const HumidityHourInputs& in, HumidityHourEnergy energy,
                          char decimal_separator);

}  // namespace calc
