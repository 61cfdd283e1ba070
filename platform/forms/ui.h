// ui.h: what a user does, for tests and for the desktop renderer alike. Each action checks that a
// user could do it (the control visible, enabled, its form shown, not on a hidden tab) and throws
// UserActionError when not, because such a test asks for the impossible.
//   type: each character runs KeyDown -> KeyPress (KeyAscii 0 cancels) -> edit -> Change -> KeyUp,
//         with the form's KeyPreview handlers first.
//   click: moves the focus first (LostFocus of the old control, GotFocus), then clicks. The
//          desktop's own click into a text box enters it as Tab does (focus.h, enterControl).
//   Ctrl+A in an edit field selects its whole text.
//   key: Enter clicks the default button and Esc the cancel button (the focus stays); Tab moves
//        the focus; menu shortcuts choose their item; other keys go through the key events.
//   menu / toolbar actions leave the focus where it is.
#pragma once

#include <string>
#include <string_view>

namespace vbf {

class Control;
class Form;
class ComboBox;
class ListBox;
class Menu;
class TabControl;
class Toolbar;
class ListView;
class TreeView;
class Grid;
class Chart;
class DriveList;
class DirList;
class FileList;
struct ListItem;
struct ColumnHeader;
struct Node;

namespace ui {

void click(Control& control);
void dblClick(Control& control);
// Types into a text box or an editable combo box (the focus moves there first). "\n" is Enter.
void type(Control& control, std::string_view text);
void choose(ComboBox& combo, int index);
void choose(ListBox& list, int index);
void key(Form& form, int keyCode, int shift = 0);
// The system's SendKeys into the form's active control: "^Z", "+{DEL}", "^{INSERT}", "{HOME}",
// "~" (Enter), plain characters; "{{}" and "{}}" for braces.
void sendKeys(Form& form, std::string_view keys);
// One keystroke to the form's active control through the key events (KeyPreview first), without menu
// shortcuts and without the default and cancel buttons: the keystrokes of the system's edit commands.
void keyToActiveControl(Form& form, int keyCode, int shift = 0);
// The close box: Unload through QueryUnload. Throws when the form has no close box.
void closeBox(Form& form);
// Chooses a menu item: Click of each menu it drops from (top first), then its own Click.
void menu(Menu& item);
// F1 on an item of an open menu: the menus it drops from open (their Clicks, as for menu), then the
// item's HelpRequest instead of its Click, when it has a help context. A disabled item has its help
// too; a separator none.
void menuHelp(Menu& item);
// Opens a top-level menu (its Click) without choosing an item.
void dropMenu(Menu& topLevel);
void chooseTab(TabControl& tabs, int tab);
// Toolbar buttons and their drop-down items, by key; the focus stays.
void toolButton(Toolbar& toolbar, std::string_view key);
void toolMenu(Toolbar& toolbar, std::string_view buttonKey, std::string_view menuKey);
// Clicks into list views, tree views and grids move the focus there first.
void clickItem(ListView& view, ListItem& item);
void clickColumn(ListView& view, ColumnHeader& column);
void checkItem(ListView& view, ListItem& item);
void clickNode(TreeView& tree, Node& node);
void clickCell(Grid& grid, int row, int col);
// A double click into a chart at a point (twips from its top-left corner): the part hit becomes
// the selected part, then DblClick.
void dblClickAt(Chart& chart, double x, double y);
// A drag of `source` (a control being dragged) passing over a chart at a point (twips from its
// top-left corner): the chart's DragOver with the source, the point and the state (the classic
// 0 enter, 1 leave, 2 over). Both must be where a user can reach them.
void dragOver(Chart& chart, Control& source, double x, double y, int state = 2);
// The mouse over a control at a point (twips from its top-left corner): a button pressed
// (MouseDown), the mouse moved with buttons held (MouseMove) and a button released (MouseUp). The
// button is 1 left, 2 right, 4 middle (for a move the buttons held); shift as for the keys.
void mouseDown(Control& control, int button, int shift, double x, double y);
void mouseMove(Control& control, int buttons, int shift, double x, double y);
void mouseUp(Control& control, int button, int shift, double x, double y);
// The drive, folder and file lists: choosing a drive (an unreadable one throws Error 68 and the
// list keeps its drive), opening a folder by a double click (list(-2) is the parent), choosing a file.
void choose(DriveList& drives, int index);
void openFolder(DirList& folders, int index);
void choose(FileList& files, int index);
// A click into another MDI child.
void activateChild(Form& child);

}  // namespace ui
}  // namespace vbf
