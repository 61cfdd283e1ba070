#include "main/ui/open_registered_page.h"

#include "main/ui/open_data_page.h"

namespace pages {

bool OpenRegisteredPage(vbf::Host& host, PageServices& services, const PageOpeners& openers,
                        const std::string& taskBase, std::string_view page, const PageHandOver& handOver) {
  const DataPageRow* row = FindDataPageRow(page);
  const PageShow* show = openers.Find(page);
  if (row == nullptr || show == nullptr) return false;
  const DataPageOpening opening = OpenDataPage(host, taskBase, *row, services.shell.options.DataChangeCheck,
                                               [&] { (void)(*show)(taskBase, handOver); });
  if (opening.changed) services.globals.InputDataChanged = true;
  return opening.opened;
}

}  // namespace pages
