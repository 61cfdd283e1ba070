// protocol_save.cpp: writing a tab's protocol back. The RTF text and a line end go to a temporary file
// beside the target, which then replaces the target, so a failed save leaves the old protocol whole.
#include <cerrno>

#include "common/file_error.h"
#include "common/file_paths.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"
#include "platform/settings/atomic_file.h"
#include "viewer/viewer_strings.h"
#include "viewer/viewer_window.h"

namespace viewer {
namespace {

constexpr int kHourglass = 11;
constexpr long kOverwritePromptHideReadOnlyNoChangeDir = 14;

// One attempt; the errno of the failure, 0 on success.
int WriteProtocol(const std::string& path, const std::string& rtf) {
  errno = 0;
  if (platform::settings::replace_file_atomically(path, rtf + "\r\n")) return 0;
  return errno != 0 ? errno : EIO;
}

}  // namespace

bool frmVystup::SaveTab(const std::string& path, int n) {
  for (;;) {
    setMousePointer(kHourglass);
    const int err = WriteProtocol(path, Text[n].textRTF());
    setMousePointer(0);
    if (err == 0) {
      modified_[static_cast<std::size_t>(n - 1)] = false;
      Status.panel("CHANGE").text.clear();
      Status.refresh();
      return true;
    }
    host().beep();
    const common::FileErrorAction action =
        common::FileErrorPrompt(host(), common::FileErrorCodeFromErrno(err, path));
    if (action == common::FileErrorAction::Retry) continue;
    if (action == common::FileErrorAction::NotAFileError)
      host().msgBox(vs(kTextSaveFailed) + "\r\n" + path, vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, vs(154));
    return false;
  }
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
