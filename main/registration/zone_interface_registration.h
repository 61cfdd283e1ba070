// zone_interface_registration.h: the zone-interface page in the program's table of pages; it opens
// the construction, window and curtain-wall type pages through the same table.
#pragma once

#include "main/ui/page_openers.h"
#include "main/ui/page_services.h"
#include "platform/forms/runtime.h"

namespace pages {

// Registers "frmFilebox11": shown modally for a task.
void RegisterZoneInterfacePage(vbf::Runtime& rt, PageServices& services, PageOpeners& openers);

}  // namespace pages
