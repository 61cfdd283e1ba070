// The common controls: toolbar buttons and menus by key, status panels, progress range, list
// view sorting and keys, tree view keys and paths, the grid's cell store, common dialogs keeping
// their values and telling Cancel apart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/bars.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/form.h"
#include "platform/forms/grid.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/list_view.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/rich_text_box.h"
#include "platform/forms/text_box.h"
#include "platform/forms/tree_view.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"

namespace vbf {
namespace {

// Exercises the common controls on one form that holds an instance of each. User actions go
// through the ui functions, which can refuse them, while program changes use the controls' own
// methods; the headless host supplies the dialog answers and the screen scale. The fixture shows
// the form before each test, and every test gets a fresh form, so no state carries over.
struct frmMain : Form {
    explicit frmMain(Runtime& rt) : Form(rt, "frmMain") {}
    TextBox txt{*this, "txt"};
    Toolbar Toolbar1{*this, "Toolbar1"};
    StatusBar StatusBar1{*this, "StatusBar1"};
    ProgressBar ProgressBar1{*this, "ProgressBar1"};
    ListView lvw{*this, "lvw"};
    TreeView tvw{*this, "tvw"};
    Grid grd{*this, "grd"};
    CommonDialog dlg{*this, "dlg"};
    PictureBox picGraf{*this, "picGraf"};
    RichTextBox rtb{*this, "rtb"};
    ComboBox cbo{*this, "cbo"};
};

// rt comes from the base fixture, which is constructed before f and destroyed after it, so the
// form has its runtime for its whole life.
class ControlsTest : public testsupport::HeadlessTest {
protected:
    void SetUp() override { f.show(); }
    frmMain f{rt};
};

TEST_F(ControlsTest, ToolbarButtonsByKeyWithGroupsMenusAndTheFocusStaying) {
    std::vector<std::string> clicks;
    f.Toolbar1.ButtonClick += [&](ToolButton& b) { clicks.push_back(b.key); };
    f.Toolbar1.ButtonMenuClick += [&](ButtonMenu& m) { clicks.push_back(m.parent->key + "/" + m.key); };
    f.Toolbar1.addButton("NEW");
    // The separator has an empty key but still takes a position, which is why "L" is found as
    // button 3 below.
    f.Toolbar1.addButton("", "", ButtonStyle::Separator);
    f.Toolbar1.addButton("L", "", ButtonStyle::ButtonGroup);
    f.Toolbar1.addButton("R", "", ButtonStyle::ButtonGroup);
    f.Toolbar1.addButton("ADD", "", ButtonStyle::DropDown).addMenu("DT5", "Typy");
    f.Toolbar1.addButton("COMP").enabled = false;
    EXPECT_THROW(f.Toolbar1.addButton("NEW"), Error);
    // Puts the focus in the text box first, so the activeControl() check at the end can show that
    // the toolbar clicks did not take it.
    ui::click(f.txt);
    ui::toolButton(f.Toolbar1, "NEW");
    ui::toolButton(f.Toolbar1, "L");
    ui::toolButton(f.Toolbar1, "R");
    ui::toolMenu(f.Toolbar1, "ADD", "DT5");
    // The disabled button refuses the click with an exception, and the list compared next shows
    // that no ButtonClick came from it.
    EXPECT_THROW(ui::toolButton(f.Toolbar1, "COMP"), UserActionError);
    EXPECT_EQ(clicks, (std::vector<std::string>{"NEW", "L", "R", "ADD/DT5"}));
    // L and R are neighbours in one button group, so pressing R releases L.
    EXPECT_FALSE(f.Toolbar1.button("L").value);
    EXPECT_TRUE(f.Toolbar1.button("R").value);
    EXPECT_EQ(f.Toolbar1.button(3).key, "L");
    EXPECT_EQ(f.activeControl(), &f.txt);
    try {
        (void)f.Toolbar1.button("XX");
        ADD_FAILURE();
    } catch (const Error& e) {
        // An unknown key must give this exact number; ADD_FAILURE above covers the case where
        // nothing is thrown at all.
        EXPECT_EQ(e.number(), 35601);
    }
}

TEST_F(ControlsTest, ComboListWidthRowsAndFlatBorder) {
    host.screenInfo().twipsPerPixelX = 12;
    f.cbo.setWidth(1500);  // 125 pixels
    SetComboBoxListWidth(f.cbo, 1.15);
    EXPECT_EQ(f.cbo.dropDownWidth(), 144);  // 1.15 x 125 = 143.75
    f.cbo.setHorizontalExtent(200);         // an extent set wins over the box's width
    SetComboBoxListWidth(f.cbo, 3.6);
    // 3.6 x 200 = 720; the box's 125 pixels would have given 450.
    EXPECT_EQ(f.cbo.dropDownWidth(), 720);
    host.screenInfo().twipsPerPixelX = 15;
    // An extent of 0 counts as not set, so the box's width is the base again.
    f.cbo.setHorizontalExtent(0);
    f.cbo.setWidth(1510);  // 100 whole pixels: the division drops the rest before the factor
    SetComboBoxListWidth(f.cbo, 1.5);
    // 1510 / 15 is cut to 100, and 1.5 x 100 = 150; keeping the fraction would give 151.
    EXPECT_EQ(f.cbo.dropDownWidth(), 150);

    EXPECT_EQ(f.cbo.dropDownRows(), 0);
    SetComboDropDownRows(f.cbo, 10);
    EXPECT_EQ(f.cbo.dropDownRows(), 10);

    EXPECT_FALSE(f.txt.flatBorder());
    SetFlatBorder(f.txt);
    EXPECT_TRUE(f.txt.flatBorder());
}

TEST_F(ControlsTest, StatusPanelsByKeyAndProgressRange) {
    f.StatusBar1.addPanel("PNLDATA");
    // Inserting at position 1 pushes PNLDATA to position 2, while its key still finds it.
    f.StatusBar1.addPanel("SIZE", "", 1);
    f.StatusBar1.panel("PNLDATA").text = "data";
    EXPECT_EQ(f.StatusBar1.panel(2).text, "data");
    EXPECT_EQ(f.StatusBar1.panel(1).key, "SIZE");
    f.ProgressBar1.setMax(10);
    f.ProgressBar1.setValue(10);
    // The maximum itself is a valid value; one above it throws and leaves the stored 10 untouched.
    EXPECT_THROW(f.ProgressBar1.setValue(11), Error);
    EXPECT_EQ(f.ProgressBar1.value(), 10);
}

TEST_F(ControlsTest, ListViewKeysSubItemsSortingAndItemClick) {
    f.lvw.addColumn("Název");
    f.lvw.addColumn("Plocha");
    f.lvw.addItem("Obývák", "Z1").setSubItem(1, "30");
    f.lvw.addItem("Chodba", "Z2").setSubItem(1, "12");
    EXPECT_THROW(f.lvw.addItem("x", "Z1"), Error);
    // Key 1 sorts by the first subitem, so "12" (Z2) comes before "30" (Z1). Both have two digits,
    // so text order and number order agree here.
    f.lvw.sortKey = 1;
    f.lvw.setSorted(true);
    EXPECT_EQ(f.lvw.item(1).key, "Z2");
    EXPECT_EQ(f.lvw.item("Z1").index, 2);
    std::string clicked;
    f.lvw.ItemClick += [&](ListItem& i) { clicked = i.text; };
    ui::clickItem(f.lvw, f.lvw.item("Z1"));
    EXPECT_EQ(clicked, "Obývák");
    EXPECT_EQ(f.lvw.selectedItem(), &f.lvw.item("Z1"));
    // Z1 is the second item after sorting and also the selected one, so its removal must clear the
    // selection rather than leave a pointer to a deleted item.
    f.lvw.removeItem(2);
    EXPECT_EQ(f.lvw.selectedItem(), nullptr);
}

// Names sort as Czech users read them, not by the bytes of their letters.
TEST_F(ControlsTest, ListViewSortsTextsInCzechOrder) {
    // The names cover the cases where byte order goes wrong: "ch" is a letter of its own after
    // "h", so Chata follows Hala; Č and Š come after plain C and S; and lower-case "dům" sorts
    // among the capitals.
    for (const char* name : {"Zahrada", "dům", "Škola", "Sklep", "Chata", "Hala", "Čapek", "Cihelna"})
        f.lvw.addItem(name);
    f.lvw.setSorted(true);
    std::vector<std::string> order;
    for (int i = 1; i <= f.lvw.itemCount(); ++i) order.push_back(f.lvw.item(i).text);
    EXPECT_EQ(order, (std::vector<std::string>{"Cihelna", "Čapek", "dům", "Hala", "Chata", "Sklep", "Škola", "Zahrada"}));
    // The new order is set before setSorted(true), which sorts again even though sorting is
    // already on.
    f.lvw.sortOrder = 1;
    f.lvw.setSorted(true);
    EXPECT_EQ(f.lvw.item(1).text, "Zahrada");
    EXPECT_EQ(f.lvw.item(f.lvw.itemCount()).text, "Cihelna");
}

TEST_F(ControlsTest, TreeViewRefusesDuplicateKeysAndBuildsPaths) {
    f.tvw.add("", "ROOT", "Úloha");
    f.tvw.add("ROOT", "Z1", "Zóna 1");
    Node& b = f.tvw.add("Z1", "B1", "Blok");
    try {
        // The key is refused even though the text differs; the childCount() check below shows that
        // the failed add left no node behind.
        f.tvw.add("ROOT", "Z1", "again");
        ADD_FAILURE();
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), 35602);
    }
    EXPECT_THROW(f.tvw.add("NONE", "X", "x"), Error);
    // The path joins the node texts from the root down, not the keys.
    EXPECT_EQ(f.tvw.fullPath(b), "Úloha\\Zóna 1\\Blok");
    f.tvw.ensureVisible(b);
    // Making a deep node visible expands its ancestors, up to the root.
    EXPECT_TRUE(f.tvw.node("ROOT").expanded);
    // Only direct children count: B1 lies under Z1, so ROOT has one.
    EXPECT_EQ(f.tvw.node("ROOT").childCount(), 1);
    ui::clickNode(f.tvw, b);
    // Removing Z1 takes its child B1 along, which leaves ROOT alone. B1 was selected by the click
    // above, so the selection goes too.
    f.tvw.remove("Z1");
    EXPECT_EQ(f.tvw.nodeCount(), 1);
    EXPECT_EQ(f.tvw.selectedItem(), nullptr);
    EXPECT_EQ(f.tvw.node("ROOT").childCount(), 0);
}

TEST_F(ControlsTest, GridStoresCellsAndGrowsKeepingThem) {
    f.grd.setRows(3);
    f.grd.setCols(4);
    f.grd.setTextMatrix(2, 3, "x");
    // Growing from 3 to 10 rows must keep the cell at row 2, column 3.
    f.grd.setRows(10);
    EXPECT_EQ(f.grd.textMatrix(2, 3), "x");
    f.grd.setRow(2);
    f.grd.setCol(3);
    EXPECT_EQ(f.grd.text(), "x");
    // Rows and columns count from 0, so with 10 rows and 4 columns the last valid cell is (9, 3).
    EXPECT_THROW(f.grd.setRow(10), Error);
    EXPECT_THROW((void)f.grd.textMatrix(0, 4), Error);
}

TEST_F(ControlsTest, CommonDialogKeepsValuesAndTellsCancelApart) {
    f.dlg.filter = "Úlohy|*.dt1";
    // The answers are used in this order: a file for the first showOpen(), then a cancel for the
    // second showOpen() and one for showSave().
    host.expectFileDialog("/data/ulohy/dum.dt1");
    host.expectFileDialog(std::nullopt);
    host.expectFileDialog(std::nullopt);
    EXPECT_TRUE(f.dlg.showOpen());
    EXPECT_EQ(f.dlg.fileTitle, "dum.dt1");
    EXPECT_FALSE(f.dlg.showOpen());
    EXPECT_EQ(f.dlg.fileName, "/data/ulohy/dum.dt1");  // kept through the cancel
    f.dlg.cancelError = true;
    try {
        (void)f.dlg.showSave();
        ADD_FAILURE();
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), 32755);
    }
}

TEST_F(ControlsTest, PictureBoxCanvasFollowsTheBoxSize) {
    f.picGraf.borderStyle = 0;
    // At 15 twips per pixel the box is 7740 by 4545 twips, which must come out as exactly 516 by
    // 303 pixels.
    f.picGraf.move(0, 0, 516 * 15, 303 * 15);
    EXPECT_EQ(f.picGraf.canvas().pixelSize(), (platform::draw::PixelSize{516, 303}));
}

TEST_F(ControlsTest, RichTextBoxHoldsADocumentAndRaisesChangeOnADifference) {
    int changes = 0;
    f.rtb.Change += [&] { ++changes; };
    // \'fd is an escaped byte that reads as "ý", and \par becomes the CR LF in the text compared
    // below.
    EXPECT_TRUE(f.rtb.setTextRTF("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Dobr\\'fd den\\par Druh\\'fd}"));
    EXPECT_EQ(f.rtb.text(), "Dobrý den\r\nDruhý");
    EXPECT_FALSE(f.rtb.setTextRTF(f.rtb.textRTF()));  // the same content: no Change
    EXPECT_FALSE(f.rtb.setTextRTF("not rtf"));
    f.rtb.setText("a\r\nb");
    EXPECT_EQ(f.rtb.text(), "a\r\nb");
    // Only the first RTF and the setText() call count; the identical content and the refused
    // non-RTF string raise nothing.
    EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace vbf
