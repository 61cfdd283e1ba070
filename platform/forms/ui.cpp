// ui.cpp: user actions: clicks, typing, keys, menus, tabs, the close box.
#include "platform/forms/ui.h"

#include <stdexcept>
#include <vector>

#include "platform/forms/bars.h"
#include "platform/forms/buttons.h"
#include "platform/forms/chart_control.h"
#include "platform/forms/file_lists.h"
#include "platform/forms/grid.h"
#include "platform/forms/list_view.h"
#include "platform/forms/tree_view.h"
#include "platform/forms/focus.h"
#include "platform/forms/form.h"
#include "platform/forms/keys.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/mdi_form.h"
#include "platform/forms/menu.h"
#include "platform/forms/runtime.h"
#include "platform/forms/shortcut.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"
#include "platform/host/host.h"

namespace vbf::ui {
namespace {

void requireReachable(const Control& c, std::string_view action) {
    if (!c.usable() || !c.form().shown() || c.onHiddenTab())
        throw UserActionError(std::string(action) + ": uživatel nemůže použít " + c.name());
}

// The character a key types, 0 for none (Ctrl with a letter gives its control character).
char32_t characterOf(int code, int shift) {
    const bool ctrl = shift & key::CtrlMask;
    if (code >= 'A' && code <= 'Z') {
        if (ctrl) return static_cast<char32_t>(code - 'A' + 1);
        return static_cast<char32_t>((shift & key::ShiftMask) ? code : code + ('a' - 'A'));
    }
    if (ctrl) return 0;
    if ((code >= '0' && code <= '9') || code == key::Space) return static_cast<char32_t>(code);
    if (code == key::Back || code == key::Return || code == key::Escape) return static_cast<char32_t>(code);
    return 0;
}

// The key code and Shift state of a typed character.
std::pair<int, int> keyOf(char32_t ch) {
    if (ch >= 'a' && ch <= 'z') return {static_cast<int>(ch - 'a' + 'A'), 0};
    if (ch >= 'A' && ch <= 'Z') return {static_cast<int>(ch), key::ShiftMask};
    if ((ch >= '0' && ch <= '9') || ch == ' ') return {static_cast<int>(ch), 0};
    switch (ch) {
        case '\b': return {key::Back, 0};
        case '\r': return {key::Return, 0};
        case 0x1B: return {key::Escape, 0};
        case ',': return {188, 0};
        case '.': return {190, 0};
        case '-': return {189, 0};
        case '+': return {187, key::ShiftMask};
        default: return {key::Processed, 0};
    }
}

std::vector<char32_t> codePoints(std::string_view s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        ++i;
        for (; extra > 0 && i < s.size(); --extra, ++i)
            c = (c << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
        out.push_back(c);
    }
    return out;
}

Clipboard& clipboardOf(Control& c) { return c.form().runtime().host().clipboard(); }

void cut(Editable& e, Control& c) {
    if (e.editText().selLength() == 0) return;
    clipboardOf(c).setText(e.editText().selText());
    if (!e.editLocked() && e.editText().replaceSelection({})) e.textEdited();
}

void copy(Editable& e, Control& c) {
    if (e.editText().selLength() > 0) clipboardOf(c).setText(e.editText().selText());
}

void paste(Editable& e, Control& c) {
    if (e.editLocked()) return;
    if (e.editText().replaceSelection(clipboardOf(c).text())) e.textEdited();
}

void insertCharacter(Editable& e, char32_t ch) {
    if (e.maxLength() > 0 && e.editText().length() - e.editText().selLength() >= e.maxLength()) return;
    if (e.editText().replaceSelection(utf8Encode(ch))) e.textEdited();
}

// What a typed character does to the control that has the focus.
void applyCharacter(Control& receiver, char32_t ch) {
    if (auto* e = dynamic_cast<Editable*>(&receiver)) {
        switch (ch) {
            case 1:  // Ctrl+A
                e->editText().setSelStart(0);
                e->editText().setSelLength(e->editText().length());
                return;
            case 3: copy(*e, receiver); return;
            case 22: paste(*e, receiver); return;
            case 24: cut(*e, receiver); return;
            case 26:
                if (!e->editLocked() && e->editText().undo()) e->textEdited();
                return;
            default: break;
        }
        if (e->editLocked()) return;
        if (ch == key::Back) {
            if (e->editText().backspace()) e->textEdited();
        } else if (ch == key::Return) {
            if (e->multiLine() && e->editText().replaceSelection("\r\n")) e->textEdited();
        } else if (ch >= 32) {
            insertCharacter(*e, ch);
        }
        return;
    }
    if (ch == key::Space &&
        (dynamic_cast<CheckBox*>(&receiver) || dynamic_cast<OptionButton*>(&receiver) ||
         dynamic_cast<CommandButton*>(&receiver)))
        receiver.userClick();
}

// What a key without a character does (caret keys, Delete and the clipboard keys).
void applyKey(Control& receiver, int code, int shift) {
    auto* e = dynamic_cast<Editable*>(&receiver);
    if (!e) return;
    EditText& t = e->editText();
    const bool shifted = shift & key::ShiftMask, ctrl = shift & key::CtrlMask;
    switch (code) {
        case key::Delete:
            if (shifted) cut(*e, receiver);
            else if (!e->editLocked() && t.deleteForward()) e->textEdited();
            break;
        case key::Insert:
            if (ctrl) copy(*e, receiver);
            else if (shifted) paste(*e, receiver);
            break;
        // In a box of several lines Home and End keep to the caret's line; Ctrl takes them to the
        // start and the end of the whole text.
        case key::Home: t.setSelStart(e->multiLine() && !ctrl ? t.lineStart(t.selStart()) : 0); break;
        case key::End: t.setSelStart(e->multiLine() && !ctrl ? t.lineEnd(t.selStart()) : t.length()); break;
        case key::Left: t.setSelStart(t.selStart() - 1); break;
        case key::Right: t.setSelStart(t.selStart() + t.selLength() + 1); break;
        default: break;
    }
}

// One keystroke through the key events of the form (KeyPreview) and of the focused control.
void stroke(Form& f, int code, int shift, char32_t ch) {
    Control* active = f.activeControl();
    Control& receiver = active ? *active : f;
    const bool preview = f.keyPreview() && &receiver != &f;
    int down = code;
    if (preview) f.KeyDown(down, shift);
    if (down == 0) return;
    receiver.KeyDown(down, shift);
    if (down == 0) return;
    if (ch != 0) {
        int ascii = static_cast<int>(ch);
        if (preview) f.KeyPress(ascii);
        if (ascii != 0) receiver.KeyPress(ascii);
        if (ascii != 0) applyCharacter(receiver, static_cast<char32_t>(ascii));
    } else {
        applyKey(receiver, down, shift);
    }
    int up = code;
    if (preview) f.KeyUp(up, shift);
    if (up != 0) receiver.KeyUp(up, shift);
}

CommandButton* buttonWith(Form& f, bool cancel) {
    for (Control* c : f.controls())
        if (auto* b = dynamic_cast<CommandButton*>(c))
            if ((cancel ? b->isCancel() : b->isDefault()) && b->usable()) return b;
    return nullptr;
}

Menu* shortcutMenu(Form& f, int code, int shift) {
    for (Control* c : f.controls())
        if (auto* m = dynamic_cast<Menu*>(c))
            if (!m->shortcut().empty() && shortcutMatches(m->shortcut(), code, shift) && m->usable())
                return m;
    return nullptr;
}

bool menuReachable(const Menu& m, const Menu* popup) {
    return m.enabled() && (m.visible() || &m == popup);
}

}  // namespace

void click(Control& control) {
    requireReachable(control, "click");
    if (control.canFocus()) (void)control.setFocus();
    control.userClick();
}

void dblClick(Control& control) {
    requireReachable(control, "double click");
    if (control.canFocus()) (void)control.setFocus();
    control.DblClick();
}

void dblClickAt(Chart& chart, double x, double y) {
    requireReachable(chart, "double click");
    chart.userDblClickAt(x, y);
}

void dragOver(Chart& chart, Control& source, double x, double y, int state) {
    requireReachable(chart, "drag over");
    requireReachable(source, "drag");
    if (state < 0 || state > 2) throw UserActionError("tažení: neznámý stav tažení " + std::to_string(state));
    chart.userDragOver(source, x, y, static_cast<DragState>(state));
}

void mouseDown(Control& control, int button, int shift, double x, double y) {
    requireReachable(control, "mouse button");
    control.MouseDown(button, shift, x, y);
}

void mouseMove(Control& control, int buttons, int shift, double x, double y) {
    requireReachable(control, "mouse move");
    control.MouseMove(buttons, shift, x, y);
}

void mouseUp(Control& control, int button, int shift, double x, double y) {
    requireReachable(control, "mouse button");
    control.MouseUp(button, shift, x, y);
}

void choose(DriveList& drives, int index) {
    requireReachable(drives, "choose");
    (void)drives.setFocus();
    drives.setListIndex(index);
}

void openFolder(DirList& folders, int index) {
    requireReachable(folders, "open folder");
    (void)folders.setFocus();
    const std::string folder = folders.list(index);
    if (folder.empty()) throw UserActionError("otevření složky: složka " + std::to_string(index) + " neexistuje");
    folders.setPath(folder);
    folders.DblClick();
}

void choose(FileList& files, int index) {
    requireReachable(files, "choose");
    (void)files.setFocus();
    files.setListIndex(index);
}

void type(Control& control, std::string_view text) {
    requireReachable(control, "type");
    if (!dynamic_cast<Editable*>(&control)) throw UserActionError("psaní: " + control.name() + " nemá text k úpravám");
    if (control.form().activeControl() != &control && !control.setFocus())
        throw UserActionError("psaní: " + control.name() + " nemůže získat fokus");
    Form& f = control.form();
    for (char32_t ch : codePoints(text)) {
        if (ch == '\n') ch = '\r';
        const auto [code, shift] = keyOf(ch);
        stroke(f, code, shift, ch);
    }
}

void choose(ComboBox& combo, int index) {
    requireReachable(combo, "choose");
    (void)combo.setFocus();
    // Choosing the item whose text was typed is a choice all the same: the list had none selected.
    const bool typedBefore = combo.listIndexTyped() && index == combo.listIndex();
    combo.setListIndex(index);
    if (typedBefore) combo.Click();
}

void choose(ListBox& list, int index) {
    requireReachable(list, "choose");
    (void)list.setFocus();
    // A click in a multiple-choice list selects or releases its item before the list's Click runs.
    if (list.multiSelect() && index >= 0) list.setSelected(index, !list.selected(index));
    if (index == list.listIndex()) {
        if (list.multiSelect()) list.Click();
        return;
    }
    list.setListIndex(index);
}

void key(Form& form, int keyCode, int shift) {
    if (!form.shown()) throw UserActionError("klávesa: formulář " + form.name() + " není zobrazen");
    Control* active = form.activeControl();
    const bool onButton = dynamic_cast<CommandButton*>(active) != nullptr;
    const auto* edit = dynamic_cast<Editable*>(active);
    if (keyCode == key::Return && onButton) {
        active->Click();
        return;
    }
    // Enter makes a new line only in a multi-line box that can be edited; a read-only one (a help
    // text) lets it reach the default button, as every other control does.
    if (keyCode == key::Return && !(edit && edit->multiLine() && !edit->editLocked())) {
        if (CommandButton* b = buttonWith(form, false)) {
            b->Click();
            return;
        }
    }
    if (keyCode == key::Escape) {
        if (CommandButton* b = buttonWith(form, true)) {
            b->Click();
            return;
        }
    }
    if (keyCode == key::Tab && !(shift & key::CtrlMask)) {
        (void)tabToNext(form, shift & key::ShiftMask);
        return;
    }
    Form* menuForm = &form;
    if (auto* mdi = dynamic_cast<MdiForm*>(&form); mdi && mdi->activeForm()) menuForm = mdi->activeForm();
    Menu* m = shortcutMenu(*menuForm, keyCode, shift);
    if (!m && menuForm != &form) m = shortcutMenu(form, keyCode, shift);
    if (m) {
        m->Click();
        return;
    }
    stroke(form, keyCode, shift, characterOf(keyCode, shift));
}

void sendKeys(Form& form, std::string_view keys) {
    for (const KeyStroke& k : parseSendKeys(keys)) {
        if (k.character != 0 && k.shift == 0) {
            if (Control* active = form.activeControl(); active && dynamic_cast<Editable*>(active)) {
                const auto [code, shift] = keyOf(k.character);
                stroke(form, code, shift, k.character);
                continue;
            }
        }
        key(form, k.code, k.shift);
    }
}

void keyToActiveControl(Form& form, int keyCode, int shift) {
    stroke(form, keyCode, shift, characterOf(keyCode, shift));
}

void closeBox(Form& form) {
    if (!form.shown()) throw UserActionError("zavření: formulář " + form.name() + " není zobrazen");
    if (!form.controlBox()) throw UserActionError("zavření: formulář " + form.name() + " nemá tlačítko zavření");
    bool cancel = false;
    form.CloseBoxQuery(cancel);
    if (!cancel) (void)form.unload();
}

void dropMenu(Menu& topLevel) {
    requireReachable(topLevel, "menu");
    topLevel.Click();
}

namespace {

// Opens the menus the item drops from, top first (each one's Click runs before it drops), and
// returns the open pop-up menu of the form, if any.
const Menu* dropMenusOf(Menu& item) {
    Form& f = item.form();
    if (!f.shown()) throw UserActionError("nabídka: formulář " + f.name() + " není zobrazen");
    const Menu* popup = f.openPopup();
    std::vector<Menu*> chain;
    for (Menu* m = item.parentMenu(); m; m = m->parentMenu()) chain.insert(chain.begin(), m);
    for (Menu* m : chain) {
        if (!menuReachable(*m, popup)) throw UserActionError("nabídka: " + m->name() + " není dostupná");
        if (m != popup) m->Click();  // a top-level menu's Click runs before it drops
    }
    return popup;
}

}  // namespace

void menu(Menu& item) {
    const Menu* popup = dropMenusOf(item);
    if (!menuReachable(item, popup) || item.isSeparator())
        throw UserActionError("nabídka: " + item.name() + " není dostupná");
    item.Click();
}

void menuHelp(Menu& item) {
    (void)dropMenusOf(item);
    if (!item.visible() || item.isSeparator()) throw UserActionError("nabídka: " + item.name() + " není dostupná");
    if (item.helpContextId != 0) item.HelpRequest();
}

void chooseTab(TabControl& tabs, int tab) {
    requireReachable(tabs, "tab");
    if (!tabs.tabEnabled(tab) || !tabs.tabVisible(tab))
        throw UserActionError("záložka: záložka " + std::to_string(tab) + " prvku " + tabs.name() + " není dostupná");
    (void)tabs.setFocus();
    tabs.setTab(tab);
}

void toolButton(Toolbar& toolbar, std::string_view key) {
    requireReachable(toolbar, "toolbar");
    ToolButton& b = toolbar.button(key);
    if (!b.enabled || !b.visible || b.style == ButtonStyle::Separator || b.style == ButtonStyle::Placeholder)
        throw UserActionError("panel nástrojů: tlačítko " + std::string(key) + " není dostupné");
    toolbar.clickButton(b);
}

void toolMenu(Toolbar& toolbar, std::string_view buttonKey, std::string_view menuKey) {
    requireReachable(toolbar, "toolbar");
    ToolButton& b = toolbar.button(buttonKey);
    ButtonMenu& m = b.menu(menuKey);
    if (!b.enabled || !b.visible || !m.enabled || !m.visible)
        throw UserActionError("panel nástrojů: položka nabídky " + std::string(menuKey) + " není dostupná");
    toolbar.clickMenu(m);
}

void clickItem(ListView& view, ListItem& item) {
    requireReachable(view, "list view");
    (void)view.setFocus();
    view.clickItem(item);
}

void clickColumn(ListView& view, ColumnHeader& column) {
    requireReachable(view, "list view");
    view.clickColumn(column);
}

void checkItem(ListView& view, ListItem& item) {
    requireReachable(view, "list view");
    if (!view.checkBoxes) throw std::logic_error("zaškrtnutí položky: seznam nemá zaškrtávací políčka");
    view.checkItem(item);
}

void clickNode(TreeView& tree, Node& node) {
    requireReachable(tree, "tree view");
    (void)tree.setFocus();
    tree.clickNode(node);
}

void clickCell(Grid& grid, int row, int col) {
    requireReachable(grid, "grid");
    (void)grid.setFocus();
    grid.clickCell(row, col);
}

void activateChild(Form& child) {
    if (!child.shown() || !child.mdiParent())
        throw UserActionError("aktivace: " + child.name() + " není zobrazené podřízené okno MDI");
    child.mdiParent()->activateChild(child);
}

}  // namespace vbf::ui
