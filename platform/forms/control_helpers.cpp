// control_helpers.cpp: the list width from the screen's twips per pixel, the rows and the border.
#include "platform/forms/control_helpers.h"

#include <cmath>

#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace vbf {

// Changes the look of controls through their own setters and builds numbered row captions. The
// list width is computed in pixels from the extent or the box, and names that the form cannot find
// are skipped.
void SetComboBoxListWidth(ComboBox& combo, double factor) {
    double base = combo.horizontalExtent();
    if (base == 0) {
        const auto twips_per_pixel = static_cast<long long>(combo.form().runtime().host().screen().twipsPerPixelX);
        // A scale that is not positive gives 0 instead of a division by zero.
        base = twips_per_pixel > 0 ? static_cast<double>(static_cast<long long>(combo.width()) / twips_per_pixel) : 0;
    }
    const double width = std::round(factor * base);
    // NaN or infinity must not reach the cast to int, which is undefined for them; they and widths
    // of zero or less set 0.
    combo.setDropDownWidth(std::isfinite(width) && width > 0 ? static_cast<int>(width) : 0);
    combo.refresh();
}

void SetComboDropDownRows(ComboBox& combo, int rows) { combo.setDropDownRows(rows); }

void SetFlatBorder(Control& control) { control.setFlatBorder(true); }

void SetFlatBorders(Form& form, std::initializer_list<std::string_view> names) {
    for (std::string_view name : names)
        if (Control* control = form.findControl(name)) SetFlatBorder(*control);
}

std::string NumberedRowCaption(int number) {
    if (number >= 1 && number < 10) return "&" + std::to_string(number);
    // The digit 1 is already the key of row 1, so row 10 takes 0.
    if (number == 10) return "1&0";
    return std::to_string(number);
}

}  // namespace vbf
