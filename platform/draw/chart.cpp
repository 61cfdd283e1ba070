// chart.cpp: the chart control's data grid and settings.
#include "platform/draw/chart.h"

#include <algorithm>
#include <array>

namespace platform::draw {
namespace {

// Keeps a chart's numbers in a row-major grid, with labels, titles and looks beside it, and
// presents the grid as series and points. Rows, columns, series and points count from 1, and
// seriesInRows_ decides which grid direction is the series. Cell and label reads outside the grid
// give 0 or an empty string, and writes there are ignored. Changes of size go through resizeGrid,
// which keeps cells and labels in step with the counts.
constexpr std::array<Color, 8> kDefaultPalette = {
    rgb(0, 0, 255),   rgb(255, 0, 0),     rgb(0, 160, 0),   rgb(255, 192, 0),
    rgb(128, 0, 128), rgb(0, 192, 192), rgb(128, 128, 0), rgb(128, 128, 128)};

}  // namespace

Chart::Chart() { reset(); }

void Chart::reset() {
  rows_ = columns_ = 1;
  data_.assign(1, 0.0);
  rowLabels_.assign(1, std::string());
  columnLabels_.assign(1, std::string());
  styles_.clear();
  seriesInRows_ = false;
  type_ = ChartType::Bar2d;
  title_.clear();
  footnote_.clear();
  xTitle_.clear();
  yTitle_.clear();
  titleFont_ = ChartFont{};
  showLegend_ = false;
  axes_[0] = axes_[1] = AxisLook{};
}

ChartFont Chart::defaultAxisLabelFont() {
  ChartFont font;
  font.size = 8;
  return font;
}

SeriesStyle Chart::defaultSeriesStyle(int series) {
  SeriesStyle s;
  // A series below 1 takes the first colour, and the palette repeats after eight: series 9 gives
  // index 8 % 8 = 0, blue again.
  int i = std::max(series, 1) - 1;
  s.fillColor = kDefaultPalette[static_cast<size_t>(i) % kDefaultPalette.size()];
  return s;
}

// --- data grid --------------------------------------------------------------------------------

void Chart::resizeGrid(int rows, int columns) {
  rows = std::max(rows, 1);
  columns = std::max(columns, 1);
  // Cells are copied into a new vector because a change of columns shifts their indexes: cell (2,
  // 1) is at 2 with two columns and at 3 with three.
  std::vector<double> grown(static_cast<size_t>(rows) * columns, 0.0);
  for (int r = 1; r <= std::min(rows, rows_); ++r)
    for (int c = 1; c <= std::min(columns, columns_); ++c)
      grown[static_cast<size_t>(r - 1) * columns + (c - 1)] = data(r, c);
  // The counts may change only after the copy, since data() finds the old cells through them.
  rows_ = rows;
  columns_ = columns;
  data_ = std::move(grown);
  rowLabels_.resize(static_cast<size_t>(rows));
  columnLabels_.resize(static_cast<size_t>(columns));
}

void Chart::setRowCount(int n) { resizeGrid(n, columns_); }
void Chart::setColumnCount(int n) { resizeGrid(rows_, n); }

bool Chart::validCell(int row, int column) const {
  return row >= 1 && row <= rows_ && column >= 1 && column <= columns_;
}

size_t Chart::cellIndex(int row, int column) const {
  // Expects a valid cell. With four columns, (2, 3) is at 1 * 4 + 2 = 6.
  return static_cast<size_t>(row - 1) * columns_ + (column - 1);
}

double Chart::data(int row, int column) const {
  if (!validCell(row, column) || data_.empty()) return 0;
  return data_[cellIndex(row, column)];
}

void Chart::setData(int row, int column, double value) {
  if (validCell(row, column)) data_[cellIndex(row, column)] = value;
}

std::string Chart::rowLabel(int row) const {
  return row >= 1 && row <= rows_ ? rowLabels_[static_cast<size_t>(row - 1)] : std::string();
}

void Chart::setRowLabel(int row, std::string label) {
  if (row >= 1 && row <= rows_) rowLabels_[static_cast<size_t>(row - 1)] = std::move(label);
}

std::string Chart::columnLabel(int column) const {
  return column >= 1 && column <= columns_ ? columnLabels_[static_cast<size_t>(column - 1)]
                                           : std::string();
}

void Chart::setColumnLabel(int column, std::string label) {
  if (column >= 1 && column <= columns_)
    columnLabels_[static_cast<size_t>(column - 1)] = std::move(label);
}

// --- series -------------------------------------------------------------------------------------

double Chart::value(int series, int point) const {
  return seriesInRows_ ? data(series, point) : data(point, series);
}

std::string Chart::seriesLabel(int series) const {
  return seriesInRows_ ? rowLabel(series) : columnLabel(series);
}

std::string Chart::pointLabel(int point) const {
  return seriesInRows_ ? columnLabel(point) : rowLabel(point);
}

SeriesStyle Chart::seriesStyle(int series) const {
  // Resizing never shortens styles_, so a style set earlier applies again when its series returns.
  if (series >= 1 && static_cast<size_t>(series) <= styles_.size())
    return styles_[static_cast<size_t>(series - 1)];
  return defaultSeriesStyle(series);
}

bool Chart::setSeriesStyle(int series, const SeriesStyle& style) {
  if (series < 1 || series > seriesCount()) return false;
  // Fills the gap with defaults: setting series 3 first also stores the palette styles of 1 and 2.
  while (styles_.size() < static_cast<size_t>(series))
    styles_.push_back(defaultSeriesStyle(static_cast<int>(styles_.size()) + 1));
  styles_[static_cast<size_t>(series - 1)] = style;
  return true;
}

bool Chart::setSeriesFillColor(int series, Color color) {
  // Starts from the style in force, so only the fill colour changes; a series outside the grid is
  // refused by setSeriesStyle.
  SeriesStyle s = seriesStyle(series);
  s.fillColor = color;
  return setSeriesStyle(series, s);
}

}  // namespace platform::draw
