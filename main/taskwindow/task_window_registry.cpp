// task_window_registry.cpp: creating, filling and finding the task windows.
#include "main/taskwindow/task_window_registry.h"

#include "common/file_paths.h"

namespace taskwindow {

// Owns the task windows in a map keyed by slot number and passes task data into their controls. An
// unloaded window stays in the map until its slot is shown again, so lookups also test loaded().
// ShowTaskWindow must come first for a slot, because renaming it or setting its files does nothing
// without a loaded window. The free functions at the end ask the main window for its active form
// instead of using the map.
bool TaskWindowRegistry::IsTaskWindowOpen(const std::string& task_path) const {
  for (const auto& [slot, window] : windows_) {
    if (window->loaded() && common::SamePathText(window->caption(), task_path)) return true;
  }
  return false;
}

void TaskWindowRegistry::ShowTaskWindow(const taskstore::TaskWindowFields& fields) {
  // A window unloaded earlier is replaced by a fresh one that loads with its design state.
  auto& slot_window = windows_[fields.slot];
  if (!slot_window || !slot_window->loaded()) slot_window = std::make_unique<MDIchildHestu>(ctx_);
  MDIchildHestu& w = *slot_window;
  // Loading comes before filling, and show() comes last: activation builds the tree and status
  // from the task's path, so the caption must be in place by then.
  w.load();
  w.setTag(std::to_string(fields.slot));
  w.setCaption(fields.caption);
  w.Label4.setCaption(fields.name_label);
  w.Label4.setToolTipText(fields.name_tooltip);
  w.PZ.setCaption(fields.zone_count);
  w.constrID.setCaption(fields.opening_id);
  w.txtKomentar.setText(fields.comment);
  w.lblDopVar.setCaption(fields.last_line);
  w.KeptCertificate = fields.certificate;
  w.show();
}

// Leaves the comment, zone count and other task data alone, so unsaved typing survives a rename.
void TaskWindowRegistry::RenameTaskWindow(const taskstore::TaskWindowFields& fields) {
  MDIchildHestu* w = window(fields.slot);
  if (!w) return;
  w->setTag(std::to_string(fields.slot));
  w->setCaption(fields.caption);
  w->Label4.setCaption(fields.name_label);
  w->Label4.setToolTipText(fields.name_tooltip);
}

void TaskWindowRegistry::SetTaskWindowFiles(int slot, const std::string& wrk_task_name, const std::string& picture) {
  MDIchildHestu* w = window(slot);
  if (!w) return;
  w->wrkTaskName.setCaption(wrk_task_name);
  // Changing this caption fires the Change handler that draws the preview. Until wrkTaskName is
  // set, SaveTaskComment writes nothing.
  w->lblPicture.setCaption(picture);
}

std::optional<taskstore::ActiveTaskWindow> TaskWindowRegistry::ActiveTask() const {
  const MDIchildHestu* w = ActiveTaskWindow(ctx_.main);
  if (!w) return std::nullopt;
  return taskstore::ActiveTaskWindow{w->slotNumber(), w->caption(), w->wrkTaskName.caption()};
}

// Slot 0 means the main window's own menu; other numbers mean the menu of that slot's window.
void TaskWindowRegistry::ShowRecentFileEntry(int slot, int index, const std::string& path) {
  vbf::ControlArray<vbf::Menu>* menu = &ctx_.main.mnuRecentFile;
  if (slot != 0) {
    MDIchildHestu* w = window(slot);
    if (!w) return;
    menu = &w->mnuRecentFile;
  }
  if (!menu->exists(index)) return;
  (*menu)[index].setCaption(path);
  (*menu)[index].setVisible(true);
  // Entry 0 is the separator line, made visible together with an entry.
  if (menu->exists(0)) {
    (*menu)[0].setCaption("-");
    (*menu)[0].setVisible(true);
  }
}

std::string TaskWindowRegistry::RecentFileCaption(int index) const {
  return ctx_.main.mnuRecentFile.exists(index) ? ctx_.main.mnuRecentFile[index].caption() : std::string();
}

void TaskWindowRegistry::SetBusy(bool busy) { ctx_.main.setMousePointer(busy ? 11 : 0); }

// Relies on ShowTaskWindow filling each new map entry at once, as the pointer is not tested for
// null.
MDIchildHestu* TaskWindowRegistry::window(int slot) const {
  const auto it = windows_.find(slot);
  return it != windows_.end() && it->second->loaded() ? it->second.get() : nullptr;
}

// Gives null both when no form is active and when the active one is not a task window.
MDIchildHestu* ActiveTaskWindow(const shell::MDIKalorin& main) {
  return dynamic_cast<MDIchildHestu*>(main.activeForm());
}

std::string GetActiveTaskBase(const shell::MDIKalorin& main) {
  const MDIchildHestu* w = ActiveTaskWindow(main);
  return w ? w->taskBase() : std::string();
}

// The base ends with the dot before the extension, which is cut off here: "Dum." becomes "Dum". An
// empty base stays empty.
std::string GetActiveTaskStem(const shell::MDIKalorin& main) {
  const std::string base = GetActiveTaskBase(main);
  return base.empty() ? base : base.substr(0, base.size() - 1);
}

}  // namespace taskwindow
