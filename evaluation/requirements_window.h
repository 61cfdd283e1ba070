// requirements_window.h: frmCharakt, the one window of the requirements table Kalorin2023RQ: the
// requirement of CSN 73 0540-2 on the average heat transfer coefficient on one tab, the indicators
// and requirements of decree 264/2020 on the other. A reference only: it reads no task, setting or
// argument and writes nothing. Its texts come from the program's own table (requirements.tsv).
#pragma once

#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_control.h"

namespace evaluation {

class frmCharakt : public vbf::Form {
 public:
  explicit frmCharakt(vbf::Runtime& rt);

  vbf::ControlArray<vbf::Panel3D> SSPanel3;          // 0: the left strip
  vbf::ControlArray<vbf::ImageBox> Image4;           // 0..4: the strip's small pictures
  vbf::Label Label16;                                // the side text
  vbf::TabControl SSTab1;
  vbf::ControlArray<vbf::Panel3D> SSPanel1;          // 0: the first tab's heading
  vbf::Panel3D SSPanel2, SSPanel4;
  vbf::LineCtl Line1;
  vbf::TabControl SSTab2;
  vbf::ControlArray<vbf::Label> Label1;              // 0..10, 12..19, 22..26
  vbf::Shape Shape1;
  vbf::CommandButton cmdZrus;

 private:
  void LoadResources();
  void SSTab1_Click();
};

}  // namespace evaluation
