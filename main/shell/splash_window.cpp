// splash_window.cpp: the splash window.
#include "main/shell/splash_window.h"

#include "main/shell/form_layouts.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

#include <string>
#include "common/program_version.h"

namespace shell {
namespace {

constexpr vbf::Color Rgb(int r, int g, int b) {
  return vbf::Color{static_cast<std::uint32_t>(r | (g << 8) | (b << 16))};
}

}  // namespace

frmUvod::frmUvod(vbf::Runtime& runtime)
    : Form(runtime, "frmUvod"),
      Panel3D1(*this, "Panel3D1"),
      Image1(*this, "Image1", &Panel3D1),
      Label6(*this, "Label6", &Panel3D1),
      Label3(*this, "Label3", &Panel3D1),
      Label5(*this, "Label5", &Panel3D1),
      Shape1(*this, "Shape1", &Panel3D1),
      Shape2(*this, "Shape2", &Panel3D1) {
  setControlBox(false);
  vbf::applyLayout(*this, kSplashWindowLayout);
  Shape2.fillStyle = 0;
  vbf::Font title = Label6.font();
  title.name = "Arial";
  title.size = 24;
  title.bold = true;
  Label6.setFont(title);
  Load += [this] {
    Image1.setPicture("3");  // the third picture of the splash image list
    Label6.setCaption("KALORIN 2023");
    Label3.setCaption(common::VersionCaption());
    Label6.setForeColor(Rgb(74, 80, 91));
    Label3.setForeColor(Rgb(101, 110, 125));
    Label5.setForeColor(Rgb(101, 110, 125));
    Shape2.fillColor = Rgb(101, 110, 125);
    Shape2.setBackColor(Rgb(101, 110, 125));
  };
}

void frmUvod::showStep(std::string_view text, vbf::Twips bar_width) {
  if (!text.empty()) Label5.setCaption(" " + std::string(text));
  if (bar_width > 0) Shape2.setWidth(bar_width);
  refresh();
  // The start-up works without the event loop: the window system paints the splash only while its
  // events are handled, so they are handled here (the user's input waits until the program is up).
  if (visible()) runtime().host().doEventsWithoutInput();
}

}  // namespace shell
