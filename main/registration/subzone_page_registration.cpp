#include "main/registration/subzone_page_registration.h"

#include <filesystem>

#include "common/records/record_file.h"
#include "common/records/task_record.h"
#include "common/records/zone_file_name.h"
#include "common/string_table.h"
#include "main/ui/open_data_page.h"
#include "main/ui/open_registered_page.h"
#include "main/pages/subzones/frm_filebox33.h"
#include "main/shell/window_placement.h"

namespace pages {

PageShown ShowSubZonePage(vbf::Runtime& rt, PageServices& services, const PageOpeners* openers,
                          const std::string& task_base, const PageHandOver& hand_over) {
  SubZonePageContext context;
  context.taskBase = task_base;
  context.zonePage = hand_over.zonePage;
  context.volumeInput = services.shell.options.VolumeInput != 0;
  context.checkFormsOnClose = services.shell.options.CheckFormsOnClose;
  const auto task = common::records::read_records<common::records::TaskRecordLayout>(
      common::records::task_file_path(task_base, "DT1"));
  context.hourlyTask = task && !task->empty() && task->front().i16("TypVypoctu") == 0;
  if (openers != nullptr)
    context.openProfilePage = [&rt, &services, openers, task_base](int zone, const std::string& profile) {
      PageHandOver to_profiles;
      to_profiles.typeName = profile;  // the page opens on the sub-zone's own profile
      to_profiles.zone = static_cast<int16_t>(zone);  // its closing leaves this zone to the pages open over it
      const bool shown = OpenRegisteredPage(rt, services, *openers, task_base, "frmFilebox32", to_profiles);
      std::error_code ignored;
      std::filesystem::remove(PageWorkingCopy(task_base, '9'), ignored);
      return shown;
    };
  frmFilebox33 page(rt, services, std::move(context));
  page.load();
  if (page.loaded() && page.pageFile() == nullptr) {
    // The sub-zone file could not be opened (the user gave up its retry, or it is no record file):
    // the page has nothing to edit and closes.
    rt.host().msgBox(common::str(3065), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, common::str(28));
    (void)page.unload();
  }
  if (page.loaded()) {
    shell::RestoreFormPosition(page, "FB33", services.shell.placement());
    page.show(true);
    if (page.loaded()) (void)page.unload();
  }
  return PageShown{};
}

void RegisterSubZonePage(vbf::Runtime& rt, PageServices& services, PageOpeners& openers) {
  openers.Register("frmFilebox33", [&rt, &services, &openers](const std::string& base, const PageHandOver& hand_over) {
    return ShowSubZonePage(rt, services, &openers, base, hand_over);
  });
}

}  // namespace pages
