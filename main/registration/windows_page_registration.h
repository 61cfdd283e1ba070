// windows_page_registration.h: the windows page in the program's PageOpeners ("frmFilebox4"), with its
// row of the opening protocol (file letter "O", records of 3,552 bytes, the format check of the task's
// files of openings, position key "FB4"). The zone page opens it for its zone with OpenZoneSolarPage's
// protocol (zone_solar_pages.h) and its own txtFN, design temperature and the task's last opening id.
#pragma once

#include <string>

#include "main/ui/open_data_page.h"
#include "main/ui/page_openers.h"
#include "main/ui/page_services.h"
#include "main/pages/windows/frm_filebox4.h"
#include "platform/forms/runtime.h"

namespace pages {

extern const ZoneDataPageRow& kWindowsPageRow;

PageShown ShowWindowsPage(vbf::Runtime& rt, PageServices& services, const std::string& task_base,
                          const PageHandOver& hand_over, windows::ShadingCatalogueHooks catalogue = {},
                          const PageOpeners* openers = nullptr);

void RegisterWindowsPage(vbf::Runtime& rt, PageServices& services, PageOpeners& openers,
                         windows::ShadingCatalogueHooks catalogue = {});

}  // namespace pages
