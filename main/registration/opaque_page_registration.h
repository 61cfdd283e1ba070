// opaque_page_registration.h: the opaque page in the program's PageOpeners ("frmFilebox3"). The zone
// page opens it for its zone through its envelope buttons with its own ZonePageLink (txtFN, the design
// temperature); opened without a zone page, the page edits the zone of the hand-over over a stub.
#pragma once

#include "main/pages/windows/movable_shading_inputs.h"

#include <string>

#include "main/ui/open_data_page.h"
#include "main/ui/page_openers.h"
#include "main/ui/fixed_shading.h"
#include "main/ui/page_services.h"
#include "platform/forms/runtime.h"

namespace pages {

// The page's row of the opening protocol: letter S, records of 3,676 bytes, the S files' format check.
extern const ZoneDataPageRow& kOpaquePageRow;

// `openers` gives the page its construction-type page; nullptr: the tool bar opens none. `shading`: the
// shading catalogues, the fixed-shading sets for the constructions and both for a new opening (unset:
// their buttons do nothing).
PageShown ShowOpaquePage(vbf::Runtime& rt, PageServices& services, const PageOpeners* openers,
                         const std::string& task_base, const PageHandOver& hand_over,
                         const windows::ShadingCatalogueHooks& shading = {});

void RegisterOpaquePage(vbf::Runtime& rt, PageServices& services, PageOpeners& openers,
                        windows::ShadingCatalogueHooks shading = {});

}  // namespace pages
