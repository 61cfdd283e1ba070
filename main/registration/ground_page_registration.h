// ground_page_registration.h: the ground-contact page in the program's PageOpeners ("frmFilebox5").
// The zone page opens it for its zone through OpenZoneSolarPage with kGroundPageRow (format check,
// working copy stem + "_P" + NN + ".tst", open test, comparison) and its own txtFN; opened without a
// zone page, the page edits the zone of the hand-over and reads the zone's values from its record.
#pragma once

#include <string>

#include "main/ui/open_data_page.h"
#include "main/ui/page_openers.h"
#include "main/ui/page_services.h"
#include "main/pages/ground/frm_filebox5.h"
#include "platform/forms/runtime.h"

namespace pages {

extern const ZoneDataPageRow& kGroundPageRow;

// The page's context for a task and a zone: the task's calculation type, requirement level, wind speed
// and design outdoor temperature, the zone's design temperature and junction switch (from the zone page
// when it offers them, else from the zone record).
[[nodiscard]] GroundPageContext MakeGroundPageContext(vbf::Host& host, const std::string& task_base, int16_t zone,
                                                      ZonePageLink& zone_page, char separator);

PageShown ShowGroundPage(vbf::Runtime& rt, PageServices& services, const PageOpeners& openers,
                         const std::string& task_base, const PageHandOver& hand_over);

void RegisterGroundPage(vbf::Runtime& rt, PageServices& services, PageOpeners& openers);

}  // namespace pages
