// monthly_zone_balance.h: the monthly balance of every included zone in the manner of a monthly method,
// closed on the needs of the hourly solution: transmission, ventilation, gains and the utilisation
// factor of the gains (heating) or of the losses (cooling), with the heat exchanged through the
// interfaces between zones. Also the heating-mode coefficients of zones that are cooled but not heated
// and the copy of the reference results into the NZEB 2022 reference record.
#pragma once

#include "calc/model/run_context.h"
#include "calc/hourly/monthly_heat_transfer.h"

namespace calc {

// Once per run, after the heat transfer coefficients: a cooled zone that is not heated takes its
// cooling-mode monthly coefficients for the heating mode (evaluated and reference separately).
void UseCoolingCoefficientsForHeating(RunContext& rc);

// Heat exchanged with the other zones (W/K of the interface matrix times the temperature difference to
// their balance temperatures), added to the months of zone `a`; nothing with fewer than two zones.
void AddInterfaceHeatFlows(RunContext& rc, int a, int variant);

// The heating balance (Qh = Qt + Qv - UtF_H x G) and the cooling balance (Qc = G - UtF_C x (Qt + Qv))
// of month 1..12 of a zone; variant 1 evaluated, 2 reference solar gains and cooling flag.
void CloseHeatingMonth(Zone& zone, int variant, int month);
void CloseCoolingMonth(Zone& zone, int variant, int month);

// ZoneMonthlyBalance (variants 1 and 2).
void ZoneMonthlyBalance(RunContext& rc, int variant);

// CopyBuildingResults: ReferenceBuildingABC := ReferenceBuilding.
void CopyBuildingResults(RunContext& rc);

}  // namespace calc
