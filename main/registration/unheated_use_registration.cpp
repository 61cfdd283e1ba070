/*
 * Puts a modal page into the openers table under "frmFilebox13", with a context that carries the
 * task base and a callback opening "frmFilebox31" for a type name.
 */
#include "main/registration/unheated_use_registration.h"

#include "main/ui/open_registered_page.h"
#include "main/pages/unheateduse/frm_filebox13.h"
#include "main/ui/show_page.h"

namespace pages {

void RegisterUnheatedUsePage(vbf::Runtime& rt, PageServices& services, PageOpeners& openers) {
  openers.Register("frmFilebox13", [&rt, &services, &openers](const std::string& base, const PageHandOver&) {
    UnheatedUseContext context;
    context.taskBase = base;
    // The base is copied into the callback, while services and the openers table are held by
    // reference and must outlive it.
    context.openEquipmentPage = [&rt, &services, &openers, base](const std::string& typeName) {
      PageHandOver handOver;
      handOver.typeName = typeName;
      return OpenRegisteredPage(rt, services, openers, base, "frmFilebox31", handOver);
    };
    frmFilebox13 shown(rt, services, std::move(context));
    ShowPageModally(shown, services, "FB13");
    return PageShown{};
  });
}

}  // namespace pages
