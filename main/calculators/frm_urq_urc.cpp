/*
 * Computes U requirements in a dialog whose two editions share one base class and differ by a
 * constant record of string ids, row numbers and a compute function. The base constructor lays out
 * the controls, fills in starting values and then attaches the handlers. An input change clears
 * the result labels, and only the calculate button fills them again. The labels are also the way
 * out: OK just hides the window and the caller reads them. The two lookup functions at the end
 * turn requirement codes into list rows and must stay in step with the editions' row numbers.
 */
#include "main/calculators/frm_urq_urc.h"

#include "common/number_text.h"
#include "common/string_table.h"
#include "main/calculators/calculator_fields.h"
#include "main/calculators/form_layouts.h"
#include "main/calculators/frm_delta_tai.h"
#include "main/calculators/required_u.h"
#include "main/calculators/required_u_2022.h"
#include "common/placement/window_placement.h"
#include "platform/host/host.h"
#include "main/ui/number_pattern.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"

namespace calculators {
namespace {

constexpr const char* kCancelled = "-100";

// Rows count from 0 and must agree with RequiredUKindOf2011, where the heavy and light walls are
// row 3 and CurtainW11 is row 20. The -1 fills the unused second heavy/light slot.
const RequiredUEdition kEdition2011{"frmUrq_Urc", &kRequiredULayout, 16742, kRequiredURows, {3, -1}, 20,
                                   &CalculateRequiredU, 0, 16982, 0, "..."};
// Rows 0 and 11 are the ones RequiredUKindOf2022 returns with an option of 0 or 1. No code there
// leads to row 9, so the glazed share appears only when that row is selected in another way.
const RequiredUEdition kEdition2022{"frmUrq_Urc_22", &kRequiredU2022Layout, 19493, kRequiredURows2022, {0, 11}, 9,
                                   &CalculateRequiredU2022, 19492, 16982, 16772, "C"};

}  // namespace

frmUrq_Urc::frmUrq_Urc(vbf::Runtime& rt, char separator, bool czech)
    : RequiredUDialog(rt, separator, czech, kEdition2011) {
  // Must stay in the body: the base constructor, which runs first, hides Shape5 for both editions.
  Shape5.setVisible(true);  // the list is open to the user, so its frame shows
}

frmUrq_Urc_22::frmUrq_Urc_22(vbf::Runtime& rt, char separator, bool czech)
    : RequiredUDialog(rt, separator, czech, kEdition2022) {
  // The base constructor has already filled the list and selected row 0, so a row is set even
  // while the user cannot change it.
  cmbTyp.setEnabled(false);
}

// The edition is kept by reference and must outlive the dialog; both records passed in are
// namespace constants. Starting values are set before the handlers are attached, so they need no
// recalculation or clearing.
RequiredUDialog::RequiredUDialog(vbf::Runtime& rt, char separator, bool czech, const RequiredUEdition& edition)
    : vbf::Form(rt, std::string(edition.form)), lblIntro(*this, "lblIntro"), lblTyp(*this, "lblTyp"),
      cmbTyp(*this, "cmbTyp"),
      Frame3D4(*this, "Frame3D4"), Frame2(*this, "Frame2"), Frame3(*this, "Frame3"), Frame4(*this, "Frame4"),
      Frame1(*this, "Frame1"),
      optE3(*this, "optE3", {0, 1}, &Frame3D4), lblFw(*this, "lblFw", &Frame2), lblFwUnit(*this, "lblFwUnit", &Frame2),
      lblTiM(*this, "lblTiM"), lblTiMNote(*this, "lblTiMNote"), Label2(*this, "Label2", {0, 1, 2, 3, 4}, &Frame3),
      lblUnit(*this, "lblUnit", {0, 1, 2, 3, 4, 5}), lblResult(*this, "lblResult", {0, 1, 2}, &Frame4),
      lblResultUnit(*this, "lblResultUnit", {0, 1, 2}, &Frame4),
      txtFw(*this, "txtFw", &Frame2), txtTi(*this, "txtTi", &Frame3), txtFii(*this, "txtFii", &Frame3),
      txtDeltaTai(*this, "txtDeltaTai", &Frame3), txtTe(*this, "txtTe", &Frame3), txtT_ext(*this, "txtT_ext", &Frame3),
      txtTiM(*this, "txtTiM"), lblUN20(*this, "lblUN20", &Frame4), lblUpoz(*this, "lblUpoz", &Frame4),
      lblUdop(*this, "lblUdop", &Frame4), cmdDeltaTai(*this, "cmdDeltaTai", &Frame3),
      cmdVypocitat(*this, "cmdVypocitat"), cmdOK(*this, "cmdOK"), cmdZrusit(*this, "cmdZrusit"),
      Shape5(*this, "Shape5"), separator_(separator), czech_(czech), edition_(edition) {
  cmbTyp.setStyle(vbf::ComboStyle::DropDownList);
  vbf::applyLayout(*this, *edition.layout);
  lblIntro.setVisible(edition.introText != 0);
  Frame1.setVisible(edition.buildingFrameText != 0);
  Shape5.setVisible(false);
  loadTexts();
  txtTi.setText("20");
  txtFii.setText("50");
  txtDeltaTai.setText("0");
  txtTe.setText("-15");
  txtT_ext.setText("-15");
  txtTiM.setText("20");
  // The kind texts must have consecutive ids in row order: in the 2011 edition row 0 is 16742 and
  // row 20 is 16762.
  for (int row = 0; row < edition.kinds; ++row) cmbTyp.addItem(common::str(edition.firstKindText + row));
  optE3[0].setValue(true);
  cmbTyp.Click += [this] { showRow(); };
  for (int i = 0; i < 2; ++i) optE3[i].Click += [this] { clearResults(); };
  wireNumber(txtFw, false);
  wireNumber(txtDeltaTai, false);
  wireNumber(txtT_ext, false);
  for (vbf::TextBox* box : {&txtFii, &txtTe, &txtTi, &txtTiM}) wireNumber(*box, true);
  // Added to the clearing handler that wireNumber has just attached to this box, not in place of
  // it.
  txtFii.Change += [this] { showHumidity(); };
  // Selected only after cmbTyp.Click is wired, so that a Click raised by the selection runs
  // showRow for the first row.
  cmbTyp.setListIndex(0);
  // The text "50" was set before the Change handler existed, so the fields that depend on humidity
  // get their first state here: disabled, as 50 is not above 60.
  showHumidity();
  vbf::SetFlatBorder(cmdDeltaTai);
  vbf::SetComboDropDownRows(cmbTyp, 30);  // every kind at once
  // Replaces the height from the layout, because the right one depends on the screen's dpi.
  Load += [this] { Shape5.setHeight(placement::FrameShapeHeight(runtime().host().screen().dpi)); };
  // An empty answer leaves txtDeltaTai as it was; the focus returns to the field in both cases.
  cmdDeltaTai.Click += [this] {
    if (const auto addition = AskIndoorTemperatureAddition(runtime(), separator_, czech_, shellState,
                                                             AdditionPlacement::Placed))
      txtDeltaTai.setText(*addition);
    (void)txtDeltaTai.setFocus();
  };
  cmdVypocitat.Click += [this] { CalculateRequiredU(); };
  // OK does not calculate. If an input changed since the last calculation, the labels are empty
  // and the caller reads empty text.
  cmdOK.Click += [this] { hide(); };
  cmdZrusit.Click += [this] {
    lblUdop.setCaption(kCancelled);
    hide();
  };
  // Closed by its box it hands back nothing, as after "Storno".
  QueryUnload += [this](bool&) {
    // Only a visible window counts as cancelled. After OK the window is hidden, so unloading it
    // then keeps the result in lblUdop.
    if (visible()) lblUdop.setCaption(kCancelled);
  };
}

void RequiredUDialog::loadTexts() {
  using common::str;
  setCaption(str(16978));
  if (edition_.introText != 0) lblIntro.setCaption(str(edition_.introText));
  lblTyp.setCaption(str(16741));
  Frame3D4.setCaption(str(16778));
  optE3[0].setCaption(str(16779));
  optE3[1].setCaption(str(16780));
  Frame2.setCaption(str(16770));
  lblFw.setCaption(str(16771));
  lblFwUnit.setCaption("%");
  Frame3.setCaption(str(16763));
  // Label2 follows the order of the boxes in Frame3, from txtTi to txtT_ext; showHumidity relies
  // on 2 and 4 being the captions of txtDeltaTai and txtT_ext.
  for (int i = 0; i < 5; ++i) Label2[i].setCaption(str(16764 + i));
  const char* units[] = {"°C", "%", "K", "°C", "°C", "°C"};
  for (int i = 0; i < 6; ++i) lblUnit[i].setCaption(units[i]);
  if (edition_.buildingFrameText != 0) Frame1.setCaption(str(edition_.buildingFrameText));
  lblTiM.setCaption(str(16773));
  lblTiMNote.setCaption(str(16774));
  Frame4.setCaption(str(16977));
  lblResult[0].setCaption(str(edition_.firstResultText));
  lblResult[1].setCaption(str(16980));
  lblResult[2].setCaption(str(16776));
  for (int i = 0; i < 3; ++i) lblResultUnit[i].setCaption("W/(m2K)");
  cmdVypocitat.setCaption(str(16981));
  cmdOK.setCaption(str(24));
  cmdZrusit.setCaption(str(25));
  cmdZrusit.setCancel(true);
  cmdDeltaTai.setCaption(std::string(edition_.additionCaption));
  cmdDeltaTai.setToolTipText(str(16769));
}

bool RequiredUDialog::offersHeavyLight(int row) const {
  // Without the test for row >= 0, an empty selection (-1) would match the -1 filler of the 2011
  // edition and enable the choice.
  return row >= 0 && (row == edition_.heavyLightRows[0] || row == edition_.heavyLightRows[1]);
}

void RequiredUDialog::wireNumber(vbf::TextBox& box, bool swallowEnter) {
  // Pasting refused, number keys only, a second separator taken back, the plain number on leaving.
  const char sep = separator_;
  WireNumberField(runtime().host(), box, sep,
                  {swallowEnter, [sep](float v) { return common::PlainNumberText(v, sep); }});
  box.Change += [this] { clearResults(); };
}

// Keeps a shown result from outliving the input it came from; it also wipes a "-100" left in
// lblUdop.
void RequiredUDialog::clearResults() {
  for (vbf::Label* l : {&lblUN20, &lblUpoz, &lblUdop}) l->setCaption("");
}

void RequiredUDialog::showRow() {
  clearResults();
  const int row = cmbTyp.listIndex();
  Frame3D4.setEnabled(offersHeavyLight(row));
  for (int i = 0; i < 2; ++i) optE3[i].setEnabled(offersHeavyLight(row));
  // Frame2 and Frame3D4 occupy the same place in the layout, so exactly one of them may be
  // visible.
  Frame2.setVisible(row == edition_.curtainWallRow);
  Frame3D4.setVisible(row != edition_.curtainWallRow);
}

void RequiredUDialog::showHumidity() {
  clearResults();
  // The limit itself does not count: 60 leaves the fields disabled, 61 enables them. Disabled
  // boxes keep their text, and CalculateRequiredU still reads it.
  const bool on = common::TextToNumber(txtFii.text(), separator_) > 60;
  for (vbf::Control* c : {static_cast<vbf::Control*>(&txtDeltaTai), static_cast<vbf::Control*>(&cmdDeltaTai),
                          static_cast<vbf::Control*>(&txtT_ext),
                          static_cast<vbf::Control*>(&Label2[2]), static_cast<vbf::Control*>(&Label2[4])})
    c->setEnabled(on);
}

// The button's handler calls this member; the edition record points to the free function of the
// same name, which takes a RequiredUInput.
void RequiredUDialog::CalculateRequiredU() {
  clearResults();
  const auto number = [this](const vbf::TextBox& box) { return common::TextToNumber(box.text(), separator_); };
  RequiredUInput in;
  in.row = cmbTyp.listIndex();
  in.heavy = optE3[0].value();
  in.fwPercent = number(txtFw);
  in.thetaI = number(txtTi);
  in.phiI = number(txtFii);
  in.deltaTai = number(txtDeltaTai);
  in.thetaE = number(txtT_ext);
  in.thetaIm = number(txtTiM);
  const RequiredUResult r = edition_.compute(in);
  // A warning, not a refusal: the results are written below after the message is closed.
  if (r.badInterior) {
    runtime().host().beep();
    runtime().host().msgBox(common::str(16781), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, common::str(28));
  }
  lblUN20.setCaption(pages::PatternText(r.un20, 2, 2, separator_));
  lblUpoz.setCaption(pages::PatternText(r.un, 2, 2, separator_));
  lblUdop.setCaption(pages::PatternText(r.urec, 2, 2, separator_));
}

// The match is exact and several codes may share a row: WallExtL11 and WallAttL11 both give {3,
// 1}, list row 3 with optE3[1]. Reordering the kind texts means renumbering this table and the
// edition's rows.
std::optional<RequiredUKind> RequiredUKindOf2011(std::string_view code) {
  struct Kind {
    std::string_view code;
    RequiredUKind kind;
  };
  static constexpr Kind kKinds[] = {
      {"RoofFlat11", {0, -1}},  {"FloorAtt11", {1, -1}},  {"FloorExt11", {2, -1}},  {"WallExtH11", {3, 0}},
      {"WallAttH11", {3, 0}},   {"WallExtL11", {3, 1}},   {"WallAttL11", {3, 1}},   {"RoofSlop11", {4, -1}},
      {"FloorGro11", {5, -1}},  {"WallGrou11", {5, -1}},  {"FloorTeG11", {6, -1}},  {"WallTemG11", {6, -1}},
      {"CeilIntU11", {7, -1}},  {"WallIntU11", {7, -1}},  {"CeilIntT11", {8, -1}},  {"WallIntT11", {8, -1}},
      {"CeilTemE11", {9, -1}},  {"WallTemE11", {9, -1}},  {"WallNeig11", {10, -1}}, {"Ceil_10C11", {11, -1}},
      {"Wall_10C11", {12, -1}}, {"Ceil_5C_11", {13, -1}}, {"Wall_5C_11", {14, -1}}, {"WinExtVe11", {15, -1}},
      {"DoorExtV11", {16, -1}}, {"WinDoHTe11", {17, -1}}, {"WinDoTeE11", {17, -1}}, {"WinExtSl11", {18, -1}},
      {"WinExtST11", {19, -1}}, {"CurtainW11", {20, -1}}};
  for (const Kind& k : kKinds)
    if (code == k.code) return k.kind;
  return std::nullopt;
}

// Only rows 0 and 11 carry an option, as in heavyLightRows of the 2022 edition. A 2011 code such
// as WallExtH11 finds nothing here.
std::optional<RequiredUKind> RequiredUKindOf2022(std::string_view code) {
  struct Kind {
    std::string_view code;
    RequiredUKind kind;
  };
  static constexpr Kind kKinds[] = {
      {"WallExtH22", {0, 0}},   {"WallExtL22", {0, 1}},   {"RoofSlop22", {1, -1}},  {"RoofFlat22", {2, -1}},
      {"FloorExt22", {3, -1}},  {"FloorGro22", {4, -1}},  {"WallGrou22", {4, -1}},  {"FloorCrw22", {5, -1}},
      {"FloorAtt22", {10, -1}}, {"WallAttH22", {11, 0}},  {"WallAttL22", {11, 1}},  {"Ceil_IUh22", {12, -1}},
      {"Wall_IUh22", {12, -1}}, {"Ceil_IUu22", {13, -1}}, {"Wall_IUu22", {13, -1}}, {"WallNeig22", {14, -1}},
      {"Ceil_10C22", {15, -1}}, {"Wall_10C22", {16, -1}}, {"Ceil_5C_22", {17, -1}}, {"Wall_5C_22", {18, -1}}};
  for (const Kind& k : kKinds)
    if (code == k.code) return k.kind;
  return std::nullopt;
}

}  // namespace calculators
