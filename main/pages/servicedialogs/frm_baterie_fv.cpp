/*
 * Lets the user edit how unused PV electricity is stored and hands the answer back as twelve
 * texts. EditPvStorage is the way in: it builds the form, puts the stored texts into the controls,
 * shows the window and reads the controls again only if OK was pressed. While the window is open
 * the controls themselves hold the values. One table describes the ten number fields, and its row
 * order ties together the fields, their captions and the stored cells. The storage choice goes
 * through ApplyMode, which decides which tab can be reached.
 */
#include "main/pages/servicedialogs/frm_baterie_fv.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/number_mask.h"
#include "common/string_table.h"
#include "main/calculators/calculator_fields.h"
#include "main/dialogs/field_help.h"
#include "common/placement/window_placement.h"
#include "main/pages/servicedialogs/form_layouts.h"
#include "main/pages/servicedialogs/storage_fields.h"
#include "main/pages/servicedialogs/tank_calculator.h"
#include "main/shell/shell_state.h"
#include "main/taskstore/text_helpers.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"
#include "platform/text/fixed_text.h"

namespace servicedialogs {
namespace {

using common::str;

// The difference of 135 twips is exactly the width of the cmdNumber button, which the layout puts
// over the right end of the field (645 + 135 = 780). At the marked width the field ends where the
// button begins, so these two values must change together with the layout.
constexpr vbf::Twips kNormalWidth = 780, kMarkedWidth = 645;
// Indexes into txtNumber: the calculator is started with the text of field 9 and its result goes
// into field 7.
constexpr int kCapacityField = 7, kVolumeField = 9;
constexpr int kLastBatteryField = 6, kLastTankField = 8;

// Two separate kinds of bounds: lower and upper are handed on as limits and change nothing here,
// while least and most alter the value itself. In the first row 0 is below the usual 0.01 but is
// not corrected, as least is 0.
struct BatteryField {
  int label;
  const char* unit;
  const char* pattern;  // when left and when shown
  float lower, upper;   // usual limits
  int phrase;
  int tag;
  float least;          // corrected up to this
  float most;           // corrected down to this (0: no upper correction)
};
// Row i describes txtNumber(i), whose caption is Label2(i + 1) and whose stored text is cells[i +
// 2]. Moving a row therefore moves the meaning of stored data too, and the index constants above
// have to follow.
constexpr BatteryField kFields[] = {
    {15759, "Ah", "########0.0##", 0.01f, 10000, 15767, 455, 0, 0},
    {15760, "V", "########0.0##", 0.01f, 10000, 15768, 456, 0, 0},
    {15761, "%", "########0.0##", 0, 100, 15769, 457, 0, 100},
    {15765, "", "########0", 1, 100, 15770, 458, 1, 0},
    {15762, "%", "########0.0##", 0, 100, 15771, 459, 0, 100},
    {15763, "%", "########0.0##", 0, 100, 15772, 460, 0, 100},
    {15764, "%", "########0.0##", 0, 100, 15773, 461, 0, 100},
    {19835, "", "########0.000", 0, 1000000, 19819, 855, 0, 0},
    {19836, "%", "########0.0##", 0, 100, 19837, 857, 0, 0},
    {19838, "l", "########0.0##", 0, 1000000, 8290, 858, 0, 0},
};

}  // namespace

// Controls given &SSTab1 live on the tabs, the others on the form itself. lblUnit has no members 3
// and 7, so it must be asked with exists() before it is indexed.
frmBaterieFV::frmBaterieFV(vbf::Runtime& rt, char separator, shell::ShellState* shell)
    : vbf::Form(rt, "frmBaterieFV"), cmbTyp(*this, "cmbTyp"), SSTab1(*this, "SSTab1"), SSPanel2(*this, "SSPanel2"),
      Shape3(*this, "Shape3"), Shape5(*this, "Shape5"), txtString(*this, "txtString", &SSTab1),
      txtNumber(*this, "txtNumber", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, &SSTab1),
      cmdNumber(*this, "cmdNumber", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, &SSTab1),
      Label1(*this, "Label1", {0, 1}), Label2(*this, "Label2", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, &SSTab1),
      lblUnit(*this, "lblUnit", {0, 1, 2, 4, 5, 6, 8, 9}, &SSTab1), cmdPomVyp(*this, "cmdPomVyp", &SSTab1),
      cmdOK(*this, "cmdOK"), separator_(separator), shell_(shell) {
  SSTab1.setTabs(2);
  SSTab1.tabsPerRow = 2;
  vbf::applyLayout(*this, kPvStorageLayout);
  setControlBox(false);  // left through its OK button only: every closing hands the values back
  dialogs::WireDialogFieldHelp(*this, shell);  // F1 anywhere: the focused field's help
  setCaption(str(19603));
  Label1[0].setCaption(str(19602));
  Label1[1].setCaption(str(19831));
  Label2[0].setCaption(str(15758));
  SSTab1.setTabCaption(0, str(20273));
  SSTab1.setTabCaption(1, str(20274));
  // Only the five ways of storage can be chosen: a typed text would leave no code to store.
  cmbTyp.setStyle(vbf::ComboStyle::DropDownList);
  // The position in the list is the stored code and the number ApplyMode tests, so the order of
  // these five items is fixed: 0 stores nothing, 4 is the last one.
  for (int item : {19832, 19833, 19834, 20271, 20272}) cmbTyp.addItem(str(item));
  cmbTyp.setTag("859");
  txtString.setTag("454");
  // Replaces the designed height of the frame with one worked out for the dpi of the screen, which
  // is read when the form loads.
  Load += [this] { Shape5.setHeight(placement::FrameShapeHeight(runtime().host().screen().dpi)); };
  vbf::SetFlatBorder(cmdPomVyp);
  cmdPomVyp.setCaption("kWh");
  cmdPomVyp.setToolTipText(str(681));
  cmdOK.setCaption(str(24));
  for (int i = 0; i < 10; ++i) {
    const BatteryField& f = kFields[i];
    Label2[1 + i].setCaption(str(f.label));
    if (lblUnit.exists(i)) lblUnit[i].setCaption(f.unit);
    txtNumber[i].setTag(std::to_string(f.tag));
    StorageFieldRules rules;
    // Raises first, then lowers. With least 0 and most 100 an entry of 130 becomes 100 and -5
    // becomes 0; with least 1 and most 0 an entry of 0 becomes 1, but 150 stays 150.
    rules.correct = [f](float v) {
      v = std::max(v, f.least);
      return f.most > 0 ? std::min(v, f.most) : v;
    };
    rules.pattern = f.pattern;
    rules.swallowEnter = true;  // never typed into the number
    // Enter moves on, except in the last field of each tab, where it does nothing.
    if (i != kLastBatteryField && i != kLastTankField) EnterMovesOn(*this, txtNumber[i]);
    rules.limits = pages::FieldLimits{f.lower, f.upper, str(f.phrase)};
    WireStorageField(*this, txtNumber[i], &cmdNumber[i], separator_, shell_, std::move(rules), kNormalWidth,
                     kMarkedWidth);
  }
  calculators::SelectAllOnFocus(txtString);
  // Setting key to 0 discards the character. This sees typed characters only; a comma that arrives
  // by pasting is cut off in leaveDesignation.
  txtString.KeyPress += [this](int& key) {
    if (key == '{' || key == ',' || key == '}' || key == '\\') {
      runtime().host().beep();
      key = 0;
    }
  };
  EnterMovesOn(*this, txtString);
  const auto strip = [this] {  // a control character pasted or typed does not stay; the caret stays put
    const std::string& text = txtString.text();
    const std::string clean = taskstore::StripControlChars(text);
    if (clean == text) return;
    // Clamped to the text so that substr below cannot be asked to start or end outside it.
    const auto caret = static_cast<std::size_t>(std::clamp(txtString.selStart(), 0, static_cast<int>(text.size())));
    // The new caret is the length of what remains of the text before the old one: with the caret
    // at 3 and one control character ahead of it, it becomes 2. It is measured before setText
    // replaces the text.
    const std::size_t before = taskstore::StripControlChars(std::string_view(text).substr(0, caret)).size();
    txtString.setText(clean);
    txtString.setSelStart(static_cast<int>(before));
  };
  txtString.KeyUp += [strip](int&, int) { strip(); };
  txtString.MouseUp += [strip](int, int, vbf::Twips, vbf::Twips) { strip(); };
  txtString.LostFocus += [this] { leaveDesignation(); };
  cmbTyp.Click += [this] { ApplyMode(); };
  cmdPomVyp.Click += [this] { CalculateCapacity(); };
  cmdOK.Click += [this] {
    // The form is only hidden, not unloaded, because EditPvStorage still has to read the controls.
    accepted_ = true;
    hide();
  };
  // The tab order follows the rows: the choice, the batteries' fields, the tank's fields, OK.
  std::vector<vbf::Control*> order{&cmbTyp, &txtString};
  // The calculator button follows its own field, which gives the indexes 0 choice, 1 designation,
  // 2 to 9 fields 0 to 7, 10 the button, 11 and 12 the last two fields, 13 OK.
  for (int i = 0; i < 10; ++i) {
    order.push_back(&txtNumber[i]);
    if (i == kCapacityField) order.push_back(&cmdPomVyp);
  }
  order.push_back(&cmdOK);
  for (std::size_t k = 0; k < order.size(); ++k) order[k]->setTabIndex(static_cast<int>(k));
  if (shell_ != nullptr) calculators::RememberPosition(*this, "frmBaterieFV", shell_);
  // Comes after the Click handler is attached, so that a click raised by this selection already
  // reaches ApplyMode.
  cmbTyp.setListIndex(0);
}

// An index outside 1 to 4, including -1 for no selection, counts as storing nothing. Exactly one
// of SSPanel2 and SSTab1 is visible afterwards, as both occupy the same rectangle.
void frmBaterieFV::ApplyMode() {
  const int mode = cmbTyp.listIndex();
  const bool none = mode <= 0 || mode > 4;
  SSPanel2.setVisible(none);
  SSTab1.setVisible(!none);
  Shape3.setVisible(!none);
  if (none) return;
  if (mode == 1 || mode == 2) {
    // Mode 1 leads to tab 0 and mode 2 to tab 1. The wanted tab is enabled before the other is
    // disabled, so there is always one that can be selected.
    const int shown = mode - 1;
    SSTab1.setTabEnabled(shown, true);
    SSTab1.setTabEnabled(1 - shown, false);
    SSTab1.setTab(shown);
  } else {
    // Both storages take part in modes 3 and 4; the tab selected before stays in front.
    SSTab1.setTabEnabled(0, true);
    SSTab1.setTabEnabled(1, true);
  }
}

// Keeps only what stands before the first comma, so "Bat A, 200" becomes "Bat A" after a message.
// The text is written back only if it changed.
void frmBaterieFV::leaveDesignation() {
  std::string text(platform::text::trim_blanks(txtString.text()));
  if (const auto comma = text.find(','); comma != std::string::npos) {
    runtime().host().beep();
    runtime().host().msgBox(str(835), vbf::MsgButtons::OK, vbf::MsgIcon::Information, str(167));
    text = std::string(platform::text::trim_blanks(text.substr(0, comma)));
  }
  if (text != txtString.text()) txtString.setText(text);
}

// Without a result from the calculator the capacity keeps its text.
void frmBaterieFV::CalculateCapacity() {
  frmKapacitaNadrze calculator(runtime(), separator_);
  if (const auto result = AskTankCalculator(calculator, txtNumber[kVolumeField].text(), "#########0.000", shell_))
    txtNumber[kCapacityField].setText(*result);
}

// cells[0] is the mode, cells[1] the designation and cells[2] to cells[11] the ten numbers in the
// order of txtNumber.
PvStorage EditPvStorage(vbf::Runtime& rt, char separator, shell::ShellState* shell, const PvStorage& stored) {
  frmBaterieFV dialog(rt, separator, shell);
  const long mode = std::lround(ReadNumberText(stored.cells[0], separator));
  // A stored mode the list does not have leaves the list as it is.
  if (mode >= 0 && mode < dialog.cmbTyp.listCount()) dialog.cmbTyp.setListIndex(static_cast<int>(mode));
  dialog.txtString.setText(std::string(platform::text::trim_blanks(stored.cells[1])));
  for (int i = 0; i < 10; ++i)
    dialog.txtNumber[i].setText(common::FormatNumberMask(ReadNumberText(stored.cells[static_cast<std::size_t>(i + 2)], separator),
                                                         kFields[i].pattern, separator));
  dialog.show(true);
  // Starting from the stored texts means that an unaccepted dialog returns them exactly as they
  // came, without the reformatting done for display.
  PvStorage result = stored;
  if (dialog.accepted()) {
    result.cells[0] = std::to_string(dialog.cmbTyp.listIndex());
    result.cells[1] = std::string(platform::text::trim_blanks(dialog.txtString.text()));
    // All ten fields are taken back whatever the mode, so the parameters of a storage not chosen
    // now are kept for later.
    for (int i = 0; i < 10; ++i) result.cells[static_cast<std::size_t>(i + 2)] = dialog.txtNumber[i].text();
  }
  // After OK the form is hidden but still loaded, so it is unloaded here, once its texts have been
  // read.
  if (dialog.loaded()) (void)dialog.unload();
  return result;
}

}  // namespace servicedialogs
