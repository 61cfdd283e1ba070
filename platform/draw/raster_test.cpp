// raster_test.cpp: software rendering of display lists and the 24-bit bitmap file.
#include "platform/draw/raster.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "platform/draw/bmp.h"
#include "platform/draw/canvas.h"

namespace platform::draw {
namespace {

constexpr Color kWhite = rgb(255, 255, 255);
constexpr Color kBlack = rgb(0, 0, 0);
constexpr Color kRed = rgb(255, 0, 0);

// The top byte is widened before the shift, as a promoted int would run into its sign bit from
// 0x80 upwards. Indices are not checked, so tests assert the buffer's size first.
uint32_t le32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint16_t le16(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

// Pixel scale mode makes the coordinates in a test equal to the pixels it later reads, until the
// test sets a scale of its own.
Canvas whiteCanvas(PixelSize size, double dpi = 96) {
  Canvas canvas(size, dpi);
  canvas.setBackColor(kWhite);
  canvas.setScaleMode(ScaleMode::Pixels);
  return canvas;
}

TEST(Bmp, ChartPictureIsExactly516By303WithTheExpectedHeaders) {
  // The resolution must leave no trace in the file: every expected value below is the same for all
  // three.
  for (double dpi : {96.0, 120.0, 144.0}) {
    Canvas canvas(PixelSize{516, 303}, dpi);
    canvas.scale(0, 0, 1000, 600);
    canvas.line(100, 540, 950, 540, kBlack);
    Image image = SoftwareRasterizer().render(canvas.displayList(), {516, 303});
    std::vector<uint8_t> b = encodeBmp(image);
    // 516 pixels take 1548 bytes, already a multiple of 4, so rows need no padding: 1548 * 303 +
    // 54 = 469098. An ASSERT, because the reads below depend on the length.
    ASSERT_EQ(b.size(), 469098u) << dpi;
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(le32(b, 2), 469098u);   // file size
    EXPECT_EQ(le32(b, 6), 0u);        // reserved
    EXPECT_EQ(le32(b, 10), 54u);      // pixel data offset
    EXPECT_EQ(le32(b, 14), 40u);      // information header size
    EXPECT_EQ(le32(b, 18), 516u);     // width
    EXPECT_EQ(le32(b, 22), 303u);     // height, positive: bottom row first
    EXPECT_EQ(le16(b, 26), 1);        // planes
    EXPECT_EQ(le16(b, 28), 24);       // bits per pixel
    EXPECT_EQ(le32(b, 30), 0u);       // no compression
    EXPECT_EQ(le32(b, 34), 469044u);  // 303 rows × 1548 bytes
    // 96 dpi is 96 / 0.0254 = 3779.5, rounded to 3780, and is expected for the 120 and 144 dpi
    // canvases too.
    EXPECT_EQ(le32(b, 38), 3780u);    // pixels per metre
    EXPECT_EQ(le32(b, 42), 3780u);
    EXPECT_EQ(le32(b, 46), 0u);
    EXPECT_EQ(le32(b, 50), 0u);
  }
}

// A width of 3 forces padding: 9 bytes of pixels grow to 12 per row. The two marked pixels sit in
// opposite corners, so swapped rows, columns or channels would all show.
TEST(Bmp, RowsAreBottomFirstBlueGreenRedAndPaddedToFourBytes) {
  Image image({3, 2}, kWhite);
  image.setPixel(0, 0, rgb(1, 2, 3));  // top-left
  image.setPixel(2, 1, rgb(4, 5, 6));  // bottom-right
  std::vector<uint8_t> b = encodeBmp(image);
  ASSERT_EQ(b.size(), 54u + 2 * 12);
  EXPECT_EQ(le32(b, 34), 24u);
  // bottom row first: pixels (0,1) (1,1) (2,1), then 3 padding bytes
  const std::vector<uint8_t> bottom(b.begin() + 54, b.begin() + 66);
  EXPECT_EQ(bottom, (std::vector<uint8_t>{255, 255, 255, 255, 255, 255, 6, 5, 4, 0, 0, 0}));
  const std::vector<uint8_t> top(b.begin() + 66, b.begin() + 78);
  EXPECT_EQ(top, (std::vector<uint8_t>{3, 2, 1, 255, 255, 255, 255, 255, 255, 0, 0, 0}));
}

TEST(Bmp, SaveWritesTheWholeFileAndReportsAnUnwritablePath) {
  // The process id in the name keeps test processes running at the same time out of each other's
  // directory.
  auto dir = std::filesystem::temp_directory_path() / ("draw_bmp_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  Image image({516, 303}, kWhite);
  // The extension does not choose the format: the size expected next is that of the 24-bit bitmap.
  EXPECT_TRUE(saveBmp(image, dir / "Uloha_WorkingImage.jpg"));
  EXPECT_EQ(std::filesystem::file_size(dir / "Uloha_WorkingImage.jpg"), 469098u);
  // No temporary file may remain beside the target after a successful save.
  EXPECT_FALSE(std::filesystem::exists(dir / "Uloha_WorkingImage.jpg.tmp"));
  // The parent directory does not exist, and saving must report failure instead of creating it.
  EXPECT_FALSE(saveBmp(image, dir / "missing" / "x.bmp"));
  // Only EXPECT checks come before this, so a failed one still reaches the clean-up.
  std::filesystem::remove_all(dir);
}

// Probes the pixels on both sides of each edge, because box corners are inclusive: x = 10 is still
// red and x = 11 is white.
TEST(SoftwareRaster, BoxesAndLinesLandOnTheirPixels) {
  Canvas canvas = whiteCanvas({40, 30});
  canvas.fillBox(5, 5, 10, 8, kRed);
  canvas.box(20, 5, 30, 15, kBlack);
  canvas.setDrawWidth(3);
  canvas.line(0, 25, 39, 25, kBlack);
  Image image = SoftwareRasterizer().render(canvas.displayList());
  ASSERT_EQ(image.size(), (PixelSize{40, 30}));
  EXPECT_EQ(image.pixel(5, 5), kRed);
  EXPECT_EQ(image.pixel(10, 8), kRed);
  EXPECT_EQ(image.pixel(11, 8), kWhite);
  EXPECT_EQ(image.pixel(20, 10), kBlack);  // outline
  EXPECT_EQ(image.pixel(25, 10), kWhite);  // transparent inside
  EXPECT_EQ(image.pixel(30, 15), kBlack);
  // A pen of 3 reaches one pixel to each side of y = 25, hence 24 to 26 black and 27 white.
  for (int y : {24, 25, 26}) EXPECT_EQ(image.pixel(17, y), kBlack) << y;  // 3-pixel pen
  EXPECT_EQ(image.pixel(17, 27), kWhite);
}

TEST(SoftwareRaster, SectorFillsTheQuarterCounterClockwiseFromThreeOClock) {
  Canvas canvas = whiteCanvas({80, 80});
  // 1000 units over 80 pixels make 0.08 pixels per unit, so 500 becomes 40 and 400 becomes 32.
  canvas.scale(0, 0, 1000, 1000);
  canvas.setFillStyle(FillStyle::Solid);
  canvas.setFillColor(kRed);
  canvas.sector(500, 500, 400, kBlack, 0, std::numbers::pi / 2);
  Image image = SoftwareRasterizer().render(canvas.displayList());
  // Centre (40, 40), radius 32 px; the first quarter is up and to the right.
  EXPECT_EQ(image.pixel(50, 30), kRed);
  // This direction is at 135 degrees, past the sector's end at 90.
  EXPECT_EQ(image.pixel(30, 30), kWhite);  // upper left
  EXPECT_EQ(image.pixel(50, 50), kWhite);  // lower right
  EXPECT_EQ(image.pixel(72, 40), kBlack);  // rim at 3 o'clock
  // The direction lies exactly on the end angle, where the tolerance in inAngle and the closing
  // radius both matter.
  EXPECT_EQ(image.pixel(40, 8), kBlack);   // rim at 12 o'clock
  // Inside the rim, so the black here comes from the closing radius drawn over the red fill.
  EXPECT_EQ(image.pixel(60, 40), kBlack);  // radius along 3 o'clock
}

TEST(SoftwareRaster, CircleIsRoundAndFilled) {
  Canvas canvas = whiteCanvas({80, 80});
  canvas.setFillStyle(FillStyle::Solid);
  canvas.setFillColor(kRed);
  canvas.circle(40, 40, 20, kBlack);
  Image image = SoftwareRasterizer().render(canvas.displayList());
  EXPECT_EQ(image.pixel(40, 40), kRed);
  // The four points lie exactly 20 pixels from the centre, one on each axis.
  for (auto [x, y] : {std::pair{60, 40}, {20, 40}, {40, 20}, {40, 60}}) EXPECT_EQ(image.pixel(x, y), kBlack);
  EXPECT_EQ(image.pixel(27, 27), kRed);    // on the diagonal, 18.4 from the centre
  // 1.2 pixels beyond the rim, more than the half pixel the pen covers there.
  EXPECT_EQ(image.pixel(25, 25), kWhite);  // 21.2 from the centre: outside
}

// Doubling maps the box's corners from 50 to 100 and from 99 to 198, so the colour must change
// between columns 99 and 100.
TEST(SoftwareRaster, RenderingToAnotherSizeStretchesAndTextIsLeftOutUnlessAsked) {
  Canvas canvas = whiteCanvas({100, 50});
  canvas.fillBox(50, 0, 99, 49, kRed);
  canvas.setCurrentX(2);
  canvas.setCurrentY(2);
  canvas.setForeColor(kBlack);
  canvas.print("Leden");
  Image doubled = SoftwareRasterizer().render(canvas.displayList(), {200, 100});
  ASSERT_EQ(doubled.size(), (PixelSize{200, 100}));
  EXPECT_EQ(doubled.pixel(99, 50), kWhite);
  EXPECT_EQ(doubled.pixel(100, 50), kRed);
  EXPECT_EQ(doubled.pixel(198, 98), kRed);

  Image plain = SoftwareRasterizer().render(canvas.displayList());
  // The text starts at (2, 2), so this pixel tells the two modes apart: white when text is left
  // out, black when its box is outlined.
  EXPECT_EQ(plain.pixel(2, 2), kWhite);
  Image boxed = SoftwareRasterizer({.textBoxes = true}).render(canvas.displayList());
  EXPECT_EQ(boxed.pixel(2, 2), kBlack);
  EXPECT_FALSE(SoftwareRasterizer().encodePng(plain).has_value());
}

// Two source pixels over 20 columns give 10 columns each: red in 10..19, black in 20..29.
TEST(SoftwareRaster, StretchedPictureSamplesTheSourcePixels) {
  Image source({2, 1}, kRed);
  source.setPixel(1, 0, kBlack);
  Canvas canvas = whiteCanvas({40, 20});
  canvas.paintPicture(std::make_shared<Image>(source), 10, 5, 20, 10);
  Image image = SoftwareRasterizer().render(canvas.displayList());
  EXPECT_EQ(image.pixel(10, 5), kRed);
  EXPECT_EQ(image.pixel(19, 14), kRed);
  EXPECT_EQ(image.pixel(20, 5), kBlack);
  EXPECT_EQ(image.pixel(29, 14), kBlack);
  // First column past the picture; its right edge, 10 + 20, is excluded, as is row 15 below.
  EXPECT_EQ(image.pixel(30, 5), kWhite);
  EXPECT_EQ(image.pixel(15, 15), kWhite);
}

// Checks size and colour but no positions, so the chart's layout can change without breaking the
// test.
TEST(SoftwareRaster, ChartRendersAtTheExactSizeWithItsSeriesColours) {
  Chart chart;
  chart.setRowCount(2);
  chart.setData(1, 1, 5);
  chart.setData(2, 1, 10);
  ASSERT_TRUE(chart.setSeriesFillColor(1, kRed));
  Image image = renderChart(SoftwareRasterizer(), chart, {516, 303});
  ASSERT_EQ(image.size(), (PixelSize{516, 303}));
  int red = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) red += image.pixel(x, y) == kRed;
  // A loose lower bound, out of 516 * 303 = 156348 pixels: enough to rule out a stray outline
  // while leaving the bar sizes free.
  EXPECT_GT(red, 1000);
}

}  // namespace
}  // namespace platform::draw
