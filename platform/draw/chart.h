// chart.h: the model of the chart control: a data grid with row and column labels, the chart type
// (2D bars, 3D bars, pie), title, footnote, legend, axis titles and the look of each series. It
// holds state only; chart_layout.h draws it onto a canvas and raster.h turns that into pixels.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/draw/color.h"

namespace platform::draw {

// The chart control's own type codes.
enum class ChartType { Bar3d = 0, Bar2d = 1, Pie2d = 14 };

// Fill of a series' data points. Style and pattern are the chart control's codes: style 1 is a
// plain fill, 2 and 3 a patterned one (the pattern in patternColor over fillColor). Distinct
// pattern codes render as distinct hatches.
struct SeriesStyle {
  Color fillColor;
  int fillStyle = 1;
  int pattern = 0;
  Color patternColor;
  int outlineStyle = 1;  // 0 = no edge line, otherwise a solid one
  Color outlineColor;
  friend bool operator==(const SeriesStyle&, const SeriesStyle&) = default;
};

struct ChartFont {
  std::string name = "Arial";
  double size = 12;  // points
  int style = 0;     // 1 bold, 2 italic, 3 both
  int effect = 0;    // 256 strike-through, 512 underline, 768 both
  Color color;
  friend bool operator==(const ChartFont&, const ChartFont&) = default;
};

class Chart {
 public:
  Chart();

  // Back to a new control's state: 1 row × 1 column of zeros, 2D bars, no title, no footnote,
  // legend hidden, default series colours, series in columns, both axes shown in their default font.
  void reset();

  // --- data grid (rows and columns counted from 1, as the control counts them) --------------
  int rowCount() const { return rows_; }
  int columnCount() const { return columns_; }
  // Growing keeps the existing values and fills new cells with 0; counts below 1 become 1.
  void setRowCount(int n);
  void setColumnCount(int n);
  // Out-of-range cells read as 0 and are not written.
  double data(int row, int column) const;
  void setData(int row, int column, double value);
  std::string rowLabel(int row) const;
  void setRowLabel(int row, std::string label);
  std::string columnLabel(int column) const;
  void setColumnLabel(int column, std::string label);

  // --- series -------------------------------------------------------------------------------
  // Series are the columns of the grid (data points are the rows) unless seriesInRows is set.
  bool seriesInRows() const { return seriesInRows_; }
  void setSeriesInRows(bool v) { seriesInRows_ = v; }
  int seriesCount() const { return seriesInRows_ ? rows_ : columns_; }
  int pointCount() const { return seriesInRows_ ? columns_ : rows_; }
  double value(int series, int point) const;
  std::string seriesLabel(int series) const;
  std::string pointLabel(int point) const;
  // The style of series n; one never set reads as the default style. Setting a series outside
  // 1..seriesCount() changes nothing and returns false (the control raises an error there).
  SeriesStyle seriesStyle(int series) const;
  [[nodiscard]] bool setSeriesStyle(int series, const SeriesStyle& style);
  [[nodiscard]] bool setSeriesFillColor(int series, Color color);

  // --- type and texts -----------------------------------------------------------------------
  ChartType chartType() const { return type_; }
  void setChartType(ChartType t) { type_ = t; }
  bool is3d() const { return type_ == ChartType::Bar3d; }

  const std::string& titleText() const { return title_; }
  void setTitleText(std::string t) { title_ = std::move(t); }
  const ChartFont& titleFont() const { return titleFont_; }
  void setTitleFont(const ChartFont& f) { titleFont_ = f; }
  const std::string& footnoteText() const { return footnote_; }
  void setFootnoteText(std::string t) { footnote_ = std::move(t); }
  bool showLegend() const { return showLegend_; }  // the legend stands at the right
  void setShowLegend(bool v) { showLegend_ = v; }
  const std::string& categoryAxisTitle() const { return xTitle_; }
  void setCategoryAxisTitle(std::string t) { xTitle_ = std::move(t); }
  const std::string& valueAxisTitle() const { return yTitle_; }
  void setValueAxisTitle(std::string t) { yTitle_ = std::move(t); }

  // --- axes: 0 the category axis, 1 the value axis (other numbers are ignored) ----------------
  // The font of every label of an axis; a new chart's labels are Arial 8.
  const ChartFont& axisLabelFont(int axis) const { return axes_[axisSlot(axis)].labelFont; }
  void setAxisLabelFont(int axis, const ChartFont& f) {
    if (validAxis(axis)) axes_[axisSlot(axis)].labelFont = f;
  }
  // A hidden scale draws neither the axis's labels nor its ticks (grid lines).
  bool axisScaleHidden(int axis) const { return axes_[axisSlot(axis)].scaleHidden; }
  void setAxisScaleHidden(int axis, bool hidden) {
    if (validAxis(axis)) axes_[axisSlot(axis)].scaleHidden = hidden;
  }
  static ChartFont defaultAxisLabelFont();
  // The font of an axis's title; a new chart's titles are in the labels' default font.
  const ChartFont& axisTitleFont(int axis) const { return axes_[axisSlot(axis)].titleFont; }
  void setAxisTitleFont(int axis, const ChartFont& f) {
    if (validAxis(axis)) axes_[axisSlot(axis)].titleFont = f;
  }

  // The decimal separator of the value labels: the user's regional setting, not a look of the
  // chart, so reset() keeps it.
  char decimalSeparator() const { return decimalSeparator_; }
  void setDecimalSeparator(char c) { decimalSeparator_ = c; }

  // The chart control's default colour of series n (1-based), repeating after its palette.
  static SeriesStyle defaultSeriesStyle(int series);

 private:
  struct AxisLook {
    ChartFont labelFont = defaultAxisLabelFont();
    ChartFont titleFont = defaultAxisLabelFont();
    bool scaleHidden = false;
  };
  static bool validAxis(int axis) { return axis == 0 || axis == 1; }
  static size_t axisSlot(int axis) { return axis == 1 ? 1 : 0; }

  bool validCell(int row, int column) const;
  size_t cellIndex(int row, int column) const;
  void resizeGrid(int rows, int columns);

  int rows_ = 1, columns_ = 1;
  std::vector<double> data_;
  std::vector<std::string> rowLabels_, columnLabels_;
  std::vector<SeriesStyle> styles_;  // by series, grown on demand
  bool seriesInRows_ = false;
  ChartType type_ = ChartType::Bar2d;
  std::string title_, footnote_, xTitle_, yTitle_;
  ChartFont titleFont_;
  bool showLegend_ = false;
  AxisLook axes_[2];
  char decimalSeparator_ = '.';
};

}  // namespace platform::draw
