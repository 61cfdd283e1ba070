#include "main/taskstore/recent_files.h"

#include "common/file_paths.h"

namespace taskstore {
namespace {

constexpr int kMenuEntries = 4;
constexpr int kListEntries = 20;

std::string menu_key(int n) { return "RecentFile" + std::to_string(n); }
std::string list_key(int n) { return "RecentFiles" + std::to_string(n); }

std::string read(const platform::settings::SettingsStore& settings, const std::string& key) {
  return settings.get(kApplicationKey, kRecentFilesSection, key, kNotUsed);
}

bool used(const std::string& value) { return value.substr(0, 8) != kNotUsed; }

void write(const TaskStoreContext& ctx, const std::string& key, const std::string& value) {
  // The lists have no failure path of their own: an unwritable store leaves them as they were.
  (void)ctx.settings.save(kApplicationKey, kRecentFilesSection, key, value);
}

}  // namespace

void LoadRecentFilesMenu(const TaskStoreContext& ctx) {
  for (int i = 1; i <= kMenuEntries; ++i) {
    const std::string value = read(ctx.settings, menu_key(i));
    if (used(value)) ctx.windows.ShowRecentFileEntry(0, i, value);
  }
}

void RefreshRecentFilesMenus(const TaskStoreContext& ctx) {
  for (int i = 1; i <= kMenuEntries; ++i) {
    const std::string value = read(ctx.settings, menu_key(i));
    if (!used(value)) continue;
    ctx.windows.ShowRecentFileEntry(0, i, value);
    for (int slot = 1; slot <= ctx.slots.upper_bound(); ++slot) {
      if (!ctx.slots.slot(slot).free) ctx.windows.ShowRecentFileEntry(slot, i, value);
    }
  }
}

bool IsInRecentFilesMenu(const TaskStoreContext& ctx, const std::string& path) {
  for (int i = 1; i <= kMenuEntries; ++i) {
    if (ctx.windows.RecentFileCaption(i) == path) return true;
  }
  return false;
}

void PushRecentFileEntry(const TaskStoreContext& ctx, const std::string& path) {
  for (int n = kMenuEntries - 1; n >= 1; --n) {
    const std::string value = read(ctx.settings, menu_key(n));
    if (used(value)) write(ctx, menu_key(n + 1), value);
  }
  write(ctx, menu_key(1), path);
}

void AddRecentFile(const TaskStoreContext& ctx, const std::string& path) {
  if (!IsInRecentFilesMenu(ctx, path)) PushRecentFileEntry(ctx, path);
  RefreshRecentFilesMenus(ctx);
  for (int n = 1; n <= kListEntries; ++n) {
    const std::string value = read(ctx.settings, list_key(n));
    if (used(value) && common::SamePathText(value, path)) return;
  }
  for (int n = kListEntries - 1; n >= 1; --n) {
    const std::string value = read(ctx.settings, list_key(n));
    if (used(value)) write(ctx, list_key(n + 1), value);
  }
  write(ctx, list_key(1), path);
}

std::vector<std::string> RecentTaskPaths(const platform::settings::SettingsStore& settings) {
  std::vector<std::string> paths;
  for (int n = 1; n <= kListEntries; ++n) {
    const std::string value = read(settings, list_key(n));
    if (used(value)) paths.push_back(value);
  }
  return paths;
}

}  // namespace taskstore
