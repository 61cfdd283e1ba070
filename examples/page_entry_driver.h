// page_entry_driver.h: an example entered through the pages of the headless program, once, into a task
// folder of its own: the task created by File > New, the task page opened from the task window, the
// types and the zones entered from it, every question box answered by the script. What the test needs
// afterwards is kept: the two task bases and what the closing left behind.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "tools/example_entry_tables.h"
#include "platform/forms/runtime.h"
#include "platform/host/scripted_host.h"

namespace examples::entry {

struct EnteredExample {
  std::string built_base;    // the committed copy: "<folder>/built/<task>." (none for a task examples/ lacks)
  std::string entered_base;  // the entered copy:  "<folder>/program/ulohy/<task>."
  std::filesystem::path data_folder;
  bool input_data_changed = false;
  std::string error;  // a script step that could not be carried out
};

EnteredExample EnterExample(vbf::ScriptedHost& host, vbf::Runtime& rt, const std::filesystem::path& folder,
                            const ExampleEntry& example);

// The example entered in a scratch folder by a host of its own, its task files then put in place of
// those in `folder`/<task>/; false (with the reason in `errors`) when a step or a message box failed.
bool WriteEntered(const ExampleEntry& example, const std::filesystem::path& folder, std::ostream& errors);

}  // namespace examples::entry
