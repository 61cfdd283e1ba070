// focus.cpp: the Enter rule and the Tab key.
#include "platform/forms/focus.h"

#include <algorithm>
#include <vector>

#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/text_box.h"

namespace vbf {
namespace {

bool isInputField(const Control* c) {
    return dynamic_cast<const TextBox*>(c) || dynamic_cast<const ComboBox*>(c) ||
           dynamic_cast<const CheckBox*>(c);
}

}  // namespace

bool isFocusCandidate(const Control& c) {
    return c.tabStop() && c.enabled() && c.visible() && c.left() > 0;
}

void focusNextControl(Form& form) {
    Control* active = form.activeControl();
    if (!active) return;
    // Equal tab indexes (a form that numbers none of its controls) go in the order the controls were
    // made, as they do for the Tab key.
    std::vector<Control*> order = form.controls();
    std::stable_sort(order.begin(), order.end(),
                     [](const Control* a, const Control* b) { return a->tabIndex() < b->tabIndex(); });
    const auto at = std::find(order.begin(), order.end(), active);
    if (at == order.end()) return;
    // A field in a hidden or disabled frame, or in a frame on a tab not shown (the tab parks only the
    // frame off the page, not the fields in it), cannot take the focus: the next one that can does.
    for (auto it = at + 1; it != order.end(); ++it)
        if (isInputField(*it) && isFocusCandidate(**it) && (*it)->usable() && !(*it)->onHiddenTab() &&
            (*it)->setFocus())
            return;
}

bool tabToNext(Form& form, bool backwards) {
    std::vector<Control*> order;
    for (Control* c : form.controls())
        if (c->canFocus() && c->tabStop() && c->usable() && !c->onHiddenTab()) order.push_back(c);
    if (order.empty()) return false;
    std::stable_sort(order.begin(), order.end(),
                     [](const Control* a, const Control* b) { return a->tabIndex() < b->tabIndex(); });
    const auto at = std::find(order.begin(), order.end(), form.activeControl());
    std::size_t next = 0;
    if (at != order.end()) {
        const std::size_t i = static_cast<std::size_t>(at - order.begin());
        next = backwards ? (i + order.size() - 1) % order.size() : (i + 1) % order.size();
    } else if (backwards) {
        next = order.size() - 1;
    }
    return enterControl(*order[next]);
}

bool enterControl(Control& control) {
    if (!control.canFocus() || !control.usable() || !control.form().shown()) return false;
    if (control.form().activeControl() == &control) return true;
    if (auto* box = dynamic_cast<TextBox*>(&control); box && !box->multiLine()) {
        box->setSelStart(0);
        box->setSelLength(box->editText().length());
    }
    // A combo box with a text part selects all of it when it takes the focus, as the system's own
    // combo box does: typing a new entry replaces the one shown instead of joining it.
    if (auto* combo = dynamic_cast<ComboBox*>(&control); combo && combo->style() == ComboStyle::DropDownCombo) {
        combo->editText().setSelStart(0);
        combo->editText().setSelLength(combo->editText().length());
    }
    return control.setFocus();
}

}  // namespace vbf
