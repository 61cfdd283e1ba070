// zone_envelope_page.cpp
#include "main/pages/framework/zone_envelope_page.h"

#include <cstdlib>

#include "common/string_table.h"

namespace pages {

// The handlers keep references to `page` and `zone`, so both must live as long as the page can
// raise events.
void WireZoneEnvelopePageLifecycle(DataPage& page, ZonePageLink* zone_page, int caption_text, int16_t& zone,
                                   std::function<bool()> close) {
  page.Load += [&page, zone_page, caption_text, &zone] {
    page.LoadPageWidth();
    const std::string file = zone_page != nullptr ? zone_page->txtFN() : std::string();
    // A path ending in "07" gives zone 7; one shorter than two characters gives 0.
    zone = static_cast<int16_t>(file.size() >= 2 ? std::atoi(file.substr(file.size() - 2).c_str()) : 0);
    page.setCaption(common::str(1191) + std::to_string(zone) + common::str(caption_text));
    // Without an open file nothing is filled, and the unload handler below then stores nothing
    // either.
    if (!page.OpenPageFile(file)) return;
    page.InitFormFile();
    page.LoadPageGeometry();
  };
  page.Resize += [&page] { page.LayoutPageWindow(); };
  // The closing checks run only over an open file; false from `close` keeps the page open.
  page.QueryUnload += [&page, close = std::move(close)](bool& cancel) {
    if (page.pageFile() != nullptr && close && !close()) cancel = true;
  };
  page.Unload += [&page] {
    if (page.pageFile() == nullptr) return;
    page.StoreCurrentForm();
    page.SavePageGeometry();
    page.ClosePageFile();
  };
}

std::string ZoneEnvelopeFile(const std::string& task_base, char letter, int16_t zone) {
  // A zone below 1 is taken as 1; zone 7 is written "07", zone 12 "12".
  const int16_t z = zone >= 1 ? zone : int16_t{1};
  return task_base + std::string(1, letter) + (z < 10 ? "0" : "") + std::to_string(z);
}

}  // namespace pages
