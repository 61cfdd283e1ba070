// control_charts.h: the chart sets built with the chart control of a tab (Graph1 in Picture1 on the
// evaluated building's tab, Graph2 in Picture5 on the reference building's): the heat flows as pie
// and bars, the annual energy balance, the specific delivered energy and the energy carriers, each
// with its legend panel. Every build starts the chart anew, applies the toolbar's title and legend
// choices and ends with the chart's snapshot in its picture box.
#pragma once

#include <string>
#include <vector>

#include "graphics/charts/chart_tab.h"

namespace graphics {

ChartOutcome ChartHeatFlowPie(ChartTab& tab, const ChartInput& input);
ChartOutcome ChartHeatFlowBars(ChartTab& tab, const ChartInput& input);
ChartOutcome ChartAnnualBalance(ChartTab& tab, const ChartInput& input);
ChartOutcome ChartSpecificDeliveredEnergy(ChartTab& tab, const ChartInput& input);
ChartOutcome ChartEnergyCarriers(ChartTab& tab, const ChartInput& input);

// The series look of the chart control: rows 1..11 of the fixed style table, later series untouched.
void FormatChartSeries(vbf::Chart& chart);

// --- the rows behind the charts ------------------------------------------------------------------

struct ChartRow {
  std::string label;
  float value = 0;
  friend bool operator==(const ChartRow&, const ChartRow&) = default;
};

// |value| below 0.01 plotted as 0.
float ZeroIfNegligible(float value);
// Ventilation, thermal bridges and the constructions of positive value (labels cut to 20 + "...").
std::vector<ChartRow> HeatFlowRows(const CalculationResults& results, bool bars);
// Six uses, then cogeneration and export by their rule; divided by the unit.
std::vector<ChartRow> AnnualBalanceRows(const CalculationResults& results, bool reference, const EnergyUnit& unit);
// Six uses and cogeneration (evaluated, when positive) in kWh/m2.
std::vector<ChartRow> SpecificEnergyRows(const CalculationResults& results, bool reference);
// At most six carriers and "zbylé energonositele" (negative values as 0); `remainder` gets the sum
// of the non-negative values from index 6 on.
std::vector<ChartRow> CarrierRows(const CalculationResults& results, bool reference, CarrierQuantity quantity,
                                  float& remainder);
// A carrier's line of the legend panel: its whole name, the value with one decimal and the unit.
std::string CarrierLegendLine(const EnergyCarrier& carrier, CarrierQuantity quantity, char separator,
                              const std::string& unit);

}  // namespace graphics
