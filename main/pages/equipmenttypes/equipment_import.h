// equipment_import.h: a type taken from the equipment file of another task: the entries the choice
// dialog offers (name, kind, carrier) and the record the current form becomes: the blank form with the
// source's parameters, its curves only from records of the current layout, no external heat source,
// and the current name kept when a zone uses the current type.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/records/equipment_record.h"

namespace pages::equipment {

// Every whole 9,114-byte record of the file (a remainder is ignored); nullopt when it cannot be read.
[[nodiscard]] std::optional<std::vector<common::records::EquipmentRecord>> ReadImportFile(
    const std::filesystem::path& path);

// The choice dialog's row of record n (from 1): name (or "Zařízení č. n"), kind, carrier.
[[nodiscard]] std::array<std::string, 3> ImportEntry(const common::records::EquipmentRecord& r, int n);

// The name of a carrier code of the lists; "" for a code outside them.
[[nodiscard]] std::string EnergyCarrierName(int code);

// The form after the import of `source` into a form named `currentName` (kept when `used`).
[[nodiscard]] common::records::EquipmentRecord ImportedType(const common::records::EquipmentRecord& source,
                                                           const std::string& currentName, bool used);

}  // namespace pages::equipment
