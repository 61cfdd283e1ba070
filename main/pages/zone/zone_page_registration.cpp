/*
 * Opens the zone page modally for a task window and carries the zone count between the two.
 * RegisterZonePage stores a handler for the zone kind; it calls ShowZonePage, which hands the
 * page's life from load to unload to OpenDataPage as a callback. The page gets its data and its
 * ways back through a ZonePageContext: three callbacks share one HourlyZoneTask, and the closing
 * one passes the count to WriteZoneCount. The label PZ is the shared state, read at opening and
 * set again at closing.
 */
#include "main/pages/zone/zone_page_registration.h"

#include <cstdlib>

#include "common/string_table.h"
#include "main/hourly/hourly_zone_header.h"
#include "main/pages/framework/open_data_page.h"
#include "main/pages/zone/frm_filebox2.h"
#include "main/shell/window_placement.h"
#include "main/taskstore/task_file.h"
#include "main/taskwindow/hourly_regeneration.h"
#include "main/taskwindow/mdichild_hestu.h"
#include "main/taskwindow/system_shares.h"
#include "platform/forms/runtime.h"
#include "platform/text/fixed_text.h"

namespace pages::zone {
namespace {

constexpr int kHourglass = 11;

// The returned task keeps a reference to the runtime in its pointer callback, so the runtime must
// outlive it.
taskwindow::HourlyZoneTask HourlyTask(vbf::Runtime& rt, PageServices& services, const std::string& base) {
  return {rt.host(), base, taskwindow::ReadTaskRecordForOutputs(rt.host(), base), services.decimalSeparator(),
          [&rt](bool on) { rt.setMousePointer(on ? kHourglass : 0); }};
}

// The task index file with the new zone count, and the task window's labels after it.
void WriteZoneCount(vbf::Host& host, taskwindow::MDIchildHestu& window, int16_t zones) {
  // The contents are put together from the window's labels and text box; only the zone count comes
  // from the caller.
  taskstore::TaskFileContents contents;
  contents.comment = std::string(platform::text::trim_blanks(window.txtKomentar.text()));
  contents.zone_count = zones;
  contents.opening_id = static_cast<float>(std::atof(window.constrID.caption().c_str()));
  contents.mark = false;
  contents.last_line = std::string(platform::text::trim_blanks(window.lblDopVar.caption()));
  (void)taskstore::WriteTaskFile(host, window.wrkTaskName.caption(), contents);
  window.PZ.setCaption(std::to_string(zones));
}

}  // namespace

bool ShowZonePage(vbf::Runtime& rt, PageServices& services, taskwindow::MDIchildHestu& window, int start_zone) {
  const std::string base = window.taskBase();
  const pages::DataPageRow& row = *pages::FindDataPageRow("frmFilebox2");
  const auto opening = pages::OpenDataPage(rt.host(), base, row, services.shell.options.DataChangeCheck, [&] {
    // Shared ownership lets the three callbacks use one task after this lambda's local pointer is
    // gone, and the task record is read once per opening.
    const auto hourly = std::make_shared<taskwindow::HourlyZoneTask>(HourlyTask(rt, services, base));
    ZonePageContext context;
    context.taskBase = base;
    context.zoneCount = static_cast<int16_t>(std::atoi(window.PZ.caption().c_str()));
    context.startZone = start_zone;
    context.rebuildHourlyFile = [hourly](const common::records::ZoneRecord& r, int zone) {
      taskwindow::RebuildZoneColumns(*hourly, r, zone);
    };
    context.rebuildHourlyShares = [hourly](const common::records::ZoneRecord& r, int zone) {
      taskwindow::WriteSystemShareColumns(*hourly, r, zone);
    };
    context.createHourlyFile = [hourly](int zone) {
      return !main_hourly::SetHourlyZoneHeader(hourly->hourly_file(zone));
    };
    // Holds the window by reference, which works because the page is shown modally and is
    // destroyed before this function returns.
    context.closed = [&rt, &window](int16_t zones) { WriteZoneCount(rt.host(), window, zones); };
    frmFilebox2 page(rt, services, std::move(context));
    page.load();
    shell::RestoreFormPosition(page, "FB2", services.shell.placement());
    page.show(true);
    // The modal call may return with the page already unloaded, so it is unloaded here only if it
    // is still loaded.
    if (page.loaded()) (void)page.unload();
  });
  return opening.changed;
}

void RegisterZonePage(taskwindow::TaskWindowContext& windows, PageServices& services) {
  // The handler keeps references to both arguments, so they must live as long as the registration.
  // A target number below 1 becomes -1, the first zone: 0 gives -1, 3 stays 3.
  windows.pages.Register(taskwindow::DataPageKind::Zone,
                         [&windows, &services](taskwindow::MDIchildHestu& window, const taskwindow::DataPageTarget& t) {
                           return ShowZonePage(windows.rt, services, window, t.number >= 1 ? t.number : -1);
                         });
}

}  // namespace pages::zone
