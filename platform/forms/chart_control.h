// chart_control.h: Chart, the chart control over platform/draw's chart model. The data grid is
// addressed through the current Row and Column (counted from 1, as the control counts them);
// Data, RowLabel and ColumnLabel read and write the current cell. The control lays itself out on
// a canvas of its own pixel size (chart_layout.h); the renderer rasterises that drawing, hitTest
// finds the part under a point, and EditCopy puts the rendered picture on the host's clipboard.
// A double click selects the part hit (title, legend, footnote, axis title or label, a series)
// and raises DblClick; the handler reads selectedPart(). A change of the data or of the plot raises
// PlotUpdated once the message loop runs (several changes in one handler give one event); a drag
// passing over the chart (ui::dragOver) raises DragOver.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/draw/canvas.h"
#include "platform/draw/chart.h"
#include "platform/forms/control.h"

namespace vbf {

enum class ChartPart { None, Title, Legend, Footnote, AxisTitle, AxisLabel, Series, Plot };

struct ChartHit {
    ChartPart part = ChartPart::None;
    int series = 0;  // for Series (and a legend entry): the series number, from 1
    int axis = 0;    // for AxisLabel: 0 the category axis, 1 the value axis (as ChartAxis)
    friend bool operator==(const ChartHit&, const ChartHit&) = default;
};

// Where a drag is relative to the control, as the classic DragOver numbers it.
enum class DragState { Enter = 0, Leave = 1, Over = 2 };

// PlotUpdated's update flags: the plot was laid out and drawn again.
inline constexpr int kPlotLaidOutAndDrawn = 3;

// The axes as the control numbers them.
enum class ChartAxis { Category = 0, Value = 1 };

class Chart : public Control {
public:
    Chart(Form& form, std::string name, Control* container = nullptr, int index = -1);
    ~Chart() override;

    [[nodiscard]] const platform::draw::Chart& model() const { return model_; }

    [[nodiscard]] int rowCount() const { return model_.rowCount(); }
    [[nodiscard]] int columnCount() const { return model_.columnCount(); }
    void setRowCount(int n);
    void setColumnCount(int n);
    // The current cell; outside 1..count throws Error 380.
    [[nodiscard]] int row() const { return row_; }
    [[nodiscard]] int column() const { return column_; }
    void setRow(int r);
    void setColumn(int c);
    [[nodiscard]] double data() const { return model_.data(row_, column_); }
    void setData(double value);
    [[nodiscard]] std::string rowLabel() const { return model_.rowLabel(row_); }
    void setRowLabel(std::string_view label);
    [[nodiscard]] std::string columnLabel() const { return model_.columnLabel(column_); }
    void setColumnLabel(std::string_view label);
    [[nodiscard]] bool seriesInRows() const { return model_.seriesInRows(); }
    void setSeriesInRows(bool on);

    // 0 3D bars, 1 2D bars, 14 pie; other codes throw Error 380.
    [[nodiscard]] int chartType() const { return static_cast<int>(model_.chartType()); }
    void setChartType(int type);

    [[nodiscard]] const std::string& titleText() const { return model_.titleText(); }
    void setTitleText(std::string_view text);
    [[nodiscard]] const platform::draw::ChartFont& titleFont() const { return model_.titleFont(); }
    void setTitleFont(const platform::draw::ChartFont& font);
    [[nodiscard]] bool showLegend() const { return model_.showLegend(); }
    void setShowLegend(bool on);
    // The value labels' decimal separator (the user's); kept by reset().
    [[nodiscard]] char decimalSeparator() const { return model_.decimalSeparator(); }
    void setDecimalSeparator(char separator);
    [[nodiscard]] const std::string& footnoteText() const { return model_.footnoteText(); }
    void setFootnoteText(std::string_view text);
    [[nodiscard]] std::string axisTitle(ChartAxis axis) const;
    void setAxisTitle(ChartAxis axis, std::string_view text);
    // The font of every label of an axis, and whether its scale (labels and ticks) is hidden.
    [[nodiscard]] const platform::draw::ChartFont& axisLabelFont(ChartAxis axis) const;
    void setAxisLabelFont(ChartAxis axis, const platform::draw::ChartFont& font);
    [[nodiscard]] const platform::draw::ChartFont& axisTitleFont(ChartAxis axis) const;
    void setAxisTitleFont(ChartAxis axis, const platform::draw::ChartFont& font);
    [[nodiscard]] bool axisScaleHidden(ChartAxis axis) const;
    void setAxisScaleHidden(ChartAxis axis, bool hidden);

    // Series from 1; outside 1..series count throws Error 380.
    [[nodiscard]] platform::draw::SeriesStyle seriesStyle(int series) const;
    void setSeriesStyle(int series, const platform::draw::SeriesStyle& style);

    // Back to a new control's state; the current cell goes to (1, 1).
    void reset();
    // Renders the chart at the control's pixel size and puts it on the clipboard as a picture.
    void editCopy();

    // The drawing at the control's current size.
    [[nodiscard]] const platform::draw::DisplayList& drawing() const;
    [[nodiscard]] platform::draw::PixelSize pixelSize() const { return canvas_.pixelSize(); }
    // The part under a point given in twips from the control's top-left corner.
    [[nodiscard]] ChartHit hitTest(Twips x, Twips y) const;
    [[nodiscard]] ChartHit selectedPart() const { return selected_; }
    // A user's double click at a point (ui::dblClickAt): selects the part hit, then DblClick.
    void userDblClickAt(Twips x, Twips y);

    // A user's drag of `source` at a point (twips from the chart's top-left corner): DragOver.
    void userDragOver(Control& source, Twips x, Twips y, DragState state) { DragOver(source, x, y, state); }

    Event<int> PlotUpdated;                             // update flags
    Event<Control&, Twips, Twips, DragState> DragOver;  // Source, X, Y, State

protected:
    void sizeChanged() override;

private:
    // What posted work may look at after the chart is gone: the chart's own copy of it is told
    // when the chart is destroyed. A copy (a new control-array element) starts afresh.
    struct PostedState {
        bool alive = true;
        bool plotUpdatePending = false;
    };
    struct PostedToken {
        std::shared_ptr<PostedState> state = std::make_shared<PostedState>();
        PostedToken() = default;
        PostedToken(const PostedToken&) : PostedToken() {}
        PostedToken& operator=(const PostedToken&) = delete;
    };

    void modelChanged();
    // Queues one PlotUpdated for the message loop unless one is queued already.
    void postPlotUpdated();
    static void checkRange(int value, int count);

    platform::draw::Chart model_;
    mutable platform::draw::Canvas canvas_;
    mutable bool drawn_ = false;
    int row_ = 1, column_ = 1;
    ChartHit selected_;
    PostedToken posted_;
};

}  // namespace vbf
