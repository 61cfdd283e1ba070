/*
 * Holds the OK step of the reduction factor windows: it checks the result label, may rewrite it,
 * and hides the window.
 */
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
  // An empty label, left by a failed computation or a later edit, is questioned just like 0 or a
  // negative b.
  if (!(common::TextToNumber(result.caption(), separator) > 0)) {
    const vbf::MsgResult answer =
        dialog.runtime().host().msgBox(common::str(8798) + "\r\n\r\n" + common::str(8799), vbf::MsgButtons::YesNo,
                                       vbf::MsgIcon::Exclamation, common::str(28));
    if (answer == vbf::MsgResult::No) result.setCaption(common::FormatNumberMask(1, "######0.00", separator));
  }
  // The window is hidden, not unloaded, so the opener can still read the label.
  dialog.hide();
}


}  // namespace calculators
