// qt_rasterizer_test.cpp: the Qt rasteriser and text metrics: exact sizes, where shapes land,
// that text is drawn where it was measured, and PNG/BMP output.
#include "platform/qt/qt_rasterizer.h"

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/draw/canvas.h"
#include "platform/qt/qt_image.h"
#include "platform/qt/qt_test_app.h"
#include "platform/qt/qt_text_metrics.h"

namespace platform::qt {
namespace {

using namespace platform::draw;

class QtRasterTest : public ::testing::Test {
protected:
    void SetUp() override { test::app(); }
    QtRasterizer raster;
    QtTextMetrics metrics;
};

int inkPixels(const Image& img, int x0, int y0, int x1, int y1, Color background) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (img.pixel(x, y) != background) ++n;
    return n;
}

TEST_F(QtRasterTest, ShapesLandOnTheirPixelsAtTheExactSize) {
    DisplayList list{{40, 30}, {}};
    list.ops.push_back(ClearOp{rgb(255, 255, 255)});
    list.ops.push_back(BoxOp{{5, 5}, {14, 14}, rgb(0, 0, 0), 1, rgb(255, 0, 0)});
    list.ops.push_back(LineOp{{0, 25}, {39, 25}, rgb(0, 0, 255), 1});
    const Image img = raster.render(list);
    ASSERT_EQ(img.size(), (PixelSize{40, 30}));
    EXPECT_EQ(img.pixel(10, 10), rgb(255, 0, 0));  // inside the fill
    EXPECT_EQ(img.pixel(5, 5), rgb(0, 0, 0));      // outline corners, both included
    EXPECT_EQ(img.pixel(14, 14), rgb(0, 0, 0));
    EXPECT_EQ(img.pixel(15, 15), rgb(255, 255, 255));
    EXPECT_EQ(img.pixel(0, 25), rgb(0, 0, 255));
    EXPECT_EQ(img.pixel(39, 25), rgb(0, 0, 255));
    EXPECT_EQ(img.pixel(20, 24), rgb(255, 255, 255));

    const Image doubled = raster.render(list, {80, 60});  // stretched to another size
    ASSERT_EQ(doubled.size(), (PixelSize{80, 60}));
    EXPECT_EQ(doubled.pixel(20, 20), rgb(255, 0, 0));
    EXPECT_EQ(doubled.pixel(60, 40), rgb(255, 255, 255));
}

// A bar is drawn from its base up: corners given bottom-up land on the same pixels as top-down ones,
// so a bar stacked on another meets it without a gap.
TEST_F(QtRasterTest, BoxCornersInAnyOrderCoverTheSamePixels) {
    const Color white = rgb(255, 255, 255), red = rgb(255, 0, 0), yellow = rgb(255, 255, 0);
    DisplayList list{{40, 30}, {}};
    list.ops.push_back(ClearOp{white});
    list.ops.push_back(BoxOp{{5, 20}, {14, 12}, red, 1, red});     // base at 20, top at 12
    list.ops.push_back(BoxOp{{5, 12}, {14, 4}, yellow, 1, yellow});  // stacked on it
    list.ops.push_back(BoxOp{{20, 4}, {29, 20}, red, 1, red});     // the same span top-down
    const Image img = raster.render(list);
    for (int y = 4; y <= 20; ++y) {
        EXPECT_EQ(img.pixel(10, y), y <= 12 ? yellow : red) << "row " << y;  // the upper one drawn last
        EXPECT_EQ(img.pixel(25, y), red) << "row " << y;
    }
    EXPECT_EQ(img.pixel(10, 3), white);
    EXPECT_EQ(img.pixel(10, 21), white);
    EXPECT_EQ(inkPixels(img, 0, 0, 17, 30, white), inkPixels(img, 17, 0, 34, 30, white));
}

// Stretched to the widget's size, a bar standing on a line ends on that line's last row: nothing of
// the fill shows below the axis drawn over it.
TEST_F(QtRasterTest, StretchedFillEndsWhereTheLineAtItsEdgeEnds) {
    const Color white = rgb(255, 255, 255), red = rgb(255, 0, 0), blue = rgb(0, 0, 255);
    DisplayList list{{40, 30}, {}};
    list.ops.push_back(ClearOp{white});
    list.ops.push_back(BoxOp{{5, 20}, {14, 12}, red, 1, red});
    list.ops.push_back(LineOp{{0, 12}, {39, 12}, blue, 1});
    list.ops.push_back(LineOp{{0, 20}, {4, 20}, blue, 1});
    const auto rows = [&](const Image& img, int x, Color c) {
        int first = -1, last = -1;
        for (int y = 0; y < img.size().height; ++y)
            if (img.pixel(x, y) == c) {
                if (first < 0) first = y;
                last = y;
            }
        return std::pair{first, last};
    };
    for (PixelSize size : {PixelSize{40, 30}, PixelSize{42, 31}, PixelSize{60, 45}, PixelSize{80, 60}}) {
        const Image img = raster.render(list, size);
        const int bar = size.width / 4, beside = 0;
        EXPECT_EQ(rows(img, bar, red).second, rows(img, beside, blue).second) << size.width;  // the base
        EXPECT_EQ(rows(img, bar, blue).first, rows(img, beside, blue).first) << size.width;   // the top
        EXPECT_EQ(rows(img, bar, red).first, rows(img, bar, blue).second + 1) << size.width;  // no gap
    }
}

// A picture painted from a file shows the file's pixels, not its stand-in; a stand-in whose file
// is gone or no picture is drawn as it is.
TEST_F(QtRasterTest, PictureFromAFileDrawsTheFilesPixels) {
    const auto folder = std::filesystem::temp_directory_path() / ("qt_raster_picture_file_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto red = folder / "red.png", broken = folder / "broken.png";
    ASSERT_TRUE(savePicture(Image({8, 6}, rgb(255, 0, 0)), red));
    std::ofstream(broken) << "no picture";
    auto standIn = std::make_shared<Image>(PixelSize{1, 1}, rgb(0, 0, 255));
    for (const auto& [file, expected] : {std::pair{red, rgb(255, 0, 0)}, std::pair{broken, rgb(0, 0, 255)},
                                         std::pair{folder / "missing.png", rgb(0, 0, 255)}}) {
        DisplayList list{{40, 30}, {}};
        list.ops.push_back(PictureOp{standIn, {10, 5}, {20, 15}, file.string()});
        const Image out = raster.render(list, {40, 30});
        EXPECT_EQ(out.pixel(20, 12), expected) << file;
        EXPECT_EQ(out.pixel(2, 2), rgb(255, 255, 255)) << file;
    }
    std::filesystem::remove_all(folder);
}

TEST_F(QtRasterTest, SectorIsFilledOnlyInItsAngle) {
    DisplayList list{{60, 60}, {}};
    list.ops.push_back(ClearOp{rgb(255, 255, 255)});
    CircleOp pie{{30, 30}, 20, rgb(0, 0, 0), 1, rgb(0, 128, 0), true, 0, 3.14159265358979 / 2};
    list.ops.push_back(pie);
    const Image img = raster.render(list);
    EXPECT_EQ(img.pixel(38, 22), rgb(0, 128, 0));        // upper right quadrant
    EXPECT_EQ(img.pixel(22, 38), rgb(255, 255, 255));    // lower left stays empty
}

TEST_F(QtRasterTest, TextIsDrawnInsideItsMeasuredBox) {
    Canvas canvas({200, 50}, 96.0, metrics);
    canvas.setBackColor(rgb(255, 255, 255));
    canvas.setForeColor(rgb(0, 0, 0));
    canvas.setScaleMode(ScaleMode::Pixels);
    canvas.setCurrentX(10);
    canvas.setCurrentY(10);
    canvas.print("Měrná potřeba tepla", false);
    const double width = canvas.textWidth("Měrná potřeba tepla");
    const double height = canvas.textHeight("Měrná potřeba tepla");
    EXPECT_GT(width, 60);
    EXPECT_LT(width, 150);
    EXPECT_GE(height, 11);
    const Image img = raster.render(canvas.displayList());
    const Color white = rgb(255, 255, 255);
    const int right = 10 + static_cast<int>(width) + 1, bottom = 10 + static_cast<int>(height) + 1;
    EXPECT_GT(inkPixels(img, 10, 10, right, bottom, white), 50);
    EXPECT_EQ(inkPixels(img, right + 1, 0, 200, 50, white), 0);
    EXPECT_EQ(inkPixels(img, 0, bottom + 1, 200, 50, white), 0);
}

TEST_F(QtRasterTest, MetricsFollowTheFontAndAreRepeatable) {
    const Font regular{"MS Sans Serif", 8.25, false}, bold{"Arial", 8.25, true};
    EXPECT_GT(metrics.lineWidth(regular, 11, "WWWW"), metrics.lineWidth(regular, 11, "iiii"));
    EXPECT_GE(metrics.lineWidth(bold, 11, "Tepelná ztráta"), metrics.lineWidth(regular, 11, "Tepelná ztráta"));
    EXPECT_EQ(metrics.lineWidth(regular, 11, "abc"), metrics.lineWidth(regular, 11, "abc"));
    EXPECT_GT(metrics.lineHeight(regular, 22), metrics.lineHeight(regular, 11));
    // "MS Sans Serif" and "Arial" both map to the bundled sans font.
    EXPECT_EQ(metrics.lineWidth({"Arial", 8, false}, 11, "Zóna 1"), metrics.lineWidth(regular, 11, "Zóna 1"));
}

TEST_F(QtRasterTest, WritesPngAndBmpFiles) {
    DisplayList list{{7, 5}, {}};
    list.ops.push_back(ClearOp{rgb(10, 20, 30)});
    const Image img = raster.render(list);
    const auto png = raster.encodePng(img);
    ASSERT_TRUE(png);
    ASSERT_GT(png->size(), 8u);
    EXPECT_EQ((*png)[1], 'P');
    QImage back;
    ASSERT_TRUE(back.loadFromData(png->data(), static_cast<int>(png->size()), "PNG"));
    EXPECT_EQ(back.size(), QSize(7, 5));
    EXPECT_EQ(back.pixel(3, 2) & 0xFFFFFFu, 0x0A141Eu);

    const auto dir = std::filesystem::temp_directory_path() / ("platform_qt_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(savePicture(img, dir / "a.png"));
    ASSERT_TRUE(savePicture(img, dir / "a.bmp"));
    EXPECT_TRUE(QImage(QString::fromStdString((dir / "a.png").string())).size() == QSize(7, 5));
    std::ifstream bmp(dir / "a.bmp", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(bmp)), {});
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(bytes.size(), 54u + 5u * 24u);  // 7 px * 3 bytes padded to 24 per row
    EXPECT_FALSE(savePicture(img, dir / "missing" / "a.png"));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace platform::qt
