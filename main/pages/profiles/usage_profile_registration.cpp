/*
 * Registers the opener for the key frmFilebox32, which builds the page on the stack, loads it,
 * shows it modally and has it unloaded before the page object goes out of scope.
 */
#include "main/pages/profiles/usage_profile_registration.h"

#include "main/pages/profiles/frm_filebox32.h"
#include "main/shell/window_placement.h"

namespace pages {

void RegisterUsageProfilePage(vbf::Runtime& rt, PageServices& services, PageOpeners& openers) {
  openers.Register("frmFilebox32", [&rt, &services](const std::string& base, const PageHandOver& handOver) {
    UsageProfileContext context;
    context.taskBase = base;
    context.startName = handOver.typeName;
    frmFilebox32 page(rt, services, std::move(context));
    page.load();
    // A load that leaves no page file is undone, so the block below is skipped.
    if (page.loaded() && page.pageFile() == nullptr) (void)page.unload();
    if (page.loaded()) {
      shell::RestoreFormPosition(page, "FB32", services.shell.placement());
      page.show(true);
      if (page.loaded()) (void)page.unload();
    }
    return PageShown{};
  });
}

}  // namespace pages
