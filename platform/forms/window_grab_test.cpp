// The window grab composed from the runtime: its size in screen pixels, the form's background,
// controls as boxes of their colour (hidden ones left out, children over their container), and a
// picture box's canvas and a chart rendered where they sit, also for a rectangle below the top.
#include <gtest/gtest.h>

#include "platform/draw/raster.h"
#include "platform/forms/chart_control.h"
#include "platform/forms/form.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/runtime.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/window_grab.h"
#include "testsupport/headless_host.h"

namespace vbf {
namespace {

namespace draw = platform::draw;

constexpr Color kWhite{0xFFFFFF}, kRed{0x0000FF}, kBlue{0xFF0000};

struct frmGrafika : Form {
    explicit frmGrafika(Runtime& rt) : Form(rt, "frmGrafika") {
        setBackColor(kWhite);
        move(0, 0, 6000, 5000);
        lblTitle.move(150, 150, 1500, 300);
        lblTitle.setBackColor(kRed);
        lblHidden.move(2400, 150, 600, 300);
        lblHidden.setBackColor(kBlue);
        lblHidden.setVisible(false);
        Picture1.move(1500, 1500, 1545, 1545);  // 103 px, 101 inside its border
        Popis.move(150, 150, 300, 150);          // inside Picture1
        Popis.setBackColor(kBlue);
        Graph1.move(3000, 0, 1500, 1200);
        Graph1.setRowCount(1);
        Graph1.setColumnCount(2);
        Graph1.setData(10);
    }
    Label lblTitle{*this, "lblTitle"};
    Label lblHidden{*this, "lblHidden"};
    PictureBox Picture1{*this, "Picture1"};
    Label Popis{*this, "Popis", &Picture1};
    Chart Graph1{*this, "Graph1"};
};

draw::Color rgbOf(Color c) { return draw::resolveColor(draw::Color{c.v}); }

class WindowGrabTest : public testsupport::HeadlessTest {
protected:
    void SetUp() override {
        f.show();
        draw::Canvas& canvas = f.Picture1.canvas();
        canvas.setBackColor(draw::rgb(0, 128, 0));
        canvas.fillBox(600, 600, 900, 900, draw::rgb(255, 255, 0));  // twips: pixels 40..60
    }
    frmGrafika f{rt};
};

TEST_F(WindowGrabTest, ComposesBackgroundBoxesCanvasAndChart) {
    const draw::Image image = grabClient(f, {0, 0, 4500, 3000});
    ASSERT_EQ(image.size(), (draw::PixelSize{300, 200}));
    EXPECT_EQ(image.pixel(5, 5), rgbOf(kWhite));
    EXPECT_EQ(image.pixel(10, 10), rgbOf(kRed));    // the label's corner
    EXPECT_EQ(image.pixel(109, 29), rgbOf(kRed));   // and its last pixel
    EXPECT_EQ(image.pixel(110, 15), rgbOf(kWhite));
    EXPECT_EQ(image.pixel(165, 15), rgbOf(kWhite));  // the hidden label is not there
    EXPECT_EQ(image.pixel(100, 100), draw::rgb(0, 0, 0));    // the picture box's border
    EXPECT_EQ(image.pixel(101, 130), draw::rgb(0, 128, 0));  // its canvas
    EXPECT_EQ(image.pixel(101 + 50, 101 + 50), draw::rgb(255, 255, 0));
    EXPECT_EQ(image.pixel(112, 115), rgbOf(kBlue));  // the label inside it, over the canvas

    const draw::Image chart = rt.rasterizer().render(f.Graph1.drawing(), f.Graph1.pixelSize());
    ASSERT_EQ(chart.size(), (draw::PixelSize{100, 80}));
    for (const auto& [x, y] : {std::pair{0, 0}, {50, 40}, {99, 79}, {30, 60}})
        EXPECT_EQ(image.pixel(200 + x, y), chart.pixel(x, y)) << x << "," << y;
}

TEST_F(WindowGrabTest, RectangleBelowTheTopStartsAtItsEdge) {
    // The chart window grabs from the top of its chart box to the bottom of the client area.
    const draw::Image image = grabClient(f, {0, 1500, f.scaleWidth(), f.scaleHeight() - 1500});
    EXPECT_EQ(image.size(), (draw::PixelSize{static_cast<int>(f.scaleWidth() / 15 + 0.5),
                                             static_cast<int>((f.scaleHeight() - 1500) / 15 + 0.5)}));
    EXPECT_EQ(image.pixel(100, 0), draw::rgb(0, 0, 0));
    EXPECT_EQ(image.pixel(151, 51), draw::rgb(255, 255, 0));
    EXPECT_EQ(image.pixel(99, 0), rgbOf(kWhite));
    EXPECT_EQ(image.pixel(112, 12), rgbOf(kBlue));

    f.Picture1.setVisible(false);  // its children go with it
    const draw::Image without = grabClient(f, {0, 1500, 4500, 1500});
    EXPECT_EQ(without.pixel(100, 0), rgbOf(kWhite));
    EXPECT_EQ(without.pixel(112, 12), rgbOf(kWhite));
}

}  // namespace
}  // namespace vbf
