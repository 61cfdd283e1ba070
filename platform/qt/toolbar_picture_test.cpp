// toolbar_picture_test.cpp: a toolbar button whose Image names a picture in the toolbar's image
// list shows it as its icon, the mask colour transparent; a button without one shows its key. List
// items and tree nodes show the pictures of their image lists the same way.
#include <gtest/gtest.h>

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QPointer>
#include <QCoreApplication>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

#include "platform/draw/bmp.h"
#include "platform/forms/bars.h"
#include "platform/forms/form.h"
#include "platform/forms/list_view.h"
#include "platform/forms/tree_view.h"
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

// A 16x16 picture on the mask colour with a blue square in its middle, in a file of its own.
fs::path BlueSquare(std::string_view name) {
    const fs::path file = fs::temp_directory_path() / ("kalorin_" + std::string(name) + "_" + std::to_string(getpid()) + ".bmp");
    platform::draw::Image picture({16, 16}, platform::draw::rgb(255, 0, 255));
    for (int x = 4; x < 12; ++x)
        for (int y = 4; y < 12; ++y) picture.setPixel(x, y, platform::draw::rgb(0, 0, 255));
    EXPECT_TRUE(platform::draw::saveBmp(picture, file));
    return file;
}

QAction* actionFor(QToolBar& bar, const QString& text) {
    for (QAction* a : bar.actions())
        if (a->text() == text) return a;
    return nullptr;
}

// A captioned button without a tool tip of its own says what the bar says, never its key, and shows
// its caption even when that is only an ellipsis.
TEST(ToolbarPicture, ACaptionedButtonWithoutATipShowsTheBars) {
    test::app();
    QtHost host;
    vbf::Runtime rt{host};
    FormRenderer renderer{rt, host};
    frmBar f(rt);
    f.Toolbar1.setToolTipText("Definice dalších či úprava stávajících skladeb");
    f.Toolbar1.addButton("ADD", "...", vbf::ButtonStyle::DropDown).addMenu("Clear", "Vynulovat");
    f.show();
    auto* bar = qobject_cast<QToolBar*>(renderer.widgetOf(f.Toolbar1));
    ASSERT_NE(bar, nullptr);
    QAction* add = actionFor(*bar, "...");
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->toolTip(), QString::fromUtf8("Definice dalších či úprava stávajících skladeb"));
    // The button shows its caption: the toolkit's own button text would drop the "..." and be empty.
    auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(add));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QString("..."));
}

// A button-menu item of hyphens is a separator line, which Qt hides where nothing precedes it: a
// favourites menu without favourites starts with its first command.
TEST(ToolbarPicture, AHyphenLineInAButtonMenuIsASeparator) {
    test::app();
    QtHost host;
    vbf::Runtime rt{host};
    FormRenderer renderer{rt, host};
    frmBar f(rt);
    f.Toolbar1.addButton("FAV", "Oblíbené", vbf::ButtonStyle::DropDown);
    vbf::ToolButton& fav = f.Toolbar1.button("FAV");
    fav.addMenu("VOID", "------------");
    fav.addMenu("DEFINE", "Definovat oblíbený materiál...");
    f.show();
    auto* bar = qobject_cast<QToolBar*>(renderer.widgetOf(f.Toolbar1));
    ASSERT_NE(bar, nullptr);
    QAction* button = actionFor(*bar, QString::fromUtf8("Oblíbené"));
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->menu(), nullptr);
    const QList<QAction*> items = button->menu()->actions();
    ASSERT_EQ(items.size(), 2);
    EXPECT_TRUE(items[0]->isSeparator());
    EXPECT_TRUE(button->menu()->separatorsCollapsible());  // a leading separator is not shown
    EXPECT_EQ(items[1]->text(), QString::fromUtf8("Definovat oblíbený materiál..."));
}

// A menu item whose command rebuilds the menu (a favourite defined): the old menu outlives its item's
// signal and goes with the next turn of the event loop; the button then shows the new items.
TEST(ToolbarPicture, AMenuRebuiltByItsOwnItemStaysUntilItsSignalIsOver) {
    test::app();
    QtHost host;
    vbf::Runtime rt{host};
    FormRenderer renderer{rt, host};
    frmBar f(rt);
    vbf::ToolButton& fav = f.Toolbar1.addButton("FAV", "Oblíbené", vbf::ButtonStyle::DropDown);
    fav.addMenu("DEFINE", "Definovat");
    f.Toolbar1.ButtonMenuClick += [&fav](vbf::ButtonMenu&) {
        fav.clearMenus();
        fav.addMenu("FavComp1", "Stěna... (U=0,25 W/m2K)");
        fav.addMenu("DEFINE", "Definovat");
    };
    f.show();
    auto* bar = qobject_cast<QToolBar*>(renderer.widgetOf(f.Toolbar1));
    ASSERT_NE(bar, nullptr);
    QPointer<QMenu> old = actionFor(*bar, QString::fromUtf8("Oblíbené"))->menu();
    ASSERT_FALSE(old.isNull());
    old->actions().at(0)->trigger();
    EXPECT_FALSE(old.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
    QAction* button = actionFor(*bar, QString::fromUtf8("Oblíbené"));
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->menu(), nullptr);
    EXPECT_EQ(button->menu()->actions().size(), 2);
}

TEST(ToolbarPicture, ButtonWithAPictureGetsItsIconAndOneWithoutShowsItsKey) {
    test::app();
    const fs::path file = BlueSquare("toolbar_picture");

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

struct frmMarks : vbf::Form {
    explicit frmMarks(vbf::Runtime& rt) : Form(rt, "frmMarks") {
        move(0, 0, 9000, 3000);
        lstList.move(120, 120, 4000, 2000);
        TreeView1.move(4200, 120, 4000, 2000);
        lstList.addColumn("Zóna");
        lstList.smallIcons = &marks;
        TreeView1.imageList = &marks;
    }
    vbf::ListView lstList{*this, "lstList"};
    vbf::TreeView TreeView1{*this, "TreeView1"};
    vbf::ImageList marks;
};

// A line's small icon and a node's picture by their list's key or number; a name the list lacks, or
// a view without a list, shows none; a mark changed later is drawn at the next change.
TEST(ToolbarPicture, ListLinesAndTreeNodesShowThePicturesTheirListsName) {
    test::app();
    const fs::path file = BlueSquare("list_mark");
    QtHost host;
    vbf::Runtime rt{host};
    FormRenderer renderer{rt, host};
    frmMarks f(rt);
    f.marks.add("4", file.string());
    f.lstList.addItem(" Byt").smallIcon = "4";
    vbf::ListItem& unmarked = f.lstList.addItem(" Garáž");
    unmarked.smallIcon = "22";  // not in the list
    f.TreeView1.add("", "Z1", "Zóna: Byt", "1");  // the first picture by its number
    f.TreeView1.add("", "Z2", "Zóna: Garáž", "41");
    f.show();
    auto* list = qobject_cast<QTreeWidget*>(renderer.widgetOf(f.lstList));
    auto* tree = qobject_cast<QTreeWidget*>(renderer.widgetOf(f.TreeView1));
    ASSERT_NE(list, nullptr);
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(list->topLevelItemCount(), 2);
    const QImage shown = list->topLevelItem(0)->icon(0).pixmap(16, 16).toImage();
    EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 0) << "the mask colour is transparent";
    EXPECT_EQ(QColor(shown.pixel(8, 8)), QColor(0, 0, 255));
    EXPECT_TRUE(list->topLevelItem(1)->icon(0).isNull());
    EXPECT_FALSE(tree->topLevelItem(0)->icon(0).isNull());
    EXPECT_TRUE(tree->topLevelItem(1)->icon(0).isNull());

    unmarked.smallIcon = "4";
    f.lstList.addItem(" Sklep");  // a change of the list draws the lines again
    renderer.syncAll();
    EXPECT_FALSE(list->topLevelItem(1)->icon(0).isNull());
    f.lstList.smallIcons = nullptr;
    f.lstList.addItem(" Půda");
    renderer.syncAll();
    EXPECT_TRUE(list->topLevelItem(0)->icon(0).isNull());
    fs::remove(file);
}

// A tree whose style leaves out the pictures (the task window's, while another task window is the
// active one) shows its nodes without them, and with them again once the style asks for them.
TEST(ToolbarPicture, TreeStyleWithoutPicturesHidesTheNodesPictures) {
    test::app();
    const fs::path file = BlueSquare("tree_style");
    QtHost host;
    vbf::Runtime rt{host};
    FormRenderer renderer{rt, host};
    frmMarks f(rt);
    f.marks.add("1", file.string());
    f.TreeView1.add("", "P", "Parametry budovy", "1");
    f.TreeView1.add("P", "P1", "Typy konstrukcí: 3", "1");
    f.TreeView1.node("P").expanded = true;
    f.show();
    auto* tree = qobject_cast<QTreeWidget*>(renderer.widgetOf(f.TreeView1));
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    const auto pictures = [tree] {
        return std::pair{!tree->topLevelItem(0)->icon(0).isNull(), !tree->topLevelItem(0)->child(0)->icon(0).isNull()};
    };
    EXPECT_EQ(pictures(), std::pair(true, true));

    f.TreeView1.style = 6;  // lines, plus and minus signs and text
    renderer.syncAll();
    EXPECT_EQ(pictures(), std::pair(false, false));
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QString::fromUtf8("Parametry budovy"));
    f.TreeView1.add("P", "P2", "Typy výplní: 2", "1");  // a node added meanwhile has none either
    renderer.syncAll();
    EXPECT_TRUE(tree->topLevelItem(0)->child(1)->icon(0).isNull());

    f.TreeView1.style = 7;  // and the pictures again
    renderer.syncAll();
    EXPECT_EQ(pictures(), std::pair(true, true));
    EXPECT_FALSE(tree->topLevelItem(0)->child(1)->icon(0).isNull());
    fs::remove(file);
}

}  // namespace
}  // namespace platform::qt
