/*
 * Puts a form into its designed state from a constant table: first the form's own font, border and
 * size, then each listed control by name and index, and last the font of the controls. A control
 * with a tab page is attached to its tab control before it is moved, because its stored position
 * depends on which tab is showing. A table that doesn't fit the form throws, and what was applied
 * before that point stays applied.
 */
#include "platform/forms/form_layout.h"

#include <string>

#include "platform/forms/error.h"
#include "platform/forms/form.h"
#include "platform/forms/tab_control.h"

namespace vbf {
namespace {

// The tab control a table's tab page belongs to: the control's container, or else the form's only
// tab control (a table does not name containers).
TabControl* tabControlFor(const Form& form, const Control& control) {
    // The direct container decides: a control inside a frame gets no tab control even when that
    // frame sits on a tab. Two tab controls on the form are ambiguous and also give nullptr.
    if (auto* tabs = dynamic_cast<TabControl*>(control.container())) return tabs;
    if (control.container() != nullptr) return nullptr;
    TabControl* only = nullptr;
    for (Control* c : form.controls())
        if (auto* tabs = dynamic_cast<TabControl*>(c)) {
            if (only != nullptr) return nullptr;
            only = tabs;
        }
    return only;
}

void placeOnTab(const Form& form, Control& control, const ControlPlacement& p) {
    TabControl* tabs = tabControlFor(form, control);
    if (tabs == nullptr)
        throw ErrorAbout(err::ArrayElementMissing, "rozvržení dává " + std::string(p.control) + " na záložku mimo ovládací prvek se záložkami");
    if (control.tabPage() != p.tabPage) tabs->addToTab(p.tabPage, control);
    // The move overwrites whatever shift addToTab made, so the shift is worked in here. A left of
    // 120 on tab 1 while tab 0 shows is stored as 120 less kHiddenOffset, and showing tab 1 brings
    // it back to 120.
    const Twips hidden = tabs->tab() == p.tabPage ? 0 : TabControl::kHiddenOffset;
    control.move(p.left - hidden, p.top, p.width, p.height);
}

// Controls still on the runtime's default font take the form's; a font set in code stays.
void inheritFont(Control& control, const FontSpec& formFont) {
    const FontSpec standard;
    // Both name and size must still be the defaults; changing either one keeps the control's font
    // whole.
    if (control.font().name == standard.name && control.font().size == standard.size) {
        FontSpec f = control.font();
        f.name = formFont.name;
        f.size = formFont.size;
        control.setFont(f);
    }
}

}  // namespace

void applyLayout(Form& form, const FormLayout& layout) {
    if (!layout.form.empty() && layout.form != form.name())
        throw ErrorAbout(err::ArrayElementMissing, "rozvržení formuláře " + std::string(layout.form) + " použité na " + form.name());
    FontSpec font = form.font();
    font.name = std::string(layout.fontName);
    font.size = layout.fontSize;
    form.setFont(font);
    form.setBorder(layout.border);
    // A table without a full size leaves the form's size and design size as they were.
    if (layout.width > 0 && layout.height > 0) {
        form.setDesignSize(layout.width, layout.height);
        form.move(form.left(), form.top(), layout.width, layout.height);
    }
    for (const ControlPlacement& p : layout.controls) {
        Control* control = form.findControl(p.control, p.index);
        if (control == nullptr)
            throw ErrorAbout(err::ArrayElementMissing, "rozvržení formuláře " + form.name() + " uvádí " + std::string(p.control));
        if (p.tabPage >= 0)
            placeOnTab(form, *control, p);
        else
            control->move(p.left, p.top, p.width, p.height);
    }
    // Goes over every control of the form, including those the table doesn't list.
    for (Control* control : form.controls()) inheritFont(*control, font);
}

}  // namespace vbf
