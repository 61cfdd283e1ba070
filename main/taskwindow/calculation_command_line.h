// calculation_command_line.h: the eleven arguments the task window hands the calculation module
// Kalorin2023CM, built in one place so that everything that runs the module (the task window, the
// example script, the tests and the benches) computes a task as a user computing it gets it.
#pragma once

#include <string>

#include "common/records/task_record.h"
#include "platform/process/process.h"

namespace taskwindow {

// The calculation module, in the folder of the system's executables.
inline constexpr const char* kCalculationModule = "Kalorin2023CM";

// The eleven choices handed to the module; the defaults are those used without the dialog (and the
// five-node model, which the dialog keeps ticked and locked). The check-box values count as on only
// when exactly 1.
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

}  // namespace taskwindow
