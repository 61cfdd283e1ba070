// zone_hourly_tab.h: the controls the zone page adds for its hourly operating data: the sixteen chart
// boxes with their headings on the pages of SSTab5, the eleven day-course buttons beside the annual
// values, the progress panel of the builder and the tip panel of the auxiliary calculations. The
// eleven monthly chart routines are rows of one table (kZoneCharts).
#pragma once

#include <array>
#include <memory>
#include <vector>
#include <string_view>
#include <utility>

#include "main/pages/zone/zone_monthly_charts.h"
#include "platform/forms/bars.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/buttons.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/static_controls.h"

namespace pages::zone {

inline constexpr int kChartBoxes = 16;
// Picture1..Picture16 by number (1-based) and the heading label Label1(ChartHeadingLabel(n)) above each.
inline constexpr std::array<std::string_view, kChartBoxes> kChartBoxNames{
    "Picture1", "Picture2",  "Picture3",  "Picture4",  "Picture5",  "Picture6",  "Picture7",  "Picture8",
    "Picture9", "Picture10", "Picture11", "Picture12", "Picture13", "Picture14", "Picture15", "Picture16"};
inline constexpr std::string_view kChartHeading = "Label1";
// The element of Label1 above box `box`: the upper ventilation box has Label1(2), the lower Label1(1).
[[nodiscard]] constexpr int ChartHeadingLabel(int box) {
  constexpr std::array<int, kChartBoxes> kLabels{0, 9, 2, 1, 10, 16, 19, 18, 20, 21, 22, 23, 297, 299, 352, 353};
  return kLabels[static_cast<std::size_t>(box - 1)];
}
// The page of SSTab5 each box stands on, and whether it is the upper (true) or the lower box.
struct ChartBoxPlace {
  int tab;
  bool upper;
};
[[nodiscard]] ChartBoxPlace ChartBoxPlaceOf(int box);
// The heading above box `box` (string-table text); the two ventilation boxes by the ventilation type.
[[nodiscard]] int ChartHeadingOf(int box, bool naturalVentilation);

// The designed geometry: the chart boxes stand in a column on the right of SSTab5's pages 1 to 8, the
// fields and grids of those pages keep left of it.
inline constexpr int kChartBoxWidth = 3435, kChartBoxHeight = 1500;
inline constexpr int kChartColumnWidth = kChartBoxWidth + 2 * 150;
// The monthly grids of those pages: a month's column holds the plain text of its value whole (up to
// seven significant digits, a separator and a sign: "-0,9151875") and the title column its longest
// row title ("Prům. roční průtok vzduchu přiváděného VZT:"); a grid wider than its place on the page
// scrolls.
inline constexpr int kGridTitleWidth = 4200, kGridMonthWidth = 960;
inline constexpr int kGridScrollBarHeight = 270;
// The day-course button of each annual value box: (button, txtNum index).
struct HourChartButtonPlace {
  std::string_view button;
  int txtNum;
};
inline constexpr std::array<HourChartButtonPlace, 11> kHourChartButtonPlaces{{
    {"cmdMesTi_Vyt", 6}, {"cmdMesTi_Chlaz", 7}, {"cmdMesPrirozVetr", 10}, {"cmdMesNucVetr", 13}, {"cmdMesOsv", 19},
    {"cmdMesZiskyOsoby", 31}, {"cmdMesZiskySpotr", 33}, {"cmdMesTV", 34}, {"cmdMesVP", 35}, {"cmdMesRHMinus", 38},
    {"cmdMesRHPlus", 18}}};

// When a chart routine draws (its gate, read once at the start of a run).
enum class ChartGate { Always, Heated, Cooled, NaturalVentilation, ForcedVentilation, Vapour, Humidified, Dehumidified };

// One series: a row of a monthly grid, its colour and its bar within the month's column.
struct ChartSeriesSource {
  std::string_view grid;
  int row;
  int red, green, blue;
  double from, to;
};

// One box of a routine (a half-year pair: `box` and `box` + 1).
struct ChartBoxSource {
  int box = 0;
  bool halfYear = false;
  int lineWidth = 1;
  MonthlyRange range = MonthlyRange::Plain;
  std::array<ChartSeriesSource, 2> series{};
  int seriesCount = 1;
};

struct ZoneChart {
  std::string_view routine;
  ChartGate gate;
  std::array<ChartBoxSource, 2> boxes;
  int boxCount;
};

enum ZoneChartId {
  kHeatingChart, kCoolingChart, kNaturalVentilationChart, kForcedVentilationChart, kLightingChart, kPersonsChart,
  kAppliancesChart, kHotWaterChart, kVapourChart, kMinimumHumidityChart, kMaximumHumidityChart, kZoneChartCount
};
[[nodiscard]] const std::array<ZoneChart, kZoneChartCount>& ZoneCharts();

// The fields where Enter is left to the text box instead of moving on (txtNumber indexes).
[[nodiscard]] bool EnterStaysInNumber(int index);
// The txtNumber fields with an auxiliary calculation (field 7 only while chkCm is off).
[[nodiscard]] bool HasAuxiliaryCalculation(int index, bool capacityPerArea);

// The places of the controls above, added to the page's layout: the chart boxes and headings, the
// day-course buttons (each takes the right end of its annual value box), the progress and tip panels.
void AddHourlyTabPlaces(std::vector<vbf::ControlPlacement>& places);

struct ZoneHourlyTab {
  std::array<std::unique_ptr<vbf::PictureBox>, kChartBoxes> pictures;
  std::array<std::unique_ptr<vbf::Label>, kChartBoxes> headings;
  std::array<std::unique_ptr<vbf::CommandButton>, 11> chartButtons;  // in kHourChartButtons order
  std::unique_ptr<vbf::Panel3D> pnlProces;
  std::unique_ptr<vbf::Label> lblNazev;
  std::unique_ptr<vbf::Label> waitCaption;  // Label80(25): the hourly parameters are being recalculated
  std::unique_ptr<vbf::Label> parameterCaption, dayCaption;  // Label2(54) "Upravovaný parametr:", Label2(57) "den"
  std::unique_ptr<vbf::ProgressBar> progressDay, progressAll;  // ProgressBar1, ProgressBar2
  std::unique_ptr<vbf::Label> pnlTip;
  // While the hourly data are built: the locked controls with the state each had before.
  std::vector<std::pair<vbf::Control*, bool>> lockedForBuild;
};

}  // namespace pages::zone
