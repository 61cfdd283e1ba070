// legend_panels.cpp: preparing a legend panel, its lines and the legends the drawn charts share.
#include "graphics/charts/legend_panels.h"

#include <algorithm>
#include <array>

#include "common/number_format.h"
#include "graphics/graphics_strings.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace graphics {
namespace {

namespace draw = platform::draw;

constexpr draw::Color kBlack = draw::rgb(0, 0, 0);
constexpr draw::Color kWhite = draw::rgb(255, 255, 255);
constexpr double kLegendRight = 98;  // the rules' right end
constexpr double kTitleRuleY = 50;   // the rule under the building's name

void FilledBox(vbf::PictureBox& panel, double x1, double y1, double x2, double y2, draw::Color colour) {
  panel.canvas().fillBox(x1, y1, x2, y2, colour);
}

}  // namespace

double FitFontSize(draw::Canvas& canvas, double target) {
  const double keptSize = canvas.fontSize();
  const draw::ScaleMode keptMode = canvas.scaleMode();
  const double keptLeft = canvas.scaleLeft(), keptTop = canvas.scaleTop();
  const double keptWidth = canvas.scaleWidth(), keptHeight = canvas.scaleHeight();
  // The target in points: the current scale's height converted through the canvas's pixels.
  const double targetPoints = canvas.heightToPixels(target) * canvas.twipsPerPixel() / draw::kTwipsPerPoint;
  canvas.setFontSize(targetPoints);
  double candidate = canvas.fontSize();
  do {
    if (canvas.fontSize() < candidate) candidate = canvas.fontSize();
    candidate -= 0.5;
    canvas.setFontSize(candidate);
  } while (candidate > 1 && canvas.textHeight("A") > target);
  const double fitted = canvas.fontSize();
  canvas.setFontSize(keptSize);
  if (keptMode == draw::ScaleMode::User) {
    canvas.scale(keptLeft, keptTop, keptWidth, keptHeight);
  } else {
    canvas.setScaleMode(keptMode);
  }
  return fitted;
}

void PrepareLegendPanel(vbf::PictureBox& panel, bool clear) {
  draw::Canvas& canvas = panel.canvas();
  canvas.setPicture(nullptr);
  if (clear) canvas.cls();
  canvas.resetScale();
  canvas.setFontName("MS Sans Serif");
  canvas.setFontSize(FitFontSize(canvas, panel.height() / 15.0));
  canvas.scale(0, 0, 100, 500);
  canvas.setBackColor(kWhite);
  canvas.setForeColor(kBlack);
  canvas.setDrawWidth(1);
}

std::string LegendTitle(std::string_view name) { return platform::text::to_upper(name); }

std::string LegendTitleTrimmed(std::string_view name) {
  return platform::text::to_upper(platform::text::trim_blanks(name));
}

namespace {

double LineY(draw::Canvas& canvas, double line) { return line == 0 ? 5 : line * canvas.textHeight("zk"); }

// Lowers the canvas's type in steps of half a point while `tooLarge` holds and the type is above
// `floor`. The steps count down on their own: a size the font system rounds back up (whole pixels at
// a low resolution) cannot hold the loop.
template <class Pred>
void ShrinkWhile(draw::Canvas& canvas, double floor, Pred tooLarge) {
  for (double size = canvas.fontSize() - 0.5; size > 0 && canvas.fontSize() > floor && tooLarge(); size -= 0.5)
    canvas.setFontSize(size);
}

// The text at (x, y) in the panel's type, or smaller when it would run past the rules' end.
void PrintFitted(draw::Canvas& canvas, double x, double y, std::string_view text) {
  const double kept = canvas.fontSize();
  ShrinkWhile(canvas, 1, [&] { return x + canvas.textWidth(text) > kLegendRight; });
  canvas.setCurrentX(x);
  canvas.setCurrentY(y);
  canvas.print(text);
  canvas.setFontSize(kept);
}

// The blank that breaks the text into the two lines of least width; npos when it has none inside.
std::size_t BalancedBlank(draw::Canvas& canvas, std::string_view text) {
  std::size_t best = std::string_view::npos;
  double bestWidth = 0;
  for (std::size_t i = 1; i + 1 < text.size(); ++i) {
    if (text[i] != ' ') continue;
    const double width = std::max(canvas.textWidth(platform::text::trim_blanks(text.substr(0, i))),
                                  canvas.textWidth(platform::text::trim_blanks(text.substr(i + 1))));
    if (best == std::string_view::npos || width < bestWidth) {
      best = i;
      bestWidth = width;
    }
  }
  return best;
}

}  // namespace

void PrintLegendLine(vbf::PictureBox& panel, double x, double line, std::string_view text) {
  draw::Canvas& canvas = panel.canvas();
  PrintFitted(canvas, x, LineY(canvas, line), text);
}

void LegendRule(vbf::PictureBox& panel, double y) { panel.canvas().line(2, y, kLegendRight, y, kBlack); }

// The building's whole name above the first rule: on one line when it fits, else in whichever is
// larger, one line in a type small enough or two lines broken at a blank that share the room above
// the rule; the legend's type is kept afterwards.
void PrintLegendTitle(vbf::PictureBox& panel, double x, double line, std::string_view title) {
  draw::Canvas& canvas = panel.canvas();
  const double top = LineY(canvas, line);
  const double kept = canvas.fontSize();
  auto fits = [&](std::string_view text) { return x + canvas.textWidth(text) <= kLegendRight; };
  if (fits(title)) {
    PrintFitted(canvas, x, top, title);
    return;
  }
  ShrinkWhile(canvas, 1, [&] { return !fits(title); });
  const double oneLine = canvas.fontSize();
  canvas.setFontSize(kept);
  const std::size_t blank = BalancedBlank(canvas, title);
  if (blank != std::string_view::npos) {
    const std::string_view first = platform::text::trim_blanks(title.substr(0, blank));
    const std::string_view second = platform::text::trim_blanks(title.substr(blank + 1));
    const double room = kTitleRuleY - 2 - top;
    ShrinkWhile(canvas, oneLine,
                [&] { return 2 * canvas.textHeight("Ag") > room || !fits(first) || !fits(second); });
    if (canvas.fontSize() > oneLine) {
      const double lineHeight = canvas.textHeight("Ag");
      PrintFitted(canvas, x, top, first);
      PrintFitted(canvas, x, top + lineHeight, second);
      canvas.setFontSize(kept);
      return;
    }
  }
  canvas.setFontSize(oneLine);
  PrintFitted(canvas, x, top, title);
  canvas.setFontSize(kept);
}

void DrawLegendHead(vbf::PictureBox& panel, std::string_view buildingName) {
  PrepareLegendPanel(panel);
  PrintLegendTitle(panel, 5, 0.2, LegendTitle(buildingName));
  LegendRule(panel, kTitleRuleY);
}

void DrawLegendHeadAt2(vbf::PictureBox& panel, std::string_view buildingName) {
  PrepareLegendPanel(panel);
  PrintLegendTitle(panel, 2, 0, LegendTitle(buildingName));
  LegendRule(panel, kTitleRuleY);
}

void DrawDeliveredEnergyLegend(vbf::PictureBox& panel, std::string_view buildingName) {
  struct Entry {
    int text;
    double line;
    bool box;
    draw::Color colour;
  };
  static constexpr std::array<Entry, 8> kEntries{{
      {340, 2.2, false, {}},
      {341, 4, true, draw::rgb(214, 26, 70)},
      {342, 5.5, true, draw::rgb(35, 106, 185)},
      {343, 7.1, true, draw::rgb(253, 220, 34)},
      {344, 8.6, true, draw::rgb(52, 9, 19)},
      {345, 10.1, true, draw::rgb(160, 196, 238)},
      {346, 11.1, false, {}},
      {347, 12.1, false, {}},
  }};
  DrawLegendHead(panel, buildingName);
  double boxTop = 130;
  for (const Entry& e : kEntries) {
    if (e.box) {
      FilledBox(panel, 5, boxTop, 15, boxTop + 20, e.colour);
      boxTop += 50;
    }
    PrintLegendLine(panel, e.text == 340 ? 5 : 20, e.line, gs(e.text));
  }
}

void DrawPrimaryEnergyLegend(vbf::PictureBox& panel, std::string_view buildingName, float annualKWh, bool reference,
                             char decimalSeparator) {
  DrawLegendHead(panel, buildingName);
  PrintLegendLine(panel, 5, 3, gs(513));
  PrintLegendLine(panel, 5, 4.3, gs(514));
  PrintLegendLine(panel, 5, 5.6,
                  gs(515) + " " + common::FormatPattern(annualKWh / 1000.0, "###0.0", decimalSeparator) + " MWh");
  if (!reference) return;
  PrintLegendLine(panel, 5, 7, gs(516));
  PrintLegendLine(panel, 5, 8.3, gs(517));
  PrintLegendLine(panel, 5, 9.6, gs(518));
}

void DrawHeatFlowLegendFrame(vbf::PictureBox& panel, std::string_view buildingName) {
  PrepareLegendPanel(panel, false);
  PrintLegendTitle(panel, 2, 0, LegendTitleTrimmed(buildingName));
  LegendRule(panel, 50);
  PrintLegendLine(panel, 2, 2, gs(52));
  LegendRule(panel, 110);
}

std::string DayDateText(int day, bool atStart) {
  static constexpr std::array<int, 12> kMonthStart{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  const std::string time = atStart ? " 0:00" : " 24:00";
  const int d = day + 1;
  if (d < 1) return time;
  int month = 12;
  while (month > 1 && d <= kMonthStart[static_cast<std::size_t>(month - 1)]) --month;
  const int dayOfMonth = d - kMonthStart[static_cast<std::size_t>(month - 1)];
  return std::to_string(dayOfMonth) + ". " + std::to_string(month) + "." + time;
}

}  // namespace graphics
