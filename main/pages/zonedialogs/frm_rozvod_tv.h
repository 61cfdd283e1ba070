// frm_rozvod_tv.h: frmRozvodTV, the length of a building's hot-water distribution from its plan size,
// heated storeys and storey height, with or without a circulation loop (the horizontal pipes from the
// source to the mains and the mains themselves, per loop). The total label Label3 is empty after any
// change of an input, the sum of the four partial lengths after a change of one of them, and "-100"
// after "Storno", Esc or the close box.
#pragma once

#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace zonedialogs {

struct DistributionLengths {
  float circulationHorizontal = 0, circulationMains = 0, horizontal = 0, mains = 0;
  [[nodiscard]] float total() const { return circulationMains + circulationHorizontal + horizontal + mains; }
};

// Lengths [m] of a building L × B with n storeys of height h; the loop's only with `circulation`.
[[nodiscard]] DistributionLengths HotWaterDistributionLengths(float l, float b, float n, float h, bool circulation);

class frmRozvodTV : public vbf::Form {
 public:
  frmRozvodTV(vbf::Runtime& rt, char separator);

  vbf::ControlArray<vbf::Frame> Frame1;       // the circulation loop, the main distribution
  vbf::ControlArray<vbf::Label> Label1;       // 0..7 the fields, 8 the introduction, 9 the total
  vbf::ControlArray<vbf::Label> lblUnit;      // beside fields 0, 1, 3..7 and the total (8)
  vbf::ControlArray<vbf::TextBox> txtNumber;  // 0..3 inputs L, B, n, h; 4..7 the partial lengths
  vbf::CheckBox chkCirk;
  vbf::Label Label3;
  vbf::CommandButton cmdVypocitat, cmdOK, cmdZrusit;

  void Calculate();

 private:
  void clearResults();
  void sumResults();
  char separator_;
};

}  // namespace zonedialogs
