// calculation_launch.h: the calculation of a task from its task window. The launch refuses damaged
// record files and a building without an included zone, offers the limited calculation when a zone
// lacks a source or device it needs, puts the hourly zone files right, takes the options from the
// dialog frmTypVyp (or fixed defaults), runs the calculation module Kalorin2023CM with its eleven
// arguments and waits for it (the windows repaint meanwhile), and then handles what the module left in
// the task directory.
#pragma once

#include <string>

#include "common/records/task_record.h"
#include "platform/host/host.h"
#include "platform/process/process.h"

namespace taskwindow {

class MDIchildHestu;

// The calculation module, in the folder of the system's executables.
inline constexpr const char* kCalculationModule = "Kalorin2023CM";

// The eleven choices handed to the module; the defaults are those used without the dialog. The
// check-box values count as on only when exactly 1.
struct CalculationOptions {
  bool basic_protocol = false;     // optZakl: the results overview
  bool detailed_protocol = true;   // optPodr
  bool charts = true;              // chkGrafy
  bool input_protocols = true;     // chkProtokolKce
  bool solar_protocols = true;     // chkProtokolSol
  int nominal_outputs = 0;         // chkJmenVykony
  int free_float = 0;              // chkFreeFloat
  int export_limit = 1;            // chkLimit
  int reference_building = 1;      // chkRefB
  int uem_only = 0;                // chkUem
  int five_node = 1;               // chk5uzlu
};

// True when the task's climate is the named hourly set of the ASHRAE 140 test (any letter case).
[[nodiscard]] bool IsAshraeTestClimate(const common::records::TaskRecord& task);

// The argument vector of the module: its path, then the task base, the zone count in at least two
// digits, the protocol type, "g"/"c" and the seven switches. The base goes as one argument as it is:
// no shell reads it, so it needs no quotation marks.
[[nodiscard]] platform::process::Arguments CalculationCommandLine(const std::string& module_path,
                                                                  const std::string& task_base, int zone_count,
                                                                  const CalculationOptions& options, bool grey,
                                                                  bool test_climate);

// False when base + "DT2" is missing, damaged or empty, or an included zone lacks the first source or
// device of a system it uses.
[[nodiscard]] bool ZonesHaveRequiredSystems(vbf::Host& host, const std::string& task_base);
// False when base + "DT2" is missing, damaged or empty, or a named heat or cold source of an included
// zone has a nominal output of exactly 0.
[[nodiscard]] bool SourcesHaveNominalOutputs(vbf::Host& host, const std::string& task_base);

// True while a task window carries out the calculation of the task (its options, the module's run,
// during which the windows repaint without the user's input, and the protocols after it): the window
// refuses to close until the launch has ended.
[[nodiscard]] bool CalculationLaunchedFor(const std::string& task_base);

// The launch on the task of the window; returns when the module has ended and its outcome is handled.
void StartCalculation(MDIchildHestu& window, const std::string& task_base);

// The calculation command of the task window: the launch on its task, then the output status in the
// main window and the tree with its results panel built afresh.
void CalculateTask(MDIchildHestu& window);

}  // namespace taskwindow
