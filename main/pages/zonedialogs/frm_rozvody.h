// frm_rozvody.h: frmRozvody, the specific heat loss of an insulated pipe of circular section per
// metre and day. Eight inputs (pipe diameter and wall in mm, its conductivity, the insulation's
// thickness in mm and conductivity, the medium and ambient temperatures, the outer surface transfer
// coefficient), the result label lblMa: "0" after any change, empty after invalid input, "-100" after
// "Storno", Esc or the close box.
#pragma once

#include <optional>

#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace zonedialogs {

struct PipeInput {
  float diameterMm = 0, wallMm = 0, pipeLambda = 0, insulationMm = 0, insulationLambda = 0;
  float medium = 0, ambient = 0, outerTransfer = 0;
};

// The daily loss q [Wh/(m.d)], nullopt for invalid input: a length, conductivity or transfer
// coefficient not above 0, or a wall of half the diameter or more (no inner bore).
[[nodiscard]] std::optional<float> PipeDailyLoss(const PipeInput& in);

class frmRozvody : public vbf::Form {
 public:
  frmRozvody(vbf::Runtime& rt, char separator);

  vbf::ControlArray<vbf::Frame> Frame1;       // the pipe, its insulation, the surroundings and medium
  vbf::ControlArray<vbf::Label> Label1;       // 0..7 the fields, 8 the introduction, 9 the result
  vbf::ControlArray<vbf::Label> lblUnit;      // 0..7 the fields, 8 the result
  vbf::ControlArray<vbf::Label> lblHint;      // 0..4 beside the pipe and insulation fields
  vbf::ControlArray<vbf::TextBox> txtNumber;  // the eight inputs
  vbf::Label lblMa;
  vbf::CommandButton cmdVypocitat, cmdOK, cmdZrusit;

  void Calculate();

 private:
  char separator_;
};

}  // namespace zonedialogs
