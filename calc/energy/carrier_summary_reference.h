// carrier_summary_reference.h: the carrier summary of the second reference building (NZEB 2022). After
// its hourly calculation the carriers of its zones and unheated spaces are condensed, merged by name,
// into the per-carrier and per-use tables of ReferenceBuildingABC (the same tables the protocol fills
// for every variant), and the building's total non-renewable primary energy is reduced by the zones'
// heating class values weighted by their energy reference areas.
#pragma once

#include "calc/model/run_context.h"

namespace calc {

// The reduction [%] of the reference building's total primary energy: the zones' reductions by the
// task's reference level and building type (the values the results file lists for the reference
// building's zones), weighted by their energy reference areas; 0 when the included zones have no area.
// It reads each zone's annual heating need, so it holds after the reference building's hourly passes.
[[nodiscard]] float ReferenceBuildingReduction(const RunContext& rc);

// SummarizeEnergyCarriers: fills the carrier tables of ReferenceBuildingABC; when the list of carriers
// is not empty it also sets Zone.RedukceNPE_ABC of every included zone, RedukceNPE (the area-weighted
// mean of those values, 0 when the included zones have no energy reference area) and CelkPrimEnergie.
// Without any carrier CelkPrimEnergie and RedukceNPE keep their earlier values.
void SummarizeEnergyCarriers(RunContext& rc);

}  // namespace calc
