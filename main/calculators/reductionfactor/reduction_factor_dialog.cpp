#include "main/calculators/reductionfactor/reduction_factor_dialog.h"

#include <string>

#include "common/number_mask.h"
#include "common/number_text.h"
#include "common/string_table.h"
#include "main/calculators/calculator_fields.h"
#include "main/calculators/frm_csn_te.h"
#include "main/shell/shell_state.h"
#include "main/shell/window_placement.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace calculators {

void AcceptReductionFactor(vbf::Form& dialog, vbf::Label& result, char separator) {
  if (!(common::TextToNumber(result.caption(), separator) > 0)) {
    const vbf::MsgResult answer =
        dialog.runtime().host().msgBox(common::str(8798) + "\r\n\r\n" + common::str(8799), vbf::MsgButtons::YesNo,
                                       vbf::MsgIcon::Exclamation, common::str(28));
    if (answer == vbf::MsgResult::No) result.setCaption(common::FormatNumberMask(1, "######0.00", separator));
  }
  dialog.hide();
}

void PickDistrictTemperature(vbf::Runtime& rt, char separator, vbf::TextBox& target, shell::ShellState* state) {
  rt.setMousePointer(vbf::kHourglassPointer);
  frmCSNTe district(rt, separator);
  district.load();
  if (state != nullptr) shell::PlaceForm(district, state->placement());
  rt.setMousePointer(0);
  district.show(true);
  if (district.loaded()) {
    std::string te = district.txtTe.text();
    if (te != kCancelledResult) {
      common::FixDecimalSeparator(te, separator);
      target.setText(te);
    }
    district.unload();
  }
  (void)target.setFocus();
}

}  // namespace calculators
