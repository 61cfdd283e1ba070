// zone_envelope_page.h: what the envelope pages of a zone (thermal bridges, curtain walls, ...) share:
// the page file named by the zone page's txtFN (its last two characters the zone number), the caption
// "OBÁLKA ZÓNY č. " + zone + the page's own text, the closing checks, and the page shown modally for
// the zone of a hand-over (the zone page's link, or a stub over the hand-over's zone).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "main/ui/data_page.h"
#include "main/ui/open_data_page.h"
#include "main/ui/page_openers.h"
#include "main/ui/zone_page_link.h"
#include "main/ui/zone_solar_pages.h"

namespace pages {

// Load: the width, the file of txtFN opened and its first form shown, the geometry; QueryUnload runs
// `close` (false keeps the page open); Unload stores the form, saves the geometry, closes the file.
// `zone` receives the zone number.
void WireZoneEnvelopePageLifecycle(DataPage& page, ZonePageLink* zone_page, int caption_text, int16_t& zone,
                                   std::function<bool()> close);

// The zone's design interior temperature as text: the zone page's txtNum(0), or, when the zone page
// gives none, the stored zone record's value ("" when that cannot be read either).
[[nodiscard]] std::string ZoneInteriorTemperatureText(const ZonePageLink* zone_page, const std::string& task_base,
                                                      int16_t zone, char separator);

// The zone's page file for a hand-over: base + letter + zone in two digits (zone 1 when none is given).
[[nodiscard]] std::string ZoneEnvelopeFile(const std::string& task_base, char letter, int16_t zone);

// Shows an envelope page modally for the hand-over's zone. `Context` has the members taskBase and
// zonePage; `prepare` completes it (seams of dialogs that other parts provide).
template <class Page, class Context>
PageShown ShowZoneEnvelopePage(vbf::Runtime& rt, PageServices& services, const std::string& task_base,
                               const PageHandOver& hand_over, const ZoneDataPageRow& row,
                               const std::function<void(Context&)>& prepare = {}) {
  StubZonePage stub(ZoneEnvelopeFile(task_base, row.letter, hand_over.zone));
  Context context;
  context.taskBase = task_base;
  context.zonePage = hand_over.zonePage != nullptr ? hand_over.zonePage : &stub;
  if (prepare) prepare(context);
  Page page(rt, services, std::move(context));
  page.load();
  if (page.loaded() && page.pageFile() == nullptr) (void)page.unload();  // the user gave up on the file
  if (page.loaded()) {
    ShowSolarPageModal(rt, services, page, row.positionKey);
    if (page.loaded()) (void)page.unload();
  }
  return {};
}

}  // namespace pages
