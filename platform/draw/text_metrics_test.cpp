// text_metrics_test.cpp: the built-in metric is fixed, whole-pixel and covers Czech text.
#include "platform/draw/text_metrics.h"

#include <gtest/gtest.h>

#include "platform/draw/canvas.h"

namespace platform::draw {
namespace {

// The cases are chosen near rounding limits, so that rounding the whole line instead of each
// character would change several of the results.
TEST(BuiltinTextMetrics, KnownWidthsAndHeightsInWholePixels) {
  const TextMetrics& m = builtinTextMetrics();
  Font regular;
  Font bold;
  bold.bold = true;
  struct Case {
    const Font* font;
    double em;
    const char* text;
    double width;
  };
  const Case cases[] = {
      {&regular, 11, "A", 7},        // 667/1000 × 11 = 7.3
      {&regular, 11, "zk", 12},      // 5.5 + 5.5, each rounded up
      {&regular, 11, "1000", 24},    // four digits of 6.1
      {&regular, 8, "Leden", 20},    // five advances of 4.4, each rounded down
      {&bold, 11, "zk", 12},
      {&bold, 11, "b", 7},           // bold b is wider than regular (6)
      {&regular, 11, "b", 6},
      {&regular, 11, "", 0},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(m.lineWidth(*c.font, c.em, c.text), c.width) << c.text << " at " << c.em;
  EXPECT_DOUBLE_EQ(m.lineHeight(regular, 11), 12);  // 10 ascent + 2 descent
  EXPECT_DOUBLE_EQ(m.lineHeight(regular, 8), 9);    // 7 + 2
}

TEST(BuiltinTextMetrics, AccentedLettersMeasureAsTheirBaseAndBadBytesDoNotStopIt) {
  const TextMetrics& m = builtinTextMetrics();
  Font f;
  // Equality holds only while each accented letter here has an entry in kBaseLetters; one without
  // would fall back to the default advance.
  EXPECT_DOUBLE_EQ(m.lineWidth(f, 11, "Žluťoučký kůň"), m.lineWidth(f, 11, "Zlutoucky kun"));
  EXPECT_DOUBLE_EQ(m.lineWidth(f, 11, "PŘÍPRAVA"), m.lineWidth(f, 11, "PRIPRAVA"));
  // The lone lead byte counts as one character of default advance, 6 pixels at this size.
  EXPECT_GT(m.lineWidth(f, 11, "a\xC3"), m.lineWidth(f, 11, "a"));    // cut sequence
  // Neither byte can start a sequence, so each counts as a character of its own.
  EXPECT_GT(m.lineWidth(f, 11, "\xFF\xFE"), 0);                        // not UTF-8 at all
}

TEST(BuiltinTextMetrics, CanvasMeasuresTheSameTextTheSameInEveryScale) {
  Canvas a({143, 208});
  Canvas b({143, 208});
  const char* text = "- přípravu teplé vody";
  EXPECT_EQ(a.textWidth(text), b.textWidth(text));
  // Measured directly with the canvas's own font and em, giving the pixel width that the scales
  // below must convert.
  double px = builtinTextMetrics().lineWidth(a.font(), a.fontEmPixels(), text);
  // At 96 dpi a pixel is 1440 / 96 = 15 twips, and in points 72 / 96 = 0.75.
  EXPECT_DOUBLE_EQ(a.textWidth(text), px * 15);  // twips
  a.setScaleMode(ScaleMode::Points);
  EXPECT_DOUBLE_EQ(a.textWidth(text), px * 0.75);
  a.scale(0, 0, 100, 500);
  // With a custom scale the unit depends on the canvas: 100 units across 143 pixels, and
  // separately 500 units down 208 pixels for the height.
  EXPECT_DOUBLE_EQ(a.textWidth(text), px * 100 / 143);
  // 12 is the line height at an em of 11 pixels, which is 8.25 points at 96 dpi.
  EXPECT_DOUBLE_EQ(a.textHeight("zk"), 12 * 500 / 208.0);
}

}  // namespace
}  // namespace platform::draw
