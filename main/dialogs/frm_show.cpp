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

}  // namespace

extern const vbf::FormLayout kFrmShowLayout, kFrmShow2Layout;
const vbf::FormLayout kFrmShowLayout{"frmShow", 5730, 4740, kShowLayout};
const vbf::FormLayout kFrmShow2Layout{"frmShow2", 9405, 6720, kShow2Layout};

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
// blue, circulation violet; the circuits named below.
void frmShow2::drawSolarSystem() {
  constexpr auto kFlow = rgb(200, 0, 0), kReturn = rgb(0, 0, 200), kCirculation = rgb(140, 0, 160);
  auto& c = startDrawing(Image3, 150, 92);
  c.setFontSize(7);
  // Collectors with the radiation Q_S, the output Q_k and the circuit loss Q_z,ko.
  c.line(4, 30, 26, 14, kInk);
  c.line(8, 35, 30, 19, kInk);
  c.line(4, 30, 8, 35, kInk);
  c.line(26, 14, 30, 19, kInk);
  label(c, 2, 38, "SOLÁRNÍ KOLEKTORY");
  label(c, 10, 3, "Q_S");
  c.line(14, 7, 16, 18, kInk);
  c.line(28, 16, 44, 16, kFlow);  // collector circuit, flow
  c.line(44, 16, 44, 40, kFlow);
  c.line(8, 35, 8, 70, kReturn);  // and return
  c.line(8, 70, 38, 70, kReturn);
  label(c, 31, 10, "Q_k");
  label(c, 12, 58, "Q_z,ko");
  // The solar store and its loss.
  c.box(38, 38, 54, 74, kInk);
  label(c, 34, 76, "SOLÁRNÍ ZÁSOBNÍK");
  label(c, 40, 32, "Q_z,sz");
  // The boundary of the solar system, crossed by the useful heat through a heat exchanger.
  for (double y = 8; y < 82; y += 4) c.line(66, y, 66, y + 2, kInk);
  label(c, 58, 2, "HRANICE SOLÁRNÍ SOUSTAVY");
  c.line(54, 46, 80, 46, kFlow);
  c.line(54, 66, 80, 66, kReturn);
  label(c, 67, 40, "Q_ss,u");
  // The draw-off store, its loss and the additional source.
  c.box(80, 38, 96, 74, kInk);
  label(c, 76, 76, "ODBĚROVÝ ZÁSOBNÍK");
  label(c, 82, 32, "Q_z,oz");
  c.box(102, 50, 118, 60, kInk);
  label(c, 100, 62, "DODATKOVÝ ZDROJ");
  label(c, 104, 44, "Q_d");
  c.line(96, 55, 102, 55, kFlow);
  // The tap with its distribution and circulation losses, the cold-water inlet and the pumps.
  c.line(88, 38, 88, 20, kFlow);
  c.line(88, 20, 136, 20, kFlow);
  c.line(136, 26, 92, 26, kCirculation);
  c.line(92, 26, 92, 38, kCirculation);
  label(c, 138, 17, "TV");
  label(c, 132, 28, "Q_TV");
  label(c, 110, 13, "Q_z,tv");
  label(c, 110, 28, "Q_z,cv");
  c.line(84, 74, 84, 84, kReturn);
  label(c, 86, 82, "SV");
  label(c, 20, 44, "Q_pom,el");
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
