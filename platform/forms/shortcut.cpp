// shortcut.cpp: parsing SendKeys strings and menu shortcuts.
#include "platform/forms/shortcut.h"

#include <cctype>
#include <string>
#include <utility>

#include "platform/forms/keys.h"

namespace vbf {
namespace {

// Takes its own copy to upper-case, so "{home}" and "{HOME}" give the same key. The result 0 means
// the name is unknown.
int namedKey(std::string name) {
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    static const std::pair<const char*, int> names[] = {
        {"BACKSPACE", key::Back}, {"BS", key::Back},       {"BKSP", key::Back},
        {"TAB", key::Tab},        {"ENTER", key::Return},  {"ESC", key::Escape},
        {"ESCAPE", key::Escape},  {"PGUP", key::PageUp},   {"PGDN", key::PageDown},
        {"END", key::End},        {"HOME", key::Home},     {"LEFT", key::Left},
        {"UP", key::Up},          {"RIGHT", key::Right},   {"DOWN", key::Down},
        {"INSERT", key::Insert},  {"INS", key::Insert},    {"DELETE", key::Delete},
        {"DEL", key::Delete}};
    for (const auto& [n, code] : names)
        if (name == n) return code;
    // "F5" gives F1 + 4. A lone "F" is too short to be a function key and stays a letter for the
    // caller; "F17" is out of range and gives 0.
    if (name.size() >= 2 && name[0] == 'F') {
        const int f = std::atoi(name.c_str() + 1);
        if (f >= 1 && f <= 16) return key::F1 + f - 1;
    }
    return 0;
}

// Both cases of a letter share the capital's key code: "a" gives 65 without Shift, "A" gives 65
// with it. A character outside the ranges below keeps code 0 and is carried by its character
// alone.
KeyStroke characterStroke(char32_t ch, int shift) {
    KeyStroke k{0, shift, ch};
    if (ch >= 'a' && ch <= 'z') k.code = static_cast<int>(ch - 'a' + 'A');
    else if (ch >= 'A' && ch <= 'Z') {
        // "A" types a capital with Shift; "^A" is Ctrl+A, as menu shortcuts are written.
        k.code = static_cast<int>(ch);
        if (!(shift & (key::CtrlMask | key::AltMask))) k.shift |= key::ShiftMask;
    }
    else if (ch >= '0' && ch <= '9') k.code = static_cast<int>(ch);
    else if (ch == ' ') k.code = key::Space;
    // With Ctrl or Alt held, the stroke is a command and types no text.
    if (shift & (key::CtrlMask | key::AltMask)) k.character = 0;
    return k;
}

// Reads one UTF-8 character and moves i past it; i must be inside the string. The bytes C3 A9 give
// (3 << 6) | 0x29 = 0xE9, "é". A sequence cut off by the string's end stops there instead of
// reading on.
char32_t decodeOne(std::string_view s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i++]);
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    for (; extra > 0 && i < s.size(); --extra, ++i) c = (c << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    return c;
}

}  // namespace

// Modifier signs add up until the next key and are then cleared: "^+a" is one stroke with Ctrl and
// Shift, while in "^ab" only the a has Ctrl.
std::vector<KeyStroke> parseSendKeys(std::string_view keys) {
    std::vector<KeyStroke> out;
    int shift = 0;
    for (std::size_t i = 0; i < keys.size();) {
        const char c = keys[i];
        if (c == '^' || c == '+' || c == '%') {
            shift |= c == '^' ? key::CtrlMask : c == '+' ? key::ShiftMask : key::AltMask;
            ++i;
            continue;
        }
        if (c == '~') {
            out.push_back({key::Return, shift, 0});
            ++i;
        } else if (c == '{') {
            // "{}}" is a closing brace; otherwise the name runs to the next "}".
            std::size_t close = keys.find('}', i + 2);
            // An unclosed brace ends the parsing; the strokes found before it are still returned.
            if (close == std::string_view::npos) break;
            std::string_view body = keys.substr(i + 1, close - i - 1);
            int repeat = 1;
            // "{LEFT 3}" becomes three strokes, and a count that is zero or no number becomes one.
            // A space in first place is no separator, so "{ }" stays the space character.
            if (const auto space = body.find(' '); space != std::string_view::npos && space > 0) {
                repeat = std::max(1, std::atoi(std::string(body.substr(space + 1)).c_str()));
                body = body.substr(0, space);
            }
            KeyStroke k{};
            // Punctuation is taken literally first, so "{+}" types a plus instead of setting
            // Shift. Names come next, and a single letter or digit last.
            if (body.size() == 1 && !std::isalnum(static_cast<unsigned char>(body[0])))
                k = characterStroke(static_cast<char32_t>(body[0]), shift);
            else if (const int code = namedKey(std::string(body)); code != 0)
                k = {code, shift, 0};
            else if (body.size() == 1)
                k = characterStroke(static_cast<char32_t>(body[0]), shift);
            // An unknown name leaves both code and character 0 and adds no stroke; parsing goes on
            // after its brace.
            for (int r = 0; r < repeat && (k.code != 0 || k.character != 0); ++r) out.push_back(k);
            i = close + 1;
        } else {
            out.push_back(characterStroke(decodeOne(keys, i), shift));
        }
        shift = 0;
    }
    return out;
}

// The modifiers must be equal, not merely included: "^A" matches code 65 with Ctrl but not with
// Ctrl and Shift. An empty shortcut or one of several strokes matches nothing.
bool shortcutMatches(std::string_view shortcut, int code, int shift) {
    const auto strokes = parseSendKeys(shortcut);
    return strokes.size() == 1 && strokes[0].code == code && strokes[0].shift == shift;
}

}  // namespace vbf
