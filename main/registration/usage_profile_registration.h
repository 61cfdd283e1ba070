// usage_profile_registration.h: the usage-profile page in the program's table of pages.
#pragma once

#include "main/ui/page_openers.h"
#include "main/ui/page_services.h"
#include "platform/forms/runtime.h"

namespace pages {

// Registers "frmFilebox32": shown modally for a task, on the hand-over's profile name when it names one.
void RegisterUsageProfilePage(vbf::Runtime& rt, PageServices& services, PageOpeners& openers);

}  // namespace pages
