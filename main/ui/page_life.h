// page_life.h: the life of a data page that owns one task file: loading opens the file, runs the
// page's own preparations (lists it fills before the first form is shown) and shows the first form;
// the closing runs the page's checks (false keeps it open); unloading stores the form, saves the
// geometry and closes the file.
#pragma once

#include <filesystem>
#include <functional>

#include "main/ui/data_page.h"

namespace pages {

void WirePageLife(DataPage& page, std::filesystem::path file, std::function<void()> prepare,
                  std::function<bool()> closeChecks);

}  // namespace pages
