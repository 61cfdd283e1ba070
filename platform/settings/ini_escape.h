// ini_escape.h: escapes for names and values in a settings file. "\\", "\n", "\r", "\t" and "\xHH"
// (two hex digits) stand for the character; an unknown or cut escape is kept as it stands.
#pragma once

#include <string>
#include <string_view>

namespace platform::settings {

// special: characters that must be escaped besides "\" and control characters ("=" in keys, "]" in
// section names). A leading ";", "#", "[" or blank and a trailing blank are escaped as well, so the
// text reads back unchanged.
std::string ini_escape(std::string_view text, std::string_view special);
std::string ini_unescape(std::string_view text);

}  // namespace platform::settings
