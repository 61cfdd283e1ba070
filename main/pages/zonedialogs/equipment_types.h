// equipment_types.h: the task's technical equipment types (base + "DT5") as the zone's source and
// device dialogs and the zone page's equipment grids read them: whole records in file order (a
// trailing part of a record is not read), found by their trimmed name, exactly and case-sensitively,
// the first of equal names winning.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/records/equipment_record.h"

namespace vbf {
class Host;
}

namespace zonedialogs {

using common::records::EquipmentRecord;

[[nodiscard]] std::filesystem::path EquipmentFile(std::string_view taskBase);

// Every whole record of the file; none when it is missing, empty or unreadable. With `prompt`, a file
// that is there but will not open offers the file-error prompt first (the user may retry); a missing
// or empty file says nothing.
[[nodiscard]] std::vector<EquipmentRecord> ReadEquipmentTypes(const std::filesystem::path& file,
                                                              vbf::Host* prompt = nullptr);

// The first record whose trimmed name equals the trimmed `name`; none for a blank name.
[[nodiscard]] std::optional<EquipmentRecord> FindEquipmentType(const std::filesystem::path& file, std::string_view name,
                                                               vbf::Host* prompt = nullptr);

// The 1-based number of the first record of that name as the equipment page finds its type to open
// on (trimmed, ignoring case), 0 when there is none.
[[nodiscard]] int32_t EquipmentTypeNumber(const std::filesystem::path& file, std::string_view name);

// The entries of a dialog's choice list: the trimmed names of the records that `fits`, in file order; a
// record without a name is listed as "Zařízení č. <record number>".
[[nodiscard]] std::vector<std::string> EquipmentChoices(const std::filesystem::path& file,
                                                        const std::function<bool(const EquipmentRecord&)>& fits,
                                                        vbf::Host* prompt = nullptr);

}  // namespace zonedialogs
