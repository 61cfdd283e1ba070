// program_page_opener.h: the data pages of the program as its main window wires them, opened one at a
// time for a task: the task page as the task window shows it, every other page through the program's
// table of openers, as the task and zone pages open them. A test acts on the shown page and closes it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "main/ui/data_page.h"
#include "main/shell/shell_state.h"
#include "platform/forms/runtime.h"
#include "platform/host/scripted_host.h"

namespace examples {

class ProgramPageOpener {
 public:
  ProgramPageOpener(vbf::Runtime& rt, vbf::ScriptedHost& host, shell::ShellState& state);
  ~ProgramPageOpener();
  ProgramPageOpener(const ProgramPageOpener&) = delete;
  ProgramPageOpener& operator=(const ProgramPageOpener&) = delete;

  // Shows `page` ("frmFilebox22") over the task base, runs `act` on it while it is shown and closes it
  // afterwards unless `act` has. A per-zone page (`zone_letter` "S", "D", ...) opens for zone `zone`,
  // as the zone page opens it; the task page gets `zone` as the task's zone count. False when the
  // page is not registered or was never shown.
  bool Open(std::string_view page, const std::string& base, int zone, char zone_letter, int task_year,
            const std::function<void(pages::DataPage&)>& act);

 private:
  struct Program;
  vbf::Runtime& rt_;
  vbf::ScriptedHost& host_;
  std::unique_ptr<Program> program_;
};

}  // namespace examples
