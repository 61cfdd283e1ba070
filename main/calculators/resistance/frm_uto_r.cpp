/*
 * Runs a modal dialog that turns a typed U into a thermal resistance and hands the text back. The
 * caption of lblR carries the whole outcome: a change in txtU recalculates it, the buttons are
 * wired to it, and AskResistanceFromU reads it after the dialog returns. The surface resistances
 * travel as captions too, so they have to be written before U is entered.
 */
#include "main/calculators/resistance/frm_uto_r.h"

#include "common/number_mask.h"
#include "common/number_text.h"
#include "common/string_table.h"
#include "main/calculators/calculator_fields.h"
#include "main/calculators/resistance/form_layouts.h"
#include "main/calculators/resistance/resistance_from_u.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"

namespace calculators {

frmUtoR::frmUtoR(vbf::Runtime& rt, char separator)
    : vbf::Form(rt, "frmUtoR"),
      Label1(*this, "Label1"),
      Label2(*this, "Label2", {0, 1, 2, 3}),
      lblUnit(*this, "lblUnit", {0, 1, 2, 3}),
      txtU(*this, "txtU"),
      lblRsi(*this, "lblRsi"),
      lblRse(*this, "lblRse"),
      lblR(*this, "lblR"),
      cmdOK(*this, "cmdOK"),
      cmdZrusit(*this, "cmdZrusit"),
      separator_(separator) {
  vbf::applyLayout(*this, kResistanceFromULayout);
  setCaption("Výpočet tepelného odporu ze součinitele prostupu tepla");
  Label1.setCaption(
      "Tento pomocný výpočet umožní stanovit tepelný odpor příslušné konstrukce z jejího známého součinitele prostupu "
      "tepla.");
  Label2[0].setCaption("Součinitel prostupu tepla konstrukce (bez vlivu zeminy):");
  Label2[1].setCaption("Tep. odpor při přestupu tepla Rsi:");
  Label2[2].setCaption("Tep. odpor při přestupu tepla Rse:");
  Label2[3].setCaption("Výsledný tepelný odpor:");
  lblUnit[0].setCaption("W/(m2K)");
  for (int i = 1; i < 4; ++i) lblUnit[i].setCaption("m2K/W");
  for (vbf::Label* l : {&lblRsi, &lblRse, &lblR}) l->setAlignment(1);
  cmdOK.setCaption(common::str(24));
  cmdZrusit.setCaption(common::str(25));
  WireResultButtons(*this, cmdOK, cmdZrusit, lblR);
  WireNumberField(rt.host(), txtU, separator,
                  {true, [separator](float u) { return common::PlainNumberText(u, separator); }});
  // Only a change of U recalculates; writing lblRsi or lblRse afterwards leaves lblR as it was.
  txtU.Change += [this] { UpdateResistance(); };
}

void frmUtoR::UpdateResistance() {
  const auto number = [this](const std::string& text) { return common::TextToNumber(text, separator_); };
  // Rsi and Rse are parsed back from their captions, so they count with the two decimals shown: U
  // 0,25 with 0,13 and 0,04 gives 4 - 0.17 = 3.83.
  const auto r = ResistanceFromU(number(txtU.text()), number(lblRsi.caption()), number(lblRse.caption()));
  lblR.setCaption(r ? common::FormatNumberMask(*r, "0.00", separator_) : "");
}

std::optional<std::string> AskResistanceFromU(vbf::Runtime& rt, char separator, float rsi, float rse,
                                              const placement::Placement& where) {
  frmUtoR dialog(rt, separator);
  placement::PlaceForm(dialog, where);
  dialog.lblRsi.setCaption(common::FormatNumberMask(rsi, "0.00", separator));
  dialog.lblRse.setCaption(common::FormatNumberMask(rse, "0.00", separator));
  dialog.show(true);
  std::optional<std::string> result;
  // The cancel mark yields nothing, whereas an empty caption (OK without a U) still comes back as
  // an empty text.
  if (dialog.loaded() && dialog.lblR.caption() != kCancelledResult) {
    std::string text = dialog.lblR.caption();
    common::FixDecimalSeparator(text, separator);
    result = text;
  }
  // Unloading waits until the caption has been copied into result.
  if (dialog.loaded()) dialog.unload();
  return result;
}

}  // namespace calculators
