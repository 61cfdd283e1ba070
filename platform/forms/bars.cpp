// bars.cpp: toolbar buttons and menus, status bar panels, the progress bar's range.
#include "platform/forms/bars.h"

#include "platform/forms/error.h"

namespace vbf {
namespace {

// Keeps ordered collections of buttons, menus and panels, and the range and value of a progress
// bar. Lookups by key or position go through shared templates that throw rather than return null.
// An add checks its key and any position before it builds anything, so a rejected call leaves the
// collection as it was; buttons and panels are then renumbered before changed() is called. Items
// are held by unique_ptr, so a returned reference outlives later insertions.
template <class T>
T& byKey(const std::vector<std::unique_ptr<T>>& items, std::string_view key) {
    for (auto& item : items)
        if (item->key == key) return *item;
    throw Error(err::ElementNotFound);
}

template <class T>
T& byIndex(const std::vector<std::unique_ptr<T>>& items, int index) {
    if (index < 1 || index > static_cast<int>(items.size())) throw Error(err::IndexOutOfBounds);
    return *items[static_cast<std::size_t>(index - 1)];
}

template <class T>
void requireNewKey(const std::vector<std::unique_ptr<T>>& items, std::string_view key) {
    // Items without a key may repeat; they can be reached by position.
    if (key.empty()) return;
    for (auto& item : items)
        if (item->key == key) throw Error(err::KeyNotUnique);
}

}  // namespace

ButtonMenu& ToolButton::addMenu(std::string_view key, std::string_view text) {
    requireNewKey(menus_, key);
    auto m = std::make_unique<ButtonMenu>();
    m->key = std::string(key);
    m->text = std::string(text);
    m->parent = this;
    menus_.push_back(std::move(m));
    return *menus_.back();
}

ButtonMenu& ToolButton::menu(std::string_view key) { return byKey(menus_, key); }
ButtonMenu& ToolButton::menu(int index) { return byIndex(menus_, index); }

ToolButton& Toolbar::addButton(std::string_view key, std::string_view caption, ButtonStyle style,
                               std::string_view image, int index) {
    requireNewKey(buttons_, key);
    if (index < 0 || index > buttonCount() + 1) throw Error(err::IndexOutOfBounds);
    auto b = std::make_unique<ToolButton>();
    b->key = std::string(key);
    b->caption = std::string(caption);
    b->style = style;
    b->image = std::string(image);
    // Position p goes in front of the element at p - 1 counted from 0: with two buttons, 1 inserts
    // before both and 3 gives begin() + 2, which is end(), the same as 0.
    auto at = index == 0 ? buttons_.end() : buttons_.begin() + (index - 1);
    ToolButton& added = **buttons_.insert(at, std::move(b));
    renumber();
    changed("Buttons");
    return added;
}

void Toolbar::renumber() {
    for (std::size_t i = 0; i < buttons_.size(); ++i) buttons_[i]->index = static_cast<int>(i + 1);
}

ToolButton& Toolbar::button(std::string_view key) { return byKey(buttons_, key); }
ToolButton& Toolbar::button(int index) { return byIndex(buttons_, index); }

void Toolbar::clickButton(ToolButton& b) {
    if (b.style == ButtonStyle::Check) {
        b.value = !b.value;
    } else if (b.style == ButtonStyle::ButtonGroup) {
        // The group is the run of group buttons around this one.
        const auto at = static_cast<std::size_t>(b.index - 1);
        // i-- tests before it decrements, so at = 2 visits 1 and 0, and at = 0 visits nothing
        // although i is unsigned. With styles group, group, check, group, a click on the second
        // clears the first and stops at the check button; the fourth keeps its value.
        for (std::size_t i = at; i-- > 0 && buttons_[i]->style == ButtonStyle::ButtonGroup;) buttons_[i]->value = false;
        for (std::size_t i = at + 1; i < buttons_.size() && buttons_[i]->style == ButtonStyle::ButtonGroup; ++i)
            buttons_[i]->value = false;
        // A group button that is already pressed stays pressed; a click can't empty the group.
        b.value = true;
    }
    changed("Value");
    ButtonClick(b);
}

void Toolbar::clickMenu(ButtonMenu& m) { ButtonMenuClick(m); }

Panel& StatusBar::addPanel(std::string_view key, std::string_view text, int index) {
    requireNewKey(panels_, key);
    if (index < 0 || index > panelCount() + 1) throw Error(err::IndexOutOfBounds);
    auto p = std::make_unique<Panel>();
    p->key = std::string(key);
    p->text = std::string(text);
    auto at = index == 0 ? panels_.end() : panels_.begin() + (index - 1);
    Panel& added = **panels_.insert(at, std::move(p));
    for (std::size_t i = 0; i < panels_.size(); ++i) panels_[i]->index = static_cast<int>(i + 1);
    changed("Panels");
    return added;
}

Panel& StatusBar::panel(std::string_view key) { return byKey(panels_, key); }
Panel& StatusBar::panel(int index) { return byIndex(panels_, index); }

void ProgressBar::setMin(double v) {
    // Min must stay strictly below Max, so the order of calls matters: going from 0..100 to
    // 200..300 needs setMax(300) first, as setMin(200) would throw against the old 100.
    if (v >= max_) throw Error(err::InvalidPropertyValue);
    min_ = v;
    if (value_ < min_) value_ = min_;
    changed("Min");
}

void ProgressBar::setMax(double v) {
    if (v <= min_) throw Error(err::InvalidPropertyValue);
    max_ = v;
    if (value_ > max_) value_ = max_;
    changed("Max");
}

void ProgressBar::setValue(double v) {
    if (v < min_ || v > max_) throw Error(err::InvalidPropertyValue);
    value_ = v;
    changed("Value");
}

}  // namespace vbf
