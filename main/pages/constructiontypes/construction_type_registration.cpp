#include "main/pages/constructiontypes/construction_type_registration.h"

#include "main/pages/constructiontypes/frm_filebox22.h"
#include "main/shell/window_placement.h"

namespace pages {

void RegisterConstructionTypePage(vbf::Runtime& rt, PageServices& services, PageOpeners& openers,
                                  MaterialPicker pickMaterial,
                                  std::function<void(const std::string& path)> showProtocol) {
  openers.Register("frmFilebox22", [&rt, &services, pickMaterial, showProtocol](const std::string& base,
                                                                   const PageHandOver& handOver) {
    ConstructionTypeContext context;
    context.pickMaterial = pickMaterial;
    context.showProtocol = showProtocol;
    context.taskBase = base;
    context.startForm = handOver.typeNumber > 0 ? handOver.typeNumber : 1;
    frmFilebox22 page(rt, services, std::move(context));
    page.load();
    if (page.loaded() && page.pageFile() == nullptr) (void)page.unload();
    if (page.loaded()) {
      shell::RestoreFormPosition(page, "FB22", services.shell.placement());
      page.show(true);
      if (page.loaded()) (void)page.unload();
    }
    return PageShown{};
  });
}

}  // namespace pages
