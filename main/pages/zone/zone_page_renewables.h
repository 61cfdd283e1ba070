// zone_page_renewables.h: what the zone page's common field wiring leaves to its renewables: the choices
// whose Enter key depends on the state of the solar settings (they move on only towards fields shown
// and enabled).
#pragma once

#include <string_view>

namespace pages::zone {

[[nodiscard]] bool EnterChosenByRenewables(std::string_view control, int index);

}  // namespace pages::zone
