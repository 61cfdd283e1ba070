// window_helpers.h: two small window operations every printing program carries: centring a window on
// the screen, and a picture box's picture stretched into a rectangle of another picture box.
#pragma once

#include "platform/forms/form.h"
#include "platform/forms/picture_box.h"

namespace printing {

// Moves the window so that its centre lies in the centre of the screen (the top to a whole twip).
void CentreForm(vbf::Form& form);

// Draws the whole picture of `source` into (x, y, width, height) of `target`, in the target's scale
// units, stretched to that size. A source without a picture draws nothing.
void DrawPictureInBox(const vbf::PictureBox& source, vbf::PictureBox& target, double x, double y, double width,
                      double height);

}  // namespace printing
