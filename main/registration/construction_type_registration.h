// construction_type_registration.h: the construction-type page in the program's table of pages.
#pragma once

#include "main/pages/constructiontypes/frm_filebox22.h"
#include "main/ui/page_openers.h"
#include "main/ui/page_services.h"
#include "platform/forms/runtime.h"

namespace pages {

// Registers "frmFilebox22": shown modally for a task, on the hand-over's type number, with the
// material catalogue's use mode for its layer rows.
void RegisterConstructionTypePage(vbf::Runtime& rt, PageServices& services, PageOpeners& openers,
                                  MaterialPicker pickMaterial,
                                  std::function<void(const std::string& path)> showProtocol = {},
                                  ConstructionPicker pickConstruction = {});

}  // namespace pages
