// list_view.cpp: items, sub-items, selection and sorting of the list view.
#include "platform/forms/list_view.h"

#include <algorithm>

#include "platform/db/czech_collation.h"
#include "platform/forms/error.h"

namespace vbf {

// Manages the items and columns of a list view, whose positions count from 1: adding, finding,
// removing, sorting and selecting. The list holds pointers to separately allocated items, so
// sorting moves only the pointers and a ListItem reference stays good until that item is removed.
// Each item also stores its own position, which renumber has to rewrite after the order changes.
std::string ListItem::subItem(int i) const {
    return i >= 1 && i <= static_cast<int>(subItems.size()) ? subItems[static_cast<std::size_t>(i - 1)] : std::string{};
}

void ListItem::setSubItem(int i, std::string_view text) {
    if (i < 1) throw Error(err::IndexOutOfBounds);
    // Setting sub-item 3 on an item that has none creates 1 and 2 as empty texts.
    if (static_cast<int>(subItems.size()) < i) subItems.resize(static_cast<std::size_t>(i));
    subItems[static_cast<std::size_t>(i - 1)] = std::string(text);
}

std::string ListItem::sortText(int i) const {
    // An empty sort text counts as none and the shown text is used; a shown "9" can be given "09"
    // to sort by.
    if (i >= 1 && i <= static_cast<int>(subItemSortTexts.size()) && !subItemSortTexts[static_cast<std::size_t>(i - 1)].empty())
        return subItemSortTexts[static_cast<std::size_t>(i - 1)];
    return subItem(i);
}

void ListItem::setSubItemSortText(int i, std::string_view text) {
    if (i < 1) throw Error(err::IndexOutOfBounds);
    if (static_cast<int>(subItemSortTexts.size()) < i) subItemSortTexts.resize(static_cast<std::size_t>(i));
    subItemSortTexts[static_cast<std::size_t>(i - 1)] = std::string(text);
}

ColumnHeader& ListView::addColumn(std::string_view text, Twips width, int alignment, std::string_view key) {
    auto c = std::make_unique<ColumnHeader>();
    c->index = columnCount() + 1;
    c->key = std::string(key);
    c->text = std::string(text);
    c->width = width;
    c->alignment = alignment;
    columns_.push_back(std::move(c));
    changed("ColumnHeaders");
    return *columns_.back();
}

ColumnHeader& ListView::column(int index) {
    if (index < 1 || index > columnCount()) throw Error(err::IndexOutOfBounds);
    return *columns_[static_cast<std::size_t>(index - 1)];
}

ListItem& ListView::addItem(std::string_view text, std::string_view key, std::string_view icon, int index) {
    // Items without a key may repeat, so the empty key is not looked up; findItem would return the
    // first keyless item for it.
    if (!key.empty() && findItem(key)) throw Error(err::KeyNotUnique);
    if (index < 0 || index > itemCount() + 1) throw Error(err::IndexOutOfBounds);
    auto item = std::make_unique<ListItem>();
    item->key = std::string(key);
    item->text = std::string(text);
    item->icon = item->smallIcon = std::string(icon);
    // Index 0 appends, and 1 to itemCount() + 1 inserts before that position. The reference is to
    // the item, not to the vector's slot, so it survives the sort below.
    ListItem& added = **items_.insert(index == 0 ? items_.end() : items_.begin() + (index - 1), std::move(item));
    if (sorted_) sortNow();
    renumber();
    changed("ListItems");
    return added;
}

ListItem& ListView::item(int index) {
    if (index < 1 || index > itemCount()) throw Error(err::IndexOutOfBounds);
    return *items_[static_cast<std::size_t>(index - 1)];
}

ListItem* ListView::findItem(std::string_view key) const {
    for (auto& i : items_)
        if (i->key == key) return i.get();
    return nullptr;
}

ListItem& ListView::item(std::string_view key) {
    if (ListItem* i = findItem(key)) return *i;
    throw Error(err::ElementNotFound);
}

void ListView::removeItem(int index) {
    ListItem& doomed = item(index);
    // Cleared while the item still exists, since erase destroys it and selected_ would dangle.
    if (selected_ == &doomed) selected_ = nullptr;
    items_.erase(items_.begin() + (index - 1));
    renumber();
    changed("ListItems");
}

void ListView::clearItems() {
    items_.clear();
    selected_ = nullptr;
    changed("ListItems");
}

void ListView::setSelectedItem(ListItem* item) {
    selected_ = item;
    // Index 0 names no item, so an earlier ensureVisible request lapses; the serial stays, and the
    // next request still gets a new number.
    visibleRequest_.index = 0;
    changed("SelectedItem");
}

void ListView::ensureVisible(ListItem& item) {
    // Without a view the rows in sight are unknown, except that a row above them comes to the top.
    if (item.index < firstVisible_) firstVisible_ = item.index;
    // The serial grows even when the item is the same, so two requests for item 5 can be told
    // apart.
    visibleRequest_ = {item.index, visibleRequest_.serial + 1};
    changed("EnsureVisible");
}

void ListView::setSorted(bool on) {
    // Turning sorting off leaves the items in their present order. A changed sortKey or sortOrder
    // takes effect at the next sort, here or in addItem.
    sorted_ = on;
    if (on) {
        sortNow();
        renumber();
    }
    changed("Sorted");
}

void ListView::renumber() {
    for (std::size_t i = 0; i < items_.size(); ++i) items_[i]->index = static_cast<int>(i + 1);
}

void ListView::sortNow() {
    const int column = sortKey;
    const bool descending = sortOrder == 1;
    std::stable_sort(items_.begin(), items_.end(), [column, descending](const auto& a, const auto& b) {
        const std::string ka = column == 0 ? a->text : a->sortText(column);
        const std::string kb = column == 0 ? b->text : b->sortText(column);
        // The texts in the order of a Czech dictionary: "dům" before "Zahrada", "Škola" after "Sklep".
        const int order = platform::db::czech_compare(ka, kb);
        // Both directions compare strictly, as stable_sort requires; negating the ascending test
        // would put equal texts before each other. Items with equal texts therefore keep their
        // order either way.
        return descending ? order > 0 : order < 0;
    });
}

void ListView::clickItem(ListItem& item) {
    setSelectedItem(&item);
    ItemClick(item);
}

void ListView::clickColumn(ColumnHeader& column) { ColumnClick(column); }

void ListView::setItemChecked(ListItem& item, bool on) {
    if (item.checked == on) return;
    item.checked = on;
    changed("ListItems");
}

void ListView::setItemGhosted(ListItem& item, bool on) {
    if (item.ghosted == on) return;
    item.ghosted = on;
    changed("ListItems");
}

// Flips the state and raises ItemCheck, with the new state already stored; setItemChecked sets it
// without that event.
void ListView::checkItem(ListItem& item) {
    item.checked = !item.checked;
    changed("ListItems");
    ItemCheck(item);
}

}  // namespace vbf
