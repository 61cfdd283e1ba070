// prepare_hourly: what the task window does to a task before it starts the calculation module — every
// zone gets its complete hourly file (created, filled again or repaired) — run without a window, so
// that the example script can compute the bundled task from its input files alone. Any message the
// task window would show goes to the terminal and makes the program end with 1.
#include <filesystem>
#include <iostream>
#include <string>

#include "common/records/record_file.h"
#include "common/records/task_record.h"
#include "main/taskwindow/hourly_regeneration.h"
#include "platform/host/scripted_host.h"

namespace {

int prepare(const std::string& base) {
  bool failed = false;
  vbf::ScriptedHost host([&failed](const std::string& what) {
    std::cerr << what << '\n';
    failed = true;
  });
  const auto tasks = common::records::read_records<common::records::TaskRecordLayout>(base + "DT1");
  if (!tasks || tasks->empty()) {
    std::cerr << "Nelze otevřít soubor se vstupními daty " << base << "DT1.\n";
    return 1;
  }
  main_hourly::HourlyZoneTask task{host, base, tasks->front()};
  taskwindow::CheckZoneHourlyFiles(task);
  return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "Použití: kalorin_example_prepare <základ úlohy končící tečkou>\n";
    return 2;
  }
  return prepare(argv[1]);
}
