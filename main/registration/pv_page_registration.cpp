/*
 * Shows frmFilebox17 for the handed-over zone through the shared ShowZoneSolarPage with
 * kPvPageRow, and registers that as the opener. The opener only references rt and services, so
 * both must outlive the page table.
 */
#include "main/registration/pv_page_registration.h"

#include "main/ui/zone_solar_pages.h"

namespace pages {

PageShown ShowPvPage(vbf::Runtime& rt, PageServices& services, const std::string& task_base,
                     const PageHandOver& hand_over) {
  return ShowZoneSolarPage<frmFilebox17, PvPageContext>(rt, services, task_base, hand_over, kPvPageRow);
}

void RegisterPvPage(vbf::Runtime& rt, PageServices& services, PageOpeners& openers) {
  openers.Register("frmFilebox17", [&rt, &services](const std::string& task_base, const PageHandOver& hand_over) {
    return ShowPvPage(rt, services, task_base, hand_over);
  });
}

}  // namespace pages
