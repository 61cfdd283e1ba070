// program_version.h: the version the programs name in their windows, protocols, exports and the
// certificate, written once so that they never disagree.
#pragma once

#include <string>
#include <string_view>

namespace common {

inline constexpr std::string_view kProgramVersion = "2023.4 OXA";

// "verze 2023.4 OXA", as the windows and the certificate show it.
inline std::string VersionCaption() { return "verze " + std::string(kProgramVersion); }

}  // namespace common
