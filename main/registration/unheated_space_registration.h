// unheated_space_registration.h: the unheated-space page in the program's PageOpeners ("frmFilebox6")
// and its row of the zone page's envelope pages (letter "Z", 23,754-byte records, the format check of
// the Z files). The zone page opens it for its zone with its own txtFN; opened without a zone page, the
// page edits the zone of the hand-over.
#pragma once

#include <string>

#include "main/ui/open_data_page.h"
#include "main/ui/page_openers.h"
#include "main/ui/page_services.h"
#include "main/pages/unheated/frm_filebox6.h"
#include "platform/forms/runtime.h"

namespace pages {

extern const ZoneDataPageRow& kUnheatedSpacePageRow;

PageShown ShowUnheatedSpacePage(vbf::Runtime& rt, PageServices& services, const PageOpeners& openers,
                                const std::string& task_base, const PageHandOver& hand_over);

void RegisterUnheatedSpacePage(vbf::Runtime& rt, PageServices& services, PageOpeners& openers);

}  // namespace pages
