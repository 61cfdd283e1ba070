// bars.h: Toolbar (buttons and their drop-down menus by key), StatusBar (panels by key) and
// ProgressBar. Collections of these controls count from 1 and are found by key, as the system
// addresses them ("COMP", "PNLDATA"); a missing key is Error 35601, a duplicate one Error 35602.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/image_list.h"

namespace vbf {

class ToolButton;

struct ButtonMenu {
    std::string key;
    std::string text;
    bool enabled = true;
    bool visible = true;
    std::string tag;
    ToolButton* parent = nullptr;
};

enum class ButtonStyle { Default = 0, Check = 1, ButtonGroup = 2, Separator = 3, Placeholder = 4, DropDown = 5 };

class ToolButton {
public:
    int index = 0;  // 1-based
    std::string key;
    std::string caption;
    std::string toolTipText;
    std::string image;  // image list key or index as text
    std::string tag;
    ButtonStyle style = ButtonStyle::Default;
    bool enabled = true;
    bool visible = true;
    bool value = false;  // pressed
    Twips width = 0;     // placeholders

    ButtonMenu& addMenu(std::string_view key, std::string_view text);
    void clearMenus() { menus_.clear(); }
    [[nodiscard]] int menuCount() const { return static_cast<int>(menus_.size()); }
    ButtonMenu& menu(std::string_view key);
    ButtonMenu& menu(int index);  // 1-based

private:
    std::vector<std::unique_ptr<ButtonMenu>> menus_;
};

class Toolbar : public Control {
public:
    using Control::Control;

    // index 0 appends; otherwise 1-based insert position.
    ToolButton& addButton(std::string_view key, std::string_view caption = {},
                          ButtonStyle style = ButtonStyle::Default, std::string_view image = {}, int index = 0);
    [[nodiscard]] int buttonCount() const { return static_cast<int>(buttons_.size()); }
    ToolButton& button(std::string_view key);
    ToolButton& button(int index);

    // A user's click on a button (what ui::toolButton does): check and group buttons change
    // Value, then ButtonClick. The focus stays where it is.
    void clickButton(ToolButton& b);
    void clickMenu(ButtonMenu& m);

    Event<ToolButton&> ButtonClick;
    Event<ButtonMenu&> ButtonMenuClick;

    // Where the buttons' Image names are looked up; none = every button shows its caption or key.
    const ImageList* imageList = nullptr;
    // 1 across the top of the client area (the default), 2 across the bottom, 0 where it is placed.
    int align = 1;

private:
    void renumber();
    std::vector<std::unique_ptr<ToolButton>> buttons_;
};

struct Panel {
    int index = 0;  // 1-based
    std::string key;
    std::string text;
    std::string toolTipText;
    Twips width = 1440;
    Twips minWidth = 0;
    int bevel = 1;     // 0 none, 1 inset, 2 raised
    int autoSize = 0;  // 0 none, 1 spring, 2 contents
    int style = 0;     // 0 text, 1 caps, 2 num, 3 ins ...
    std::string picture;
};

class StatusBar : public Control {
public:
    using Control::Control;

    Panel& addPanel(std::string_view key = {}, std::string_view text = {}, int index = 0);
    [[nodiscard]] int panelCount() const { return static_cast<int>(panels_.size()); }
    Panel& panel(std::string_view key);
    Panel& panel(int index);  // 1-based
    std::string simpleText;
    int style = 0;  // 0 panels, 1 simple text
    // Where the panels' Picture names are looked up (key or 1-based index as text); none = no pictures.
    const ImageList* imageList = nullptr;

private:
    std::vector<std::unique_ptr<Panel>> panels_;
};

class ProgressBar : public Control {
public:
    using Control::Control;
    [[nodiscard]] double min() const { return min_; }
    [[nodiscard]] double max() const { return max_; }
    [[nodiscard]] double value() const { return value_; }
    void setMin(double v);
    void setMax(double v);
    // Error 380 outside Min..Max.
    void setValue(double v);
    Color barColor{0x8000000D};

private:
    double min_ = 0, max_ = 100, value_ = 0;
};

}  // namespace vbf
