/*
 * Hands the window-type form to the shared type-page registration, with a callback that puts the
 * two catalogue pickers into the context it receives.
 */
#include "main/pages/windowtypes/window_type_registration.h"

#include "main/pages/framework/type_page_registration.h"
#include "main/pages/windowtypes/frm_filebox23.h"

namespace pages {

void RegisterWindowTypePage(vbf::Runtime& rt, PageServices& services, PageOpeners& openers,
                            WindowCatalogue pickQuickChangeWindow, WindowCatalogue pickWindow) {
  // The callback captures copies of both pickers, so it does not depend on these parameters once
  // this function returns.
  RegisterTypePage<frmFilebox23, WindowTypeContext>(
      rt, services, openers, "frmFilebox23", "FB23", [pickQuickChangeWindow, pickWindow](WindowTypeContext& context) {
        context.pickQuickChangeWindow = pickQuickChangeWindow;
        context.pickWindow = pickWindow;
      });
}

}  // namespace pages
