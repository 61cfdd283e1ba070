// page_writer.cpp: the page flow and its drawing pieces.
#include "pdfgen/page_writer.h"

#include "pdfgen/data_blocks.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <memory>
#include <numeric>

namespace pdfgen {

using namespace platform::draw;

namespace {

// Turns text, tables, class scales and charts into drawing operations on a growing list of
// fixed-size pages. Drawing runs from top to bottom: a flowing piece asks room() for its height,
// draws at y_ and then moves y_ down, while box, textAt, legend, field and picture draw or record
// at a place and leave y_ alone. Heights come from wrapping the text with the metrics it is drawn
// with, so measuring and drawing must use the same em, weight and width. finish() ends the work by
// adding page numbers and giving the pages away.
const Color kBlack = rgb(0, 0, 0), kLine = rgb(150, 150, 150), kGrey = rgb(228, 228, 228), kWhite = rgb(255, 255, 255);
// Indexed by class, 0 for A to 6 for G, from green to red; classScale reads it with the same index
// as its letters.
constexpr std::array<Color, 7> kClassColours = {rgb(0, 150, 64),  rgb(80, 180, 50), rgb(190, 210, 40), rgb(255, 220, 0),
                                                rgb(250, 160, 30), rgb(235, 90, 30), rgb(220, 30, 40)};
constexpr double kPi = 3.14159265358979323846;

// The font's size is three quarters of the em, so an em of 12 gives a size of 9; the em itself
// goes to the metrics separately, through DrawnEm.
Font FontOf(double em, bool bold) { return Font{"Arial", em * 0.75, bold}; }

// Text is drawn in whole pixels (a 6.5 em is drawn as 7): measured as drawn, a wrapped cell holds
// its lines instead of running into the next column.
double DrawnEm(double em) { return std::max(1.0, std::round(em)); }

}  // namespace

// Splits at each "<br />", whose 6 characters are skipped. There is at least one piece, even for
// an empty text, and a break at the end adds an empty last piece; wrap depends on this to keep
// blank lines.
std::vector<std::string> BreakLines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find("<br />", start)) != std::string::npos; start = at + 6)
    out.push_back(text.substr(start, at - start));
  out.push_back(text.substr(start));
  return out;
}

// Puts the pieces on one line with blanks between: "a<br />b" gives "a b". Empty pieces at the
// start add no blank.
std::string JoinedLines(const std::string& text) {
  std::string joined;
  for (const auto& piece : BreakLines(text)) joined += (joined.empty() ? "" : " ") + piece;
  return joined;
}

// Exactly "#" and six hex digits; a colour with a word after it fails here and is handled by
// tableRow. The cast keeps isxdigit defined for bytes above 127, as in Czech letters.
bool IsColour(const std::string& field) {
  return field.size() == 7 && field[0] == '#' &&
         std::all_of(field.begin() + 1, field.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

// Call only after IsColour has accepted the text, because stoi throws on anything that does not
// start as a number. "#FF8000" gives 255, 128, 0.
Color ColourOf(const std::string& field) {
  const auto hex = [&](std::size_t at) { return std::stoi(field.substr(at, 2), nullptr, 16); };
  return rgb(hex(1), hex(3), hex(5));
}

// An index outside the scale takes the nearest end, so -1 gets A's colour and 9 gets G's, and the
// array is never read out of bounds.
Color ClassColour(int classIndex) { return kClassColours[static_cast<std::size_t>(std::clamp(classIndex, 0, 6))]; }

Color BackgroundGrey() { return kGrey; }

// The first page is opened at once, so that every drawing call finds a page to draw on and y_ has
// a value.
PageWriter::PageWriter(std::string runningTitle, const LayoutOptions& options)
    : runningTitle_(std::move(runningTitle)), options_(options) {
  newPage();
}

// Measured with the regular weight and used for bold lines too, so a line's step does not depend
// on its weight.
double PageWriter::lineHeight(double em) { return builtinTextMetrics().lineHeight(FontOf(em, false), DrawnEm(em)); }

double PageWriter::textWidth(const std::string& text, double em, bool bold) {
  return builtinTextMetrics().lineWidth(FontOf(em, bold), DrawnEm(em), text);
}

// The page is pushed before the title is drawn, since textAt draws on the current page. y_ is
// reset last, and whatever the caller measured against the old y_ no longer holds after this.
void PageWriter::newPage() {
  pages_.push_back(DisplayList{{static_cast<int>(kPageWidth), static_cast<int>(kPageHeight)}, {}});
  if (!runningTitle_.empty()) {
    textAt(kMargin, kMargin - 8, runningTitle_, kHeadingEm, true);
    page().ops.push_back(LineOp{{kMargin, kMargin + 10}, {kPageWidth - kMargin, kMargin + 10}, kBlack, 1});
  }
  y_ = top();
}

// Does nothing at the top of a page, so two breaks in a row do not leave a blank page.
void PageWriter::pageBreak() {
  if (y_ > top()) newPage();
}

// Starts a new page when `height` would reach into the last 14 above the page number's line. The
// check against top() lets a block taller than a whole page start where it is, as a new page would
// give it no more space. Call it before reading y_ for a drawing.
void PageWriter::room(double height) {
  if (y_ + height > kPageHeight - kMargin - 14 && y_ > top()) newPage();
}

// Takes a size but stores two opposite corners; without a fill only the outline is drawn and what
// lies beneath stays visible.
void PageWriter::box(double x, double y, double w, double h, Color outline, std::optional<Color> fill) {
  page().ops.push_back(BoxOp{{x, y}, {x + w, y + h}, outline, 1, fill});
}

// Draws one line with its top left at x, y, without wrapping or page breaks; the caller has
// wrapped it already. The measured width and height travel with the operation, from the same font
// and em that wrap used.
void PageWriter::textAt(double x, double y, const std::string& text, double em, bool bold, Color colour) {
  if (text.empty()) return;
  const Font font = FontOf(em, bold);
  const auto& m = builtinTextMetrics();
  const double drawn = DrawnEm(em);
  page().ops.push_back(TextOp{{x, y}, text, font, drawn, colour, m.lineWidth(font, drawn, text), m.lineHeight(font, drawn)});
}

namespace {

// The longest start of `text`, whole UTF-8 characters, not wider than `width` (at least one character).
std::size_t FittingPrefix(const std::string& text, double width, double em, bool bold) {
  // While `fits` is 0 the width is not tested, so the first character is accepted even when it is
  // too wide and the caller always gets on.
  std::size_t fits = 0;
  for (std::size_t i = 0; i < text.size();) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character: "č" has two bytes, so `next` moves by
    // two and a cut never falls inside it.
    std::size_t next = i + 1;
    while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
    if (fits > 0 && PageWriter::textWidth(text.substr(0, next), em, bold) > width) break;
    fits = next;
    i = next;
  }
  return fits;
}

}  // namespace

// Fills lines greedily, word by word, and starts a new line at each "<br />". An empty text still
// gives one empty line, so callers that count lines get at least 1.
std::vector<std::string> PageWriter::wrap(const std::string& text, double width, double em, bool bold) const {
  std::vector<std::string> out;
  for (const auto& piece : BreakLines(text)) {
    std::string line;
    std::size_t start = 0;
    // With <= an empty piece, or a blank at the end, still gets its pass; find then returns npos
    // and the word is empty.
    while (start <= piece.size()) {
      std::size_t end = piece.find(' ', start);
      if (end == std::string::npos) end = piece.size();
      std::string word = piece.substr(start, end - start);
      const std::string tried = line.empty() ? word : line + " " + word;
      // A line is closed only when it already holds something, so a word too wide on its own goes
      // on to the splitting below instead of leaving an empty line before it.
      if (!line.empty() && textWidth(tried, em, bold) > width) {
        out.push_back(line);
        line = word;
      } else {
        line = tried;
      }
      // A word wider than the whole box (a long code, a path, an address without blanks) is broken
      // between characters rather than run into the next box.
      while (textWidth(line, em, bold) > width && line.find(' ') == std::string::npos) {
        // The tail stays in `line`, so the next word can follow it: with room for four equal
        // characters "ABCDEFGHIJ" gives "ABCD", "EFGH" and leaves "IJ".
        const std::size_t cut = FittingPrefix(line, width, em, bold);
        // A single character wider than the box cannot be cut further; without this exit the loop
        // would not end.
        if (cut == 0 || cut >= line.size()) break;
        out.push_back(line.substr(0, cut));
        line.erase(0, cut);
      }
      start = end + 1;
    }
    out.push_back(line);
  }
  return out;
}

// Each wrapped line is centred by its own width and asks for its own room, so a long title may go
// on over a page break.
void PageWriter::title(const std::string& text, double em) {
  for (const auto& line : wrap(text, kContentWidth, em, true)) {
    room(lineHeight(em));
    textAt(kMargin + (kContentWidth - textWidth(line, em, true)) / 2, y_, line, em, true);
    y_ += lineHeight(em) + 2;
  }
}

void PageWriter::sectionHeading(const std::string& text) {
  const double height = lineHeight(kSectionEm) + 8;
  room(height + 100);  // a section's title is not left alone at a page's foot
  // The box goes in before the text, as later operations are drawn over earlier ones. Without
  // backgrounds the black outline stays and only the fill is dropped.
  box(kMargin, y_, kContentWidth, height, kBlack, options_.withoutBackground ? std::optional<Color>{} : rgb(200, 200, 200));
  textAt(kMargin + 5, y_ + 4, text, kSectionEm, true);
  y_ += height + 6;
}

void PageWriter::heading(const std::string& text) {
  const auto lines = wrap(text, kContentWidth - 8, kHeadingEm, true);
  const double height = static_cast<double>(lines.size()) * (lineHeight(kHeadingEm) + 1) + 5;
  // Three body lines are asked for beyond the heading itself, to keep it together with the start
  // of what follows.
  room(height + lineHeight(kBodyEm) * 3);
  // Unlike a section's title, a heading without background loses its box entirely; the spacing
  // stays the same either way.
  if (!options_.withoutBackground) box(kMargin, y_, kContentWidth, height, kGrey, kGrey);
  for (std::size_t i = 0; i < lines.size(); ++i)
    textAt(kMargin + 4, y_ + 3 + static_cast<double>(i) * (lineHeight(kHeadingEm) + 1), lines[i], kHeadingEm, true);
  y_ += height + 4;
}

void PageWriter::paragraph(const std::string& text, double em) {
  for (const auto& line : wrap(text, kContentWidth - 8, em)) {
    room(lineHeight(em));
    textAt(kMargin + 4, y_, line, em, false);
    y_ += lineHeight(em) + 1;
  }
}

// Draws the head row and moves y_ below it. `widths` must cover every head; table() sees to that
// by counting columns over heads and rows. Cells wrap at 4 less than the column, which leaves 2 on
// each side.
void PageWriter::tableHeads(const std::vector<std::string>& heads, const std::vector<double>& widths, double em) {
  std::vector<std::vector<std::string>> cells;
  std::size_t rows = 1;
  for (std::size_t i = 0; i < heads.size(); ++i) {
    cells.push_back(wrap(heads[i], widths[i] - 4, em, true));
    rows = std::max(rows, cells.back().size());
  }
  const double height = static_cast<double>(rows) * (lineHeight(em) + 1) + 4;
  // Asks for one more text line and its padding, so that the heads do not end a page without a row
  // below.
  room(height + lineHeight(em) + 4);
  double x = kMargin;
  for (std::size_t i = 0; i < heads.size(); ++i) {
    box(x, y_, widths[i], height, kLine, options_.withoutBackground ? std::optional<Color>{} : kGrey);
    for (std::size_t r = 0; r < cells[i].size(); ++r)
      textAt(x + 2, y_ + 2 + static_cast<double>(r) * (lineHeight(em) + 1), cells[i][r], em, true);
    x += widths[i];
  }
  y_ += height;
}

// Draws one row at y_ and returns its height without moving y_ or checking the page; table() does
// both. Fields missing at the end become empty cells, and fields beyond the widths are not drawn.
double PageWriter::tableRow(const std::vector<std::string>& fields, const std::vector<double>& widths, double em,
                            bool bold, std::optional<Color> fill) {
  std::vector<std::vector<std::string>> cells;
  std::size_t rows = 1;
  std::vector<double> indents;
  for (std::size_t i = 0; i < widths.size(); ++i) {
    const std::string field = i < fields.size() ? fields[i] : std::string();
    // A swatch with a word after it ("#RRGGBB splněno"): the word stands beside the swatch.
    const bool swatchWithText = field.size() > 8 && IsColour(field.substr(0, 7)) && field[7] == ' ';
    // The word starts 14 further right to clear the 9 wide swatch. For "#00AA00 splněno" the text
    // is what follows the eighth character, wrapped in a width smaller by the same 14.
    indents.push_back(swatchWithText ? 14 : 0);
    const std::string text = swatchWithText ? field.substr(8) : field;
    // A cell holding only a colour has no text lines; `rows` starts at 1, so its row still has the
    // height of one line.
    cells.push_back(IsColour(field) ? std::vector<std::string>{} : wrap(text, widths[i] - 4 - indents.back(), em, bold));
    rows = std::max(rows, cells.back().size());
  }
  const double height = static_cast<double>(rows) * (lineHeight(em) + 1) + 4;
  double x = kMargin;
  for (std::size_t i = 0; i < widths.size(); ++i) {
    const std::string field = i < fields.size() ? fields[i] : std::string();
    box(x, y_, widths[i], height, kLine, fill);
    // The swatch is at most 18 wide and shrinks with its column: in one of 14 it is 8.
    if (IsColour(field)) box(x + 3, y_ + 3, std::max(4.0, std::min(widths[i] - 6, 18.0)), height - 6, kBlack, ColourOf(field));
    if (indents[i] > 0) box(x + 3, y_ + 3, 9, std::min(9.0, height - 6), kBlack, ColourOf(field.substr(0, 7)));
    for (std::size_t r = 0; r < cells[i].size(); ++r)
      textAt(x + 2 + indents[i], y_ + 2 + static_cast<double>(r) * (lineHeight(em) + 1), cells[i][r], em, bold);
    x += widths[i];
  }
  return height;
}

void PageWriter::table(const std::vector<std::string>& heads, const std::vector<std::vector<std::string>>& rows,
                       double em, const std::vector<bool>& totalRows) {
  std::size_t columns = heads.size();
  for (const auto& row : rows) columns = std::max(columns, row.size());
  if (columns == 0) return;
  // Each column as wide as its longest word of a head or its longest value, then scaled to the page.
  // A table wider than the page narrows only the columns whose values wrap: each keeps room for its
  // longest word, so a head word or a number is never broken between characters while a long name
  // can take another line.
  std::vector<double> widths(columns, 14), words(columns, 14);
  // Measures what wrap cannot split at a blank. The 6 added covers the 4 that wrap takes off the
  // column and leaves 2 to spare.
  const auto longestWord = [&](const std::string& text, bool bold) {
    double longest = 0;
    for (const auto& line : BreakLines(text)) {
      std::size_t start = 0;
      while (start <= line.size()) {
        std::size_t end = line.find(' ', start);
        if (end == std::string::npos) end = line.size();
        longest = std::max(longest, textWidth(line.substr(start, end - start), em, bold) + 6);
        start = end + 1;
      }
    }
    return longest;
  };
  for (std::size_t i = 0; i < columns; ++i) {
    if (i < heads.size()) words[i] = std::max(words[i], longestWord(heads[i], true));
    widths[i] = words[i];
    for (std::size_t r = 0; r < rows.size(); ++r) {
      // Swatches and missing cells make no demand on the width; the column keeps at least its
      // starting 14.
      if (i >= rows[r].size() || IsColour(rows[r][i])) continue;
      const bool bold = r < totalRows.size() && totalRows[r];
      // A value's word claims at most 160, so one long code cannot take the page from the other
      // columns; wrap breaks it between characters. Head words have no such limit.
      words[i] = std::max(words[i], std::min(160.0, longestWord(rows[r][i], bold)));
      widths[i] = std::max(widths[i], std::min(160.0, textWidth(rows[r][i], em, false) + 6));
    }
    // No column wants less than its longest word, so `widths - words` further down is never
    // negative.
    widths[i] = std::max(widths[i], words[i]);
  }
  const double total = std::accumulate(widths.begin(), widths.end(), 0.0);
  const double least = std::accumulate(words.begin(), words.end(), 0.0);
  if (total <= kContentWidth) {
    // Spare space is shared in proportion: columns of 50 and 150 on a content width of 400 become
    // 100 and 300.
    for (auto& w : widths) w = w / total * kContentWidth;
  } else if (least >= kContentWidth) {
    // Not even the longest words fit side by side: all shrink alike.
    for (std::size_t i = 0; i < columns; ++i) widths[i] = words[i] / least * kContentWidth;
  } else {
    // Here least < kContentWidth < total, so the divisor is positive and the share lies between 0
    // and 1. With words of 50 and 50, wishes of 50 and 150 and a content width of 150 the share is
    // 0.5, giving 50 and 100: only the column that wished for more than its word gives way.
    const double share = (kContentWidth - least) / (total - least);
    for (std::size_t i = 0; i < columns; ++i) widths[i] = words[i] + (widths[i] - words[i]) * share;
  }
  // A table whose heads are all empty gets no head row, though the heads still count as columns.
  const bool hasHeads = std::any_of(heads.begin(), heads.end(), [](const std::string& h) { return !h.empty(); });
  if (hasHeads) tableHeads(std::vector<std::string>(heads.begin(), heads.end()), widths, em);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // Measured on a scratch page first: a row that does not fit starts a new page with the heads again.
    std::vector<std::vector<std::string>> wrapped;
    std::size_t lines = 1;
    for (std::size_t i = 0; i < columns; ++i) {
      const std::string field = i < rows[r].size() ? rows[r][i] : std::string();
      lines = std::max(lines, IsColour(field) ? std::size_t{1} : wrap(field, widths[i] - 4, em).size());
    }
    const double height = static_cast<double>(lines) * (lineHeight(em) + 1) + 4;
    // A row is not split between pages: it moves whole to the next one, below the repeated heads,
    // with the same column widths.
    if (y_ + height > kPageHeight - kMargin - 14) {
      newPage();
      if (hasHeads) tableHeads(heads, widths, em);
    }
    // `totalRows` may be shorter than the rows or empty; rows beyond it are drawn plain.
    const bool bold = r < totalRows.size() && totalRows[r];
    y_ += tableRow(rows[r], widths, em, bold, std::optional<Color>{});
  }
  y_ += 2;
}

// Only records where a form field goes, with the zero-based index of the current page. Call it
// after room(), or the field may land on the page before its box.
void PageWriter::field(const std::string& name, double x, double y, double width, double height, bool multiLine) {
  fields_.push_back({name, pages_.size() - 1, x, y, width, height, multiLine});
}

// Draws label and value boxes side by side, `perRow` pairs to a row; perRow must be at least 1, as
// it is both divisor and step. A width of 0 or less means the full content width. Labels take 55 %
// of a pair and values the rest.
void PageWriter::labelledValues(const std::vector<std::pair<std::string, std::string>>& pairs, int perRow, double width,
                                const std::vector<std::string>& fieldNames) {
  const double pairWidth = (width > 0 ? width : kContentWidth) / perRow, labelWidth = pairWidth * 0.55, valueWidth = pairWidth - labelWidth;
  for (std::size_t at = 0; at < pairs.size(); at += static_cast<std::size_t>(perRow)) {
    // All boxes of a row share the height of its tallest label or value, so the height is settled
    // before anything is drawn.
    std::size_t lines = 1;
    for (std::size_t i = at; i < std::min(pairs.size(), at + perRow); ++i)
      lines = std::max({lines, wrap(pairs[i].first, labelWidth - 4, kBodyEm).size(),
                        wrap(pairs[i].second, valueWidth - 4, kBodyEm, true).size()});
    const double height = static_cast<double>(lines) * (lineHeight(kBodyEm) + 1) + 4;
    room(height);
    for (std::size_t i = at; i < std::min(pairs.size(), at + perRow); ++i) {
      const double x = kMargin + pairWidth * static_cast<double>(i - at);
      box(x, y_, labelWidth, height, kLine, options_.withoutBackground ? std::optional<Color>{} : kGrey);
      box(x + labelWidth, y_, valueWidth, height, kLine, std::optional<Color>{});
      // A field is made only where a name is given and the value is empty or just blanks; a value
      // from the data file is printed as text instead. It is inset by 1 so that the box's outline
      // stays visible.
      if (i < fieldNames.size() && !fieldNames[i].empty() && pairs[i].second.find_first_not_of(' ') == std::string::npos)
        field(fieldNames[i], x + labelWidth + 1, y_ + 1, valueWidth - 2, height - 2);
      // Values are drawn bold: measured bold, so that a long one wraps inside its box.
      const auto label = wrap(pairs[i].first, labelWidth - 4, kBodyEm), value = wrap(pairs[i].second, valueWidth - 4, kBodyEm, true);
      for (std::size_t r = 0; r < label.size(); ++r)
        textAt(x + 2, y_ + 2 + static_cast<double>(r) * (lineHeight(kBodyEm) + 1), label[r], kBodyEm, false);
      for (std::size_t r = 0; r < value.size(); ++r)
        textAt(x + labelWidth + 2, y_ + 2 + static_cast<double>(r) * (lineHeight(kBodyEm) + 1), value[r], kBodyEm, true);
    }
    y_ += height;
  }
  y_ += 3;
}

// Draws seven arrows that grow longer from A to G, each with its limit after the tip, and to the
// right one column for each marker. A marker stands level with its class and takes that class's
// colour.
void PageWriter::classScale(const std::string& caption, const std::vector<std::string>& limits,
                            const std::vector<ClassMarker>& markers, double left, double width, double bar) {
  static const std::array<const char*, 7> letters = {"A", "B", "C", "D", "E", "F", "G"};
  if (width <= 0) width = kContentWidth;
  // Each limit stands just after its arrow's tip; the markers begin after the longest arrow's limit.
  double limitRoom = 0;
  for (const auto& limit : limits) limitRoom = std::max(limitRoom, textWidth(limit, kSmallEm, false) + 6);
  // The longest arrow gives up the room its limit needs, but keeps at least 60. Texts in `limits`
  // therefore decide how much is left for the markers.
  const double arrowTip = bar / 2, shortest = 24, longest = std::max(60.0, width * 0.55 - limitRoom);
  const double markerLeft = left + longest + arrowTip + limitRoom + 6, markerRoom = left + width - markerLeft;
  // The scale is reserved in one piece, as its arrows are drawn without further page checks.
  room(bar * 7 + lineHeight(kHeadingEm) + 10);
  if (!caption.empty()) {
    for (const auto& line : wrap(caption, width, kHeadingEm, true)) {
      textAt(left, y_, line, kHeadingEm, true);
      y_ += lineHeight(kHeadingEm) + 1;
    }
    y_ += 3;
  }
  for (std::size_t c = 0; c < letters.size(); ++c) {
    // Lengths rise evenly: with a longest arrow of 204 each class adds 30, so A is 24, D 114 and G
    // 204. The height is 2 less than the bar, which leaves a gap between arrows.
    const double length = shortest + (longest - shortest) * static_cast<double>(c) / 6, top = y_, h = bar - 2;
    // An arrow: a bar with a pointed right end, in the class's colour.
    const Color colour = kClassColours[c], ink = c >= 5 ? kWhite : kBlack;
    box(left, top, length, h, colour, colour);
    // The tip is built of upright lines half a unit apart, from the full height at the bar to
    // almost nothing at the point; halfway along they are half as high.
    for (double dx = 0; dx < arrowTip; dx += 0.5) {
      const double half = h / 2 * (1 - dx / arrowTip);
      page().ops.push_back(LineOp{{left + length + dx, top + h / 2 - half}, {left + length + dx, top + h / 2 + half}, colour, 1});
    }
    const double em = bar >= 20 ? kSectionEm : kHeadingEm;
    textAt(left + length - textWidth(letters[c], em, true) - 2, top + (h - lineHeight(em)) / 2, letters[c], em, true, ink);
    if (c < limits.size() && !limits[c].empty())
      textAt(left + length + arrowTip + 3, top + (h - lineHeight(kSmallEm)) / 2, limits[c], kSmallEm, false);
    const double markerWidth = markers.empty() ? 0 : markerRoom / static_cast<double>(markers.size());
    for (std::size_t i = 0; i < markers.size(); ++i) {
      // An index outside 0 to 6 matches no row, so that marker is not drawn, though its column
      // stays reserved.
      if (markers[i].classIndex != static_cast<int>(c)) continue;
      // The building's marker: an arrow pointing left at its class, its value inside.
      // Each marker keeps to its own column with a gap to the next; its text wraps inside it. The box
      // reaches to 4 pt short of the next column, room enough for a value with its unit on one line.
      const double x = markerLeft + markerWidth * static_cast<double>(i);
      const double markerEm = bar >= 20 ? kBodyEm : kSmallEm;
      // The text starts 10 into the column and the box ends 4 before the next, so a width reduced
      // by 17 leaves 3 free on both sides of the text.
      const auto lines = wrap(markers[i].text, markerWidth - 17, markerEm, true);
      // The marker grows with its lines and stays centred on its class, so a long text reaches
      // over the neighbouring rows instead of being cut.
      const double mh = std::max(bar + 2, static_cast<double>(lines.size()) * (lineHeight(markerEm) + 1) + 4);
      const double mt = top + h / 2 - mh / 2;
      box(x + 7, mt, markerWidth - 11, mh, kBlack, colour);
      // The mirror image of the class arrow's tip: height 0 at the left, growing towards the box 7
      // further on.
      for (double dx = 0; dx < 7; dx += 0.5) {
        const double half = mh / 2 * (dx / 7);
        page().ops.push_back(LineOp{{x + dx, mt + mh / 2 - half}, {x + dx, mt + mh / 2 + half}, colour, 1});
      }
      for (std::size_t r = 0; r < lines.size(); ++r)
        textAt(x + 10, mt + (mh - static_cast<double>(lines.size()) * (lineHeight(markerEm) + 1)) / 2 +
                           static_cast<double>(r) * (lineHeight(markerEm) + 1),
               lines[r], markerEm, true, ink);
    }
    y_ += bar;
  }
  y_ += 6;
}

void PageWriter::pieChart(const std::vector<ChartLine>& lines) {
  constexpr double kRadius = 55;
  // The step of one line plus 4 must match legend(), which draws without measuring or reserving
  // anything.
  const double legendHeight = static_cast<double>(lines.size()) * (lineHeight(kBodyEm) + 4);
  room(std::max(2 * kRadius + 8, legendHeight));
  const PointPx centre{kMargin + kRadius + 4, y_ + kRadius + 4};
  double total = 0;
  for (const auto& line : lines) total += std::max(0.0, line.value);
  double angle = 0;
  for (const auto& line : lines) {
    // Negative values were counted as 0 in the total and get no slice; a total of 0 draws no slice
    // and avoids the division. The legend below still lists every line.
    if (total <= 0 || line.value <= 0) continue;
    const double sweep = line.value / total * 2 * kPi;
    // Each slice starts where the last one ended: values 30 and 10 give 0 to 1.5π and 1.5π to 2π.
    // The flag turns false when one value fills the circle, with a small tolerance for rounding.
    page().ops.push_back(CircleOp{centre, kRadius, kBlack, 1, line.colour, sweep < 2 * kPi - 1e-9, angle, angle + sweep});
    angle += sweep;
  }
  legend(lines, kMargin + 2 * kRadius + 24);
  y_ += std::max(2 * kRadius + 8, legendHeight) + 4;
}

// Starts a little below y_ but works on its own copy, because pieChart draws it beside the circle
// and moves y_ past both afterwards.
void PageWriter::legend(const std::vector<ChartLine>& lines, double left) {
  double y = y_ + 4;
  for (const auto& line : lines) {
    box(left, y + 1, 10, 8, kBlack, line.colour);
    textAt(left + 16, y, line.label, kBodyEm, false);
    y += lineHeight(kBodyEm) + 4;
  }
}

void PageWriter::barChart(const std::vector<ChartLine>& lines) {
  constexpr double kLabelWidth = 200, kBarRoom = kContentWidth - kLabelWidth - 16;
  double largest = 0;
  // The largest value is found before the first bar, so all bars share one scale even when the
  // chart runs on to another page.
  for (const auto& line : lines) largest = std::max(largest, line.value);
  for (const auto& line : lines) {
    const auto labels = wrap(line.label, kLabelWidth - 8, kBodyEm);
    const double height = std::max(14.0, static_cast<double>(labels.size()) * (lineHeight(kBodyEm) + 1) + 2);
    room(height);
    for (std::size_t r = 0; r < labels.size(); ++r)
      textAt(kMargin + 4, y_ + 1 + static_cast<double>(r) * (lineHeight(kBodyEm) + 1), labels[r], kBodyEm, false);
    // With a largest value of 200 a value of 50 fills a quarter of the bar room. A small positive
    // value still gets a bar 1 wide; zero and negative ones get none.
    if (largest > 0 && line.value > 0)
      box(kMargin + kLabelWidth, y_ + 1, std::max(1.0, line.value / largest * kBarRoom), height - 4, kBlack, line.colour);
    y_ += height + 2;
  }
}

// Stacks the series of each month in one column over a grid. Values may be missing, and series may
// be shorter than twelve months; such places add nothing to the stack.
void PageWriter::monthlyChart(const std::string& axisCaption, const std::vector<std::string>& ticks,
                              const std::vector<std::string>& months, const std::vector<MonthlySeries>& series) {
  constexpr double kHeight = 150, kAxisRoom = 34;
  const double legendHeight = static_cast<double>(series.size()) * (lineHeight(kSmallEm) + 3);
  // The legend is reserved as if each series had a line of its own, though short names share lines
  // below.
  room(kHeight + 30 + legendHeight);
  double largest = 0;
  for (std::size_t m = 0; m < 12; ++m) {
    // The scale must hold the highest whole stack, not the highest single value.
    double stacked = 0;
    for (const auto& s : series)
      if (m < s.values.size() && s.values[m]) stacked += std::max(0.0, *s.values[m]);
    largest = std::max(largest, stacked);
  }
  const double left = kMargin + kAxisRoom, width = kContentWidth - kAxisRoom - 4, bottom = y_ + kHeight;
  textAt(kMargin, y_ - 2, axisCaption, kSmallEm, false);
  // The grid lines at the axis values the data file gives (evenly spaced from 0 to the top value).
  double top = largest;
  // The last tick can only raise the top of the axis, so a stack higher than it still fits in the
  // chart.
  if (!ticks.empty()) {
    bool ok = false;
    const double last = FieldNumber(ticks.back(), ok);
    if (ok && last > 0) top = std::max(top, last);
  }
  // Five steps make up the top value, which the bars divide by below; the 1 avoids a division by
  // zero when there is nothing to show.
  const double step = top > 0 ? top / 5 : 1;
  // Ticks bound the intervals, so six ticks give five. With one tick or none the grid still has
  // five intervals.
  const std::size_t lines = ticks.size() > 1 ? ticks.size() - 1 : 5;
  for (std::size_t g = 0; g <= lines; ++g) {
    // The grid uses 90 % of the height, 135 of 150, so five intervals lie 27 apart. The bars use
    // the same 0.9 and must keep to it to agree with the lines.
    const double gy = bottom - kHeight * 0.9 * static_cast<double>(g) / static_cast<double>(lines);
    page().ops.push_back(LineOp{{left, gy}, {left + width, gy}, g == 0 ? kBlack : rgb(200, 200, 200), 1});
    if (g < ticks.size()) textAt(kMargin, gy - lineHeight(kSmallEm) / 2, ticks[g], kSmallEm, false);
  }
  const double slot = width / 12, barWidth = slot * 0.6;
  for (std::size_t m = 0; m < 12; ++m) {
    double base = bottom;
    for (const auto& s : series) {
      if (m >= s.values.size() || !s.values[m] || *s.values[m] <= 0 || largest <= 0) continue;
      // With a top of 500 a value of 100 gives 27, exactly one of five intervals.
      const double h = *s.values[m] / (step * 5) * kHeight * 0.9;
      box(left + slot * static_cast<double>(m) + (slot - barWidth) / 2, base - h, barWidth, h, kBlack, s.colour);
      // Upwards is towards smaller y, so the next series starts at the top edge of this one.
      base -= h;
    }
    const std::string month = m < months.size() ? months[m] : std::string();
    textAt(left + slot * static_cast<double>(m) + (slot - textWidth(month, kSmallEm, false)) / 2, bottom + 2, month, kSmallEm, false);
  }
  y_ = bottom + lineHeight(kSmallEm) + 6;
  double x = kMargin;
  for (const auto& s : series) {
    const double w = textWidth(s.name, kSmallEm, false) + 26;
    // A name that would pass the right edge starts a new line; the 26 in its width holds the
    // swatch before it and the gap after it.
    if (x + w > kMargin + kContentWidth) { x = kMargin; y_ += lineHeight(kSmallEm) + 3; }
    box(x, y_ + 1, 10, 7, kBlack, s.colour);
    textAt(x + 14, y_, s.name, kSmallEm, false);
    x += w;
  }
  y_ += lineHeight(kSmallEm) + 8;
}

// Places a picture in the given box without moving y_. Returns false with nothing drawn when there
// is no path, no way to ask for the size, or no usable size, so the caller can tell that it was
// left out.
bool PageWriter::picture(const std::string& path, double x, double y, double width, double height) {
  if (path.empty() || !options_.pictureSize) return false;
  const auto size = options_.pictureSize(path);
  if (!size || size->width <= 0 || size->height <= 0) return false;
  // The smaller ratio keeps the proportions and fits both sides: 400 by 200 in a box of 100 by 100
  // is scaled by 0.25 to 100 by 50 and centred with 25 above and below. Small pictures are
  // enlarged in the same way.
  const double scale = std::min(width / size->width, height / size->height);
  const double w = size->width * scale, h = size->height * scale;
  // The stand-in keeps a software rendering of the page honest; the PDF draws the file's pixels.
  auto standIn = std::make_shared<Image>(PixelSize{1, 1}, rgb(255, 255, 255));
  page().ops.push_back(PictureOp{standIn, {x + (width - w) / 2, y + (height - h) / 2}, {w, h}, path});
  return true;
}

// The numbers are added only here because "z" needs the final count of pages. Call it once and
// last.
std::vector<DisplayList> PageWriter::finish() {
  const std::string count = std::to_string(pages_.size());
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    const std::string number = "Strana " + std::to_string(i + 1) + " z " + count;
    const Font font = FontOf(kBodyEm, false);
    const auto& m = builtinTextMetrics();
    const double w = m.lineWidth(font, kBodyEm, number);
    pages_[i].ops.push_back(TextOp{{kPageWidth - kMargin - w, kPageHeight - kMargin}, number, font, kBodyEm, kBlack, w,
                                   m.lineHeight(font, kBodyEm)});
  }
  // A member is not moved out on return by itself; std::move spares a copy of all pages and leaves
  // the writer without usable ones.
  return std::move(pages_);
}

}  // namespace pdfgen
