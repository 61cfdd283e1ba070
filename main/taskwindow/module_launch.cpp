// module_launch.cpp: command lines and checks of the graphics module, the viewer, an outside editor,
// the evaluation module and the requirements table.
#include "main/taskwindow/module_launch.h"

#include "common/file_error.h"
#include "common/file_name_lookup.h"
#include "common/file_paths.h"
#include "common/results_whole.h"
#include "common/string_table.h"
#include "common/task_files.h"

namespace taskwindow {
namespace {

using common::str;

// Protocol files may be written with another letter case, such as ".out" for ".OUT", so the test
// must not depend on it.
bool TaskFileExists(const std::string& path) { return common::FindFileIgnoringCase(path).has_value(); }

// The refusal shared by the graphics and the protocols when the last calculation did not finish;
// `what` is the sentence saying which action cannot be done.
void ShowFailedCalculation(vbf::Host& host, const char* what) {
  host.beep();
  host.msgBox(common::FailedRunMessage(what), vbf::MsgButtons::OK,
              vbf::MsgIcon::Critical, str(28));
}

// Used when the outside editor or the desktop opener reports that it did not start; a missing
// viewer module has its own message.
void ShowEditorMissing(vbf::Host& host) {
  host.beep();
  host.msgBox(str(324), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, str(28));
}

}  // namespace

// JoinPath takes the name first and the folder second. The path is just built here, without a look
// at the disk.
std::string ModulePath(const shell::ShellState& state, const char* module) {
  return common::JoinPath(module, state.binFolder);
}

// Checks in a fixed order, and the first failure shows its message and ends the call: the module,
// then the error marker, then the results file. The letter 'k' becomes the argument "/k".
void StartGraphicsModule(vbf::Host& host, const shell::ShellState& state, const std::string& task_base, char letter) {
  const std::string module = ModulePath(state, "Kalorin2023GR");
  if (!common::FileExists(module)) {
    common::ShowWarning(host, "V adresáři programu není grafický modul!", str(308));
    return;
  }
  // Tested before the results file is looked up, so results lying beside an error marker are
  // refused even though the file exists.
  if (!common::TaskResultsAreWhole(task_base)) {
    ShowFailedCalculation(host, "Grafický výstup nelze otevřít.");
    return;
  }
  const auto results = common::FindTaskFile(task_base, common::TaskFile::kResults);
  if (!results) {
    common::ShowWarning(host, str(318), str(320));
    return;
  }
  (void)host.startProcess({module, results->string(), std::string("/") + letter});
}

// The choice runs from `force` and ShowSetting to InsiderSetting and last to ViewerChoice.
void ShowProtocolFile(vbf::Host& host, const shell::ShellState& state, const std::string& path, bool force) {
  const shell::UserSettings& o = state.options;
  if (!force && !o.ShowSetting) return;
  if (o.InsiderSetting) {
    const std::string viewer = ModulePath(state, "Kalorin2023ED");
    if (common::FileExists(viewer)) {
      (void)host.startProcess({viewer, path, o.PrintSetting ? "/y" : "/n"});
    } else {
      // With InsiderSetting on, a missing viewer ends here with a warning; the outside editor is
      // not tried instead.
      common::ShowWarning(host, str(323), str(308));
    }
    return;
  }
  // "WRITE" (the stored name of the system's own editor) is the user's RTF application here: the
  // desktop opener chooses it.
  if (o.ViewerChoice == "WRITE") {
    // The comparison above is exact, so "write" in lower case does not come here but is started as
    // a program of that name.
    if (!host.shellOpen(path)) ShowEditorMissing(host);
    return;
  }
  if (!host.startProcess({o.ViewerChoice, path})) ShowEditorMissing(host);
}

// Passes on the name as spelled on disk; when nothing is found, the built name goes through all
// the same. The stem has no final dot.
void ShowCalculationProtocol(vbf::Host& host, const shell::ShellState& state, const std::string& task_stem, bool force) {
  const auto found = common::FindFileIgnoringCase(task_stem + ".OUT");
  ShowProtocolFile(host, state, found ? found->string() : task_stem + ".OUT", force);
}

// The result tells about the marker alone: a task without protocols gets a warning and still
// returns true.
bool OpenTaskProtocols(vbf::Host& host, const shell::ShellState& state, const std::string& task_base) {
  if (!common::TaskResultsAreWhole(task_base)) {
    ShowFailedCalculation(host, "Protokol o výpočtu nelze zobrazit.");
    return false;
  }
  // The base ends with a dot and the suffixes bring their own: "Dum." becomes "Dum", then
  // "Dum_TZB.OUT".
  const std::string stem = task_base.substr(0, task_base.size() - 1);
  static constexpr const char* kProtocols[] = {"_ProfilyUzivani.OUT", "_TZB.OUT", "_LOP.OUT", "_Okna.OUT",
                                               "_HodinovyVypocetSK.OUT", "_Konstrukce.OUT", "_HodinovyVypocetFV.OUT",
                                               "_PlaceneEnergie.OUT", "_REFERENCE.OUT", ".OUT"};
  // One existing protocol is enough, and whichever is found, the call shows stem + ".OUT". Forcing
  // it makes the display independent of ShowSetting.
  for (const char* suffix : kProtocols) {
    if (TaskFileExists(stem + suffix)) {
      ShowCalculationProtocol(host, state, stem, true);
      return true;
    }
  }
  common::ShowWarning(host, str(319), str(320));
  return true;
}

void StartRequirementsTable(vbf::Host& host, const shell::ShellState& state) {
  (void)host.startProcess({ModulePath(state, "Kalorin2023RQ")});
}

}  // namespace taskwindow
