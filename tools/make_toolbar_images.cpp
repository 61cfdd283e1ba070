// make_toolbar_images: draws the toolbar pictures of the main window, the protocol viewer, the evaluation
// module and the graphics window, the tab and list marks of the pages and the pictures of the task
// window's tree (make_toolbar_images_tree.cpp) and its results panel (make_toolbar_images_results.cpp),
// one 16x16 bitmap per key (<KEY>.bmp), into the folder given (resources/images/toolbar). They are plain
// geometric shapes
// drawn on a canvas in pixels and rasterised by the software rasteriser, so the files come out the
// same on every machine; a test keeps the committed files equal to what this writes. The
// background is the image list's mask colour (magenta), which the desktop leaves transparent.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <string>
#include <string_view>
#include <utility>

#include "platform/draw/bmp.h"
#include "platform/draw/raster.h"
#include "tools/make_toolbar_images_shapes.h"

namespace {

using namespace toolbar_images;

// A sheet of paper with a folded top-right corner.
void sheet(Canvas& c, int left, int top, int right, int bottom) {
  c.fillBox(left, top, right, bottom, kPaper);
  c.line(left, top, right - 3, top, kInk);
  c.line(right - 3, top, right, top + 3, kInk);
  c.line(right, top + 3, right, bottom, kInk);
  c.line(right, bottom, left, bottom, kInk);
  c.line(left, bottom, left, top, kInk);
  c.line(right - 3, top, right - 3, top + 3, kInk);
  c.line(right - 3, top + 3, right, top + 3, kInk);
  for (int x = right - 2; x <= right; ++x)
    for (int y = top; y < top + 3 - (right - x); ++y) c.line(x, y, x, y, kMask);
}

void drawNew(Canvas& c) {
  sheet(c, 3, 1, 12, 14);
  for (int y : {6, 8, 10}) c.line(5, y, 10, y, kLightGrey);
}

// Two sheets one behind the other: a choice among tasks.
void drawNew2(Canvas& c) {
  sheet(c, 5, 1, 13, 11);
  sheet(c, 2, 4, 10, 14);
  for (int y : {8, 10, 12}) c.line(4, y, 8, y, kLightGrey);
}

void drawOpen(Canvas& c) {
  c.fillBox(1, 3, 6, 5, kOrange);
  c.fillBox(1, 5, 14, 13, kYellow);
  c.box(1, 5, 14, 13, kInk);
  c.line(1, 3, 6, 3, kInk);
  c.line(1, 3, 1, 5, kInk);
  c.line(6, 3, 7, 5, kInk);
}

// A gear: a disc with eight teeth and a hole.
void drawOptions(Canvas& c) {
  const double cx = 7.5, cy = 7.5;
  for (int i = 0; i < 8; ++i) {
    const double a = i * std::numbers::pi / 4;
    const double x = cx + 6 * std::cos(a), y = cy + 6 * std::sin(a);
    c.fillBox(std::round(x) - 1, std::round(y) - 1, std::round(x), std::round(y), kGrey);
  }
  filledCircle(c, cx, cy, 5, kInk, kGrey);
  filledCircle(c, cx, cy, 2, kInk, kMask);
}

// A brick with its mortar joints.
void drawMaterials(Canvas& c) {
  c.fillBox(0, 3, 15, 12, kBrick);
  c.box(0, 3, 15, 12, kInk);
  c.line(0, 6, 15, 6, kLightGrey);
  c.line(0, 9, 15, 9, kLightGrey);
  for (int x : {5, 10}) c.line(x, 4, x, 5, kLightGrey);
  for (int x : {2, 8, 13}) c.line(x, 7, x, 8, kLightGrey);
  for (int x : {5, 10}) c.line(x, 10, x, 11, kLightGrey);
}

// A wall section: plaster, masonry and insulation layers side by side.
void drawConstructions(Canvas& c) {
  c.fillBox(2, 1, 3, 14, kLightGrey);
  c.fillBox(4, 1, 9, 14, kBrick);
  c.fillBox(10, 1, 13, 14, kYellow);
  for (int y = 2; y < 14; y += 3) c.line(10, y, 13, y + 2, kOrange);
  c.box(2, 1, 13, 14, kInk);
  c.line(4, 1, 4, 14, kInk);
  c.line(10, 1, 10, 14, kInk);
}

// A bridge: a deck on an arch over two piers.
void drawBridges(Canvas& c) {
  c.fillBox(0, 5, 15, 6, kGrey);
  c.line(0, 5, 15, 5, kInk);
  c.fillBox(1, 7, 3, 13, kGrey);
  c.fillBox(12, 7, 14, 13, kGrey);
  c.setDrawWidth(1);
  c.sector(7.5, 13, 6, kInk, 0, std::numbers::pi);
  c.line(0, 14, 15, 14, kBlue);
}

void drawTemperatures(Canvas& c) {
  c.fillBox(6, 1, 9, 11, kPaper);
  c.box(6, 1, 9, 11, kInk);
  c.fillBox(7, 5, 8, 11, kRed);
  filledCircle(c, 7.5, 12.5, 2.5, kInk, kRed);
  for (int y : {3, 5, 7, 9}) c.line(10, y, 11, y, kInk);
}

// A sun over a clock face: hourly climate.
void drawHourlyClimate(Canvas& c) {
  for (int i = 0; i < 8; ++i) {
    const double a = i * std::numbers::pi / 4;
    c.line(4 + 2 * std::cos(a), 4 + 2 * std::sin(a), 4 + 4 * std::cos(a), 4 + 4 * std::sin(a), kOrange);
  }
  filledCircle(c, 4, 4, 2, kOrange, kYellow);
  filledCircle(c, 10, 10, 5, kInk, kPaper);
  c.line(10, 10, 10, 7, kInk);
  c.line(10, 10, 12, 10, kInk);
}

// A person: head and shoulders.
void drawUsage(Canvas& c) {
  filledCircle(c, 7.5, 4, 3, kInk, kSky);
  c.setFillStyle(FillStyle::Solid);
  c.setFillColor(kBlue);
  c.sector(7.5, 15, 6, kInk, 0, std::numbers::pi);
  c.setFillStyle(FillStyle::Transparent);
}

// A photovoltaic panel: a blue grid of cells on a stand.
void drawPhotovoltaics(Canvas& c) {
  c.fillBox(1, 2, 14, 11, kBlue);
  for (int x : {4, 8, 11}) c.line(x, 2, x, 11, kSky);
  for (int y : {5, 8}) c.line(1, y, 14, y, kSky);
  c.box(1, 2, 14, 11, kInk);
  c.line(7, 12, 7, 14, kInk);
  c.line(4, 14, 11, 14, kInk);
}

void drawEvaluation(Canvas& c) {
  c.setDrawWidth(2);
  c.line(2, 8, 6, 12, kGreen);
  c.line(6, 12, 13, 3, kGreen);
  c.setDrawWidth(1);
}

// A list of requirements: a sheet with bullets and lines.
void drawRequirements(Canvas& c) {
  c.fillBox(2, 1, 13, 14, kPaper);
  c.box(2, 1, 13, 14, kInk);
  for (int y : {4, 7, 10}) {
    c.fillBox(4, y, 5, y + 1, kBlue);
    c.line(7, y, 11, y, kInk);
  }
}

void drawHelp(Canvas& c) {
  filledCircle(c, 7.5, 7.5, 7, kBlue, kBlue);
  c.line(5, 5, 6, 3, kPaper);
  c.line(6, 3, 9, 3, kPaper);
  c.line(9, 3, 10, 5, kPaper);
  c.line(10, 5, 8, 8, kPaper);
  c.line(8, 8, 8, 9, kPaper);
  c.fillBox(7, 11, 8, 12, kPaper);
}

// A globe: a disc with a meridian, an equator and two parallels.
void drawWeb(Canvas& c) {
  filledCircle(c, 7.5, 7.5, 7, kBlue, kSky);
  c.line(7.5, 1, 7.5, 14, kBlue);
  c.line(1, 7.5, 14, 7.5, kBlue);
  c.line(3, 4, 12, 4, kBlue);
  c.line(3, 11, 12, 11, kBlue);
  c.circle(7.5, 7.5, 3, kBlue);
}

void drawBlog(Canvas& c) {
  c.fillBox(1, 2, 14, 10, kPaper);
  c.box(1, 2, 14, 10, kInk);
  c.fillBox(4, 11, 5, 11, kPaper);
  c.line(4, 10, 4, 13, kInk);
  c.line(4, 13, 7, 10, kInk);
  c.line(5, 10, 6, 10, kPaper);
  for (int y : {4, 6, 8}) c.line(3, y, 12, y, kGrey);
}

// The protocol viewer's buttons.

// A diskette: the blue case, its white label and the metal shutter.
void drawSave(Canvas& c) {
  c.fillBox(1, 1, 14, 14, kBlue);
  c.fillBox(4, 1, 11, 6, kPaper);
  c.fillBox(4, 9, 11, 14, kLightGrey);
  c.fillBox(8, 10, 9, 13, kBlue);
  c.box(1, 1, 14, 14, kInk);
}

// A printer with a sheet going in at the top and one coming out.
void drawPrint(Canvas& c) {
  c.fillBox(4, 1, 11, 6, kPaper);
  c.box(4, 1, 11, 6, kInk);
  c.fillBox(1, 6, 14, 11, kGrey);
  c.box(1, 6, 14, 11, kInk);
  c.fillBox(11, 8, 12, 8, kGreen);
  c.fillBox(4, 10, 11, 14, kPaper);
  c.box(4, 10, 11, 14, kInk);
}

// A page setup: a sheet with its print area marked by dashed margins.
void drawPageSetup(Canvas& c) {
  sheet(c, 2, 1, 13, 14);
  for (int x = 4; x <= 11; x += 2) {
    c.line(x, 3, x, 3, kBlue);
    c.line(x, 12, x, 12, kBlue);
  }
  for (int y = 3; y <= 12; y += 2) {
    c.line(4, y, 4, y, kBlue);
    c.line(11, y, 11, y, kBlue);
  }
  for (int y : {6, 8, 10}) c.line(6, y, 9, y, kGrey);
}

// A heavy T (bold).
void drawBold(Canvas& c) {
  c.fillBox(2, 2, 13, 4, kInk);
  c.fillBox(6, 4, 9, 13, kInk);
}

// A slanted K (italic).
void drawItalic(Canvas& c) {
  c.line(5, 13, 8, 2, kInk);
  c.line(6, 13, 9, 2, kInk);
  c.line(7, 8, 13, 2, kInk);
  c.line(8, 7, 11, 13, kInk);
}

// A P over a line (underline).
void drawUnderline(Canvas& c) {
  c.line(5, 1, 5, 10, kInk);
  c.line(5, 1, 10, 1, kInk);
  c.line(10, 1, 11, 2, kInk);
  c.line(11, 2, 11, 4, kInk);
  c.line(11, 4, 10, 5, kInk);
  c.line(10, 5, 5, 5, kInk);
  c.fillBox(2, 13, 13, 14, kInk);
}

// Lines of text flush left, centred or flush right.
void alignedLines(Canvas& c, int align) {
  int row = 0;
  for (int width : {12, 8, 12, 6}) {
    const int left = align == 0 ? 2 : align == 1 ? 2 + (12 - width) / 2 : 14 - width;
    c.line(left, 3 + 3 * row, left + width, 3 + 3 * row, kInk);
    ++row;
  }
}
void drawLeft(Canvas& c) { alignedLines(c, 0); }
void drawCenter(Canvas& c) { alignedLines(c, 1); }
void drawRight(Canvas& c) { alignedLines(c, 2); }

// Open scissors.
void drawCut(Canvas& c) {
  c.line(5, 9, 11, 1, kGrey);
  c.line(10, 9, 4, 1, kGrey);
  c.circle(4, 11, 2.5, kRed);
  c.circle(11, 11, 2.5, kRed);
}

// A clipboard with a sheet on it.
void drawPaste(Canvas& c) {
  c.fillBox(2, 2, 11, 14, kOrange);
  c.box(2, 2, 11, 14, kInk);
  c.fillBox(5, 1, 8, 3, kGrey);
  sheet(c, 7, 6, 14, 15);
}

// The tab marks of the usage-profile page: a red exclamation mark (the method needs the occupancy) and a
// blue question mark (inputs missing), white on a round badge.
void drawWarning(Canvas& c) { exclamationBadge(c, kRed, kRed, kPaper); }

void drawMissing(Canvas& c) { questionBadge(c, kBlue, kPaper); }

// Shares that were rewritten to add up: a blue circle with an equals sign.
void drawShares(Canvas& c) {
  filledCircle(c, 7.5, 7.5, 7, kBlue, kBlue);
  c.fillBox(4, 5, 11, 6, kPaper);
  c.fillBox(4, 9, 11, 10, kPaper);
}

// A value that is only shown: a padlock.
void drawLock(Canvas& c) {
  c.fillBox(5, 2, 10, 3, kGrey);
  c.fillBox(4, 3, 5, 7, kGrey);
  c.fillBox(10, 3, 11, 7, kGrey);
  c.fillBox(3, 7, 12, 14, kYellow);
  c.line(3, 7, 12, 7, kOrange);
  c.line(3, 14, 12, 14, kOrange);
  c.fillBox(7, 9, 8, 12, kInk);
}

// The unheated-space page's items: one included in the calculation (a green tick) and one left out
// (an empty grey square).
void drawItemIncluded(Canvas& c) {
  c.setDrawWidth(2);
  c.line(3, 8, 6, 11, kGreen);
  c.line(6, 11, 12, 4, kGreen);
  c.setDrawWidth(1);
}

// A magnifying glass: the zone page's buttons that show a quantity's course over a day.
void drawMagnifier(Canvas& c) {
  filledCircle(c, 6, 6, 4.5, kInk, kSky);
  c.line(4, 4, 5, 3, kPaper);
  c.setDrawWidth(2);
  c.line(9.5, 9.5, 13.5, 13.5, kInk);
  c.setDrawWidth(1);
}

void drawItemExcluded(Canvas& c) {
  c.fillBox(3, 3, 12, 12, kPaper);
  c.box(3, 3, 12, 12, kGrey);
}

// The zone list's marks: a complete zone (yellow disc), an incomplete one (an outlined disc with a
// green exclamation mark), a faulty one (the same with a red mark) and one left out of the balance
// (a grey disc crossed in red).
void drawZoneComplete(Canvas& c) { filledCircle(c, 7.5, 7.5, 6, kOrange, kYellow); }

void drawZoneMarked(Canvas& c, Color mark) {
  filledCircle(c, 7.5, 7.5, 6.5, kInk, kPaper);
  c.fillBox(7, 3, 8, 9, mark);
  c.fillBox(7, 11, 8, 12, mark);
}

void drawZoneExcluded(Canvas& c) {
  filledCircle(c, 7.5, 7.5, 6, kGrey, kLightGrey);
  c.setDrawWidth(2);
  c.line(3, 3, 12, 12, kRed);
  c.line(12, 3, 3, 12, kRed);
  c.setDrawWidth(1);
}

// The zone page's system tabs: the kind of system in colour while the zone has it, in grey while
// the tab is closed.
void drawRadiator(Canvas& c, bool on) {
  const Color body = on ? kRed : kGrey;
  for (int x : {2, 6, 10}) c.fillBox(x, 3, x + 2, 12, body);
  c.fillBox(1, 13, 14, 14, on ? kInk : kLightGrey);
  c.fillBox(1, 1, 14, 2, on ? kInk : kLightGrey);
}

void drawAirFlow(Canvas& c, bool on) {
  const Color air = on ? kBlue : kGrey;
  for (int y : {3, 7, 11}) {
    c.fillBox(1, y, 11, y + 1, air);
    c.line(11, y - 2, 14, y, air);
    c.line(14, y + 1, 11, y + 3, air);
  }
}

void drawDrop(Canvas& c, bool on) {
  const Color water = on ? kOrange : kGrey;
  filledCircle(c, 7.5, 10, 4.5, water, water);
  for (int y = 1; y <= 8; ++y) {
    const int half = (y + 1) / 3;
    c.fillBox(7 - half, y, 8 + half, y, water);
  }
  c.fillBox(5, 9, 6, 11, kPaper);
}

void drawSnowflake(Canvas& c, bool on) {
  const Color ice = on ? kSky : kLightGrey;
  const Color edge = on ? kBlue : kGrey;
  c.fillBox(7, 1, 8, 14, edge);
  c.line(2, 4, 13, 11, edge);
  c.line(2, 11, 13, 4, edge);
  c.line(3, 4, 13, 10, ice);
  c.line(3, 11, 13, 5, ice);
  for (int y : {1, 14}) c.fillBox(5, y, 10, y, edge);
}

// The graphics window's buttons: units, quantities, legend, title and the statistics key.

// Letters of a 3x5 pixel alphabet (M and W are 5 wide), drawn pixel by pixel so that the pictures
// need no font of the machine. '#' is ink.
struct Glyph {
  char letter;
  const char* rows[5];
};

constexpr Glyph kGlyphs[] = {
    {'G', {"###", "#..", "#.#", "#.#", "###"}}, {'J', {"..#", "..#", "..#", "#.#", "###"}},
    {'M', {"#...#", "##.##", "#.#.#", "#...#", "#...#"}}, {'W', {"#...#", "#...#", "#.#.#", "##.##", "#...#"}},
    {'h', {"#..", "#..", "###", "#.#", "#.#"}}, {'k', {"#..", "#.#", "##.", "#.#", "#.#"}},
    {'m', {"...", "...", "###", "###", "#.#"}}, {'2', {"###", "..#", "###", "#..", "###"}},
    {'Q', {"###", "#.#", "#.#", "###", "..#"}}, {'F', {"###", "#..", "##.", "#..", "#.."}},
    {'P', {"###", "#.#", "###", "#..", "#.."}}, {'C', {"###", "#..", "#..", "#..", "###"}},
    {'O', {"###", "#.#", "#.#", "#.#", "###"}}, {'/', {"..#", "..#", ".#.", "#..", "#.."}}};

const Glyph* glyphOf(char letter) {
  for (const Glyph& g : kGlyphs)
    if (g.letter == letter) return &g;
  return nullptr;
}

int glyphWidth(char letter) {
  const Glyph* g = glyphOf(letter);
  return g ? static_cast<int>(std::string(g->rows[0]).size()) : 0;
}

// Writes the text with its top-left corner at (left, top), each pixel of a glyph `scale` pixels
// wide and high, one blank pixel column between letters.
void pixelText(Canvas& c, int left, int top, std::string_view text, Color ink, int scale = 1) {
  int x = left;
  for (char letter : text) {
    const Glyph* g = glyphOf(letter);
    if (!g) continue;
    for (int row = 0; row < 5; ++row)
      for (int col = 0; g->rows[row][col]; ++col)
        if (g->rows[row][col] == '#')
          c.fillBox(x + col * scale, top + row * scale, x + col * scale + scale - 1, top + row * scale + scale - 1, ink);
    x += (glyphWidth(letter) + 1) * scale;
  }
}

// The text centred across the picture.
void centredText(Canvas& c, int top, std::string_view text, Color ink, int scale = 1) {
  int width = -scale;
  for (char letter : text) width += (glyphWidth(letter) + 1) * scale;
  pixelText(c, (kSize - width) / 2, top, text, ink, scale);
}

void drawGJ(Canvas& c) { centredText(c, 3, "GJ", kBlue, 2); }
void drawMWh(Canvas& c) {
  centredText(c, 5, "MWh", kBlue);
  c.line(1, 12, 14, 12, kBlue);
}
void drawKWhPerM2(Canvas& c) {
  centredText(c, 1, "kWh", kBlue);
  c.line(2, 7, 13, 7, kInk);
  centredText(c, 9, "m2", kBlue);
}
void drawQF(Canvas& c) { centredText(c, 3, "QF", kOrange, 2); }
void drawQP(Canvas& c) { centredText(c, 3, "QP", kBrick, 2); }
void drawCO2(Canvas& c) {
  filledCircle(c, 7.5, 7.5, 7, kGrey, kLightGrey);
  centredText(c, 5, "CO2", kInk);
}

// A legend: three coloured swatches, each with its text line.
void drawLegend(Canvas& c) {
  c.fillBox(1, 1, 14, 14, kPaper);
  c.box(1, 1, 14, 14, kInk);
  const Color swatches[] = {kBlue, kRed, kGreen};
  for (int i = 0; i < 3; ++i) {
    const int y = 3 + 4 * i;
    c.fillBox(3, y, 5, y + 2, swatches[i]);
    c.line(7, y + 1, 12, y + 1, kGrey);
  }
}

// A title: a heavy line over a small bar chart.
void drawTitle(Canvas& c) {
  c.fillBox(2, 1, 13, 3, kInk);
  c.fillBox(3, 9, 5, 14, kBlue);
  c.fillBox(7, 6, 9, 14, kRed);
  c.fillBox(11, 11, 13, 14, kGreen);
  c.line(1, 14, 14, 14, kInk);
}

// Statistics: a sum sign.
void drawStatistics(Canvas& c) {
  c.fillBox(3, 2, 12, 3, kInk);
  c.fillBox(3, 12, 12, 13, kInk);
  for (int k = 0; k < 4; ++k) {
    c.fillBox(4 + k, 4 + k, 5 + k, 4 + k, kInk);
    c.fillBox(4 + k, 11 - k, 5 + k, 11 - k, kInk);
  }
  c.fillBox(11, 4, 12, 4, kInk);
  c.fillBox(11, 11, 12, 11, kInk);
}

// The start dialog's list views: four large icons, small icons with their names, rows of details.
void drawLargeIcons(Canvas& c) {
  for (const auto [x, y] : {std::pair{1, 1}, std::pair{9, 1}, std::pair{1, 9}, std::pair{9, 9}}) {
    c.fillBox(x, y, x + 5, y + 5, kBlue);
    c.box(x, y, x + 5, y + 5, kInk);
  }
}

void drawSmallIcons(Canvas& c) {
  for (int column : {0, 8}) {
    for (int row : {1, 6, 11}) {
      c.fillBox(column + 1, row, column + 3, row + 2, kBlue);
      c.box(column + 1, row, column + 3, row + 2, kInk);
      c.line(column + 5, row + 1, column + 7, row + 1, kInk);
    }
  }
}

void drawDetails(Canvas& c) {
  for (int row : {2, 6, 10, 14}) {
    c.fillBox(1, row - 1, 2, row, kBlue);
    c.line(4, row, 8, row, kInk);
    c.line(10, row, 14, row, kInk);
  }
}

constexpr ToolbarImage kImages[] = {
    {"NEW", drawNew},           {"NEW2", drawNew2},          {"OPEN", drawOpen},
    {"VOLBY2", drawOptions},    {"KATMAT", drawMaterials},   {"KATKCE", drawConstructions},
    {"KATMOST", drawBridges},   {"KATTEP", drawTemperatures}, {"KATHOUR", drawHourlyClimate},
    {"KATUZIV", drawUsage},     {"KATFV", drawPhotovoltaics}, {"COMP", drawEvaluation},
    {"REQ", drawRequirements},  {"HELP", drawHelp},          {"WEB", drawWeb},
    {"BLOG", drawBlog},
    // the start dialog's views of the task list
    {"ICON", drawLargeIcons},   {"SMALLICON", drawSmallIcons}, {"REPORT", drawDetails},
    {"SAVE", drawSave},         {"PRINT", drawPrint},        {"BOLD", drawBold},
    {"ITALIC", drawItalic},     {"UNDERLINE", drawUnderline}, {"LEFT", drawLeft},
    {"CENTER", drawCenter},     {"RIGHT", drawRight},        {"CUT", drawCut},
    {"COPY", drawNew2},         {"PASTE", drawPaste},        {"CSN", drawEvaluation},
    // the evaluation module's
    {"PROP", drawPageSetup},
    // the graphics window's
    {"GJ", drawGJ},             {"MWH", drawMWh},            {"KW", drawKWhPerM2},
    {"QF", drawQF},             {"QP", drawQP},              {"CO2", drawCO2},
    {"LEGEND", drawLegend},     {"TITLE", drawTitle},        {"STAT", drawStatistics},
    // the usage-profile page's tab marks
    {"WARN", drawWarning},      {"MISSING", drawMissing},
    // the zone page's tank tabs: rewritten coverage shares
    {"SHARES", drawShares},
    // the source dialogs' read-only values
    {"LOCK", drawLock},
    // the zone page's system tabs, open and closed
    {"HEAT", [](Canvas& c) { drawRadiator(c, true); }},    {"HEATOFF", [](Canvas& c) { drawRadiator(c, false); }},
    {"AIR", [](Canvas& c) { drawAirFlow(c, true); }},      {"AIROFF", [](Canvas& c) { drawAirFlow(c, false); }},
    {"WATER", [](Canvas& c) { drawDrop(c, true); }},       {"WATEROFF", [](Canvas& c) { drawDrop(c, false); }},
    {"COOL", [](Canvas& c) { drawSnowflake(c, true); }},   {"COOLOFF", [](Canvas& c) { drawSnowflake(c, false); }},
    // the zone list's marks
    {"ZONEOK", drawZoneComplete},
    {"ZONEINC", [](Canvas& c) { drawZoneMarked(c, kGreen); }},
    {"ZONEERR", [](Canvas& c) { drawZoneMarked(c, kRed); }},
    {"ZONEOFF", drawZoneExcluded},
    // the unheated-space page's items, in and out of the calculation
    {"INCLUDED", drawItemIncluded},
    {"EXCLUDED", drawItemExcluded},
    // the zone page's day-course buttons
    {"ZOOM", drawMagnifier}};

platform::draw::Image render(const ToolbarImage& image) {
  Canvas canvas({kSize, kSize});
  canvas.setScaleMode(platform::draw::ScaleMode::Pixels);
  canvas.setBackColor(kMask);
  image.draw(canvas);
  return platform::draw::SoftwareRasterizer().render(canvas.displayList());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_toolbar_images <folder>\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  for (const std::span<const ToolbarImage> set :
       {std::span<const ToolbarImage>(kImages), toolbar_images::TreePictures(), toolbar_images::ResultPanelPictures()}) {
    for (const ToolbarImage& image : set) {
      const std::filesystem::path file = folder / (std::string(image.key) + ".bmp");
      if (!platform::draw::saveBmp(render(image), file)) {
        std::fprintf(stderr, "cannot write %s\n", file.string().c_str());
        return 1;
      }
    }
  }
  return 0;
}
