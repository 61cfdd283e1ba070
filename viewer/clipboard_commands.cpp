// clipboard_commands.cpp: cut, copy and paste of the active box's selection, always as rich text:
// copying leaves no plain text on the clipboard, and pasting ignores plain text.
#include "platform/forms/runtime.h"
#include "platform/host/host.h"
#include "viewer/viewer_window.h"

namespace viewer {

void frmVystup::CopySelection(bool cut) {
  vbf::RichTextBox* box = activeBox();
  if (!box) return;
  vbf::Clipboard& clipboard = host().clipboard();
  clipboard.clear();
  clipboard.setRtf(box->selRTF());
  if (cut) box->setSelText("");
}

void frmVystup::PasteClipboard() {
  vbf::RichTextBox* box = activeBox();
  if (!box) return;
  (void)box->setFocus();
  const std::optional<std::string> rtf = host().clipboard().rtf();
  if (!rtf || !box->setSelRTF(*rtf)) box->setSelText("");
}

}  // namespace viewer
