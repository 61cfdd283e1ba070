// plausibility_checks.h: the task's values checked against the task itself before the calculation
// uses them (the rules are in common/records/plausibility.h): a value that cannot be stops the run
// naming the file, the record, the field, the value and the range; one that is only unusual, and a
// building whose zones have no openings or no construction on the ground, is listed among the run's
// warnings (naming each zone).
#pragma once

#include "calc/model/run_context.h"

namespace calc {

// The record files: areas of the zones' elements against the zone, the layers of the compositions,
// and the included zones' opaque constructions (a file of empty records stops the run). Throws
// FatalError on the first impossible value.
void CheckRecordPlausibility(RunContext& context);

// The zones' hot water of the year against their floor area and persons; the hourly zone files must be
// loaded.
void CheckHotWaterPlausibility(RunContext& context);

// " Nejvíce ji snižuje tepelná vazba … (soubor …, záznam č. …, položka …, Ψ·L …)." for the zone's
// linear or point bridge of the most negative contribution; "" when none is negative.
[[nodiscard]] std::string StrongestNegativeBridgeText(const std::string& prefix, int zone);

}  // namespace calc
