// subzone_page_registration.h: the sub-zone page in the program's PageOpeners ("frmFilebox33"). The
// zone page opens it on the zone's sub-zone file with itself as the ZonePageLink (txtFN, the edited
// record, the answer on a new sub-zone); the toolbar's profile command opens the usage-profile page
// through the same table.
#pragma once

#include <string>

#include "main/ui/page_openers.h"
#include "main/ui/page_services.h"
#include "platform/forms/runtime.h"

namespace pages {

PageShown ShowSubZonePage(vbf::Runtime& rt, PageServices& services, const PageOpeners* openers,
                          const std::string& task_base, const PageHandOver& hand_over);

void RegisterSubZonePage(vbf::Runtime& rt, PageServices& services, PageOpeners& openers);

}  // namespace pages
