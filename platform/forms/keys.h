// keys.h: key codes and Shift masks as the system's key handlers compare them.
#pragma once

namespace vbf::key {

constexpr int Back = 8, Tab = 9, Return = 13, Escape = 27, Space = 32;
constexpr int PageUp = 33, PageDown = 34, End = 35, Home = 36;
constexpr int Left = 37, Up = 38, Right = 39, Down = 40, Insert = 45, Delete = 46;
constexpr int F1 = 112, F2 = 113, F3 = 114, F4 = 115, F5 = 116, F6 = 117;
constexpr int F7 = 118, F8 = 119, F9 = 120, F10 = 121, F11 = 122, F12 = 123;
// The code a character key reports when no better one is known (letters of other layouts).
constexpr int Processed = 229;

constexpr int ShiftMask = 1, CtrlMask = 2, AltMask = 4;

}  // namespace vbf::key
