// curtain_wall_type_registration.h: the curtain-wall-type page in the program's table of pages.
#pragma once

#include "main/pages/curtainwalltypes/frm_filebox28.h"
#include "main/ui/page_openers.h"
#include "main/ui/page_services.h"
#include "platform/forms/runtime.h"

namespace pages {

// Registers "frmFilebox28": shown modally for a task, on the hand-over's type number, with the
// construction catalogue's use mode for curtain walls.
void RegisterCurtainWallTypePage(vbf::Runtime& rt, PageServices& services, PageOpeners& openers,
                                 CurtainWallCatalogue pickFromCatalogue = {});

}  // namespace pages
