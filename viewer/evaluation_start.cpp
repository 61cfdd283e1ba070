// evaluation_start.cpp: starting the evaluation module on the task of the main protocol's tab. The
// module gets an argument vector (its program, the task base), so folders with blanks need no quotes.
#include "common/file_paths.h"
#include "common/results_whole.h"
#include "common/task_files.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"
#include "viewer/viewer_strings.h"
#include "viewer/viewer_window.h"

namespace viewer {
namespace {

std::string EvaluationProgram(const std::string& binFolder) { return common::JoinPath("Kalorin2023CP", binFolder); }

}  // namespace

void frmVystup::UpdateEvaluationCommand() {
  const bool present = common::FileExists(EvaluationProgram(context_.binFolder));
  mnuVyhodnoceni.setEnabled(present);
  Toolbar1.button("CSN").enabled = present;
  Toolbar1.refresh();
}

void frmVystup::StartEvaluation() {
  const std::string base = TaskBase(paths_[0]);
  if (!common::TaskResultsAreWhole(base)) {
    host().beep();
    host().msgBox(common::FailedRunMessage("Vyhodnocení nelze provést."), vbf::MsgButtons::OK, vbf::MsgIcon::Critical,
                  vs(154));
    return;
  }
  if (!common::FindTaskFile(base, common::TaskFile::kResults)) {
    host().beep();
    host().msgBox(vs(49) + "\r\n" + vs(50), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, vs(154));
    return;
  }
  // The module's file may have gone since the viewer's start enabled the command.
  if (!host().startProcess({EvaluationProgram(context_.binFolder), base})) {
    host().beep();
    host().msgBox(vs(kTextEvaluationNotStarted), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, vs(154));
  }
}

}  // namespace viewer
