// layout_check_forms.cpp: the opaque page over a zone with a south wall holding two windows and a flat
// roof, under the decimal comma; the second picture shows the roof with obstacles given by factors.
#include "main/pages/opaque/layout_check_forms.h"

#include "main/pages/opaque/frm_filebox3.h"
#include "main/pages/opaque/opaque_page_fixture.h"

namespace pages {
namespace {

struct CheckedPage : opaque::OpaqueTaskFixture, frmFilebox3 {
  explicit CheckedPage(vbf::Runtime& rt) : frmFilebox3(rt, pageServices, Context(*this)) {}
  static OpaquePageContext Context(OpaqueTaskFixture& f) {
    f.zone.setTxtFN(f.opaqueFile());
    OpaquePageContext c = ReadOpaquePageContext(f.base(), 1);
    c.zonePage = &f.zone;
    return c;
  }
};

}  // namespace

std::vector<vbf::LayoutCheckEntry> OpaquePageLayoutCheckForms() {
  return {{"Kalorin2023", "frmFilebox3", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto page = std::make_unique<CheckedPage>(rt);
             page->load();
             return page;
           }},
          {"Kalorin2023", "frmFilebox3-roof", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto page = std::make_unique<CheckedPage>(rt);
             page->load();
             page->GoToNextForm();
             page->chkPevnePrekazky.setValue(1);
             return page;
           }}};
}

}  // namespace pages
