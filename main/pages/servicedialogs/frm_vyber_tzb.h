// frm_vyber_tzb.h: frmVyberTZB, the choice of one equipment type of another task: three linked
// lists (names, kinds, carriers), one row per record. chosen() is the row, -1 after "Storno" or when
// the dialog was closed by its frame.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/static_controls.h"

namespace servicedialogs {

class frmVyberTZB : public vbf::Form {
 public:
  // rows[i]: the name, the kind and the carrier of record i + 1.
  frmVyberTZB(vbf::Runtime& rt, const std::vector<std::array<std::string, 3>>& rows);

  vbf::ComboBox Combo1, Combo2, Combo3;
  vbf::ControlArray<vbf::Label> Label1;
  vbf::ControlArray<vbf::Shape> Shape5;  // the thin frame around each list
  vbf::CommandButton cmdOK, cmdNavrat;

  [[nodiscard]] int chosen() const { return accepted_ ? Combo1.listIndex() : -1; }

 private:
  bool accepted_ = false;
};

}  // namespace servicedialogs
