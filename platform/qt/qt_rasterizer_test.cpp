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
