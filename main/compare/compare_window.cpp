// compare_window.cpp: the comparison window's controls, texts, loading of the variants, the grid,
// the table copy and the four charts with their copy and reset buttons.
#include "main/compare/compare_window.h"

#include <cmath>
#include <memory>

#include "common/string_table.h"
#include "common/task_files.h"
#include "main/compare/form_layouts.h"
#include "platform/draw/raster.h"
#include "platform/forms/runtime.h"
#include "platform/forms/window_grab.h"
#include "platform/host/host.h"

namespace compare {
namespace {

namespace draw = platform::draw;

// Runs the comparison window, in which the texts of Grid1 are the working data. LoadVariantResults
// writes a loaded task into one row as text, and the table copy and the charts read those texts
// back through GridTexts instead of the stored numbers. Form_Load fills row 1 with the current
// task first, since the reductions of the later rows are computed against it. Choosing a chart tab
// draws its chart from the grid as it then stands, so rows changed on the first tab need no
// further signal. Button, tab and double-click events are tied to these methods in wire().
struct ChartSpec {
  const char* tab;
  const char* title;
  int column;
};
// By chart index: tab 1 chart 0, tab 2 chart 1, tab 4 chart 2, tab 3 chart 3.
constexpr std::array<ChartSpec, 4> kCharts{{
    {"Měrná dodaná energie", "Měrná dodaná energie budovy [kWh/(m2.a)]", 5},
    {"Měrné tepelné toky", "Měrný tepelný tok budovy [W/K]", 2},
    {"Snížení měrné potřeby tepla", "Snížení měrné potřeby tepla na vytápění [%]", 4},
    {"Měrná potřeba tepla", "Měrná potřeba tepla na vytápění [kWh/(m2.a)]", 3},
}};
// Indexed by tab. The -1 belongs to the grid's tab and must not be used as an index, so both
// readers of this table keep to tabs 1..4. The order has to agree with the ChartTab calls in the
// layout, which place chart 3 on tab 3 and chart 2 on tab 4.
constexpr std::array<int, 5> kChartOfTab{-1, 0, 1, 3, 2};


}  // namespace

// The chart-editing callback looks up activeChart_ each time it is called, so the menus act on the
// chart that was double-clicked last. The context is moved into context_, which is why the body
// reads the member and not the parameter.
frmCompare::frmCompare(vbf::Runtime& rt, CompareContext context)
    : vbf::Form(rt, "frmCompare"), SSTab1(*this, "SSTab1"), Label1(*this, "Label1", &SSTab1),
      Picture1(*this, "Picture1", &SSTab1), Grid1(*this, "Grid1", &Picture1),
      cmdNacist(*this, "cmdNacist", {0, 1, 2, 3, 4, 5, 6, 7, 8}, &SSTab1),
      cmdZrusit(*this, "cmdZrusit", {0, 1, 2, 3, 4, 5, 6, 7, 8}, &SSTab1),
      cmdClipboard(*this, "cmdClipboard", {0, 1, 2, 3, 4}, &SSTab1), Picture2(*this, "Picture2", {0, 1, 2, 3}, &SSTab1),
      Graph1(*this, "Graph1", {0, 1, 2, 3}), Label2(*this, "Label2", {0, 1, 2, 3}),
      Label4(*this, "Label4", {0, 1, 2, 3}, &SSTab1), cmdDefault(*this, "cmdDefault", {0, 1, 2, 3}, &SSTab1),
      SSPanel1(*this, "SSPanel1"), Label3(*this, "Label3", &SSPanel1), cmdOK(*this, "cmdOK"),
      editing(*this, chartedit::ChartEditingOptions{"mnuLegVymaz", [this]() -> vbf::Chart& { return Graph1[activeChart_]; },
                                                    {}, {}, {}, /*axisLabelMenu=*/true}),
      context_(std::move(context)) {
  // Each chart and its sentence belong to the picture box of the same index, which the array
  // constructors cannot express. The layout counts their positions from that box: the chart stands
  // at 0, 0 in it.
  for (int i = 0; i < 4; ++i) {
    Graph1[i].setContainer(&Picture2[i]);
    Label2[i].setContainer(&Picture2[i]);
  }
  SSTab1.setTabs(5);
  SSTab1.tabsPerRow = 5;
  vbf::applyLayout(*this, kCompareLayout);
  // One header row and the ten of kVariants, one number column and the five text columns.
  // SetUpResultsGrid relies on these sizes.
  Grid1.setRows(11);
  Grid1.setCols(6);
  Picture1.borderStyle = 0;
  cmdOK.setDefault(true);
  for (int i = 0; i < 4; ++i) {
    Label2[i].setAlignment(2);
    Graph1[i].setShowLegend(true);
    Graph1[i].setDecimalSeparator(context_.decimalSeparator);
    Graph1[i].setVisible(false);  // drawn when its tab is chosen; the sentence stands until then
  }
  wire();
}

void frmCompare::wire() {
  Load += [this] { Form_Load(); };
  // Form_Load only leaves the failure in loadFailed_; the window is unloaded here, once it is
  // activated.
  Activate += [this] {
    if (loadFailed_) unload();
  };
  cmdOK.Click += [this] { unload(); };
  SSTab1.Click += [this](int) { TabClick(); };
  cmdNacist.wire([this](vbf::CommandButton& b) {
    const int k = b.index();
    b.Click += [this, k] { FindVariant(k); };
  });
  // Row 0 is the header and row 1 the current task, which has no button, so button 0 clears row 2
  // and button 8 row 10.
  cmdZrusit.wire([this](vbf::CommandButton& b) {
    const int k = b.index();
    b.Click += [this, k] { ClearRow(k + 2); };
  });
  cmdClipboard.wire([this](vbf::CommandButton& b) {
    const int k = b.index();
    b.Click += [this, k] {
      if (k == 0) CopyResultsTable();
      else CopyChart(k - 1);
    };
  });
  cmdDefault.wire([this](vbf::CommandButton& b) {
    const int i = b.index();
    b.Click += [this, i] { ResetChart(i); };
  });
  // activeChart_ is set before the call because the editing callback returns Graph1[activeChart_].
  Graph1.wire([this](vbf::Chart& chart) {
    const int i = chart.index();
    chart.DblClick += [this, i] {
      activeChart_ = i;
      editing.ChartDblClick(Graph1[i]);
    };
  });
}

void frmCompare::SetUpWindowTexts() {
  setCaption(common::str(6005));
  SSTab1.setTabCaption(0, "Zadání variant");
  for (int tab = 1; tab <= 4; ++tab)
    SSTab1.setTabCaption(tab, kCharts[static_cast<std::size_t>(kChartOfTab[static_cast<std::size_t>(tab)])].tab);
  Label1.setCaption("Vyberte varianty, které budou porovnány s aktuální úlohou:");
  for (int k = 0; k < 9; ++k) {
    cmdNacist[k].setCaption("Najít");
    cmdNacist[k].setToolTipText("Výběr úlohy z disku");
    cmdZrusit[k].setCaption("x");
    cmdZrusit[k].setToolTipText("Odstraní vybranou úlohu z porovnávání");
  }
  cmdClipboard[0].setCaption("Přenést tabulku do schránky");
  cmdOK.setCaption("OK");
  Label3.setCaption(
      "Měrná dodaná energie zahrnuje energii na vytápění, chlazení, přípravu TV, nucené větrání, úpravu vlhkosti "
      "vzduchu a osvětlení včetně vlivu účinností a pomocných energií. Měrná potřeba tepla na vytápění je teoretickou "
      "potřebou tepla bez vlivu účinností otopné soustavy.");
  for (int i = 0; i < 4; ++i) {
    Graph1[i].setTitleText(kCharts[static_cast<std::size_t>(i)].title);
    Label2[i].setCaption("Pro zobrazení grafu je nutné zadat minimálně dvě varianty.");
    Label4[i].setCaption("Menu pro úpravu součástí grafu vyvoláte dvojnásobným kliknutím na příslušné části grafu.");
    cmdClipboard[i + 1].setCaption("Přenést graf do schránky");
    cmdDefault[i].setCaption("Implicitní stav");
  }
}

void frmCompare::SetUpResultsGrid() {
  Grid1.setRowHeight(0, 1000);
  static constexpr std::array<vbf::Twips, 6> kWidths{500, 2850, 1400, 1600, 1600, 1610};
  for (int c = 0; c < 6; ++c) {
    Grid1.setColAlignment(c, 4);
    Grid1.setColWidth(c, kWidths[static_cast<std::size_t>(c)]);
    Grid1.setTextMatrix(0, c, kColumnHeaders[static_cast<std::size_t>(c)]);
  }
  // With the layout's grid height of 5000 - 30 = 4970 this gives (4970 - 1300) / 10 = 367, the
  // kRowHeight by which the layout places the row buttons. A change on one side only moves the
  // buttons away from their rows.
  const vbf::Twips rowHeight = std::nearbyint((Grid1.height() - 1300) / 10);
  for (int r = 1; r <= kVariants; ++r) {
    Grid1.setRowHeight(r, rowHeight);
    Grid1.setTextMatrix(r, 0, std::to_string(r));
  }
}

void frmCompare::Form_Load() {
  SetUpWindowTexts();
  // Cleared before the load below, which sets it again. That is why the load's return value can be
  // dropped there.
  loadFailed_ = false;
  SetUpResultsGrid();
  (void)LoadVariantResults(common::TaskFilePath(context_.taskBase, common::TaskFile::kResults).string(), 0);
  activeChart_ = 0;
  for (auto* buttons : {&cmdClipboard, &cmdDefault, &cmdNacist, &cmdZrusit})
    for (int i : buttons->indexes()) (*buttons)[i].setFlatBorder(true);
}

// On failure neither variants_[v] nor the row is touched; emptying the row is left to the caller.
// On success the values are stored before the texts are made, so for v 0 the reference is already
// the new one. Reductions are not computed again later.
bool frmCompare::LoadVariantResults(const std::string& path, int v) {
  const std::optional<VariantValues> values = LoadVariantValues(runtime().host(), path);
  loadFailed_ = !values;
  if (!values) return false;
  variants_[static_cast<std::size_t>(v)] = *values;
  const std::array<std::string, 5> texts =
      VariantRowTexts(*values, variants_[0], v == 0, context_.decimalSeparator);
  for (int c = 1; c <= 5; ++c) Grid1.setTextMatrix(v + 1, c, texts[static_cast<std::size_t>(c - 1)]);
  return true;
}

void frmCompare::FindVariant(int k) {
  vbf::FileDialogSpec spec;
  spec.kind = vbf::FileDialogKind::Open;
  spec.filter = "úlohy (*.kux)|*.kux";
  spec.title = "Nalezení úlohy pro srovnání";
  spec.initDir = context_.useImplicitDirectory ? context_.dataDirectory : "";
  spec.flags = 12;
  const std::optional<std::string> chosen = runtime().host().fileDialog(spec);
  // A cancelled dialog leaves the row as it was, unlike a failed load, which empties it.
  if (!chosen) return;
  // Cuts the three letters of the extension and keeps the dot: "dum.kux" becomes the base "dum.",
  // the form that TaskFilePath also gets from taskBase. The length test keeps the subtraction from
  // wrapping on a shorter name, which is passed on unchanged.
  const std::string path =
      chosen->size() >= 3 ? common::TaskFilePath(chosen->substr(0, chosen->size() - 3), common::TaskFile::kResults).string()
                          : *chosen;
  if (!LoadVariantResults(path, k + 1)) ClearRow(k + 2);
}

// Empties the texts only. The row number in column 0 stays, and so do the old numbers in
// variants_, of which only entry 0 is read again.
void frmCompare::ClearRow(int row) {
  for (int c = 1; c <= 5; ++c) Grid1.setTextMatrix(row, c, "");
}

// Shifts the grid's 1-based rows and columns to 0-based indexes and leaves out the number column:
// grid row 10, column 5 is cells[9][4].
std::array<std::array<std::string, 5>, kVariants> frmCompare::GridTexts() const {
  std::array<std::array<std::string, 5>, kVariants> cells;
  for (int r = 1; r <= kVariants; ++r)
    for (int c = 1; c <= 5; ++c)
      cells[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)] = Grid1.textMatrix(r, c);
  return cells;
}

void frmCompare::CopyResultsTable() {
  // Selects rows 1..10, columns 1..5 on the grid. The copied text does not depend on this
  // selection; it also has the headers and row numbers.
  Grid1.setRow(1);
  Grid1.setCol(1);
  Grid1.setRowSel(kVariants);
  Grid1.setColSel(5);
  vbf::Clipboard& clipboard = runtime().host().clipboard();
  clipboard.clear();
  clipboard.setText(ResultsTableText(GridTexts()));
}

void frmCompare::TabClick() {
  const int tab = SSTab1.tab();
  if (tab >= 1 && tab <= 4) DrawChart(kChartOfTab[static_cast<std::size_t>(tab)]);
}

// The reduction chart has its own rule for which rows count, so it takes no column; its column 4
// serves only to place the grid's current cell.
void frmCompare::DrawChart(int i) {
  const auto cells = GridTexts();
  const int column = kCharts[static_cast<std::size_t>(i)].column;
  const std::vector<ChartSeries> series =
      i == 2 ? ReductionSeries(cells, context_.decimalSeparator)
             : ComparisonSeries(cells, column, context_.decimalSeparator);
  vbf::Chart& chart = Graph1[i];
  // The window reads the grid through its current cell, so a drawing leaves it where its last read
  // was: the counted column of row 10 when nothing is charted, else row 10's name when row 10 is
  // charted and its value cell when it is not.
  Grid1.setRow(kVariants);
  if (series.empty()) Grid1.setCol(i == 2 ? 3 : column);
  else Grid1.setCol(series.back().row == kVariants ? 1 : column);
  Label2[i].setVisible(series.empty());
  if (series.empty()) {
    chart.setVisible(false);
    // CopyChart leaves its image in the box behind the chart. With the chart hidden that old image
    // would show around the sentence, so it is removed.
    Picture2[i].canvas().setPicture(nullptr);
    Picture2[i].canvas().cls();
    cmdClipboard[i + 1].setEnabled(false);
    return;
  }
  chart.setVisible(true);
  cmdClipboard[i + 1].setEnabled(true);
  // One row with a column per variant makes each variant a series with its own legend entry: three
  // variants give 1 row and 3 columns.
  chart.setSeriesInRows(false);
  chart.setRowCount(1);
  chart.setColumnCount(static_cast<int>(series.size()));
  chart.setRow(1);
  // Data and label go to the current cell, so the 1-based column is chosen first: series 0 goes to
  // column 1.
  for (std::size_t s = 0; s < series.size(); ++s) {
    chart.setColumn(static_cast<int>(s) + 1);
    chart.setData(series[s].value);
    chart.setColumnLabel(series[s].label);
  }
}

// The image is rendered once and used both for the box behind the chart and for the clipboard.
// DrawChart disables the button while there is no chart to copy.
void frmCompare::CopyChart(int i) {
  vbf::Chart& chart = Graph1[i];
  const draw::Image image = runtime().rasterizer().render(chart.drawing(), chart.pixelSize());
  Picture2[i].canvas().setPicture(std::make_shared<const draw::Image>(image));
  vbf::Clipboard& clipboard = runtime().host().clipboard();
  clipboard.clear();
  clipboard.setBitmap(vbf::bitmapOf(image));
}

// The legend is switched on after the reset, so the reset cannot undo it.
void frmCompare::ResetChart(int i) {
  Graph1[i].reset();
  Graph1[i].setShowLegend(true);
}

// The window lives on this stack frame, which works because show(true) is modal and returns only
// after closing. Loading comes before placing, and an empty `place` is allowed. A window unloaded
// in the meantime is not shown.
void OpenComparison(vbf::Runtime& rt, const CompareContext& context, const std::function<void(vbf::Form&)>& place) {
  frmCompare window(rt, context);
  window.load();
  if (place) place(window);
  if (window.loaded()) window.show(true);
}

}  // namespace compare
