// calculation_launch.cpp: the launch of the calculation module on the task of a task window and the
// handling of what the module leaves in the task directory.
#include "main/taskwindow/calculation_launch.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <set>
#include <thread>

#include <sys/stat.h>

#include "common/records/zone_file_name.h"
#include "common/file_error.h"
#include "common/file_name_lookup.h"
#include "common/file_open.h"
#include "common/file_paths.h"
#include "common/results_whole.h"
#include "common/string_table.h"
#include "common/task_files.h"
#include "common/task_run_lock.h"
#include "main/shell/main_window.h"
#include "main/shell/user_settings.h"
#include "main/shell/window_placement.h"
#include "main/taskstore/record_length_checks.h"
#include "main/taskstore/stored_task_record.h"
#include "main/taskwindow/calc_options_dialog.h"
#include "main/protocols/charts/charted_protocol.h"
#include "main/hourly/subzone_schedules.h"
#include "main/taskwindow/hourly_regeneration.h"
#include "main/taskwindow/mdichild_hestu.h"
#include "main/taskwindow/module_launch.h"
#include "main/taskwindow/output_status.h"
#include "main/taskwindow/protocol_notices.h"
#include "main/taskwindow/result_summary.h"
#include "main/taskwindow/supplementary_protocols.h"
#include "main/taskwindow/zone_check.h"
#include "platform/text/fixed_text.h"

namespace taskwindow {
namespace {

using common::str;
using PerZoneCheck = bool (*)(vbf::Host&, const std::string&, int16_t, int16_t);


// The refusal that follows a length check which has shown its own warning.
void RefuseCalculation(vbf::Host& host) {
  (void)host.msgBox(str(17551), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, str(28));
}

bool TaskWideFilesPass(vbf::Host& host, const std::string& base,
                       std::initializer_list<bool (*)(vbf::Host&, const std::string&)> checks,
                       std::initializer_list<const char*> suffixes) {
  auto suffix = suffixes.begin();
  for (auto check : checks) {
    if (!check(host, base + *suffix++)) return false;
  }
  return true;
}

// DT3 to DT9, then the per-zone files of all zones in the order S, O, P, Z, C, J, T, F, K.
bool RemainingFilesPass(vbf::Host& host, const std::string& base, int16_t zone_count) {
  using namespace taskstore;
  if (!TaskWideFilesPass(host, base,
                         {CheckDT3Format, CheckDT4Format, CheckDT5Format, CheckDT6Format, CheckDT7Format,
                          CheckDT8Format, CheckDT9Format},
                         {"DT3", "DT4", "DT5", "DT6", "DT7", "DT8", "DT9"}))
    return false;
  for (PerZoneCheck check : {CheckSxxFormat, CheckOxxFormat, CheckPxxFormat, CheckZxxFormat, CheckCxxFormat,
                             CheckJxxFormat, CheckTxxFormat, CheckFxxFormat, CheckKxxFormat}) {
    if (!check(host, base, 0, zone_count)) return false;
  }
  return true;
}

bool AcceptLimitedCalculation(vbf::Host& host) {
  const std::string text = str(19280) + "\r\n" + str(19281) + "\r\n\r\n" + str(19282);
  return host.msgBox(text, vbf::MsgButtons::YesNo, vbf::MsgIcon::Exclamation, str(19283)) == vbf::MsgResult::Yes;
}

void DisableAndClear(vbf::CheckBox& box) {
  box.setValue(0);
  box.setEnabled(false);
}

// The dialog adjusted to what the checks found, shown modally and read; unloaded afterwards.
CalculationOptions OptionsFromDialog(TaskWindowContext& ctx, bool limited, bool outputs_incomplete) {
  frmTypVyp dialog(ctx.rt, ctx.store());
  dialog.load();  // restores the stored choices before the adjustments
  shell::PlaceForm(dialog, ctx.shell.placement());
  if (limited) {
    DisableAndClear(dialog.chkProtokolSol);
    dialog.Frame2.setEnabled(false);
    DisableAndClear(dialog.chkJmenVykony);
    dialog.chkProtokolKce.setEnabled(false);
    DisableAndClear(dialog.chkLimit);
  }
  dialog.chkTZB.setValue(limited ? 0 : 1);
  if (outputs_incomplete) DisableAndClear(dialog.chkJmenVykony);
  dialog.show(true);
  CalculationOptions options;
  options.basic_protocol = dialog.optZakl.value();
  options.detailed_protocol = dialog.optPodr.value();
  options.charts = dialog.chkGrafy.value() == 1;
  options.input_protocols = dialog.chkProtokolKce.value() == 1;
  options.solar_protocols = dialog.chkProtokolSol.value() == 1;
  options.nominal_outputs = dialog.chkJmenVykony.value();
  options.free_float = dialog.chkFreeFloat.value();
  options.export_limit = dialog.chkLimit.value();
  options.reference_building = dialog.chkRefB.value();
  options.uem_only = dialog.chkUem.value();
  options.five_node = dialog.chk5uzlu.value();
  if (dialog.loaded()) (void)dialog.unload();
  return options;
}

// What a failed run leaves is removed: the protocol, the XML results and the certificate inputs.
void RemoveFailedRunOutputs(const std::string& base) {
  for (const char* suffix : {"out", "exm", "pd1", "pd2", "pd3", "pd4", "pd5", "pd6"})
    common::DeleteFileIgnoringCase(base + suffix);
}

// The module writes the time it measured from the start of its run into the results, and none for a
// run under a second: the box then says so. The time the module's process took is no measure of the
// run: the module's window stays open after the calculation until the user closes it.
// The notices of systems that contribute nothing and the warnings on unusual input follow the run time:
// the box then warns, and it shows even when the messages are switched off, since neither may pass unseen.
void ShowRunTime(vbf::Host& host, const std::string& base, const std::vector<std::string>& notices,
                 const std::string& warnings) {
  std::string time(platform::text::trim_blanks(ReadElapsedCalculationTime(host, base)));
  if (time.empty()) time = "< 00:00:01";
  std::string text = str(312) + "\r\n\r\n" + str(20267) + " " + time + " (h:m:s)";
  for (const std::string& notice : notices) text += "\r\n\r\n" + notice;
  if (!warnings.empty()) text += "\r\n\r\n" + warnings;
  const bool warn = !notices.empty() || !warnings.empty();
  (void)host.msgBox(text, vbf::MsgButtons::OK, warn ? vbf::MsgIcon::Exclamation : vbf::MsgIcon::Information, str(30));
}

// The threads that draw the zones' charts: the machine's cores but the window's (the module has ended),
// at most sixteen.
unsigned ZoneChartThreads() {
  const unsigned cores = std::thread::hardware_concurrency();
  return std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 16u);
}

std::string Stem(const std::string& base) {
  return !base.empty() && base.back() == '.' ? base.substr(0, base.size() - 1) : base;
}

// The windows repaint meanwhile, without the user's input: a large task's protocol has a chart for
// every zone, drawn on a few threads ahead of the copy (one after another they took seconds).
void EmbedCharts(const TaskWindowContext& ctx, const std::string& task_base, int zone_count,
                 const CalculationOptions& options, const std::filesystem::path& protocol) {
  const ChartedProtocolRequest request{task_base, zone_count, options.nominal_outputs, options.free_float};
  vbf::Host& host = ctx.host();
  const ChartedProtocolPace pace{[&host] { host.doEventsWithoutInput(); }, ZoneChartThreads()};
  ctx.rt.setMousePointer(vbf::kHourglassPointer);
  const bool built = BuildChartedProtocol(host, request, ctx.charts, ctx.rt.rasterizer(), pace).has_value();
  ctx.rt.setMousePointer(0);
  // A failure leaves the protocol as the module wrote it; the steps after this one still run.
  if (!built) return;
  // The charted copy replaces the protocol under the protocol's own name, whatever its letter case.
  if (const auto charted = common::FindFileIgnoringCase(task_base + "cha"))
    common::MoveFileReplacing(charted->string(), protocol.string());
}

// The bases of the tasks whose calculation a task window carries out: from its options to the last
// protocol written after the module, the launch keeps the window in hand across event-loop turns.
std::set<std::string>& LaunchingTaskBases() {
  static std::set<std::string> bases;
  return bases;
}

// Marks the task's launch for its lifetime (CalculationLaunchedFor).
class LaunchInProgress {
 public:
  explicit LaunchInProgress(std::string task_base) : task_base_(std::move(task_base)) {
    LaunchingTaskBases().insert(task_base_);
  }
  ~LaunchInProgress() { LaunchingTaskBases().erase(task_base_); }
  LaunchInProgress(const LaunchInProgress&) = delete;
  LaunchInProgress& operator=(const LaunchInProgress&) = delete;

 private:
  std::string task_base_;
};

// The word and pointer of the check of the zones' hourly files for its whole length: the hourglass
// stays between zones (the writers get no pointer of their own, which would drop it after each file),
// and while a zone's file is written the main window's status bar says so as the zone page's progress
// panel does, with the zone and the zone count. The status bar's panels come back when the check ends.
class HourlyFilesProgress {
 public:
  explicit HourlyFilesProgress(const TaskWindowContext& ctx) : rt_(ctx.rt), status_(ctx.main.Status) {
    rt_.setMousePointer(vbf::kHourglassPointer);
    status_.refresh();  // shows the pointer at once
  }
  ~HourlyFilesProgress() {
    if (shown_) {
      status_.style = 0;
      status_.simpleText.clear();
    }
    rt_.setMousePointer(0);
    status_.refresh();
  }
  HourlyFilesProgress(const HourlyFilesProgress&) = delete;
  HourlyFilesProgress& operator=(const HourlyFilesProgress&) = delete;

  void Writing(int zone, int zones) const {
    shown_ = true;
    status_.style = 1;
    status_.simpleText = HourlyFilesProgressText(zone, zones);
    status_.refresh();
  }

 private:
  vbf::Runtime& rt_;
  vbf::StatusBar& status_;
  mutable bool shown_ = false;
};

// Runs the module and waits for it while the windows repaint; the user's input waits until the run
// has ended. Nothing when the module could not be started.
std::optional<platform::process::ProgramEnd> RunModuleRepainting(vbf::Host& host,
                                                                 const platform::process::Arguments& arguments) {
  return platform::process::run_and_wait(arguments, [&host] { host.doEventsWithoutInput(); });
}

// A module that crashed or was killed, or ended with an exit code of none of its own ends, has told
// the user nothing (its "Storno" and a normal end give 0; its fatal errors and refusals are shown by
// it and give kFailedRunExitCode). An end the wait could not read is judged by the files as before.
bool EndedUntold(const platform::process::ProgramEnd& end) {
  if (end.signal != 0) return true;
  return end.exit_code && *end.exit_code != 0 && *end.exit_code != common::kFailedRunExitCode;
}

// The untold end, said: the earlier results are gone with it (they are not this run's), and how the
// module ended is named for whoever looks into it.
void ShowUntoldEnd(vbf::Host& host, const platform::process::ProgramEnd& end) {
  const std::string how = end.signal != 0 ? "Výpočetní modul byl ukončen signálem " + std::to_string(end.signal) + "."
                                          : "Výpočetní modul skončil s chybovým kódem " +
                                                std::to_string(*end.exit_code) + ".";
  common::ShowWarning(host, "Výpočet byl neočekávaně přerušen. " + how,
                      "Výsledky předchozího výpočtu byly odstraněny. Proveďte prosím výpočet znovu.");
}

// The file the protocol is: a run that ends well renames its new protocol over the old one.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  bool operator==(const FileIdentity&) const = default;
};

std::optional<FileIdentity> ProtocolIdentity(const std::string& task_base) {
  const auto protocol = common::FindTaskFile(task_base, common::TaskFile::kProtocol);
  struct stat status {};
  if (!protocol || ::stat(protocol->c_str(), &status) != 0) return std::nullopt;
  return FileIdentity{status.st_dev, status.st_ino};
}

}  // namespace

std::string HourlyFilesProgressText(int zone, int zones) {
  return str(19739) + " " + str(1758) + " " + std::to_string(zone) + " / " + std::to_string(zones);
}

bool CalculationLaunchedFor(const std::string& task_base) { return LaunchingTaskBases().contains(task_base); }

void StartCalculation(MDIchildHestu& window, const std::string& task_base) {
  TaskWindowContext& ctx = window.context();
  vbf::Host& host = ctx.host();
  // Preparing the zone files would rewrite what a run of the task (from another window) is computing.
  if (common::TaskBeingComputed(task_base)) {
    (void)host.msgBox(common::kTaskBeingComputedMessage, vbf::MsgButtons::OK, vbf::MsgIcon::Information, str(28));
    return;
  }
  const LaunchInProgress launch(task_base);
  if (!taskstore::CheckDT1Format(host, common::records::task_file_path(task_base, "DT1").string()) ||
      !taskstore::CheckDT2Format(host, common::records::task_file_path(task_base, "DT2").string()))
    return RefuseCalculation(host);
  if (!AnyZoneIncluded(host, task_base)) {
    (void)host.msgBox(str(18953), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, str(28));
    return;
  }
  bool limited = false;
  if (!ZonesHaveRequiredSystems(host, task_base)) {
    if (!AcceptLimitedCalculation(host)) return;
    limited = true;
  }
  const bool outputs_incomplete = !SourcesHaveNominalOutputs(host, task_base);
  const auto zone_count = static_cast<int16_t>(std::atoi(window.PZ.caption().c_str()));
  if (!RemainingFilesPass(host, task_base, zone_count)) return RefuseCalculation(host);

  main_hourly::HourlyZoneTask hourly{host, task_base, taskstore::ReadTaskRecordForOutputs(host, task_base), ctx.shell.decimalSeparator()};
  bool humidity_raised = false;
  {
    // Every zone's file is read: the windows repaint between zones, the user's input waits, and the
    // main window says which zone's file is being written.
    const HourlyFilesProgress progress(ctx);
    humidity_raised = CheckZoneHourlyFiles(hourly, [&host] { host.doEventsWithoutInput(); },
                         [&progress, &host](int zone, int zones) {
                           progress.Writing(zone, zones);
                           host.doEventsWithoutInput();
                         });
  }
  main_hourly::ShowRaisedLimits(host, false, humidity_raised);
  if (const auto gaps = EnteredProductionGaps(hourly); !gaps.empty()) {
    if (host.msgBox(EnteredProductionGapsText(gaps), vbf::MsgButtons::YesNo, vbf::MsgIcon::Exclamation, str(28)) !=
        vbf::MsgResult::Yes)
      return;
  }

  const std::string module = ModulePath(ctx.shell, kCalculationModule);
  if (!common::FileExists(module)) return common::ShowWarning(host, str(311), str(308));

  const CalculationOptions options = shell::ReadInt16(ctx.store(), shell::keys::ShowReportOptions) != 0
                                         ? OptionsFromDialog(ctx, limited, outputs_incomplete)
                                         : CalculationOptions{};
  if (!options.basic_protocol && !options.detailed_protocol) return;  // the dialog was cancelled

  const auto arguments = CalculationCommandLine(module, task_base, zone_count, options, ctx.shell.options.GreyScale,
                                                IsAshraeTestClimate(hourly.task_record));
  host.doEvents();
  const std::optional<FileIdentity> earlier_protocol = ProtocolIdentity(task_base);
  // A module that cannot be started would otherwise pass for a run cancelled in the module.
  const auto end = RunModuleRepainting(host, arguments);
  if (!end) return common::ShowWarning(host, str(311), str(308));

  // A killed module leaves the earlier results untouched (or, killed while moving its own over them, a
  // mix under the marker): either way it would pass silently for "Storno" or for a failure it had told.
  if (EndedUntold(*end)) {
    RemoveFailedRunOutputs(task_base);
    return ShowUntoldEnd(host, *end);
  }
  if (!common::TaskResultsAreWhole(task_base)) return RemoveFailedRunOutputs(task_base);
  const auto protocol = common::FindTaskFile(task_base, common::TaskFile::kProtocol);
  // A run stopped with "Storno" leaves the earlier results as they were: they are no news of this run.
  if (!protocol || (earlier_protocol && ProtocolIdentity(task_base) == earlier_protocol)) return;
  WriteSupplementaryProtocols(ctx, task_base,
                              {options.input_protocols, options.solar_protocols, options.charts, options.uem_only == 1,
                               [&] { EmbedCharts(ctx, task_base, zone_count, options, *protocol); }});
  const std::vector<std::string> notices = ProtocolNotices(*protocol);
  const std::string warnings = InputWarningsText(ReadInputWarnings(host, task_base));
  if (ctx.shell.options.ShowMessages || !notices.empty() || !warnings.empty())
    ShowRunTime(host, task_base, notices, warnings);
  ShowCalculationProtocol(host, ctx.shell, Stem(task_base), false);
}

void CalculateTask(MDIchildHestu& window) {
  const std::string base = window.taskBase();
  StartCalculation(window, base);
  ShowOutputStatus(window.context().main.Status, base);
  window.BuildTaskTree();
}

}  // namespace taskwindow
