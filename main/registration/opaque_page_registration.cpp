/*
 * Shows frmFilebox3 modally on one zone's S file and registers that as the page's opener. The page
 * is loaded before it is shown, so a load that ends without a page file is unloaded again and
 * never reaches the screen.
 */
#include "main/registration/opaque_page_registration.h"

#include "common/records/opaque_record.h"
#include "main/ui/zone_page_link.h"
#include "main/ui/zone_solar_pages.h"
#include "main/pages/opaque/frm_filebox3.h"
#include "main/taskstore/record_length_checks.h"
#include "main/taskstore/task_naming.h"

namespace pages {

const ZoneDataPageRow& kOpaquePageRow = kEnvelopePageRows[1];  // the zone page's envelope row

PageShown ShowOpaquePage(vbf::Runtime& rt, PageServices& services, const PageOpeners* openers,
                         const std::string& task_base, const PageHandOver& hand_over,
                         const windows::ShadingCatalogueHooks& shading) {
  const int16_t zone = hand_over.zone >= 1 ? hand_over.zone : int16_t{1};
  StubZonePage stub(taskstore::ZoneFilePath(task_base, 'S', zone));
  OpaquePageContext context = ReadOpaquePageContext(task_base, zone);
  // Whichever link is chosen outlives the page: the stub is a local declared before it, and a
  // handed-over zone page belongs to the caller.
  context.zonePage = hand_over.zonePage != nullptr ? hand_over.zonePage : &stub;
  context.openers = openers;
  context.fixedShading = shading.fixed;
  context.openingShading = shading;
  frmFilebox3 page(rt, services, std::move(context));
  page.load();
  if (page.loaded() && page.pageFile() == nullptr) (void)page.unload();  // the user gave up on the file
  // loaded() is asked again because the line above may just have unloaded the page.
  if (page.loaded()) {
    ShowSolarPageModal(rt, services, page, kOpaquePageRow.positionKey);
    // The modal run may end with the page already unloaded, so unload() is called only if it is
    // still loaded.
    if (page.loaded()) (void)page.unload();
  }
  return {};
}

void RegisterOpaquePage(vbf::Runtime& rt, PageServices& services, PageOpeners& openers,
                        windows::ShadingCatalogueHooks shading) {
  openers.Register("frmFilebox3", [&rt, &services, &openers, shading](const std::string& task_base,
                                                                       const PageHandOver& hand_over) {
    return ShowOpaquePage(rt, services, &openers, task_base, hand_over, shading);
  });
}

}  // namespace pages
