// window_grab.h: the pixels of a rectangle of a form's client area, composed from the runtime's
// own state rather than read from the screen, so a grab is the same headless and on the desktop:
// the form's background, then every visible control in design order (a container before what it
// holds) as a box of its background colour; picture boxes and charts are rendered through the
// runtime's rasteriser from their drawings, shapes show their outline and fill, labels their
// captions and text boxes their texts in the control's font (so copied or printed windows carry
// them). Lines are left out.
#pragma once

#include "platform/draw/image.h"
#include "platform/host/clipboard.h"
#include "platform/host/printer.h"

namespace vbf {

class Form;

// rect: twips from the top-left corner of the form's client area; the image has the rectangle's
// size in screen pixels (the host's twips per pixel). Parts outside the client area show the
// form's background.
[[nodiscard]] platform::draw::Image grabClient(const Form& form, RectTwips rect);

// An image as the clipboard's bitmap (0x00RRGGBB pixels).
[[nodiscard]] Bitmap bitmapOf(const platform::draw::Image& image);

}  // namespace vbf
