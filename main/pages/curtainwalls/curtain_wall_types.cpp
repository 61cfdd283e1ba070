/*
 * Reads the curtain-wall types from the task's file into a list of choices and finds a choice by
 * its name. Loading drops records without usable areas or U-values, and rounds the numbers through
 * text patterns so that they equal what the page stores. No state is kept between calls, so each
 * load reads the file again.
 */
#include "main/pages/curtainwalls/curtain_wall_types.h"

#include <cmath>

#include "common/number_mask.h"
#include "common/number_text.h"
#include "common/records/curtain_wall_type_record.h"
#include "common/records/record_file.h"
#include "platform/text/fixed_text.h"

namespace pages::curtainwalls {
namespace {

namespace rec = common::records;

// The value as the page keeps it: written with the pattern and read back.
float Kept(float value, std::string_view pattern) {
  // Both directions use a point, so the result does not depend on the user's decimal separator.
  // With "#0.000" a value of 1.23456 becomes 1.235.
  return common::TextToNumber(common::FormatNumberMask(value, pattern, '.'), '.');
}

std::string Trimmed(std::string_view s) { return std::string(platform::text::trim_blanks(s)); }

}  // namespace

std::vector<CurtainWallTypeChoice> LoadCurtainWallTypes(const std::string& task_base) {
  std::vector<CurtainWallTypeChoice> types;
  // A file cut off inside its last record still offers its whole records.
  const auto records = rec::read_whole_records<rec::CurtainWallTypeRecordLayout>(task_base + "DT8");
  if (!records) return types;
  int number = 0;
  for (const auto& r : *records) {
    // Counted before the filter, so a fallback name gives the place in the file: if record 2 is
    // dropped, an unnamed third record is still number 3.
    ++number;
    const float at = r.f32("AreaTransparent"), ao = r.f32("AreaOpaque");
    // The comparisons are negated so that a NaN, which fails every comparison, drops the record
    // too. A part U-value of exactly 0 passes.
    if (!(r.f32("USection") > 0) || !(at + ao > 0) || !(r.f32("UTransparent") >= 0) || !(r.f32("UOpaque") >= 0))
      continue;
    CurtainWallTypeChoice t;
    t.text = Trimmed(r.text("TypeName"));
    if (t.text.empty()) t.text = "Konstrukce č. " + std::to_string(number);
    t.sectionU = Kept(r.f32("USection"), "#0.000");
    t.slope = Kept(r.f32("Tilt"), "#0.0");
    t.areaTransparent = Kept(at, "####0.00");
    t.areaOpaque = Kept(ao, "####0.00");
    t.uTransparent = Kept(r.f32("UTransparent"), "#0.000");
    t.uOpaque = Kept(r.f32("UOpaque"), "#0.000");
    t.g = Kept(r.f32("SolarTransmittance"), "#0.00");
    t.glazingFactor = Kept(r.f32("GlazingFactor"), "#0.00");
    t.jointLength = Kept(r.f32("JointLength"), "####0.00");
    t.jointPermeability = Kept(r.f32("JointPermeability"), "#0.000000");
    t.width = Kept(r.f32("SectionWidth"), "####0.00");
    t.emissivityGlazing = Kept(r.f32("EmissivityGlazing"), "#0.00");
    t.emissivityPanel = Kept(r.f32("EmissivityPanel"), "#0.00");
    t.code = Trimmed(r.text("RequirementCode"));
    t.un20Transparent = Kept(r.f32("URequiredTransparent"), "###0.00#");
    t.un20Opaque = Kept(r.f32("URequiredOpaque"), "###0.00#");
    // Rounded before the cast, which alone would cut a stored 1.9999 down to 1.
    t.changeCode = static_cast<int>(std::nearbyint(r.f32("ChangeStatus")));
    // Other records get 0.6, the same default as the struct has.
    t.absorptance = Trimmed(r.text("VersionTag")) == "v2022" ? Kept(r.f32("Absorptance"), "#0.00") : 0.6f;
    types.push_back(std::move(t));
  }
  return types;
}

int FindTypeEntry(const std::vector<CurtainWallTypeChoice>& types, std::string_view name) {
  const std::string wanted = Trimmed(name);
  // The loop does not stop at a match, so a later duplicate wins: A, B, A searched for A gives 2.
  // Loaded entries have a non-empty text, so a blank name gives -1.
  int found = -1;
  for (std::size_t i = 0; i < types.size(); ++i)
    if (Trimmed(types[i].text) == wanted) found = static_cast<int>(i);
  return found;
}

}  // namespace pages::curtainwalls
