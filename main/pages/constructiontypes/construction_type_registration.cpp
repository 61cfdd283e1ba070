/*
 * Hands the construction-type page to the shared page registration, with a callback that puts the
 * caller's three functions into the page's context.
 */
#include "main/pages/constructiontypes/construction_type_registration.h"

#include "main/pages/constructiontypes/frm_filebox22.h"
#include "main/pages/framework/type_page_registration.h"

namespace pages {

void RegisterConstructionTypePage(vbf::Runtime& rt, PageServices& services, PageOpeners& openers,
                                  MaterialPicker pickMaterial,
                                  std::function<void(const std::string& path)> showProtocol,
                                  ConstructionPicker pickConstruction) {
  // The lambda captures copies, so it can run after this function's parameters are gone.
  RegisterTypePage<frmFilebox22, ConstructionTypeContext>(
      rt, services, openers, "frmFilebox22", "FB22",
      [pickMaterial, showProtocol, pickConstruction](ConstructionTypeContext& context) {
        // If empty, the Tools menu's catalogue item stays disabled even when a layer field has the
        // focus.
        context.pickMaterial = pickMaterial;
        context.showProtocol = showProtocol;
        context.pickConstruction = pickConstruction;
      });
}

}  // namespace pages
