// layout_check_forms.cpp: the ground-contact page over a zone with a slab on ground (both edge
// insulations), shown once per floor type, once without edge insulation (the empty panel over its
// inputs) and once with the reduction-factor method.
#include "main/pages/ground/layout_check_forms.h"

#include "main/pages/ground/ground_page_fixture.h"
#include "platform/forms/runtime.h"

namespace pages {
namespace {

struct CheckedPage : ground::GroundTaskFixture, frmFilebox5 {
  explicit CheckedPage(vbf::Runtime& rt) : frmFilebox5(rt, pageServices, Written(*this, rt)) {}
  static GroundPageContext Written(ground::GroundTaskFixture& f, vbf::Runtime& rt) {
    f.builder.add_to_zone<common::records::FloorRecordLayout>(1, ground::SlabOnGround());
    f.builder.write();
    return f.Context(rt.host());
  }
};

vbf::LayoutCheckEntry Entry(const char* picture, int method, int floorType, int edge = -1) {
  return {"Kalorin2023", picture, [method, floorType, edge](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
            auto page = std::make_unique<CheckedPage>(rt);
            page->load();
            page->cmbTypVypoctu.setListIndex(method);
            if (method == 0) page->cmbTypPodlahy.setListIndex(floorType);
            if (edge >= 0) page->cmbOkraj.setListIndex(edge);
            return page;
          }};
}

}  // namespace

std::vector<vbf::LayoutCheckEntry> GroundPageLayoutCheckForms() {
  return {Entry("frmFilebox5", 0, 0), Entry("frmFilebox5-zvysena", 0, 1), Entry("frmFilebox5-suteren", 0, 2),
          Entry("frmFilebox5-nevytapeny", 0, 3), Entry("frmFilebox5-bez-izolace", 0, 0, 0),
          Entry("frmFilebox5-redukce", 1, 0)};
}

}  // namespace pages
