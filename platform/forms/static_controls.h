// static_controls.h: controls that show and hold but take no focus: Label (its Caption raises
// Change, hidden labels carry window state), Frame and Panel3D (containers), ImageBox, Shape and
// LineCtl.
#pragma once

#include <string>
#include <string_view>

#include "platform/forms/control.h"
#include "platform/forms/data_bound.h"

namespace vbf {

class Label : public Control, public DataBound {
public:
    using Control::Control;
    [[nodiscard]] const std::string& caption() const { return caption_; }
    // Raises Change when the caption differs.
    void setCaption(std::string_view c);
    [[nodiscard]] int alignment() const { return alignment_; }  // 0 left, 1 right, 2 centre
    void setAlignment(int a) { alignment_ = a; changed("Alignment"); }

    Event<> Change;

private:
    std::string caption_;
    int alignment_ = 0;
};

class Frame : public Control {
public:
    using Control::Control;
    [[nodiscard]] const std::string& caption() const { return caption_; }
    void setCaption(std::string_view c) { caption_ = std::string(c); changed("Caption"); }

private:
    std::string caption_;
};

// The 3D panel: a frame whose bevels only the renderer reads.
class Panel3D : public Frame {
public:
    using Frame::Frame;
    int bevelOuter = 2;
    int bevelInner = 0;
};

class ImageBox : public Control {
public:
    using Control::Control;
    [[nodiscard]] const std::string& picture() const { return picture_; }
    void setPicture(std::string_view path) { picture_ = std::string(path); changed("Picture"); }
    [[nodiscard]] bool stretch() const { return stretch_; }
    void setStretch(bool s) { stretch_ = s; changed("Stretch"); }

private:
    std::string picture_;
    bool stretch_ = false;
};

class Shape : public Control {
public:
    using Control::Control;
    Color fillColor{0};
    int fillStyle = 1;  // 1 transparent, 0 solid
    Color borderColor{0};
    int shape = 0;      // 0 rectangle ... 3 circle
};

class LineCtl : public Control {
public:
    using Control::Control;
    Twips x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Color borderColor{0};
};

}  // namespace vbf
