/*
 * Takes a page through load, placement, modal display and unload, testing loaded() again because
 * the page may already have been unloaded.
 */
#include "main/ui/show_page.h"

#include "main/shell/window_placement.h"

namespace pages {

void ShowPageModally(DataPage& page, PageServices& services, const std::string& key) {
  page.load();
  if (page.loaded() && page.pageFile() == nullptr) (void)page.unload();
  if (!page.loaded()) return;
  shell::RestoreFormPosition(page, key, services.shell.placement());
  page.show(true);
  if (page.loaded()) (void)page.unload();
}

}  // namespace pages
