// frm_svetlik.h: frmSvetlik, the modal calculator of the required U,N,20 of a skylight from the U,N,20
// of its opening type and the ratio of its heat-transfer area to its projection. The caller presets
// the U,N,20 (empty when the type has no tabulated one), shows it and reads result(): the value shown
// after "OK (použít)", nothing after "Storno" or the close box.
#pragma once

#include <optional>

#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace calculators {

class frmSvetlik : public vbf::Form {
 public:
  frmSvetlik(vbf::Runtime& rt, char separator);

  vbf::ControlArray<vbf::TextBox> txtNumber;  // 0 U,N,20, 1 projection area, 2 heat-transfer area
  vbf::ControlArray<vbf::Label> Label1;       // captions 0..3, units 4..7, the note 8
  vbf::Label lblObjem;                        // the result; "-100" after "Storno"
  vbf::PictureBox picSchema;                  // the scheme of the projection and the heat-transfer area
  vbf::CommandButton cmdVypocitat, cmdOK, cmdZrusit;

  // The U,N,20 of the opening type; nullopt leaves the field empty (a type of the user's own values).
  void Preset(std::optional<float> un20);
  // The converted U,N,20 after "OK (použít)"; nullopt when cancelled.
  [[nodiscard]] std::optional<float> result() const;

 private:
  void calculate();

  char separator_;
};

}  // namespace calculators
