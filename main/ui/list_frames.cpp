#include "main/ui/list_frames.h"

#include "common/placement/window_placement.h"

namespace pages {

void FitFramesRoundLists(std::initializer_list<std::pair<vbf::Shape*, const vbf::Control*>> frames, int dpi) {
  const vbf::Twips height = placement::FrameShapeHeight(dpi);
  for (const auto& [frame, list] : frames) {
    frame->setTop(list->top() + (list->height() - height) / 2);
    frame->setHeight(height);
  }
}

}  // namespace pages
