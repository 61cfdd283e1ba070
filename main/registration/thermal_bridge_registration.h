// thermal_bridge_registration.h: the thermal-bridge page in the program's PageOpeners ("frmFilebox30")
// and its row of the per-zone pages (letter "J", 6,100-byte records, the format check of the J files).
// The zone page opens it for its zone with its own txtFN; opened without a zone page, the page edits
// the zone of the hand-over.
#pragma once

#include <string>

#include "main/ui/open_data_page.h"
#include "main/ui/page_openers.h"
#include "main/ui/page_services.h"
#include "main/pages/thermalbridges/frm_filebox30.h"
#include "platform/forms/runtime.h"

namespace pages {

extern const ZoneDataPageRow& kThermalBridgePageRow;

PageShown ShowThermalBridgePage(vbf::Runtime& rt, PageServices& services, const std::string& task_base,
                                const PageHandOver& hand_over);

void RegisterThermalBridgePage(vbf::Runtime& rt, PageServices& services, PageOpeners& openers);

}  // namespace pages
