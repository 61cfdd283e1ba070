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

class CheckedZonePage : private ZonePageFakes, public frmFilebox2 {
 public:
  explicit CheckedZonePage(vbf::Runtime& rt) : frmFilebox2(rt, task.services(), task.context()) {}
};

}  // namespace

std::vector<vbf::LayoutCheckEntry> LayoutCheckForms() {
  return {{"Kalorin2023", "frmFilebox2",
           [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> { return std::make_unique<CheckedZonePage>(rt); }}};
}

}  // namespace pages::zone
