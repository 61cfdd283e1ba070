// recent_files.h: the two lists of recently used tasks in section "Recent Files" of the settings: four
// paths ("RecentFile1".."4") shown in the File menus of the main window and of every task window, and
// twenty ("RecentFiles1".."20") shown by the start dialog. Entry 1 is the newest; a path already
// listed keeps its place; entries are never removed.
#pragma once

#include <string>
#include <vector>

#include "main/taskstore/task_session.h"

namespace taskstore {

inline constexpr const char* kRecentFilesSection = "Recent Files";
inline constexpr const char* kNotUsed = "Not Used";

// Fills the main window's recent-files menu (at its load).
void LoadRecentFilesMenu(const TaskStoreContext& ctx);
// Fills the menus of the main window and of every task window in use.
void RefreshRecentFilesMenus(const TaskStoreContext& ctx);
// Puts the path into both lists (unless there already) and refreshes every menu.
void AddRecentFile(const TaskStoreContext& ctx, const std::string& path);
// True when the path equals, exactly, the caption of one of the main window's entries 1 to 4.
bool IsInRecentFilesMenu(const TaskStoreContext& ctx, const std::string& path);
// Shifts the menu list down by one and stores the path as entry 1.
void PushRecentFileEntry(const TaskStoreContext& ctx, const std::string& path);

// The used entries of the start dialog's list, newest first (at most 20).
std::vector<std::string> RecentTaskPaths(const platform::settings::SettingsStore& settings);

}  // namespace taskstore
