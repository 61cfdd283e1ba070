// control.h: Control, the base of every control and of Form: name and array index, geometry in
// twips, Visible/Enabled/TabStop/TabIndex, tag, tool tip, colours and font, the container it sits
// in, focus, and the events every control has. A control registers itself with its form when it
// is constructed, so a form's controls() is its design order.
#pragma once

#include <string>
#include <string_view>

#include "platform/forms/event.h"
#include "platform/host/host_types.h"

namespace vbf {

class Form;
using Font = FontSpec;

class Control {
public:
    // container: the frame, panel, picture box or tab control the control sits in; nullptr = the
    // form. index >= 0 makes the control an element of a control array.
    Control(Form& form, std::string name, Control* container = nullptr, int index = -1);
    // A new control-array element: the model's properties, no handlers, registered on the form.
    Control(const Control& model);
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] int index() const { return index_; }
    [[nodiscard]] Form& form() const;
    [[nodiscard]] Control* container() const { return container_; }
    // The tab of the container tab control the control sits on, or -1.
    [[nodiscard]] int tabPage() const { return tabPage_; }
    void setContainer(Control* container);

    [[nodiscard]] Twips left() const { return left_; }
    [[nodiscard]] Twips top() const { return top_; }
    [[nodiscard]] Twips width() const { return width_; }
    [[nodiscard]] Twips height() const { return height_; }
    void setLeft(Twips v);
    void setTop(Twips v);
    void setWidth(Twips v);
    void setHeight(Twips v);
    void move(Twips left, Twips top, Twips width, Twips height);

    [[nodiscard]] bool visible() const { return visible_; }
    [[nodiscard]] bool enabled() const { return enabled_; }
    void setVisible(bool v);
    void setEnabled(bool v);
    [[nodiscard]] bool tabStop() const { return tabStop_; }
    void setTabStop(bool v);
    [[nodiscard]] int tabIndex() const { return tabIndex_; }
    void setTabIndex(int v);

    [[nodiscard]] const std::string& tag() const { return tag_; }
    void setTag(std::string_view v);
    [[nodiscard]] const std::string& toolTipText() const { return toolTip_; }
    void setToolTipText(std::string_view v);
    // How the tip is shown: the width [pixels] at which its lines wrap (-1: no limit) and how long it
    // stays up [ms] (0: the platform's own time). A tooltip that serves the control sets it.
    struct ToolTipStyle {
        int maxWidth = -1;
        int shownFor = 0;
        bool operator==(const ToolTipStyle&) const = default;
    };
    [[nodiscard]] const ToolTipStyle& toolTipStyle() const { return tipStyle_; }
    void setToolTipStyle(ToolTipStyle s);
    [[nodiscard]] Color foreColor() const { return fore_; }
    [[nodiscard]] Color backColor() const { return back_; }
    void setForeColor(Color c);
    void setBackColor(Color c);
    [[nodiscard]] const Font& font() const { return font_; }
    void setFont(const Font& f);
    // A thin flat edge instead of the sunken 3-D one.
    [[nodiscard]] bool flatBorder() const { return flatBorder_; }
    void setFlatBorder(bool v);

    // Visible and Enabled, its own and every container's, on a loaded form. A hidden or disabled
    // container makes its children unusable without changing their own properties.
    [[nodiscard]] bool usable() const;
    // True when the control, or a container of it, sits on a tab of a tab control that is not
    // shown (such controls are moved to a negative Left).
    [[nodiscard]] bool onHiddenTab() const;
    // Whether this kind of control can hold the focus (text, combo, list, check, option, button ...).
    [[nodiscard]] virtual bool canFocus() const { return false; }
    // Moves the focus here (LostFocus of the old control, then GotFocus). Fails softly (false)
    // when the control cannot take the focus: not focusable, not usable or its form not shown.
    bool setFocus();
    // Repaints now (the renderer observes this); headless it does nothing else.
    void refresh();
    void zOrderFront();

    Event<> GotFocus, LostFocus, Click, DblClick;
    Event<int&, int> KeyDown, KeyUp;  // KeyCode (0 swallows the key), Shift
    Event<int&> KeyPress;             // KeyAscii (0 cancels the key)
    Event<int, int, Twips, Twips> MouseDown, MouseUp, MouseMove;  // Button, Shift, X, Y
    Event<Control&, Twips, Twips> DragDrop;

    // What a user's click does besides moving the focus (ui::click); by default Click.
    virtual void userClick() { Click(); }

protected:
    // Tells the renderer that a property changed.
    void changed(std::string_view property);
    // Called after Width or Height changed (forms raise Resize).
    virtual void sizeChanged() {}
    // A form is its own control: no form to register with.
    struct FormTag {};
    Control(FormTag, std::string name);

private:
    friend class TabControl;
    template <class T> friend class ControlArray;

    Form* form_ = nullptr;  // nullptr for a form itself
    std::string name_;
    int index_ = -1;
    Control* container_ = nullptr;
    int tabPage_ = -1;  // the tab it sits on when its container is a tab control
    Twips left_ = 0, top_ = 0, width_ = 1215, height_ = 375;
    bool visible_ = true, enabled_ = true, tabStop_ = true, flatBorder_ = false;
    int tabIndex_ = 0;
    std::string tag_, toolTip_;
    ToolTipStyle tipStyle_;
    Color fore_{0x80000008}, back_{0x80000005};
    Font font_;
};

}  // namespace vbf
