// picture_box.h: PictureBox, a container that holds a drawing canvas (platform/draw): the system
// draws into canvas() with its user scale, and the renderer rasterises it. Its inner pixel size
// follows the control's size in twips at the canvas's dpi.
#pragma once

#include <string>
#include <string_view>

#include "platform/draw/canvas.h"
#include "platform/forms/control.h"

namespace vbf {

class PictureBox : public Control {
public:
    using Control::Control;

    [[nodiscard]] platform::draw::Canvas& canvas() { return canvas_; }
    [[nodiscard]] const platform::draw::Canvas& canvas() const { return canvas_; }

    bool autoRedraw = false;
    int borderStyle = 1;  // 0 none, 1 fixed single
    int align = 0;        // 0 none, 1 top
    [[nodiscard]] const std::string& picture() const { return picture_; }
    void setPicture(std::string_view path) { picture_ = std::string(path); changed("Picture"); }

protected:
    void sizeChanged() override;

private:
    platform::draw::Canvas canvas_;
    std::string picture_;
};

}  // namespace vbf
