// frm_volba_c.h: frmVolbaC, the choice of how the internal heat capacity of a zone is computed:
// approximately from areas ("přibližný", chosen when it opens, Enter takes it) or exactly from the
// layer compositions ("přesný"). "Storno", Esc and the close box clear both options.
#pragma once

#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"

namespace servicedialogs {

enum class HeatCapacityMethod { None, Approximate, Exact };

class frmVolbaC : public vbf::Form {
 public:
  explicit frmVolbaC(vbf::Runtime& rt);

  vbf::Frame Frame3D1;
  vbf::ControlArray<vbf::OptionButton> optRadka;
  vbf::CommandButton cmdOK, cmdZrusit;

  // The method the options give: the approximate one while optRadka(0) is set, else the exact one
  // while optRadka(1) is set, else none.
  [[nodiscard]] HeatCapacityMethod method() const;

 private:
  void clearOptions();
};

}  // namespace servicedialogs
