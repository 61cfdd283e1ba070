/*
 * Opens the zone page for a task and connects it with the task's window and hourly data. The
 * context is filled with callbacks that share one HourlyZoneTask; the page is then loaded and
 * either jumps to an envelope page or is shown modally. When the page reports its closing, the
 * zone count goes into the returned PageShown and, if a task window was found, into the task file
 * and that window's label.
 */
#include "main/registration/zone_page_registration.h"

#include <cstdlib>

#include "common/number_text.h"
#include "common/string_table.h"
#include "main/hourly/additional_gains.h"
#include "main/hourly/hourly_zone_header.h"
#include "main/hourly/system_shares.h"
#include "main/hourly/zone_columns_rebuild.h"
#include "main/ui/open_registered_page.h"
#include "main/pages/zone/frm_filebox2.h"
#include "main/shell/window_placement.h"
#include "main/taskstore/stored_task_record.h"
#include "main/taskstore/task_file.h"
#include "main/taskwindow/mdichild_hestu.h"
#include "platform/forms/runtime.h"
#include "platform/text/fixed_text.h"

namespace pages::zone {
namespace {


main_hourly::HourlyZoneTask HourlyTask(vbf::Runtime& rt, PageServices& services, const std::string& base) {
  return {rt.host(), base, taskstore::ReadTaskRecordForOutputs(rt.host(), base), services.decimalSeparator(),
          rt.hourglassSwitch()};
}

// The task index file with the new zone count, and the task window's labels after it.
void WriteZoneCount(vbf::Host& host, taskwindow::MDIchildHestu& window, int16_t zones) {
  // The contents are put together from the window's controls, with only the zone count coming from
  // the caller.
  taskstore::TaskFileContents contents;
  contents.comment = std::string(platform::text::trim_blanks(window.txtKomentar.text()));
  contents.zone_count = zones;
  // The label holds a whole number in plain digits, read the same in every locale.
  contents.opening_id = common::TextToNumber(window.constrID.caption(), '.');
  contents.mark = false;
  contents.last_line = std::string(platform::text::trim_blanks(window.lblDopVar.caption()));
  contents.certificate = window.KeptCertificate;
  (void)taskstore::WriteTaskFile(host, window.wrkTaskName.caption(), contents);
  // ShowZonePage takes its zone count from this label at the next opening, so the label has to
  // follow the file.
  window.PZ.setCaption(std::to_string(zones));
}

// The task window of the task (the zone count goes to its index file and its label).
taskwindow::MDIchildHestu* TaskWindowOf(vbf::Runtime& rt, const std::string& task_base) {
  // The cast passes over forms of other kinds; the first task window with the same base is taken.
  for (vbf::Form* form : rt.forms())
    if (auto* w = dynamic_cast<taskwindow::MDIchildHestu*>(form); w && w->taskBase() == task_base) return w;
  return nullptr;
}

}  // namespace

PageShown ShowZonePage(vbf::Runtime& rt, PageServices& services, const std::string& task_base,
                       const PageHandOver& hand_over, const PageOpeners* openers) {
  // Each hourly callback copies this pointer, so the task lives as long as they do; its task
  // record is read once, here.
  const auto hourly = std::make_shared<main_hourly::HourlyZoneTask>(HourlyTask(rt, services, task_base));
  taskwindow::MDIchildHestu* window = TaskWindowOf(rt, task_base);
  ZonePageContext context;
  context.taskBase = task_base;
  // A caption that does not begin with a number gives 0, the same as having no window.
  context.zoneCount = window ? static_cast<int16_t>(std::atoi(window->PZ.caption().c_str())) : int16_t{0};
  context.startZone = hand_over.zone >= 1 ? hand_over.zone : -1;
  // False only when skipChecks is set and checkZones is not; checkZones wins when both are set.
  context.storeOnClose = hand_over.checkZones || !hand_over.skipChecks;
  context.openers = openers;
  context.rebuildHourlyFile = [hourly](const common::records::ZoneRecord& r, int zone) {
    main_hourly::RebuildZoneColumns(*hourly, r, zone);
  };
  context.rebuildHourlyShares = [hourly](const common::records::ZoneRecord& r, int zone,
                                         const std::function<void(double)>& part) {
    main_hourly::WriteSystemShareColumns(*hourly, r, zone, part);
  };
  context.writeExtraGains = [hourly](const common::records::ZoneRecord& r, int zone) {
    main_hourly::WriteExtraGainsColumn(*hourly, r, zone);
  };
  context.createHourlyFile = [hourly](int zone) { return !main_hourly::SetHourlyZoneHeader(hourly->hourly_file(zone)); };
  context.hourlyTask = hourly;  // hourly operating data: the page's builder and single-column writers
  if (openers != nullptr)
    context.openEquipmentTypes = [&rt, &services, openers, task_base](int32_t type) {
      PageHandOver to_type;
      to_type.typeNumber = type;
      return OpenRegisteredPage(rt, services, *openers, task_base, "frmFilebox31", to_type);
    };
  // Both callbacks keep the bare window pointer, so the task window must outlive the page.
  if (window != nullptr) {
    // Opening ids are whole numbers; the label holds them as the task index file does.
    context.lastOpeningId = [window, &services] {
      return common::TextToNumber(window->constrID.caption(), services.decimalSeparator());
    };
    context.setLastOpeningId = [window](float id) {
      // The cast to a whole number matters for the text: to_string of the float 12 would give
      // "12.000000" instead of "12".
      window->constrID.setCaption(std::to_string(static_cast<long long>(id)));
    };
  }
  // Written by the closed callback through a reference, so it has to be declared before the page
  // and outlive it.
  PageShown shown;
  context.closed = [&rt, window, &shown](int16_t zones) {
    shown.zoneCount = zones;
    if (window) WriteZoneCount(rt.host(), *window, zones);
  };
  frmFilebox2 page(rt, services, std::move(context));
  page.load();
  if (page.loaded() && page.pageFile() == nullptr) (void)page.unload();  // the user gave up on the file
  // A true result ends the opening without showing the page; on false it goes on to the modal show
  // below. The jump may itself have unloaded the page, hence the second test of loaded().
  if (page.loaded() && page.OpenEnvelopeJump(hand_over.envelopeLetter)) {
    if (page.loaded()) (void)page.unload();
    return shown;
  }
  if (page.loaded()) {
    shell::RestoreFormPosition(page, "FB2", services.shell.placement());
    page.show(true);
    if (page.loaded()) (void)page.unload();
  }
  return shown;
}

void RegisterZonePage(vbf::Runtime& rt, PageServices& services, PageOpeners& openers) {
  openers.Register("frmFilebox2", [&rt, &services, &openers](const std::string& task_base, const PageHandOver& hand_over) {
    return ShowZonePage(rt, services, task_base, hand_over, &openers);
  });
}

}  // namespace pages::zone
