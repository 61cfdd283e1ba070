// window_type_registration.h: the window-type page in the program's table of pages.
#pragma once

#include "main/ui/page_openers.h"
#include "main/ui/page_services.h"
#include "main/pages/windowtypes/frm_change.h"
#include "platform/forms/runtime.h"

namespace pages {

// Registers "frmFilebox23": shown modally for a task, on the hand-over's type number, with the
// construction catalogue's use mode for the window of a quick change and for a window type.
void RegisterWindowTypePage(vbf::Runtime& rt, PageServices& services, PageOpeners& openers,
                            WindowCatalogue pickQuickChangeWindow = {},
                            WindowTypeCatalogue pickWindow = {});

}  // namespace pages
