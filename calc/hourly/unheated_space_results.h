// unheated_space_results.h: what the unheated spaces consume and gain. Per building variant, every
// used record of the task's energy-use file of unheated spaces (DT4) becomes the monthly electricity
// of one space for lighting (EN 15193-1), forced ventilation and other uses, with the carrier of the
// space (grid electricity, or the fuel of the first zone's own generator); and, for the monthly method,
// the monthly solar and internal gains of a space described in detail and the share of them that the
// zones can use.
//
// Energies in kWh, powers in W, flows in m3/h; monthly arrays [0] the year, [1..12] the months.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "calc/envelope/solar_gains_monthly.h"
#include "calc/model/run_context.h"
#include "common/records/unheated_space_record.h"

namespace calc {

// One used DT4 record as the protocol section shows it, besides its results in UnheatedZones[number].
struct UnheatedSpaceUse {
  int number = 0;        // 1-based among the used records: the space's number in the results
  std::string name;      // trimmed
  float lightingPower = 0;       // P [W]
  float lightingHours = 0;       // t [h/year]
  float emergencyEnergy = 0;     // [kWh/year]; 0 without emergency lighting
  float lightingEnergy = 0;      // QfuelL[0]
  bool ventilated = false;       // a device named, a time share and the flows of one side given
  std::string deviceName;        // trimmed
  int deviceType = 0;            // 0 exhaust fan, 1 supply unit, 2 exhaust unit, 3 supply and exhaust unit
  float specificFanPower = 0;    // as entered [W s/m3]
  bool fixedWeighting = false;   // a weighting factor given instead of the part-load curve
  float weightingFactor = 0;
  int controlType = 0;           // 0..5
  float timeShare = 0;           // [%], at most 100
  float averageSupply = 0, averageExhaust = 0;
  float ventilationEnergy = 0;   // QfuelF[0]
  float otherEnergy = 0;         // QfuelOther[0]
};

// Fills rc.buildings.UnheatedZones[0 .. n-1] (all but the carrier) from the n used DT4 records for
// building variant 1..3 and returns what the protocol section shows of them; none without DT4 data.
// A ventilation device whose flows do not fit its type stops the run with the device message.
[[nodiscard]] std::vector<UnheatedSpaceUse> LoadUnheatedSpaceUses(RunContext& rc, int variant);

// The message that stops the run for DT4 record `record_number` with a device of `device_type` 0..2.
[[nodiscard]] std::string UnheatedSpaceDeviceMessage(int record_number, int device_type);

// The name of an energy carrier by its code (the protocol's table).
using CarrierNameOf = std::function<std::string(int code)>;

// The carrier of spaces 1..count: grid electricity of the variant with its primary-energy and CO2
// factors, then, in variant 1 when the first included zone takes its electricity from its own
// generator, that generator's fuel with the generator's losses added to the other energy.
void PrepareUnheatedZones(RunContext& rc, int variant, int count, const CarrierNameOf& carrier_name);

// Monthly solar gains of the space through the exterior constructions and windows of `space` less
// the heat they radiate to the sky, month 1..12 [kWh].
[[nodiscard]] float UnheatedSpaceMonthlySolar(const RunContext& rc, const common::records::UnheatedSpaceRecord& space,
                                              int month);

// Solar and internal gains of the space of `space` (held in the Z file of `zone`) over all its records
// in month 1..12, and the share r of them that the zones use: d b H_sum 24 / 1000 / (solar + gains),
// at most 1, with H_sum the sum of H_iu (theta_i - theta_e) over the records; 1 without gains.
[[nodiscard]] UnheatedSpaceMonth UnheatedSpaceMonthlyData(const RunContext& rc, int zone,
                                                          const common::records::UnheatedSpaceRecord& space, int month);

}  // namespace calc
