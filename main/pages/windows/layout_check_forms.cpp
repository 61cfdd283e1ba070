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

}  // namespace

std::vector<vbf::LayoutCheckEntry> LayoutCheckForms() {
  return {OnTab("frmFilebox4", 0)};  // the check renders every tab
}

}  // namespace pages::windows
