#include "main/pages/windowtypes/window_type_registration.h"

#include "main/pages/windowtypes/frm_filebox23.h"
#include "main/shell/window_placement.h"

namespace pages {

void RegisterWindowTypePage(vbf::Runtime& rt, PageServices& services, PageOpeners& openers) {
  openers.Register("frmFilebox23", [&rt, &services](const std::string& base, const PageHandOver& handOver) {
    WindowTypeContext context;
    context.taskBase = base;
    context.startForm = handOver.typeNumber > 0 ? handOver.typeNumber : 1;
    frmFilebox23 page(rt, services, std::move(context));
    page.load();
    if (page.loaded() && page.pageFile() == nullptr) (void)page.unload();
    if (page.loaded()) {
      shell::RestoreFormPosition(page, "FB23", services.shell.placement());
      page.show(true);
      if (page.loaded()) (void)page.unload();
    }
    return PageShown{};
  });
}

}  // namespace pages
