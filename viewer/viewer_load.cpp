// viewer_load.cpp: loading the task's protocols into the tabs and filling the font boxes. The main
// protocol is tried first; a protocol that exists but cannot be read, or that the rich-text reader
// refuses, ends the program with its tab's message rather than showing an empty tab that looks fine.
#include <algorithm>

#include "common/file_open.h"
#include "common/file_paths.h"
#include "common/results_whole.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"
#include "viewer/viewer_strings.h"
#include "common/printing/rich_text_editing.h"
#include "viewer/viewer_window.h"

namespace viewer {

void frmVystup::Fatal(int textId) {
  host().beep();
  host().msgBox(vs(textId), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, vs(154));
  host().exitProcess(1);
}

void frmVystup::LoadProtocols(const CommandLine& line) {
  taskProtocol_ = line.protocol;
  paths_ = ProtocolPaths(line.protocol);
  readStamps_ = ProtocolStamps(paths_);
  // The protocols of a failed run may be a mix of two runs.
  if (!common::ResultsFileIsWhole(paths_[0])) {
    host().beep();
    host().msgBox(common::FailedRunMessage("Protokol o výpočtu nelze zobrazit."), vbf::MsgButtons::OK,
                  vbf::MsgIcon::Critical, vs(154));
    host().exitProcess(1);
    return;
  }
  LoadMainProtocol(paths_[0]);
  setCaption(vs(10) + CaptionFileName(paths_[0]));
  for (int tab = 1; tab < kTabCount; ++tab) LoadSibling(tab, paths_[static_cast<std::size_t>(tab)]);
  modified_.fill(false);
  // A hidden tab stays the shown one unless another is chosen: its box, empty or of an older run,
  // would stand under none of the tabs.
  if (!SSTab1.tabVisible(SSTab1.tab())) {
    for (int tab = 0; tab < kTabCount; ++tab) {
      if (!SSTab1.tabVisible(tab)) continue;
      SSTab1.setTab(tab);
      break;
    }
  }
}

void frmVystup::ShowProtocolsAgain() {
  if (ProtocolStamps(ProtocolPaths(taskProtocol_)) == readStamps_) return;
  if (std::any_of(modified_.begin(), modified_.end(), [](bool m) { return m; })) {
    host().beep();
    const vbf::MsgResult answer =
        host().msgBox("Úloha byla znovu vypočtena, její protokoly jsou nové.\r\n"
                      "Zobrazit nové protokoly? Neuložené úpravy zobrazených protokolů se ztratí.",
                      vbf::MsgButtons::YesNo, vbf::MsgIcon::Question, vs(154));
    if (answer != vbf::MsgResult::Yes) return;
  }
  // Emptied first: a box refuses a text equal to the one it holds, as if it could not read it.
  for (int tab = 1; tab <= kTabCount; ++tab) Text[tab].setText("");
  LoadProtocols(CommandLine{taskProtocol_, printingAllowed_});
  // Reading the boxes raised text changes that marked the tabs.
  modified_.fill(false);
  UpdateStatusBar();
}

void frmVystup::LoadMainProtocol(const std::string& path) {
  if (!common::FileExists(path)) {
    SSTab1.setTabVisible(0, false);
    return;
  }
  if (common::FileSize(path) < 1) Fatal(41);
  // Shown again when the protocols are read anew and the main one has come since.
  SSTab1.setTabVisible(0, true);
  ReadProtocol(0, path, kProtocolTabs[0].openError);
}

void frmVystup::LoadSibling(int tab, const std::string& path) {
  const bool present = common::FileExists(path) && common::FileSize(path) > 0;
  SSTab1.setTabVisible(tab, present);
  if (present) ReadProtocol(tab, path, kProtocolTabs[static_cast<std::size_t>(tab)].openError);
}

// Opens with the file-error prompt, reads the whole file and hands it to the tab's box as RTF.
void frmVystup::ReadProtocol(int tab, const std::string& path, int openError) {
  std::optional<common::TextInputFile> file = common::OpenInputFile(host(), path);
  if (!file) Fatal(openError);
  setMousePointer(vbf::kHourglassPointer);
  const std::optional<std::string> content = file->ReadAll();
  file.reset();
  setMousePointer(0);
  if (!content || !Text[tab + 1].setTextRTF(*content)) Fatal(openError);
}

// The viewer offers the first 26 of the screen's fonts after "Arial".
void frmVystup::FillFontBoxes() { printing::FillFontBoxes(host(), cmbFontName, cmbFontSize, 26); }

}  // namespace viewer
