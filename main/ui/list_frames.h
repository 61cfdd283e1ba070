// list_frames.h: the thin rectangles drawn round one-line lists. Their height follows the screen's
// resolution (the height a list has there), and each stays centred on the control it frames.
#pragma once

#include <initializer_list>
#include <utility>

#include "platform/forms/control.h"
#include "platform/forms/static_controls.h"

namespace pages {

void FitFramesRoundLists(std::initializer_list<std::pair<vbf::Shape*, const vbf::Control*>> frames, int dpi);

}  // namespace pages
