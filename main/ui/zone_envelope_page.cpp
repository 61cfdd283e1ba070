// zone_envelope_page.cpp
#include "main/ui/zone_envelope_page.h"

#include <cstdlib>

#include "common/number_mask.h"
#include "common/records/record_file.h"
#include "common/records/zone_record.h"
#include "common/string_table.h"
#include "main/taskstore/task_naming.h"

namespace pages {

// The handlers keep references to the page and to the caller's zone variable, and the zone_page
// pointer, so these must stay alive as long as the handlers can run.
void WireZoneEnvelopePageLifecycle(DataPage& page, ZonePageLink* zone_page, int caption_text, int16_t& zone,
                                   std::function<bool()> close) {
  page.Load += [&page, zone_page, caption_text, &zone] {
    page.LoadPageWidth();
    const std::string file = zone_page != nullptr ? zone_page->txtFN() : std::string();
    // A path ending in "S07" gives zone 7; a path shorter than two characters, or one without
    // digits there, gives 0.
    zone = static_cast<int16_t>(file.size() >= 2 ? std::atoi(file.substr(file.size() - 2).c_str()) : 0);
    page.setCaption(common::str(1191) + std::to_string(zone) + common::str(caption_text));
    if (!page.OpenPageFile(file)) return;
    page.InitFormFile();
    page.LoadPageGeometry();
  };
  page.Resize += [&page] { page.LayoutPageWindow(); };
  page.QueryUnload += [&page, close = std::move(close)](bool& cancel) {
    // Without an open file the close check is not run, so a page whose file never opened can still
    // be unloaded.
    if (page.pageFile() != nullptr && close && !close()) cancel = true;
  };
  page.Unload += [&page] {
    if (page.pageFile() == nullptr) return;
    // Storing needs the file, so it comes before ClosePageFile; closingUnstored skips it, but the
    // geometry is still saved.
    if (!page.closingUnstored()) page.StoreCurrentForm();
    page.SavePageGeometry();
    page.ClosePageFile();
  };
}

std::string ZoneInteriorTemperatureText(const ZonePageLink* zone_page, const std::string& task_base, int16_t zone,
                                        char separator) {
  if (zone_page != nullptr)
    if (std::string text = zone_page->txtNum(0); !text.empty()) return text;
  namespace rec = common::records;
  const auto zones = rec::read_records<rec::ZoneRecordLayout>(task_base + "DT2");
  // Zones count from 1, so zone 3 reads index 2; zone 0 or one beyond the stored records gives an
  // empty text.
  if (!zones || zone < 1 || static_cast<std::size_t>(zone) > zones->size()) return {};
  return common::FormatNumberMask((*zones)[static_cast<std::size_t>(zone - 1)].f32("Tim"), "#0.0", separator);
}

std::string ZoneEnvelopeFile(const std::string& task_base, char letter, int16_t zone) {
  const int16_t z = zone >= 1 ? zone : int16_t{1};
  return taskstore::ZoneFilePath(task_base, letter, z);
}

}  // namespace pages
