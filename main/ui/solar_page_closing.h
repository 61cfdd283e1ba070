// solar_page_closing.h: the lifecycle the per-zone solar pages share: loading the zone's page file named
// by the zone page, and the closing that runs every system of the file over the task's climate data and
// hands the zone's monthly sums to the zone page.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "main/ui/data_page.h"
#include "main/ui/solar_page_year.h"
#include "main/ui/zone_page_link.h"
#include "main/ui/zone_solar_pages.h"

namespace pages {

// Load takes the page file from the zone page's txtFN (its last two characters are the zone number,
// set into `zone`), captions the page "ZÓNA č. " + zone + text `caption_text` and opens the file;
// QueryUnload runs `close` (false keeps the page open); Unload stores the form and saves the geometry.
void WireZoneSolarPageLifecycle(DataPage& page, ZonePageLink* zone_page, int caption_text, int16_t& zone,
                                std::function<bool()> close);

// What differs between the pages' closings.
struct SolarPageClosing {
  char letter;                                          // the file letter of the working copy
  std::function<bool()> checkForms;                     // the closing's questions; false keeps the page open
  std::function<bool(std::span<const char>)> isEmpty;   // a record left out of the run
  std::function<void(std::span<const char>, const std::vector<SolarClimateRow>&, SolarRunView&,
                     std::array<float, 12>&)> run;      // one system's year added to the months
  std::function<void(int month, const std::string&)> write;  // a month's sum into the zone page
};

// The closing after the form is stored: true at once when the file equals its working copy; else the
// months zeroed, the forms checked when the setting says so (false: the page stays open), every
// non-empty system run over the task's climate file (read once; a missing file adds nothing), the
// panel of the run shown in place of `tabs`, and the twelve sums written ("########0.00").
[[nodiscard]] bool CloseZoneSolarPage(DataPage& page, const std::string& task_base, const SolarPageTaskValues& task,
                                      ZonePageLink* zone_page, int16_t zone, vbf::Control& tabs, SolarRunView view,
                                      std::array<float, 12>& monthly, const SolarPageClosing& closing);

}  // namespace pages
