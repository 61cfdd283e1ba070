/*
 * Gives a zone-interface row its limits from its code, type text and the warmer zone's
 * temperature. A caller takes theta from InterfaceTemperature and hands it to
 * InterfaceRowRequirements, which looks the code up, applies what depends on the type and corrects
 * for theta last.
 */
#include "main/pages/zoneinterfaces/interface_requirements.h"

#include "common/requirement_types.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace pages::zoneinterfaces {

bool IsOwnRequirementCode(std::string_view code) {
  const std::string_view c = platform::text::trim_blanks(code);
  return c == "CoolCham11" || c == "IndivInput";
}

float InterfaceTemperature(float first, float second) {
  const float theta = first > second ? first : second;
  // With -100 and 15 the larger, 15, is kept; 20 steps in only when both are below -90.
  return theta < -90 ? 20.0f : theta;
}

std::optional<RowRequirement> InterfaceRowRequirements(const std::filesystem::path& taskBase, std::string_view code,
                                                       std::string_view typeText, const CurtainWallParts& parts,
                                                       float theta) {
  const std::string_view trimmed = platform::text::trim_blanks(typeText);
  const bool curtainWall = trimmed.starts_with("°");
  double fw = 0;
  float uw = 0;
  if (curtainWall) {
    const float area = parts.areaTransparent + parts.areaOpaque;
    // Areas 3 and 1 give fw 0.75; with un20 values 1.5 and 0.5, uw is (4.5 + 0.5) / 4 = 1.25. A
    // total area of 0 counts as fully transparent, which avoids dividing by zero.
    fw = area > 0 ? parts.areaTransparent / area : 1.0;
    uw = area > 0 ? (parts.areaTransparent * parts.un20Transparent + parts.areaOpaque * parts.un20Opaque) / area
                  : parts.un20Transparent;
  }
  common::RequiredU v;
  if (IsOwnRequirementCode(code) || !common::GetRequiredU2011(platform::text::trim_blanks(code), fw, v))
    return std::nullopt;
  if (curtainWall) v.un20 = uw;
  // The window type named by the row (the text from its third character on, after the prefix of a
  // window type) may set its own U,N,20.
  (void)common::ApplyWindowTypeRequirement(
      taskBase, platform::text::trim_blanks(platform::text::after_first_characters(trimmed, 2)), v);
  common::CorrectRequiredU2011(theta, v.un, v.urec);
  return RowRequirement{v.urec, v.un, v.urec};
}

}  // namespace pages::zoneinterfaces
