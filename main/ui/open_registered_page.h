// open_registered_page.h: a page opened from another page (a type page from an envelope or energy-use
// page): the opening protocol of its row of the table of pages around its registered function, and
// InputDataChanged set when its file changed. A page not registered opens nothing.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "main/ui/page_openers.h"
#include "main/ui/page_services.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace pages {

// True when the page was shown. `comparing`, when given, is told (true, then false) around the
// comparison of the page's file with its working copy after the page has closed, so the opener can
// show the hourglass meanwhile.
bool OpenRegisteredPage(vbf::Host& host, PageServices& services, const PageOpeners& openers,
                        const std::string& taskBase, std::string_view page, const PageHandOver& handOver,
                        const std::function<void(bool)>& comparing = {});

// The same, with the main window's hourglass around the comparison: the opener's form waits for work
// that spans the whole task.
bool OpenRegisteredPage(vbf::Runtime& rt, PageServices& services, const PageOpeners& openers,
                        const std::string& taskBase, std::string_view page, const PageHandOver& handOver);

}  // namespace pages
