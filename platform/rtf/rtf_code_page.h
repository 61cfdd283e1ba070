// rtf_code_page.h: how RTF text reaches its file in code page 1250. A character the code page holds is
// its byte; any other one (³, ψ, λ, €...) is the Unicode escape \uN? (N the signed UTF-16 unit, "?" what
// a reader without Unicode shows), so no reader ever sees a character replaced by "?". Every RTF file
// of the system, whether written from the document model or as protocol lines, goes through this.
#pragma once

#include <string>
#include <string_view>

namespace platform::rtf {

// The escape of one character outside the code page: "\u179?"; beyond the basic plane a surrogate pair.
std::string unicode_escape(char32_t c);

// UTF-8 RTF source (control words already written) -> the file's bytes: code page 1250 where the
// character exists, the Unicode escape where it does not. A malformed UTF-8 byte becomes "?".
std::string rtf_bytes_from_utf8(std::string_view utf8);

// A text of the user's or of a record placed into RTF source: its backslashes and braces escaped, so
// that a name such as "Dům {A}" or "C:\\stavby" can neither end the document's group nor start a
// control word. Every RTF writer passes such texts through this before adding them to a line.
std::string escape_text(std::string_view text);

}  // namespace platform::rtf
