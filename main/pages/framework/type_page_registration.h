// type_page_registration.h: a type page in the program's table of pages: shown modally for a task on
// the hand-over's type number, at its remembered place.
#pragma once

#include <functional>
#include <string>

#include "main/pages/framework/page_openers.h"
#include "main/pages/framework/page_services.h"
#include "main/pages/framework/show_page.h"
#include "platform/forms/runtime.h"

namespace pages {

// `Context` has taskBase and startForm; `complete` fills what else the page needs.
template <class Page, class Context>
void RegisterTypePage(vbf::Runtime& rt, PageServices& services, PageOpeners& openers, const std::string& page,
                      const std::string& key, std::function<void(Context&)> complete = {}) {
  openers.Register(page, [&rt, &services, key, complete](const std::string& base, const PageHandOver& handOver) {
    Context context;
    if (complete) complete(context);
    context.taskBase = base;
    context.startForm = handOver.typeNumber > 0 ? handOver.typeNumber : 1;
    Page shown(rt, services, std::move(context));
    ShowPageModally(shown, services, key);
    return PageShown{};
  });
}

}  // namespace pages
