/*
 * Opens the windows page for one zone of a task, either directly or through the "frmFilebox4"
 * entry of the openers table. The zone page comes from the hand-over or is replaced by a local
 * stub on the zone's "O" file. The page is then loaded, shown by the solar-page routine and
 * unloaded if it is still loaded.
 */
#include "main/registration/windows_page_registration.h"

#include "main/registration/zone_junction_input.h"
#include "main/ui/open_registered_page.h"
#include "main/ui/zone_solar_pages.h"
#include "main/taskstore/record_length_checks.h"
#include "main/taskstore/task_naming.h"

namespace pages {

// Bound by position: the first row of the table has to stay the one for windows, since its
// position key is used for showing the page.
const ZoneDataPageRow& kWindowsPageRow = kEnvelopePageRows[0];  // the zone page's envelope row

PageShown ShowWindowsPage(vbf::Runtime& rt, PageServices& services, const std::string& task_base,
                          const PageHandOver& hand_over, windows::ShadingCatalogueHooks catalogue,
                          const PageOpeners* openers) {
  // Zones count from 1, so a hand-over with 0 or less opens zone 1.
  const int16_t zone = hand_over.zone >= 1 ? hand_over.zone : int16_t{1};
  // The context may point to this local, so it is declared before the page and destroyed after it.
  StubZonePage stub(taskstore::ZoneFilePath(task_base, 'O', zone));
  WindowsPageContext context;
  context.taskBase = task_base;
  context.zonePage = hand_over.zonePage != nullptr ? hand_over.zonePage : &stub;
  context.movableShading = std::move(catalogue);
  context.junctionInput = ZoneJunctionInput(task_base, zone, context.zonePage);
  if (openers != nullptr)
    context.openWindowTypePage = [&rt, &services, openers, task_base](int32_t typeNumber) {
      PageHandOver to_type;
      to_type.typeNumber = typeNumber;
      return OpenRegisteredPage(rt, services, *openers, task_base, "frmFilebox23", to_type);
    };
  frmFilebox4 page(rt, services, std::move(context));
  page.load();
  if (page.loaded() && page.pageFile() == nullptr) (void)page.unload();  // the user gave up on the file
  if (page.loaded()) {
    ShowSolarPageModal(rt, services, page, kWindowsPageRow.positionKey);
    if (page.loaded()) (void)page.unload();
  }
  return {};
}

void RegisterWindowsPage(vbf::Runtime& rt, PageServices& services, PageOpeners& openers,
                         windows::ShadingCatalogueHooks catalogue) {
  openers.Register("frmFilebox4", [&rt, &services, &openers, catalogue](const std::string& task_base,
                                                                        const PageHandOver& hand_over) {
    return ShowWindowsPage(rt, services, task_base, hand_over, catalogue, &openers);
  });
}

}  // namespace pages
