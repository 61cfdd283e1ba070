// frm_vyska_mistnosti.h: frmVyskaMIstnosti, the approximate average clear height of the rooms of a
// zone [m], asked for when a usage profile gives natural ventilation in m3/h per person. It computes
// nothing; the caller reads txtNumber after the modal show. Closed by its frame it hands back what the
// field holds, as OK does (it has no Storno).
#pragma once

#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace servicedialogs {

class frmVyskaMIstnosti : public vbf::Form {
 public:
  frmVyskaMIstnosti(vbf::Runtime& rt, char separator);

  vbf::ControlArray<vbf::Label> Label2;  // 0 and 2 the hints, 1 the field's label
  vbf::Label lblJednotka;
  vbf::TextBox txtNumber;
  vbf::CommandButton cmdOK;

  // The height in metres the field reads as (an empty field: 0).
  [[nodiscard]] float height() const;

 private:
  char separator_;
};

}  // namespace servicedialogs
