/*
 * Connects the equipment-type page to the application's page openers: each opening turns the
 * hand-over into a form number, builds a fresh page and runs it modally. A type name, if given,
 * wins over a type number.
 */
#include "main/pages/equipmenttypes/equipment_type_registration.h"

#include "common/records/record_file.h"
#include "common/records/zone_file_name.h"
#include "main/pages/equipmenttypes/frm_filebox31.h"
#include "main/pages/framework/show_page.h"

namespace pages {

// Forms count from 1, so a match at index 2 gives form 3. An empty name, an unreadable file and an
// unmatched name all give form 1.
int32_t EquipmentTypeForm(const std::filesystem::path& taskBase, std::string_view name) {
  namespace rec = common::records;
  if (name.empty()) return 1;
  const auto types = rec::read_records<rec::EquipmentRecordLayout>(rec::task_file_path(taskBase, "DT5"));
  if (!types) return 1;
  for (std::size_t i = 0; i < types->size(); ++i)
    if (SameTypeName((*types)[i].text("Name"), name)) return static_cast<int32_t>(i + 1);
  return 1;
}

void RegisterEquipmentTypePage(vbf::Runtime& rt, PageServices& services, PageOpeners& openers) {
  openers.Register("frmFilebox31", [&rt, &services](const std::string& base, const PageHandOver& handOver) {
    EquipmentTypeContext context;
    context.taskBase = base;
    context.startForm = !handOver.typeName.empty() ? EquipmentTypeForm(base, handOver.typeName)
                        : handOver.typeNumber > 0  ? handOver.typeNumber
                                                   : 1;
    frmFilebox31 shown(rt, services, std::move(context));
    ShowPageModally(shown, services, "FB31");
    return PageShown{};
  });
}

}  // namespace pages
