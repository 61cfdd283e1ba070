// form_layout.h: a form's designed geometry kept as data, one table per form, as the designer's form
// files kept it. A window's source holds its table next to its class and applies it in the
// constructor; code that moves controls at run time (Resize handlers) starts from these values.
//
// Every form also appears in its program's layout-check list (a function returning
// LayoutCheckEntry items), so the layout check can build it headless, render it offscreen at 96 dpi
// and hold it to the layout rules (no overlapping siblings, inside its container and the screen,
// captions that fit, reachable tabs).
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/forms/form.h"
#include "platform/host/host_types.h"

namespace vbf {

class Form;
class Runtime;

// Where one control sits, in twips relative to its container. index >= 0 names an element of a
// control array; tabPage >= 0 puts the control on that tab of its container tab control (of the
// form's only tab control when the control sits on the form itself).
struct ControlPlacement {
    std::string_view control;
    int index = -1;
    Twips left = 0, top = 0, width = 0, height = 0;
    int tabPage = -1;
};

struct FormLayout {
    std::string_view form;  // the form's name, checked against the form it is applied to
    Twips width = 0, height = 0;  // the outer size, borders and caption included
    std::span<const ControlPlacement> controls;
    std::string_view fontName = "MS Sans Serif";  // the form's font; controls inherit it
    double fontSize = 8.25;
    FormBorder border = FormBorder::Sizable;
};

// Applies the table: the form's size, font, border and every control's place. A name that the form does not
// have is a programming error (vbf::Error 340), so a table cannot silently drift from its class.
void applyLayout(Form& form, const FormLayout& layout);

// One form the layout check builds: its program and a factory that makes it with everything its
// constructor needs (fakes where it needs task files).
struct LayoutCheckEntry {
    std::string program;
    std::string form;
    std::function<std::unique_ptr<Form>(Runtime&)> make;
};

}  // namespace vbf
