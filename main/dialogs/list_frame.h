// list_frame.h: the height of the rectangle the dialogs draw around a one-line list (a drive list, a
// drop-down list), which follows the screen's resolution: 339 twips up to 95 dpi, 315 above 120,
// 435 - dpi in between.
#pragma once

#include "platform/host/host_types.h"

namespace dialogs {

constexpr vbf::Twips ListFrameHeight(int dpi) { return dpi <= 95 ? 339 : dpi > 120 ? 315 : 435 - dpi; }

}  // namespace dialogs
