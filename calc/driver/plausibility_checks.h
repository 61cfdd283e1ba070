// plausibility_checks.h: the task's values checked against the task itself before the calculation
// uses them (the rules are in common/records/plausibility.h): a value that cannot be stops the run
// naming the file, the record, the field, the value and the range; one that is only unusual, and a
// zone without openings or without a construction on the ground, is listed among the run's warnings
// (one line per kind naming every such zone).
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "calc/model/run_context.h"
#include "common/records/opaque_record.h"
#include "common/records/transparent_record.h"

namespace calc {

// The record files: areas of the zones' elements against the zone, the zone's volume against its floor
// area, a construction's stored U against the U of
// its layers, the layers of the compositions, and the included zones' opaque constructions (a file of
// empty records stops the run). Throws
// FatalError on the first impossible value.
void CheckRecordPlausibility(RunContext& context);

// The length of each included zone's linear thermal bridges against its envelope (walls, roofs and
// floors on the ground). After the envelope's own check, whose stop on a negative total names the
// bridge that makes it so.
void CheckBridgePlausibility(RunContext& context);

// The zones' hot water of the year against their floor area and persons, each hour's air flows
// against the zone's air volume, and the required illuminance against what light a room can have; the
// hourly zone files must be loaded.
void CheckHotWaterPlausibility(RunContext& context);

// The openings of a zone with what holds them: the construction they are placed in (the window list
// of an opaque construction names them by their id), or the zone's walls and roofs for the openings
// placed in none.
struct OpeningsInHost {
  std::size_t wall_record = 0;  // 1-based record of the construction; 0 for the zone's walls and roofs
  double openings_area = 0.0;   // [m²] of the openings in the calculation
  double host_area = 0.0;       // [m²] gross: of the construction, or of the zone's constructions in the calculation
};

// A construction entered by its gross area holds its openings within it; one entered by its net area
// holds them beside it (gross = net + its openings). Empty records take no part; an opening listed by
// two constructions counts in the first.
[[nodiscard]] std::vector<OpeningsInHost> OpeningsByHost(std::span<const common::records::OpaqueRecord> walls,
                                                         std::span<const common::records::TransparentRecord> openings);

// " Nejvíce ji snižuje tepelná vazba … (soubor …, záznam č. …, položka …, Ψ·L …)." for the zone's
// linear or point bridge of the most negative contribution; "" when none is negative.
[[nodiscard]] std::string StrongestNegativeBridgeText(const std::string& prefix, int zone);

}  // namespace calc
