/*
 * Keeps the recently used tasks in the settings and copies them into the File menus. AddRecentFile
 * reads the long list, has RecentOrder put the new path first, writes both lists from that one
 * result and then refreshes the menus from the stored values. Unused places hold a marker text
 * instead of being removed.
 */
#include "main/taskstore/recent_files.h"

#include <algorithm>

#include "common/file_paths.h"

namespace taskstore {
namespace {

constexpr int kMenuEntries = 4;
constexpr int kListEntries = 20;

// The two key families differ by a single letter: "RecentFile1" belongs to the menus,
// "RecentFiles1" to the long list.
std::string menu_key(int n) { return "RecentFile" + std::to_string(n); }
std::string list_key(int n) { return "RecentFiles" + std::to_string(n); }

std::string read(const platform::settings::SettingsStore& settings, const std::string& key) {
  return settings.get(kApplicationKey, kRecentFilesSection, key, kNotUsed);
}

// Only the first eight characters count, the length of "Not Used", so text after the marker does
// not make an entry used.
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
    // Window slots count from 1, because slot 0 addresses the main window in ShowRecentFileEntry.
    for (int slot = 1; slot <= ctx.slots.upper_bound(); ++slot) {
      if (!ctx.slots.slot(slot).free) ctx.windows.ShowRecentFileEntry(slot, i, value);
    }
  }
}

std::vector<std::string> RecentOrder(const std::vector<std::string>& listed, const std::string& path,
                                     std::size_t capacity) {
  std::vector<std::string> order{path};
  for (const std::string& p : listed) {
    if (order.size() >= capacity) break;
    // The comparison runs against the order built so far, which already holds the new path, so old
    // repeats within the list go too. With capacity 3, listed a, b, c and path d give d, a, b;
    // path b gives b, a, c.
    if (std::none_of(order.begin(), order.end(), [&p](const std::string& o) { return common::SamePathText(o, p); }))
      order.push_back(p);
  }
  return order;
}

void AddRecentFile(const TaskStoreContext& ctx, const std::string& path) {
  const std::vector<std::string> before = RecentTaskPaths(ctx.settings);
  const std::vector<std::string> order = RecentOrder(before, path, kListEntries);
  for (int n = 1; n <= kListEntries; ++n) {
    const auto i = static_cast<std::size_t>(n - 1);
    if (i < order.size()) {
      write(ctx, list_key(n), order[i]);
    } else if (i < before.size()) {
      // Reached when the new order is shorter than the old: a, A, b with path b becomes b, a, and
      // place 3 must be cleared or b would appear twice.
      write(ctx, list_key(n), kNotUsed);  // a repeat left the list
    }
  }
  // The menus show the newest entries of the same list, in its order.
  for (int n = 1; n <= kMenuEntries; ++n) {
    const auto i = static_cast<std::size_t>(n - 1);
    write(ctx, menu_key(n), i < order.size() ? order[i] : std::string(kNotUsed));
  }
  // Comes last because the refresh reads the menu keys back from the settings.
  RefreshRecentFilesMenus(ctx);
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
