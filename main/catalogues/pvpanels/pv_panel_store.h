// pv_panel_store.h: the photovoltaic panel catalogue fvpanels.mdb (table hodnoty): every panel read at
// once in the catalogue's order, and a panel added, changed or deleted, or a whole category deleted.
// Names and categories always go to the database as bound values, so an apostrophe or any other
// character in them is kept as it is.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/database.h"

namespace pvpanels {

// The six values in the order of the window's fields: area [m2], power temperature coefficient [%/K],
// efficiency at standard test conditions [%], nominal operating temperature [°C], angular loss factor
// of the cover [-], drop of efficiency from 1000 to 200 W/m2 [%].
inline constexpr std::array<const char*, 6> kValueColumns{"Plocha",      "TeplSouc",     "Ucinnost",
                                                          "ProvTeplota", "ZtratCinitel", "Rezerva1"};

struct PvPanel {
  std::int64_t id = 0;  // the row's id; 0 for a panel not stored yet
  std::string category, name, note;
  std::array<double, 6> values{};
};

class PvPanelStore {
 public:
  // "fvpanels.mdb" in the folder, found without regard to letter case; nullopt when it cannot be opened.
  [[nodiscard]] static std::optional<PvPanelStore> Open(const std::filesystem::path& folder, bool writable);
  [[nodiscard]] static std::optional<std::filesystem::path> FileIn(const std::filesystem::path& folder);

  [[nodiscard]] bool readOnly() const { return db_.read_only(); }
  // Sorted: by category, then name; else in the order of the table.
  [[nodiscard]] std::optional<std::vector<PvPanel>> Load(bool sorted) const;
  // The new panel's id, or nullopt when it could not be written.
  [[nodiscard]] std::optional<std::int64_t> Insert(const PvPanel& panel) const;
  [[nodiscard]] bool Update(const PvPanel& panel) const;
  [[nodiscard]] bool Remove(std::int64_t id) const;
  [[nodiscard]] bool RemoveCategory(const std::string& category) const;

 private:
  explicit PvPanelStore(platform::db::Database db) : db_(std::move(db)) {}
  platform::db::Database db_;
};

}  // namespace pvpanels
