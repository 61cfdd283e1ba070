// recent_files.h: the two lists of recently used tasks in section "Recent Files" of the settings: four
// paths ("RecentFile1".."4") shown in the File menus of the main window and of every task window, and
// twenty ("RecentFiles1".."20") shown by the start dialog. Both follow one order: the task used last
// first, then the others as they stood; the menus show the list's first four.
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
// The order of the recent tasks after `path` was used: it first, then the paths listed before without
// it (the same path in other letters or with blanks around it counts as it), at most `capacity`.
std::vector<std::string> RecentOrder(const std::vector<std::string>& listed, const std::string& path,
                                     std::size_t capacity);
// Puts the path first in both lists and refreshes every menu.
void AddRecentFile(const TaskStoreContext& ctx, const std::string& path);

// The used entries of the start dialog's list, newest first (at most 20).
std::vector<std::string> RecentTaskPaths(const platform::settings::SettingsStore& settings);

}  // namespace taskstore
