// calculation_command_line.cpp: the argument vector of the calculation module and the test of the
// task's climate data that its seventh switch carries.
#include <cstdio>

#include "main/taskwindow/calculation_command_line.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace taskwindow {
namespace {

constexpr std::int16_t kNamedClimateSet = 1;
constexpr std::string_view kAshraeTestClimate = "ASHRAE 140-2017 Class I climate data";

// Exactly 1 counts as on: a value of 2 gives "0".
std::string Switch(int value) { return value == 1 ? "1" : "0"; }

// Pads without cutting: 7 gives "07" and 120 gives "120".
std::string TwoDigits(int zone_count) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", zone_count);
  return text;
}

}  // namespace

// The name counts only when KlimaData is 1. Surrounding blanks are trimmed and both sides
// upper-cased before the comparison, which must then match in full.
bool IsAshraeTestClimate(const common::records::TaskRecord& task) {
  if (task.i16("KlimaData") != kNamedClimateSet) return false;
  const std::string name(platform::text::trim_blanks(task.text("NazevLokality")));
  return platform::text::to_upper(name) == platform::text::to_upper(kAshraeTestClimate);
}

// The order is the contract, since the arguments carry no names. Default options with 3 zones, no
// grey and no test climate give "03", "1", "c", then 0, 0, 0, 1, 1, 0, 1. The charts and
// supplementary protocol choices are not passed; StartCalculation uses them after the run.
platform::process::Arguments CalculationCommandLine(const std::string& module_path, const std::string& task_base,
                                                    int zone_count, const CalculationOptions& options, bool grey,
                                                    bool test_climate) {
  return {module_path,
          task_base,
          TwoDigits(zone_count),
          options.basic_protocol ? "2" : "1",
          grey ? "g" : "c",
          Switch(options.nominal_outputs),
          Switch(options.free_float),
          test_climate ? "1" : "0",
          Switch(options.export_limit),
          Switch(options.reference_building),
          Switch(options.uem_only),
          Switch(options.five_node)};
}

}  // namespace taskwindow
