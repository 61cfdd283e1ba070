// results_root.h: the elements directly below the root of the results file that describe the whole
// task (version, name, switches, areas, temperatures, the Czech and Slovak envelope figures), written
// from the values the run holds. The caller gathers the values (sums over the included zones, climate
// figures of the task) into ResultsRootValues; the rules that belong to the file itself (the excess of
// façade openings, the heating need normalised to 3422 degree days, the zone of largest volume) are here.
#pragma once

#include <string>

#include "calc/model/run_context.h"
#include "calc/model/zone_data.h"
#include "calc/protocol/building_coefficients.h"  // ExcessFacadeOpenings
#include "platform/xml/xml_node.h"

namespace calc {

struct ResultsRootValues {
  std::string TaskName;             // decoded task name
  bool ReferenceBuildingSwitch = false;
  bool SystemsIncomplete = false;
  bool MeanUOnlySwitch = false;
  int ReferenceLevel = 0;
  int Requirement = 0;
  int BuildingType = 0;
  int IncludedZoneCount = 0;
  bool OnlyResidentialZones = true;
  float Volume = 0;                 // m3, included zones
  float EnergyRelevantArea = 0;     // m2
  float FloorArea = 0;              // m2
  float EnvelopeArea = 0;           // m2
  float FacadeArea = 0;             // m2
  float FacadeOpeningArea = 0;      // m2
  float RoofArea = 0;               // m2
  float TeDesign = 0;               // degC
  float TeMeanAnnual = 0;           // degC
  float TiMeanWeighted = 20;        // degC
  float TiLargestZone = 20;         // degC
  float SumAUN20b = 0;              // W/K
  float HeatingSeasonDays = 0;
  float TeMeanHeatingSeason = 0;    // degC
  float TiMeanHeatingSeason = 0;    // degC
  float DegreeDays = 0;             // K.day
  float HeatingNeed = 0;            // kWh, evaluated building, year
};

// The annual heating need [kWh] normalised to 3422 degree days when the degree days differ from it by
// more than 1 (Q x 3422 / D for D above 0); a negative or undefined result gives 0.
[[nodiscard]] float HeatingNeedAt3422(float heating_need, float degree_days);
// Tim of the included zone of largest volume (the earlier zone on a tie), 20 without such a zone.
[[nodiscard]] float LargestZoneTemperature(const ZoneArray& zones, int zone_count);

// The values of the evaluated building as the run holds them once its calculation and protocol are
// done: the task record, the switches, the sums over the included zones, the climate of the task and the
// building's sum A.U,N,20.b with excess façade openings counted as walls.
[[nodiscard]] ResultsRootValues GatherResultsRootValues(const RunContext& rc);

// Appends the root-level elements DataVersion .. STN_730540 to root. False when an element cannot be
// added (a fault of the document).
[[nodiscard]] bool WriteResultsRootElements(platform::xml::Node root, const ResultsRootValues& values,
                                            char decimal_separator);

}  // namespace calc
