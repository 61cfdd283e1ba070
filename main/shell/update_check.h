// update_check.h: at every start the main program asks the maker's web site whether the running
// version (2023.4 OXA) is still current and shows the answer in the last three status panels of the
// main window. No dialog, no download; every failed request counts as a missing page.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "main/shell/user_settings.h"

namespace vbf {
class StatusBar;
}

namespace shell {

// The address of the web site (plain HTTP, no trailing "/"). The default names no reachable host.
inline constexpr SettingKey kUpdateSiteKey{"Update Check", "Site", "http://aktualizace.kalorin.invalid"};
inline constexpr std::string_view kVersionPagePath = "/versions/Kalorin2023_4_OXA.html";
inline constexpr std::string_view kUpgradePagePath = "/versions/Kalorin2023OXA_upgrade.html";

enum class UpdateNotice { Offline, Current, UpdateAvailable };

// Whether a page answers (UrlExists in the program; tests may count the requests).
using UrlTest = std::function<bool(const std::string& url)>;

// The host part of an address: "http://www.example.cz:8080/x" gives "www.example.cz:8080".
std::string HostOfUrl(std::string_view url);

// Asks the site, then the version page, then (only when the version page is missing) the upgrade page,
// and shows the notice in the panels "PNLUPG1" to "PNLUPG3" of the status bar.
UpdateNotice CheckForUpdate(vbf::StatusBar& status, const std::string& site, const UrlTest& url_exists);
// The same with the site from the settings and real requests.
UpdateNotice CheckForUpdate(vbf::StatusBar& status, const SettingsStore& store);

}  // namespace shell
