// layout_check_forms.cpp: the curtain-wall page over a zone with one curtain wall, under the decimal
// comma, on each of its three tabs (the fixed-shading tab with the obstacles given in detail).
#include "main/pages/curtainwalls/layout_check_forms.h"

#include "main/pages/curtainwalls/curtain_wall_page_fixture.h"

namespace pages {
namespace {

struct CheckedPage : curtainwalls::CurtainWallTaskFixture, frmFilebox29 {
  explicit CheckedPage(vbf::Runtime& rt) : frmFilebox29(rt, pageServices, Context(wallFile())) {}
};

vbf::LayoutCheckEntry OnTab(std::string name, int tab) {
  return {"Kalorin2023", std::move(name), [tab](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
            auto page = std::make_unique<CheckedPage>(rt);
            page->load();
            if (tab == 1) page->chkPevnePrekazky.setValue(1);
            if (tab == 2) page->chkPouzitaClona.setValue(1);
            page->SSTab1.setTab(tab);
            return page;
          }};
}

}  // namespace

std::vector<vbf::LayoutCheckEntry> CurtainWallPageLayoutCheckForms() {
  return {OnTab("frmFilebox29", 0), OnTab("frmFilebox29-shading", 1), OnTab("frmFilebox29-device", 2)};
}

}  // namespace pages
