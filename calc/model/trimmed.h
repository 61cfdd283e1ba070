// trimmed.h: a text without its leading and trailing blanks, as the calculation compares names.
#pragma once

#include <string>
#include <string_view>

#include "platform/text/fixed_text.h"

namespace calc {

inline std::string Trimmed(std::string_view text) { return std::string(platform::text::trim_blanks(text)); }

}  // namespace calc
