/*
 * Builds the calculator window, wires its fields and turns their contents into R. lblK is the
 * state the parts share: Calculate writes R there, invalidate puts it back to "0", and the
 * cancelling exits store kCancelledResult. Its Change handler enables cmdOK for a positive value,
 * so an R can be accepted only while the inputs it came from are unchanged. AskThermalResistance
 * runs the window modally and reads lblK once it is hidden.
 */
#include "main/calculators/thermalresistance/frm_odpor.h"

#include "common/number_mask.h"
#include "common/number_text.h"
#include "common/string_table.h"
#include "main/calculators/calculator_fields.h"
#include "main/calculators/thermalresistance/form_layouts.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/keys.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"
#include "platform/text/fixed_text.h"

namespace calculators {
// Members are constructed in the order the class declares them, so a container must stay declared
// before the controls that take its address as parent, such as fraTyp before optTyp.
frmOdpor::frmOdpor(vbf::Runtime& rt, char separator, ResistanceCalculatorServices services)
    : vbf::Form(rt, "frmOdpor"),
      Label1(*this, "Label1"),
      SSTab1(*this, "SSTab1"),
      SSTab2(*this, "SSTab2", &SSTab1),
      lblHead(*this, "lblHead", {0, 1, 2, 3}, &SSTab1),
      chkVrstva(*this, "chkVrstva", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, &SSTab1),
      txtJmeno(*this, "txtJmeno", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, &SSTab1),
      txtD(*this, "txtD", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, &SSTab1),
      txtLa(*this, "txtLa", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, &SSTab1),
      cmdLambda(*this, "cmdLambda", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, &SSTab1),
      cmdKatalog(*this, "cmdKatalog", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, &SSTab1),
      cmdHestu(*this, "cmdHestu", &SSTab1),
      cmdCatal(*this, "cmdCatal", &SSTab1),
      cmdOpen(*this, "cmdOpen", &SSTab1),
      cmdSave(*this, "cmdSave", &SSTab1),
      cmdDelete(*this, "cmdDelete", &SSTab1),
      lblSpaceNote(*this, "lblSpaceNote", &SSTab1),
      fraTyp(*this, "fraTyp", &SSTab1),
      fraStrecha(*this, "fraStrecha", &SSTab2),
      optTyp(*this, "optTyp", {0, 1, 2}, &fraTyp),
      optStrecha(*this, "optStrecha", {0, 1, 2, 3}, &fraStrecha),
      lblNote(*this, "lblNote", {0, 1, 2}, &SSTab2),
      lblSpace(*this, "lblSpace", {0, 1, 2}, &SSTab2),
      lblSpaceUnit(*this, "lblSpaceUnit", {0, 1, 2}, &SSTab2),
      txtAu(*this, "txtAu", &SSTab2),
      txtAi(*this, "txtAi", &SSTab2),
      txtV(*this, "txtV", &SSTab2),
      lblDelta(*this, "lblDelta"),
      lblDeltaUnit(*this, "lblDeltaUnit"),
      lblDeltaNote(*this, "lblDeltaNote"),
      lblKCap(*this, "lblKCap"),
      lblK(*this, "lblK"),
      lblKUnit(*this, "lblKUnit"),
      txtDelta(*this, "txtDelta"),
      cmdVypocet(*this, "cmdVypocet"),
      cmdOK(*this, "cmdOK"),
      cmdZrusit(*this, "cmdZrusit"),
      txtNazevKce(*this, "txtNazevKce"),
      txtAlfaI(*this, "txtAlfaI"),
      txtAlfaE(*this, "txtAlfaE"),
      CMDialog1(*this, "CMDialog1"),
      separator_(separator),
      services_(std::move(services)) {
  // The tab counts come first because LoadResistanceFormTexts gives captions to tabs up to index 1
  // of SSTab1 and index 2 of SSTab2.
  SSTab1.setTabs(2);
  SSTab2.setTabs(3);
  vbf::applyLayout(*this, kThermalResistanceLayout);
  for (vbf::TextBox* hidden : {&txtNazevKce, &txtAlfaI, &txtAlfaE}) hidden->setVisible(false);
  vbf::SetFlatBorder(cmdHestu);
  vbf::SetFlatBorder(cmdCatal);
  LoadResistanceFormTexts();
  // Judged by the displayed text, not by the unrounded R: "0", "0,00" and the negative
  // kCancelledResult all leave OK disabled.
  lblK.Change += [this] { cmdOK.setEnabled(common::TextToNumber(lblK.caption(), separator_) > 0); };
  lblK.setCaption("0");
  // Set directly, so the starting state does not depend on whether the caption above raised
  // Change.
  cmdOK.setEnabled(false);
  for (int i = 0; i < kResistanceLayerCount; ++i) wireRow(i);
  wireSpaceFields();
  optTyp[0].setValue(true);
  optStrecha[0].setValue(true);
  // Matches the preselected kind 0: as after chooseSpaceKind, the tab of the chosen kind is the
  // one left enabled.
  SSTab2.setTabEnabled(1, false);
  SSTab2.setTabEnabled(2, false);
  cmdVypocet.Click += [this] { Calculate(); };
  // Hides without unloading, so lblK still holds the accepted R when the caller reads it.
  cmdOK.Click += [this] { hide(); };
  cmdZrusit.setCancel(true);
  cmdZrusit.Click += [this] {
    lblK.setCaption(kCancelledResult);
    hide();
  };
  QueryUnload += [this](bool&) {
    // Closing a visible window is a cancel. After cmdOK the window is already hidden, so the later
    // unload leaves the accepted R in lblK.
    if (visible()) lblK.setCaption(kCancelledResult);
  };
  setTabOrder();
  cmdCatal.Click += [this] { fromConstructionCatalogue(); };
  cmdHestu.Click += [this] { importComposition(); };
  // Kept for the look of the window; they have nothing to do.
  for (vbf::CommandButton* idle : {&cmdOpen, &cmdSave, &cmdDelete}) idle->Click += [] {};
}

void frmOdpor::LoadResistanceFormTexts() {
  using common::str;
  setCaption(str(1248));
  Label1.setCaption(str(1249));
  const std::string heads[] = {str(1158), str(1159), "D [m]", str(1160)};
  for (int i = 0; i < 4; ++i) lblHead[i].setCaption(heads[i]);
  for (int i = 0; i < kResistanceLayerCount; ++i) {
    chkVrstva[i].setCaption(std::to_string(i + 1));
    cmdKatalog[i].setCaption(str(98));
    cmdLambda[i].setCaption("...");
    cmdLambda[i].setToolTipText(str(6439));
    vbf::SetFlatBorder(cmdLambda[i]);
    vbf::SetFlatBorder(cmdKatalog[i]);
  }
  cmdVypocet.setCaption(str(1250));
  lblKCap.setCaption(str(1251));
  cmdOK.setCaption(str(1155));
  cmdZrusit.setCaption(str(25));
  SSTab1.setTabCaption(0, str(1403));
  SSTab1.setTabCaption(1, str(1404));
  fraTyp.setCaption(str(1405));
  // Consecutive string numbers go to consecutive options: 1406 to optTyp[0], 1408 to optTyp[2].
  // The other loops with a base number plus i work the same way.
  for (int i = 0; i < 3; ++i) optTyp[i].setCaption(str(1406 + i));
  for (int i = 0; i < 3; ++i) SSTab2.setTabCaption(i, str(1409 + i));
  fraStrecha.setCaption(str(1412));
  for (int i = 0; i < 4; ++i) optStrecha[i].setCaption(str(1413 + i));
  lblSpace[0].setCaption(str(1417));
  lblSpace[1].setCaption(str(1418));
  lblSpace[2].setCaption(str(8315));
  const char* units[] = {"m2", "m2", "m3"};
  for (int i = 0; i < 3; ++i) lblSpaceUnit[i].setCaption(units[i]);
  lblSpaceNote.setCaption(str(8316));
  for (int i = 0; i < 3; ++i) lblNote[i].setCaption(str(1419 + i));
  lblDelta.setCaption(str(8016));
  lblDeltaNote.setCaption(str(8017));
  lblDeltaUnit.setCaption("m2K/W");
  lblKUnit.setCaption("m2K/W");
  cmdCatal.setCaption(str(15527));
  cmdHestu.setCaption(str(8886));
  cmdOpen.setCaption(str(8977));
  cmdSave.setCaption(str(8976));
  cmdDelete.setCaption(str(10053));
}

// Row by row from the include flag to the catalogue button, then the buttons below the table, the
// reduction, the calculation and the exit buttons, then the unheated space. The buttons that have
// nothing to do come last, so that they never stand between the fields of a row.
void frmOdpor::setTabOrder() {
  std::vector<vbf::Control*> order;
  for (int i = 0; i < kResistanceLayerCount; ++i)
    order.insert(order.end(), {&chkVrstva[i], &txtJmeno[i], &txtD[i], &txtLa[i], &cmdLambda[i], &cmdKatalog[i]});
  order.insert(order.end(), {&cmdHestu, &cmdCatal, &txtDelta, &cmdVypocet, &cmdOK, &cmdZrusit});
  for (int i = 0; i < 3; ++i) order.push_back(&optTyp[i]);
  for (int i = 0; i < 4; ++i) order.push_back(&optStrecha[i]);
  order.insert(order.end(), {&txtAu, &txtAi, &txtV, &cmdOpen, &cmdSave, &cmdDelete});
  // The position in the vector becomes the tab index: 15 rows of 6 controls take 0 to 89, so
  // cmdHestu gets 90.
  for (std::size_t i = 0; i < order.size(); ++i) order[i]->setTabIndex(static_cast<int>(i));
}

void frmOdpor::wireRow(int i) {
  vbf::Host& host = runtime().host();
  const char sep = separator_;
  // The include flag decides whether the row counts towards R, so a click drops the shown result
  // as well as repainting the row.
  chkVrstva[i].Click += [this, i] {
    showRowColours(i);
    invalidate();
  };
  showRowColours(i);
  // A thickness above 10 m is cut to 10, so a typed 12,5 becomes "10,0000". The separator is
  // captured by value, which keeps the formatter independent of this.
  WireNumberField(host, txtD[i], sep,
                  {true, [sep](float d) { return common::FormatNumberMask(d >= 10 ? 10 : d, "0.0000#", sep); }});
  // No upper limit here. The mask keeps at least three decimals and at most four: 0,04 becomes
  // "0,040" and 0,0425 stays as typed.
  WireNumberField(host, txtLa[i], sep,
                  {true, [sep](float l) { return common::FormatNumberMask(l, "####0.000#", sep); }});
  for (vbf::TextBox* box : {&txtD[i], &txtLa[i]}) box->Change += [this] { invalidate(); };
  SelectAllOnFocus(txtJmeno[i]);
  txtJmeno[i].KeyPress += [&host](int& key) {
    if (key == vbf::key::Return) key = 0;
    // Stops a comma while it is being typed. Pasted or assigned text does not come this way, which
    // is why checkName looks again when the field loses focus.
    if (key == ',') {
      host.beep();
      key = 0;
    }
  };
  txtJmeno[i].LostFocus += [this, i] { checkName(txtJmeno[i]); };
  chkVrstva[i].KeyPress += [](int& key) {
    if (key == vbf::key::Return) key = 0;
  };
  // The row count is added before the modulo so that row 0 yields 14 and not -1; the next row
  // after 14 is 0. The keyboard walk is therefore a closed ring.
  const int previous = (i + kResistanceLayerCount - 1) % kResistanceLayerCount;
  const int next = (i + 1) % kResistanceLayerCount;
  // The second argument is where the walk goes forwards, the third where it goes back. Return in
  // the last txtLa leads to the first chkVrstva, and Ctrl+Left leads back.
  WireFocusWalk(chkVrstva[i], txtJmeno[i], txtLa[previous]);
  WireFocusWalk(txtJmeno[i], txtD[i], chkVrstva[i]);
  WireFocusWalk(txtD[i], txtLa[i], txtJmeno[i]);
  WireFocusWalk(txtLa[i], chkVrstva[next], txtD[i]);
  cmdKatalog[i].Click += [this, i] { fromMaterialCatalogue(i); };
  cmdLambda[i].Click += [this, i] { fromConductivity(i); };
}

void frmOdpor::wireSpaceFields() {
  const char sep = separator_;
  for (vbf::TextBox* box : {&txtAi, &txtAu, &txtV}) {
    WireNumberField(runtime().host(), *box, sep,
                    {false, [sep](float v) { return common::FormatNumberMask(v, "#####0.00##", sep); }});
    box->Change += [this] { invalidate(); };
  }
  // A negative reduction becomes 0, so "-0,2" turns into "0" and ΔR cannot raise the result
  // through this field.
  WireNumberField(runtime().host(), txtDelta, sep,
                  {false, [sep](float v) { return common::PlainNumberText(v < 0 ? 0 : v, sep); }});
  txtDelta.Change += [this] { invalidate(); };
  for (int i = 0; i < 3; ++i) optTyp[i].Click += [this] { chooseSpaceKind(); };
  for (int i = 0; i < 4; ++i) optStrecha[i].Click += [this] { invalidate(); };
}

// Shows the SSTab2 page that belongs to the chosen kind and locks the other two, so the visible
// inputs match the option. The old result is dropped first because the kind is an input of R.
void frmOdpor::chooseSpaceKind() {
  invalidate();
  int kind = 0;
  for (int i = 0; i < 3; ++i)
    if (optTyp[i].value()) kind = i;
  // All pages are enabled before the switch so that setTab never targets a disabled one; the last
  // loop then locks all but the chosen page.
  for (int t = 0; t < 3; ++t) SSTab2.setTabEnabled(t, true);
  SSTab2.setTab(kind);
  for (int t = 0; t < 3; ++t) SSTab2.setTabEnabled(t, t == kind);
}

void frmOdpor::showRowColours(int i) {
  const vbf::Color colour = chkVrstva[i].value() == 1 ? kIncludedRowColor : kExcludedRowColor;
  for (vbf::TextBox* box : {&txtJmeno[i], &txtD[i], &txtLa[i]}) box->setBackColor(colour);
}

// Trims the name and keeps the part before the first comma, after a message: "Omítka, vápenná"
// becomes "Omítka".
void frmOdpor::checkName(vbf::TextBox& box) {
  std::string name(platform::text::trim_blanks(box.text()));
  const std::size_t comma = name.find(',');
  if (comma != std::string::npos) {
    runtime().host().beep();
    runtime().host().msgBox("Název nesmí obsahovat čárku!", vbf::MsgButtons::OK, vbf::MsgIcon::Information,
                            common::str(167));
    name.resize(comma);
  }
  // Written back only when something was removed, so a correct name causes no needless change of
  // the field.
  if (name != box.text()) box.setText(name);
}

float frmOdpor::number(const vbf::TextBox& box) const { return common::TextToNumber(box.text(), separator_); }

std::string frmOdpor::fixed(std::string text) const {
  common::FixDecimalSeparator(text, separator_);
  return text;
}

// Collects the raw inputs without judging them; CalculateResistance reports bad ones through
// inputError. Areas, volume and roof kind are read whatever kind of space is chosen.
ThermalResistanceInput frmOdpor::GatherInput() const {
  ThermalResistanceInput in;
  for (int i = 0; i < kResistanceLayerCount; ++i) {
    in.layers[i].included = chkVrstva[i].value() == 1;
    // Unfinished text in such a row therefore cannot cause an input error.
    if (!in.layers[i].included) continue;  // rows that are not included are not read
    in.layers[i].d = number(txtD[i]);
    in.layers[i].lambda = number(txtLa[i]);
  }
  for (int i = 0; i < 3; ++i)
    if (optTyp[i].value()) in.space = static_cast<UnheatedSpaceKind>(i);
  for (int i = 0; i < 4; ++i)
    if (optStrecha[i].value()) in.roofKind = i;
  in.ai = number(txtAi);
  // txtAu is the field that lblSpace[0] labels Ae, hence the differing names.
  in.ae = number(txtAu);
  in.volume = number(txtV);
  in.deltaR = number(txtDelta);
  return in;
}

void frmOdpor::Calculate() {
  const ThermalResistanceResult r = CalculateResistance(GatherInput());
  if (r.inputError) {
    runtime().host().beep();
    runtime().host().msgBox("Chyba v zadání tloušťky nebo součinitele tep. vodivosti.", vbf::MsgButtons::OK,
                            vbf::MsgIcon::Exclamation, common::str(28));
    // lblK is not written on an error. The edit that led here has already put it back to "0", so
    // OK stays disabled.
    return;
  }
  // Two decimals are always shown and a third when needed: 3.1 gives "3,10" and 3.225 gives
  // "3,225". The caption change also enables OK when the value is above 0.
  lblK.setCaption(common::FormatNumberMask(r.r, "###0.00#", separator_));
}

// Excludes every row and empties its name. The argument is the text left in the number fields: the
// construction catalogue passes "", the composition import "0".
void frmOdpor::ClearRows(const char* number) {
  for (int i = 0; i < kResistanceLayerCount; ++i) SetRow(i, false, "", number, number);
}

// Puts the texts in as they are, without the formatting of a typed entry, so the caller must
// supply numbers that already use separator_.
void frmOdpor::SetRow(int row, bool included, const std::string& name, const std::string& d,
                      const std::string& lambda) {
  chkVrstva[row].setValue(included ? 1 : 0);
  // Colour and result are updated here explicitly, so the row is right whether or not setting the
  // flag raises Click.
  showRowColours(row);
  invalidate();
  txtJmeno[row].setText(name);
  txtD[row].setText(d);
  txtLa[row].setText(lambda);
}

// Owns the window for one modal run and returns a copy of its result, so nothing refers to the
// window afterwards. The text carries the caller's separator, for example "1.00" with a point.
std::optional<std::string> AskThermalResistance(vbf::Runtime& rt, char separator, ResistanceCalculatorServices services,
                                                const std::function<void(frmOdpor&)>& prepare,
                                                shell::ShellState* state) {
  frmOdpor window(rt, separator, std::move(services));
  RememberPosition(window, "frmOdpor", state);
  // Runs before the window is shown, while its fields can still be preset unseen.
  if (prepare) prepare(window);
  window.show(true);
  std::optional<std::string> result;
  // A window that is no longer loaded counts as cancelled, and its caption is not consulted.
  if (window.loaded() && window.lblK.caption() != kCancelledResult) {
    std::string text = window.lblK.caption();
    common::FixDecimalSeparator(text, separator);
    result = text;
  }
  // Comes after the text has been copied, since this ends the window.
  if (window.loaded()) window.unload();
  return result;
}

}  // namespace calculators
