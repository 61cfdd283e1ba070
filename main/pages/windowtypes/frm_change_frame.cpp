/*
 * Lets the user pick existing frame, glazing and edge values and enter a replacement for each,
 * plus an optional new g that depends on the first row. A row starts disabled and is opened by
 * OfferRow; choosing an entry in its list then opens the new-value field, and leaving that field
 * tidies the number and may mark it as out of limits. A positive new value in one of the six rows
 * enables the change button. The answer ends up in the caption of Label1[4], after which the form
 * is hidden with its fields still filled.
 */
#include "main/pages/windowtypes/frm_change_frame.h"

#include "common/number_format.h"
#include "common/number_text.h"
#include "common/string_table.h"
#include "common/placement/window_placement.h"
#include "main/calculators/calculator_fields.h"
#include "main/pages/windowtypes/form_layouts.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace pages {
namespace {

// The labels of each row: current value and unit, new value and unit (Label1, Label2, Label1, Label2).
struct RowLabels {
  int current, currentUnit, fresh, freshUnit;
};
// Ties row k to its labels, whose indexes follow no pattern: row 0 uses Label1[1] with Label2[6]
// for the current value and Label1[6] with Label2[7] for the new one. An index may stand only once
// per label array, otherwise two rows would switch the same label. Label1[0], [2], [3], [4] and
// [16] belong to no row.
constexpr std::array<RowLabels, frmChangeFrame::kRows> kRowLabels{
    {{1, 6, 6, 7}, {7, 1, 5, 0}, {9, 3, 8, 2}, {14, 10, 15, 11}, {10, 4, 11, 5}, {13, 9, 12, 8}}};
// The g field follows the six list rows in Text1 and cmdNumber, but has no list, arrow, frame
// shape or entry in kRowLabels. Loops that touch those must therefore stop at kRows, while loops
// over the number fields run up to and including kGRow.
constexpr int kGRow = 6;
constexpr int kNormalWidth = 855, kMarkedWidth = 720;

// Rows 2 and 4 are the psi rows and share one name; the U rows 0, 1, 3 and 5 share another.
std::string QuantityName(int k) {
  if (k == kGRow) return common::str(1223);
  return common::str(k == 2 || k == 4 ? 10039 : 10038);
}

}  // namespace

frmChangeFrame::frmChangeFrame(vbf::Runtime& rt, char decimalSeparator, bool checkLimits, GValueHelp help)
    : vbf::Form(rt, "frmChangeFrame"), Frame2(*this, "Frame2", {0, 1, 2}), cmbUg1(*this, "cmbUg1", &Frame2[0]),
      cmbUf1(*this, "cmbUf1", &Frame2[0]), cmbPsi1(*this, "cmbPsi1", &Frame2[0]), cmbUg2(*this, "cmbUg2", &Frame2[1]),
      cmbPsi2(*this, "cmbPsi2", &Frame2[1]), cmbUw(*this, "cmbUw", &Frame2[2]),
      Label1(*this, "Label1", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}),
      Label2(*this, "Label2", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), Image1(*this, "Image1", {0, 1, 2, 3, 4, 5}),
      Shape5(*this, "Shape5", {0, 1, 2, 3, 4, 5}), Text1(*this, "Text1", {0, 1, 2, 3, 4, 5, 6}),
      cmdNumber(*this, "cmdNumber", {0, 1, 2, 3, 4, 5, 6}),
      chkG(*this, "chkG", &Frame2[0]), cmdHelp(*this, "cmdHelp", &Frame2[0]), cmdChange(*this, "cmdChange"),
      cmdStorno(*this, "cmdStorno"), sep_(decimalSeparator), checkLimits_(checkLimits), help_(std::move(help)) {
  // Each row's controls sit in the frame of its group.
  const auto frameOf = [this](int k) -> vbf::Frame& { return Frame2[k < 3 || k == kGRow ? 0 : (k < 5 ? 1 : 2)]; };
  // Rows 0 to 2 and g go to the first frame, rows 3 and 4 to the second, row 5 to the third. The g
  // field leaves the loop early because the arrays used further down end at index 5.
  for (int k = 0; k <= kGRow; ++k) {
    vbf::Frame& frame = frameOf(k);
    Text1[k].setContainer(&frame);
    cmdNumber[k].setContainer(&frame);
    if (k == kGRow) continue;
    Image1[k].setContainer(&frame);
    Shape5[k].setContainer(&frame);
    const RowLabels& l = kRowLabels[static_cast<std::size_t>(k)];
    Label1[l.current].setContainer(&frame);
    Label1[l.fresh].setContainer(&frame);
    Label2[l.currentUnit].setContainer(&frame);
    Label2[l.freshUnit].setContainer(&frame);
  }
  Label1[16].setContainer(&Frame2[0]);
  vbf::applyLayout(*this, kFrameGlazingChangeLayout);
  vbf::SetFlatBorder(cmdHelp);
  // The frames around the current-value lines follow the screen's resolution, as on the pages.
  for (int k = 0; k < kRows; ++k) Shape5[k].setHeight(placement::FrameShapeHeight(rt.host().screen().dpi));
  loadTexts();
  for (int k = 0; k < kRows; ++k) wireRow(k);
  wireG();
  cmdChange.Click += [this] { confirm(); };
  cmdStorno.Click += [this] {
    Label1[4].setCaption("ChangeNo");
    hide();
  };
  refreshChangeButton();
}

// The order of this array defines the row numbers used throughout the form, so it must match
// kRowLabels. k has to be below kRows; g has no list to return.
vbf::ComboBox& frmChangeFrame::list(int k) {
  std::array<vbf::ComboBox*, kRows> lists{&cmbUg1, &cmbUf1, &cmbPsi1, &cmbUg2, &cmbPsi2, &cmbUw};
  return *lists[static_cast<std::size_t>(k)];
}

void frmChangeFrame::loadTexts() {
  using common::str;
  setCaption(str(10016));
  // This caption doubles as the dialog's result: it keeps this text until a button replaces it
  // with "ChangeYes" or "ChangeNo".
  Label1[4].setCaption(str(10017));
  Label1[0].setCaption(str(10018));
  Label1[2].setCaption(str(10019));
  Label1[3].setCaption(str(10020));
  for (int i = 0; i < 3; ++i) Frame2[i].setCaption(str(10021 + i));
  // The current-value and new-value captions of the rows stand in pairs, row by row.
  for (int k = 0; k < kRows; ++k) {
    const RowLabels& l = kRowLabels[static_cast<std::size_t>(k)];
    // Row 0 takes texts 10024 and 10025, row 5 takes 10034 and 10035, so a further row would run
    // into 10036, the change button's text.
    Label1[l.current].setCaption(str(10024 + 2 * k));
    Label1[l.fresh].setCaption(str(10025 + 2 * k));
    const char* unit = k == 2 || k == 4 ? "W/(mK)" : "W/(m2K)";
    Label2[l.currentUnit].setCaption(unit);
    Label2[l.freshUnit].setCaption(unit);
    Image1[k].setCaption("►");
  }
  chkG.setCaption(str(10049));
  Label1[16].setCaption(str(10048));
  cmdHelp.setCaption("?");
  cmdHelp.setToolTipText(str(353));
  cmdChange.setCaption(str(10036));
  cmdStorno.setCaption(str(25));
  cmdStorno.setCancel(true);
}

void frmChangeFrame::wireRow(int k) {
  vbf::ComboBox& box = list(k);
  box.setStyle(vbf::ComboStyle::DropDownList);
  box.setDropDownRows(20);
  box.setEnabled(false);
  const RowLabels& l = kRowLabels[static_cast<std::size_t>(k)];
  Label1[l.current].setEnabled(false);
  Label2[l.currentUnit].setEnabled(false);
  Shape5[k].setVisible(false);
  box.Click += [this, k] { listClicked(k); };
  // Running the handler once by hand brings the new-value field, its labels and the arrow in line
  // with the list before the user touches it.
  listClicked(k);
}

// Wires all seven number fields, g included, and then the tick and help button that belong to g
// alone.
void frmChangeFrame::wireG() {
  const auto wireField = [this](int k) {
    calculators::WireNumberField(runtime().host(), Text1[k], sep_, {});
    // An edited value has not been judged yet, so the old marker goes away until the field is left
    // again.
    Text1[k].Change += [this, k] {
      hideMarker(k);
      refreshChangeButton();
    };
    Text1[k].LostFocus += [this, k] { fieldLeft(k); };
    cmdNumber[k].setVisible(false);
    cmdNumber[k].setCaption("!");
    cmdNumber[k].Click += [this, k] { MarkerClicked(k); };
  };
  for (int k = 0; k <= kGRow; ++k) wireField(k);
  chkG.Click += [this] {
    // A tick on a disabled box counts as off, because g may be entered only while the first row
    // has a choice.
    const bool on = chkG.value() == 1 && chkG.enabled();
    for (vbf::Control* c : {static_cast<vbf::Control*>(&Label1[16]), static_cast<vbf::Control*>(&Text1[kGRow]),
                            static_cast<vbf::Control*>(&cmdHelp)})
      c->setEnabled(on);
    if (!on) Text1[kGRow].setText("");
  };
  cmdHelp.Click += [this] {
    if (!help_) return;
    // The helper receives the current g text; when it returns nothing, the field keeps what it
    // had.
    if (const auto value = help_(Text1[kGRow].text())) {
      std::string text = *value;
      common::FixDecimalSeparator(text, sep_);
      Text1[kGRow].setText(text);
    }
  };
}

// Opens only the choosing half of the row. The new-value field stays disabled until listClicked
// sees a chosen entry.
void frmChangeFrame::OfferRow(int k) {
  const RowLabels& l = kRowLabels[static_cast<std::size_t>(k)];
  list(k).setEnabled(true);
  Label1[l.current].setEnabled(true);
  Label2[l.currentUnit].setEnabled(true);
  Shape5[k].setVisible(true);
}

void frmChangeFrame::listClicked(int k) {
  // The first entry, index 0, counts as no choice, just like an empty selection. Going back to it
  // clears the new value, so a forgotten number cannot keep the change button enabled.
  const bool chosen = list(k).listIndex() > 0;
  const RowLabels& l = kRowLabels[static_cast<std::size_t>(k)];
  for (vbf::Control* c : {static_cast<vbf::Control*>(&Text1[k]), static_cast<vbf::Control*>(&Label1[l.fresh]),
                          static_cast<vbf::Control*>(&Label2[l.freshUnit])})
    c->setEnabled(chosen);
  Image1[k].setVisible(chosen);
  if (!chosen) Text1[k].setText("");
  if (k == 0) {
    // The new g goes only with a new glazing U; the tick is kept for the next choice.
    chkG.setEnabled(chosen);
    const bool g = chosen && chkG.value() == 1;
    for (vbf::Control* c : {static_cast<vbf::Control*>(&Label1[16]), static_cast<vbf::Control*>(&Text1[kGRow]),
                            static_cast<vbf::Control*>(&cmdHelp)})
      c->setEnabled(g);
    if (!chosen) Text1[kGRow].setText("");
  }
  refreshChangeButton();
}

// Psi and g may reach 1, a U value 10. These bounds only steer the marker; confirm() does not
// consult them.
float frmChangeFrame::upperLimit(int k) const { return k == 2 || k == 4 || k == kGRow ? 1.0f : 10.0f; }

// Negative input becomes 0, and the number is rewritten with two or three decimals: 1.1 gives
// 1.10, while 0.035 stays 0.035. The text must be set before the marking, since the Change handler
// hides the marker.
void frmChangeFrame::fieldLeft(int k) {
  float v = common::TextToNumber(Text1[k].text(), sep_);
  if (v < 0) v = 0;
  Text1[k].setText(common::FormatPattern(v, "###0.00#", sep_));
  if (checkLimits_) (void)MarkWhenOutsideLimits(runtime().host(), marked(k), v, limitsOf(k));
}

void frmChangeFrame::hideMarker(int k) { HideLimitsMarker(marked(k)); }

void frmChangeFrame::MarkerClicked(int k) { ExplainLimits(runtime().host(), marked(k), limitsOf(k), sep_); }

MarkedField frmChangeFrame::marked(int k) { return {Text1[k], cmdNumber[k], kNormalWidth, kMarkedWidth}; }

FieldLimits frmChangeFrame::limitsOf(int k) const { return {0, upperLimit(k), QuantityName(k)}; }

// Counts the six list rows only, so a new g on its own does not enable the change.
void frmChangeFrame::refreshChangeButton() {
  bool any = false;
  for (int k = 0; k < kRows; ++k) any = any || common::TextToNumber(Text1[k].text(), sep_) > 0;
  cmdChange.setEnabled(any);
}

void frmChangeFrame::confirm() {
  // An unticked or disabled g is skipped. Otherwise it must lie strictly between 0 and 1: 0.5
  // passes, while 0 and 1 are refused, and the dialog stays open with the answer unchanged.
  if (chkG.enabled() && chkG.value() == 1) {
    const float g = common::TextToNumber(Text1[kGRow].text(), sep_);
    if (!(g > 0 && g < 1)) {
      runtime().host().beep();
      runtime().host().msgBox(common::str(10050), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, common::str(28));
      if (Text1[kGRow].enabled()) (void)Text1[kGRow].setFocus();
      return;
    }
  }
  Label1[4].setCaption("ChangeYes");
  hide();
}

}  // namespace pages
