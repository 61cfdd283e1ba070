/*
 * Joins a page's table row with its registered function and runs the opening protocol around that
 * function. The shared services supply the change-check option and receive InputDataChanged, which
 * is set here but never cleared, so a mark left by an earlier page survives.
 */
#include "main/ui/open_registered_page.h"

#include "main/ui/open_data_page.h"

namespace pages {

bool OpenRegisteredPage(vbf::Host& host, PageServices& services, const PageOpeners& openers,
                        const std::string& taskBase, std::string_view page, const PageHandOver& handOver,
                        const std::function<void(bool)>& comparing) {
  const DataPageRow* row = FindDataPageRow(page);
  const PageShow* show = openers.Find(page);
  if (row == nullptr || show == nullptr) return false;
  const bool compares = services.shell.options.DataChangeCheck;
  bool told = false;
  const DataPageOpening opening = OpenDataPage(host, taskBase, *row, compares, [&] {
    (void)(*show)(taskBase, handOver);
    // Runs inside the show callback because OpenDataPage starts comparing as soon as the callback
    // returns.
    if (compares && comparing) {
      comparing(true);
      told = true;
    }
  });
  // `told` stays false when the protocol stopped before the page, so `comparing(false)` never
  // comes without its `true`.
  if (told) comparing(false);
  if (opening.changed) services.globals.InputDataChanged = true;
  return opening.opened;
}

bool OpenRegisteredPage(vbf::Runtime& rt, PageServices& services, const PageOpeners& openers,
                        const std::string& taskBase, std::string_view page, const PageHandOver& handOver) {
  return OpenRegisteredPage(rt.host(), services, openers, taskBase, page, handOver,
                            rt.hourglassSwitch());
}

}  // namespace pages
