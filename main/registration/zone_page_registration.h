// zone_page_registration.h: the zone page in the program's table of pages: the task page opens it
// (its zone button, or a jump from the task window to a zone) through the opening protocol of the
// zone file; the page gets the task window's hourly column writers, and when it closes the task index
// file gets the zone count.
#pragma once

#include "main/ui/page_openers.h"
#include "main/ui/page_services.h"
#include "platform/forms/runtime.h"

namespace pages::zone {

// Shows the zone page modally for the task with what its opener hands over. With an envelope letter
// the page stays hidden, opens that envelope page of the zone and closes after it. `openers`: the
// table of pages the zone's own pages (envelope, solar, sub-zone) and its source dialogs' equipment-type
// page open from.
PageShown ShowZonePage(vbf::Runtime& rt, PageServices& services, const std::string& task_base,
                       const PageHandOver& hand_over, const PageOpeners* openers = nullptr);

void RegisterZonePage(vbf::Runtime& rt, PageServices& services, PageOpeners& openers);

}  // namespace pages::zone
