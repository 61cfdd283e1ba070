// canvas_test.cpp: scale mapping, font size read-back and the display list of small drawings.
#include "platform/draw/canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace platform::draw {
namespace {

// Exercises Canvas without a window: a test sets scale and state, draws, then reads the outcome
// from the conversions or the recorded display list. The constructor already records a ClearOp at
// index 0, so drawings start at index 1, or at 2 once a background picture is set. Tests driven by
// a table build a new canvas for each case, so no state passes from one case to the next. Text is
// measured with the default metrics, so expected heights and widths are mostly compared with other
// measurements instead of fixed numbers.
constexpr double kPi = std::numbers::pi;

template <class Op>
const Op& opAt(const Canvas& c, size_t i) {
  // A wrong index or operation type throws, which GoogleTest reports as a failure of that test.
  // The reference points into the canvas's list, so a later drawing call or cls() may invalidate
  // it.
  return std::get<Op>(c.displayList().ops.at(i));
}

TEST(CanvasScale, UserScaleStretchesEachAxisOverTheInnerArea) {
  struct Case {
    double left, top, width, height, x, y, px, py;
  };
  // The axes have different factors, 516 / 1000 = 0.516 and 303 / 600 = 0.505, so a mix-up of
  // width and height shows in the results.
  const Case cases[] = {
      {0, 0, 1000, 600, 1000, 600, 516, 303},  // year chart: corners meet the pixel edges
      {0, 0, 1000, 600, 500, 300, 258, 151.5},
      {0, 0, 100, 500, 50, 250, 258, 151.5},   // legend panel
      {10, 20, 100, 500, 10, 20, 0, 0},        // origin moved
      {10, 20, 100, 500, 110, 520, 516, 303},
  };
  for (const Case& c : cases) {
    Canvas canvas({516, 303});
    canvas.scale(c.left, c.top, c.width, c.height);
    EXPECT_EQ(canvas.scaleMode(), ScaleMode::User);
    PointPx p = canvas.toPixels(c.x, c.y);
    EXPECT_DOUBLE_EQ(p.x, c.px) << c.width << "x" << c.height;
    EXPECT_DOUBLE_EQ(p.y, c.py) << c.width << "x" << c.height;
    // Converting back must return the starting position, moved origin included.
    EXPECT_DOUBLE_EQ(canvas.fromPixelsX(p.x), c.x);
    EXPECT_DOUBLE_EQ(canvas.fromPixelsY(p.y), c.y);
  }
}

TEST(CanvasScale, FixedModesMeasureTheAreaInTheirUnitAtTheCanvasDpi) {
  struct Case {
    double dpi;
    ScaleMode mode;
    double width, height;
  };
  // The factors are 1440 / 96 = 15 twips, 72 / 96 = 0.75 points and 1440 / 120 = 12 twips per
  // pixel.
  const Case cases[] = {
      {96, ScaleMode::Twips, 516 * 15.0, 303 * 15.0},
      {96, ScaleMode::Points, 516 * 0.75, 303 * 0.75},
      {96, ScaleMode::Pixels, 516, 303},
      {120, ScaleMode::Twips, 516 * 12.0, 303 * 12.0},
  };
  for (const Case& c : cases) {
    Canvas canvas({516, 303}, c.dpi);
    // Leaves the twips default first, so the expected extents can only come from setScaleMode.
    canvas.scale(0, 0, 1000, 600);
    canvas.setScaleMode(c.mode);
    EXPECT_EQ(canvas.scaleLeft(), 0);
    EXPECT_EQ(canvas.scaleTop(), 0);
    EXPECT_DOUBLE_EQ(canvas.scaleWidth(), c.width);
    EXPECT_DOUBLE_EQ(canvas.scaleHeight(), c.height);
  }
}

TEST(CanvasScale, DefaultIsTwipsAndResizingKeepsAUserScale) {
  Canvas canvas({143, 208});
  EXPECT_EQ(canvas.scaleMode(), ScaleMode::Twips);
  EXPECT_DOUBLE_EQ(canvas.scaleHeight(), 208 * 15.0);

  canvas.scale(0, 0, 1000, 600);
  canvas.setPixelSize({1032, 606});
  // 1000 units spanned 143 px before the resize and span 1032 px now; the user scale itself did
  // not move.
  EXPECT_DOUBLE_EQ(canvas.toPixelsX(1000), 1032);
  EXPECT_DOUBLE_EQ(canvas.toPixelsY(600), 606);

  canvas.setScaleMode(ScaleMode::Twips);
  canvas.setPixelSize({100, 100});
  // A fixed unit grows with the area instead: 100 px * 15 = 1500 twips.
  EXPECT_DOUBLE_EQ(canvas.scaleWidth(), 1500);

  canvas.setPixelSize({0, 0});  // an empty area must not make positions infinite
  // The empty area counts as one pixel, which makes the extent 15 twips and keeps both divisions
  // finite.
  EXPECT_TRUE(std::isfinite(canvas.toPixelsX(10)) && std::isfinite(canvas.fromPixelsY(10)));
  canvas.setPixelSize({100, 100});

  canvas.scale(0, 0, 0, 600);  // a zero extent is refused
  // The mode is still twips, which shows that the refusal comes before anything is stored.
  EXPECT_EQ(canvas.scaleMode(), ScaleMode::Twips);
  canvas.setScaleWidth(1000);  // one property switches to a user scale
  EXPECT_EQ(canvas.scaleMode(), ScaleMode::User);
  // The height carries over from the twips scale, 100 px * 15, because the setter replaces only
  // the width.
  EXPECT_DOUBLE_EQ(canvas.scaleHeight(), 1500);
}

TEST(CanvasPicture, HimetricSizeOfAPictureInTwips) {
  // 516 px at 96 dpi: 13,652.5 HiMetric, 7,740 twips (15 twips per pixel).
  EXPECT_DOUBLE_EQ(himetricFromPixels(516, 96), 13652.5);
  EXPECT_NEAR(twipsFromHimetric(himetricFromPixels(516, 96)), 7740, 1e-9);
  // 300 px at 300 dpi are one inch, so the result is 1440 twips although the dpi is not 96.
  EXPECT_NEAR(twipsFromHimetric(himetricFromPixels(300, 300)), 1440, 1e-9);
}

TEST(CanvasFont, SizeReadsBackAsWholePixelsAtTheCanvasDpi) {
  struct Case {
    double dpi, set, readBack, em;
  };
  // 7.1 points at 96 dpi are 9.47 px, rounded to 9, which read back as 6.75. At 120 dpi 8 points
  // are 13.33 px, so 13 and 7.8. Sizes 0.1 and 0 end at the minimum of 1 px, which is 0.75 points.
  const Case cases[] = {
      {96, 8, 8.25, 11}, {96, 8.25, 8.25, 11}, {96, 6, 6, 8},     {96, 7.8, 7.5, 10},
      {96, 7.4, 7.5, 10}, {96, 7.3, 7.5, 10},  {96, 7.1, 6.75, 9}, {96, 0.1, 0.75, 1},
      {96, 0, 0.75, 1},   {120, 8, 7.8, 13},   {120, 6, 6, 10},
  };
  for (const Case& c : cases) {
    Canvas canvas({100, 100}, c.dpi);
    canvas.setFontSize(c.set);
    EXPECT_DOUBLE_EQ(canvas.fontSize(), c.readBack) << c.dpi << " dpi, " << c.set << " pt";
    EXPECT_DOUBLE_EQ(canvas.fontEmPixels(), c.em) << c.dpi << " dpi, " << c.set << " pt";
  }
}

// Fitting a font to a height steps down by half points until the text fits; the read-back size
// must be what the loop sees, or it would never leave a size that rounds up.
TEST(CanvasFont, FittingLoopOverReadBackSizesTerminatesBelowTheTarget) {
  Canvas canvas({143, 208});
  // One fifteenth of 208 * 15 twips is 208 twips; at 20 twips per point that asks for 10.4 points,
  // which reads back as 10.5.
  double target = canvas.scaleHeight() / 15;  // twips
  canvas.setFontSize(target / 20);
  double candidate = canvas.fontSize();
  int rounds = 0;
  do {
    // The read-back size is taken only when it is lower. A size that rounds up, as 7.4 does to
    // 7.5, thus cannot undo the step, and the candidate falls by at least 0.5 a round.
    if (canvas.fontSize() < candidate) candidate = canvas.fontSize();
    candidate -= 0.5;
    canvas.setFontSize(candidate);
    ++rounds;
  } while (candidate > 1 && canvas.textHeight("A") > target);
  // From 10.5 down to 1 in steps of at least 0.5 takes 19 rounds at most, so 50 is a loose limit.
  EXPECT_LT(rounds, 50);
  EXPECT_LE(canvas.textHeight("A"), target);
  // A candidate of 1 or less would read back as 0.75, so this shows that the loop stopped because
  // the text fitted.
  EXPECT_GT(canvas.fontSize(), 1);
}

TEST(CanvasDisplayList, LegendDrawingRecordsPixelOperations) {
  Canvas canvas({143, 208});
  canvas.scale(0, 0, 100, 500);
  // Has to come before the position is set, because changing the background runs cls(), which
  // moves it back to (0, 0).
  canvas.setBackColor(rgb(255, 255, 255));
  canvas.setForeColor(rgb(0, 0, 0));
  canvas.setCurrentX(5);
  canvas.setCurrentY(5);
  canvas.print("BUDOVA");
  // Kept now because line and fillBox move the current position.
  double afterPrintY = canvas.currentY();
  canvas.line(2, 50, 98, 50, rgb(0, 0, 0));
  canvas.fillBox(5, 130, 15, 150, rgb(214, 26, 70));

  const DisplayList& list = canvas.displayList();
  EXPECT_EQ(list.size, (PixelSize{143, 208}));
  ASSERT_EQ(list.ops.size(), 4u);
  EXPECT_EQ(opAt<ClearOp>(canvas, 0).color, rgb(255, 255, 255));

  const TextOp& text = opAt<TextOp>(canvas, 1);
  EXPECT_EQ(text.text, "BUDOVA");
  // 5 * 143 / 100 = 7.15 across and 5 * 208 / 500 = 2.08 down.
  EXPECT_NEAR(text.topLeft.x, 7.15, 1e-9);
  EXPECT_NEAR(text.topLeft.y, 2.08, 1e-9);
  EXPECT_EQ(text.font.name, "MS Sans Serif");
  EXPECT_DOUBLE_EQ(text.font.size, 8.25);
  EXPECT_EQ(text.color, rgb(0, 0, 0));
  EXPECT_DOUBLE_EQ(afterPrintY, 5 + canvas.textHeight("BUDOVA"));

  const LineOp& line = opAt<LineOp>(canvas, 2);
  // One unit is 1.43 px across and 0.416 px down, so 2, 98 and 50 become 2.86, 140.14 and 20.8.
  EXPECT_NEAR(line.from.x, 2.86, 1e-9);
  EXPECT_NEAR(line.to.x, 140.14, 1e-9);
  EXPECT_NEAR(line.from.y, 20.8, 1e-9);
  EXPECT_NEAR(line.to.y, 20.8, 1e-9);
  EXPECT_EQ(line.width, 1);

  const BoxOp& box = opAt<BoxOp>(canvas, 3);
  EXPECT_EQ(box.fill, rgb(214, 26, 70));
  EXPECT_EQ(box.color, rgb(214, 26, 70));
  EXPECT_DOUBLE_EQ(canvas.currentX(), 15);
  EXPECT_DOUBLE_EQ(canvas.currentY(), 150);
}

TEST(CanvasDisplayList, BackColorAndClsClearTheListAndResolveSystemColours) {
  Canvas canvas({80, 80});
  EXPECT_EQ(opAt<ClearOp>(canvas, 0).color, rgb(192, 192, 192));  // button face
  canvas.line(0, 0, 100, 100, syscolor::WindowText);
  EXPECT_EQ(opAt<LineOp>(canvas, 1).color, rgb(0, 0, 0));

  canvas.setBackColor(syscolor::Window);
  // Only the new ClearOp is left; the line drawn before is gone.
  ASSERT_EQ(canvas.displayList().ops.size(), 1u);
  EXPECT_EQ(opAt<ClearOp>(canvas, 0).color, rgb(255, 255, 255));

  auto picture = std::make_shared<Image>(PixelSize{10, 5}, rgb(1, 2, 3));
  canvas.setPicture(picture);
  // Gives cls() something to remove, so the count of 2 below means background and picture alone.
  canvas.line(0, 0, 1, 1, rgb(0, 0, 0));
  canvas.cls();  // back to the background and its picture
  ASSERT_EQ(canvas.displayList().ops.size(), 2u);
  // The canvas is in twips, yet the size is the image's own 10 by 5 px: a background picture
  // ignores the scale.
  EXPECT_EQ(opAt<PictureOp>(canvas, 1).size, (PointPx{10, 5}));
  EXPECT_EQ(canvas.currentX(), 0);
}

TEST(CanvasDisplayList, ClosedFiguresFillOnlyWithASolidFillStyle) {
  Canvas canvas({100, 100});
  canvas.setScaleMode(ScaleMode::Pixels);
  canvas.setFillColor(rgb(10, 20, 30));
  canvas.setDrawWidth(2);
  canvas.box(1, 1, 10, 10, rgb(0, 0, 0));
  // The box at index 1 was recorded under the default transparent style and stays unfilled, as the
  // fill is settled when the figure is recorded.
  canvas.setFillStyle(FillStyle::Solid);
  canvas.box(1, 1, 10, 10, rgb(0, 0, 0));
  canvas.circle(50, 50, 20, rgb(0, 0, 0));
  canvas.setDrawWidth(0);

  EXPECT_FALSE(opAt<BoxOp>(canvas, 1).fill.has_value());
  EXPECT_EQ(opAt<BoxOp>(canvas, 2).fill, rgb(10, 20, 30));
  // The width of 2 was stored with the box, so setDrawWidth(0) afterwards does not alter it.
  EXPECT_EQ(opAt<BoxOp>(canvas, 2).width, 2);
  EXPECT_EQ(opAt<CircleOp>(canvas, 3).fill, rgb(10, 20, 30));
  EXPECT_FALSE(opAt<CircleOp>(canvas, 3).sector);
  EXPECT_EQ(canvas.drawWidth(), 1);  // pens are at least one pixel
}

TEST(CanvasDisplayList, SectorAnglesRunCounterClockwiseFromThreeOClock) {
  struct Case {
    double start, end, expectStart, expectEnd;
  };
  // An end of 2π is first reduced to 0, then raised by a whole turn because it is not above the
  // start. A start of -π/2 becomes 3π/2, and its end of 0 becomes 2π.
  const Case cases[] = {
      {0, kPi / 2, 0, kPi / 2},
      {kPi, 2 * kPi, kPi, 2 * kPi},                // ends on a whole turn
      {3 * kPi / 2, kPi / 2, 3 * kPi / 2, 5 * kPi / 2},  // across 3 o'clock
      {-kPi / 2, 0, 3 * kPi / 2, 2 * kPi},
      {1, 1, 1, 1 + 2 * kPi},                      // equal angles: a whole disc
      {0.3 * 6.28318530718, 0.75 * 6.28318530718, 0.3 * 6.28318530718, 0.75 * 6.28318530718},
  };
  for (const Case& c : cases) {
    Canvas canvas({80, 80});
    canvas.scale(0, 0, 1000, 1000);
    canvas.sector(500, 500, 400, rgb(0, 0, 0), c.start, c.end);
    const CircleOp& op = opAt<CircleOp>(canvas, 1);
    EXPECT_TRUE(op.sector);
    EXPECT_NEAR(op.start, c.expectStart, 1e-12) << c.start << ".." << c.end;
    EXPECT_NEAR(op.end, c.expectEnd, 1e-12) << c.start << ".." << c.end;
    // 400 * 80 / 1000 = 32 px.
    EXPECT_DOUBLE_EQ(op.radius, 32);
    EXPECT_EQ(op.centre, (PointPx{40, 40}));
  }
}

TEST(CanvasDisplayList, CircleRadiusIsInHorizontalUnitsAndPicturesStretch) {
  Canvas canvas({516, 303});
  canvas.scale(0, 0, 1000, 600);
  canvas.circle(500, 300, 100, rgb(0, 0, 0));
  // 100 * 516 / 1000 = 51.6; the vertical factor would have given 50.5.
  EXPECT_DOUBLE_EQ(opAt<CircleOp>(canvas, 1).radius, 51.6);

  auto picture = std::make_shared<Image>(PixelSize{4, 4}, rgb(0, 0, 0));
  canvas.paintPicture(picture, 0, 0, 500, 300);
  const PictureOp& op = opAt<PictureOp>(canvas, 2);
  // 500 * 0.516 = 258 and 300 * 0.505 = 151.5, whatever the image's own 4 by 4 px. The reference
  // is read before the next paintPicture call, which could move the list's storage.
  EXPECT_EQ(op.size, (PointPx{258, 151.5}));
  canvas.paintPicture(nullptr, 0, 0, 10, 10);  // nothing to paint
  EXPECT_EQ(canvas.displayList().ops.size(), 3u);
}

TEST(CanvasText, PrintWithoutNewlineContinuesToTheRightAndLinesSplit) {
  Canvas canvas({200, 200});
  canvas.setScaleMode(ScaleMode::Pixels);
  canvas.print("ab", false);
  // In pixel mode a unit is a pixel, so the position after "ab" equals its measured width.
  EXPECT_DOUBLE_EQ(canvas.currentX(), canvas.textWidth("ab"));
  EXPECT_DOUBLE_EQ(canvas.currentY(), 0);

  canvas.cls();
  canvas.print("one\r\ntwo");
  // The background and one TextOp for each of the two lines.
  ASSERT_EQ(canvas.displayList().ops.size(), 3u);
  EXPECT_DOUBLE_EQ(opAt<TextOp>(canvas, 2).topLeft.y, canvas.textHeight("x"));
  EXPECT_DOUBLE_EQ(canvas.currentY(), canvas.textHeight("one\r\ntwo"));
  // Empty text is one line high, so it serves as the unit here.
  EXPECT_DOUBLE_EQ(canvas.textHeight("one\r\ntwo"), 2 * canvas.textHeight(""));
  EXPECT_DOUBLE_EQ(canvas.textWidth("a\nwide line"), canvas.textWidth("wide line"));
}

}  // namespace
}  // namespace platform::draw
