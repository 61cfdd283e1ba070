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
constexpr std::size_t kTitleCharacters = 20;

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

std::string LegendTitle(std::string_view name) {
  if (platform::text::character_count(name) <= kTitleCharacters) return platform::text::to_upper(name);
  return platform::text::to_upper(platform::text::first_characters(name, kTitleCharacters)) + "...";
}

std::string LegendTitleTrimmed(std::string_view name) {
  if (platform::text::character_count(platform::text::trim_blanks(name)) <= kTitleCharacters) return platform::text::to_upper(name);
  return platform::text::to_upper(platform::text::trim_blanks(platform::text::first_characters(platform::text::trim_blanks(name), kTitleCharacters))) + "...";
}

void PrintLegendLine(vbf::PictureBox& panel, double x, double line, std::string_view text) {
  draw::Canvas& canvas = panel.canvas();
  canvas.setCurrentX(x);
  canvas.setCurrentY(line == 0 ? 5 : line * canvas.textHeight("zk"));
  canvas.print(text);
}

void LegendRule(vbf::PictureBox& panel, double y) { panel.canvas().line(2, y, 98, y, kBlack); }

// The building's name on its line: in a smaller type when its capitals would run past the panel's
// right edge (the rules' end), so that the whole title is seen; the legend's type is kept afterwards.
void PrintLegendTitle(vbf::PictureBox& panel, double x, double line, std::string_view title) {
  draw::Canvas& canvas = panel.canvas();
  const double kept = canvas.fontSize();
  canvas.setCurrentX(x);
  canvas.setCurrentY(line == 0 ? 5 : line * canvas.textHeight("zk"));
  while (canvas.fontSize() > 1 && x + canvas.textWidth(title) > 98) canvas.setFontSize(canvas.fontSize() - 0.5);
  canvas.print(title);
  canvas.setFontSize(kept);
}

void DrawLegendHead(vbf::PictureBox& panel, std::string_view buildingName) {
  PrepareLegendPanel(panel);
  PrintLegendTitle(panel, 5, 0.2, LegendTitle(buildingName));
  LegendRule(panel, 50);
}

void DrawLegendHeadAt2(vbf::PictureBox& panel, std::string_view buildingName) {
  PrepareLegendPanel(panel);
  PrintLegendTitle(panel, 2, 0, LegendTitle(buildingName));
  LegendRule(panel, 50);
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
