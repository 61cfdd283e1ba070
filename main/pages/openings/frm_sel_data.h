// frm_sel_data.h: frmSelData, the question from which version of the program a set of opening data
// comes when the data do not tell: six version ranges, the chosen list position is the answer (the
// 2009 range preset). No data reader asks it yet.
#pragma once

#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/static_controls.h"

namespace pages::openings {

class frmSelData : public vbf::Form {
 public:
  explicit frmSelData(vbf::Runtime& rt);

  vbf::Panel3D Panel3D1;
  vbf::ControlArray<vbf::Label> Label1;
  vbf::ImageBox Image1;  // the fixed icon beside the question
  vbf::ComboBox Combo1;
  vbf::Shape Shape5, Shape1;
  vbf::CommandButton cmdOK;

  // The chosen version range, 0 ("2002 a starší") to 5 ("2015 a novější").
  [[nodiscard]] int versionRange() const { return Combo1.listIndex(); }
};

}  // namespace pages::openings
