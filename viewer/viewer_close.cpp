// viewer_close.cpp: the question before closing for every changed tab. Every changed tab is asked,
// also after a Cancel; any Cancel keeps the window open. So does a save the user asked for that
// failed: its error box has been shown, and closing then would throw away the edits to be kept.
#include "platform/forms/runtime.h"
#include "platform/host/host.h"
#include "viewer/viewer_strings.h"
#include "viewer/viewer_window.h"

namespace viewer {

void frmVystup::Form_QueryUnload(bool& cancel) {
  for (int tab = 0; tab < kTabCount; ++tab) {
    if (!modified_[static_cast<std::size_t>(tab)]) continue;
    const std::string& path = paths_[static_cast<std::size_t>(tab)];
    const std::string question = vs(42) + path + vs(43) + "\r\n" + vs(44);
    switch (host().msgBox(question, vbf::MsgButtons::YesNoCancel, vbf::MsgIcon::Question, vs(45))) {
      case vbf::MsgResult::Yes:
        if (path.empty()) cancel = true;
        else if (!SaveTab(path, tab + 1)) cancel = true;
        break;
      case vbf::MsgResult::No: break;
      default: cancel = true; break;
    }
  }
}

}  // namespace viewer
