// page_writer.h: the generator's A4 page flow (595 x 842 points): a cursor that moves down the page,
// breaks to a new page when a piece does not fit, and draws headings, paragraphs, tables with column
// heads, label-value grids, class scales, charts and pictures as display lists. Every page is
// numbered "Strana N z M" when the document is finished.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/draw/display_list.h"

namespace pdfgen {

// The pixel size of a picture file; nullopt when the file is missing or is no picture.
using PictureSizeOf = std::function<std::optional<platform::draw::PixelSize>(const std::string& path)>;

struct LayoutOptions {
  bool withoutBackground = false;  // tables and headings without their grey background
  PictureSizeOf pictureSize;       // unset: no picture is drawn
};

// A row of a pie or bar chart.
struct ChartLine {
  std::string label;
  double value = 0;
  platform::draw::Color colour;
};

// One series of a monthly chart: twelve values (nullopt where the data file has "-").
struct MonthlySeries {
  std::string name;
  platform::draw::Color colour;
  std::vector<std::optional<double>> values;
};

// A class arrow scale: seven letters A to G, each with a text beside its arrow (its limit), and the
// marker of the evaluated building (and optionally a second one) at the right.
struct ClassMarker {
  int classIndex = -1;  // 0 = A ... 6 = G; -1 = none
  std::string text;     // drawn in the marker
};

// A text field of the PDF where the data file left an item empty, to be completed after generation.
// Page coordinates in points from the top left of page `page` (0 = the first).
struct FormField {
  std::string name;  // unique in the document
  std::size_t page = 0;
  double x = 0, y = 0, width = 0, height = 0;
  bool multiLine = false;
};

class PageWriter {
 public:
  static constexpr double kPageWidth = 595, kPageHeight = 842, kMargin = 36;
  static constexpr double kContentWidth = kPageWidth - 2 * kMargin;
  static constexpr double kBodyEm = 8, kSmallEm = 6.5, kHeadingEm = 10, kSectionEm = 12, kTitleEm = 15;

  PageWriter(std::string runningTitle, const LayoutOptions& options);

  void newPage();
  void pageBreak();  // a new page unless the current one is still empty

  void title(const std::string& text, double em);
  void sectionHeading(const std::string& text);
  void heading(const std::string& text);
  void paragraph(const std::string& text, double em = kBodyEm);
  void gap(double points = 5) { y_ += points; }

  // A table: column heads (a head may hold "<br />" line breaks) and rows of fields; a field that is a
  // colour "#RRGGBB" is drawn as a swatch; `totalRows` are drawn bold. Column widths follow the
  // longest text of each column. Heads repeat on a new page.
  void table(const std::vector<std::string>& heads, const std::vector<std::vector<std::string>>& rows,
             double em = kBodyEm, const std::vector<bool>& totalRows = {});

  // Label-value pairs in a grid of `perRow` pairs (labels on grey) over `width` (0: the whole width).
  // `fieldNames[i]`, when given and not empty, makes an empty value i a text field to complete.
  void labelledValues(const std::vector<std::pair<std::string, std::string>>& pairs, int perRow = 2, double width = 0,
                      const std::vector<std::string>& fieldNames = {});
  // A text field to complete over the box at (x, y) on the current page.
  void field(const std::string& name, double x, double y, double width, double height, bool multiLine = false);
  [[nodiscard]] const std::vector<FormField>& fields() const { return fields_; }

  // The A to G arrows, each `bar` high, over [left, left + width) (width 0: the whole width);
  // `limits[i]` stands after arrow i, the markers at the right side by side.
  void classScale(const std::string& caption, const std::vector<std::string>& limits,
                  const std::vector<ClassMarker>& markers, double left = kMargin, double width = 0, double bar = 14);

  void pieChart(const std::vector<ChartLine>& lines);
  void barChart(const std::vector<ChartLine>& lines);
  // Stacked monthly bars; `ticks` are the axis values from 0 up (the top one is the axis's end).
  void monthlyChart(const std::string& axisCaption, const std::vector<std::string>& ticks,
                    const std::vector<std::string>& months, const std::vector<MonthlySeries>& series);

  // The picture file fitted, in its proportions, into width x height with its top left at (x, y);
  // false, drawing nothing, when it is missing or no picture.
  bool picture(const std::string& path, double x, double y, double width, double height);

  double y() const { return y_; }
  void setY(double y) { y_ = y; }
  void room(double height);

  // Low-level drawing at page coordinates (points).
  void box(double x, double y, double w, double h, platform::draw::Color outline,
           std::optional<platform::draw::Color> fill);
  void textAt(double x, double y, const std::string& text, double em, bool bold,
              platform::draw::Color colour = platform::draw::rgb(0, 0, 0));
  [[nodiscard]] static double textWidth(const std::string& text, double em, bool bold);
  [[nodiscard]] static double lineHeight(double em);
  [[nodiscard]] std::vector<std::string> wrap(const std::string& text, double width, double em, bool bold = false) const;
  [[nodiscard]] bool withoutBackground() const { return options_.withoutBackground; }
  platform::draw::DisplayList& page() { return pages_.back(); }

  // The pages, each numbered "Strana N z M".
  std::vector<platform::draw::DisplayList> finish();

 private:
  double top() const { return kMargin + 26; }
  void tableHeads(const std::vector<std::string>& heads, const std::vector<double>& widths, double em);
  double tableRow(const std::vector<std::string>& fields, const std::vector<double>& widths, double em, bool bold,
                  std::optional<platform::draw::Color> fill);
  void legend(const std::vector<ChartLine>& lines, double left);

  std::string runningTitle_;
  LayoutOptions options_;
  std::vector<platform::draw::DisplayList> pages_;
  std::vector<FormField> fields_;
  double y_ = 0;
};

// Text helpers the layouts share.
[[nodiscard]] std::vector<std::string> BreakLines(const std::string& text);  // at "<br />"
[[nodiscard]] std::string JoinedLines(const std::string& text);              // "<br />" as blanks
[[nodiscard]] bool IsColour(const std::string& field);
[[nodiscard]] platform::draw::Color ColourOf(const std::string& field);
[[nodiscard]] platform::draw::Color ClassColour(int classIndex);
[[nodiscard]] platform::draw::Color BackgroundGrey();

}  // namespace pdfgen
