// list_controls.cpp: items, ListIndex and Text of list and combo boxes.
#include "platform/forms/list_controls.h"

#include <algorithm>

#include "platform/forms/error.h"

namespace vbf {

// Holds the items of list and combo boxes in ItemList and keeps the owner's ListIndex on the same
// item while the list changes. insert and remove take the owner's index and return the corrected
// one, which the owner stores without raising Click. ListBox adds a selection flag per item;
// ComboBox adds an edit text that follows a chosen index or, when typed, determines it. Click and
// Change come last, when handlers can read the finished state.
std::string ItemList::list(int i) const {
    return i >= 0 && i < listCount() ? items_[static_cast<std::size_t>(i)] : std::string{};
}

int ItemList::insert(std::string_view text, int index, int listIndex) {
    if (index < -1 || index > listCount()) throw Error(err::InvalidCall);
    if (index == -1) index = listCount();
    items_.insert(items_.begin() + index, std::string(text));
    newIndex_ = index;
    // With ListIndex 2, inserting at 1 gives 3 and inserting at 3 leaves 2; -1 stays -1 because
    // index is at least 0 here.
    return listIndex >= index ? listIndex + 1 : listIndex;
}

int ItemList::remove(int index, int listIndex) {
    if (index < 0 || index >= listCount()) throw Error(err::InvalidCall);
    items_.erase(items_.begin() + index);
    if (index == listIndex) return -1;
    return listIndex > index ? listIndex - 1 : listIndex;
}

void ItemList::set(int index, std::string_view text) {
    if (index < 0 || index >= listCount()) throw Error(err::InvalidPropertyIndex);
    items_[static_cast<std::size_t>(index)] = std::string(text);
}

int ItemList::find(std::string_view text) const {
    for (int i = 0; i < listCount(); ++i)
        if (items_[static_cast<std::size_t>(i)] == text) return i;
    return -1;
}

// ListBox

void ListBox::addItem(std::string_view text, int index) {
    listIndex_ = insert(text, index, listIndex_);
    // insert has turned an index of -1 into the real position, which newIndex() gives; the flag
    // must go in at the same place to stay parallel to the items.
    selected_.insert(selected_.begin() + newIndex(), false);
    changed("List");
}

void ListBox::removeItem(int index) {
    listIndex_ = remove(index, listIndex_);
    selected_.erase(selected_.begin() + index);
    changed("List");
}

void ListBox::clear() {
    clearItems();
    selected_.clear();
    listIndex_ = -1;
    changed("List");
}

bool ListBox::selected(int index) const {
    if (index < 0 || index >= listCount()) throw Error(err::InvalidPropertyIndex);
    return selected_[static_cast<std::size_t>(index)];
}

void ListBox::setSelected(int index, bool on) {
    if (index < 0 || index >= listCount()) throw Error(err::InvalidPropertyIndex);
    selected_[static_cast<std::size_t>(index)] = on;
    changed("Selected");
}

int ListBox::selCount() const {
    return static_cast<int>(std::count(selected_.begin(), selected_.end(), true));
}

void ListBox::setList(int index, std::string_view text) {
    set(index, text);
    changed("List");
}

void ListBox::setListIndex(int index) {
    if (index < -1 || index >= listCount()) throw Error(err::InvalidPropertyValue);
    if (index == listIndex_) return;
    listIndex_ = index;
    changed("ListIndex");
    Click();
}

// ComboBox

void ComboBox::addItem(std::string_view text, int index) {
    listIndex_ = insert(text, index, listIndex_);
    changed("List");
}

void ComboBox::removeItem(int index) {
    // Kept because remove's result replaces listIndex_, and the test below must know whether the
    // chosen item went. An editable box keeps its text in that case.
    const int before = listIndex_;
    listIndex_ = remove(index, listIndex_);
    if (before == index && style_ == ComboStyle::DropDownList) edit_.assign("");
    changed("List");
}

void ComboBox::clear() {
    clearItems();
    listIndex_ = -1;
    indexTyped_ = false;
    edit_.assign("");
    changed("List");
}

void ComboBox::setList(int index, std::string_view text) {
    set(index, text);
    if (index == listIndex_ && style_ == ComboStyle::DropDownList) edit_.assign(text);
    changed("List");
}

void ComboBox::setListIndex(int index) {
    if (index < -1 || index >= listCount()) throw Error(err::InvalidPropertyValue);
    // Cleared even when the index stays, so picking the item whose text was just typed counts as a
    // choice, though no Click follows.
    indexTyped_ = false;
    if (index == listIndex_) return;
    listIndex_ = index;
    edit_.assign(list(index));
    changed("ListIndex");
    Click();
}

std::string ComboBox::text() const {
    return style_ == ComboStyle::DropDownList ? list(listIndex_) : edit_.text();
}

void ComboBox::setText(std::string_view text) {
    if (style_ == ComboStyle::DropDownList) {
        // With nothing chosen the current text is "", so setting "" returns here even when no item
        // is empty.
        if (text == this->text()) return;
        const int match = find(text);
        if (match < 0) throw Error(err::TextReadOnly);
        setListIndex(match);
        return;
    }
    if (text == edit_.text()) return;
    edit_.assign(text);
    textEdited();
}

void ComboBox::textEdited() {
    // With items "A" and "B", typing "B" gives index 1 and marks it as typed; "Bx" gives -1 and
    // clears the mark. Of equal items the first is taken.
    listIndex_ = find(edit_.text());
    indexTyped_ = listIndex_ >= 0;
    changed("Text");
    Change();
}

void ComboBox::setDropDownWidth(int pixels) {
    dropDownWidth_ = pixels < 0 ? 0 : pixels;
    changed("DropDownWidth");
}

void ComboBox::setDropDownRows(int rows) {
    dropDownRows_ = rows < 0 ? 0 : rows;
    changed("DropDownRows");
}

}  // namespace vbf
