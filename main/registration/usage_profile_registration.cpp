/*
 * Opens the profile page for a task from a context made of the stored task record and the
 * hand-over, shows it modally and unloads it. The context also carries a callback that rebuilds
 * one zone from its sub-zones. That callback holds the task base by value and the runtime and
 * services by reference.
 */
#include "main/registration/usage_profile_registration.h"

#include "main/pages/profiles/frm_filebox32.h"
#include "main/shell/window_placement.h"
#include "main/pages/subzones/zone_from_subzones.h"
#include "main/pages/zone/zone_subzone_rebuild.h"
#include "main/taskstore/stored_task_record.h"

namespace pages {
namespace {


// Sub-zones: a zone rebuilt from its sub-zones; a failure is told as it happens, by what failed.
std::function<bool(int, const main_hourly::SubZoneColumnsWatch*)> SubZoneRebuild(vbf::Runtime& rt, PageServices& services, const std::string& base) {
  return [&rt, &services, base](int zone, const main_hourly::SubZoneColumnsWatch* watch) {
    // Built anew at each call, so a rebuild uses the task record as it is stored then, not as it
    // was when the page opened.
    main_hourly::HourlyZoneTask task{rt.host(), base, taskstore::ReadTaskRecordForOutputs(rt.host(), base),
                                     services.decimalSeparator(),
                                     rt.hourglassSwitch()};
    // Only kFailed becomes false; any other outcome counts as done for the page.
    return subzones::RecalculateZoneFromSubZones(task, zone, zone::ZoneRequirementUpdate(rt.host(), base), watch) !=
           subzones::ZoneRebuild::kFailed;
  };
}

}  // namespace

void RegisterUsageProfilePage(vbf::Runtime& rt, PageServices& services, PageOpeners& openers) {
  openers.Register("frmFilebox32", [&rt, &services](const std::string& base, const PageHandOver& handOver) {
    UsageProfileContext context;
    context.taskBase = base;
    context.startName = handOver.typeName;
    // When no record comes back, the calculation type keeps the context's default.
    if (const auto task = taskstore::ReadStoredTaskRecord(rt.host(), base))
      context.calculationType = task->i16("TypVypoctu");
    // Sub-zones: the zones whose sub-zones take a changed own profile are rebuilt.
    context.updateAllZones = handOver.updateAllZones;
    context.openingZone = handOver.zone;
    context.rebuildZone = SubZoneRebuild(rt, services, base);
    frmFilebox32 page(rt, services, std::move(context));
    page.load();
    // A page that is loaded but has no file is unloaded here and so never shown; loaded() is asked
    // again before each further step because the page may already be gone.
    if (page.loaded() && page.pageFile() == nullptr) (void)page.unload();
    if (page.loaded()) {
      shell::RestoreFormPosition(page, "FB32", services.shell.placement());
      page.show(true);
      if (page.loaded()) (void)page.unload();
    }
    return PageShown{};
  });
}

}  // namespace pages
