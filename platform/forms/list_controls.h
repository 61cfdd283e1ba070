// list_controls.h: ListBox and ComboBox (style 0, editable, and style 2, list only). Items are
// counted from 0 and ListIndex is -1 when nothing is chosen. Setting ListIndex from code raises
// Click only when it changes; an index outside -1..ListCount-1 throws Error 380.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/text_box.h"

namespace vbf {

// The item list both controls share.
class ItemList {
public:
    [[nodiscard]] int listCount() const { return static_cast<int>(items_.size()); }
    // The item's text; "" outside the list, as the system's lists answer.
    [[nodiscard]] std::string list(int i) const;
    // The index the last addItem used.
    [[nodiscard]] int newIndex() const { return newIndex_; }

protected:
    // Each returns the new ListIndex for the owner to take over silently.
    int insert(std::string_view text, int index, int listIndex);
    int remove(int index, int listIndex);
    void set(int index, std::string_view text);
    void clearItems() { items_.clear(); }
    [[nodiscard]] int find(std::string_view text) const;

private:
    std::vector<std::string> items_;
    int newIndex_ = -1;
};

class ListBox : public Control, public ItemList {
public:
    using Control::Control;

    void addItem(std::string_view text, int index = -1);  // Error 5 outside 0..ListCount
    void removeItem(int index);                            // Error 5 outside the list
    void clear();                                          // no Click
    void setList(int index, std::string_view text);
    [[nodiscard]] int listIndex() const { return listIndex_; }
    void setListIndex(int index);
    // The chosen item's text, "" when none.
    [[nodiscard]] std::string text() const { return list(listIndex_); }

    // Simple multiple selection: a user's click on an item selects it or releases it (ui::choose),
    // and ListIndex follows the item clicked. Off by default: a click only moves ListIndex.
    [[nodiscard]] bool multiSelect() const { return multiSelect_; }
    void setMultiSelect(bool on) { multiSelect_ = on; changed("MultiSelect"); }
    [[nodiscard]] bool selected(int index) const;                // Error 381 outside the list
    void setSelected(int index, bool on);                         // Error 381 outside the list; no Click
    [[nodiscard]] int selCount() const;

    bool canFocus() const override { return true; }

private:
    int listIndex_ = -1;
    bool multiSelect_ = false;
    std::vector<bool> selected_;  // parallel to the items
};

enum class ComboStyle { DropDownCombo = 0, DropDownList = 2 };

class ComboBox : public Control, public ItemList, public Editable {
public:
    using Control::Control;

    [[nodiscard]] ComboStyle style() const { return style_; }
    void setStyle(ComboStyle s) { style_ = s; }  // design property

    void addItem(std::string_view text, int index = -1);
    void removeItem(int index);
    void clear();
    void setList(int index, std::string_view text);
    [[nodiscard]] int listIndex() const { return listIndex_; }
    // Also sets Text to the item (or "" for -1); raises Click on a change.
    void setListIndex(int index);
    // Style 0: the index came from typing an item's text, not from a choice in the list.
    [[nodiscard]] bool listIndexTyped() const { return indexTyped_; }

    [[nodiscard]] std::string text() const;
    // Style 0: free text, Change on a change, ListIndex follows an exact match silently.
    // Style 2: the text must be an item, which is chosen (Click); any other text is Error 383.
    void setText(std::string_view text);
    [[nodiscard]] int selStart() const { return edit_.selStart(); }
    [[nodiscard]] int selLength() const { return edit_.selLength(); }
    void setSelStart(int v) { edit_.setSelStart(v); }
    void setSelLength(int v) { edit_.setSelLength(v); }

    // The list's horizontal extent [pixels]; 0 = none set.
    [[nodiscard]] int horizontalExtent() const { return horizontalExtent_; }
    void setHorizontalExtent(int pixels) { horizontalExtent_ = pixels; }
    // Width of the drop-down list [pixels]; 0 = as wide as the box.
    [[nodiscard]] int dropDownWidth() const { return dropDownWidth_; }
    void setDropDownWidth(int pixels);
    // Rows the drop-down list shows before it scrolls; 0 = the platform's number.
    [[nodiscard]] int dropDownRows() const { return dropDownRows_; }
    void setDropDownRows(int rows);

    bool canFocus() const override { return true; }
    EditText& editText() override { return edit_; }
    bool editLocked() const override { return style_ == ComboStyle::DropDownList; }
    void textEdited() override;

    Event<> Change;  // style 0: the text was edited or set

private:
    ComboStyle style_ = ComboStyle::DropDownCombo;
    int listIndex_ = -1;
    bool indexTyped_ = false;
    int horizontalExtent_ = 0, dropDownWidth_ = 0, dropDownRows_ = 0;
    EditText edit_;
};

}  // namespace vbf
