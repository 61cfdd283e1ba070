// static_controls.cpp: the label's Change.
#include "platform/forms/static_controls.h"

namespace vbf {

void Label::setCaption(std::string_view c) {
    if (c == caption_) return;
    caption_ = std::string(c);
    dataChanged = true;
    changed("Caption");
    Change();
}

}  // namespace vbf
