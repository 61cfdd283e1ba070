// layout_check_forms.cpp: the thermal-bridge page over a zone with one set of bridges, under the
// decimal comma, on its linear and on its point tab.
#include "main/pages/thermalbridges/layout_check_forms.h"

#include "main/pages/thermalbridges/thermal_bridge_page_fixture.h"

namespace pages {
namespace {

struct CheckedPage : thermalbridges::ThermalBridgeTaskFixture, frmFilebox30 {
  explicit CheckedPage(vbf::Runtime& rt) : frmFilebox30(rt, pageServices, Context(bridgeFile())) {}
};

}  // namespace

std::vector<vbf::LayoutCheckEntry> ThermalBridgePageLayoutCheckForms() {
  return {{"Kalorin2023", "frmFilebox30", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto page = std::make_unique<CheckedPage>(rt);
             page->load();
             return page;
           }},
          {"Kalorin2023", "frmFilebox30-point", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto page = std::make_unique<CheckedPage>(rt);
             page->load();
             page->SSTab1.setTab(1);
             return page;
           }}};
}

}  // namespace pages
