/*
 * Converts a typed U into a resistance while the user types, and hands the text to the calling
 * page. ResistanceFromU drives the dialog: it loads it, fills the surface resistances, shows it
 * modally and reads lblR before unloading. The captions of lblRsi and lblRse are the calculation's
 * real inputs, so they must be set before the user can type.
 */
#include "main/calculators/frm_uto_r.h"

#include "common/number_format.h"
#include "common/number_text.h"
#include "main/calculators/calculator_fields.h"
#include "main/calculators/form_layouts.h"
#include "platform/forms/runtime.h"

namespace calculators {

frmUtoR::frmUtoR(vbf::Runtime& rt, char decimal_separator)
    : vbf::Form(rt, "frmUtoR"), Label1(*this, "Label1", {0, 1, 2, 3, 4, 5, 6, 7, 8}), txtU(*this, "txtU"),
      lblRsi(*this, "lblRsi"), lblRse(*this, "lblRse"), lblR(*this, "lblR"), cmdOK(*this, "cmdOK"),
      cmdZrusit(*this, "cmdZrusit"), separator_(decimal_separator) {
  vbf::applyLayout(*this, kUtoRLayout);
  cmdOK.setDefault(true);
  cmdZrusit.setCancel(true);
  setCaption("Výpočet tepelného odporu ze součinitele prostupu tepla");
  Label1[0].setCaption(
      "Tento pomocný výpočet umožní stanovit tepelný odpor příslušné konstrukce z jejího známého součinitele "
      "prostupu tepla.");
  Label1[1].setCaption("Součinitel prostupu tepla konstrukce (bez vlivu zeminy):");
  Label1[2].setCaption("Tep. odpor při přestupu tepla Rsi:");
  Label1[3].setCaption("Tep. odpor při přestupu tepla Rse:");
  Label1[4].setCaption("Výsledný tepelný odpor:");
  Label1[5].setCaption("W/(m2K)");
  for (int i : {6, 7, 8}) Label1[i].setCaption("m2K/W");
  cmdOK.setCaption("OK");
  cmdZrusit.setCaption("Storno");
  const char sep = separator_;
  WireNumberField(rt.host(), txtU, sep,
                  {true, [sep](float v) { return common::SingleText(v, sep); }});
  txtU.Change += [this] { UpdateResistance(); };
  cmdOK.Click += [this] { hide(); };
  cmdZrusit.Click += [this] {
    lblR.setCaption(kCancelledResult);
    hide();
  };
}

void frmUtoR::UpdateResistance() {
  const float u = common::TextToNumber(txtU.text(), separator_);
  // Keeps zero out of the division and also catches a NaN. Typing "0,5" passes through "0", which
  // just empties the result.
  if (!(u > 0)) {
    lblR.setCaption("");
    return;
  }
  // Uses the resistances as shown, after formatting. With 0,13 and 0,04, U = 0,25 gives 4 - 0,17 =
  // 3,83, while U = 10 gives -0,07, which is shown as it is.
  const float r = 1.0f / u - common::TextToNumber(lblRsi.caption(), separator_) -
                  common::TextToNumber(lblRse.caption(), separator_);
  lblR.setCaption(common::FormatPattern(r, "fixed", separator_));
}

std::optional<std::string> ResistanceFromU(vbf::Runtime& rt, char separator, float rsi, float rse,
                                           const std::function<void(vbf::Form&)>& place) {
  frmUtoR dialog(rt, separator);
  dialog.load();
  if (place) place(dialog);
  dialog.lblRsi.setCaption(common::FormatPattern(rsi, "fixed", separator));
  dialog.lblRse.setCaption(common::FormatPattern(rse, "fixed", separator));
  dialog.show(true);
  // The close box unloads the window: as Storno.
  if (!dialog.loaded()) return std::nullopt;
  // The text is copied before the unload. Empty text is a valid answer, distinct from nullopt for
  // a cancelled dialog.
  const std::string r = dialog.lblR.caption();
  dialog.unload();
  if (r == kCancelledResult) return std::nullopt;
  return r;
}

}  // namespace calculators
