// kalorin_example_command: the calculation module's command line for a task as the task window builds
// it without its options dialog (detailed protocol in colour, the reference building, the five-node
// model), printed one argument a line, so that the example script runs the module exactly as the
// desktop does.
#include <cstdlib>
#include <iostream>
#include <string>

#include "common/records/record_file.h"
#include "common/records/task_record.h"
#include "main/taskwindow/calculation_command_line.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "Použití: kalorin_example_command <výpočetní modul> <základ úlohy končící tečkou> <počet zón>\n";
    return 2;
  }
  const std::string base = argv[2];
  const auto tasks = common::records::read_records<common::records::TaskRecordLayout>(base + "DT1");
  if (!tasks || tasks->empty()) {
    std::cerr << "Nelze otevřít soubor se vstupními daty " << base << "DT1.\n";
    return 1;
  }
  const int zones = std::atoi(argv[3]);
  if (zones < 1) {
    std::cerr << "Počet zón musí být kladné celé číslo.\n";
    return 2;
  }
  for (const std::string& argument :
       taskwindow::CalculationCommandLine(argv[1], base, zones, taskwindow::CalculationOptions{}, false,
                                          taskwindow::IsAshraeTestClimate(tasks->front())))
    std::cout << argument << '\n';
  return 0;
}
