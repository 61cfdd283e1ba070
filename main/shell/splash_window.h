// splash_window.h: frmUvod, the splash window of the start-up: title, version, a status line and a
// progress bar over its track. Only the start-up shows it.
#pragma once

#include <string_view>

#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"

namespace shell {

class frmUvod : public vbf::Form {
public:
    explicit frmUvod(vbf::Runtime& runtime);

    // Status line: one blank and the text; the bar's width in twips; then a repaint.
    void showStep(std::string_view text, vbf::Twips bar_width);

    vbf::Panel3D Panel3D1;
    vbf::ImageBox Image1;
    vbf::Label Label6;
    vbf::Label Label3;
    vbf::Label Label5;
    vbf::Shape Shape1;
    vbf::Shape Shape2;
};

}  // namespace shell
