// chart_tab.h: what a chart builder works on and with. A tab of the graphics window gives its
// controls (the chart control in its picture box, the drawing box and the legend box); the window's
// state gives the toolbar choices, the unit and the results. A builder answers which toolbar keys
// apply to its chart and whether the statistics button is shown.
#pragma once

#include <string>

#include "graphics/results/calculation_results.h"
#include "platform/forms/chart_control.h"
#include "platform/forms/picture_box.h"

namespace graphics {

struct ChartTab {
  vbf::PictureBox& chartBox;  // Picture1 / Picture5: holds the chart control
  vbf::Chart& chart;          // Graph1 / Graph2
  vbf::PictureBox& drawBox;   // Picture2 / Picture6: the charts drawn by hand
  vbf::PictureBox& legend;    // frmLegenda / frmLegendaRef
  bool reference = false;     // the second tab (reference building)
};

// The carriers chart's quantity: the pressed key of the group "QF", "QP", "CO2".
enum class CarrierQuantity { Delivered, PrimaryEnergy, CO2 };

// The annual balance's unit: values in MWh are divided by factor and by divisor.
struct EnergyUnit {
  std::string label = "MWh";
  float factor = 1;
  float divisor = 1;
};

struct ChartOptions {
  bool showTitle = true;
  bool showLegend = true;
  CarrierQuantity quantity = CarrierQuantity::Delivered;
  EnergyUnit unit;
  double windowWidth = 0;      // twips: the daily charts outline their totals above 20000
  char decimalSeparator = ',';
};

// Toolbar keys a chart enables; the others of the eight choice keys are disabled.
enum ToolbarKey : unsigned {
  kKeyGJ = 1, kKeyMWH = 2, kKeyKW = 4, kKeyQF = 8, kKeyQP = 16, kKeyCO2 = 32, kKeyLegend = 64, kKeyTitle = 128,
};

struct ChartOutcome {
  unsigned enabledKeys = 0;
  bool statisticsShown = false;
};

// What every builder reads.
struct ChartInput {
  const CalculationResults& results;
  const ChartOptions& options;
};

}  // namespace graphics
