// zone_solar_pages.h: the zone page's opening of its per-zone solar pages (photovoltaics
// "frmFilebox17", collectors "frmFilebox24") for its current zone: the opening protocol of the page's
// row around the page's registered opener, with the page file's path written into the zone page's
// txtFN first. The comparison with the working copy sets InputDataChanged.
#pragma once

#include <cstdint>
#include <string>

#include "main/pages/framework/open_data_page.h"
#include "main/pages/framework/page_openers.h"
#include "main/pages/framework/page_services.h"
#include "main/pages/framework/zone_page_link.h"

namespace pages {

DataPageOpening OpenZoneSolarPage(vbf::Host& host, PageServices& services, const PageOpeners& openers,
                                  const ZoneDataPageRow& row, const std::string& task_base, int16_t zone,
                                  ZonePageLink& zone_page);

}  // namespace pages
