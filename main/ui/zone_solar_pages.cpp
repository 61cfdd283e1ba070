/*
 * Opens a zone's solar page from the zone page and supplies the task values such a page needs.
 * OpenZoneSolarPage looks up the registered opener, runs it inside OpenZoneDataPage, and turns the
 * reported change into the global flag. ShowSolarPageModal places the loaded page before showing
 * it.
 */
#include "main/ui/zone_solar_pages.h"

#include "common/records/record_file.h"
#include "common/records/task_record.h"
#include "main/shell/window_placement.h"

namespace pages {

SolarPageTaskValues ReadSolarPageTaskValues(const std::string& task_base) {
  SolarPageTaskValues values;
  const auto tasks = common::records::read_records<common::records::TaskRecordLayout>(task_base + "DT1");
  if (!tasks || tasks->empty()) return values;
  const auto& task = tasks->front();
  values.climateDataName = task.text("NazevLokality");
  values.latitude = task.f32("ZemSirka");
  values.albedo = task.f32("Albedo");
  values.ownLocalityClimate = task.i16("KlimaData") != 0;
  return values;
}

void ShowSolarPageModal(vbf::Runtime& rt, PageServices& services, vbf::Form& page, std::string_view position_key) {
  rt.setMousePointer(vbf::kHourglassPointer);
  shell::RestoreFormPosition(page, position_key, services.shell.placement());
  // Reset before the modal show, which returns only once the page closes; otherwise the hourglass
  // would stay over the page.
  rt.setMousePointer(0);
  page.show(true);
}

DataPageOpening OpenZoneSolarPage(vbf::Host& host, PageServices& services, const PageOpeners& openers,
                                  const ZoneDataPageRow& row, const std::string& task_base, int16_t zone,
                                  ZonePageLink& zone_page) {
  const PageShow* show = openers.Find(row.page);
  // Without a registered opener nothing is opened and the zone page's txtFN stays as it was.
  if (show == nullptr) return {};
  const bool check = services.shell.options.DataChangeCheck;
  const DataPageOpening opening =
      OpenZoneDataPage(host, task_base, row, zone, check, [&](const std::string& file) {
        zone_page.setTxtFN(file);
        PageHandOver hand_over;
        hand_over.zone = zone;
        hand_over.zonePage = &zone_page;
        (void)(*show)(task_base, hand_over);
      });
  // The flag is only raised here, so an unchanged page does not clear an earlier change.
  if (opening.changed) services.globals.InputDataChanged = true;
  return opening;
}

}  // namespace pages
