// construction_type_schema.cpp: the schematic section of the construction type: the included layers
// stacked to scale in a band of the picture, coloured by their kind of material (from conductivity and
// density), numbered, with the total thickness beside them and the interior and exterior named. The
// requirement-type code decides which side is on top; cmdSchema turns only the drawing over.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "common/number_format.h"
#include "common/number_text.h"
#include "main/pages/constructiontypes/frm_filebox22.h"
#include "platform/draw/canvas.h"
#include "platform/text/fixed_text.h"

namespace pages {
namespace {

namespace draw = platform::draw;

using draw::rgb;
constexpr draw::Color kBlack = rgb(0, 0, 0), kGrey = rgb(95, 95, 95), kHeading = rgb(0, 0, 64);

// The colour of a layer by its kind of material (first match wins).
draw::Color LayerSchemaColour(float lambda, float density) {
  if (density <= 5) return rgb(210, 240, 250);                 // air
  if (lambda > 50) return rgb(10, 190, 210);                   // metals
  if (lambda > 3) return rgb(70, 120, 210);
  if (lambda > 1) return rgb(115, 115, 115);                   // concrete, stone
  if (lambda > 0.1f) return density >= 600 ? rgb(190, 100, 80) : rgb(200, 200, 200);  // masonry, light boards
  if (lambda > 0.07f) return rgb(190, 190, 0);
  if (lambda > 0.04f) return rgb(250, 250, 130);
  return rgb(250, 220, 130);                                   // insulation
}

// The codes drawn with the exterior on top (every wall, roof and ceiling towards the outside, the ground
// walls included); the inner ceilings only with the heat flowing other than downwards.
constexpr std::array<std::string_view, 31> kExteriorOnTop = {
    "WallExtH22", "WallExtH11", "WallExtL22", "WallExtL11", "RoofSlop22", "RoofSlop11", "RoofFlat22", "RoofFlat11",
    "FloorAtt22", "FloorAtt11", "WallAttH22", "WallAttH11", "WallAttL22", "WallAttL11", "Wall_IUu22", "Wall_IUh22",
    "WallIntU11", "WallIntT11", "CeilTemE11", "WallTemE11", "WallTemG11", "WallGrou22", "WallGrou11", "WallNeig22",
    "WallNeig11", "Wall_10C22", "Wall_10C11", "Wall_5C_22", "Wall_5C_11", "CoolCham11", "IndivInput"};
constexpr std::array<std::string_view, 8> kExteriorOnTopUnlessDownwards = {
    "Ceil_IUu22", "Ceil_IUh22", "CeilIntU11", "CeilIntT11", "Ceil_10C22", "Ceil_10C11", "Ceil_5C_22", "Ceil_5C_11"};

}  // namespace

bool frmFilebox22::IsSchemaExteriorOnTop() const {
  const std::string_view code = platform::text::trim_blanks(Combo1_KOD.text());
  if (std::find(kExteriorOnTop.begin(), kExteriorOnTop.end(), code) != kExteriorOnTop.end()) return true;
  if (std::find(kExteriorOnTopUnlessDownwards.begin(), kExteriorOnTopUnlessDownwards.end(), code) !=
      kExteriorOnTopUnlessDownwards.end())
    return Combo4.listIndex() != 0;
  return false;
}

float frmFilebox22::includedThickness() const {
  const char sep = services().decimalSeparator();
  float total = 0;
  for (int i = 0; i < kLayers; ++i)
    if (chkVrstva[i].value() == 1) total += common::TextToNumber(txtD[i].text(), sep);
  return total;
}

void frmFilebox22::DrawCompositionSchema(float total) {
  draw::Canvas& c = Picture1.canvas();
  c.cls();
  c.resetScale();
  c.setFontName("MS Sans Serif");
  c.setFontSize(8);
  c.scale(0, 0, 100, 600);
  c.setForeColor(kHeading);
  if (total <= 0) return;
  const auto print = [&c](double x, double y, std::string_view text) {
    c.setCurrentX(x);
    c.setCurrentY(y);
    c.print(text, false);
  };
  const auto centred = [&](double y, std::string_view text) { print((100 - c.textWidth(text)) / 2, y, text); };
  centred(20, "Schéma");
  // The second line below the first whatever the picture's height makes of the scale.
  centred(std::max(45.0, 20 + c.textHeight("Schéma")), "skladby:");
  c.setForeColor(kBlack);
  centred(100, schemaExteriorOnTop_ ? "exteriér" : "interiér");
  centred(545, schemaExteriorOnTop_ ? "interiér" : "exteriér");
  c.line(10, 185, 65, 185, kGrey);
  c.line(10, 525, 65, 525, kGrey);
  c.line(20, 185, 20, 525, kGrey);
  for (const auto& [y, tip] : {std::pair{185.0, 210.0}, {525.0, 500.0}}) {
    c.line(20, y, 17, tip, kGrey);
    c.line(20, y, 23, tip, kGrey);
  }
  c.setForeColor(kGrey);
  const char sep = services().decimalSeparator();
  // The total above the arrow's upper line, however tall the picture's scale makes the text.
  const std::string total_text = common::FormatPattern(total, "###0.00", sep) + " m";
  print(10, std::min(150.0, 185 - c.textHeight(total_text)), total_text);
  const double scale = 340 / static_cast<double>(total);
  double y = 0;
  int n = 0;
  for (int k = 0; k < kLayers; ++k) {
    const int row = schemaExteriorOnTop_ ? k : kLayers - 1 - k;
    if (chkVrstva[row].value() != 1) continue;
    ++n;
    float d = common::TextToNumber(txtD[row].text(), sep);
    if (!(d > 0)) d = 0.00001f;
    const double h = d * scale;
    const draw::Color colour = LayerSchemaColour(common::TextToNumber(txtLambda[row].text(), sep),
                                                 common::TextToNumber(txtRo[row].text(), sep));
    c.fillBox(35, 525 - y, 65, 525 - y - h, colour);
    c.box(35, 525 - y, 65, 525 - y - h, kBlack);
    c.setForeColor(kBlack);
    print(n % 2 == 1 ? 80 : 70, 525 - y - h / 2 - 20, std::to_string(row + 1));
    y += h;
  }
}

}  // namespace pages
