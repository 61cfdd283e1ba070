// layout_check_forms.cpp: the sub-zone page over a family house's dwelling with its contractual
// profile, over an office with an own profile, and over an open-plan office with the contractual
// profile's forced ventilation, under the decimal comma.
#include "main/pages/subzones/layout_check_forms.h"

#include "main/pages/subzones/subzone_page_fixture.h"

namespace pages {
namespace {

struct CheckedPage : subzones::SubZoneTaskFixture, frmFilebox33 {
  explicit CheckedPage(vbf::Runtime& rt) : frmFilebox33(rt, pageServices, Context()) {}
};

}  // namespace

std::vector<vbf::LayoutCheckEntry> SubZonePageLayoutCheckForms() {
  return {{"Kalorin2023", "frmFilebox33", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto page = std::make_unique<CheckedPage>(rt);
             page->load();
             page->StandardProfileChosen(0);
             return page;
           }},
          {"Kalorin2023", "frmFilebox33-own", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto page = std::make_unique<CheckedPage>(rt);
             page->load();
             page->cmbTypZony.setListIndex(1);
             page->cmbTypProfilu.setListIndex(1);
             page->cmbProfilVlastni.setListIndex(0);
             page->OwnProfileChosen();
             page->SSTab8.setTab(2);
             return page;
           }},
          {"Kalorin2023", "frmFilebox33-forced", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto page = std::make_unique<CheckedPage>(rt);
             page->load();
             page->cmbTypZony.setListIndex(1);
             page->cmbProfilCSN_OstZony.setListIndex(3);
             page->SSTab8.setTab(1);
             page->SSTab1.setTab(2);
             return page;
           }},
          // The forced ventilation's settings with their note on the natural ventilation of its hours.
          {"Kalorin2023", "frmFilebox33-forced-settings", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto page = std::make_unique<CheckedPage>(rt);
             page->load();
             page->cmbTypZony.setListIndex(1);
             page->cmbProfilCSN_OstZony.setListIndex(3);
             page->SSTab1.setTab(2);
             page->SSTab3.setTab(3);
             return page;
           }},
          // The panel over the charts while a chosen profile is being put into the sub-zone.
          {"Kalorin2023", "frmFilebox33-recalculation", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto page = std::make_unique<CheckedPage>(rt);
             page->load();
             page->showRecalculation(true);
             page->ProgressBar1.setValue(60);
             return page;
           }}};
}

}  // namespace pages
