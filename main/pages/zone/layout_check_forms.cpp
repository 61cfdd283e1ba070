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
    Load += [this, tab] { SSTab5.setTab(tab); };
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
  return entries;
}

}  // namespace pages::zone
