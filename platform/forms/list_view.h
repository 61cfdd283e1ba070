// list_view.h: ListView (icon, small icon, list and report views): column headers, items with
// sub-items, icons, Ghosted, colours and check marks, the selected item, sorting by a column.
// Items count from 1 and may have a unique key (a duplicate is Error 35602).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/control.h"

namespace vbf {

class ImageList;

struct ColumnHeader {
    int index = 0;  // 1-based
    std::string key;
    std::string text;
    Twips width = 1440;
    int alignment = 0;  // 0 left, 1 right, 2 centre
};

struct ListItem {
    int index = 0;  // 1-based
    std::string key;
    std::string text;
    std::vector<std::string> subItems;  // subItem(1) is the second column
    std::string icon, smallIcon;
    bool ghosted = false;
    bool checked = false;
    bool bold = false;
    Color foreColor{0x80000008};
    std::vector<Color> subItemForeColors;
    std::string tag;

    // Sub-item i (1-based); "" when not set.
    [[nodiscard]] std::string subItem(int i) const;
    void setSubItem(int i, std::string_view text);
    // What sorting by column i compares: the sort text when one is set (a date shown as "30.12.2026"
    // sorts by "20261230"), else the sub-item.
    std::vector<std::string> subItemSortTexts;
    [[nodiscard]] std::string sortText(int i) const;
    void setSubItemSortText(int i, std::string_view text);
};

class ListView : public Control {
public:
    using Control::Control;

    int view = 3;  // 0 icon, 1 small icon, 2 list, 3 report
    bool checkBoxes = false;  // a check box in front of every item (ListItem::checked)
    // The pictures the items' small icons name by key or 1-based index (none: the items show none).
    const ImageList* smallIcons = nullptr;

    ColumnHeader& addColumn(std::string_view text, Twips width = 1440, int alignment = 0, std::string_view key = {});
    [[nodiscard]] int columnCount() const { return static_cast<int>(columns_.size()); }
    ColumnHeader& column(int index);  // 1-based
    void clearColumns() { columns_.clear(); }

    // index 0 appends.
    ListItem& addItem(std::string_view text, std::string_view key = {}, std::string_view icon = {}, int index = 0);
    [[nodiscard]] int itemCount() const { return static_cast<int>(items_.size()); }
    ListItem& item(int index);  // 1-based
    ListItem& item(std::string_view key);
    [[nodiscard]] ListItem* findItem(std::string_view key) const;
    void removeItem(int index);
    void clearItems();

    [[nodiscard]] ListItem* selectedItem() const { return selected_; }
    // A selection from code that lies out of sight is scrolled into view by the desktop (also when
    // the rows are rebuilt), until an ensureVisible places the list.
    void setSelectedItem(ListItem* item);

    // The row shown first (at the top of the list), as the view last reported it; 1 until the list is
    // shown scrolled.
    [[nodiscard]] int firstVisible() const { return firstVisible_; }
    // Scrolls the list the least that brings the item into sight: a row above the rows in sight
    // becomes the first one. The selection stays as it is, and rebuilt rows keep the list's scroll
    // instead of following it, until another selection is made.
    void ensureVisible(ListItem& item);
    // The view's report of the row it shows first (a user's scroll, a selection scrolled into view);
    // no event.
    void noteFirstVisible(int index) { firstVisible_ = index; }
    // The last ensureVisible: its row (0 once a selection came after it) and a number that grows with
    // every request, so that a view honours each request once.
    struct VisibleRequest {
        int index = 0;
        unsigned serial = 0;
    };
    [[nodiscard]] VisibleRequest visibleRequest() const { return visibleRequest_; }

    // Sorted order by column sortKey (0 = the item text), sortOrder 0 ascending, 1 descending; the
    // texts compare as a Czech dictionary orders them (letter case aside, Č after C, "ch" after h).
    int sortKey = 0;
    int sortOrder = 0;
    [[nodiscard]] bool sorted() const { return sorted_; }
    void setSorted(bool on);

    bool canFocus() const override { return true; }

    // A user's click on an item or a column header.
    void clickItem(ListItem& item);
    void clickColumn(ColumnHeader& column);
    // The check mark from code (no event); item fields set directly are drawn at the next change.
    void setItemChecked(ListItem& item, bool on);
    void setItemGhosted(ListItem& item, bool on);
    // A user's click on an item's check box: the mark flips, then ItemCheck.
    void checkItem(ListItem& item);

    Event<ListItem&> ItemClick;
    Event<ListItem&> ItemCheck;
    Event<ColumnHeader&> ColumnClick;

private:
    void renumber();
    void sortNow();
    std::vector<std::unique_ptr<ColumnHeader>> columns_;
    std::vector<std::unique_ptr<ListItem>> items_;
    ListItem* selected_ = nullptr;
    bool sorted_ = false;
    int firstVisible_ = 1;
    VisibleRequest visibleRequest_;
};

}  // namespace vbf
