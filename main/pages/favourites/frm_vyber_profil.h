// frm_vyber_profil.h: frmVyberProfil, the choice of one usage profile of another task's file: five
// linked lists (name, set points, ventilation, gains, illuminance), one row per profile; choosing a row
// in any of them moves the others to it. OK keeps the row, Storno sets every list to -1.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/static_controls.h"

namespace favourites {

class frmVyberProfil : public vbf::Form {
 public:
  frmVyberProfil(vbf::Runtime& rt, std::vector<std::array<std::string, 5>> rows);

  vbf::Label Label1;
  vbf::ControlArray<vbf::Label> Label2;  // 0..3 the parameter captions, 6 heading, 7 hint
  vbf::ComboBox Combo1, Combo2, Combo3, Combo4, Combo5;
  vbf::ControlArray<vbf::Shape> Shape5;
  vbf::CommandButton cmdOK, cmdNavrat;

 private:
  [[nodiscard]] std::array<vbf::ComboBox*, 5> lists() { return {&Combo1, &Combo2, &Combo3, &Combo4, &Combo5}; }
  std::vector<std::array<std::string, 5>> rows_;
};

}  // namespace favourites
