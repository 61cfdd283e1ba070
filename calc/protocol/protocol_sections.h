// protocol_sections.h: the sections of the calculation protocol in the order the calculation driver
// calls them. Each section appends plain lines with the values the run holds at the call to the
// protocol opened by OpenProtocol; the reference building for NZEB 2022 (variant 3) writes nothing.
// Lines that the task window's charted protocol looks for are written exactly as it expects: the
// climate-data heading of the title, the resulting heat transfer line of each zone (its zone number
// starts at character 77 of the line) and the three closing notes of the energy results.
#pragma once

#include <string>

#include "calc/model/run_context.h"

namespace calc {

inline constexpr const char* kClimateDataHeading = "Klimatická data:";
inline constexpr const char* kZoneHeatTransferPrefix = "Výsledný měrný tepelný tok H v zóně č.";
inline constexpr const char* kEnergyNeedNote =
    "Měrná potřeba tepla nezahrnuje vliv účinností systémů výroby, distribuce a emise tepla.";
inline constexpr const char* kDeliveredEnergyNoteEnd =
    "a/nebo energie spotřebovaná elektrocentrálou na výrobu elektřiny a Q,fuel je celková dodaná energie do "
    "budovy.";
inline constexpr const char* kPrimaryEnergyNoteEnd = "emise CO2 (bez vlivu případného nedopalu).";

void WriteProtocolTitle(RunContext& rc, int variant, bool full_calculation);
void WriteZoneParametersProtocol(RunContext& rc, int zone, int variant);
void WriteZoneHeatTransferProtocol(RunContext& rc, int zone, int variant);
void WriteZoneVentilationProtocol(RunContext& rc, int zone, int variant);
void WriteZoneSolarProtocol(RunContext& rc, int zone, int variant);
void WriteZoneInterfacesProtocol(RunContext& rc, int variant);
void WriteZoneResultsProtocol(RunContext& rc, int variant, int zone, bool first);
// Unheated spaces first..last (1-based, as the driver numbers them).
void WriteUnheatedSpaceProtocol(RunContext& rc, int variant, int first, int last);
void WriteBuildingOverviewProtocol(RunContext& rc, int variant);
void WriteBuildingProtocol(RunContext& rc, int variant);

// The resulting heat transfer coefficient of a zone [W/K] as the protocol states it: transmission
// directly to the exterior, to the ground, through unheated spaces and to spaces of constant
// temperature, plus ventilation; the reference values for variant 2.
[[nodiscard]] float ZoneResultingHeatTransfer(const Zone& zone, int variant);

// The smallest and the largest value of one column of a zone's hourly input block over the hour rows
// of the year, and how many rows hold each (within 0.0001). The search starts from 100000 and -100000,
// so a table without rows gives those back with both counts 0. A cell that is no number stops the run.
struct HourlyRange {
  float minimum = 100000.0f;
  float maximum = -100000.0f;
  int minimumCount = 0;
  int maximumCount = 0;
};
[[nodiscard]] HourlyRange HourlyColumnRange(const RunContext& rc, int zone, int column);

}  // namespace calc
