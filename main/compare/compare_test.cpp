// The comparison of variants: loading the current task and variants into the grid, the reduction,
// the failures, the table copy, the chart series and the chart buttons.
#include "main/compare/compare_window.h"

#include <gtest/gtest.h>

#include <variant>

#include "platform/draw/display_list.h"

#include "common/charts/chart_editing.h"
#include "main/compare/results_fixture.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace compare {
namespace {

namespace fs = std::filesystem;

// Checks the comparison of variants from single values up to the whole window. The first tests
// call plain functions: colour bytes, the texts of a grid row, the table copy and the chart
// series, which are read back from the row texts. The window tests write result files into a
// temporary directory, open the form and drive it by clicks, with host standing in for dialogs,
// message boxes, popups and the clipboard. Each answer of host has to be set up before the click
// or call that asks for it.
TEST(ColourSplit, BytesOfAColourValue) {
  struct Case {
    int32_t colour;
    int16_t red, green, blue;
  };
  // Red is the lowest byte, then green, then blue: 153 + 102 * 256 + 51 * 65536 splits into 153,
  // 102 and 51. The last case has its top byte set, which must not leak into any of the three.
  for (const Case& c : {Case{153 + 102 * 256 + 51 * 65536, 153, 102, 51}, Case{0xFFFFFF, 255, 255, 255},
                        Case{0, 0, 0, 0}, Case{static_cast<int32_t>(0x7F336699), 0x99, 0x66, 0x33}}) {
    EXPECT_EQ(chartedit::RedFromRGB(c.colour), c.red);
    EXPECT_EQ(chartedit::GreenFromRGB(c.colour), c.green);
    EXPECT_EQ(chartedit::BlueFromRGB(c.colour), c.blue);
  }
}

TEST(VariantRows, ReductionAgainstTheCurrentTask) {
  const VariantValues current{"Dům", 150, 50, 90};
  struct Case {
    float need;
    std::string reduction;
  };
  // The reduction is the saving relative to the current need of 50: (50 - 40) / 50 is 20 per cent,
  // and a need of 60 gives -20, so a worse variant shows a negative figure.
  for (const Case& c : {Case{40, "20,0"}, Case{50, "0,0"}, Case{60, "-20,0"}})
    EXPECT_EQ(VariantRowTexts(VariantValues{"V", 1, c.need, 2}, current, false, ',')[3], c.reduction) << c.need;
  EXPECT_EQ(VariantRowTexts(current, current, true, ','),
            (std::array<std::string, 5>{"Dům", "150,0", "50", "0,0", "90"}));
  // A current need of 0 leaves the reduction empty and still writes the delivered energy.
  const std::array<std::string, 5> noNeed = VariantRowTexts(VariantValues{"V", 1, 40, 77}, VariantValues{}, false, ',');
  EXPECT_EQ(noNeed[3], "");
  EXPECT_EQ(noNeed[4], "77");
}

TEST(VariantRows, TableCopyHasElevenLines) {
  std::array<std::array<std::string, 5>, kVariants> rows{};
  rows[0] = {"Dům", "150,0", "50", "0,0", "90"};
  const std::string text = ResultsTableText(rows);
  EXPECT_EQ(text.rfind("\tOznačení varianty\tMěrný tep. tok [W/K]\t", 0), 0u);
  // Counting starts at 1 because the breaks stand between lines: a heading and ten rows have ten
  // breaks and none at the end.
  std::size_t lines = 1;
  for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++lines;
  EXPECT_EQ(lines, 11u);
  EXPECT_NE(text.find("\r\n1\tDům\t150,0\t50\t0,0\t90\r\n2\t\t\t\t\t\r\n"), std::string::npos);
  // The last row is empty but keeps its number and five tabs, seven characters in all, so pasted
  // columns stay aligned.
  EXPECT_EQ(text.substr(text.size() - 7), "10\t\t\t\t\t");
}

TEST(VariantRows, ChartSeriesFromTheGridTexts) {
  std::array<std::array<std::string, 5>, kVariants> rows{};
  rows[0] = {"Dům", "150,0", "50", "0,0", "90"};
  EXPECT_TRUE(ComparisonSeries(rows, 5, ',').empty()) << "one variant draws no chart";
  EXPECT_TRUE(ReductionSeries(rows, ',').empty());
  rows[1] = {"Varianta A", "120,0", "60", "-20,0", "80"};
  rows[4] = {"Varianta B", "100,0", "40", "20,0", "70"};
  // Column 5 of the grid is index 4 of a row's texts, since grid column 0 holds the row number.
  // The last member of a series is the row's number in the grid, so the variant in rows[4] keeps 5
  // although rows 3 and 4 are empty.
  EXPECT_EQ(ComparisonSeries(rows, 5, ','),
            (std::vector<ChartSeries>{{"Dům", 90, 1}, {"Varianta A", 80, 2}, {"Varianta B", 70, 5}}));
  // The current task's reduction of 0 is charted as 0.1, while other values, negative ones
  // included, pass unchanged.
  EXPECT_EQ(ReductionSeries(rows, ','),
            (std::vector<ChartSeries>{{"Dům", 0.1, 1}, {"Varianta A", -20, 2}, {"Varianta B", 20, 5}}));
  // Two variants of the same need (a reduction of 0) are still two variants: both are charted.
  rows[1] = {};
  rows[4][3] = "0,0";
  EXPECT_EQ(ReductionSeries(rows, ','), (std::vector<ChartSeries>{{"Dům", 0.1, 1}, {"Varianta B", 0.1, 5}}));
  rows[4][3] = "";  // a variant without a reduction (no current need to compare with) is left out
  EXPECT_TRUE(ReductionSeries(rows, ',').empty());
}

class CompareWindowTest : public testsupport::HeadlessTest {
 protected:
  // Showing the form loads the current task, so a test has to write its results file before
  // calling this. The task base ends in a dot, to which the extension is added.
  std::unique_ptr<frmCompare> Open() {
    auto w = std::make_unique<frmCompare>(rt, CompareContext{(dir.path() / "dum.").string(), "", false, ','});
    w->show();
    return w;
  }
  testsupport::TempDir dir;
};

TEST_F(CompareWindowTest, LoadsTheCurrentTaskAndVariants) {
  // The calculation module writes "dum.exm"; the task base asks for "EXM".
  fixture::WriteVariantResults(dir.path() / "dum.exm", "Rodinný dům", "150.2", "50", "95,1");
  // The results lie beside the task under the same base name: the dialog below picks var.kux, and
  // the figures come from var.EXM.
  fixture::WriteVariantResults(dir.path() / "var.EXM", "Varianta", "120", "40", "80");
  auto w = Open();
  EXPECT_EQ(w->Grid1.textMatrix(1, 1), "Rodinný dům");
  EXPECT_EQ(w->Grid1.textMatrix(1, 2), "150,2");
  EXPECT_EQ(w->Grid1.textMatrix(1, 4), "0,0");
  host.expectFileDialog((dir.path() / "var.kux").string());
  // Row 1 belongs to the current task, so the button with index 2 fills row 4.
  vbf::ui::click(w->cmdNacist[2]);
  EXPECT_EQ(w->Grid1.textMatrix(4, 1), "Varianta");
  EXPECT_EQ(w->Grid1.textMatrix(4, 4), "20,0");
  EXPECT_EQ(w->Grid1.textMatrix(2, 1), "") << "slots fill in any order";
  EXPECT_EQ(host.fileDialogs().back().title, "Nalezení úlohy pro srovnání");

  vbf::ui::click(w->cmdClipboard[0]);
  EXPECT_NE(host.clipboard().text().find("\r\n4\tVarianta\t120,0\t40\t20,0\t80\r\n"), std::string::npos);
  EXPECT_EQ((std::array<int, 4>{w->Grid1.row(), w->Grid1.col(), w->Grid1.rowSel(), w->Grid1.colSel()}),
            (std::array<int, 4>{1, 1, 10, 5}))
      << "the copied cells stay selected";

  vbf::ui::chooseTab(w->SSTab1, 1);
  EXPECT_TRUE(w->Graph1[0].visible());
  // One column for each loaded row: the current task and the variant.
  EXPECT_EQ(w->Graph1[0].columnCount(), 2);
  EXPECT_TRUE(w->cmdClipboard[1].enabled());
  EXPECT_EQ((std::array<int, 2>{w->Grid1.row(), w->Grid1.col()}), (std::array<int, 2>{10, 5}))
      << "the drawing leaves the current cell on the last cell read";
  vbf::ui::click(w->cmdClipboard[1]);
  EXPECT_TRUE(host.clipboard().bitmap());

  vbf::ui::chooseTab(w->SSTab1, 0);
  // The clear buttons count like the load buttons, so index 2 empties row 4 again.
  vbf::ui::click(w->cmdZrusit[2]);
  EXPECT_EQ(w->Grid1.textMatrix(4, 1), "");
  vbf::ui::chooseTab(w->SSTab1, 4);
  EXPECT_FALSE(w->Graph1[2].visible()) << "one variant left: the sentence instead of the chart";
  // Button 0 copies the table, so the button of a chart has an index one higher than the chart: 3
  // goes with Graph1[2].
  EXPECT_FALSE(w->cmdClipboard[3].enabled());
  EXPECT_EQ((std::array<int, 2>{w->Grid1.row(), w->Grid1.col()}), (std::array<int, 2>{10, 3}))
      << "the reduction chart counts the heating need";

  vbf::ui::chooseTab(w->SSTab1, 1);
  vbf::ui::click(w->cmdDefault[0]);
  EXPECT_EQ(w->Graph1[0].titleText(), "");
  w->unload();
}

// A double click on the value axis's label "0".
void DblClickValueLabel(vbf::Chart& chart) {
  for (const platform::draw::DrawOp& op : chart.drawing().ops) {
    // The label is found by its drawn text, and the click aims at its middle. The first text that
    // is exactly "0" is taken, so the chart must not draw another such text earlier.
    if (const auto* t = std::get_if<platform::draw::TextOp>(&op); t && t->text == "0") {
      vbf::ui::dblClickAt(chart, (t->topLeft.x + t->width / 2) * 15, (t->topLeft.y + t->height / 2) * 15);
      return;
    }
  }
  // This marks the test as failed but does not stop it; the caller's later checks still run.
  ADD_FAILURE() << "no value label";
}

TEST_F(CompareWindowTest, AxisLabelMenuActsOnTheAxisDoubleClicked) {
  fixture::WriteVariantResults(dir.path() / "dum.EXM", "Dům", "150", "50", "90");
  fixture::WriteVariantResults(dir.path() / "var.EXM", "Varianta", "120", "40", "80");
  auto w = Open();
  host.expectFileDialog((dir.path() / "var.kux").string());
  vbf::ui::click(w->cmdNacist[0]);
  vbf::ui::chooseTab(w->SSTab1, 2);
  vbf::Chart& chart = w->Graph1[1];
  // A fatal check, because the steps below search the drawing of this chart for a label.
  ASSERT_TRUE(chart.visible());

  vbf::FontSpec bold;
  bold.name = "Courier New";
  bold.size = 10;
  bold.bold = true;
  host.expectFontDialog(bold);
  // The handler plays the user's choice in the popup that the double click opens, and that choice
  // in turn opens the font dialog answered above.
  host.onPopup("mnuLabel", [&](vbf::Menu&) { vbf::ui::menu(*w->editing.mnuLFont); });
  DblClickValueLabel(chart);
  EXPECT_EQ(chart.axisLabelFont(vbf::ChartAxis::Value).name, "Courier New");
  EXPECT_EQ(chart.axisLabelFont(vbf::ChartAxis::Value).style, 1);
  EXPECT_EQ(chart.axisLabelFont(vbf::ChartAxis::Category).name, "Arial") << "the other axis keeps its font";

  // The popup handler set earlier still applies, so this double click chooses the font command
  // again, now with a cancelled dialog.
  host.expectFontDialog(std::nullopt);
  DblClickValueLabel(chart);
  EXPECT_EQ(chart.axisLabelFont(vbf::ChartAxis::Value).name, "Courier New") << "a cancelled dialog changes nothing";
  // Fatal, because the lines below read the second entry.
  ASSERT_EQ(host.fontDialogPresets().size(), 2u);
  EXPECT_TRUE(host.fontDialogPresets()[1].first.bold) << "the dialog keeps the style of its last use";
  EXPECT_TRUE(host.fontDialogPresets()[1].second) << "with the effects and the colour";
  EXPECT_EQ(host.fontDialogPresets()[1].first.name, "Courier New");

  // Replaces the choice made in the popup: from here on the double click removes the scale instead
  // of changing its font.
  host.onPopup("mnuLabel", [&](vbf::Menu&) { vbf::ui::menu(*w->editing.mnuLVymaz); });
  DblClickValueLabel(chart);
  EXPECT_TRUE(chart.axisScaleHidden(vbf::ChartAxis::Value));
  EXPECT_FALSE(chart.axisScaleHidden(vbf::ChartAxis::Category));
  // Reset buttons are numbered like the charts, so index 1 acts on Graph1[1].
  vbf::ui::click(w->cmdDefault[1]);
  EXPECT_FALSE(chart.axisScaleHidden(vbf::ChartAxis::Value)) << "the reset shows the scale again";
  w->unload();
}

TEST_F(CompareWindowTest, FailuresOfTheCurrentTaskCloseTheWindow) {
  host.expectMsgBox(vbf::Title("Upozornění"),
                    vbf::Text("Neexistují potřebná data!\r\nProveďte nejprve výpočet dané úlohy."));
  // This call has to come before the results are written, as it relies on there being none. The
  // second call then finds a file, but one with the data version 2020.0.
  OpenComparison(rt, CompareContext{(dir.path() / "dum.").string(), "", false, ','}, {});
  fixture::WriteVariantResults(dir.path() / "dum.EXM", "Dům", "1", "1", "1", "2020.0");
  host.expectMsgBox(vbf::Title("Upozornění"), vbf::Contains("nemá aktuální formát"));
  OpenComparison(rt, CompareContext{(dir.path() / "dum.").string(), "", false, ','}, {});
  EXPECT_EQ(host.beeps(), 2);
}

TEST_F(CompareWindowTest, AFailedVariantEmptiesItsRow) {
  fixture::WriteVariantResults(dir.path() / "dum.EXM", "Dům", "150", "50", "90");
  fixture::WriteVariantResults(dir.path() / "var.EXM", "Varianta", "120", "40", "80");
  auto w = Open();
  host.expectFileDialog((dir.path() / "var.kux").string());
  vbf::ui::click(w->cmdNacist[0]);
  EXPECT_EQ(w->Grid1.textMatrix(2, 1), "Varianta");
  // The temporary stream is closed at the end of the statement, so the broken XML is on disk
  // before the click reads it.
  std::ofstream(dir.path() / "var.EXM") << "<Building>";
  host.expectFileDialog((dir.path() / "var.kux").string());
  vbf::ui::click(w->cmdNacist[0]);
  // The row held the variant from the first load; a failed reload must clear it and not leave the
  // old figures standing.
  EXPECT_EQ(w->Grid1.textMatrix(2, 1), "");

  // Results that a failed run left beside the task are not compared.
  fixture::WriteVariantResults(dir.path() / "var.EXM", "Varianta", "120", "40", "80");
  // The results were just made valid again, so var.err beside them is the one thing that can cause
  // the refusal.
  std::ofstream(dir.path() / "var.err") << "";
  host.expectFileDialog((dir.path() / "var.kux").string());
  host.expectMsgBox(vbf::Title("Upozornění"), vbf::Contains("nebyl úspěšně dokončen"));
  vbf::ui::click(w->cmdNacist[0]);
  EXPECT_EQ(w->Grid1.textMatrix(2, 1), "");
  EXPECT_TRUE(w->loaded()) << "a variant's failure leaves the window open";
  // No value stands for a cancelled file dialog; the load button has to cope with getting no path.
  host.expectFileDialog(std::nullopt);
  vbf::ui::click(w->cmdNacist[1]);
  w->unload();
}

}  // namespace
}  // namespace compare
