// toolbar_picture_test.cpp: a toolbar button whose Image names a picture in the toolbar's image
// list shows it as its icon, the mask colour transparent; a button without one shows its key.
#include <gtest/gtest.h>

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QToolBar>
#include <filesystem>
#include <unistd.h>

#include "platform/draw/bmp.h"
#include "platform/forms/bars.h"
#include "platform/forms/form.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_test_app.h"
#include "platform/qt/renderer.h"

namespace platform::qt {
namespace {

namespace fs = std::filesystem;

struct frmBar : vbf::Form {
    explicit frmBar(vbf::Runtime& rt) : Form(rt, "frmBar") {
        move(0, 0, 6000, 3000);
        Toolbar1.move(0, 0, 6000, 420);
        Toolbar1.imageList = &images;
    }
    vbf::Toolbar Toolbar1{*this, "Toolbar1"};
    vbf::ImageList images;
};

QAction* actionFor(QToolBar& bar, const QString& text) {
    for (QAction* a : bar.actions())
        if (a->text() == text) return a;
    return nullptr;
}

TEST(ToolbarPicture, ButtonWithAPictureGetsItsIconAndOneWithoutShowsItsKey) {
    test::app();
    const fs::path file = fs::temp_directory_path() / ("kalorin_toolbar_picture_" + std::to_string(getpid()) + ".bmp");
    platform::draw::Image picture({16, 16}, platform::draw::rgb(255, 0, 255));  // all mask ...
    for (int x = 4; x < 12; ++x)
        for (int y = 4; y < 12; ++y) picture.setPixel(x, y, platform::draw::rgb(0, 0, 255));  // ... but a blue square
    ASSERT_TRUE(platform::draw::saveBmp(picture, file));

    QtHost host;
    vbf::Runtime rt{host};
    FormRenderer renderer{rt, host};
    frmBar f(rt);
    f.images.add("NEW", file.string());
    f.Toolbar1.addButton("NEW", {}, vbf::ButtonStyle::Default, "NEW");
    f.Toolbar1.addButton("OPEN", {}, vbf::ButtonStyle::Default, "OPEN");  // not in the list
    f.Toolbar1.button("NEW").toolTipText = "Nová úloha";
    f.show();

    auto* bar = qobject_cast<QToolBar*>(renderer.widgetOf(f.Toolbar1));
    ASSERT_NE(bar, nullptr);
    QAction* withPicture = actionFor(*bar, "NEW");
    QAction* withoutPicture = actionFor(*bar, "OPEN");
    ASSERT_NE(withPicture, nullptr);
    ASSERT_NE(withoutPicture, nullptr);
    EXPECT_FALSE(withPicture->icon().isNull());
    EXPECT_EQ(withPicture->toolTip(), QString::fromUtf8("Nová úloha"));
    EXPECT_TRUE(withoutPicture->icon().isNull());
    EXPECT_EQ(withoutPicture->toolTip(), "OPEN");  // the key stands in for a missing tool tip

    const QImage shown = withPicture->icon().pixmap(16, 16).toImage();
    EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 0) << "the mask colour is transparent";
    EXPECT_EQ(QColor(shown.pixel(8, 8)), QColor(0, 0, 255));
    fs::remove(file);
}

}  // namespace
}  // namespace platform::qt
