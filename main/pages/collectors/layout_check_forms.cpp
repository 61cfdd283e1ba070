// layout_check_forms.cpp: the collector page over a zone with a flat-plate and a tube collector, under
// the decimal comma; the second picture shows the tube collector's two curves.
#include "main/pages/collectors/layout_check_forms.h"

#include "main/pages/collectors/collector_page_fixture.h"

namespace pages {
namespace {

struct CheckedPage : collectors::CollectorTaskFixture, frmFilebox24 {
  explicit CheckedPage(vbf::Runtime& rt) : frmFilebox24(rt, pageServices, Context(*this)) {}
  static CollectorPageContext Context(CollectorTaskFixture& f) {
    f.zone.setTxtFN(f.collectorFile());
    CollectorPageContext c;
    c.taskBase = f.base();
    c.zonePage = &f.zone;
    c.task = ReadSolarPageTaskValues(f.base());
    return c;
  }
};

}  // namespace

std::vector<vbf::LayoutCheckEntry> CollectorPageLayoutCheckForms() {
  return {{"Kalorin2023", "frmFilebox24",
           [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto page = std::make_unique<CheckedPage>(rt);
             page->load();
             return page;
           }},
          {"Kalorin2023", "frmFilebox24-tube", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto page = std::make_unique<CheckedPage>(rt);
             page->load();
             page->GoToNextForm();
             page->cmbZadaniKT.setListIndex(1);  // the transverse estimate of the tube collector
             return page;
           }},
          {"Kalorin2023", "frmFilebox24-run", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto page = std::make_unique<CheckedPage>(rt);
             page->state.options.CheckFormsOnClose = false;
             WriteFairClimateYear(std::filesystem::path(page->state.programFolder) / "GenClimData_Czechia.csv");
             page->load();
             (void)page->ClosePage();  // the closing's run, charted
             return page;
           }}};
}

}  // namespace pages
