// window_placement.h: the shell's names for placing windows (common/placement) and two small
// questions every window may ask: is a window loaded, does a web address answer.
#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>

#include "common/placement/window_placement.h"
#include "main/shell/user_settings.h"

namespace vbf {
class Form;
class Runtime;
}  // namespace vbf

namespace shell {

// Placing and remembering positions serve the programs the main program starts as well.
using placement::Placement;
using placement::RestoreFormPosition;
using placement::PlaceForm;
using placement::KeepOnScreen;
using placement::SaveFormPosition;

// True when the window is among the program's loaded windows.
[[nodiscard]] bool IsFormLoaded(const vbf::Runtime& runtime, const vbf::Form& form);
// True when a window of that name is among the program's loaded windows.
[[nodiscard]] bool IsFormLoaded(const vbf::Runtime& runtime, std::string_view name);

// True when a GET request to the address answers with the status text "OK" (exactly); every failure
// (no connection, bad address, time-out, another status) is false.
[[nodiscard]] bool UrlExists(std::string_view url, std::chrono::milliseconds timeout = std::chrono::seconds(10));

}  // namespace shell
