// ground_page_handlers.cpp: what the ground-contact page's lists, check boxes, options and number
// fields do when they change: the panels of the method and the floor type, the edge insulation, the
// heated basement's scope, the composition and requirement-type choices with their values, the limits
// markers and the computed basement wall areas. Every handler gives the same result when it runs again.
#include <cmath>

#include "common/number_text.h"
#include "common/requirement_types.h"
#include "common/string_table.h"
#include "main/ui/requirement_values.h"
#include "main/ui/solar_page_fields.h"
#include "main/pages/ground/frm_filebox5.h"
#include "main/shell/catalogue_files.h"
#include "platform/forms/runtime.h"
#include "platform/text/fixed_text.h"

namespace pages {
namespace {

using common::str;
using ground::GroundField;
using ground::HasLimitsMarker;

// The first two are system colours and follow the user's colour scheme; the third is a fixed light
// red, its bytes in the order blue, green, red.
constexpr vbf::Color kWindow{0x80000005}, kButtonFace{0x8000000F}, kWarning{0x008080FF};
// The tempered width of 7745 twips leaves room for the cmdTemper button, which
// setRequirementValues shows together with it.
constexpr vbf::Twips kTypeListWidth = 8200, kTemperedTypeListWidth = 8200 - 455;

// Compares whole codes, so the caller trims the list's text first.
bool IsTemperedCode(std::string_view code) {
  return code == "WallTemG11" || code == "FloorTeG11" || code == "WallTemE11" || code == "CeilTemE11";
}

void Enable(std::initializer_list<vbf::Control*> controls, bool on) {
  for (vbf::Control* c : controls) c->setEnabled(on);
}

// A list set by code runs its handler even when its position stays.
void Choose(vbf::ComboBox& list, int index, const std::function<void()>& handler) {
  // Just one branch runs, so the handler is not run twice: a list already at the position gets the
  // direct call, another one is moved.
  if (list.listIndex() == index) handler();
  else list.setListIndex(index);
}

}  // namespace

// ---- The method, the floor type, the edge insulation, the basement's scope, the change status ----

void frmFilebox5::ChooseMethod() {
  // Shows the panel of the chosen method. The detailed method puts the floor type back to 0, so
  // code that shows a stored form has to set the method before the floor type.
  const int method = cmbTypVypoctu.listIndex();
  // Without a choice (-1) the panels stay as they are and only the evaluation runs.
  if (method == 0 || method == 1) {
    const bool detailed = method == 0;
    Frame6[0].setVisible(!detailed);
    Frame6[1].setVisible(detailed);
    // An empty list has no position 0 to choose, so the floor type waits until the list is filled.
    if (cmbTypPodlahy.listCount() > 0) {
      if (detailed) Choose(cmbTypPodlahy, 0, [this] { ChooseFloorType(); });
      else cmbTypPodlahy.setListIndex(-1);
    }
    cmbTypPodlahy.setEnabled(detailed);
    Shape5[1].setVisible(detailed);
    Label3[0].setEnabled(detailed);
  }
  EvaluateGroundForm();
}

// Shows exactly one of the four case panels. Position -1, which ChooseMethod sets for the other
// method, leaves them unchanged.
void frmFilebox5::ChooseFloorType() {
  const int type = cmbTypPodlahy.listIndex();
  if (type >= 0 && type <= 3) {
    Frame8[0].setVisible(type == 0);
    Frame8[1].setVisible(type == 1);
    SSPanel3.setVisible(type == 2);
    Frame8[3].setVisible(type == 3);
  }
  EvaluateGroundForm();
}

// Takes a field back to its unmarked look; repeating it changes nothing. A field without limits
// has no marker button to hide, hence the test.
void frmFilebox5::restoreField(int i) {
  txtNumber[i].setWidth(ground::kNormalFieldWidth);
  if (HasLimitsMarker(i)) cmdNumber[i].setVisible(false);
}

void frmFilebox5::showEdgeColumns(bool both) {
  for (int k : {88, 89}) Label1[k].setVisible(both);
  for (int i : {50, 51, 52}) {
    txtNumber[i].setVisible(both);
    lblUnit[i].setVisible(both);
    // The marker is a separate button and would stay on the page beside a hidden field.
    if (!both) restoreField(i);
  }
}

void frmFilebox5::ChooseEdgeInsulation() {
  const int edge = cmbOkraj.listIndex();
  if (edge >= 0 && edge <= 3) {
    pnlNic.setVisible(edge == 0);
    // The edge fields with their captions and units: greyed under the cover panel when there is no
    // edge insulation, their values kept.
    Enable({&Frame9[0], &Frame9[1], &chkKorekce, &Label1[16], &Label1[18], &Label1[20], &Label1[22], &Label1[24],
            &txtNumber[7], &txtNumber[8], &txtNumber[9], &txtNumber[10], &lblUnit[7], &lblUnit[8], &lblUnit[9],
            &lblUnit[10]},
           edge != 0);
    // A greyed field cannot be corrected, so its limits marker goes away too.
    if (edge == 0)
      for (int i : {7, 8, 9}) restoreField(i);
    // With both edges in use the two captions change, and the second column of fields 50 to 52
    // appears beside them.
    if (edge == 3) {
      Label1[20].setCaption(str(20269));
      Label1[18].setCaption(str(20270));
    } else {
      Label1[20].setCaption(str(edge == 1 ? 1272 : 1301));
      Label1[18].setCaption(str(1271));
    }
    showEdgeColumns(edge == 3);
  }
  EvaluateGroundForm();
}

// Scope 1 is the floor alone and scope 2 the walls alone; any other position, also -1, leaves both
// parts open.
void frmFilebox5::ChooseBasementScope() {
  const int scope = cmbTypVyp.listIndex();
  const bool wallsToo = scope != 1;
  chkAutoCalc[1].setEnabled(wallsToo);
  // Field 40 opens only when the walls are calculated and their area is entered by hand. With
  // scope 1 it stays closed although the box may be ticked.
  const bool manualArea = wallsToo && chkAutoCalc[1].value() == 1;
  Enable({&txtNumber[40], &Label1[81], &lblUnit[40]}, manualArea);
  if (!manualArea) cmdNumber[40].setVisible(false);
  Enable({&txtStringSutSt, &Label2[0], &Toolbar2, &cmbMenenaStena, &Label1[78]}, wallsToo);
  Shape5[6].setVisible(wallsToo);
  Shape5[9].setVisible(wallsToo);
  const bool wallsOnly = scope == 2;
  Enable({&cmbMenenaKce, &Label1[76]}, !wallsOnly);
  Shape5[8].setVisible(!wallsOnly);
  EvaluateGroundForm();
}

// The chosen state is long; its full text shows as the tip of the list and of the label beside it.
void frmFilebox5::ChooseChange(vbf::ComboBox& list) {
  EvaluateGroundForm();
  list.setToolTipText(list.text());
  (&list == &cmbMenenaKce ? Label1[76] : Label1[78]).setToolTipText(list.text());
}

// ---- Requirement types ----

void frmFilebox5::lockRequirements(bool wall) {
  // Empties and locks the three requirement fields. It has to run before setRequirementValues,
  // which fills them again or, for codes with values of the user's own, unlocks them.
  const std::array<int, 3> fields = wall ? std::array<int, 3>{49, 46, 48} : std::array<int, 3>{37, 42, 43};
  const std::array<int, 5> labels = wall ? std::array<int, 5>{3, 4, 8, 6, 7} : std::array<int, 5>{20, 21, 61, 63, 66};
  for (int k : labels) Label2[k].setEnabled(false);
  for (int i : fields) {
    txtNumber[i].setEnabled(false);
    restoreField(i);
    txtNumber[i].setText("");
  }
  showRequirementLocks(wall, true);
}

void frmFilebox5::showRequirementLocks(bool wall, bool shown) {
  // Pictures 6 to 8 belong to the floor and 9 to 11 to the wall.
  for (int k = 0; k < 3; ++k) imgLock[(wall ? 9 : 6) + k].setVisible(shown);
}

// `fields` must come in the order UN20, UN, Urec, since the values are written by position. Codes
// and values come from the code list, so its position has to be set before.
void frmFilebox5::setRequirementValues(bool wall, const std::array<int, 3>& fields) {
  const vbf::ComboBox& codes = wall ? cmbTypSteny_KOD : cmbTyp_KOD;
  const std::string code(platform::text::trim_blanks(codes.text()));
  common::RequiredU values;
  (void)common::GetRequiredU2011(code, 0, values);
  // Only the floor's list has the tempered warning. The grey of an excluded form takes precedence
  // over the warning colour.
  if (!wall) {
    const bool tempered = IsTemperedCode(code);
    cmdTemper.setVisible(tempered);
    cmbTyp.setWidth(tempered ? kTemperedTypeListWidth : kTypeListWidth);
    cmbTyp.setBackColor(chkZahrnout.value() != 1 ? kButtonFace : tempered ? kWarning : kWindow);
  }
  // These two codes take values from the user. The fields open only for calculation type 0; for
  // other types they stay locked, and in both cases they are empty.
  if (code == "CoolCham11" || code == "IndivInput") {
    if (context_.calculationType == 0) {
      const std::array<int, 5> labels =
          wall ? std::array<int, 5>{3, 4, 8, 6, 7} : std::array<int, 5>{20, 21, 61, 63, 66};
      for (int k : labels) Label2[k].setEnabled(true);
      for (int i : fields) txtNumber[i].setEnabled(true);
      showRequirementLocks(wall, false);
    }
    for (int i : fields) txtNumber[i].setText("");
    return;
  }
  // The correction for the temperature changes UN and Urec and so has to precede their texts; UN20
  // is shown as read.
  common::CorrectRequiredU2011(theta(), values.un, values.urec);
  txtNumber[fields[0]].setText(format(values.un20, 2, 3));
  txtNumber[fields[1]].setText(format(values.un, 2, 3));
  txtNumber[fields[2]].setText(format(values.urec, 2, 3));
}

// Locking comes first, so a form without a type ends with three empty, locked fields.
void frmFilebox5::ChooseFloorCode() {
  lockRequirements(false);
  if (cmbTyp_KOD.listIndex() < 0) {
    // No type: nothing to warn about (a blank form after a tempered one shows no warning button).
    cmdTemper.setVisible(false);
    cmbTyp.setWidth(kTypeListWidth);
    cmbTyp.setBackColor(chkZahrnout.value() == 1 ? kWindow : kButtonFace);
    return;
  }
  setRequirementValues(false, {37, 42, 43});
}

// Works like ChooseFloorCode, but the wall has no warning button to put back.
void frmFilebox5::ChooseWallCode() {
  lockRequirements(true);
  if (cmbTypSteny_KOD.listIndex() < 0) return;
  setRequirementValues(true, {49, 46, 48});
}

// ---- Compositions ----

void frmFilebox5::takeOverChange(vbf::ComboBox& list, vbf::Shape& shape, vbf::Label& label, int changeCode) {
  // Maps the composition's change code to a list position: code 3 selects position 2. Codes 0 and
  // 2 share position 0, but only code 0 leaves the choice to the user.
  static constexpr int kPosition[] = {0, 1, 0, 2, 3};
  // Also keeps the index within the table.
  if (changeCode < 0 || changeCode > 4) return;
  const bool free = changeCode == 0;
  Choose(list, kPosition[changeCode], [this, &list] { ChooseChange(list); });
  list.setEnabled(free);
  shape.setVisible(free);
  label.setEnabled(free);
}

// Carries the chosen composition into the form: its resistance, U, requirement type, U,N,20 and
// change status. The steps build on one another, and the evaluation comes last, when all values
// are in place.
void frmFilebox5::ChooseComposition(bool wall) {
  vbf::ComboBox& list = wall ? txtStringSutSt : txtString;
  vbf::ComboBox& type = wall ? cmbTypSteny : cmbTyp;
  vbf::ComboBox& change = wall ? cmbMenenaStena : cmbMenenaKce;
  vbf::Shape& shape = Shape5[wall ? 9 : 8];
  vbf::Label& label = Label1[wall ? 78 : 76];
  const int p = ground::FindComposition(compositions_, list.text());
  // The floor's resistance goes to the fields of all floor cases at once, so a later change of the
  // floor type finds it already there.
  const std::vector<int> resistances = wall ? std::vector<int>{23} : std::vector<int>{6, 12, 22, 26};
  if (p < 0) {
    // An unknown or cleared name zeroes the values, frees the change status and removes the type,
    // so nothing of the previous composition stays.
    for (int i : resistances) txtNumber[i].setText(format(0, 2, 3));
    if (!wall) txtNumber[35].setText(format(0, 3, 3));
    takeOverChange(change, shape, label, 0);
    type.setListIndex(-1);
    EvaluateGroundForm();
    return;
  }
  const ground::GroundComposition& c = compositions_[static_cast<std::size_t>(p)];
  for (int i : resistances) txtNumber[i].setText(format(c.r, 2, 3));
  if (!wall) txtNumber[35].setText(format(c.u, 3, 3));
  // The position is looked up in cmbTyp_KOD for a wall as well, so cmbTypSteny has to list its
  // types in the same order.
  const int code = FindRequirementCodeIndex(cmbTyp_KOD, c.code);
  if (wall) {
    Choose(type, code, [this] { cmbTypSteny.Click(); });
  } else {
    // The code list moves before cmbTyp, so the handler of cmbTyp runs with the new code already
    // selected.
    cmbTyp_KOD.setListIndex(code);
    Choose(type, code, [this] { cmbTyp.Click(); });
  }
  const int un20Field = wall ? 49 : 37;
  const float un20 = c.hasUN20 ? c.un20 : 0.0f;
  // The composition's own U,N,20 replaces the one the type has just filled in, so this must follow
  // the type. Without one it counts as 0. A difference up to 0.001 leaves the text alone.
  if (std::fabs(number(un20Field) - un20) > 0.001f) txtNumber[un20Field].setText(format(un20, 2, 3));
  takeOverChange(change, shape, label, c.changeCode);
  EvaluateGroundForm();
}

// Goes through ChooseComposition even when nothing was selected, so the dependent values are reset
// either way.
void frmFilebox5::ClearComposition(bool wall) {
  vbf::ComboBox& list = wall ? txtStringSutSt : txtString;
  Choose(list, -1, [this, wall] { ChooseComposition(wall); });
}

void frmFilebox5::EditCompositions(bool wall) {
  // The form is shown again from the file after the visit, so unsaved changes must be stored
  // first; if that fails, the type page does not open.
  if (!StoreCurrentForm()) return;
  // Both names are remembered now, because the lists are refilled after the visit and positions
  // may then mean other compositions.
  const std::string floorName(platform::text::trim_blanks(txtString.text()));
  const std::string wallName(platform::text::trim_blanks(txtStringSutSt.text()));
  if (!context_.openConstructionTypes) return;  // the construction-type page is not part of this program
  // The page waits with the hourglass while the type page is shown. A composition file that cannot be
  // opened or created has been reported: the stored form stays as it is.
  setHourglass(true);
  const bool shown = context_.openConstructionTypes(wall ? wallName : floorName);
  setHourglass(false);
  if (!shown) return;
  setHourglass(true);
  FillCompositionLists();
  setHourglass(false);
  ShowCurrentForm(kShowOnLoad);
  const auto reselect = [this](vbf::ComboBox& list, const std::string& remembered) {
    // The remembered name is tried first, then the text the list shows now, as after a renaming;
    // if neither is found, p is -1.
    int p = ground::FindComposition(compositions_, remembered);
    if (p < 0) p = ground::FindComposition(compositions_, list.text());
    SelectChoice(list, p);
  };
  reselect(txtString, floorName);
  reselect(txtStringSutSt, wallName);
  SelectFormFromList(CurrentForm());
}

// ---- Check boxes and options ----

void frmFilebox5::markExcluded(bool excluded) {
  const vbf::Color face = excluded ? kButtonFace : kWindow;
  txtString.setBackColor(face);
  txtKomentar.setBackColor(face);
  // The visible warning button serves as the memory of a tempered type, so the warning colour
  // returns when the form is included again.
  cmbTyp.setBackColor(excluded ? kButtonFace : cmdTemper.visible() ? kWarning : kWindow);
  for (int i = 0; i < kFields; ++i) {
    txtNumber[i].setBackColor(face);
    if (excluded) restoreField(i);
  }
  for (vbf::ComboBox* list : {&cmbTypVyp, &txtStringSutSt, &cmbOkraj, &cmbTypVypoctu, &cmbTypPodlahy, &cmbMenenaKce,
                              &cmbMenenaStena, &cmbTypSteny})
    list->setBackColor(face);
}

void frmFilebox5::ChooseIncluded() {
  markExcluded(chkZahrnout.value() != 1);
  EvaluateGroundForm();
}

void frmFilebox5::ChooseEdgePsiKnown() {
  const int known = chkKorekce.value();
  // Any other state of the box leaves both frames as they are.
  if (known == 0 || known == 1) {
    Frame9[0].setVisible(known == 0);
    Frame9[1].setVisible(known == 1);
  }
  EvaluateGroundForm();
}

void frmFilebox5::ChooseWallAreaEntry(int i) {
  const bool manual = chkAutoCalc[i].value() != 0;
  if (i == 1) {
    // ChooseBasementScope disables the box when no walls are calculated, so a ticked box alone
    // does not open the field.
    const bool open = manual && chkAutoCalc[1].enabled();
    Enable({&Label1[81], &txtNumber[40], &lblUnit[40]}, open);
    if (!open) cmdNumber[40].setVisible(false);
    // The computed area is field 24 times field 4: 2.5 times 46 gives 115.
    if (!manual) txtNumber[40].setText(format(number(24) * number(4), 2, 2));
    return;
  }
  // The other box governs two areas, 39 from field 33 and 41 from field 31. Entered values are
  // left alone; computed ones lose their markers and are overwritten.
  Enable({&Label1[77], &txtNumber[39], &lblUnit[39], &Label1[85], &txtNumber[41], &lblUnit[41]}, manual);
  if (manual) return;
  cmdNumber[39].setVisible(false);
  txtNumber[39].setText(format(number(33) * number(4), 2, 2));
  cmdNumber[41].setVisible(false);
  txtNumber[41].setText(format(number(31) * number(4), 2, 2));
}

void frmFilebox5::ChooseVentilation() {
  const bool none = optVetr[0].value();
  Enable({&SSTab3, &txtNumber[17], &txtNumber[18], &txtNumber[19], &txtNumber[20], &Label1[34], &Label1[36],
          &Label1[38], &Label1[40], &lblUnit[17], &lblUnit[18], &lblUnit[20]},
         !none);
  if (none) return;
  const bool natural = optVetr[1].value();
  // Both tabs are enabled before the switch, because the target may still be disabled from the
  // previous choice; the unused one is closed only afterwards.
  SSTab3.setTabEnabled(0, true);
  SSTab3.setTabEnabled(1, true);
  SSTab3.setTab(natural ? 0 : 1);
  SSTab3.setTabEnabled(natural ? 1 : 0, false);
}

// ---- Number fields ----

void frmFilebox5::NumberGotFocus(int i) {
  // Opens the tools of the field that has the focus; NumberLostFocus closes the same items again
  // and clears the tip.
  const ground::ToolItems tools = ground::ToolItemsOf(GroundField(i).tools);
  for (int item : tools.items)
    if (item >= 0) skeleton().mnuPomuckyItem[item].setEnabled(true);
  if (tools.tipText != 0) pnlTip.setCaption(str(tools.tipText));
  // Counted from 1, so that 0 can mean that no field has the focus.
  services().globals.CurrentRowNumber = static_cast<int16_t>(i + 1);
}

void frmFilebox5::NumberChanged(int i) {
  // A marker belongs to the value last tested, so any change removes it until the field is left
  // again.
  restoreField(i);
  if (i == 4 || i == 24 || i == 33) {
    // An unticked box means a computed area: with 46 in field 4 and 2.5 in field 24, field 40
    // becomes 115. An area entered by hand is not touched.
    if (chkAutoCalc[1].value() == 0) txtNumber[40].setText(format(number(4) * number(24), 2, 2));
    if (chkAutoCalc[0].value() == 0) {
      txtNumber[39].setText(format(number(4) * number(33), 2, 2));
      txtNumber[41].setText(format(number(4) * number(31), 2, 2));
    }
  }
  if (GroundField(i).refreshesRow) EvaluateGroundForm();
}

bool frmFilebox5::limitsCheckActive() const {
  const shell::Directories& dirs = services().shell.dirs;
  // The option alone is not enough; all three kinds of catalogue must be present too.
  if (!services().shell.options.CheckLimits || !shell::MaterialCataloguesPresent(dirs) ||
      !shell::ConstructionCataloguesPresent(dirs) || !shell::ThermalBridgeCataloguePresent(dirs))
    return false;
  // A field left for a help, calculator or catalogue window is not marked: the value is still coming.
  for (const vbf::Form* f : runtime().forms()) {
    if (!f->loaded()) continue;
    for (std::string_view quiet : {"frmHELP", "frmUrq_Urc", "frmUrq_Urc_22", "frmObjem", "frmOdpor", "frmPlocha"})
      if (f->name() == quiet) return false;
    // The catalogue window counts only while visible, whereas the windows above count as soon as
    // they are loaded.
    if (f->name() == "frmKatalog" && f->visible()) return false;
  }
  return true;
}

void frmFilebox5::NumberLostFocus(int i) {
  const ground::GroundNumberField& f = GroundField(i);
  for (int item : ground::ToolItemsOf(f.tools).items)
    if (item >= 0) skeleton().mnuPomuckyItem[item].setEnabled(false);
  services().globals.CurrentRowNumber = 0;
  pnlTip.setCaption("");
  float v = number(i);
  // Corrections come before the limits test, so the test sees the corrected number. Field 44
  // cannot exceed field 3: 150 beside 125.5 becomes 125.5.
  if (f.clamped && v < 0) v = 0;
  if (i == 44 && v > number(3)) v = number(3);
  const std::string text = format(v, 2, 8);
  // Equal text is not written again, which spares a needless change. The writing has to precede
  // the marking below, since NumberChanged takes a marker off.
  if (text != txtNumber[i].text()) txtNumber[i].setText(text);
  if (!f.limited || !limitsCheckActive()) return;
  if (!common::IsOutsideLimits(number(i), f.lower, f.upper)) return;
  runtime().host().beep();
  // The field narrows from 972 to 840 twips to make room for the marker of 135.
  txtNumber[i].setWidth(ground::kMarkedFieldWidth);
  cmdNumber[i].setVisible(true);
}

void frmFilebox5::MarkerPressed(int i) {
  const ground::GroundNumberField& f = GroundField(i);
  // Explains the limits without changing the value. The marker then goes and the field gets the
  // focus; leaving it with the same value tests it again.
  if (f.limited)
    common::CheckValueLimits(runtime().host(), str(f.nameText), number(i), f.lower, f.upper,
                             services().decimalSeparator());
  restoreField(i);
  if (txtNumber[i].enabled()) (void)txtNumber[i].setFocus();
}

void frmFilebox5::ResetRangeMarkers() {
  for (int i = 0; i < kFields; ++i) restoreField(i);
}

}  // namespace pages
