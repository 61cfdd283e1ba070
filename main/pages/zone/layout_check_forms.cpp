#include "main/pages/zone/layout_check_forms.h"

#include <filesystem>
#include <memory>

#include "main/pages/zone/frm_filebox2.h"
#include "main/shell/shell_state.h"
#include "main/pages/zone/zone_page_fixture.h"

namespace pages::zone {
namespace {

// The page over a task of two zones in a folder of its own, shown at zone 1.
struct ZonePageFakes {
  testing::ZonePageTask task;
};

// `tab`: the page of SSTab5 shown, so the check sees each of them.
class CheckedZonePage : private ZonePageFakes, public frmFilebox2 {
 public:
  CheckedZonePage(vbf::Runtime& rt, int tab) : frmFilebox2(rt, task.services(), task.context()) {
    Load += [this, tab] {
      if (tab >= kMainTab) SSTab3.setTab(tab - kMainTab);
      else SSTab5.setTab(tab);
    };
  }
};

}  // namespace

std::vector<vbf::LayoutCheckEntry> LayoutCheckForms() {
  std::vector<vbf::LayoutCheckEntry> entries;
  for (int tab = 0; tab < static_cast<int>(BasicsTabCaptions().size()); ++tab) {
    entries.push_back({"Kalorin2023", tab == 0 ? "frmFilebox2" : "frmFilebox2-SSTab5-" + std::to_string(tab),
                       [tab](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
                         return std::make_unique<CheckedZonePage>(rt, tab);
                       }});
  }
  entries.push_back({"Kalorin2023", "frmFilebox2-SSTab3-1", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
                       return std::make_unique<CheckedZonePage>(rt, kMainTab + 1);
                     }});
  return entries;
}

}  // namespace pages::zone
