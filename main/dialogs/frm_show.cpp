#include "main/dialogs/frm_show.h"

#include <array>

#include "common/string_table.h"
#include "main/shell/window_placement.h"
#include "platform/draw/color.h"
#include "platform/forms/form_layout.h"

namespace dialogs {
namespace {

using common::str;
using platform::draw::rgb;
using vbf::ControlPlacement;

constexpr auto kInk = rgb(0, 0, 0);
constexpr auto kPaper = rgb(255, 255, 255);

constexpr std::array kShowLayout{
    ControlPlacement{"Image1", -1, 120, 120, 5400, 3600},
    ControlPlacement{"Image2", -1, 120, 120, 5400, 3600},
    ControlPlacement{"cmdOK", -1, 4305, 3840, 1215, 375},
};
constexpr std::array kShow2Layout{
    ControlPlacement{"Image1", -1, 120, 120, 6600, 4200},
    ControlPlacement{"cmdOK", -1, 5505, 4440, 1215, 375},
};

// A drawing on a 100 x 66 (or 110 x 70) user scale, black on white.
platform::draw::Canvas& startDrawing(vbf::PictureBox& picture, double width, double height) {
  picture.autoRedraw = true;
  auto& c = picture.canvas();
  c.setBackColor(kPaper);
  c.cls();
  c.scale(0, 0, width, height);
  c.setForeColor(kInk);
  c.setFontSize(8);
  return c;
}

void label(platform::draw::Canvas& c, double x, double y, std::string_view text) {
  c.setCurrentX(x);
  c.setCurrentY(y);
  c.print(text);
}

}  // namespace

extern const vbf::FormLayout kFrmShowLayout, kFrmShow2Layout;
const vbf::FormLayout kFrmShowLayout{"frmShow", 5730, 4740, kShowLayout};
const vbf::FormLayout kFrmShow2Layout{"frmShow2", 6930, 5340, kShow2Layout};

frmShow::frmShow(vbf::Runtime& rt)
    : vbf::Form(rt, "frmShow"), Image1(*this, "Image1"), Image2(*this, "Image2"), cmdOK(*this, "cmdOK") {
  vbf::applyLayout(*this, kFrmShowLayout);
  cmdOK.setDefault(true);
  cmdOK.setCancel(true);
  Load += [this] {
    setCaption(str(2011));
    cmdOK.setCaption(str(24));
    drawHorizonAngle();
    drawOverhangAndFin();
  };
  cmdOK.Click += [this] { unload(); };
}

// Two buildings: the angle at the centre of the shaded window up to the top of the opposite one.
void frmShow::drawHorizonAngle() {
  auto& c = startDrawing(Image1, 100, 66);
  c.line(2, 60, 98, 60, kInk);                 // terrain
  c.box(6, 30, 26, 60, kInk);                  // the building with the window
  c.box(23, 38, 26, 44, kInk);                 // its window
  c.box(70, 12, 92, 60, kInk);                 // the obstructing building
  c.line(26, 41, 70, 41, kInk);                // horizontal through the window's centre
  c.line(26, 41, 70, 12, kInk);                // to the top of the obstruction
  label(c, 44, 30, "úhel stínění horizontem");
  label(c, 6, 62, "stíněné okno");
  label(c, 66, 62, "stínící překážka");
}

// Left: the overhang in a vertical section; right: the side fin in a horizontal section.
void frmShow::drawOverhangAndFin() {
  auto& c = startDrawing(Image2, 100, 66);
  // Vertical section: the wall, the window in it and the overhang above.
  c.line(10, 6, 10, 58, kInk);
  c.box(8, 26, 12, 46, kInk);
  c.line(10, 14, 38, 14, kInk);
  c.line(10, 36, 38, 14, kInk);               // window centre to the overhang's edge
  c.line(10, 36, 10, 14, kInk);
  label(c, 14, 40, "svislý řez");
  label(c, 14, 46, "úhel římsy");
  // Horizontal section: the wall seen from above, the window and the fin beside it.
  c.line(52, 20, 96, 20, kInk);
  c.box(64, 18, 84, 22, kInk);
  c.line(88, 20, 88, 48, kInk);               // the side fin
  c.line(74, 20, 88, 48, kInk);               // window centre to the fin's edge
  c.line(74, 20, 74, 48, kInk);
  label(c, 52, 52, "vodorovný řez");
  label(c, 52, 58, "úhel bočního žebra");
}

frmShow2::frmShow2(vbf::Runtime& rt) : vbf::Form(rt, "frmShow2"), Image1(*this, "Image1"), cmdOK(*this, "cmdOK") {
  vbf::applyLayout(*this, kFrmShow2Layout);
  cmdOK.setDefault(true);
  cmdOK.setCancel(true);
  Load += [this] {
    setCaption(str(2011));
    cmdOK.setCaption(str(24));
    drawSolarSystem();
  };
  cmdOK.Click += [this] { unload(); };
}

// Collectors on the roof, the solar store, the draw-off store with its auxiliary source, and the flows.
void frmShow2::drawSolarSystem() {
  auto& c = startDrawing(Image1, 110, 70);
  c.line(6, 22, 30, 6, kInk);                  // collector field
  c.line(10, 26, 34, 10, kInk);
  c.line(6, 22, 10, 26, kInk);
  c.line(30, 6, 34, 10, kInk);
  label(c, 4, 28, "kolektory");
  c.box(40, 30, 58, 62, kInk);                 // solar store
  label(c, 38, 64, "solární zásobník");
  c.box(72, 30, 90, 62, kInk);                 // draw-off store
  label(c, 70, 64, "odběrový zásobník");
  c.box(94, 36, 106, 46, kInk);                // auxiliary source
  label(c, 92, 30, "dohřev");
  c.line(32, 10, 49, 10, kInk);                // solar loop
  c.line(49, 10, 49, 30, kInk);
  c.line(20, 24, 20, 56, kInk);
  c.line(20, 56, 40, 56, kInk);
  c.line(58, 36, 72, 36, kInk);                // store to store
  c.line(58, 56, 72, 56, kInk);
  c.line(90, 41, 94, 41, kInk);                // auxiliary heat
  c.line(81, 30, 81, 20, kInk);                // hot water drawn off
  label(c, 78, 14, "teplá voda");
}

void ShowHelpDiagram(vbf::Runtime& rt, shell::ShellState& state, int topic) {
  frmShow show(rt);
  shell::PlaceForm(show, state.placement());
  if (topic >= 344 && topic <= 347) {
    frmShow2 scheme(rt);
    scheme.load();
    scheme.show(true);
    if (scheme.loaded()) scheme.unload();
  } else {
    const bool horizon = topic == 44 || topic == 229 || topic == 240;
    show.Image1.setVisible(horizon);
    show.Image2.setVisible(!horizon);
    show.show(true);
  }
  if (show.loaded()) show.unload();
}

}  // namespace dialogs
