// calculation_results.h: what the graphics module reads once from a task's XML results: the
// building's name, its zones and their hourly files, the heat transfer coefficients and
// constructions of the heat-flow charts, the annual delivered energy by use of the evaluated and the
// reference building, the energy carriers, the energy-relevant area and two flags. Numbers are read
// with either decimal separator. Reading never ends the process itself: it says which failure it
// met, and the window reports it and ends.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/host/host.h"

namespace graphics {

// One building's annual delivered energy by use [MWh/a].
struct AnnualDeliveredEnergy {
  float heating = 0, cooling = 0, humidity = 0, ventilation = 0, hotWater = 0, lighting = 0;
  float chpElectricity = 0;  // "QfuelK_Annual": electricity from combined heat and power
  float total = 0;
};

struct EnergyCarrier {
  std::string name;
  float delivered = 0;      // MWh/a
  float primaryEnergy = 0;  // non-renewable primary energy, MWh/a
  float co2 = 0;            // t/a (evaluated building only)
};

struct Construction {
  std::string label;  // identifier, two blanks, name
  float heatTransfer = 0;  // W/K
};

struct Zone {
  std::string name;     // trimmed, at most 100 characters
  std::string csvName;  // suffix of its hourly file ("01.csv"), trimmed, at most 10 characters
};

inline constexpr int kMaxZones = 99;
inline constexpr int kMaxConstructions = 1000;
inline constexpr int kMaxCarrierIndex = 100;

struct CalculationResults {
  std::string resultsPath;
  bool uemCalculationOnly = false;
  std::string nationalVariant;  // "CZ", "SK" or empty
  bool czechDecree = false;     // calculation type "VYHLASKA CZ"
  std::vector<Zone> zones;      // zone n at index n - 1
  std::string buildingName;
  float heatTransferHv = 0, heatTransferHtj = 0;  // W/K
  std::vector<Construction> constructions;
  float energyRelevantArea = 0;  // m2
  AnnualDeliveredEnergy evaluated, reference;
  float electricityExport = 0;  // MWh/a
  // The evaluated building's carriers in the order of the results, then the electricity of its own
  // panels and cogeneration units used in it (when any), as the protocol's carrier table lists them.
  std::vector<EnergyCarrier> carriers, referenceCarriers;
  float carrierDeliveredSum = 0;
  bool referencePresent = false;  // the reference tab is offered

  [[nodiscard]] int zoneCount() const { return static_cast<int>(zones.size()); }
  // -1 when there is no carrier.
  [[nodiscard]] int carrierLastIndex() const { return static_cast<int>(carriers.size()) - 1; }
  [[nodiscard]] bool carriersChartAvailable() const { return carrierDeliveredSum > 0 && !carriers.empty(); }
};

// A: the file does not load or a list bound is exceeded; B: another data version; C: the building's
// name or its ventilation heat transfer is missing.
enum class ResultsFailure { None, LoadFailed, OtherVersion, MissingNode, FailedRun };

struct ResultsReading {
  CalculationResults results;
  ResultsFailure failure = ResultsFailure::None;
};

// Reads the file at `path`. The XML reader shows its own box when the file cannot be read at all.
[[nodiscard]] ResultsReading ReadCalculationResults(vbf::Host& host, const std::string& path);

// The beep and the message box of a failure (title "Upozornění").
void ReportResultsFailure(vbf::Host& host, ResultsFailure failure);

}  // namespace graphics
