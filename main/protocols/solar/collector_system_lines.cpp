// collector_system_lines.cpp: the data lines of a collector system.
#include "main/protocols/solar/collector_system_lines.h"

#include "common/string_table.h"
#include "main/protocols/solar/solar_rtf.h"
#include "platform/rtf/rtf_code_page.h"

namespace solar {
namespace {

using common::str;
using common::records::CollectorSystemRecord;
using protocols::ProtocolText;

// Writes one collector system as RTF paragraphs: name and count, collector parameters, modifier
// curves, then placement and shading. WriteCollectorSystemData sets the order and the helpers
// append to the same ProtocolText, so the tab stops one of them sets stay in force for the lines
// after it. Codes outside the known ranges leave out their line instead of printing a wrong word.
void Value(ProtocolText& text, int label, float value, const char* mask, const char* unit) {
  rtf::LabelledLine(text, label, text.F(value, mask) + unit);
}

// The title, the angles 0° to 90° and the ten values of one modifier curve.
void ModifierCurve(ProtocolText& text, const std::string& title, const CollectorSystemRecord& s, bool transverse) {
  text.Line(std::string(rtf::kNormal) + title);
  std::string angles = std::string(rtf::kNormal) + str(23545);
  // The index is the angle in tens of degrees: k = 0 gives 0° and k = 9 gives 90°, matching the
  // ten stored modifiers below.
  for (int k = 0; k < 10; ++k) angles += " \\tab " + std::to_string(10 * k) + "°";
  text.Line(angles + " \\tab ");
  std::string values = std::string(rtf::kNormal) + "K,theta:";
  for (std::size_t k = 0; k < 10; ++k)
    values += " \\tab " + text.F(transverse ? s.f32("TransverseModifiers", k) : s.f32("LongitudinalModifiers", k), "0.00");
  text.Line(values);
}

void Modifiers(ProtocolText& text, const CollectorSystemRecord& s) {
  // After the label's stop at 300 come ten stops 700 apart, one for each angle: the first at 1100,
  // the last at 1100 + 9 x 700 = 7400.
  text.Line("\\pard\\tx0\\tx300\\tx1100\\tx1800\\tx2500\\tx3200\\tx3900\\tx4600\\tx5300\\tx6000\\tx6700\\tx7400");
  // Any type other than 0 gets a second, transverse curve; type 0 prints the longitudinal values
  // alone under a title without a direction.
  const bool biaxial = s.i16("CollectorType") != 0;
  ModifierCurve(text, biaxial ? str(23524) + " " + str(23525) : str(23524) + ":", s, false);
  if (biaxial) {
    text.Line(rtf::kSpacer6NoTab);
    ModifierCurve(text, str(23524) + " " + str(23526), s, true);
  }
  text.Line(rtf::kSpacer6NoTab);
  // Puts back a single value column for the labelled lines of Placement; without it they would
  // keep the narrow stops of the curves.
  text.Line("\\pard\\tx0\\tx300\\tx3700");
}

// Orientation codes 0 to 8 select a direction word by offset, so 3 reads string 1309, while 9
// prints the azimuth in degrees. Code 12 prints neither, and the tilt follows in every case.
void Placement(ProtocolText& text, const CollectorSystemRecord& s) {
  const int orientation = s.i16("CollectorOrientation");
  if (orientation >= 0 && orientation <= 8) rtf::LabelledLine(text, 23527, str(1306 + orientation));
  if (orientation == 9) Value(text, 23529, s.f32("CollectorAzimuth"), "###0.0#", " °");
  Value(text, 23528, s.f32("CollectorTilt"), "###0.0#", " °");
  text.Line(rtf::kSpacer6NoTab);
  const int shading = s.i16("ShadingMode");
  if (shading >= 0 && shading <= 2) rtf::LabelledLine(text, 23530, str(23302 + shading));
  // Only mode 2 uses the factor, so it gets two lines: the mode's text, then the number.
  if (shading == 2) Value(text, 23305, s.f32("ShadingFactor"), "###0.0#", "");
}

}  // namespace

void WriteCollectorSystemData(ProtocolText& text, const CollectorSystemRecord& s) {
  // The name is free text, so it is escaped: a brace or backslash in it would otherwise be read as
  // RTF markup.
  text.Line(std::string(rtf::kBold10) + str(23518) + " \\tab " + platform::rtf::escape_text(s.text("CollectorName")));
  rtf::LabelledLine(text, 23519, std::to_string(s.i16("CollectorCount")));
  text.Line(rtf::kSpacer6NoTab);
  Value(text, 23520, s.f32("CollectorAperture"), "###0.00#", " m2");
  Value(text, 23521, s.f32("Eta0"), "###0.000#", "");
  Value(text, 23522, s.f32("LossCoefficientA1"), "###0.000#", " W/(m2K)");
  Value(text, 23523, s.f32("LossCoefficientA2"), "###0.000#", " W/(m2K2)");
  text.Line(rtf::kSpacer6NoTab);
  Modifiers(text, s);
  Placement(text, s);
}

}  // namespace solar
