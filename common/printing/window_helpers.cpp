// window_helpers.cpp: centring a window and stretching a picture into a picture box.
#include "common/printing/window_helpers.h"

#include <cmath>

#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace printing {

void CentreForm(vbf::Form& form) {
  const vbf::ScreenInfo screen = form.runtime().host().screen();
  form.setLeft((screen.width - form.width()) / 2);
  form.setTop(std::round((screen.height - form.height()) / 2));
}

void DrawPictureInBox(const vbf::PictureBox& source, vbf::PictureBox& target, double x, double y, double width,
                      double height) {
  if (!source.canvas().picture()) return;
  target.canvas().paintPicture(source.canvas().picture(), x, y, width, height);
}

}  // namespace printing
