// start_up.cpp: the graphics window's start: the command line, the results, the commands the
// results cannot feed, the stored placement; the size rule and layout of every resize; the
// placement stored on closing.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "common/decimal_separator.h"
#include "common/file_paths.h"
#include "common/placement/window_placement.h"
#include "graphics/graphics_strings.h"
#include "graphics/window/form_layouts.h"
#include "graphics/window/graphics_window.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"
#include "platform/text/utf8.h"

namespace graphics {
namespace {

constexpr std::string_view kAppKey = "Kalorin2023OXA";
constexpr std::string_view kPositionSection = "GraphWindow Position";
constexpr std::string_view kSizeSection = "GraphWindow Size";
constexpr double kHiddenTabShift = -vbf::TabControl::kHiddenOffset;

// A stored whole number, or the default when absent or not a number.
double StoredNumber(const platform::settings::SettingsStore& store, std::string_view section, std::string_view key,
                    double fallback, std::string_view app = kAppKey) {
  const std::string text = store.get(app, section, key);
  if (text.empty()) return fallback;
  try {
    std::size_t used = 0;
    const double value = std::stod(text, &used);
    return std::isfinite(value) ? std::nearbyint(value) : fallback;
  } catch (const std::exception&) {
    return fallback;
  }
}

bool PathIsFile(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::optional<GraphicsCommandLine> ParseGraphicsCommandLine(const std::vector<std::string>& args) {
  if (args.empty() || args.front().empty()) return std::nullopt;
  GraphicsCommandLine line{args.front(), kSetNone};
  if (args.size() < 2) return line;
  static constexpr std::pair<const char*, int> kSwitches[] = {
      {"/k", kSetHeatFlowPie},      {"/s", kSetHeatFlowBars},        {"/d", kSetDailyDelivered},
      {"/m", kSetMonthlyDelivered}, {"/b", kSetAnnualBalance},       {"/e", kSetSpecificDelivered},
      {"/g", kSetEnergyCarriers},   {"/r", kSetAnnualCourses},       {"/p", kSetDailyPrimary}};
  const std::string& last = args.back();
  for (const auto& [text, set] : kSwitches)
    if (last.find(text) != std::string::npos) line.chartSet = set;
  return line;
}

std::string GraphicsCaption(const std::string& resultsPath) {
  const std::string name = std::filesystem::path(resultsPath).filename().string();
  const std::string kux = name.size() >= 3 ? name.substr(0, name.size() - 3) + "KUX" : name;
  return std::string("Kalorin 2023 OXA - grafika : ") + platform::text::to_upper(kux);
}

void frmGrafika::start() {
  load();
  show();
}

void frmGrafika::Fail(const std::string& text) {
  host().beep();
  host().msgBox(text, vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, gs(kTitleWarning));
  runtime().end(1);
  std::abort();
}

void frmGrafika::Form_Load() {
  // The picker's placement follows the choice the user made in the program's 2020 version.
  formPositionMode_ = static_cast<int>(StoredNumber(context_.store, "Settings", "FormPosition", -1, "Kalorin2020"));
  for (vbf::CommandButton* b : {&cmdKolac, &cmdSloupce, &cmdMesic, &cmdMesicRef, &cmdMesic2, &cmdPrimE, &cmdPrimERef,
                                &cmdMesic2Ref, &cmdBilance, &cmdBilanceRef, &cmdEPA, &cmdEN, &cmdEPAref, &cmdENref,
                                &cmdRocniPrubehy})
    b->setFlatBorder(true);
  LoadCaptions();
  decimalSeparator_ = common::UserDecimalSeparator();
  for (vbf::Chart* chart : {&Graph1, &Graph2}) chart->setDecimalSeparator(decimalSeparator_);
  LoadPrintSettings();
  const std::optional<GraphicsCommandLine> line = ParseGraphicsCommandLine(context_.args);
  if (!line) Fail(gs(kTaskFailed));
  chartSet_ = line->chartSet;
  if (!PathIsFile(line->resultsPath))
    Fail("Soubor s údaji pro grafický výstup neexistuje.\r\nProveďte prosím nejprve výpočet!");
  setCaption(GraphicsCaption(line->resultsPath));
  unit_ = EnergyUnit{};
  setMousePointer(vbf::kHourglassPointer);
  ResultsReading reading = ReadCalculationResults(host(), line->resultsPath);
  // An outdated file is a known state and gets the normal pointer back; a damaged one ends the process
  // under the hourglass it was read with.
  if (reading.failure == ResultsFailure::None || reading.failure == ResultsFailure::OtherVersion) setMousePointer(0);
  if (reading.failure != ResultsFailure::None) {
    ReportResultsFailure(host(), reading.failure);
    runtime().end(1);
    std::abort();
  }
  results_ = std::move(reading.results);
  DisableUnavailableChartSets();
  if (results_.uemCalculationOnly) chartSet_ = kSetHeatFlowPie;
  const bool drawn = chartSet_ == kSetDailyDelivered || chartSet_ == kSetMonthlyDelivered ||
                     chartSet_ == kSetAnnualCourses || chartSet_ == kSetDailyPrimary;
  Picture1.setVisible(!drawn);
  Picture2.setVisible(drawn);
  chartControlView_ = !drawn;
  Picture5.setVisible(false);
  Picture6.setVisible(false);
  SSPanel1.setVisible(false);
  lastWindowHeight_ = height();
  lastWindowWidth_ = width();
  courses_ = AnnualCourses{};
  RestoreWindowPlacement();
}

void frmGrafika::DisableUnavailableChartSets() {
  if (!results_.czechDecree || results_.uemCalculationOnly || !results_.referencePresent) {
    SSTab1.setTabCaption(1, "");
    SSTab1.setTabEnabled(1, false);
  }
  if (!results_.czechDecree || results_.uemCalculationOnly || !results_.carriersChartAvailable()) {
    cmdEN.setEnabled(false);
    mnuEn.setEnabled(false);
  }
  if (results_.uemCalculationOnly) {
    for (vbf::Control* c : std::initializer_list<vbf::Control*>{&cmdRocniPrubehy, &cmdMesic, &cmdMesic2, &cmdPrimE,
                                                                &cmdBilance, &cmdEPA, &cmdEN, &mnuRocniPrubehy,
                                                                &mnuDenniDodE, &mnuMesicniDodE, &mnuDenniPrimE,
                                                                &mnuBilance, &mnuEPA, &mnuEn})
      c->setEnabled(false);
    SSTab1.setTab(0);
    SSTab1.setTabEnabled(1, false);
  }
  if (!(results_.energyRelevantArea > 0)) {
    cmdEPA.setEnabled(false);
    mnuEPA.setEnabled(false);
  }
}

void frmGrafika::RestoreWindowPlacement() {
  // The placement is applied to the window before it is shown: no layout pass runs for it, so the
  // first pass (when the window shows) measures the change from the designed size and applies the
  // size rule once, to the stored placement as a whole.
  resizing_ = true;
  ApplyStoredPlacement();
  resizing_ = false;
}

void frmGrafika::ApplyStoredPlacement() {
  const platform::settings::SettingsStore& store = context_.store;
  if (StoredNumber(store, kSizeSection, "State", 0) == 2) {
    setWindowState(2);
    return;
  }
  setWindowState(0);
  const vbf::ScreenInfo screen = host().screen();
  double w = StoredNumber(store, kSizeSection, "Width", 9000);
  if (w < 0) w = std::nearbyint(screen.width / 2);
  if (screen.width < w) w = std::nearbyint(screen.width * 9 / 10);
  double h = StoredNumber(store, kSizeSection, "Height", 7300);
  if (h < 0) h = std::nearbyint(screen.height / 2);
  if (screen.height <= h) h = std::nearbyint(screen.height * 9 / 10);
  setWidth(w);
  setHeight(h);
  double left = StoredNumber(store, kPositionSection, "Left", std::nearbyint((screen.width - w) / 2));
  if (left < 0) left = 0;
  if (left > screen.width) left = std::nearbyint(screen.width / 2);
  double top = StoredNumber(store, kPositionSection, "Top", std::nearbyint((screen.height - h) / 2));
  if (top < 0) top = 0;
  if (top > screen.height) top = std::nearbyint(screen.height / 2);
  setLeft(left);
  setTop(top);
}

void frmGrafika::Form_Resize() {
  if (resizing_) return;
  resizing_ = true;
  for (vbf::PictureBox* box : {&Picture1, &Picture2, &Picture5, &Picture6}) box->canvas().cls();
  const vbf::ScreenInfo screen = host().screen();
  if (windowState() == 0) {
    const double heightChange = std::abs(height() - lastWindowHeight_);
    const double widthChange = std::abs(width() - lastWindowWidth_);
    double w = width(), h = height();
    if (heightChange >= widthChange) {
      h = std::max(h, 10800.0);
      w = h * 5 / 4;
      if (w > screen.width) {
        w = screen.width;
        h = w * 4 / 5;
      }
    } else {
      w = std::max(w, 14000.0);
      h = w * 4 / 5;
      if (h > screen.height) {
        h = screen.height;
        w = h * 5 / 4;
      }
    }
    if (w != width()) setWidth(w);
    if (h != height()) setHeight(h);
    // The start placed the window for its size before the rule, or where it was closed on another
    // screen: it opens wholly on this screen. Later passes leave the user's placement alone.
    if (!firstLayoutDone_) placement::KeepOnScreen(*this);
    firstLayoutDone_ = true;
  }
  resizing_ = false;
  if (windowState() == 1) return;
  lastWindowHeight_ = height();
  lastWindowWidth_ = width();
  Picture4.setWidth(scaleWidth());
  Toolbar1.setWidth(scaleWidth());
  const double tabHeight = std::max(1000.0, scaleHeight() - 600);
  const double tabWidth = std::max(4000.0, scaleWidth() - 150);
  SSTab1.move(0, kTabTop, tabWidth, tabHeight);
  const double boxHeight = 0.885 * tabHeight, boxWidth = std::max(1000.0, 0.97 * tabWidth - kPanelWidth);
  const double boxLeft = 0.01 * tabWidth;
  // Controls of the tab not shown stand shifted to the left by the tab control; they keep the shift.
  auto place = [](vbf::Control& c, double left, double width, double height) {
    c.move(left + (c.onHiddenTab() ? kHiddenTabShift : 0), c.top(), width, height);
  };
  for (vbf::PictureBox* box : {&Picture1, &Picture2, &Picture5, &Picture6}) place(*box, boxLeft, boxWidth, boxHeight);
  place(pnl3D, boxLeft + boxWidth + 70, kPanelWidth, boxHeight);
  place(SSPanel1, boxLeft + boxWidth + 70, kPanelWidth, boxHeight);
  FitSidePanels(boxHeight);
  ShowChartSet();
}

void frmGrafika::FitSidePanels(double panelHeight) {
  // The chart-set buttons and their backdrop keep their designed places while the panel has room;
  // in a lower window they move up together and the legend box gives up the height.
  constexpr double kBlockTop = 3705, kBlockHeight = 4860, kLegendTop = 480;
  const double blockTop = std::max(kLegendTop + 1200 + 75, std::min(kBlockTop, panelHeight - kBlockHeight - 60));
  const double shift = blockTop - kBlockTop;
  for (const auto& [control, top] : sidePanelTops_) control->setTop(top + shift);
  frmLegenda.setHeight(blockTop - 75 - kLegendTop);
  frmLegendaRef.setHeight(blockTop - 75 - kLegendTop);
}

void frmGrafika::StoreWindowPlacement() {
  platform::settings::SettingsStore& store = context_.store;
  auto whole = [](double v) { return std::to_string(std::lround(v)); };
  if (windowState() == 0) {
    (void)store.save(kAppKey, kPositionSection, "Left", whole(left()));
    (void)store.save(kAppKey, kPositionSection, "Top", whole(top()));
    (void)store.save(kAppKey, kSizeSection, "Width", whole(width()));
    (void)store.save(kAppKey, kSizeSection, "Height", whole(height()));
  }
  (void)store.save(kAppKey, kSizeSection, "State", std::to_string(windowState()));
}

}  // namespace graphics
