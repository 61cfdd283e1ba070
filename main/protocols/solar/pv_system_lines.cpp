// pv_system_lines.cpp: the data lines of a photovoltaic system.
#include "main/protocols/solar/pv_system_lines.h"

#include "common/string_table.h"
#include "main/protocols/solar/solar_rtf.h"
#include "platform/rtf/rtf_code_page.h"

namespace solar {
namespace {

using common::str;
using common::records::PvSystemRecord;
using protocols::ProtocolText;

// The unit is appended to the number as it stands, so it must bring its own leading space; an
// empty unit leaves the bare number.
void Value(ProtocolText& text, int label, float value, const char* mask, const char* unit) {
  rtf::LabelledLine(text, label, text.F(value, mask) + unit);
}

// Each method field picks between two forms: non-zero names the model in words, zero prints the
// single figure that replaces it, a nominal temperature or a loss in per cent.
void Models(ProtocolText& text, const PvSystemRecord& s) {
  if (s.i16("TemperatureMethod") != 0) {
    text.Line(std::string(rtf::kNormal) + str(23282) + str(s.i16("LayerArrangement") != 0 ? 23284 : 23283));
  } else {
    Value(text, 23280, s.f32("NominalOperatingTemperature"), "###0.0#", " C");
  }
  if (s.i16("LowIrradianceMethod") != 0) {
    text.Line(rtf::kSpacer6NoTab);
    text.Line(std::string(rtf::kNormal) + str(23286));
    const int technology = s.i16("PanelTechnology");
    // Technologies 0 to 2 map onto consecutive texts, so 1 gives 23290; any other value, negative
    // ones included, falls back to 23292.
    rtf::LabelledLine(text, 23287, str(technology >= 0 && technology <= 2 ? 23289 + technology : 23292));
  } else {
    text.Line(std::string(rtf::kNormal) + str(23285) + "  " + text.F(s.f32("LowIrradianceEfficiencyLoss"), "###0.0") +
              " %");
  }
  text.Line(rtf::kSpacer6NoTab);
}

// Codes select texts by offset, so the string table must keep these runs unbroken: orientation 3
// gives 1309, mounting 2 gives 23299. A code outside its range prints no line instead of picking
// up a neighbouring text.
void Placement(ProtocolText& text, const PvSystemRecord& s) {
  const int orientation = s.i16("Orientation");
  if (orientation >= 0 && orientation <= 8) rtf::LabelledLine(text, 23294, str(1306 + orientation));
  // Code 9 stands outside the named orientations and prints the azimuth in degrees instead.
  if (orientation == 9) Value(text, 23293, s.f32("PanelAzimuth"), "###0.0#", " °");
  Value(text, 23295, s.f32("PanelTilt"), "###0.0#", " °");
  text.Line(rtf::kSpacer6NoTab);
  const int mounting = s.i16("MountingType");
  if (mounting >= 0 && mounting <= 2) rtf::LabelledLine(text, 23296, str(23297 + mounting));
  if (mounting == 2) Value(text, 23300, s.f32("RowReduction"), "###0.0#", " %");
  const int shading = s.i16("ShadingMode");
  if (shading >= 0 && shading <= 2) rtf::LabelledLine(text, 23301, str(23302 + shading));
  if (shading == 2) Value(text, 23305, s.f32("ShadingFactor"), "###0.0#", "");
  text.Line(rtf::kSpacer6NoTab);
}

}  // namespace

void WritePvSystemData(ProtocolText& text, const PvSystemRecord& s) {
  // The panel name is joined into a raw RTF line here, so it is escaped first; a brace or
  // backslash in it would otherwise be read as markup.
  text.Line(std::string(rtf::kBold10) + str(23272) + " \\tab " + platform::rtf::escape_text(s.text("PanelName")));
  rtf::LabelledLine(text, 23273, std::to_string(s.i16("PanelCount")));
  text.Line(rtf::kSpacer6NoTab);
  Value(text, 23277, s.f32("PanelSurface"), "###0.0#", " m2");
  Value(text, 23278, s.f32("PanelEfficiency"), "###0.0#", " %");
  Value(text, 23279, s.f32("PowerTemperatureCoefficient"), "###0.00#", " %/K");
  Value(text, 23281, s.f32("AngularLossFactor"), "###0.000", "");
  text.Line(rtf::kSpacer6NoTab);
  Models(text, s);
  Placement(text, s);
  rtf::LabelledLine(text, 23306, s.text("InverterName"));
  Value(text, 23307, s.f32("InverterMaxEfficiency"), "###0.0#", " %");
  Value(text, 23308, s.f32("InverterEuroEfficiency"), "###0.0#", " %");
  text.Line(rtf::kSpacer6NoTab);
  // The text numbers run downwards in these three lines, so each label must stay paired with its
  // own field when lines are moved.
  Value(text, 23311, s.f32("AcLosses"), "###0.0#", " %");
  Value(text, 23310, s.f32("DcLosses"), "###0.0#", " %");
  Value(text, 23309, s.f32("OtherLosses"), "###0.0#", " %");
}

}  // namespace solar
