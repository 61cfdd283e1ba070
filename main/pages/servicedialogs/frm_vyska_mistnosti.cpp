/*
 * Asks for one number, the average room height, and keeps it as text in the field. Leaving the
 * field rewrites the text to one decimal, and height() parses whatever the field holds at that
 * moment, so the rounding also reaches the caller.
 */
#include "main/pages/servicedialogs/frm_vyska_mistnosti.h"

#include "common/number_mask.h"
#include "common/number_text.h"
#include "main/calculators/calculator_fields.h"
#include "main/pages/servicedialogs/form_layouts.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"

namespace servicedialogs {

frmVyskaMIstnosti::frmVyskaMIstnosti(vbf::Runtime& rt, char separator)
    : vbf::Form(rt, "frmVyskaMIstnosti"), Label2(*this, "Label2", {0, 1, 2}), lblJednotka(*this, "lblJednotka"),
      txtNumber(*this, "txtNumber"), cmdOK(*this, "cmdOK"), separator_(separator) {
  vbf::applyLayout(*this, kRoomHeightLayout);
  setCaption("Průměrná světlá výška místností v zóně");
  Label2[0].setCaption("Ve vybraném profilu se intenzita přirozeného větrání v době provozu odvozuje z m3/h na osobu.");
  Label2[2].setCaption("Aby bylo možné intenzitu větrání vypočítat, je třeba zadat orientační průměrnou světlou výšku "
                       "místností v hodnocené zóně.");
  Label2[1].setCaption("Průměrná světlá výška místností v zóně:");
  lblJednotka.setCaption("m");
  txtNumber.setText("3");
  cmdOK.setCaption("OK");
  cmdOK.setDefault(true);
  // Enter isn't swallowed by the field, as OK is the default button.
  calculators::WireNumberField(rt.host(), txtNumber, separator_,
                               {.swallowEnter = false, .leave = [this](float v) {
                                  // Rounds the value itself, not just its look: 2,76 becomes "2,8"
                                  // and height() then gives 2.8. An empty field turns into "0,0".
                                  return common::FormatNumberMask(v, "###0.0", separator_);
                                }});
  cmdOK.Click += [this] { hide(); };
}

// Parses with the same separator the field was formatted with; the two must agree.
float frmVyskaMIstnosti::height() const { return common::TextToNumber(txtNumber.text(), separator_); }

}  // namespace servicedialogs
