#include "main/registration/zone_interface_registration.h"

#include "common/records/record_file.h"
#include "common/records/task_record.h"
#include "common/records/zone_file_name.h"
#include "common/records/zone_record.h"
#include "main/ui/open_registered_page.h"
#include "main/pages/zoneinterfaces/frm_filebox11.h"
#include "main/ui/show_page.h"

namespace pages {
namespace {

namespace rec = common::records;

// The task's zone count and calculation type from its files (the task page has stored them).
void ReadTask(const std::string& base, ZoneInterfaceContext& context) {
  if (const auto zones = rec::record_count(rec::task_file_path(base, "DT2"), rec::ZoneRecordLayout::kLength))
    context.zoneCount = static_cast<int>(*zones);
  if (const auto task = rec::read_records<rec::TaskRecordLayout>(rec::task_file_path(base, "DT1")); task && !task->empty()) {
    const int type = (*task)[0].i16("TypVypoctu");
    context.decreeCalculation = type == 0;
    context.slovakCalculation = type == 1 || type == 2;
  }
}

}  // namespace

void RegisterZoneInterfacePage(vbf::Runtime& rt, PageServices& services, PageOpeners& openers) {
  openers.Register("frmFilebox11", [&rt, &services, &openers](const std::string& base, const PageHandOver& hand_over) {
    ZoneInterfaceContext context;
    context.taskBase = base;
    ReadTask(base, context);
    // The task window's count holds for a task whose zones are not all in its zone file yet.
    if (hand_over.zoneCount > 0) context.zoneCount = hand_over.zoneCount;
    context.openTypePage = [&rt, &services, &openers, base](const std::string& page, int32_t typeNumber,
                                                            const std::string& typeName) {
      PageHandOver handOver;
      handOver.typeNumber = typeNumber;
      handOver.typeName = typeName;
      return OpenRegisteredPage(rt, services, openers, base, page, handOver);
    };
    frmFilebox11 shown(rt, services, std::move(context));
    ShowPageModally(shown, services, "FB11");
    return PageShown{};
  });
}

}  // namespace pages
