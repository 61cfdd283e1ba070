// pv_page_registration.h: the photovoltaic page in the program's PageOpeners ("frmFilebox17"). The
// zone page opens it for its zone with OpenZoneSolarPage (zone_solar_pages.h) and its own txtFN and
// txtProdFV; opened without a zone page, the page edits the zone of the hand-over and its monthly
// production goes nowhere.
#pragma once

#include <string>

#include "main/ui/page_openers.h"
#include "main/ui/page_services.h"
#include "main/pages/pv/frm_filebox17.h"
#include "platform/forms/runtime.h"

namespace pages {

PageShown ShowPvPage(vbf::Runtime& rt, PageServices& services, const std::string& task_base,
                     const PageHandOver& hand_over);

void RegisterPvPage(vbf::Runtime& rt, PageServices& services, PageOpeners& openers);

}  // namespace pages
