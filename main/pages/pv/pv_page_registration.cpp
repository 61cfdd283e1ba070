/*
 * Builds and shows the photovoltaic page for one zone, and registers that as the opener under the
 * form's name. The opener passes the task base and hand-over to ShowPvPage, which gathers the
 * page's context, runs the page modally and leaves it unloaded on return.
 */
#include "main/pages/pv/pv_page_registration.h"

#include "common/records/record_file.h"
#include "common/records/task_record.h"
#include "main/shell/window_placement.h"

namespace pages {

PvTaskValues ReadPvTaskValues(const std::string& task_base) {
  PvTaskValues values;
  // A missing, unreadable or empty task file leaves the struct's defaults, so the page still
  // opens.
  const auto tasks = common::records::read_records<common::records::TaskRecordLayout>(task_base + "DT1");
  if (!tasks || tasks->empty()) return values;
  const auto& task = tasks->front();
  values.climateDataName = task.text("NazevLokality");
  values.latitude = task.f32("ZemSirka");
  values.albedo = task.f32("Albedo");
  values.ownLocalityClimate = task.i16("KlimaData") != 0;
  return values;
}

PageShown ShowPvPage(vbf::Runtime& rt, PageServices& services, const std::string& task_base,
                     const PageHandOver& hand_over) {
  // Zones below 1 count as 1; zone 7 gives "F07", zone 12 "F12".
  const int16_t zone = hand_over.zone >= 1 ? hand_over.zone : int16_t{1};
  // Declared before the page, so it outlives the page that may point to it.
  StubZonePage stub(task_base + "F" + (zone < 10 ? "0" : "") + std::to_string(zone));
  PvPageContext context;
  context.taskBase = task_base;
  context.zonePage = hand_over.zonePage != nullptr ? hand_over.zonePage : &stub;
  context.task = ReadPvTaskValues(task_base);
  frmFilebox17 page(rt, services, std::move(context));
  page.load();
  // Unloading here makes the next check skip placement and showing.
  if (page.loaded() && page.pageFile() == nullptr) (void)page.unload();  // the user gave up on the file
  if (page.loaded()) {
    rt.setMousePointer(11);
    shell::RestoreFormPosition(page, "FB17", services.shell.placement());
    rt.setMousePointer(0);
    page.show(true);
    // Still loaded when the page was only hidden.
    if (page.loaded()) (void)page.unload();
  }
  return {};
}

void RegisterPvPage(vbf::Runtime& rt, PageServices& services, PageOpeners& openers) {
  // Captured by reference: both must outlive the registered opener.
  openers.Register("frmFilebox17", [&rt, &services](const std::string& task_base, const PageHandOver& hand_over) {
    return ShowPvPage(rt, services, task_base, hand_over);
  });
}

}  // namespace pages
