// app_wiring_slots.h: every hook slot that the main program's wiring must fill, by name. A window or
// command that another part carries out reaches it only through such a slot, so a slot left empty is a
// dead menu item: the wiring checks them all when the program starts and names the first one missing.
// Each list is checked against the size of its struct, so a slot added to a struct without being
// listed here stops the build.
#pragma once

#include <string>
#include <vector>

#include "main/shell/shell_state.h"
#include "main/taskwindow/task_window_context.h"

namespace kalorin {

struct WiringSlot {
  std::string name;  // struct.member, e.g. "catalogues.frmKatHodDat"
  bool assigned = false;
};

// The slots of the program-wide state (task hooks, catalogue windows), of the task windows' context
// (task menu commands, protocol charts) and of the services the program gives its calculators.
[[nodiscard]] std::vector<WiringSlot> WiringSlots(vbf::Runtime& runtime, shell::ShellState& state,
                                                  const taskwindow::TaskWindowContext& windows);

// Throws std::logic_error naming every slot that is not assigned.
void ValidateWiring(const std::vector<WiringSlot>& slots);

}  // namespace kalorin
