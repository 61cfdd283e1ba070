// equipment_type_registration.h: the equipment-type page in the program's table of pages.
#pragma once

#include <filesystem>
#include <string_view>

#include "main/ui/page_openers.h"
#include "main/ui/page_services.h"
#include "platform/forms/runtime.h"

namespace pages {

// Registers "frmFilebox31": shown modally for a task on the handed-over type (by name, else by number).
void RegisterEquipmentTypePage(vbf::Runtime& rt, PageServices& services, PageOpeners& openers);

// The form of the first type named `name` (trimmed, any case) in base + "DT5"; 1 when none is.
[[nodiscard]] int32_t EquipmentTypeForm(const std::filesystem::path& taskBase, std::string_view name);

}  // namespace pages
