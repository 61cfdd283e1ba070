// layout_check_forms.cpp: the photovoltaic page over a zone with two systems, under the decimal comma.
#include "main/pages/pv/layout_check_forms.h"

#include "main/pages/pv/frm_calc_fv.h"
#include "main/pages/pv/pv_page_fixture.h"
#include "main/registration/pv_page_registration.h"

namespace pages {
namespace {

// The fixture base comes first so that its task files are written and its services exist before
// frmFilebox17 is constructed from them; swapping the two bases would hand the page members not
// yet built.
struct CheckedPage : pv::PvTaskFixture, frmFilebox17 {
  explicit CheckedPage(vbf::Runtime& rt) : frmFilebox17(rt, pageServices, Context(*this)) {}
  static PvPageContext Context(PvTaskFixture& f) {
    f.zone.setTxtFN(f.pvFile());
    PvPageContext c;
    c.taskBase = f.base();
    c.zonePage = &f.zone;
    c.task = ReadSolarPageTaskValues(f.base());
    return c;
  }
};

}  // namespace

std::vector<vbf::LayoutCheckEntry> PvPageLayoutCheckForms() {
  return {{"Kalorin2023", "frmFilebox17", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto page = std::make_unique<CheckedPage>(rt);
             page->load();
             return page;
           }},
          {"Kalorin2023", "frmFilebox17-run", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto page = std::make_unique<CheckedPage>(rt);
             // The fixture's second system is incomplete, and checkFormsOnClose would ask about
             // it, so the option for the form checks is turned off.
             page->state.options.CheckFormsOnClose = false;
             // The climate file has to be in place before ClosePage, whose run goes over the
             // climate data hour by hour.
             WriteFairClimateYear(std::filesystem::path(page->state.programFolder) / "GenClimData_Czechia.csv");
             page->load();
             (void)page->ClosePage();  // the closing's run, charted
             return page;
           }},
          {"Kalorin2023", "frmCalcFV", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto calc = std::make_unique<frmCalcFV>(rt, ',');
             calc->load();
             return calc;
           }}};
}

}  // namespace pages
