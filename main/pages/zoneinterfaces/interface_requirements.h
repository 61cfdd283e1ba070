// interface_requirements.h: the requirement values of a zone-interface row from its requirement code:
// U,N,20 (a curtain wall's from its two parts), the window type's own U,N,20 where the row names a
// window type of that name, and U,rq and U,rc corrected for the warmer of the two zones.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace pages::zoneinterfaces {

struct CurtainWallParts {
  float areaTransparent = 0, areaOpaque = 0, un20Transparent = 0, un20Opaque = 0;
};

struct RowRequirement {
  float uref = 0, urq = 0, urc = 0;  // U,ref is the corrected recommended value
};

// The user's own codes ("CoolCham11", "IndivInput"): no values, the user enters them.
[[nodiscard]] bool IsOwnRequirementCode(std::string_view code);

// The design temperature the row's values are corrected to: the warmer zone; 20 °C when neither zone
// has one (-100 stands for none).
[[nodiscard]] float InterfaceTemperature(float first, float second);

// The values of `code` for a row whose list text is `typeText` (a curtain wall when it starts with
// "°"); nullopt for a code without values. The window types of base + "DT7" are read for the override.
[[nodiscard]] std::optional<RowRequirement> InterfaceRowRequirements(const std::filesystem::path& taskBase,
                                                                     std::string_view code, std::string_view typeText,
                                                                     const CurtainWallParts& parts, float theta);

}  // namespace pages::zoneinterfaces
