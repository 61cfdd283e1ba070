// graphics_window.h: frmGrafika, the one window of the graphics module Kalorin2023GR. It shows one
// chart set at a time on each of two tabs (the evaluated and the reference building), chosen with
// the side panel's buttons, the menus, the tab switch and the toolbar; every choice and every resize
// goes through ShowChartSet, which runs the set's builder (graphics/charts/) for the tab in view.
// The user copies, saves and prints the chart as shown (graphics/output/), puts free labels on it
// and edits the chart-control charts' parts (graphics/editing/, common/charts/).
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/charts/chart_editing.h"
#include "common/printing/print_settings.h"
#include "graphics/charts/chart_tab.h"
#include "graphics/courses/annual_courses.h"
#include "graphics/results/calculation_results.h"
#include "platform/forms/bars.h"
#include "platform/forms/buttons.h"
#include "platform/forms/chart_control.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/image_list.h"
#include "platform/forms/menu.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"
#include "platform/settings/settings_store.h"

namespace graphics {

// What the window needs from the program: the settings store, the program folder (the shipped
// climate file) and the command-line arguments after the program name.
struct GraphicsContext {
  platform::settings::SettingsStore& store;
  std::string binFolder;
  std::vector<std::string> args;
};

// The chart sets (field ChartSet); 0 is drawn like the heat-flow pie.
enum ChartSetId : int {
  kSetNone = 0, kSetHeatFlowPie = 1, kSetHeatFlowBars = 2, kSetDailyDelivered = 3, kSetMonthlyDelivered = 4,
  kSetAnnualBalance = 5, kSetSpecificDelivered = 6, kSetEnergyCarriers = 7, kSetAnnualCourses = 10,
  kSetDailyPrimary = 11,
};

// The command line: ResultsPath is the first argument, the switch is read from the last one only
// (case-sensitive; a later switch of the list wins). nullopt when there is no argument.
struct GraphicsCommandLine {
  std::string resultsPath;
  int chartSet = kSetNone;
};
std::optional<GraphicsCommandLine> ParseGraphicsCommandLine(const std::vector<std::string>& args);

// "Kalorin 2023 OXA - grafika : ULOHA.KUX" for ".../uloha.exm".
std::string GraphicsCaption(const std::string& resultsPath);

class frmGrafika : public vbf::Form {
 public:
  frmGrafika(vbf::Runtime& rt, GraphicsContext context);

  vbf::PictureBox Picture4;  // the strip with the toolbar
  vbf::Toolbar Toolbar1;
  vbf::ImageList ImageList1;
  vbf::TabControl SSTab1;
  vbf::PictureBox Picture1, Picture2, Picture5, Picture6;
  vbf::Chart Graph1, Graph2;
  vbf::ControlArray<vbf::TextBox> Popis, Popis2, PopisRef, Popis2Ref;  // free labels 0..14
  vbf::Panel3D pnl3D, SSPanel1;
  vbf::Shape Shape1, Shape2;
  vbf::Label Label1, Label2;
  vbf::PictureBox frmLegenda, frmLegendaRef;
  vbf::CommandButton cmdRocniPrubehy, cmdMesic, cmdMesic2, cmdPrimE, cmdBilance, cmdEPA, cmdEN, cmdKolac, cmdSloupce,
      cmdStat;
  vbf::CommandButton cmdMesicRef, cmdMesic2Ref, cmdPrimERef, cmdBilanceRef, cmdEPAref, cmdENref;
  vbf::PictureBox Picture3;  // the work picture of copy, save and print
  vbf::CommandButton cmdZrus;
  vbf::Menu mnuSoubor, mnuClipboard, mnuUlozit, mnuSep1, mnuPageSetup, mnuTiskSetup, mnuTisk, mnuSep2, mnuKonec;
  vbf::Menu mnuZobrazeni, mnuRocniPrubehy, mnuSep3, mnuDenniDodE, mnuMesicniDodE, mnuDenniPrimE, mnuSep4, mnuBilance,
      mnuEPA, mnuEn, mnuSep5, mnuKolac, mnuSloupce;
  vbf::Menu mnuPopis;
  vbf::ControlArray<vbf::Menu> mnuPopisItem;  // 0..6
  chartedit::ChartEditing editing;                 // the pop-up menus of the chart parts

  // Load, show and the first drawing; ends the program (Host::exitProcess) on the start-up failures.
  void start();

  // The single road to a drawn chart: the builder of the current set for the tab in view.
  void ShowChartSet();

  // State other parts and tests read.
  [[nodiscard]] int chartSet() const { return chartSet_; }
  [[nodiscard]] bool chartControlView() const { return chartControlView_; }
  [[nodiscard]] const CalculationResults& results() const { return results_; }
  [[nodiscard]] const EnergyUnit& unit() const { return unit_; }
  [[nodiscard]] const printing::PrintSettings& printLayout() const { return printLayout_; }
  [[nodiscard]] int formPositionMode() const { return formPositionMode_; }
  [[nodiscard]] AnnualCourses& courses() { return courses_; }
  [[nodiscard]] const GraphicsContext& context() const { return context_; }
  [[nodiscard]] char decimalSeparator() const { return decimalSeparator_; }

  // The chart-set buttons' handlers (also run by the menus).
  void ChooseChartSet(int tab, int set);
  void ChooseAnnualCourses();
  void ShowStatistics();

  // Output (graphics/output/): copy, save, print and their settings.
  void CopyChart();
  void SaveChart();
  void PrintCurrentChart();
  void PrinterSetup();
  void PageSetup();
  // The picture the output commands take: the chart region of the tab in view, as shown. Empty when
  // neither chart box of the tab is visible.
  [[nodiscard]] platform::draw::Image GrabChartRegion(bool outputLook, bool removeBorders, bool keepLook = false);
  [[nodiscard]] std::string AskChartFileName();

  // Free labels (graphics/editing/).
  void InsertLabel();
  void DeleteFocusedLabel();
  void DeleteAllLabels();
  void FocusAwayFromHiddenLabel();
  // Cut, copy or paste in the focused label: its own edit keystroke (Shift+Delete, Ctrl+Insert,
  // Shift+Insert), so the text box moves the text between its selection and the clipboard.
  void LabelEditKey(int keyCode, int shift);
  void DropLabel(vbf::PictureBox& box, vbf::Control& label, double x, double y);
  [[nodiscard]] vbf::ControlArray<vbf::TextBox>& LabelsInView();
  [[nodiscard]] int& LabelsLastIndex(vbf::ControlArray<vbf::TextBox>& labels);

 private:
  // graphics_window.cpp
  void wire();
  void wireChartButtons();
  void wireMenus();
  void wireLabels();
  void LoadCaptions();
  void BuildToolbar();
  // start_up.cpp
  void Form_Load();
  [[noreturn]] void Fail(const std::string& text);
  void DisableUnavailableChartSets();
  void RestoreWindowPlacement();
  void ApplyStoredPlacement();
  void Form_Resize();
  void FitSidePanels(double panelHeight);
  void StoreWindowPlacement();
  // chart_dispatch.cpp
  void TabClick();
  void ToolbarClick(vbf::ToolButton& button);
  void ApplyOutcome(const ChartOutcome& outcome);
  [[nodiscard]] ChartTab tabInView();
  [[nodiscard]] ChartOptions chartOptions() const;
  // graphics/output/
  void SetOutputLook(bool on, bool removeBorders);
  void LoadPrintSettings();
  bool CheckPrintOrientation();
  // graphics/editing/
  void LabelGotFocus();
  void LabelLostFocus();
  void ChartEdited();

  [[nodiscard]] vbf::Host& host() const;

  GraphicsContext context_;
  CalculationResults results_;
  int chartSet_ = kSetNone;
  bool chartControlView_ = true;
  EnergyUnit unit_;
  double lastWindowHeight_ = 0, lastWindowWidth_ = 0;
  bool resizing_ = false;
  bool firstLayoutDone_ = false;  // the start's own layout pass has run
  int formPositionMode_ = -1;
  char decimalSeparator_ = ',';
  printing::PrintSettings printLayout_;
  AnnualCourses courses_;
  int popisLast_ = 0, popis2Last_ = 0, popisRefLast_ = 0, popis2RefLast_ = 0;
  vbf::TextBox* focusedLabel_ = nullptr;
  struct LabelDrag {
    vbf::TextBox* label = nullptr;
    vbf::Twips x = 0, y = 0;  // where the button went down, in the label
    vbf::Twips left = 0, top = 0;  // where the label stood then, in its box
    int selStart = 0, selLength = 0;  // the label's selection before the drag
  };
  LabelDrag dragging_;
  std::vector<std::pair<vbf::Control*, double>> sidePanelTops_;  // designed tops below the legend
};

}  // namespace graphics
