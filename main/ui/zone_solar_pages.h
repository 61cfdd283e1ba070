// zone_solar_pages.h: the zone page's opening of its per-zone solar pages (photovoltaics
// "frmFilebox17", collectors "frmFilebox24") for its current zone: the opening protocol of the page's
// row around the page's registered opener, with the page file's path written into the zone page's
// txtFN first. The comparison with the working copy sets InputDataChanged.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "main/ui/open_data_page.h"
#include "main/ui/page_openers.h"
#include "main/ui/page_services.h"
#include "main/ui/zone_page_link.h"
#include "platform/forms/form.h"
#include "platform/forms/runtime.h"

namespace pages {

// What a solar page copies from the task page into its records, and which climate file its closing
// run reads: the climate data set's name, latitude, albedo, and whether the task uses its own
// locality's climate file.
struct SolarPageTaskValues {
  std::string climateDataName;
  float latitude = 0;
  float albedo = 0;
  bool ownLocalityClimate = false;
};
// From the task file base + "DT1"; the blank values when it cannot be read.
[[nodiscard]] SolarPageTaskValues ReadSolarPageTaskValues(const std::string& task_base);

// The page placed under its key and shown modally, with the hourglass while it is placed.
void ShowSolarPageModal(vbf::Runtime& rt, PageServices& services, vbf::Form& page, std::string_view position_key);

// Shows a per-zone solar page modally: the zone page's link of the hand-over (without one, a stub over
// the hand-over's zone, whose months go nowhere), the task's values, the place kept under the page's
// key. `Context` has the members taskBase, zonePage and task.
template <class Page, class Context>
PageShown ShowZoneSolarPage(vbf::Runtime& rt, PageServices& services, const std::string& task_base,
                            const PageHandOver& hand_over, const ZoneDataPageRow& row) {
  const int16_t zone = hand_over.zone >= 1 ? hand_over.zone : int16_t{1};
  StubZonePage stub(task_base + std::string(1, row.letter) + (zone < 10 ? "0" : "") + std::to_string(zone));
  Context context;
  context.taskBase = task_base;
  context.zonePage = hand_over.zonePage != nullptr ? hand_over.zonePage : &stub;
  context.task = ReadSolarPageTaskValues(task_base);
  Page page(rt, services, std::move(context));
  page.load();
  if (page.loaded() && page.pageFile() == nullptr) (void)page.unload();  // the user gave up on the file
  if (page.loaded()) {
    ShowSolarPageModal(rt, services, page, row.positionKey);
    if (page.loaded()) (void)page.unload();
  }
  return {};
}

DataPageOpening OpenZoneSolarPage(vbf::Host& host, PageServices& services, const PageOpeners& openers,
                                  const ZoneDataPageRow& row, const std::string& task_base, int16_t zone,
                                  ZonePageLink& zone_page);

}  // namespace pages
