// tab_control.h: TabControl, the tabbed dialog control (SSTab). Controls are put on a tab with
// addToTab; those on tabs not shown are moved to Left - 75000, so code that tests Left < 0 skips
// them. Setting Tab raises Click(PreviousTab) when it changes, from code as from the user; a
// handler may refuse a tab by setting Tab back (which raises Click again, nested).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/control.h"

namespace vbf {

class TabControl : public Control {
public:
    static constexpr Twips kHiddenOffset = 75000;

    using Control::Control;

    [[nodiscard]] int tabs() const { return static_cast<int>(pages_.size()); }
    void setTabs(int count);
    [[nodiscard]] int tab() const { return tab_; }
    // Error 380 outside 0..Tabs-1.
    void setTab(int tab);

    [[nodiscard]] std::string tabCaption(int i) const { return page(i).caption; }
    void setTabCaption(int i, std::string_view c);
    [[nodiscard]] bool tabEnabled(int i) const { return page(i).enabled; }
    void setTabEnabled(int i, bool on);
    [[nodiscard]] bool tabVisible(int i) const { return page(i).visible; }
    void setTabVisible(int i, bool on);
    [[nodiscard]] std::string tabPicture(int i) const { return page(i).picture; }
    void setTabPicture(int i, std::string_view path);
    int tabsPerRow = 3;
    // More than one: the tabs stand in this many rows of tabsPerRow (the renderer draws them as rows
    // of buttons); otherwise they share one row.
    int tabRows = 1;
    Twips tabHeight = 300;
    Twips tabMaxWidth = 0;

    // Puts a control on tab i (its container becomes this control).
    void addToTab(int i, Control& control);
    // The tab under a point of the tab row, or -1 (the renderer's hit test; rows of equal width).
    [[nodiscard]] int tabAt(Twips x, Twips y) const;

    bool canFocus() const override { return true; }
    void userClick() override {}  // tabs are chosen with ui::chooseTab

    Event<int> Click;  // PreviousTab

private:
    struct Page {
        std::string caption;
        bool enabled = true;
        bool visible = true;
        std::string picture;
        std::vector<Control*> controls;
    };
    [[nodiscard]] const Page& page(int i) const;
    Page& page(int i);
    void shift(int tab, Twips by);

    std::vector<Page> pages_{3};
    int tab_ = 0;
};

}  // namespace vbf
