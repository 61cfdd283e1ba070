#include "main/pages/equipmenttypes/equipment_type_registration.h"

#include "common/records/record_file.h"
#include "common/records/zone_file_name.h"
#include "main/pages/equipmenttypes/frm_filebox31.h"
#include "main/shell/window_placement.h"

namespace pages {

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
    shown.load();
    if (shown.loaded() && shown.pageFile() == nullptr) (void)shown.unload();
    if (shown.loaded()) {
      shell::RestoreFormPosition(shown, "FB31", services.shell.placement());
      shown.show(true);
      if (shown.loaded()) (void)shown.unload();
    }
    return PageShown{};
  });
}

}  // namespace pages
