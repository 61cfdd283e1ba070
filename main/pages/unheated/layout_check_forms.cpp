// layout_check_forms.cpp: the unheated-space page over a zone with a garage, under the decimal comma:
// the general tab, the interior opaque construction, the exterior opaque construction, the exterior
// bridges, and the approximate method.
#include "main/pages/unheated/layout_check_forms.h"

#include "main/pages/unheated/unheated_space_page_fixture.h"

namespace pages {
namespace {

struct CheckedPage : unheated::UnheatedSpaceTaskFixture, frmFilebox6 {
  explicit CheckedPage(vbf::Runtime& rt) : frmFilebox6(rt, pageServices, Context(spaceFile())) {}
};

vbf::LayoutCheckEntry Entry(const char* picture, int outer, int inner, int method) {
  return {"Kalorin2023", picture, [outer, inner, method](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
            auto page = std::make_unique<CheckedPage>(rt);
            page->load();
            page->cmbTypVyp.setListIndex(method);
            page->SSTab2.setTab(outer);
            if (outer == 1) page->SSTab1.setTab(inner);
            if (outer == 2) page->SSTab3.setTab(inner);
            return page;
          }};
}

}  // namespace

std::vector<vbf::LayoutCheckEntry> UnheatedSpacePageLayoutCheckForms() {
  return {Entry("frmFilebox6", 0, 0, 1), Entry("frmFilebox6-vnitrni", 1, 1, 1), Entry("frmFilebox6-okna", 1, 0, 1),
          Entry("frmFilebox6-vnejsi", 2, 1, 1), Entry("frmFilebox6-okna-vnejsi", 2, 0, 1),
          Entry("frmFilebox6-vazby", 2, 2, 1), Entry("frmFilebox6-priblizny", 0, 0, 0)};
}

}  // namespace pages
