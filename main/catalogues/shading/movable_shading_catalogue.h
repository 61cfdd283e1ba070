// movable_shading_catalogue.h: the catalogue of movable shading devices, table `hodnoty` of
// "WinMovShad.mdb": one named device per row with its comment and the nine inputs an opening takes
// (the position as "ext", "int" or "mid", the control mode as its item text). Names are compared
// trimmed and without regard to letter case, and always reach the database as bound parameters. A
// write the database refuses (locked, read only) changes nothing and answers Refused.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "main/catalogues/shading/shading_table.h"
#include "main/pages/windows/movable_shading_inputs.h"

namespace shading {

inline constexpr std::string_view kMovableShadingCatalogue = "WinMovShad.mdb";

struct MovableShadingDevice {
  std::string name;
  std::string comment;  // one blank when none
  // As read: position and control -1 when the stored text names none of them.
  pages::windows::MovableShadingInputs inputs;
  // The stored position and control-mode texts; one that names none of them is written back as it was
  // while the user chooses none.
  std::string positionText{}, controlText{};
};

class MovableShadingCatalogue {
 public:
  explicit MovableShadingCatalogue(std::filesystem::path user_folder);

  [[nodiscard]] bool Exists() const { return table_.Exists(); }
  // The non-empty names ordered by name, and the count of all rows.
  [[nodiscard]] std::vector<std::string> Names() const { return table_.Names(); }
  [[nodiscard]] std::size_t Count() const { return table_.Count(); }
  [[nodiscard]] std::optional<MovableShadingDevice> Find(std::string_view name) const;
  // True when the name is taken (trimmed, any letter case).
  [[nodiscard]] bool IsNameTaken(std::string_view name) const { return table_.IsNameTaken(name); }

  CatalogueWrite Add(const MovableShadingDevice& device);
  // The device stored under `name` replaced (its name may change).
  CatalogueWrite Replace(std::string_view name, const MovableShadingDevice& device);
  CatalogueWrite Remove(std::string_view name) { return table_.Remove(name); }
  [[nodiscard]] ShadingTable& table() { return table_; }

 private:
  ShadingTable table_;
};

// The name made free by appending "_kopie" while it is taken; nullopt once the appending has made it
// 251 characters or longer.
[[nodiscard]] std::optional<std::string> FreeDeviceName(const MovableShadingCatalogue& catalogue, std::string name);

}  // namespace shading
