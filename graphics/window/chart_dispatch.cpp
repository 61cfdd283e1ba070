// chart_dispatch.cpp: the dispatcher of the chart sets and the commands that choose the set, the tab
// and the toolbar's unit, quantity, legend and title; the statistics box of the annual courses.
#include "common/charts/chart_editing.h"
#include "graphics/charts/annual_courses_chart.h"
#include "graphics/charts/control_charts.h"
#include "graphics/charts/drawn_charts.h"
#include "graphics/courses/courses_picker.h"
#include "graphics/window/graphics_window.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace graphics {
namespace {

// Turns the chosen chart set into a chart on the tab in view. The set buttons, the tab switch and
// the toolbar first change the shared state (chartSet_, chartControlView_, unit_, the visible
// picture box) and then end in ShowChartSet, which reads that state afresh, runs one builder and
// hands its ChartOutcome to ApplyOutcome. The LEGEND button and an edited chart part skip the
// rebuild and just refresh the snapshot. The set, the view flag and the visible box have to agree
// before the drawing starts.
constexpr const char* kChoiceKeys[] = {"GJ", "MWH", "KW", "QF", "QP", "CO2", "LEGEND", "TITLE"};
// Parallel to kChoiceKeys: ApplyOutcome pairs the two by index, so a new key needs its bit at the
// same position.
constexpr unsigned kChoiceBits[] = {kKeyGJ, kKeyMWH, kKeyKW, kKeyQF, kKeyQP, kKeyCO2, kKeyLegend, kKeyTitle};

// For these sets ChooseChartSet shows the drawing box (Picture2 or Picture6) instead of the chart
// control's box, and ShowChartSet takes no snapshot. A new set with a Draw builder has to be
// listed here as well as in the switch.
bool IsDrawnSet(int set) {
  return set == kSetDailyDelivered || set == kSetMonthlyDelivered || set == kSetAnnualCourses ||
         set == kSetDailyPrimary;
}

}  // namespace

ChartTab frmGrafika::tabInView() {
  if (SSTab1.tab() == 0) return ChartTab{Picture1, Graph1, Picture2, frmLegenda, false};
  return ChartTab{Picture5, Graph2, Picture6, frmLegendaRef, true};
}

ChartOptions frmGrafika::chartOptions() const {
  ChartOptions options;
  vbf::Toolbar& bar = const_cast<vbf::Toolbar&>(Toolbar1);
  options.showTitle = bar.button("TITLE").value;
  options.showLegend = bar.button("LEGEND").value;
  // QF is tested first, then QP; CO2 is the result whenever neither is pressed.
  options.quantity = bar.button("QF").value   ? CarrierQuantity::Delivered
                     : bar.button("QP").value ? CarrierQuantity::PrimaryEnergy
                                              : CarrierQuantity::CO2;
  options.unit = unit_;
  options.windowWidth = width();
  options.decimalSeparator = decimalSeparator_;
  return options;
}

void frmGrafika::ShowChartSet() {
  ChartTab tab = tabInView();
  const ChartOptions options = chartOptions();
  const ChartInput input{results_, options};
  // The pie, the bars and the annual courses are built on the first tab only. On the other tab
  // they leave outcome at its defaults, which are still applied below.
  const bool first = !tab.reference;
  ChartOutcome outcome;
  setMousePointer(vbf::kHourglassPointer);
  switch (chartSet_) {
    case kSetHeatFlowBars: if (first) outcome = ChartHeatFlowBars(tab, input); break;
    case kSetDailyDelivered: outcome = DrawDailyDeliveredEnergy(tab, input); break;
    case kSetMonthlyDelivered: outcome = DrawMonthlyDeliveredEnergy(tab, input); break;
    case kSetAnnualBalance: outcome = ChartAnnualBalance(tab, input); break;
    case kSetSpecificDelivered: outcome = ChartSpecificDeliveredEnergy(tab, input); break;
    case kSetEnergyCarriers: outcome = ChartEnergyCarriers(tab, input); break;
    case kSetAnnualCourses:
      if (first) outcome = DrawAnnualCourses(tab, input, courses_, host());
      break;
    case kSetDailyPrimary: outcome = DrawDailyPrimaryEnergy(tab, input); break;
    default: if (first) outcome = ChartHeatFlowPie(tab, input); break;
  }
  setMousePointer(0);
  ApplyOutcome(outcome);
  FormatChartSeries(tab.chart);
  // The series' look is set after the build: the snapshot shows the chart as formatted.
  if (!IsDrawnSet(chartSet_) && (first || chartSet_ > kSetHeatFlowBars))
    chartedit::RefreshChartSnapshot(tab.chart, tab.chartBox);
}

void frmGrafika::ApplyOutcome(const ChartOutcome& outcome) {
  // A mask of kKeyGJ | kKeyTitle enables GJ and TITLE and disables the other six keys.
  for (std::size_t i = 0; i < std::size(kChoiceKeys); ++i)
    Toolbar1.button(kChoiceKeys[i]).enabled = (outcome.enabledKeys & kChoiceBits[i]) != 0;
  Toolbar1.refresh();
  cmdStat.setVisible(outcome.statisticsShown);
}

// The tab given must be the one in view: the boxes are switched by the argument, but ShowChartSet
// draws for tabInView().
void frmGrafika::ChooseChartSet(int tab, int set) {
  const bool drawn = IsDrawnSet(set);
  chartControlView_ = !drawn;
  if (tab == 0) {
    Picture2.setVisible(drawn);
    Picture1.setVisible(!drawn);
  } else {
    Picture6.setVisible(drawn);
    Picture5.setVisible(!drawn);
  }
  chartSet_ = set;
  ShowChartSet();
}

void frmGrafika::ChooseAnnualCourses() {
  // When the picker returns false, the set and the visible boxes stay as they were.
  if (!PickAnnualCourses(runtime(), results_, context_.store, formPositionMode_, *this, courses_)) return;
  chartControlView_ = false;
  Picture1.setVisible(false);
  Picture2.setVisible(true);
  chartSet_ = kSetAnnualCourses;
  ShowChartSet();
}

void frmGrafika::TabClick() {
  if (SSTab1.tab() != 0) {
    Picture1.setVisible(false);
    Picture2.setVisible(false);
    pnl3D.setVisible(false);
    SSPanel1.setVisible(true);
    for (vbf::Menu* m : {&mnuKolac, &mnuSloupce, &mnuRocniPrubehy}) m->setEnabled(false);
    // These sets have no builder on the reference tab, so the monthly energies replace them. The
    // replacement outlasts the visit: pie, second tab, first tab ends with the monthly set.
    if (chartSet_ == kSetHeatFlowPie || chartSet_ == kSetHeatFlowBars || chartSet_ == kSetAnnualCourses) {
      chartSet_ = kSetMonthlyDelivered;
      chartControlView_ = false;
    }
    Picture5.setVisible(chartControlView_);
    Picture6.setVisible(!chartControlView_);
  } else {
    Picture1.setVisible(chartControlView_);
    Picture2.setVisible(!chartControlView_);
    Picture5.setVisible(false);
    Picture6.setVisible(false);
    pnl3D.setVisible(true);
    SSPanel1.setVisible(false);
    for (vbf::Menu* m : {&mnuKolac, &mnuSloupce, &mnuRocniPrubehy}) m->setEnabled(!results_.uemCalculationOnly);
  }
  ShowChartSet();
}

// QF, QP, CO2 and TITLE have no branch of their own: chartOptions reads their pressed state during
// the closing ShowChartSet.
void frmGrafika::ToolbarClick(vbf::ToolButton& button) {
  const std::string& key = button.key;
  if (key == "COPY") return CopyChart();
  if (key == "PRINT") return PrintCurrentChart();
  if (key == "SAVE") return SaveChart();
  if (key == "GJ") {
    // One MWh is 3.6 GJ, so the factor is about 0.278, the MWh in one GJ.
    unit_ = EnergyUnit{"GJ", static_cast<float>(1 / 3.6), 1};
  } else if (key == "MWH") {
    unit_ = EnergyUnit{"MWh", 1, 1};
  } else if (key == "KW") {
    const float area = results_.energyRelevantArea;
    // An area of 200 m2 gives 0.2, the MWh that make 1 kWh/m2 over that area. An area of zero or
    // less gives 1, which keeps the factor above zero.
    unit_ = EnergyUnit{"kWh/m2", 1, area > 0 ? area / 1000 : 1};
  } else if (key == "LEGEND") {
    ChartTab tab = tabInView();
    tab.chart.setShowLegend(button.value);
    chartedit::RefreshChartSnapshot(tab.chart, tab.chartBox);
    return;
  }
  ShowChartSet();
}

void frmGrafika::ShowStatistics() {
  host().msgBox(CourseStatisticsText(courses_, decimalSeparator_), vbf::MsgButtons::OK, vbf::MsgIcon::Information,
                "Základní statistické údaje pro vybrané veličiny a časový úsek");
}

void frmGrafika::ChartEdited() {
  ChartTab tab = tabInView();
  chartedit::RefreshChartSnapshot(tab.chart, tab.chartBox);
}

}  // namespace graphics
