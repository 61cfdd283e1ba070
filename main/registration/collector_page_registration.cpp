/*
 * Registers the collector page under its form name, with a callback that opens it through the
 * opener template shared by zone solar pages.
 */
#include "main/registration/collector_page_registration.h"

#include "main/ui/zone_solar_pages.h"

namespace pages {

PageShown ShowCollectorPage(vbf::Runtime& rt, PageServices& services, const std::string& task_base,
                            const PageHandOver& hand_over) {
  return ShowZoneSolarPage<frmFilebox24, CollectorPageContext>(rt, services, task_base, hand_over, kCollectorPageRow);
}

void RegisterCollectorPage(vbf::Runtime& rt, PageServices& services, PageOpeners& openers) {
  // Holds rt and services by reference, so both must outlive this entry.
  openers.Register("frmFilebox24", [&rt, &services](const std::string& task_base, const PageHandOver& hand_over) {
    return ShowCollectorPage(rt, services, task_base, hand_over);
  });
}

}  // namespace pages
