// drive_folder_lists.h: a drive list and a folder list that follow each other the way the system's
// folder windows use them: choosing a drive moves the folder list to it, a drive that cannot be read
// is reported with the file-error prompt (Retry tries again; giving up returns the drive list to the
// drive of the current folder).
#pragma once

#include <string>

#include "common/file_error.h"
#include "platform/forms/error.h"
#include "platform/forms/file_lists.h"
#include "platform/host/host.h"

namespace shell {

// Runs one step of pointing the lists somewhere; a step the runtime refuses is skipped.
template <class Step>
void SkipFailingStep(Step&& step) {
  try {
    step();
  } catch (const vbf::Error&) {
  }
}

// Runs one step under the file-error rule: a step the runtime refuses is reported with the file-error
// prompt and run again while the user asks for a retry. False when the user gave up (or the error is
// no file error), so that the caller leaves its remaining steps undone.
template <class Step>
bool RunUnderFileErrorRule(vbf::Host& host, Step&& step) {
  for (;;) {
    try {
      step();
      return true;
    } catch (const vbf::Error& e) {
      if (common::FileErrorPrompt(host, e.number()) != common::FileErrorAction::Retry) return false;
    }
  }
}

// The process's current folder, "/" when it cannot be read.
[[nodiscard]] std::string CurrentFolder();

// The drive list's Change: the folder list to the chosen drive (see above).
void FollowDriveChange(vbf::Host& host, vbf::DriveList& drives, vbf::DirList& folders);

// Drive list and folder list to `directory`, each step skipped when it fails.
void PointDriveAndFolderLists(vbf::DriveList& drives, vbf::DirList& folders, const std::string& directory);

}  // namespace shell
