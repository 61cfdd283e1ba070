// monthly_heat_transfer.h: the monthly heat transfer of a zone by transmission, ventilation and
// infiltration in the heating and the cooling mode, and the monthly balance temperatures of all zones
// (heating and cooling mode) found by sweeps that take the heat exchanged between zones into account.
// Heat in kWh, coefficients in W/K, temperatures in °C; variant 1 reads the evaluated coefficients,
// variants 2 and 3 the reference ones (_ref).
#pragma once

#include <array>

#include "calc/model/run_context.h"

namespace calc {

// Climate of the balance: the monthly mean external temperatures (January at 0) and their annual mean.
struct MonthlyClimate {
  std::array<float, 12> Te{};
  float AnnualMean = 0.0f;
};

// The monthly climate of the task record.
[[nodiscard]] MonthlyClimate TaskMonthlyClimate(const TaskData& task);

// Whether the zone is cooled in the variant: Chlazeni for 1, Chlazeni_ref otherwise.
[[nodiscard]] bool CooledInVariant(const Zone& zone, int variant);

// ZoneMonthlyHeatTransfer: Qt_H, Qv_H, Qinf_H, Qt_C, Qv_C, Qinf_C and QgOst_C of the zone (13 values).
// A negative cooling-mode transmission or ventilation is booked as other gains, a negative infiltration
// dropped; a negative additional gain adds its magnitude to the transmission loss.
void ZoneMonthlyHeatTransfer(Zone& zone, int variant, const MonthlyClimate& climate);

// BalanceHeatingTemperatures and BalanceCoolingTemperatures over the included zones 1..zone_count:
// TiVytFin and TiChlazFin (Gauss-Seidel sweeps, at most 100, until the largest change is below 0.3 K
// for heating and 0.5 K for cooling).
void BalanceHeatingTemperatures(RunContext& rc, int variant, const MonthlyClimate& climate);
void BalanceCoolingTemperatures(RunContext& rc, int variant, const MonthlyClimate& climate);

}  // namespace calc
