/*
 * Binds the window-type page to the shared type-page registration, giving it the "DT7" type file,
 * the way to read a type's name from its record, and two catalogue pickers for its context.
 */
#include "main/registration/window_type_registration.h"

#include "common/records/window_type_record.h"
#include "main/registration/type_page_registration.h"
#include "main/pages/windowtypes/frm_filebox23.h"

namespace pages {
namespace {

const TypeFile<common::records::WindowTypeRecordLayout> kTypes{"DT7",
    [](const common::records::WindowTypeRecord& r) { return r.text("TypeName"); }};

}  // namespace

void RegisterWindowTypePage(vbf::Runtime& rt, PageServices& services, PageOpeners& openers,
                            WindowCatalogue pickQuickChangeWindow,
                            WindowTypeCatalogue pickWindow) {
  // The pickers are captured by value, because the parameters end with this call.
  RegisterTypePage<frmFilebox23, WindowTypeContext>(
      rt, services, openers, "frmFilebox23", "FB23", kTypes,
      [pickQuickChangeWindow, pickWindow](WindowTypeContext& context) {
        context.pickQuickChangeWindow = pickQuickChangeWindow;
        context.pickWindow = pickWindow;
      });
}

}  // namespace pages
