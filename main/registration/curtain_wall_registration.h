// curtain_wall_registration.h: the curtain-wall page in the program's PageOpeners ("frmFilebox29") and
// its row of the per-zone pages (letter "C", 5,056-byte records, the format check of the C files). The
// zone page opens it for its zone with its own txtFN; opened without a zone page, the page edits the
// zone of the hand-over. The shading catalogues are handed in when the program has them.
#pragma once

#include <string>

#include "main/pages/curtainwalls/curtain_wall_shading_exchange.h"
#include "main/pages/curtainwalls/frm_filebox29.h"
#include "main/ui/open_data_page.h"
#include "main/ui/page_openers.h"
#include "main/ui/page_services.h"
#include "platform/forms/runtime.h"

namespace pages {

extern const ZoneDataPageRow& kCurtainWallPageRow;

PageShown ShowCurtainWallPage(vbf::Runtime& rt, PageServices& services, const PageOpeners& openers,
                              const std::string& task_base, const PageHandOver& hand_over,
                              const CurtainWallShadingCatalogues& catalogues = {});

void RegisterCurtainWallPage(vbf::Runtime& rt, PageServices& services, PageOpeners& openers,
                             CurtainWallShadingCatalogues catalogues = {});

}  // namespace pages
