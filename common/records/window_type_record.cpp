/*
 * Fills a blank window type record, tells which layout generation a record belongs to, and derives
 * the requirement code and coating text from plain numbers. The functions keep no state between
 * calls. The returned text views point to string literals, so they outlive the arguments.
 */
#include "common/records/window_type_record.h"

#include <array>

namespace common::records {

WindowTypeVersion window_type_version(const WindowTypeRecord& r) {
  // The first five stored characters, untrimmed.
  const Field& f = WindowTypeRecordLayout::kFields[find_field(WindowTypeRecordLayout::kFields, "VersionTag")];
  // Only five of the ten stored bytes are compared, so "v2022x" still counts as V2022, while a
  // leading space shifts the text and gives Older.
  const std::string_view tag(r.bytes().data() + f.offset, 5);
  if (tag == "v2022") return WindowTypeVersion::V2022;
  if (tag == "v2020") return WindowTypeVersion::V2020;
  return WindowTypeVersion::Older;
}

std::string_view window_type_code_from_slope(float slope_deg, std::string_view edition) {
  while (!edition.empty() && edition.front() == ' ') edition.remove_prefix(1);
  while (!edition.empty() && edition.back() == ' ') edition.remove_suffix(1);
  // A NaN slope fails this comparison and so gets the sloped code.
  const bool vertical = slope_deg >= 45.0f;
  if (edition == "2011") return vertical ? "WinExtVe11" : "WinExtSl11";
  return vertical ? "WinExtVe22" : "WinExtSl22";
}

std::string_view window_coating_text(int coating_kind) {
  static constexpr std::array<std::string_view, 12> kTexts = {
      "neznámý typ pokovení",
      "dvouvrstvé stříbrné pokovení nebo absorpční elektrochromické pokovení",
      "absorpční šedé nebo zelené sklo",
      "jednovrstvé stříbrné pokovení",
      "pokovení oxidem cíničitým (SnO2) či v kombinaci s oxidem křemičitým (SnO2/SiO2)",
      "antireflexní sklo s oxidem křemnatým (SiO)",
      "čiré sklo bez pokovení",
      "pokovení amorfním křemíkem s oxidem křemičitým (a-Si/SiO2)",
      "pokovení oxidy titanu",
      "pokovení nitridem titanu (TiN)",
      "pokovení nerezovou ocelí",
      "pokovení amorfním křemíkem (a-Si)",
  };
  // The range is checked while the value is still signed; -1 cast to size_t would become a huge
  // index.
  if (coating_kind < 0 || coating_kind >= static_cast<int>(kTexts.size())) return {};
  return kTexts[static_cast<std::size_t>(coating_kind)];
}

WindowTypeRecord new_window_type_record(const WindowTypeDefaults& d, float un20, float frame_width) {
  WindowTypeRecord r;  // numbers 0, reserved blocks zero bytes
  r.set_text("TypeName", "");
  r.set_text("TypeCode", "WinExtVe11");  // the first code of the page's code list
  r.set_text("VersionTag", kWindowTypeVersionTag);
  r.set_f32("Slope", 90.0f);
  r.set_f32("SolarTransmittance", 0.5f);
  r.set_f32("Emissivity", 0.9f);
  r.set_f32("Ug", d.ug);
  r.set_f32("ConversionUg", d.ug);
  r.set_f32("Uf", d.uf);
  r.set_f32("PsiG", d.psi_g);
  r.set_i16("FramePercentKnown", d.frame_as_percent ? 1 : 0);
  // One field holds two units, and FramePercentKnown tells which: with the default settings it
  // stores 0.12 (metres), with frame_as_percent it stores 30 (percent). Both fields must be set
  // from the same flag.
  r.set_f32("FramePercent", d.frame_as_percent ? d.frame_percent : d.frame_width);
  r.set_i16("FramePercentStandard", d.percent_for_standard_size ? 1 : 0);
  r.set_f32("PaneCount", 1.0f);  // two panes
  r.set_f32("UN20", un20);
  r.set_f32("FrameWidth", frame_width);
  return r;
}

}  // namespace common::records
