// frm_index.h: frmIndex, the modal calculator of the room index of a typical room (EN 15193-1,
// annex C) from its plan length and width and the height of the luminaires above the working plane.
// The caller shows it, reads result() and writes it into its room-index field: the shown index after
// "OK (použít)" ("1" before any input, "0" when an input changed since the last computation), nothing
// after "Storno", Esc or the close box.
#pragma once

#include <optional>
#include <string>

#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace calculators {

// k = L·W / ((L + W)·h) in single precision; 0 when the denominator is not positive.
[[nodiscard]] float RoomIndex(float length, float width, float height);

class frmIndex : public vbf::Form {
 public:
  frmIndex(vbf::Runtime& rt, char separator);

  vbf::ControlArray<vbf::TextBox> txtNumber;  // 1 length, 2 width, 3 height of the luminaires
  vbf::ControlArray<vbf::Label> Label3;       // 0 introduction, 4/10/11 the input captions
  vbf::ControlArray<vbf::Label> Label2;       // the units beside the inputs (2, 4, 5)
  vbf::ControlArray<vbf::Label> Label1;       // 0 the caption of the result
  vbf::Label lblMa;                           // the index; "-100" after "Storno"
  vbf::CommandButton cmdVypocitat, cmdOK, cmdZrusit;

  // The text the caller formats into its field (the locale's separator); nullopt when cancelled.
  [[nodiscard]] std::optional<std::string> result() const;

 private:
  void calculate();

  char separator_;
};

}  // namespace calculators
