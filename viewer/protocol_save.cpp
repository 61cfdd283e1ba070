// protocol_save.cpp: writing a tab's protocol back. The RTF text and a line end go to a temporary file
// beside the target, which then replaces the target, so a failed save leaves the old protocol whole
// (common/printing/rich_text_editing.h).
#include "common/file_paths.h"
#include "common/printing/rich_text_editing.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"
#include "viewer/protocol_files.h"
#include "viewer/viewer_strings.h"
#include "viewer/viewer_window.h"

namespace viewer {
namespace {

constexpr long kOverwritePromptHideReadOnlyNoChangeDir = 14;

}  // namespace

bool frmVystup::SaveTab(const std::string& path, int n) {
  setMousePointer(vbf::kHourglassPointer);
  const bool saved = printing::SaveRichTextFile(host(), path, Text[n].textRTF() + "\r\n", vs(kTextSaveFailed), vs(154));
  setMousePointer(0);
  if (!saved) return false;
  modified_[static_cast<std::size_t>(n - 1)] = false;
  // Written here, not by a new calculation: a later start on the task must not take it for new protocols.
  const auto taskPaths = ProtocolPaths(taskProtocol_);
  const auto k = static_cast<std::size_t>(n - 1);
  if (path == taskPaths[k]) readStamps_[k] = ProtocolStamps(taskPaths)[k];
  Status.panel("CHANGE").text.clear();
  Status.refresh();
  return true;
}

void frmVystup::SaveShown() {
  const int tab = SSTab1.tab();
  if (tab < 0 || tab >= kTabCount) return;
  const std::string path = paths_[static_cast<std::size_t>(tab)];
  if (!path.empty()) (void)SaveTab(path, tab + 1);
}

std::string frmVystup::AskSaveFileName(const std::string& current) {
  const common::SplitPathResult split = common::SplitPath(current);
  vbf::FileDialogSpec spec;
  spec.kind = vbf::FileDialogKind::Save;
  spec.fileName = split.file_name;
  spec.filter = vs(46);
  while (!spec.filter.empty() && spec.filter.back() == '|') spec.filter.pop_back();
  spec.filterIndex = 2;
  spec.title = vs(47);
  spec.initDir = split.directory;
  spec.flags = kOverwritePromptHideReadOnlyNoChangeDir;
  return host().fileDialog(spec).value_or("");
}

void frmVystup::SaveShownAs() {
  const int tab = SSTab1.tab();
  if (tab < 0 || tab >= kTabCount) return;
  const std::string chosen = AskSaveFileName(paths_[static_cast<std::size_t>(tab)]);
  if (chosen.empty()) return;
  (void)SaveTab(chosen, tab + 1);
  paths_[static_cast<std::size_t>(tab)] = chosen;
  setCaption(vs(10) + CaptionFileName(chosen));
}

}  // namespace viewer
