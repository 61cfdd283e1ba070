// show_page.h: a data page shown for its opener: loaded, shown modally at the place remembered under
// its key, and unloaded; a page whose file did not open is unloaded without being shown.
#pragma once

#include <string>

#include "main/ui/data_page.h"

namespace pages {

void ShowPageModally(DataPage& page, PageServices& services, const std::string& key);

}  // namespace pages
