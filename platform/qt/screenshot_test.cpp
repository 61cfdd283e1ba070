// screenshot_test.cpp: a shown form's window grabbed to PNG without a display: the picture has
// the window's size and shows something (not one flat colour).
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QWidget>
#include <filesystem>

#include "platform/draw/canvas.h"
#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_test_app.h"
#include "platform/qt/renderer.h"

namespace platform::qt {
namespace {

TEST(Screenshot, GrabbedFormIsNotBlankAndHasTheWindowsSize) {
    test::app();
    QtHost host;
    vbf::Runtime rt(host);
    FormRenderer renderer(rt, host);
    vbf::Form f(rt, "frmUkazka");
    f.setCaption("Ukázka");
    f.move(0, 0, 5400, 3600);
    vbf::Label lbl(f, "lblPopis");
    lbl.move(120, 120, 3000, 255);
    lbl.setCaption("Měrná potřeba tepla na vytápění");
    vbf::TextBox txt(f, "txtHodnota");
    txt.move(120, 480, 2000, 315);
    txt.setText("42,5");
    vbf::CommandButton cmd(f, "cmdOK");
    cmd.move(120, 2400, 1200, 375);
    cmd.setCaption("OK");
    vbf::PictureBox pic(f, "picGraf");
    pic.move(2400, 480, 2400, 1500);
    f.show();
    pic.canvas().setBackColor(platform::draw::rgb(255, 255, 255));
    pic.canvas().fillBox(0, 0, 1200, 750, platform::draw::rgb(200, 0, 0));
    pic.refresh();

    QWidget* window = renderer.windowOf(f);
    ASSERT_NE(window, nullptr);
    const QImage shot = window->grab().toImage();
    EXPECT_EQ(shot.size(), window->size());
    const auto dir = std::filesystem::temp_directory_path() / "platform_qt_test";
    std::filesystem::create_directories(dir);
    const QString path = QString::fromStdString((dir / "frmUkazka.png").string());
    ASSERT_TRUE(shot.save(path, "PNG"));
    const QImage back(path);
    ASSERT_EQ(back.size(), window->size());
    QSet<QRgb> colours;
    for (int y = 0; y < back.height(); y += 2)
        for (int x = 0; x < back.width(); x += 2) colours.insert(back.pixel(x, y));
    EXPECT_GT(colours.size(), 8);
    // The picture box's red quarter is on the screen.
    const PixelScale& s = renderer.scale();
    const QPoint inPicture = renderer.widgetOf(pic)->mapTo(window, QPoint(s.px(300), s.px(200)));
    EXPECT_EQ(QColor(back.pixel(inPicture)), QColor(200, 0, 0));
}

}  // namespace
}  // namespace platform::qt
