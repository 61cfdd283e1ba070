/*
 * Gives the zone solar pages their shared opening and closing. Load derives the zone and opens the
 * file, QueryUnload asks the supplied closing whether the page may go, and Unload stores and
 * closes. CloseZoneSolarPage is a closing that recomputes the monthly sums if the file has
 * changed. The handlers keep references to the page and the zone variable, so both must outlive
 * them.
 */
#include "main/ui/solar_page_closing.h"

#include <cstdlib>

#include "common/file_paths.h"
#include "common/string_table.h"
#include "main/ui/number_pattern.h"
#include "main/ui/solar_page_fields.h"
#include "platform/forms/runtime.h"

namespace pages {

void WireZoneSolarPageLifecycle(DataPage& page, ZonePageLink* zone_page, int caption_text, int16_t& zone,
                                std::function<bool()> close) {
  page.Load += [&page, zone_page, caption_text, &zone] {
    page.LoadPageWidth();
    const std::string file = zone_page != nullptr ? zone_page->txtFN() : std::string();
    // A name ending in "07" gives zone 7; a name shorter than two characters or an ending that
    // does not start as a number gives 0.
    zone = static_cast<int16_t>(file.size() >= 2 ? std::atoi(file.substr(file.size() - 2).c_str()) : 0);
    page.setCaption(common::str(18941) + std::to_string(zone) + common::str(caption_text));
    if (!page.OpenPageFile(file)) return;
    page.InitFormFile();
    page.LoadPageGeometry();
  };
  page.Resize += [&page] { page.LayoutPageWindow(); };
  page.QueryUnload += [&page, close = std::move(close)](bool& cancel) {
    // A page whose file did not open skips the closing, so it can be unloaded at once.
    if (page.pageFile() != nullptr && !close()) cancel = true;
  };
  page.Unload += [&page] {
    if (page.pageFile() == nullptr) return;
    // Storing has to come before ClosePageFile, while the file is still open.
    if (!page.closingUnstored()) page.StoreCurrentForm();
    page.SavePageGeometry();
    page.ClosePageFile();
  };
}

bool CloseZoneSolarPage(DataPage& page, const std::string& task_base, const SolarPageTaskValues& task,
                        ZonePageLink* zone_page, int16_t zone, vbf::Control& tabs, SolarRunView view,
                        std::array<float, 12>& monthly, const SolarPageClosing& closing) {
  const std::string file = zone_page != nullptr ? zone_page->txtFN() : std::string();
  // Returning here leaves both monthly and the zone page's figures as they were.
  if (ZonePageFileUnchanged(task_base, closing.letter, zone, file)) return true;
  monthly.fill(0);
  if (page.services().shell.options.CheckFormsOnClose && !closing.checkForms()) return false;
  const char separator = page.services().decimalSeparator();
  const std::filesystem::path climate =
      SolarPageClimateFile(task_base, task.ownLocalityClimate, page.services().shell.programFolder);
  // Without climate data the sums stay zero and are still written below, replacing the earlier
  // figures.
  const auto rows = common::FileExists(climate) ? ReadSolarClimateYear(climate, separator) : std::nullopt;
  if (rows) {
    page.runtime().setMousePointer(vbf::kHourglassPointer);
    tabs.setVisible(false);  // the run's panel takes the tabs' place while the page closes
    for (int32_t i = 1; i <= page.FormCount(); ++i)
      if (const auto bytes = page.ReadForm(i); bytes && !closing.isEmpty(*bytes))
        closing.run(*bytes, *rows, view, monthly);
    page.runtime().setMousePointer(0);
  }
  for (int k = 0; k < 12; ++k) closing.write(k, PatternText(monthly[static_cast<std::size_t>(k)], 2, 2, separator));
  return true;
}

}  // namespace pages
