/*
 * Opens a registered page on one zone's data file and notes in the shared state whether the input
 * data changed.
 */
#include "main/pages/framework/zone_solar_pages.h"

namespace pages {

DataPageOpening OpenZoneSolarPage(vbf::Host& host, PageServices& services, const PageOpeners& openers,
                                  const ZoneDataPageRow& row, const std::string& task_base, int16_t zone,
                                  ZonePageLink& zone_page) {
  const PageShow* show = openers.Find(row.page);
  // An unregistered page returns an empty opening before the zone page is touched.
  if (show == nullptr) return {};
  const bool check = services.shell.options.DataChangeCheck;
  const DataPageOpening opening =
      OpenZoneDataPage(host, task_base, row, zone, check, [&](const std::string& file) {
        // The path must be set before the page is shown, since the page asks the link for it.
        zone_page.setTxtFN(file);
        PageHandOver hand_over;
        hand_over.zone = zone;
        hand_over.zonePage = &zone_page;
        (void)(*show)(task_base, hand_over);
      });
  // The flag is only ever raised here, so an earlier change is not forgotten.
  if (opening.changed) services.globals.InputDataChanged = true;
  return opening;
}

}  // namespace pages
