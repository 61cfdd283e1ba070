// layout_check_forms.cpp: the task window (inside a main window) and the task window's dialogs, each
// over settings in a temporary folder.
#include "main/taskwindow/layout_check_forms.h"

#include "main/taskwindow/calc_options_dialog.h"
#include "main/taskwindow/frm_glob_zmena.h"
#include "main/taskwindow/mdichild_hestu.h"
#include "main/taskwindow/reference_protocol_dialog.h"
#include "testsupport/layout_entry.h"
#include "testsupport/temp_dir.h"

namespace taskwindow {
namespace {

constexpr const char* kProgram = "Kalorin2023";

struct TaskFakes {
  explicit TaskFakes(vbf::Runtime& rt) : main(rt, state), context{rt, state, main, slots} {
    main.setUpdateCheck([](vbf::StatusBar&) {});
    main.show();
  }
  testsupport::TempDir dir;
  shell::ShellState state{shell::SettingsStore(dir.path() / "config"), dir.path().string()};
  shell::MDIKalorin main;
  taskstore::TaskWindowSlots slots;
  TaskWindowContext context;
};

// A task window as the registry fills it for a task of one zone.
struct CheckedTaskWindow : TaskFakes, MDIchildHestu {
  explicit CheckedTaskWindow(vbf::Runtime& rt) : TaskFakes(rt), MDIchildHestu(TaskFakes::context) {
    const int slot = slots.AllocTaskWindowSlot();
    load();
    setTag(std::to_string(slot));
    const std::string index = (dir.path() / "RodinnyDum.kux").string();
    setCaption(index);
    Label4.setCaption("RodinnyDum");
    PZ.setCaption("1");
    constrID.setCaption("0");
    txtKomentar.setText("Rodinný dům, novostavba");
    wrkTaskName.setCaption(index);
  }
};
struct SettingsFakes {
  testsupport::TempDir dir;
  shell::SettingsStore store{dir.path() / "config"};
};
struct CheckedOptions : SettingsFakes, frmTypVyp {
  explicit CheckedOptions(vbf::Runtime& rt) : frmTypVyp(rt, store) {}
};
struct CheckedReference : frmSelRef {
  explicit CheckedReference(vbf::Runtime& rt) : frmSelRef(rt, ',') {}
};
struct ShellFakes {
  testsupport::TempDir dir;
  shell::ShellState state{shell::SettingsStore(dir.path() / "config"), dir.path().string()};
};
// The global shading change of a task of three zones (the zone file is absent: names left out).
struct CheckedGlobalChange : ShellFakes, frmGlobZmena {
  explicit CheckedGlobalChange(vbf::Runtime& rt) : frmGlobZmena(rt, state, (dir.path() / "Dum.").string(), 3, {}) {}
};

}  // namespace

std::vector<vbf::LayoutCheckEntry> LayoutCheckForms() {
  return {
      testsupport::LayoutEntry<CheckedTaskWindow>(kProgram, "MDIchildHestu"),
      testsupport::LayoutEntry<CheckedOptions>(kProgram, "frmTypVyp"),
      testsupport::LayoutEntry<CheckedReference>(kProgram, "frmSelRef"),
      testsupport::LayoutEntry<CheckedGlobalChange>(kProgram, "frmGlobZmena"),
  };
}

}  // namespace taskwindow
