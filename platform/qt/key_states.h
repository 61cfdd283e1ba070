// key_states.h: the keyboard's Insert and Caps Lock toggles, for the status-bar panels that show them
// (panel styles 1 and 3). Qt reports no lock state, so an application-wide event filter follows the
// key presses: on X11 each key event carries the lock modifier of the moment; elsewhere a letter typed
// without Shift tells upper or lower case. The Insert toggle starts off and flips with each Insert key.
#pragma once

#include <string_view>

namespace platform::qt {

struct KeyStates {
    bool capsLock = false;
    bool insert = false;
};

// The states as the key presses seen so far give them; the first call starts following them.
[[nodiscard]] KeyStates currentKeyStates();

// One key press applied to the states (the filter's step, open for tests): the Qt key code, the
// Shift and Ctrl modifiers, the text the key types, and the lock state before the key when the
// platform gives it (X11), else null. Shift+Insert and Ctrl+Insert are paste and copy, not the toggle.
void applyKeyPress(KeyStates& states, int key, bool shift, bool ctrl, std::u16string_view text,
                   const bool* lockBefore);

}  // namespace platform::qt
