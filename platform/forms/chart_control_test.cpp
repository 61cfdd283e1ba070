// The chart control: the data grid through Row and Column, type codes, texts and series styles,
// the drawing the layout makes of it, double clicks finding the part hit, reset, and EditCopy
// putting a picture of the control's size on the clipboard.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <variant>

#include "platform/draw/raster.h"
#include "platform/forms/chart_control.h"
#include "platform/forms/error.h"
#include "platform/forms/form.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"

namespace vbf {
namespace {

namespace draw = platform::draw;

// Drives one chart on a headless form through its public calls and checks its state, its display
// list and the clipboard. The fixture fills a grid of two rows and three columns; the hit tests
// find a drawn text, bar or slice in the display list, turn a point inside it into twips and
// double click there. Those points therefore follow the layout's own positions instead of fixed
// coordinates. The chart is 516 by 303 pixels at 15 twips each, a size the copy test checks again.
struct frmGraf : Form {
    explicit frmGraf(Runtime& rt) : Form(rt, "frmGraf") { chGraf.move(0, 0, 516 * 15, 303 * 15); }
    Chart chGraf{*this, "chGraf"};
};

class ChartControlTest : public testsupport::HeadlessTest {
protected:
    void SetUp() override {
        f.show();
        // The counts come first, as setRow() and setColumn() reject a cell outside the grid. After
        // the loops the current cell is row 2, column 3.
        c.setRowCount(2);
        c.setColumnCount(3);
        const double values[2][3] = {{10, 20, 30}, {15, 25, 5}};
        for (int r = 1; r <= 2; ++r) {
            c.setRow(r);
            c.setRowLabel(r == 1 ? "Leden" : "Únor");
            for (int col = 1; col <= 3; ++col) {
                c.setColumn(col);
                c.setData(values[r - 1][col - 1]);
                c.setColumnLabel(col == 1 ? "Stěny" : col == 2 ? "Okna" : "Střecha");
            }
        }
        c.setTitleText("Tepelné ztráty");
        c.setFootnoteText("Kalorin");
        c.setShowLegend(true);
        c.setAxisTitle(ChartAxis::Value, "kWh");
    }
    // The centre of the first text drawn with that text, in twips.
    std::pair<double, double> textCentre(const std::string& text) {
        for (const draw::DrawOp& op : c.drawing().ops)
            if (const auto* t = std::get_if<draw::TextOp>(&op); t && t->text == text)
                return {(t->topLeft.x + t->width / 2) * 15, (t->topLeft.y + t->height / 2) * 15};
        ADD_FAILURE() << "no text " << text;
        return {};
    }
    // The centre of the first filled box in the series' colour after the legend, in twips.
    std::pair<double, double> barCentre(int series) {
        const draw::Color fill = draw::resolveColor(c.seriesStyle(series).fillColor);
        // The legend swatch is the first filled box in the series' colour, so the second one is
        // its first bar. ++seen stands last in the condition and counts matching boxes alone.
        int seen = 0;
        for (const draw::DrawOp& op : c.drawing().ops)
            if (const auto* b = std::get_if<draw::BoxOp>(&op); b && b->fill && *b->fill == fill && ++seen == 2)
                return {(b->corner1.x + b->corner2.x) / 2 * 15, (b->corner1.y + b->corner2.y) / 2 * 15};
        ADD_FAILURE() << "no bar of series " << series;
        return {};
    }
    frmGraf f{rt};
    // Refers into f, so it must be declared after it.
    Chart& c = f.chGraf;
};

TEST_F(ChartControlTest, DataGridIsAddressedThroughRowAndColumn) {
    c.setRow(2);
    c.setColumn(3);
    // This is values[1][2], the cell in the second row and third column.
    EXPECT_EQ(c.data(), 5);
    EXPECT_EQ(c.rowLabel(), "Únor");
    EXPECT_EQ(c.columnLabel(), "Střecha");
    EXPECT_EQ(c.model().seriesCount(), 3);  // series are the columns
    // One past the two rows, then one before the first column: both ends of the range are tried.
    EXPECT_THROW(c.setRow(3), Error);
    EXPECT_THROW(c.setColumn(0), Error);
    c.setRowCount(1);  // the current row follows a shrinking grid
    EXPECT_EQ(c.row(), 1);
    for (int type : {0, 1, 14}) {
        c.setChartType(type);
        EXPECT_EQ(c.chartType(), type);
    }
    EXPECT_THROW(c.setChartType(3), Error);
    // A copy: the chart sees the edits when setSeriesStyle() is called.
    draw::SeriesStyle hatched = c.seriesStyle(2);
    hatched.fillStyle = 2;
    hatched.pattern = 5;
    hatched.outlineStyle = 0;
    c.setSeriesStyle(2, hatched);
    EXPECT_EQ(c.seriesStyle(2), hatched);
    // The grid has three columns and so three series.
    EXPECT_THROW(c.setSeriesStyle(4, hatched), Error);
}

TEST_F(ChartControlTest, DoubleClickSelectsThePartHit) {
    ChartHit seen;
    // Reads the selection inside the handler, which proves that it is set before DblClick is
    // raised.
    c.DblClick += [&] { seen = c.selectedPart(); };
    const auto at = [&](std::pair<double, double> p) {
        ui::dblClickAt(c, p.first, p.second);
        return seen;
    };
    EXPECT_EQ(at(textCentre("Tepelné ztráty")), (ChartHit{ChartPart::Title, 0}));
    EXPECT_EQ(at(textCentre("Kalorin")), (ChartHit{ChartPart::Footnote, 0}));
    EXPECT_EQ(at(textCentre("Okna")), (ChartHit{ChartPart::Legend, 2}));
    EXPECT_EQ(at(textCentre("kWh")), (ChartHit{ChartPart::AxisTitle, 0}));
    EXPECT_EQ(at(textCentre("Leden")), (ChartHit{ChartPart::AxisLabel, 0, 0}));
    // The 20 is a label on the value axis's scale; the data values run from 5 to 30.
    EXPECT_EQ(at(textCentre("20")), (ChartHit{ChartPart::AxisLabel, 0, 1}));
    EXPECT_EQ(at(barCentre(3)), (ChartHit{ChartPart::Series, 3}));
    // A fifteenth of a pixel from the corner, where no part is drawn.
    EXPECT_EQ(at({1, 1}), ChartHit{});
}

// The font name of every text drawn, by text.
std::map<std::string, std::string> FontsOfTexts(const draw::DisplayList& list) {
    std::map<std::string, std::string> fonts;
    for (const draw::DrawOp& op : list.ops)
        if (const auto* t = std::get_if<draw::TextOp>(&op)) fonts[t->text] = t->font.name;
    return fonts;
}

TEST_F(ChartControlTest, AxisLabelFontAndHiddenScaleActOnOneAxis) {
    draw::ChartFont courier = c.axisLabelFont(ChartAxis::Value);
    EXPECT_EQ(courier.size, 8);
    courier.name = "Courier New";
    c.setAxisLabelFont(ChartAxis::Value, courier);
    auto fonts = FontsOfTexts(c.drawing());
    // Indexing adds an empty name for a text that was not drawn, so the comparison fails then as
    // well.
    EXPECT_EQ(fonts["0"], "Courier New");
    EXPECT_EQ(fonts["30"], "Courier New");
    EXPECT_EQ(fonts["Leden"], "Arial");
    // The axis title has a font of its own, which the label font leaves alone.
    EXPECT_EQ(fonts["kWh"], "Arial");

    c.setAxisScaleHidden(ChartAxis::Value, true);
    fonts = FontsOfTexts(c.drawing());
    EXPECT_FALSE(fonts.contains("30"));
    EXPECT_TRUE(fonts.contains("Leden"));
    c.setAxisScaleHidden(ChartAxis::Category, true);
    EXPECT_FALSE(FontsOfTexts(c.drawing()).contains("Leden"));

    c.reset();
    EXPECT_FALSE(c.axisScaleHidden(ChartAxis::Value));
    EXPECT_EQ(c.axisLabelFont(ChartAxis::Value).name, "Arial");
}

TEST_F(ChartControlTest, PieSlicesAreHitByAngle) {
    c.setChartType(14);
    c.setShowLegend(false);
    c.setTitleText("");
    c.setFootnoteText("");
    // Points into the chart's display list, so the chart must not be changed or redrawn before the
    // angles are read.
    const draw::CircleOp* first = nullptr;
    for (const draw::DrawOp& op : c.drawing().ops)
        if (const auto* s = std::get_if<draw::CircleOp>(&op); s && s->sector && s->fill) {
            first = s;
            break;
        }
    ASSERT_NE(first, nullptr);
    // Half the radius along the middle angle lies inside the slice whatever its size; y is
    // subtracted because pixel rows grow downwards.
    const double mid = (first->start + first->end) / 2, r = first->radius / 2;
    const double x = first->centre.x + r * std::cos(mid), y = first->centre.y - r * std::sin(mid);
    ui::dblClickAt(c, x * 15, y * 15);
    EXPECT_EQ(c.selectedPart(), (ChartHit{ChartPart::Series, 1}));
}

TEST_F(ChartControlTest, ResetAndEditCopy) {
    c.editCopy();
    const auto bitmap = host.clipboard().bitmap();
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->width, 516);
    EXPECT_EQ(bitmap->height, 303);
    EXPECT_TRUE(host.clipboard().text().empty());
    c.reset();
    EXPECT_EQ(c.rowCount(), 1);
    EXPECT_EQ(c.columnCount(), 1);
    EXPECT_EQ(c.titleText(), "");
    EXPECT_FALSE(c.showLegend());
    EXPECT_EQ(c.chartType(), 1);
}

}  // namespace
}  // namespace vbf
