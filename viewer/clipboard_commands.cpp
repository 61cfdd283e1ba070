// clipboard_commands.cpp: cut, copy and paste of the active box's selection, always as rich text:
// copying leaves no plain text on the clipboard, and pasting ignores plain text.
#include <algorithm>

#include "platform/forms/runtime.h"
#include "platform/host/host.h"
#include "platform/rtf/rtf_reader.h"
#include "viewer/viewer_window.h"

namespace viewer {
namespace {

// The clipboard's rich text inserts nothing: there is none, it cannot be read, or it is a document
// without characters (what a copy of an empty selection leaves).
bool InsertsNothing(const std::optional<std::string>& rtf) {
  if (!rtf) return true;
  const auto read = platform::rtf::read_rtf(*rtf);
  if (!read.document) return true;
  const auto& paragraphs = read.document->paragraphs;
  return paragraphs.size() == 1 && std::all_of(paragraphs[0].runs.begin(), paragraphs[0].runs.end(),
                                               [](const platform::rtf::Run& r) { return r.text.empty() && !r.picture; });
}

}  // namespace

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
  // Nothing to insert over nothing selected leaves the box as it was, its tab not marked as edited.
  if (box->selLength() == 0 && InsertsNothing(rtf)) return;
  if (!rtf || !box->setSelRTF(*rtf)) box->setSelText("");
}

}  // namespace viewer
