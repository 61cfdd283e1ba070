// layout_check_forms.cpp: the windows page over a zone with a window and a door, under the decimal
// comma, on each of its three tabs.
#include "main/pages/windows/layout_check_forms.h"

#include "main/pages/windows/windows_page_fixture.h"

namespace pages::windows {
namespace {

struct CheckedPage : WindowsTaskFixture, frmFilebox4 {
  explicit CheckedPage(vbf::Runtime& rt) : frmFilebox4(rt, pageServices, Context()) {}
};

vbf::LayoutCheckEntry OnTab(std::string form, int tab) {
  return {"Kalorin2023", std::move(form), [tab](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
            auto page = std::make_unique<CheckedPage>(rt);
            page->load();
            page->SSTab1.setTab(tab);
            return page;
          }};
}

// The obstacles in detail, with an overhang, a west wall, the surrounding buildings and two sectors.
vbf::LayoutCheckEntry WithObstacles() {
  return {"Kalorin2023", "frmFilebox4-obstacles", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
            auto page = std::make_unique<CheckedPage>(rt);
            page->load();
            page->GoToNextForm();  // the door, facing west
            page->chkStineni.setValue(1);
            for (const auto& [i, text] : {std::pair{23, "0,8"}, {28, "1,2"}, {31, "15"}, {32, "6"}})
              page->txtNumber[i].setText(text);
            for (int s : {3, 4}) page->chkSeg[s].setValue(1);
            return page;
          }};
}

}  // namespace

std::vector<vbf::LayoutCheckEntry> LayoutCheckForms() {
  return {OnTab("frmFilebox4", 0), WithObstacles()};  // the check renders every tab
}

}  // namespace pages::windows
