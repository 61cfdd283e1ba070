// tab_control.cpp: tabs, the shifting of controls on hidden tabs, and Click(PreviousTab).
#include "platform/forms/tab_control.h"

#include "platform/forms/error.h"

namespace vbf {

const TabControl::Page& TabControl::page(int i) const {
    if (i < 0 || i >= tabs()) throw Error(err::InvalidPropertyIndex);
    return pages_[static_cast<std::size_t>(i)];
}

TabControl::Page& TabControl::page(int i) {
    if (i < 0 || i >= tabs()) throw Error(err::InvalidPropertyIndex);
    return pages_[static_cast<std::size_t>(i)];
}

void TabControl::setTabs(int count) {
    if (count < 1) throw Error(err::InvalidPropertyValue);
    if (tab_ >= count) setTab(count - 1);
    pages_.resize(static_cast<std::size_t>(count));
    changed("Tabs");
}

void TabControl::shift(int tab, Twips by) {
    for (Control* c : page(tab).controls) c->left_ += by;
}

void TabControl::setTab(int tab) {
    if (tab < 0 || tab >= tabs()) throw Error(err::InvalidPropertyValue);
    if (tab == tab_) return;
    const int previous = tab_;
    shift(previous, -kHiddenOffset);
    shift(tab, kHiddenOffset);
    tab_ = tab;
    changed("Tab");
    Click(previous);
}

void TabControl::setTabCaption(int i, std::string_view c) {
    page(i).caption = std::string(c);
    changed("TabCaption");
}

void TabControl::setTabEnabled(int i, bool on) {
    page(i).enabled = on;
    changed("TabEnabled");
}

void TabControl::setTabVisible(int i, bool on) {
    page(i).visible = on;
    changed("TabVisible");
}

void TabControl::setTabPicture(int i, std::string_view path) {
    page(i).picture = std::string(path);
    changed("TabPicture");
}

void TabControl::addToTab(int i, Control& control) {
    Page& p = page(i);
    control.container_ = this;
    control.tabPage_ = i;
    p.controls.push_back(&control);
    if (i != tab_) control.left_ -= kHiddenOffset;
}

int TabControl::tabAt(Twips x, Twips y) const {
    const int perRow = tabsPerRow > 0 ? tabsPerRow : 1;
    const int rows = (tabs() + perRow - 1) / perRow;
    if (x < 0 || y < 0 || x >= width() || y >= rows * tabHeight) return -1;
    const int column = static_cast<int>(x / (width() / perRow));
    const int i = static_cast<int>(y / tabHeight) * perRow + column;
    return i < tabs() ? i : -1;
}

}  // namespace vbf
