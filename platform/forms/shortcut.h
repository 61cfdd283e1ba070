// shortcut.h: key strings as the system writes them for SendKeys and menu shortcuts: "^" Ctrl,
// "+" Shift, "%" Alt before a key; "{NAME}" or "{NAME n}" for named keys; "~" Enter; braces
// around a character that is otherwise special.
#pragma once

#include <string_view>
#include <vector>

namespace vbf {

struct KeyStroke {
    int code = 0;            // key code; for a character without a known code, 0
    int shift = 0;           // key::ShiftMask | CtrlMask | AltMask
    char32_t character = 0;  // the character a plain character token types, else 0
};

// Unknown names are skipped.
[[nodiscard]] std::vector<KeyStroke> parseSendKeys(std::string_view keys);
// Whether a shortcut string ("^S", "{F5}", "+{F2}") stands for this key.
[[nodiscard]] bool shortcutMatches(std::string_view shortcut, int code, int shift);

}  // namespace vbf
