// page_openers.h: the data pages that exist, by page name. A page registers the function that shows
// it modally for a task; the page that leads to it (the task page) runs the opening protocol
// (open_data_page.h) around that function. A page that has not registered opens nothing: no file is
// created and no message shown.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace pages {

class ZonePageLink;

// What the opener hands over to the page it opens.
struct PageHandOver {
  int32_t typeNumber = 0;       // a type page opens on this type; 0: no named type
  int16_t zone = 0;             // the zone page opens at this zone; 0: its own choice
  std::string envelopeLetter;   // the zone page opens this envelope page of the zone at once
  bool checkZones = false;      // the zone page checks its zones on closing although checks are skipped
  bool skipChecks = false;      // the closing checks are skipped (a jump from the task window)
  bool updateAllZones = false;  // the usage-profile page updates the hourly data of every zone
  std::string typeName;         // a type page named by name (the sub-zone's own profile) opens on it
  ZonePageLink* zonePage = nullptr;  // a per-zone solar page: the zone page's file path and month boxes
  int16_t zoneCount = 0;  // the zone-interface page: the task's zone count as the task window holds it
};

// What the page leaves behind for its opener.
struct PageShown {
  std::optional<int16_t> zoneCount;  // the zone page: the task's zone count as it left it
};

using PageShow = std::function<PageShown(const std::string& task_base, const PageHandOver& hand_over)>;

class PageOpeners {
 public:
  void Register(std::string page, PageShow show) { pages_[std::move(page)] = std::move(show); }
  // The page's function; nullptr when the page has not registered.
  [[nodiscard]] const PageShow* Find(std::string_view page) const {
    const auto it = pages_.find(page);
    return it == pages_.end() || !it->second ? nullptr : &it->second;
  }

 private:
  std::map<std::string, PageShow, std::less<>> pages_;
};

}  // namespace pages
