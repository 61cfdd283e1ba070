// The chart control's PlotUpdated and DragOver: changes of the data or the plot give one
// PlotUpdated when the message loop runs (none for a chart destroyed before), and a drag passing
// over the chart gives DragOver with its source, point and state, in the order the user drags.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/forms/chart_control.h"
#include "platform/forms/error.h"
#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"

namespace vbf {
namespace {

struct frmGrafika : Form {
    explicit frmGrafika(Runtime& rt) : Form(rt, "frmGrafika") {
        Graph1.move(0, 0, 6000, 4000);
        Popis.move(7000, 0, 1200, 300);
    }
    Chart Graph1{*this, "Graph1"};
    Label Popis{*this, "Popis"};
};

class ChartEventsTest : public testsupport::HeadlessTest {
protected:
    void SetUp() override {
        f->show();
        host.idle();
        chart.PlotUpdated += [this](int flags) { log.push_back("PlotUpdated " + std::to_string(flags)); };
        chart.DragOver += [this](Control& source, Twips x, Twips y, DragState state) {
            log.push_back("DragOver " + source.name() + " " + std::to_string(static_cast<int>(x)) + " " +
                          std::to_string(static_cast<int>(y)) + " " + std::to_string(static_cast<int>(state)));
        };
    }
    std::unique_ptr<frmGrafika> f = std::make_unique<frmGrafika>(rt);
    Chart& chart = f->Graph1;
    std::vector<std::string> log;
};

TEST_F(ChartEventsTest, ChangesOfDataAndPlotGiveOnePlotUpdatedFromTheMessageLoop) {
    chart.setRowCount(2);
    chart.setColumnCount(3);
    chart.setData(12.5);
    chart.setTitleText("Tepelné ztráty");
    log.push_back("handler done");
    host.idle();
    EXPECT_EQ(log, (std::vector<std::string>{"handler done", "PlotUpdated 3"}));

    log.clear();
    chart.setRow(2);  // moving the current cell changes nothing drawn
    host.idle();
    EXPECT_TRUE(log.empty());
    chart.setChartType(14);
    chart.setShowLegend(false);
    host.idle();
    chart.reset();
    host.idle();
    EXPECT_EQ(log, (std::vector<std::string>{"PlotUpdated 3", "PlotUpdated 3"}));
}

TEST_F(ChartEventsTest, PlotUpdatedHandlerMayChangeThePlotAgain) {
    int updates = 0;
    chart.PlotUpdated += [&](int) {
        if (++updates == 1) chart.setFootnoteText("Kalorin");  // queues the next one
    };
    chart.setData(1);
    host.idle();
    EXPECT_EQ(updates, 2);
}

TEST_F(ChartEventsTest, ChartDestroyedBeforeTheMessageLoopRaisesNothing) {
    chart.setData(3);
    f.reset();
    host.idle();  // the queued PlotUpdated finds the chart gone
    EXPECT_TRUE(log.empty());
}

TEST_F(ChartEventsTest, DragOverCarriesSourcePointAndStateInOrder) {
    ui::dragOver(chart, f->Popis, 300, 450, 0);
    ui::dragOver(chart, f->Popis, 600, 900);
    ui::dragOver(chart, f->Popis, 6000, 900, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"DragOver Popis 300 450 0", "DragOver Popis 600 900 2",
                                             "DragOver Popis 6000 900 1"}));
}

TEST_F(ChartEventsTest, ChartHiddenByItsDragOverTakesNoMoreDrag) {
    // The chart window hides its chart while a label is dragged over it, so the box below gets the drop.
    chart.DragOver += [this](Control&, Twips, Twips, DragState) { chart.setVisible(false); };
    chart.setData(5);
    ui::dragOver(chart, f->Popis, 100, 100);
    host.idle();
    EXPECT_EQ(log, (std::vector<std::string>{"DragOver Popis 100 100 2", "PlotUpdated 3"}));
    EXPECT_THROW(ui::dragOver(chart, f->Popis, 200, 100), UserActionError);
}

TEST_F(ChartEventsTest, DragFromAnUnreachableSourceOrWithAnUnknownStateIsRefused) {
    f->Popis.setVisible(false);
    EXPECT_THROW(ui::dragOver(chart, f->Popis, 100, 100), UserActionError);
    f->Popis.setVisible(true);
    EXPECT_THROW(ui::dragOver(chart, f->Popis, 100, 100, 3), UserActionError);
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace vbf
