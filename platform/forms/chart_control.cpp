// chart_control.cpp: the chart control's properties over the model, its drawing, the parts under
// a point and the copy to the clipboard.
#include "platform/forms/chart_control.h"
#include "platform/forms/window_grab.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/draw/chart_layout.h"
#include "platform/draw/raster.h"
#include "platform/forms/error.h"
#include "platform/forms/form.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace vbf {
namespace {

namespace draw = platform::draw;

// Joins a chart model to a cached drawing and to mouse, clipboard and update events. Setters that
// alter the model go through modelChanged(), which drops the cached drawing, reports the change
// and queues one PlotUpdated. drawing() lays the chart out again on demand, and both hitTest() and
// editCopy() work from its result. Hit testing reads the parts back from the order, texts and
// colours of the drawn operations, so it depends on the layout's drawing order.
struct Region {
    double left, top, right, bottom;
    ChartHit hit;
    [[nodiscard]] bool contains(double x, double y) const { return x >= left && x < right && y >= top && y < bottom; }
};

Region boxRegion(draw::PointPx a, draw::PointPx b, ChartHit hit) {
    // The 1 added makes the last pixel count, since contains() leaves out right and bottom: a box
    // from 10 to 10 covers 10 up to 11 instead of nothing. The corners may come in either order.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1, std::max(a.y, b.y) + 1, hit};
}

// The series whose fill colour this is, 0 when none.
int seriesOfFill(const draw::Chart& chart, draw::Color fill) {
    // Colours are compared after resolveColor, the form in which the operations carry them; the
    // lowest series number wins when two share a colour.
    for (int s = 1; s <= chart.seriesCount(); ++s)
        if (draw::resolveColor(chart.seriesStyle(s).fillColor) == fill) return s;
    return 0;
}

// The parts of a drawn chart in drawing order. The layout draws the title, the footnote and the
// legend (a swatch and a label per series) first, then the plot with its axis texts and the bars
// or pie slices.
class PartFinder {
public:
    explicit PartFinder(const draw::Chart& chart) : chart_(chart) {
        titlePending_ = !chart.titleText().empty();
        footnotePending_ = !chart.footnoteText().empty();
        // One past the last series makes inLegend() false from the start when no legend is drawn.
        legendNext_ = chart.showLegend() ? 1 : chart.seriesCount() + 1;
    }

    std::vector<Region> scan(const draw::DisplayList& list) {
        for (const draw::DrawOp& op : list.ops) {
            if (const auto* t = std::get_if<draw::TextOp>(&op)) text(*t);
            else if (const auto* b = std::get_if<draw::BoxOp>(&op)) box(*b);
            else if (const auto* c = std::get_if<draw::CircleOp>(&op)) circle(*c);
        }
        // Hands the finder's regions over, so scan() runs once per finder; sectors_ stays behind
        // for sectorHit().
        return std::move(regions_);
    }

private:
    bool inLegend() const { return legendNext_ <= chart_.seriesCount() && !plotStarted_; }

    void text(const draw::TextOp& t) {
        const auto rect = [&](ChartHit hit) {
            return Region{t.topLeft.x, t.topLeft.y, t.topLeft.x + t.width, t.topLeft.y + t.height, hit};
        };
        // The title and the footnote are each matched once. A later text that happens to equal one
        // of them falls through to the legend or axis tests.
        if (titlePending_ && t.text == chart_.titleText()) {
            titlePending_ = false;
            regions_.push_back(rect({ChartPart::Title, 0}));
        } else if (footnotePending_ && t.text == chart_.footnoteText()) {
            footnotePending_ = false;
            regions_.push_back(rect({ChartPart::Footnote, 0}));
        } else if (inLegend() && t.text == chart_.seriesLabel(legendNext_)) {
            // The label closes the entry: its swatch was recorded with the same number before the
            // increment. For series 1 both regions carry 1, and the next swatch gets 2.
            regions_.push_back(rect({ChartPart::Legend, legendNext_++}));
        } else {
            plotStarted_ = true;
            const bool axisTitle = !t.text.empty() &&
                                   (t.text == chart_.categoryAxisTitle() || t.text == chart_.valueAxisTitle());
            // The value axis's labels come before the first bar, the category axis's after them.
            const int axis = barsSeen_ ? static_cast<int>(ChartAxis::Category) : static_cast<int>(ChartAxis::Value);
            regions_.push_back(axisTitle ? rect({ChartPart::AxisTitle, 0}) : rect({ChartPart::AxisLabel, 0, axis}));
        }
    }

    void box(const draw::BoxOp& b) {
        if (!b.fill) return;
        if (inLegend()) {
            regions_.push_back(boxRegion(b.corner1, b.corner2, {ChartPart::Legend, legendNext_}));
            return;
        }
        // From the first filled box after the legend, texts other than axis titles count as
        // category axis labels.
        barsSeen_ = true;
        if (const int s = seriesOfFill(chart_, *b.fill))
            regions_.push_back(boxRegion(b.corner1, b.corner2, {ChartPart::Series, s}));
    }

    void circle(const draw::CircleOp& c) {
        if (!c.fill) return;
        const int s = seriesOfFill(chart_, *c.fill);
        if (!s) return;
        plotStarted_ = true;
        sectors_.push_back(c);
        regions_.push_back({c.centre.x - c.radius, c.centre.y - c.radius, c.centre.x + c.radius,
                            c.centre.y + c.radius, {ChartPart::Series, s}});
        // The negative number is a place in sectors_, counted from 1: the first slice gets -1 and
        // the second -2. sectorHit() turns -2 back into index 1, and real series numbers stay
        // above 0, so the two can't be confused.
        regions_.back().hit.series = -static_cast<int>(sectors_.size());  // resolved by angle below
    }

public:
    // A pie slice's region holds its sector; the point must lie inside the slice itself.
    [[nodiscard]] std::optional<ChartHit> sectorHit(const Region& r, double x, double y) const {
        if (r.hit.part != ChartPart::Series || r.hit.series >= 0) return r.hit;
        const draw::CircleOp& c = sectors_[static_cast<std::size_t>(-r.hit.series - 1)];
        // Pixel y grows downwards while the sector angles grow counter-clockwise, hence the
        // swapped subtraction.
        const double dx = x - c.centre.x, dy = c.centre.y - y;
        if (std::hypot(dx, dy) > c.radius) return std::nullopt;
        if (c.sector) {
            constexpr double kTurn = 2 * 3.14159265358979323846;
            double a = std::atan2(dy, dx);
            if (a < 0) a += kTurn;
            double start = std::fmod(c.start, kTurn), end = std::fmod(c.end, kTurn);
            if (start < 0) start += kTurn;
            if (end < 0) end += kTurn;
            // A sector that crosses angle 0 has start above end once both are reduced. From 5.5 to
            // 7.0 becomes 5.5 to about 0.72; a point at 6.0 then passes by a >= start and one at
            // 0.5 by a <= end.
            const bool inside = start <= end ? (a >= start && a <= end) : (a >= start || a <= end);
            if (!inside) return std::nullopt;
        }
        return ChartHit{ChartPart::Series, seriesOfFill(chart_, *c.fill)};
    }

private:
    const draw::Chart& chart_;
    bool titlePending_ = false, footnotePending_ = false, plotStarted_ = false, barsSeen_ = false;
    int legendNext_ = 1;
    std::vector<Region> regions_;
    std::vector<draw::CircleOp> sectors_;
};


}  // namespace

Chart::Chart(Form& form, std::string name, Control* container, int index)
    : Control(form, std::move(name), container, index) {
    // Control's constructor can't reach this override, so the canvas gets its first pixel size
    // here.
    sizeChanged();
}

Chart::~Chart() { posted_.state->alive = false; }

void Chart::postPlotUpdated() {
    if (posted_.state->plotUpdatePending) return;
    posted_.state->plotUpdatePending = true;
    // The callback holds its own share of the state, which can outlive the chart, and checks alive
    // before it touches this.
    form().runtime().host().post([this, state = posted_.state] {
        if (!state->alive) return;
        // Cleared before the event, so a handler that changes the chart can queue another update.
        state->plotUpdatePending = false;
        PlotUpdated(kPlotLaidOutAndDrawn);
    });
}

void Chart::checkRange(int value, int count) {
    if (value < 1 || value > count) throw ErrorAbout(err::InvalidPropertyValue, "index grafu mimo rozsah");
}

void Chart::modelChanged() {
    drawn_ = false;
    changed("Chart");
    postPlotUpdated();
}

void Chart::setRowCount(int n) {
    model_.setRowCount(n);
    // Keeps the current row inside a smaller grid, so setData() and the labels go on addressing an
    // existing row: row 2 becomes 1 after setRowCount(1).
    row_ = std::min(row_, model_.rowCount());
    modelChanged();
}

void Chart::setColumnCount(int n) {
    model_.setColumnCount(n);
    column_ = std::min(column_, model_.columnCount());
    modelChanged();
}

void Chart::setRow(int r) {
    checkRange(r, rowCount());
    row_ = r;
}

void Chart::setColumn(int c) {
    checkRange(c, columnCount());
    column_ = c;
}

void Chart::setData(double value) {
    model_.setData(row_, column_, value);
    modelChanged();
}

void Chart::setRowLabel(std::string_view label) {
    model_.setRowLabel(row_, std::string(label));
    modelChanged();
}

void Chart::setColumnLabel(std::string_view label) {
    model_.setColumnLabel(column_, std::string(label));
    modelChanged();
}

void Chart::setSeriesInRows(bool on) {
    model_.setSeriesInRows(on);
    modelChanged();
}

void Chart::setChartType(int type) {
    // Checked before the cast, which would accept a number that names no chart type.
    if (type != 0 && type != 1 && type != 14) throw ErrorAbout(err::InvalidPropertyValue, "nepodporovaný typ grafu");
    model_.setChartType(static_cast<draw::ChartType>(type));
    modelChanged();
}

void Chart::setTitleText(std::string_view text) {
    model_.setTitleText(std::string(text));
    modelChanged();
}

void Chart::setTitleFont(const draw::ChartFont& font) {
    model_.setTitleFont(font);
    modelChanged();
}

void Chart::setShowLegend(bool on) {
    model_.setShowLegend(on);
    modelChanged();
}

void Chart::setDecimalSeparator(char separator) {
    model_.setDecimalSeparator(separator);
    modelChanged();
}

void Chart::setFootnoteText(std::string_view text) {
    model_.setFootnoteText(std::string(text));
    modelChanged();
}

std::string Chart::axisTitle(ChartAxis axis) const {
    return axis == ChartAxis::Category ? model_.categoryAxisTitle() : model_.valueAxisTitle();
}

void Chart::setAxisTitle(ChartAxis axis, std::string_view text) {
    if (axis == ChartAxis::Category) model_.setCategoryAxisTitle(std::string(text));
    else model_.setValueAxisTitle(std::string(text));
    modelChanged();
}

const draw::ChartFont& Chart::axisLabelFont(ChartAxis axis) const {
    return model_.axisLabelFont(static_cast<int>(axis));
}

void Chart::setAxisLabelFont(ChartAxis axis, const draw::ChartFont& font) {
    model_.setAxisLabelFont(static_cast<int>(axis), font);
    modelChanged();
}

const draw::ChartFont& Chart::axisTitleFont(ChartAxis axis) const {
    return model_.axisTitleFont(static_cast<int>(axis));
}

void Chart::setAxisTitleFont(ChartAxis axis, const draw::ChartFont& font) {
    model_.setAxisTitleFont(static_cast<int>(axis), font);
    modelChanged();
}

bool Chart::axisScaleHidden(ChartAxis axis) const { return model_.axisScaleHidden(static_cast<int>(axis)); }

void Chart::setAxisScaleHidden(ChartAxis axis, bool hidden) {
    model_.setAxisScaleHidden(static_cast<int>(axis), hidden);
    modelChanged();
}

draw::SeriesStyle Chart::seriesStyle(int series) const {
    checkRange(series, model_.seriesCount());
    return model_.seriesStyle(series);
}

void Chart::setSeriesStyle(int series, const draw::SeriesStyle& style) {
    if (!model_.setSeriesStyle(series, style)) throw ErrorAbout(err::InvalidPropertyValue, "řada grafu neexistuje");
    modelChanged();
}

void Chart::reset() {
    model_.reset();
    row_ = column_ = 1;
    selected_ = {};
    modelChanged();
}

void Chart::sizeChanged() {
    const double perPixel = canvas_.twipsPerPixel();
    // At least one pixel each way, even for a control of zero size. At 15 twips per pixel, 7740
    // twips give 516 pixels.
    const auto px = [&](Twips t) { return std::max(1, static_cast<int>(std::lround(t / perPixel))); };
    canvas_.setPixelSize({px(width()), px(height())});
    drawn_ = false;
}

const draw::DisplayList& Chart::drawing() const {
    if (!drawn_) {
        draw::drawChart(model_, canvas_);
        drawn_ = true;
    }
    return canvas_.displayList();
}

ChartHit Chart::hitTest(Twips x, Twips y) const {
    const double px = x / canvas_.twipsPerPixel(), py = y / canvas_.twipsPerPixel();
    PartFinder finder(model_);
    // The finder must scan before sectorHit() is called, as the scan fills the sectors that the
    // negative numbers point to.
    const std::vector<Region> regions = finder.scan(drawing());
    for (auto it = regions.rbegin(); it != regions.rend(); ++it) {  // the topmost first
        if (!it->contains(px, py)) continue;
        // A point in a slice's square but outside its sector gives no hit, and the search goes on
        // to the region below. Slices of one pie can share that square, so this step picks among
        // them.
        if (auto hit = finder.sectorHit(*it, px, py)) return *hit;
    }
    return {};
}

void Chart::userDblClickAt(Twips x, Twips y) {
    selected_ = hitTest(x, y);
    changed("SelectedPart");
    DblClick();
}

void Chart::editCopy() {
    // Rendered before the clipboard is cleared, so a failure while rendering leaves its old
    // contents.
    const draw::Image image = form().runtime().rasterizer().render(drawing(), canvas_.pixelSize());
    Clipboard& clipboard = form().runtime().host().clipboard();
    clipboard.clear();
    clipboard.setBitmap(bitmapOf(image));
}

}  // namespace vbf
