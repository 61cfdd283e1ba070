/*
 * Converts the required U-value of a skylight from its projected area and its heat-transfer area,
 * beside a small drawing that explains the two. The constructor draws the scheme once and wires
 * the fields so that any change sets the result back to "0". calculate() writes the rounded result
 * into the caption of lblObjem, which is the only place it is kept; cancelling puts a marker there
 * instead, and result() turns the caption back into a number or nothing.
 */
#include "main/calculators/frm_svetlik.h"

#include <cmath>

#include "common/number_text.h"
#include "main/calculators/calculator_fields.h"
#include "main/calculators/form_layouts.h"
#include "main/calculators/skylight_requirement.h"
#include "main/ui/number_pattern.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"

namespace calculators {
namespace {

using platform::draw::rgb;

// A dome skylight on its upstand in a flat roof, in section: the projection A_p is the opening in the
// roof plane, the heat-transfer area A_s the whole surface of upstand and dome above it.
void DrawSkylightScheme(platform::draw::Canvas& canvas) {
  // Each area has one colour for its line and its label, which ties "As" to the upstand and dome
  // and "Ap" to the dimension line.
  constexpr platform::draw::Color kRoof = rgb(150, 150, 150), kLine = rgb(60, 60, 60),
                                  kTransfer = rgb(183, 46, 33), kProjection = rgb(0, 90, 160);
  canvas.setBackColor(rgb(255, 255, 255));
  canvas.cls();
  // All positions below are in hundredths of the picture, with y growing downwards, so the drawing
  // follows the size of the box and a smaller y lies higher.
  canvas.scale(0, 0, 100, 100);
  constexpr double kRoofTop = 62, kRoofBottom = 70, kLeft = 30, kRight = 70, kUpstand = 50;
  canvas.fillBox(4, kRoofTop, kLeft, kRoofBottom, kRoof);
  canvas.fillBox(kRight, kRoofTop, 96, kRoofBottom, kRoof);
  canvas.setDrawWidth(2);
  canvas.line(kLeft, kRoofTop, kLeft, kUpstand, kTransfer);
  canvas.line(kRight, kRoofTop, kRight, kUpstand, kTransfer);
  // The dome as a half ellipse over the upstand.
  constexpr double kPi = 3.14159265358979, kRise = 26;
  constexpr int kSteps = 24;
  // lineTo() draws on from the current point, so the dome must start at the top of the left
  // upstand.
  canvas.setCurrentX(kLeft);
  canvas.setCurrentY(kUpstand);
  for (int k = 1; k <= kSteps; ++k) {
    // The angle runs from pi to 0, left to right: k = 12 gives pi / 2 and the crown at x 50, y 50
    // - 26 = 24, and k = 24 ends on the right upstand at 70, 50.
    const double a = kPi - kPi * k / kSteps;
    canvas.lineTo(50 + (kRight - kLeft) / 2 * std::cos(a), kUpstand - kRise * std::sin(a), kTransfer);
  }
  // The projection: a dimension line under the opening.
  canvas.setDrawWidth(1);
  constexpr double kDimension = 80;
  // The extension lines start 2 below the roof and run 3 past the dimension line, from 72 to 83.
  canvas.line(kLeft, kRoofBottom + 2, kLeft, kDimension + 3, kLine);
  canvas.line(kRight, kRoofBottom + 2, kRight, kDimension + 3, kLine);
  canvas.setDrawWidth(2);
  canvas.line(kLeft, kDimension, kRight, kDimension, kProjection);
  canvas.setDrawWidth(1);
  // Set before textWidth() is asked, since the width that centres the label depends on the font
  // size.
  canvas.setFontSize(8);
  canvas.setForeColor(kProjection);
  canvas.setCurrentX(50 - canvas.textWidth("Ap") / 2);
  canvas.setCurrentY(kDimension + 2);
  canvas.print("Ap");
  canvas.setForeColor(kTransfer);
  canvas.setCurrentX(kRight + 4);
  canvas.setCurrentY(kUpstand - kRise);
  canvas.print("As");
}

}  // namespace

frmSvetlik::frmSvetlik(vbf::Runtime& rt, char separator)
    : vbf::Form(rt, "frmSvetlik"), txtNumber(*this, "txtNumber", {0, 1, 2}),
      Label1(*this, "Label1", {0, 1, 2, 3, 4, 5, 6, 7, 8}), lblObjem(*this, "lblObjem"), picSchema(*this, "picSchema"),
      cmdVypocitat(*this, "cmdVypocitat"), cmdOK(*this, "cmdOK"), cmdZrusit(*this, "cmdZrusit"),
      separator_(separator) {
  vbf::applyLayout(*this, kSkylightLayout);
  // Has to be on before drawing: the scheme is painted once, here, and must survive later repaints
  // of the form.
  picSchema.autoRedraw = true;
  DrawSkylightScheme(picSchema.canvas());
  setCaption("Výpočet požadovaného součinitele prostupu tepla pro světlíky");
  const char* captions[] = {"Požadovaný součinitel prostupu tepla U,N,20 podle ČSN 730540-2:",
                            "Plocha průmětu světlíku:",
                            "Teplosměnná plocha světlíku:",
                            "Výsledná hodnota U,N,20:",
                            "W/(m2K)",
                            "m2",
                            "m2",
                            "W/(m2K)",
                            "Přepočet je proveden podle čl. 5.2.5 v ČSN 730540-2."};
  for (int i = 0; i < 9; ++i) Label1[i].setCaption(captions[i]);
  lblObjem.setCaption("0");
  cmdVypocitat.setCaption("Vypočítat U,N,20");
  cmdOK.setCaption("OK (použít)");
  cmdZrusit.setCaption("Storno");
  cmdZrusit.setCancel(true);
  txtNumber.wire([this, &rt](vbf::TextBox& box) {
    NumberFieldRules rules;
    rules.leave = [this](float v) { return pages::PatternText(v, 2, 2, separator_); };
    WireNumberField(rt.host(), box, separator_, std::move(rules));
    // An old result must not stand beside new inputs. cmdOK stays enabled, so confirming without a
    // new calculation hands back 0.
    box.Change += [this] { lblObjem.setCaption("0"); };
  });
  cmdVypocitat.Click += [this] { calculate(); };
  cmdOK.Click += [this] { hide(); };
  cmdZrusit.Click += [this] {
    lblObjem.setCaption(kCancelledResult);
    hide();
  };
  // Closed by its frame: nothing taken.
  QueryUnload += [this](bool&) {
    // After OK or "Storno" the form is hidden already, and unloading it must not replace the
    // result.
    if (visible()) lblObjem.setCaption(kCancelledResult);
  };
}

// Without a value the field is left empty rather than showing 0; 1.4 appears as "1,40". The two
// areas are not touched, and resetting the caption also clears a cancel marker from an earlier
// use.
void frmSvetlik::Preset(std::optional<float> un20) {
  txtNumber[0].setText(un20 ? pages::PatternText(*un20, 2, 2, separator_) : std::string());
  lblObjem.setCaption("0");
}

void frmSvetlik::calculate() {
  const auto number = [this](int i) { return common::TextToNumber(txtNumber[i].text(), separator_); };
  // The arguments are the required U-value, the projected area and the heat-transfer area, in
  // field order. Rounding happens here, so the caller later receives two decimals, 1.23 for a
  // computed 1.234.
  lblObjem.setCaption(pages::PatternText(SkylightRequiredU(number(0), number(1), number(2)), 2, 2, separator_));
}

std::optional<float> frmSvetlik::result() const {
  if (lblObjem.caption() == kCancelledResult) return std::nullopt;
  // A copy, because FixDecimalSeparator() changes the text it is given and the caption should stay
  // as shown.
  std::string text = lblObjem.caption();
  common::FixDecimalSeparator(text, separator_);
  return common::TextToNumber(text, separator_);
}

}  // namespace calculators
