/*
 * Registers the construction-type page through the shared type-page template, giving it the type
 * file's description and a function that puts the caller's callbacks into the page context.
 */
#include "main/registration/construction_type_registration.h"

#include "main/pages/constructiontypes/frm_filebox22.h"
#include "common/records/composition_record.h"
#include "main/registration/type_page_registration.h"

namespace pages {
namespace {

// Pairs the file suffix with the function that reads a type's name from its record.
const TypeFile<common::records::CompositionRecordLayout> kTypes{"DT6",
    [](const common::records::CompositionRecord& r) { return r.text("Nazev"); }};

}  // namespace

void RegisterConstructionTypePage(vbf::Runtime& rt, PageServices& services, PageOpeners& openers,
                                  MaterialPicker pickMaterial,
                                  std::function<void(const std::string& path)> showProtocol,
                                  ConstructionPicker pickConstruction) {
  RegisterTypePage<frmFilebox22, ConstructionTypeContext>(
      rt, services, openers, "frmFilebox22", "FB22", kTypes,
      [pickMaterial, showProtocol, pickConstruction](ConstructionTypeContext& context) {
        // Copied, not moved, so the captured callbacks remain for another call; an empty
        // showProtocol is passed on empty.
        context.pickMaterial = pickMaterial;
        context.showProtocol = showProtocol;
        context.pickConstruction = pickConstruction;
      });
}

}  // namespace pages
