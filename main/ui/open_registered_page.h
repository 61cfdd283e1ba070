// open_registered_page.h: a page opened from another page (a type page from an envelope or energy-use
// page): the opening protocol of its row of the table of pages around its registered function, and
// InputDataChanged set when its file changed. A page not registered opens nothing.
#pragma once

#include <string>
#include <string_view>

#include "main/ui/page_openers.h"
#include "main/ui/page_services.h"
#include "platform/host/host.h"

namespace pages {

// True when the page was shown.
bool OpenRegisteredPage(vbf::Host& host, PageServices& services, const PageOpeners& openers,
                        const std::string& taskBase, std::string_view page, const PageHandOver& handOver);

}  // namespace pages
