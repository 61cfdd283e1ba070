// zone_page_hourly_tab.cpp: the zone page's chart boxes, day-course buttons and the reactions to a
// changed annual value: the buttons follow whether the zone uses the quantity, the monthly charts are
// drawn again from the grids.
#include <string>

#include "common/number_text.h"
#include "common/program_folder.h"
#include "common/string_table.h"
#include "main/pages/zone/frm_filebox2.h"
#include "main/pages/zone/zone_hour_charts.h"
#include "platform/forms/grid.h"
#include "platform/forms/list_controls.h"

namespace pages::zone {
namespace {

// Zero-based or not, the number is handed as it stands to openSystemTab when the annual hot water
// value changes.
constexpr int kHotWaterTab = 4;  // of SSTab3

}  // namespace

// Must run before wireHourlyTab, which dereferences the chart buttons made here, and after the
// txtNum boxes exist, because each button takes its container from one of them. The controls
// belong to hourlyTab_ through unique pointers.
void frmFilebox2::createHourlyTab() {
  ZoneHourlyTab& t = hourlyTab_;
  for (int box = 1; box <= kChartBoxes; ++box) {
    // Boxes are numbered from 1 and the arrays from 0, so box 3 is kept at position 2.
    const auto k = static_cast<std::size_t>(box - 1);
    t.pictures[k] = std::make_unique<vbf::PictureBox>(*this, std::string(kChartBoxNames[k]), &SSTab5);
    t.pictures[k]->setBackColor(vbf::Color{0xFFFFFF});
    t.pictures[k]->canvas().setBackColor(platform::draw::rgb(255, 255, 255));
    t.pictures[k]->setToolTipText(text(19983));
    t.headings[k] = std::make_unique<vbf::Label>(*this, std::string(kChartHeading), &SSTab5, ChartHeadingLabel(box));
    // The headings start with the wording for natural ventilation; refreshHourlyTab and the
    // ventilation type's Click set boxes 3 and 4 again.
    t.headings[k]->setCaption(text(ChartHeadingOf(box, true)));
  }
  for (std::size_t k = 0; k < kHourChartButtonPlaces.size(); ++k) {
    // Beside its annual value, on the page of that field.
    vbf::Control* page = ctl<vbf::Control>("txtNum", kHourChartButtonPlaces[k].txtNum).container();
    t.chartButtons[k] = std::make_unique<vbf::CommandButton>(*this, std::string(kHourChartButtonPlaces[k].button), page);
    // The magnifier that the page's note (text 20048) points to.
    t.chartButtons[k]->setPicture(common::ToolbarPicturePath("ZOOM.bmp"));
    t.chartButtons[k]->setToolTipText(text(19667));
    // A button stays disabled until summaryChanged finds an annual value that allows it.
    t.chartButtons[k]->setEnabled(false);
  }
  // The panel is made first because the captions and bars below take its pointer as their
  // container.
  t.pnlProces = std::make_unique<vbf::Panel3D>(*this, "pnlProces");
  t.waitCaption = std::make_unique<vbf::Label>(*this, "Label80", t.pnlProces.get(), 25);
  t.waitCaption->setCaption(text(19662));
  t.lblNazev = std::make_unique<vbf::Label>(*this, "lblNazev", t.pnlProces.get());
  t.parameterCaption = std::make_unique<vbf::Label>(*this, "Label2", t.pnlProces.get(), 54);
  t.parameterCaption->setCaption(text(19675));
  t.dayCaption = std::make_unique<vbf::Label>(*this, "Label2", t.pnlProces.get(), 57);
  t.dayCaption->setCaption(text(19676));
  t.progressDay = std::make_unique<vbf::ProgressBar>(*this, "ProgressBar1", t.pnlProces.get());
  t.progressAll = std::make_unique<vbf::ProgressBar>(*this, "ProgressBar2", t.pnlProces.get());
  // The build puts the day number into the upper bar and the overall figure of ProgressOfPass into
  // the lower one, so both maxima must fit what the build reports.
  t.progressDay->setMax(365);
  t.progressAll->setMax(3650);
  // Shifts bind tighter than the bitwise or, so the three parts land in separate bytes: 140, 179
  // and 217 give 0xD9B38C.
  t.progressDay->barColor = vbf::Color{static_cast<uint32_t>(140 | 179 << 8 | 217 << 16)};
  t.progressAll->barColor = vbf::Color{static_cast<uint32_t>(70 | 110 << 8 | 160 << 16)};
  t.pnlProces->setVisible(false);
  t.pnlTip = std::make_unique<vbf::Label>(*this, "pnlTip");
}

void frmFilebox2::wireHourlyTab() {
  // This list has to match the cases of summaryChanged: an index missing here never reacts to
  // typing, and one without a case there falls through to the default and does nothing.
  for (int i : {6, 7, 10, 13, 14, 15, 18, 19, 20, 30, 31, 32, 33, 34, 35, 36, 38})
    ctl<vbf::TextBox>("txtNum", i).Change += [this, i] { summaryChanged(i); };
  for (std::size_t k = 0; k < kHourChartButtons.size(); ++k) {
    // The buttons were created in the order of kHourChartButtonPlaces but are wired by position in
    // kHourChartButtons, so both tables must keep the same order; otherwise a click would open
    // another button's chart. The handler copies the view, not the characters, so the name in the
    // table has to outlive it.
    const std::string_view button = kHourChartButtons[k].button;
    hourlyTab_.chartButtons[k]->Click += [this, button] { ShowHourChart(button); };
  }
  // The vapour charts also follow their source choice and the entered production.
  ctl<vbf::ComboBox>("cmbTridy").Click += [this] { DrawZoneChart(kVapourChart); };
  ctl<vbf::CheckBox>("chkVlhkTrida").Click += [this] { DrawZoneChart(kVapourChart); };
  auto& production = ctl<vbf::TextBox>("txtNumber", 253);
  production.Change += [this, &production] {
    if (production.visible()) DrawZoneChart(kVapourChart);
  };
  // The ventilation type decides which charts share the ventilation boxes, and their headings.
  ctl<vbf::ComboBox>("cmbTypVetrani").Click += [this] {
    const bool natural = ctl<vbf::ComboBox>("cmbTypVetrani").listIndex() == 0;
    for (int box : {3, 4}) hourlyTab_.headings[static_cast<std::size_t>(box - 1)]->setCaption(text(ChartHeadingOf(box, natural)));
  };
}

// A changed annual value: its day-course button follows whether the zone uses the quantity, and its
// monthly chart is drawn again. A text that is no number reads 0.
void frmFilebox2::summaryChanged(int index) {
  const char sep = services().decimalSeparator();
  const auto value = [&](int i) { return common::TextToNumber(ctl<vbf::TextBox>("txtNum", i).text(), sep); };
  const auto on = [&](const char* check) { return ctl<vbf::CheckBox>(check).value() == 1; };
  const auto enable = [&](std::string_view button, bool enabled) {
    if (vbf::Control* c = findControl(button)) c->setEnabled(enabled);
  };
  // Copies the text as displayed, without converting it. A missing target makes the cast give null
  // and the copy is skipped.
  const auto mirror = [&](int from, int to) {
    if (auto* box = dynamic_cast<vbf::TextBox*>(findControl("txtNumber", to))) box->setText(ctl<vbf::TextBox>("txtNum", from).text());
  };
  const int ventilation = ctl<vbf::ComboBox>("cmbTypVetrani").listIndex();
  switch (index) {
    case 6:
      enable("cmdMesTi_Vyt", value(6) > 0 && on("chkVytapeni"));
      DrawZoneChart(kHeatingChart);
      break;
    case 7:
      enable("cmdMesTi_Chlaz", value(7) > 0 && on("chkChlazeni"));
      DrawZoneChart(kCoolingChart);
      break;
    case 10:
      // The button and the chart follow different tests: with list index 2 and a value of 10 the
      // button is enabled, yet the natural chart is not drawn.
      enable("cmdMesPrirozVetr", value(10) > 0 && ventilation != 1);
      // DrawZoneChart clears its boxes even when the chart's gate is closed. The natural and
      // forced charts share boxes, so drawing the one not in use would wipe the other; the test on
      // forced below guards the opposite case.
      if (ventilation == 0) DrawZoneChart(kNaturalVentilationChart);
      break;
    case 13:
    case 14:
    case 15: {
      const bool forced = ventilation != 0;
      const bool flows = value(13) > 0 || value(14) > 0 || (index == 15 && value(15) > 0);
      if (index == 13) enable("cmdVzduch", forced && value(13) > 0);
      enable("cmdMesNucVetr", forced && flows);
      if (forced) DrawZoneChart(kForcedVentilationChart);
      break;
    }
    case 18:
      enable("cmdMesRHPlus", value(18) > 0 && on("chkZvlhcovani"));
      // The target is box 34 of txtNumber, not of txtNum, so this does not set off the hot water
      // case below.
      mirror(18, 34);
      DrawZoneChart(kMinimumHumidityChart);
      break;
    case 19:
    case 20:
      enable("cmdMesOsv", value(19) > 0 || value(20) > 0);
      DrawZoneChart(kLightingChart);
      break;
    case 30:
    case 31:
      enable("cmdMesZiskyOsoby", value(30) > 0 || value(31) > 0);
      DrawZoneChart(kPersonsChart);
      break;
    case 32:
    case 33:
      enable("cmdMesZiskySpotr", value(32) > 0 || value(33) > 0);
      DrawZoneChart(kAppliancesChart);
      break;
    case 34: {
      const bool used = value(34) > 0;
      enable("cmdMesTV", used);
      bool extra = false;
      // Row 4 counts even without an annual value: with txtNum 34 at 0 and a single month at 12.5,
      // openSystemTab gets true while the button stays disabled.
      for (const float v : gridRow("grdTV_VP", 4)) extra = extra || v > 0;
      openSystemTab(kHotWaterTab, used || extra);
      DrawZoneChart(kHotWaterChart);
      break;
    }
    case 35:
    case 36:
      enable("cmdMesVP", value(35) > 0 || value(36) > 0);
      DrawZoneChart(kVapourChart);
      break;
    case 38:
      enable("cmdMesRHMinus", value(38) > 0 && on("chkOdvlhcovani"));
      mirror(38, 27);
      DrawZoneChart(kMaximumHumidityChart);
      break;
    default:
      break;
  }
}

// After a zone is shown: every button and chart as its annual values give them.
void frmFilebox2::refreshHourlyTab() {
  // For the pairs 19 and 20, 30 and 31, 32 and 33, 35 and 36 one call is enough, since the shared
  // case reads both values.
  for (int i : {6, 7, 10, 13, 18, 19, 30, 32, 34, 35, 38}) summaryChanged(i);
  const bool natural = ctl<vbf::ComboBox>("cmbTypVetrani").listIndex() == 0;
  for (int box : {3, 4}) hourlyTab_.headings[static_cast<std::size_t>(box - 1)]->setCaption(text(ChartHeadingOf(box, natural)));
}

void frmFilebox2::ShowHotWaterExtraMarker() {
  bool extra = false;
  // The same test on row 4 as in the hot water case of summaryChanged; one month above zero is
  // enough.
  for (const float v : gridRow("grdTV_VP", 4)) extra = extra || v > 0;
  if (hotWaterExtraMarker_) hotWaterExtraMarker_->setVisible(extra);
}

MonthValues frmFilebox2::gridRow(std::string_view grid, int row) {
  const char sep = services().decimalSeparator();
  auto& g = ctl<vbf::Grid>(grid);
  MonthValues values{};
  // Column 0 is skipped: column 1 goes to position 0 and column 12 to position 11, so the grid
  // needs at least 13 columns.
  for (int m = 1; m <= 12; ++m) values[static_cast<std::size_t>(m - 1)] = static_cast<float>(common::TextToNumber(g.textMatrix(row, m), sep));
  return values;
}

bool frmFilebox2::chartGateOpen(ChartGate gate) {
  const auto on = [&](const char* check) { return ctl<vbf::CheckBox>(check).value() == 1; };
  const int ventilation = ctl<vbf::ComboBox>("cmbTypVetrani").listIndex();
  switch (gate) {
    case ChartGate::Always: return true;
    case ChartGate::Heated: return on("chkVytapeni");
    case ChartGate::Cooled: return on("chkChlazeni");
    case ChartGate::NaturalVentilation: return ventilation == 0;
    case ChartGate::ForcedVentilation: return ventilation != 0;
    // Closed only while the check box is set and another entry than index 5 is chosen: set with
    // index 2 is closed, set with index 5 is open, and not set is open for any index.
    case ChartGate::Vapour: return !on("chkVlhkTrida") || ctl<vbf::ComboBox>("cmbTridy").listIndex() == 5;
    case ChartGate::Humidified: return on("chkZvlhcovani");
    case ChartGate::Dehumidified: return on("chkOdvlhcovani");
  }
  // Reached only by a value outside the listed gates; such a chart stays empty.
  return false;
}

void frmFilebox2::DrawZoneChart(ZoneChartId id) {
  // The id is used as a position, so the order of ZoneChartId must match the table of ZoneCharts.
  const ZoneChart& chart = ZoneCharts()[static_cast<std::size_t>(id)];
  const bool open = chartGateOpen(chart.gate);
  // With the humidity class's free entry the vapour charts show the entered value and 100 %.
  const bool free_vapour = chart.gate == ChartGate::Vapour && ctl<vbf::CheckBox>("chkVlhkTrida").value() == 1;
  const char sep = services().decimalSeparator();
  setHourglass(true);
  // Clearing comes before the gate test, so a quantity the zone no longer uses loses its old
  // chart. A half-year source also occupies the next box number, which is cleared with it.
  for (int b = 0; b < chart.boxCount; ++b) {
    const ChartBoxSource& source = chart.boxes[static_cast<std::size_t>(b)];
    ChartBox(source.box).canvas().cls();
    if (source.halfYear) ChartBox(source.box + 1).canvas().cls();
  }
  if (open) {
    for (int b = 0; b < chart.boxCount; ++b) {
      const ChartBoxSource& source = chart.boxes[static_cast<std::size_t>(b)];
      // There is room for two series, so a source's seriesCount must not exceed 2.
      std::array<MonthlyBars, 2> bars{};
      for (int s = 0; s < source.seriesCount; ++s) {
        const ChartSeriesSource& from = source.series[static_cast<std::size_t>(s)];
        MonthlyBars& bar = bars[static_cast<std::size_t>(s)];
        if (free_vapour) {
          const float entered = static_cast<float>(common::TextToNumber(ctl<vbf::TextBox>("txtNumber", 253).text(), sep));
          // All twelve months get the same value: an entry of 3.5 fills the first source with 3.5,
          // and later sources with 100. Inside the open gate a set check box implies index 5, so
          // no further test is needed.
          bar.values.fill(b == 0 ? entered : 100.0f);
        } else {
          bar.values = gridRow(from.grid, from.row);
        }
        bar.colour = platform::draw::rgb(from.red, from.green, from.blue);
        bar.from = from.from;
        bar.to = from.to;
      }
      // The span ends at seriesCount, which keeps an unused second entry out of the drawing.
      const std::span<const MonthlyBars> shown(bars.data(), static_cast<std::size_t>(source.seriesCount));
      if (source.halfYear) {
        DrawHalfYearCharts(ChartBox(source.box).canvas(), ChartBox(source.box + 1).canvas(), shown, source.lineWidth,
                           source.range, sep);
      } else {
        DrawYearChart(ChartBox(source.box).canvas(), shown, source.lineWidth, source.range, sep);
      }
    }
  }
  // Runs for a closed gate too, so that the cleared boxes are also repainted.
  for (int b = 0; b < chart.boxCount; ++b) {
    const ChartBoxSource& source = chart.boxes[static_cast<std::size_t>(b)];
    ChartBox(source.box).refresh();
    if (source.halfYear) ChartBox(source.box + 1).refresh();
  }
  setHourglass(false);
}

void frmFilebox2::ShowHourChart(std::string_view button) {
  for (const HourChartButton& b : kHourChartButtons) {
    if (b.button != button) continue;
    // Shifts the task's first weekday down by one, so 1 becomes 0; without an hourly task 0 is
    // used. A name not in the table ends the loop without showing a chart.
    const int weekday = context_.hourlyTask ? context_.hourlyTask->first_weekday() - 1 : 0;
    ShowZoneHourChart(runtime(), services(), taskStem(), CurrentForm(), weekday, b);
    return;
  }
}

}  // namespace pages::zone
