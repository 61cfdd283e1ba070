// frm_vyber_okno2.h: frmVyberOkno2, the modal picker of one window type offered from another task:
// seven linked lists (name, size, Ug, Uf, Psi,g, Uw, U for the standard size) browsed together. The
// caller hands the offered types over, shows it and reads chosen(): the 0-based position, or -1 after
// "Storno" or the close box.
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

// One offered type: its seven columns as the lists show them.
using OfferedWindowType = std::array<std::string, 7>;

class frmVyberOkno2 : public vbf::Form {
 public:
  frmVyberOkno2(vbf::Runtime& rt, const std::vector<OfferedWindowType>& offered);

  vbf::ComboBox Combo1, Combo2, Combo3, Combo4, Combo5, Combo6, Combo7;
  vbf::Label Label1;
  vbf::ControlArray<vbf::Label> Label2;
  vbf::ControlArray<vbf::Shape> Shape5;  // the frames round the seven lists
  vbf::CommandButton cmdOK, cmdNavrat;

  [[nodiscard]] int chosen() const { return Combo1.listIndex(); }

 private:
  std::optional<LinkedLists> linked_;
};

}  // namespace pages
