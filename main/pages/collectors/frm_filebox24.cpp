// frm_filebox24.cpp: the collector page's controls, texts, help keys and field wiring.
#include "main/pages/collectors/frm_filebox24.h"

#include <utility>

#include "common/number_text.h"
#include "main/ui/list_frames.h"
#include "common/string_table.h"
#include "main/pages/collectors/collector_page_fields.h"
#include "main/pages/collectors/form_layouts.h"
#include "main/shell/window_placement.h"
#include "main/taskstore/text_helpers.h"
#include "main/ui/field_keys.h"
#include "main/ui/solar_page_fields.h"
#include "main/ui/solar_page_closing.h"
#include "main/ui/number_pattern.h"
#include "platform/forms/focus.h"
#include "platform/forms/runtime.h"
#include "platform/text/fixed_text.h"

namespace pages {
namespace {

using common::str;

constexpr int kEnter = 13;

// A caption comes from the string table when text is not 0; otherwise unit is shown literally.
struct LabelText {
  int index;
  int text;
  std::string_view unit = {};
};
constexpr LabelText kLabels[] = {
    {25, 16622}, {11, 16623}, {10, 0, "m2"}, {37, 16624}, {13, 16629}, {14, 16630}, {15, 0, "W/(m2K)"},
    {16, 16631}, {12, 0, "W/(m2.K2)"}, {39, 16636}, {18, 16632}, {19, 16635}, {52, 16636}, {40, 16632},
    {41, 16635}, {26, 16640}, {27, 16641}, {28, 0, "st"}, {30, 16642}, {29, 0, "st"}, {17, 16643},
    {35, 15631}, {55, 16645}, {53, 0, "C"}, {34, 16644}, {54, 16657}, {56, 16658}, {57, 16660},
    {58, 0, "0 h"}, {59, 0, "8760 h"}, {60, 16659},
};
constexpr int kFieldLabels[] = {25, 11, 37, 13, 14, 16, 26, 27, 30, 17, 35, 55, 34};


}  // namespace

PageTraits frmFilebox24::Traits() {
  return SolarPageTraits("FB24", common::records::CollectorSystemRecordLayout::kLength, 9330, 1400);
}

// The number lists fix which indices exist in each control array, with gaps in Label2, so a label
// used in kLabels or kFieldLabels must be listed here too. SSPanel4 has to be constructed before
// the controls that take it as their container.
frmFilebox24::frmFilebox24(vbf::Runtime& rt, PageServices& services, CollectorPageContext context)
    : DataPage(rt, "frmFilebox24", services, Traits()),
      Frame1(*this, "Frame1"), Frame2(*this, "Frame2"), Frame5(*this, "Frame5"), SSTab1(*this, "SSTab1"),
      Label2(*this, "Label2", {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 25, 26, 27, 28, 29, 30, 34, 35, 37, 39, 40, 41,
                               52, 53, 54, 55, 56, 57, 58, 59, 60}),
      lblUhelKL(*this, "lblUhelKL", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}),
      lblUhelKT(*this, "lblUhelKT", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), Label23(*this, "Label23"),
      cmbTypPanelu(*this, "cmbTypPanelu"), txtNumber(*this, "txtNumber", {2, 3, 4, 5, 6, 7, 8, 9, 10}),
      txtKL(*this, "txtKL", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), txtKT(*this, "txtKT", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}),
      cmdNumber(*this, "cmdNumber", {2, 3, 4, 5, 6, 7, 8, 9, 10}),
      cmdKL(*this, "cmdKL", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), cmdKT(*this, "cmdKT", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}),
      cmbTypKolektoru(*this, "cmbTypKolektoru"), cmbZadaniKL(*this, "cmbZadaniKL"), cmbZadaniKT(*this, "cmbZadaniKT"),
      cmbOrientace(*this, "cmbOrientace"), cmbStineni(*this, "cmbStineni"),
      Shape5(*this, "Shape5", {0, 1, 2, 3, 4, 5}), pctKL(*this, "pctKL"),
      pctKT(*this, "pctKT"), SSPanel4(*this, "SSPanel4"), pctProdukce(*this, "pctProdukce", &SSPanel4),
      lblNazev(*this, "lblNazev", &SSPanel4), lblProd(*this, "lblProd", &SSPanel4),
      ProgressBar1(*this, "ProgressBar1", &SSPanel4), context_(std::move(context)) {
  SSTab1.setTabs(2);
  SSTab1.tabsPerRow = 2;
  // They have to belong to the panel to disappear with it when it is hidden below.
  for (int i : {54, 56, 57, 58, 59, 60}) Label2[i].setContainer(&SSPanel4);  // the production run's captions
  vbf::applyLayout(*this, kCollectorPageLayout);
  SSPanel4.setVisible(false);
  SetToolGlyphs(skeleton());  // the page has no image list
  AddSolarPageToolsMenu(*this);
  for (auto* hidden : {&skeleton().ToolFirst, &skeleton().ToolLast, &skeleton().ToolMove}) hidden->setVisible(false);
  HideFieldWarnings();
  for (int k = 0; k < 10; ++k) {
    HideNumberWarning(txtKL[k], cmdKL[k]);
    HideNumberWarning(txtKT[k], cmdKT[k]);
  }
  // Tab and Enter go down each frame as it reads, then through the modifier tabs: in the order the
  // controls are made every number box would come before the lists, and Enter in a list would skip the
  // boxes below it.
  TabOrderByRows(*this, {{&cmbTypPanelu, &cmbTypKolektoru, &txtNumber[2], &txtNumber[3], &txtNumber[4], &txtNumber[5]},
                         {&cmbOrientace, &txtNumber[6], &txtNumber[7], &cmbStineni, &txtNumber[9], &txtNumber[8],
                          &txtNumber[10]},
                         {&cmbZadaniKL, &txtKL[0], &txtKL[1], &txtKL[2], &txtKL[3], &txtKL[4], &txtKL[5], &txtKL[6],
                          &txtKL[7], &txtKL[8], &txtKL[9]},
                         {&cmbZadaniKT, &txtKT[0], &txtKT[1], &txtKT[2], &txtKT[3], &txtKT[4], &txtKT[5], &txtKT[6],
                          &txtKT[7], &txtKT[8], &txtKT[9]}});
  wireFields();
  loadTexts();  // the lists' defaults run their rules over the wired fields
  // The frames are fitted at Load rather than here, with the screen resolution read at that
  // moment.
  Load += [this] { fitFramesToScreen(runtime().host().screen().dpi); };
  // ClosePage decides whether the page may close; its false keeps the page open.
  WireZoneSolarPageLifecycle(*this, context_.zonePage, 16620, zone_, [this] { return ClosePage(); });
}

// Gives the controls their captions, list entries, defaults and help keys. Each list is filled
// before its default is selected, and the selection already runs the Click rules, so the order of
// the lists below matters.
void frmFilebox24::loadTexts() {
  for (const LabelText& l : kLabels) Label2[l.index].setCaption(l.text != 0 ? str(l.text) : std::string(l.unit));
  for (int i : kFieldLabels) Label2[i].setAlignment(1);
  for (int k = 0; k < 10; ++k) {
    lblUhelKL[k].setCaption(std::to_string(10 * k) + " °");
    lblUhelKT[k].setCaption(std::to_string(10 * k) + " °");
    lblUhelKL[k].setAlignment(2);
    lblUhelKT[k].setAlignment(2);
    cmdKL[k].setCaption("!");
    cmdKT[k].setCaption("!");
  }
  for (int i = kFirstNumber; i <= kLastNumber; ++i) cmdNumber[i].setCaption("!");
  Label23.setCaption(str(18942));
  Frame2.setCaption(str(16621));
  Frame5.setCaption(str(16647));
  Frame1.setCaption(str(19601));
  skeleton().list.setToolTipText(str(18943));
  // The first column takes alignment 0, the others 1.
  for (int id : {18944, 1339, 18387, 17028, 18945}) skeleton().list.addColumn(str(id), 1000, id == 18944 ? 0 : 1);
  LoadOverviewListMarks(kSolarListMarks);
  // cmbTypPanelu is left out because its text may be typed freely, not just picked from the
  // presets.
  for (vbf::ComboBox* list : {&cmbTypKolektoru, &cmbZadaniKL, &cmbZadaniKT, &cmbOrientace, &cmbStineni})
    list->setStyle(vbf::ComboStyle::DropDownList);
  FillChoiceList(cmbTypKolektoru, {16625, 16626, 16627, 16628});
  SelectChoice(cmbTypKolektoru, 0);
  // Index 1 is the entry that derives the curve from the 50° value; the Change handler and
  // checkValueAt50 test for that number.
  FillChoiceList(cmbZadaniKL, {16637, 16638, 16639});
  SelectChoice(cmbZadaniKL, 0);
  // One entry fewer than the longitudinal list: text 16639 is index 1 here but index 2 there, so
  // the two lists cannot share index tests.
  FillChoiceList(cmbZadaniKT, {16637, 16639});
  SelectChoice(cmbZadaniKT, 0);
  // ApplyOrientationChoice receives the bare index, so the order of these ten entries is part of
  // its contract.
  FillChoiceList(cmbOrientace, {1306, 946, 1308, 947, 1310, 949, 1312, 948, 945, 15619});
  SelectChoice(cmbOrientace, 2);
  FillChoiceList(cmbStineni, {15628, 15629, 15630});
  SelectChoice(cmbStineni, 0);
  cmbOrientace.setDropDownRows(10);
  // Twenty rows let all 17 presets show without scrolling.
  cmbTypPanelu.setDropDownRows(20);
  // Cleared first so that loading the texts again would not double the presets.
  cmbTypPanelu.clear();
  for (const collectors::CollectorPreset& preset : collectors::kCollectorPresets) cmbTypPanelu.addItem(preset.name);
  // Help keys.
  for (const collectors::CollectorNumberField& f : collectors::kCollectorNumberFields)
    txtNumber[f.index].setTag(std::to_string(f.helpKey));
  for (int k = 0; k < 10; ++k) {
    txtKL[k].setTag(std::to_string(collectors::kModifierHelpKey));
    txtKT[k].setTag(std::to_string(collectors::kModifierHelpKey));
  }
  const std::pair<vbf::Control*, int> tags[] = {{&cmbTypPanelu, 510}, {&cmbTypKolektoru, 511}, {&cmbZadaniKL, 512},
                                                {&cmbZadaniKT, 512},  {&cmbOrientace, 422},    {&cmbStineni, 515}};
  for (const auto& [control, key] : tags) control->setTag(std::to_string(key));
}

// The frames drawn round the one-line lists take the height a list has at the screen's resolution,
// centred on their lists.
void frmFilebox24::fitFramesToScreen(int dpi) {
  FitFramesRoundLists({{&Shape5[0], &cmbTypPanelu},
                       {&Shape5[1], &cmbTypKolektoru},
                       {&Shape5[2], &cmbOrientace},
                       {&Shape5[3], &cmbStineni},
                       {&Shape5[4], &cmbZadaniKL},
                       {&Shape5[5], &cmbZadaniKT}},
                      dpi);
}

// Connects each control to its rule. Number boxes follow one pattern: a change hides the warning,
// leaving the box checks the value, and pressing the warning button deals with the rejected one.
void frmFilebox24::wireFields() {
  cmbTypPanelu.Click += [this] {
    ApplyCollectorPreset();
    RefreshCurrentLine();
  };
  // Typed text takes the same path as a picked entry, so a preset's name works whether it is typed
  // or chosen.
  cmbTypPanelu.Change += [this] {
    ApplyCollectorPreset();
    RefreshCurrentLine();
  };
  cmbTypPanelu.GotFocus += [this] {
    cmbTypPanelu.setSelStart(0);
    cmbTypPanelu.setSelLength(static_cast<int>(cmbTypPanelu.text().size()));
  };
  // Refuses these four characters as they are typed: zeroing the key drops the character, and the
  // beep tells the user.
  cmbTypPanelu.KeyPress += [this](int& key) {
    if (key == '{' || key == ',' || key == '}' || key == '\\') {
      runtime().host().beep();
      key = 0;
    }
  };
  cmbTypPanelu.KeyUp += [this](int&, int) {
    const std::string clean = taskstore::StripControlChars(cmbTypPanelu.text());
    // Written back only when something was removed, so an ordinary keystroke leaves the text and
    // the caret alone.
    if (clean != cmbTypPanelu.text()) cmbTypPanelu.setText(clean);
  };
  // KeyPress sees only typed characters, so the finished name is trimmed and cleared of reserved
  // characters once more on leaving.
  cmbTypPanelu.LostFocus += [this] {
    std::string name(platform::text::trim_blanks(cmbTypPanelu.text()));
    (void)taskstore::RemoveReservedChars(runtime().host(), name, true);
    if (name != cmbTypPanelu.text()) cmbTypPanelu.setText(name);
  };
  // Enter acts like Tab in all six lists. Zeroing the code keeps the key from being handled
  // further.
  for (vbf::ComboBox* list : {&cmbTypPanelu, &cmbTypKolektoru, &cmbZadaniKL, &cmbZadaniKT, &cmbOrientace, &cmbStineni})
    list->KeyDown += [this](int& code, int) {
      if (code != kEnter) return;
      code = 0;
      vbf::focusNextControl(*this);
    };
  for (vbf::ComboBox* list : {&cmbTypKolektoru, &cmbZadaniKL, &cmbZadaniKT, &cmbOrientace, &cmbStineni})
    ChoiceFieldKeys(*this, *list);
  cmbTypKolektoru.Click += [this] { ChooseCollectorType(cmbTypKolektoru.listIndex()); };
  cmbZadaniKL.Click += [this] { ChooseLongitudinalEntry(cmbZadaniKL.listIndex()); };
  cmbZadaniKT.Click += [this] { ChooseTransverseEntry(cmbZadaniKT.listIndex()); };
  cmbOrientace.Click += [this] {
    // Each box goes with its caption and its unit label: box 6 with 27 and 28, box 7 with 30 and
    // 29. The label numbers run the other way round in the second group.
    ApplyOrientationChoice(cmbOrientace.listIndex(),
                           {txtNumber[6], Label2[27], Label2[28], txtNumber[7], Label2[30], Label2[29]},
                           services().decimalSeparator());
    RefreshCurrentLine();
  };
  cmbStineni.Click += [this] {
    // Without a selection the factor box keeps its present state.
    if (cmbStineni.listIndex() < 0) return;
    // Field 9 and its caption 35 are open only while shading is entered as a factor.
    const bool factor = cmbStineni.listIndex() == common::records::collector_system::kByShadingFactor;
    txtNumber[9].setEnabled(factor);
    Label2[35].setEnabled(factor);
  };
  for (int i = kFirstNumber; i <= kLastNumber; ++i) {
    vbf::TextBox& box = txtNumber[i];
    if (i == 5 || i == 10)  // Enter stays in the last field of a frame
      box.KeyDown += [](int& code, int) {
        if (code == kEnter) code = 0;
      };
    NumericFieldKeys(*this, box);
    // The handlers go on using f after the loop has ended, so the descriptor returned here must
    // outlive the page.
    const collectors::CollectorNumberField& f = collectors::CollectorNumberFieldOf(i);
    box.Change += [this, i, &f] {
      HideNumberWarning(txtNumber[i], cmdNumber[i]);
      // Only fields flagged in their descriptor redo the current overview line, which spares the
      // others the work on every keystroke.
      if (f.refreshesOverview) RefreshCurrentLine();
    };
    box.LostFocus += [this, i, &f] { LeaveNumberField(*this, txtNumber[i], cmdNumber[i], f.rule); };
    cmdNumber[i].Click += [this, i, &f] { PressNumberWarning(*this, txtNumber[i], cmdNumber[i], f.rule, str(f.nameText)); };
  }
  wireModifiers(txtKL, cmdKL, true);
  wireModifiers(txtKT, cmdKT, false);
}

// Wires the ten boxes of one curve, where k is the angle in tens of degrees. The longitudinal flag
// matters only at k = 5, the 50° value from which the others can be derived. The captured
// references stay valid because the boxes and buttons are members of the page.
void frmFilebox24::wireModifiers(vbf::ControlArray<vbf::TextBox>& fields,
                                 vbf::ControlArray<vbf::CommandButton>& warnings, bool longitudinal) {
  for (int k = 0; k < 10; ++k) {
    vbf::TextBox& box = fields[k];
    vbf::CommandButton& warning = warnings[k];
    // The 90° box closes its tab's order, so Enter stays there.
    if (k == 9)
      box.KeyDown += [](int& code, int) {
        if (code == kEnter) code = 0;
      };
    NumericFieldKeys(*this, box);
    box.Change += [this, &box, &warning, k, longitudinal] {
      HideNumberWarning(box, warning);
      // Derivation comes before the drawing so that the curves show the new values. Element 5 is
      // not among kDerivedElements, so filling the derived boxes does not start another
      // derivation.
      if (longitudinal && k == 5 && cmbZadaniKL.listIndex() == 1) DeriveLongitudinalModifiersFrom50();
      DrawModifierCurves();
      RefreshCurrentLine();
    };
    box.LostFocus += [this, &box, &warning, k, longitudinal] {
      LeaveNumberField(*this, box, warning, collectors::kModifierRule);
      // Runs after the general rule for modifiers, so the stricter limit for derivation judges the
      // text that rule has left in the box.
      if (longitudinal && k == 5) checkValueAt50();
    };
    warning.Click += [this, &box, &warning] {
      PressNumberWarning(*this, box, warning, collectors::kModifierRule, str(collectors::kModifierNameText));
    };
  }
}

// Enforces a lower limit of 0.84 on the 50° value while the curve is derived from it. A value of
// 0.80 brings a beep and a message, and the box is then set to 0.84. Because this waits until the
// box is left, smaller values do reach the derivation during typing, where "0" alone yields no
// curve.
void frmFilebox24::checkValueAt50() {
  // With the help form loaded the check is skipped, so no message box comes up over it.
  if (cmbZadaniKL.listIndex() != 1 || shell::IsFormLoaded(runtime(), "frmHELP")) return;
  // Narrowing to float gives both sides the same rounding, so an entered 0.84 is accepted.
  if (!(static_cast<float>(number(txtKL[5])) < 0.84f)) return;
  vbf::Host& host = runtime().host();
  host.beep();
  host.msgBox(str(16661) + "\r\n" + str(16662) + "\r\n\r\n" + str(16663), vbf::MsgButtons::OK, vbf::MsgIcon::Critical,
              str(28));
  // The new text passes through the box's Change handler, so the other angles and the drawing
  // follow the corrected value: 60° becomes about 0.71 and 70° about 0.45.
  txtKL[5].setText(PatternText(0.84, 2, 3, services().decimalSeparator()));
}

// Reads a box with the separator the page also writes with, so its own formatted values read back
// correctly.
double frmFilebox24::number(const vbf::TextBox& box) const {
  return common::TextToNumber(box.text(), services().decimalSeparator());
}

// Covers only the txtNumber boxes; the constructor hides the warnings of the two modifier curves
// in a loop of its own.
void frmFilebox24::HideFieldWarnings() {
  for (int i = kFirstNumber; i <= kLastNumber; ++i) HideNumberWarning(txtNumber[i], cmdNumber[i]);
}

}  // namespace pages
