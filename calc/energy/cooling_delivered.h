// cooling_delivered.h: the cooling need of one zone in one hour turned into the cold each cooling source
// delivers and into the energy use for cooling: the need split over up to three systems and their three
// source slots by the hour's shares, the extra cold of air cooling, emission, distribution and outside
// distribution losses and the gains of cold storage tanks, the sources limited to the output they have
// left in the hour, then energy use by EER (absorption chillers: driving heat from the collectors first,
// then their own heat production or an outside heat source) plus the auxiliary energy of heat
// rejection. Energies of the hour in Wh, monthly arrays in kWh.
#pragma once

#include "calc/energy/heating_delivered.h"

namespace calc {

// Air cooling of system 1 (zone record bytes 15551..15560 and the ventilation inputs it reads).
struct AirCooling {
  bool enabled = false;
  bool with_ventilation = false;
  float supply_temperature = 0;    // mean supply-air temperature [°C]
  float recirculated_percent = 0;  // [%]
  int ventilation_kind = 0;        // 1 forced, 2 combined
  float natural_share = 0;         // [%]
  float forced_supply_flow = 0;    // [m3/h]
  float distribution_eff_1 = 100;  // system 1 as entered [%] (evaluated building)
  float emission_eff_1 = 100;
};

// Everything of the hour that does not live in the Zone record; the slots and tanks have the shapes
// of heating's.
struct CoolingHourInputs {
  uint8_t variant = 1;
  int zone = 1;
  int day = 1;
  int hour = 1;
  int month = 1;
  float theta_e = 0;
  bool need_nearby = false;
  int systems = 1;
  std::array<float, 3> system_share{100, 0, 0};
  std::array<std::array<float, 3>, 3> source_share{};
  std::array<std::array<HeatingSlot, 3>, 3> slots{};
  AirCooling air;
  std::vector<HeatingTank> tanks;  // cold storage tanks: the factors give the daily heat gain
  bool use_source_capacities = false;
  int collector_surplus_use = 1;
};

// Energy use for cooling E [Wh] of the zone-hour: the sources' energy use with the auxiliary energy of
// heat rejection, the ambient heat of heat pumps driving absorption chillers and the collector heat
// they use (not the fuel of outside heat sources, booked to their own carrier).
[[nodiscard]] float CoolingDeliveredEnergy(RunContext& rc, const CoolingHourInputs& in, HeatingSharedState shared);

// Writes E as the zone's column 29 of the variant's result block (with the caption on day 1, hour 1).
void WriteCoolingResult(const ZoneCellWriter& cells, const CoolingHourInputs& in, float energy_use, char decimal_separator);

}  // namespace calc
