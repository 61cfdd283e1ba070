// text_box.h: TextBox, and Editable, what the keyboard needs of any control with an edit field
// (text boxes and editable combo boxes). Setting Text from code raises Change only when the text
// differs; typing (ui::type) goes through the key events first.
#pragma once

#include <string>
#include <string_view>

#include "platform/forms/control.h"
#include "platform/forms/data_bound.h"
#include "platform/forms/edit_text.h"

namespace vbf {

class Editable {
public:
    virtual ~Editable() = default;
    virtual EditText& editText() = 0;
    [[nodiscard]] virtual bool editLocked() const = 0;
    [[nodiscard]] virtual bool multiLine() const { return false; }
    [[nodiscard]] virtual int maxLength() const { return 0; }  // 0 = no limit
    // Called after a keystroke or a paste changed the text: raises Change.
    virtual void textEdited() = 0;
    // Called after the user moved the selection in the shown field (the mouse or the field's own keys).
    virtual void selectionMoved() {}
};

// Bound to a data control (DataControl::bind), DataField names its field and DataChanged tells
// that the text changed since the data control filled it.
class TextBox : public Control, public Editable, public DataBound {
public:
    using Control::Control;

    [[nodiscard]] const std::string& text() const { return edit_.text(); }
    void setText(std::string_view text);
    // The data control's display of a field: the text without the changed mark, which stays clear
    // also while the Change it raises runs (only a later change of the text sets DataChanged).
    void showDataText(std::string_view text);
    [[nodiscard]] int selStart() const { return edit_.selStart(); }
    [[nodiscard]] int selLength() const { return edit_.selLength(); }
    [[nodiscard]] std::string selText() const { return edit_.selText(); }
    void setSelStart(int v) { edit_.setSelStart(v); }
    void setSelLength(int v) { edit_.setSelLength(v); }
    // Replaces the selection; raises Change when the text changed.
    void setSelText(std::string_view text);

    [[nodiscard]] bool locked() const { return locked_; }
    void setLocked(bool v) { locked_ = v; changed("Locked"); }
    void setMultiLine(bool v) { multiLine_ = v; }
    // 0 left, 1 right, 2 centre (design property).
    int alignment = 0;
    void setMaxLength(int v) { maxLength_ = v; }

    bool canFocus() const override { return true; }
    EditText& editText() override { return edit_; }
    bool editLocked() const override { return locked_; }
    bool multiLine() const override { return multiLine_; }
    int maxLength() const override { return maxLength_; }
    void textEdited() override;

    Event<> Change;

private:
    EditText edit_;
    bool locked_ = false;
    bool multiLine_ = false;
    int maxLength_ = 0;
};

}  // namespace vbf
