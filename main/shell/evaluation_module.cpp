/*
 * Decides whether a task's results may be evaluated and, if so, starts the separate program on
 * them.
 */
#include "main/shell/evaluation_module.h"

#include "common/file_error.h"
#include "common/file_paths.h"
#include "common/results_whole.h"
#include "common/string_table.h"
#include "common/task_files.h"

namespace shell {

void StartEvaluationModule(vbf::Host& host, const ShellState& state, const std::string& task_base) {
  // Tested before the search for the file, because a failed run can leave results that the search
  // would find. An empty base skips both tests and ends at the warning.
  if (!task_base.empty() && !common::TaskResultsAreWhole(task_base)) {
    host.beep();
    host.msgBox(common::FailedRunMessage("Vyhodnocení nelze provést."), vbf::MsgButtons::OK, vbf::MsgIcon::Critical,
                common::str(28));
    return;
  }
  if (!task_base.empty() && common::FindTaskFile(task_base, common::TaskFile::kResults)) {
    (void)host.startProcess({common::JoinPath("Kalorin2023CP", state.binFolder), task_base});
    return;
  }
  common::ShowWarning(host, common::str(321), common::str(322));
}

}  // namespace shell
