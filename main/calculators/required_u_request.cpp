#include "main/calculators/required_u_request.h"

#include "common/number_mask.h"
#include "common/string_table.h"
#include "main/calculators/frm_urq_urc.h"
#include "platform/host/host.h"
#include "platform/text/fixed_text.h"

namespace calculators {

std::optional<RequiredUAnswer> AskRequiredU2011(vbf::Runtime& rt, char separator, bool czech, std::string_view code,
                                                float theta, const placement::Placement& where, int fallback_kind) {
  const std::string_view trimmed = platform::text::trim_blanks(code);
  if (trimmed == "CoolCham11") {
    rt.host().beep();
    rt.host().msgBox(common::str(17537) + "\r\n\r\n" + common::str(17538), vbf::MsgButtons::OK,
                     vbf::MsgIcon::Exclamation, common::str(28));
    return std::nullopt;
  }
  frmUrq_Urc dialog(rt, separator, czech);
  placement::RestoreFormPosition(dialog, "frmUrq_Urc", where);
  const RequiredUKind kind = RequiredUKindOf2011(trimmed).value_or(RequiredUKind{fallback_kind, -1});
  dialog.cmbTyp.setListIndex(kind.position);
  if (kind.option >= 0) dialog.optE3[kind.option].setValue(true);
  const std::string temperature = common::FormatNumberMask(theta, "#0.0", separator);
  dialog.txtTiM.setText(temperature);
  dialog.txtTi.setText(temperature);
  dialog.show(true);
  std::optional<RequiredUAnswer> answer;
  // Storno and the close box leave "-100".
  if (dialog.loaded() && dialog.lblUdop.caption() != "-100")
    answer = RequiredUAnswer{dialog.lblUN20.caption(), dialog.lblUpoz.caption(), dialog.lblUdop.caption()};
  if (dialog.loaded()) (void)dialog.unload();
  return answer;
}

}  // namespace calculators
