// results_summary: kalorin_results_summary <task base ending with its dot> prints a short Czech summary
// of the task's last calculation from its XML results (base + "exm"). A missing or damaged results file
// gives a message and the exit code 1.
#include <iostream>

#include "examples/results_summary_report.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "Použití: kalorin_results_summary <základ úlohy končící tečkou>\n";
    return 2;
  }
  return examples::SummariseTaskResults(argv[1], std::cout, std::cerr);
}
