/*
 * Registers frmFilebox31 as a modal page over the task's DT5 types and turns a type's name into
 * its form number. The opener and the name lookup both go through kEquipmentTypes, so they search
 * the same file by the same field.
 */
#include "main/registration/equipment_type_registration.h"

#include "common/records/equipment_record.h"
#include "main/pages/equipmenttypes/frm_filebox31.h"
#include "main/ui/show_page.h"
#include "main/registration/type_page_registration.h"

namespace pages {

namespace {

const TypeFile<common::records::EquipmentRecordLayout> kEquipmentTypes{"DT5",
    [](const common::records::EquipmentRecord& r) { return r.text("Name"); }};

}  // namespace

int32_t EquipmentTypeForm(const std::filesystem::path& taskBase, std::string_view name) {
  const int32_t form = FormOfTypeNamed(taskBase, kEquipmentTypes, name);
  // FormOfTypeNamed gives 0 for a blank name, an unreadable file or no match. All three become
  // form 1 here, so the result alone does not tell a miss from a match on the first type.
  return form > 0 ? form : 1;
}

void RegisterEquipmentTypePage(vbf::Runtime& rt, PageServices& services, PageOpeners& openers) {
  openers.Register("frmFilebox31", [&rt, &services](const std::string& base, const PageHandOver& handOver) {
    EquipmentTypeContext context;
    context.taskBase = base;
    context.startForm = StartFormOf(base, handOver, kEquipmentTypes);
    frmFilebox31 shown(rt, services, std::move(context));
    ShowPageModally(shown, services, "FB31");
    return PageShown{};
  });
}

}  // namespace pages
