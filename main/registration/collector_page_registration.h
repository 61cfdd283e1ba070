// collector_page_registration.h: the collector page in the program's PageOpeners ("frmFilebox24"). The
// zone page opens it for its zone with OpenZoneSolarPage (zone_solar_pages.h) and its own txtFN and
// txtKolektProd; opened without a zone page, the page edits the zone of the hand-over and its monthly
// heat goes nowhere.
#pragma once

#include <string>

#include "main/pages/collectors/frm_filebox24.h"
#include "main/ui/page_openers.h"
#include "main/ui/page_services.h"
#include "platform/forms/runtime.h"

namespace pages {

PageShown ShowCollectorPage(vbf::Runtime& rt, PageServices& services, const std::string& task_base,
                            const PageHandOver& hand_over);

void RegisterCollectorPage(vbf::Runtime& rt, PageServices& services, PageOpeners& openers);

}  // namespace pages
