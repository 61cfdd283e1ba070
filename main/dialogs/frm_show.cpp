#include "main/dialogs/frm_show.h"

#include <algorithm>
#include <array>
#include <cmath>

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
    ControlPlacement{"Shape1", -1, 90, 90, 9135, 5565},
    ControlPlacement{"Image3", -1, 120, 120, 9075, 5505},
    ControlPlacement{"cmdOK", -1, 7980, 5820, 1215, 375},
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

// A heat flow: a wavy line from (x1, y1) to (x2, y2) with an arrowhead at its end.
void heatFlow(platform::draw::Canvas& c, double x1, double y1, double x2, double y2, platform::draw::Color color) {
  constexpr double kPi = 3.14159265358979;
  const double dx = x2 - x1, dy = y2 - y1, length = std::hypot(dx, dy);
  if (length <= 0) return;
  const double ux = dx / length, uy = dy / length;  // along the flow
  const double nx = -uy, ny = ux;                   // across it
  const double wave = length - 2.4;                 // the head takes the rest
  const int steps = std::max(4, static_cast<int>(wave * 4));
  double px = x1, py = y1;
  for (int k = 1; k <= steps; ++k) {
    const double t = wave * k / steps, a = 0.7 * std::sin(2 * kPi * t / 2.5);
    const double qx = x1 + ux * t + nx * a, qy = y1 + uy * t + ny * a;
    c.line(px, py, qx, qy, color);
    px = qx, py = qy;
  }
  c.line(px, py, x2, y2, color);
  c.line(x2, y2, x2 - ux * 2.4 + nx * 1.4, y2 - uy * 2.4 + ny * 1.4, color);
  c.line(x2, y2, x2 - ux * 2.4 - nx * 1.4, y2 - uy * 2.4 - ny * 1.4, color);
}

// A heat exchanger drawn as a coil of short zigzags between two points on a vertical line.
void coil(platform::draw::Canvas& c, double x, double y1, double y2, platform::draw::Color color) {
  const int turns = 6;
  const double step = (y2 - y1) / turns;
  for (int k = 0; k < turns; ++k)
    c.line(x + (k % 2 == 0 ? -2 : 2), y1 + step * k, x + (k % 2 == 0 ? 2 : -2), y1 + step * (k + 1), color);
}

}  // namespace

extern const vbf::FormLayout kFrmShowLayout, kFrmShow2Layout;
// A fixed tool window: the drawing is made for this one size, so the window cannot be dragged larger.
const vbf::FormLayout kFrmShowLayout{"frmShow", 5730, 4740, kShowLayout, "MS Sans Serif", 8.25,
                                     vbf::FormBorder::FixedDialog};
const vbf::FormLayout kFrmShow2Layout{"frmShow2", 9405, 6720, kShow2Layout, "MS Sans Serif", 8.25,
                                      vbf::FormBorder::FixedDialog};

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

frmShow2::frmShow2(vbf::Runtime& rt)
    : vbf::Form(rt, "frmShow2"), Image3(*this, "Image3"), Shape1(*this, "Shape1"), cmdOK(*this, "cmdOK") {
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

// From left to right: the collectors, the solar store, the boundary of the solar system crossed by the
// useful heat, the draw-off store with its additional source and the tap; flow pipes red, return pipes
// blue, circulation violet, the heat flows wavy arrows; the circuits named below.
void frmShow2::drawSolarSystem() {
  constexpr auto kFlow = rgb(200, 0, 0), kReturn = rgb(0, 0, 200), kCirculation = rgb(140, 0, 160),
                 kHeat = rgb(220, 110, 0);
  auto& c = startDrawing(Image3, 150, 92);
  c.setFontSize(7);
  // Collectors with the radiation Q_S, the output Q_k and the circuit loss Q_z,ko.
  c.line(4, 30, 26, 14, kInk);
  c.line(8, 35, 30, 19, kInk);
  c.line(4, 30, 8, 35, kInk);
  c.line(26, 14, 30, 19, kInk);
  label(c, 2, 38, "SOLÁRNÍ KOLEKTORY");
  label(c, 17, 3, "Q_S");
  heatFlow(c, 13, 4, 16, 20, kHeat);
  c.line(28, 16, 44, 16, kFlow);  // collector circuit, flow
  c.line(44, 16, 44, 40, kFlow);
  c.line(8, 35, 8, 70, kReturn);  // and return
  c.line(8, 70, 38, 70, kReturn);
  label(c, 33, 9, "Q_k");
  heatFlow(c, 31, 13.5, 41, 13.5, kHeat);
  label(c, 11, 59, "Q_z,ko");
  heatFlow(c, 9, 57, 18, 57, kHeat);
  // The pump of the collector circuit and its electricity.
  c.circle(8, 48, 1.6, kInk);
  label(c, 20, 44, "Q_pom,el");
  c.line(19.5, 46, 10, 48, kInk);
  c.line(10, 48, 12, 46.2, kInk);
  c.line(10, 48, 12.2, 48.6, kInk);
  // The solar store with its exchanger and its loss.
  c.box(38, 38, 54, 74, kInk);
  coil(c, 44, 40, 64, kFlow);
  c.line(44, 64, 44, 70, kReturn);
  c.line(44, 70, 38, 70, kReturn);
  label(c, 34, 76, "SOLÁRNÍ ZÁSOBNÍK");
  label(c, 52, 30, "Q_z,sz");
  heatFlow(c, 50, 37, 50, 29, kHeat);
  // The boundary of the solar system, crossed by the useful heat through a heat exchanger.
  for (double y = 8; y < 82; y += 4) c.line(66, y, 66, y + 2, kInk);
  label(c, 58, 2, "HRANICE SOLÁRNÍ SOUSTAVY");
  c.line(54, 46, 84, 46, kFlow);
  c.line(54, 66, 84, 66, kReturn);
  label(c, 68, 38.5, "Q_ss,u");
  heatFlow(c, 59, 43, 76, 43, kHeat);
  // The draw-off store with its exchanger, its loss and the additional source.
  c.box(80, 38, 96, 74, kInk);
  coil(c, 84, 46, 66, kFlow);
  label(c, 76, 76, "ODBĚROVÝ ZÁSOBNÍK");
  label(c, 96, 30, "Q_z,oz");
  heatFlow(c, 94.5, 37, 94.5, 29, kHeat);
  c.box(102, 50, 118, 60, kInk);
  label(c, 100, 62, "DODATKOVÝ ZDROJ");
  label(c, 104, 43.5, "Q_d");
  heatFlow(c, 110, 48.5, 97, 48.5, kHeat);
  c.line(96, 55, 102, 55, kFlow);
  // The tap with its distribution and circulation losses, the cold-water inlet.
  c.line(88, 38, 88, 20, kFlow);
  c.line(88, 20, 136, 20, kFlow);
  c.line(136, 20, 136, 26, kCirculation);
  c.line(136, 26, 92, 26, kCirculation);
  c.line(92, 26, 92, 38, kCirculation);
  label(c, 140, 14.5, "TV");
  label(c, 138, 22.5, "Q_TV");
  heatFlow(c, 137, 20, 148, 20, kHeat);
  label(c, 110, 11.5, "Q_z,tv");
  heatFlow(c, 108, 19, 108, 11, kHeat);
  label(c, 110, 29.5, "Q_z,cv");
  heatFlow(c, 108, 27, 108, 35, kHeat);
  c.line(84, 74, 84, 84, kReturn);
  label(c, 86, 81, "SV");
  // The three circuits.
  label(c, 2, 86, "KOLEKTOROVÝ OKRUH");
  label(c, 40, 86, "OKRUH SOLÁRNÍHO ZÁSOBNÍKU");
  label(c, 96, 86, "ODBĚROVÝ OKRUH (DOHŘEV)");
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
