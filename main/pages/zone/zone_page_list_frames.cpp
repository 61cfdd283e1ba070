// zone_page_list_frames.cpp: the frames Shape5 around the zone page's drop-down lists: made in each
// list's container, sized by the screen at loading, shown while their list is shown and enabled.
#include "common/placement/window_placement.h"
#include "main/pages/zone/frm_filebox2.h"
#include "main/pages/zone/zone_list_frames.h"

namespace pages::zone {

void frmFilebox2::createListFrames() {
  listFrames_.resize(kListFrameCount);
  for (const ListFrame& f : ListFrames()) {
    const vbf::Control& list = ctl<vbf::Control>(f.control, f.controlIndex);
    listFrames_.at(static_cast<std::size_t>(f.index)) =
        std::make_unique<vbf::Shape>(*this, "Shape5", list.container(), f.index);
  }
}

// The height follows the screen's resolution; the frame keeps its top just above its list.
void frmFilebox2::sizeListFrames() {
  const vbf::Twips height = placement::FrameShapeHeight(host().screen().dpi);
  for (const auto& frame : listFrames_) frame->setHeight(height);
}

void frmFilebox2::showListFrame(std::string_view control, int index) {
  const std::optional<int> frame = ListFrameOf(control, index);
  if (!frame) return;
  const vbf::Control& list = ctl<vbf::Control>(control, index);
  listFrames_.at(static_cast<std::size_t>(*frame))->setVisible(list.visible() && list.enabled());
}

void frmFilebox2::showListFrames() {
  for (const ListFrame& f : ListFrames()) showListFrame(f.control, f.controlIndex);
}

void frmFilebox2::FitListFrame(const vbf::Control& list) {
  const std::optional<int> frame = ListFrameOf(list.name(), list.index());
  if (!frame) return;
  listFrames_.at(static_cast<std::size_t>(*frame))
      ->move(list.left() - kListFrameMargin, list.top() - kListFrameMargin, list.width() + 2 * kListFrameMargin,
             listFrames_.at(static_cast<std::size_t>(*frame))->height());
}

}  // namespace pages::zone
