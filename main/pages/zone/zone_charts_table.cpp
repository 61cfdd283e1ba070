// zone_charts_table.cpp: the eleven monthly chart routines of the zone page as rows (gate, boxes,
// grid rows, colours, bars, ranges), the places and headings of their sixteen boxes, and the two
// field lists of the page's number keys.
#include <algorithm>
#include <array>

#include "main/pages/zone/zone_hourly_tab.h"

namespace pages::zone {
namespace {

using R = MonthlyRange;
// Red, green and blue of the bars built by Share; the other series carry their own colour in the
// table.
constexpr int kGrey[] = {147, 149, 151};

// One and Half differ only in the second member, false here and true there. The closing 1 is the
// number of series and has to agree with the braces before it, so boxes with two series are
// written out in the table with a 2.
constexpr ChartBoxSource One(int box, int width, R range, ChartSeriesSource s) { return {box, false, width, range, {s}, 1}; }
constexpr ChartBoxSource Half(int box, int width, R range, ChartSeriesSource s) { return {box, true, width, range, {s}, 1}; }
// The extent 175 to 195 suits a single series; two series in one box pass their own so that the
// bars do not overlap, such as 170 to 180 beside 190 to 200.
constexpr ChartSeriesSource Bar(std::string_view grid, int row, int r, int g, int b, double from = 175, double to = 195) {
  return {grid, row, r, g, b, from, to};
}
constexpr ChartSeriesSource Share(std::string_view grid, int row) { return Bar(grid, row, kGrey[0], kGrey[1], kGrey[2]); }

}  // namespace

// The number closing each row counts its boxes. Box 3 stands in two rows with different gates.
// Where a box has true as its second member (3, 5, 11), its row leaves out the partner box (4, 6,
// 12).
const std::array<ZoneChart, kZoneChartCount>& ZoneCharts() {
  static constexpr std::array<ZoneChart, kZoneChartCount> kCharts{{
      {"DrawHeatingTemperatureChart", ChartGate::Heated, {One(1, 2, R::Plain, Bar("grdTi", 1, 210, 56, 108))}, 1},
      {"DrawCoolingTemperatureChart", ChartGate::Cooled, {One(2, 2, R::SignedBase, Bar("grdTi", 2, 146, 211, 154))}, 1},
      {"DrawNaturalVentilationCharts", ChartGate::NaturalVentilation,
       {Half(3, 2, R::Plain, Bar("grdVetr", 1, 0, 114, 181, 194, 238))}, 1},
      {"DrawForcedVentilationCharts", ChartGate::ForcedVentilation,
       {ChartBoxSource{3, false, 1, R::Plain,
                       {Bar("grdVetr", 2, 0, 114, 181, 170, 180), Bar("grdVetr", 3, 181, 90, 48, 190, 200)}, 2},
        One(4, 2, R::Plain, Share("grdVetr", 4))},
       2},
      {"DrawLightingCharts", ChartGate::Always,
       {ChartBoxSource{5, true, 1, R::Symmetric,
                       {Bar("grdOsv", 1, 245, 223, 77, 190, 210), Bar("grdOsv", 2, 170, 148, 9, 220, 240)}, 2}},
       1},
      {"DrawPersonGainCharts", ChartGate::Always,
       {One(7, 1, R::Plain, Bar("grdZisky", 1, 233, 137, 126)), One(8, 2, R::Plain, Share("grdZisky", 2))}, 2},
      {"DrawApplianceGainCharts", ChartGate::Always,
       {One(9, 1, R::Plain, Bar("grdZisky", 3, 146, 106, 166)), One(10, 2, R::Plain, Share("grdZisky", 4))}, 2},
      {"DrawHotWaterCharts", ChartGate::Always, {Half(11, 2, R::Plain, Bar("grdTV_VP", 1, 155, 183, 212, 194, 238))}, 1},
      {"DrawWaterVapourCharts", ChartGate::Vapour,
       {One(13, 1, R::Plain, Bar("grdTV_VP", 2, 0, 161, 112)), One(14, 2, R::Plain, Share("grdTV_VP", 3))}, 2},
      {"DrawMinimumHumidityChart", ChartGate::Humidified, {One(16, 2, R::Symmetric, Bar("grdRH", 1, 141, 148, 64))}, 1},
      {"DrawMaximumHumidityChart", ChartGate::Dehumidified, {One(15, 2, R::Symmetric, Bar("grdRH", 2, 191, 214, 65))}, 1},
  }};
  return kCharts;
}

ChartBoxPlace ChartBoxPlaceOf(int box) {
  // Two boxes a page from "Provozní teploty" (page 1) on; on "Úprava vlhkosti" box 16 stands above 15.
  const int tab = (box + 1) / 2;
  // The second value is true for the upper box of a page: box 3 on page 2, but box 16 on page 8.
  return {tab, tab == 8 ? box == 16 : box % 2 == 1};
}

int ChartHeadingOf(int box, bool naturalVentilation) {
  static constexpr std::array<int, kChartBoxes> kHeadings{17843, 17844, 17896, 17896, 19685, 19685, 17846, 17944,
                                                          17847, 17946, 18217, 18217, 17849, 18235, 19738, 19737};
  // The array holds the headings for natural ventilation, where boxes 3 and 4 share 17896;
  // otherwise each of the two has its own.
  if (!naturalVentilation && box == 3) return 18216;
  if (!naturalVentilation && box == 4) return 17945;
  // Boxes count from 1 and the index is not checked, so the caller must pass 1 to kChartBoxes.
  return kHeadings[static_cast<std::size_t>(box - 1)];
}

bool EnterStaysInNumber(int index) {
  static constexpr int kStay[] = {2,  12, 13, 18, 23, 25, 26,  28,  54,  57,  60,  63,  74,  75,
                                  84, 89, 91, 93, 95, 97, 102, 103, 119, 233, 240, 247, 253, 292};
  return std::find(std::begin(kStay), std::end(kStay), index) != std::end(kStay);
}

// These indexes have to match the cases of RunAuxiliaryCalculation. Field 7 is decided by the
// flag, as that function only beeps for it while chkCm is ticked.
bool HasAuxiliaryCalculation(int index, bool capacityPerArea) {
  static constexpr int kAuxiliary[] = {33, 35, 42, 43, 103, 259, 260};
  if (index == 7) return !capacityPerArea;
  return std::find(std::begin(kAuxiliary), std::end(kAuxiliary), index) != std::end(kAuxiliary);
}

}  // namespace pages::zone
