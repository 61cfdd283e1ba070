// frm_vyber_lop.h: frmVyberLOP, the modal picker of one curtain-wall type offered from another task:
// five linked lists (name, section U, section area, transparent and opaque area) browsed together.
// The caller hands the rows over, shows it and reads chosen(): the 0-based row, or -1 after "Storno"
// or the close box.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "main/ui/linked_lists.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/static_controls.h"

namespace pages {

// One offered type: its five columns as the lists show them.
using OfferedCurtainWallType = std::array<std::string, 5>;

class frmVyberLOP : public vbf::Form {
 public:
  frmVyberLOP(vbf::Runtime& rt, const std::vector<OfferedCurtainWallType>& offered);

  vbf::ComboBox Combo1, Combo2, Combo3, Combo4, Combo5;
  vbf::Label Label1;
  vbf::ControlArray<vbf::Label> Label2;
  vbf::CommandButton cmdOK, cmdNavrat;
  vbf::ControlArray<vbf::Shape> Shape5;  // the frames around the five lists

  [[nodiscard]] int chosen() const { return linked_->selected(); }

 private:
  std::optional<LinkedLists> linked_;
};

}  // namespace pages
