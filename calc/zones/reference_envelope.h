// reference_envelope.h: what finishes the zone data once the zones are loaded: the design external
// temperature of the task, the envelope areas of every included zone with the building's facade and
// window areas (whose ratio caps the reference U-values), the conversion of an airtightness given as
// q50 into n50, and the matrix of heat transfer between every pair of zones. Each runs once per run;
// what it writes serves all three building variants.
#pragma once

#include "calc/model/run_context.h"

namespace calc {

// The task's design external temperature [degC]; a stored value above -5 degC gives -15 degC.
[[nodiscard]] float DesignExternalTemperature(const RunContext& rc);

// CelkObalPlocha, SumaAPlast, SumaAOkna, SumaAStrecha of every included zone, the building's facade and
// window areas (rc.zoneModel), and n50 from q50 where the zone gives q50. Runs once, after LoadZones.
void SetupReferenceEnvelope(RunContext& rc);

// rc.zoneInterfaces from the interface file: constructions and bridges both ways, the air flow into one
// zone of the pair with the ground coefficient, only for pairs of included zones.
void LoadZoneInterfaceMatrix(RunContext& rc);

}  // namespace calc
