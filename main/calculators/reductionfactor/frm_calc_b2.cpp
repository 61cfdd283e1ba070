/*
 * Runs the modal window that computes b for a construction next to an unheated space or the
 * ground, from four temperatures. The variant changes only the captions and the help, while the
 * calculation is the same for both. The caption of lblObjem holds the outcome: a number, an empty
 * text after an edit, or the cancelled marker. AskReductionFactor sets the fields and the variant
 * before the modal show, then reads the caption before unloading.
 */
#include "main/calculators/frm_csn_te.h"
#include "main/calculators/reductionfactor/frm_calc_b2.h"

#include "common/number_mask.h"
#include "common/number_text.h"
#include "common/string_table.h"
#include "main/calculators/calculator_fields.h"
#include "main/calculators/reductionfactor/form_layouts.h"
#include "main/calculators/reductionfactor/reduction_factor.h"
#include "main/calculators/reductionfactor/reduction_factor_dialog.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace calculators {
namespace {

constexpr const char* kResultMask = "######0.00";
constexpr int kRows[] = {0, 1, 2, 6};

// Joins the strings of consecutive ids, both ends included, with line breaks between them and none
// at the end. Lines(7161, 7163) gives three strings and two breaks; a last id below the first
// gives an empty text.
std::string Lines(int first, int last) {
  std::string text;
  for (int id = first; id <= last; ++id) text += (id == first ? "" : "\r\n") + common::str(id);
  return text;
}

}  // namespace

frmCalcB2::frmCalcB2(vbf::Runtime& rt, char separator, float designOutdoor)
    : vbf::Form(rt, "frmCalcB2"),
      txtNumber(*this, "txtNumber", {0, 1, 2, 3}),
      Label1(*this, "Label1", {0, 1, 2, 3, 4, 6}),
      lblUnit(*this, "lblUnit", {0, 1, 2, 3}),
      cmdTe(*this, "cmdTe"),
      cmdTu(*this, "cmdTu"),
      lblObjem(*this, "lblObjem"),
      cmdVypocitat(*this, "cmdVypocitat"),
      cmdOK(*this, "cmdOK"),
      cmdZrusit(*this, "cmdZrusit"),
      separator_(separator) {
  using common::str;
  vbf::applyLayout(*this, kReductionFactorLayout);
  txtNumber[2].setText(common::FormatNumberMask(designOutdoor, "####0.0", separator));
  // The fourth temperature, that of the adjacent space, starts from a proposed 5, which the user
  // can overwrite.
  txtNumber[3].setText("5");
  setCaption(str(7137));
  // The three captions rely on the ids 7138 to 7140 being consecutive and in the order of the
  // labels.
  for (int i = 0; i < 3; ++i) Label1[i].setCaption(str(7138 + i));
  Label1[3].setCaption(str(7142));
  Label1[4].setCaption(str(7143));
  for (int i = 0; i < 4; ++i) lblUnit[i].setCaption("C");
  cmdVypocitat.setCaption(str(7141));
  cmdOK.setCaption(str(387));
  cmdZrusit.setCaption(str(25));
  cmdZrusit.setCancel(true);
  cmdTe.setCaption("?");
  cmdTu.setCaption("?");
  cmdTe.setToolTipText(str(7144));
  vbf::SetFlatBorder(cmdTe);
  vbf::SetFlatBorder(cmdTu);
  lblObjem.setAlignment(2);
  lblObjem.setCaption("");
  // Gives the caption and the tooltip a valid variant from the start, so the help works even if
  // the opener chooses none.
  SetVariant(AdjacentSpace::UnheatedSpace);
  for (int i = 0; i < 4; ++i) {
    vbf::TextBox& box = txtNumber[i];
    WireNumberField(rt.host(), box, separator,
                    {true, [separator](float v) { return common::FormatNumberMask(v, "0.00", separator); }});
    // Adding 3 modulo 4 steps back by one: box 0 gets boxes 1 and 3, which closes the ring.
    WireFocusWalk(box, txtNumber[(i + 1) % 4], txtNumber[(i + 3) % 4]);
    // Any edit drops the computed b, so OK cannot return a value belonging to earlier inputs.
    box.Change += [this] { lblObjem.setCaption(""); };
  }
  cmdVypocitat.Click += [this] { Compute(); };
  cmdOK.Click += [this] { accept(); };
  cmdZrusit.Click += [this] {
    lblObjem.setCaption(kCancelledResult);
    hide();
  };
  cmdTe.Click += [this] { chooseDistrictTemperature(); };
  cmdTu.Click += [this] { showSpaceHelp(); };
  // Closed by its box it hands back nothing, as after "Storno".
  QueryUnload += [this](bool&) {
    // The visibility test spares a result already accepted: once the window is hidden, unloading
    // it leaves the caption alone.
    if (visible()) lblObjem.setCaption(kCancelledResult);
  };
}

void frmCalcB2::SetVariant(AdjacentSpace space) {
  const bool ground = space == AdjacentSpace::Ground;
  Label1[6].setCaption(common::str(ground ? 7150 : 7149));
  // This tooltip is also the only record of the variant, since no field stores it. showSpaceHelp
  // compares it with string 7151, so changing the text or its id here alone would bring up the
  // wrong help.
  cmdTu.setToolTipText(common::str(ground ? 7151 : 7152));
}

void frmCalcB2::Compute() {
  const auto number = [this](int i) { return common::TextToNumber(txtNumber[i].text(), separator_); };
  // The argument order is that of the rows: the temperature acting on the construction, the
  // prevailing interior one, the outdoor one and the adjacent space's. No value means b could not
  // be formed, and the message below follows.
  const auto b = TemperatureReductionFactor(number(0), number(1), number(2), number(3));
  if (b) {
    lblObjem.setCaption(common::FormatNumberMask(*b, kResultMask, separator_));
    return;
  }
  vbf::Host& host = runtime().host();
  host.beep();
  host.msgBox(common::str(7127), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, common::str(28));
}

void frmCalcB2::accept() { AcceptReductionFactor(*this, lblObjem, separator_); }

void frmCalcB2::chooseDistrictTemperature() { PickDesignOutdoorTemperatureInto(runtime(), separator_, txtNumber[2], shellState); }

void frmCalcB2::showSpaceHelp() {
  const bool ground = cmdTu.toolTipText() == common::str(7151);
  // The ground help is a heading, an empty line and seven strings; the unheated space has three
  // strings without a heading.
  const std::string text = ground ? common::str(7153) + "\r\n\r\n" + Lines(7154, 7160) : Lines(7161, 7163);
  runtime().host().msgBox(text, vbf::MsgButtons::OK, vbf::MsgIcon::Information, common::str(ground ? 7151 : 7152));
}

std::optional<std::string> AskReductionFactor(vbf::Runtime& rt, char separator, const std::string& interiorTemperature,
                                              float designOutdoor, AdjacentSpace space, shell::ShellState* state) {
  frmCalcB2 dialog(rt, separator, designOutdoor);
  dialog.shellState = state;
  RememberPosition(dialog, "frmCalcB2", state);
  // Both interior rows start from the same text, so the construction is first taken to face the
  // full interior temperature.
  dialog.txtNumber[0].setText(interiorTemperature);
  dialog.txtNumber[1].setText(interiorTemperature);
  // Replaces the constructor's unheated-space default and must precede the modal show, which
  // returns only when the user is done.
  dialog.SetVariant(space);
  dialog.show(true);
  std::optional<std::string> result;
  // A dialog no longer loaded counts as cancelled, and its caption is not read. An empty caption
  // is not a cancel: it gives an empty string, not nullopt.
  if (dialog.loaded() && dialog.lblObjem.caption() != kCancelledResult) {
    std::string text = dialog.lblObjem.caption();
    common::FixDecimalSeparator(text, separator);
    result = text;
  }
  // Hiding leaves the form loaded, so it is unloaded here, after its text has been copied.
  if (dialog.loaded()) dialog.unload();
  return result;
}

}  // namespace calculators
