/*
 * Puts frmFilebox28 in the page table through the shared RegisterTypePage, which finds the form to
 * open on among the TypeName texts of the task's DT8 file. The catalogue callback is copied into
 * the registered opener and handed to each context it builds.
 */
#include "main/registration/curtain_wall_type_registration.h"

#include "main/pages/curtainwalltypes/frm_filebox28.h"
#include "common/records/curtain_wall_type_record.h"
#include "main/registration/type_page_registration.h"

namespace pages {
namespace {

const TypeFile<common::records::CurtainWallTypeRecordLayout> kTypes{"DT8",
    [](const common::records::CurtainWallTypeRecord& r) { return r.text("TypeName"); }};

}  // namespace

void RegisterCurtainWallTypePage(vbf::Runtime& rt, PageServices& services, PageOpeners& openers,
                                 CurtainWallCatalogue pickFromCatalogue) {
  RegisterTypePage<frmFilebox28, CurtainWallTypeContext>(
      rt, services, openers, "frmFilebox28", "FB28", kTypes,
      [pickFromCatalogue](CurtainWallTypeContext& context) { context.pickFromCatalogue = pickFromCatalogue; });
}

}  // namespace pages
