// results_summary_report.h: the short Czech summary of a calculated task that kalorin_results_summary
// prints: the mean thermal transmittance, the specific heating need, the delivered and the
// non-renewable primary energy, the classes of the assessment and where the protocol and the XML
// results are. The results are read the way the task window reads them.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace examples {

// The values of the summary; a value or class that the results do not hold stays empty (a calculation
// of the mean transmittance alone has no energies, one without the reference building no classes).
struct TaskResultsSummary {
  std::string results_path;
  std::optional<std::string> protocol_path;
  std::string building_name;
  std::optional<float> uem;                   // W/(m²·K)
  std::optional<float> heating_need_per_area;  // kWh/m² of the energy reference area per year
  std::optional<float> delivered_energy;       // MWh per year
  std::optional<float> primary_energy;         // non-renewable, MWh per year
  std::string uem_class, delivered_class, primary_class;
  std::vector<std::string> warnings;  // what the run found only unusual, in its order
};

// Reads the results of the task base (ending with its dot). On failure the Czech message that says
// why (no results file, a file that does not load or is not a results file of this version).
struct SummaryReading {
  std::optional<TaskResultsSummary> summary;
  std::string error;
};
[[nodiscard]] SummaryReading ReadTaskResultsSummary(const std::string& task_base);

// The summary as the program prints it, numbers with a decimal comma.
void PrintTaskResultsSummary(const TaskResultsSummary& summary, std::ostream& out);

// The whole program: prints the summary to `out` and returns 0, or the message to `err` and 1.
[[nodiscard]] int SummariseTaskResults(const std::string& task_base, std::ostream& out, std::ostream& err);

}  // namespace examples
