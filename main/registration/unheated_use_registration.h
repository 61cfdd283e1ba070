// unheated_use_registration.h: the page of energy use in unheated spaces in the program's table of
// pages; it opens the equipment-type page through the same table.
#pragma once

#include "main/ui/page_openers.h"
#include "main/ui/page_services.h"
#include "platform/forms/runtime.h"

namespace pages {

// Registers "frmFilebox13": shown modally for a task.
void RegisterUnheatedUsePage(vbf::Runtime& rt, PageServices& services, PageOpeners& openers);

}  // namespace pages
