// update_check.cpp: the update check and its status-bar notices.
#include "main/shell/update_check.h"

#include "common/string_table.h"
#include "main/shell/window_placement.h"
#include "platform/forms/bars.h"

namespace shell {
namespace {

// The notice picture of the status bar (picture 5 of the main window's second image list).
constexpr std::string_view kNoticePicture = "5";

// Two blanks on each side; the tests compare panel texts with these blanks included.
std::string Padded(const std::string& text) { return "  " + text + "  "; }

// Shrinks a panel to width 1 with autoSize 0, unlike the autoSize 2 that ShowUpdate gives its text
// panel. The panel's text, tooltip and picture are left as they were.
void Collapse(vbf::Panel& panel) {
  panel.width = 1;
  panel.autoSize = 0;
}

// Text 15095 names the web site where it holds "%1".
std::string OfflineText(const std::string& site) {
  std::string text = common::str(15095);
  // Only the first "%1" is replaced. The npos check matters because replace at npos would throw; a
  // text without the marker is shown unchanged.
  if (const auto at = text.find("%1"); at != std::string::npos) text.replace(at, 2, HostOfUrl(site));
  return text;
}

void ShowOffline(vbf::StatusBar& status, const std::string& site) {
  Collapse(status.panel("PNLUPG1"));
  Collapse(status.panel("PNLUPG2"));
  vbf::Panel& third = status.panel("PNLUPG3");
  third.text = Padded(OfflineText(site));
  third.toolTipText = common::str(15098);
}

void ShowCurrent(vbf::StatusBar& status) {
  Collapse(status.panel("PNLUPG1"));
  Collapse(status.panel("PNLUPG2"));
  vbf::Panel& third = status.panel("PNLUPG3");
  third.text = Padded(common::str(15093));
  third.toolTipText = common::str(15096);
}

void ShowUpdate(vbf::StatusBar& status) {
  vbf::Panel& first = status.panel("PNLUPG1");
  first.width = 1000;
  first.autoSize = 0;
  first.picture = std::string(kNoticePicture);
  vbf::Panel& second = status.panel("PNLUPG2");
  second.bevel = 0;
  second.text = Padded(common::str(16664));
  second.toolTipText = common::str(15097);
  second.autoSize = 2;
  status.panel("PNLUPG3").picture = std::string(kNoticePicture);
}

}  // namespace

std::string HostOfUrl(std::string_view url) {
  if (const auto scheme = url.find("://"); scheme != std::string_view::npos) url.remove_prefix(scheme + 3);
  return std::string(url.substr(0, url.find_first_of("/?#")));
}

UpdateNotice CheckForUpdate(vbf::StatusBar& status, const std::string& site, const UrlTest& url_exists) {
  // The site itself is asked first, so that a missing version page can be told from a site that
  // does not answer.
  if (!url_exists(site)) {
    ShowOffline(status, site);
    return UpdateNotice::Offline;
  }
  if (url_exists(site + std::string(kVersionPagePath))) {
    ShowCurrent(status);
    return UpdateNotice::Current;
  }
  // Asked as the maker's site expects; no notice depends on the answer.
  (void)url_exists(site + std::string(kUpgradePagePath));
  ShowUpdate(status);
  return UpdateNotice::UpdateAvailable;
}

UpdateNotice CheckForUpdate(vbf::StatusBar& status, const SettingsStore& store) {
  // The five seconds are passed to each request separately, and one check makes up to three of
  // them.
  return CheckForUpdate(status, ReadText(store, kUpdateSiteKey),
                        [](const std::string& url) { return UrlExists(url, std::chrono::seconds(5)); });
}

}  // namespace shell
