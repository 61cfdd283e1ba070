// curtain_wall_page_inputs.cpp: the curtain-wall page's inputs: the number boxes (keys, patterns on
// leaving, limits and clamping, markers, totals and remembered device values), the orientation and its
// slope, the include check box, the comment, the type choice, the requirement code with U,rq and U,rec,
// and the two auxiliary calculations.
#include <cmath>

#include "common/number_mask.h"
#include "common/number_text.h"
#include "common/requirement_types.h"
#include "common/sky_view_factor.h"
#include "main/calculators/required_u_request.h"
#include "main/calculators/reductionfactor/frm_calc_b.h"
#include "main/pages/curtainwalls/curtain_wall_fields.h"
#include "main/pages/curtainwalls/curtain_wall_pictures.h"
#include "main/pages/curtainwalls/frm_filebox29.h"
#include "main/pages/windows/movable_shading_inputs.h"
#include "main/ui/requirement_values.h"
#include "main/ui/fixed_shading.h"
#include "main/ui/field_keys.h"
#include "main/ui/page_skeleton.h"
#include "main/ui/zone_envelope_page.h"
#include "main/shell/user_settings.h"
#include "main/shell/window_placement.h"
#include "platform/forms/focus.h"
#include "platform/forms/runtime.h"
#include "platform/text/fixed_text.h"

namespace pages {
namespace {

namespace cw = curtainwalls;

constexpr int kEnter = 13;
// A marked box is 132 twips narrower while its cmdNumber button is visible; code that hides the
// button also has to restore the normal width.
constexpr vbf::Twips kNormalWidth = 780, kMarkedWidth = 648;
// The high bit marks a system colour number, so both colours follow the desktop settings.
const vbf::Color kWindow{0x80000005u};
const vbf::Color kButtonFace{0x8000000Fu};

std::string Trimmed(std::string_view s) { return std::string(platform::text::trim_blanks(s)); }

}  // namespace

float frmFilebox29::interiorTemperature() const {
  return common::TextToNumber(interiorTemperatureText(), services().decimalSeparator());
}

std::string frmFilebox29::interiorTemperatureText() const {
  return ZoneInteriorTemperatureText(context_.zonePage, context_.taskBase, zone_, services().decimalSeparator());
}

// Looks at loaded forms by name, whether or not they are visible.
bool frmFilebox29::anyLoaded(std::initializer_list<std::string_view> names) const {
  for (const vbf::Form* f : runtime().forms())
    for (std::string_view name : names)
      if (f->name() == name) return true;
  return false;
}

// Writes to the shared settings store, from which clearMovableShading may fill the next new form.
void frmFilebox29::remember(std::string_view key, const std::string& text) {
  windows::StoreLastMovableShading(services().shell.store, key, text);
}

// Handlers are appended with +=, so this may run once per form; a second call would run each of
// them twice per event.
void frmFilebox29::wireFields() {
  for (const cw::NumberField& f : cw::CurtainWallNumbers()) wireNumber(f.index);
  for (int i = 0; i <= 15; ++i) txtNum[i].Change += [this, i] {
    if (i == 4) {  // the slope: the picture and the sky view factor follow
      ShowCurtainWallPicture(chkZahrnout.value() != 1);
      // Each change of the slope overwrites the sky view factor, so code that shows a stored
      // factor must do so after the slope.
      setNumber(txtNumber[30], common::SkyViewFactorOfSlope(value(txtNum[4])), "0.0#");
    }
    if (i == 0 || i == 1 || i == 3 || i == 9) RefreshSelectedRow();
  };
  TextFieldKeys(*this, txtKomentar, TextKeyVariant::RefusingWithEnter, true);
  txtKomentar.Change += [this] { RefreshSelectedRow(); };
  chkZahrnout.Click += [this] { includeClicked(); };
  ChoiceFieldKeys(*this, chkZahrnout);
  wireChoices();
  wireShading();
}

void frmFilebox29::wireNumber(int index) {
  vbf::TextBox& box = txtNumber[index];
  const cw::NumberField& f = *cw::FindNumberField(index);
  if (f.editable) {
    box.KeyDown += [this, index](int& code, int) {
      // code is passed by reference, so setting it to 0 hides Enter from whatever reads it later.
      // Enter in the listed boxes jumps to the count of sections, if that is enabled; in the count
      // itself it is swallowed without moving the focus.
      if (code != kEnter) return;
      if (index == 11 || index == 22 || index == 25 || index == 29 || index == 32) {
        if (txtNumber[12].enabled()) (void)txtNumber[12].setFocus();
        code = 0;
      } else if (index == 12) {
        code = 0;
      }
    };
    NumericFieldKeys(*this, box);
    // Boxes 0 to 2 switch the auxiliary-calculation menu item on while they have the focus;
    // numberLeft switches it off for the same indexes, so the two bounds must stay equal.
    box.GotFocus += [this, index] {
      if (index > 2) return;
      skeleton().mnuPomuckyItem[3].setEnabled(true);
      pnlTip.setCaption(text(834));
    };
    box.LostFocus += [this, index] { numberLeft(index); };
    cmdNumber[index].Click += [this, index] {
      const cw::NumberField& field = *cw::FindNumberField(index);
      common::CheckValueLimits(host(), field.nameText != 0 ? text(field.nameText) : std::string(), value(txtNumber[index]),
                               index == 12 ? 1.0f : field.lower, field.upper, services().decimalSeparator());
      // The marker goes once the message has been read, even if the value stays as it was. Leaving
      // the box again repeats the check and brings it back.
      cmdNumber[index].setVisible(false);
      txtNumber[index].setWidth(kNormalWidth);
      if (txtNumber[index].enabled()) (void)txtNumber[index].setFocus();
    };
  }
  // Attached for display-only boxes too: 3 and 8 are filled by code, and their changes must still
  // refresh the overview row.
  box.Change += [this, index] { numberChanged(index); };
}

// Runs for typing and for text set by code alike, so filling a box has the same side effects as
// editing it.
void frmFilebox29::numberChanged(int index) {
  // A marker belongs to the text that was checked; new text removes it until the box is left
  // again.
  if (const cw::NumberField* f = cw::FindNumberField(index); f != nullptr && f->editable) {
    cmdNumber[index].setVisible(false);
    txtNumber[index].setWidth(kNormalWidth);
  }
  if (index == 12) {
    // The totals follow from the section's two areas. With 3 m² transparent, 2 m² opaque and 4
    // sections they become 20, 12 and 8 m².
    const float n = value(txtNumber[12]), at = value(txtNum[6]), ao = value(txtNum[13]);
    setNumber(txtNum[9], (at + ao) * n, "####0.00");
    setNumber(txtNum[10], at * n, "####0.00");
    setNumber(txtNum[11], n * ao, "####0.00");
  }
  if (index == 23 || index == 25 || index == 28 || index == 31 || index == 32) drawObstacle(index);
  if (index == 35) {
    // A shutter resistance above 0 is what makes the shutter mode selectable; at 0 the choice is
    // disabled.
    const bool shutters = value(txtNumber[35]) > 0;
    Label2[79].setEnabled(shutters);
    cmbOkenice.setEnabled(shutters);
    Shape5[5].setVisible(shutters);
  }
  if (const std::string_view key = cw::RememberedKeyOf(index); !key.empty()) remember(key, txtNumber[index].text());
  if (const cw::NumberField* f = cw::FindNumberField(index); f != nullptr && f->refreshesRow) RefreshSelectedRow();
}

// Works in three steps whose order matters: the text is rewritten in its pattern, the value is
// checked against the usual limits, and the clamping comes last.
void frmFilebox29::numberLeft(int index) {
  vbf::TextBox& box = txtNumber[index];
  const cw::NumberField& f = *cw::FindNumberField(index);
  if (index <= 2) skeleton().mnuPomuckyItem[3].setEnabled(false);
  pnlTip.setCaption("");
  float v = value(box);
  // The value is read back after formatting, so the limits and the clamping judge the rounded
  // number the user sees, not the digits typed.
  setNumber(box, v, f.leavePattern);
  // With the help or one of the auxiliary dialogs loaded no check is made, as the focus may have
  // left the box just because of that form.
  if (services().shell.options.CheckLimits && !anyLoaded({"frmHELP", "frmUrq_Urc", "frmUrq_Urc_22", "frmCalcB", "frmCalcB2"})) {
    v = value(box);
    if (common::IsOutsideLimits(v, f.lower, f.upper)) {
      host().beep();
      box.setWidth(kMarkedWidth);
      cmdNumber[index].setVisible(true);
    }
  }
  v = value(box);
  // Setting the text raises Change, which removes a marker set just above. So 1.5 in a ZeroToOne
  // box ends as "1" without a marker, while 60 in an obstacle box with the upper limit 50 keeps
  // both its value and its marker.
  if (f.clamp != cw::Clamp::None && v < 0) box.setText("0");
  else if (f.clamp == cw::Clamp::ZeroToOne && v > 1) box.setText("1");
}

void frmFilebox29::wireChoices() {
  for (vbf::ComboBox* c : {&txtString, &cmbMenenaKce, &cmbTyp_KOD}) ChoiceFieldKeys(*this, *c);
  // The orientation is the last input before the count of sections: Enter goes there.
  ChoiceFieldKeys(*this, Combo1, false);
  Combo1.KeyDown += [this](int& code, int) {
    if (code == kEnter && txtNumber[12].enabled()) (void)txtNumber[12].setFocus();
  };
  // A pick from the list replaces the stored name that the list lacked, so the kept name is
  // dropped before the type is applied.
  txtString.Click += [this] {
    keptTypeName_.clear();
    ApplyCurtainWallType();
  };
  Toolbar1.ButtonMenuClick += [this](vbf::ButtonMenu& m) {
    if (m.key == "Clear") ClearTypeChoice();
    else if (m.key == "L0x") OpenTypePage();
  };
  cmbMenenaKce.Click += [this] { RefreshSelectedRow(); };
  // Picking no entry by code runs nothing: where that happens the page does what it needs itself.
  cmbTyp_KOD.Click += [this] {
    if (cmbTyp_KOD.listIndex() < 0) return;
    keptCode_.clear();
    ApplyRequirementType();
  };
  Combo1.Click += [this] { orientationChosen(); };
}

// Entry 8 goes with slope 0 and the others with slope 90. Just the opposite default is switched:
// 90 becomes 0 on choosing entry 8 and 0 becomes 90 on leaving it, while a slope such as 45 stays.
// A switched slope brings the picture and the sky view factor along through its Change handler.
void frmFilebox29::orientationChosen() {
  const int o = Combo1.listIndex();
  if (o == 8) {
    chkStineni.setValue(0);
    chkStineni.setEnabled(false);
    if (value(txtNum[4]) == 90) setNumber(txtNum[4], 0, "0.0");
  } else {
    // Detailed shading can be chosen only while fixed obstacles are switched on, so a change of
    // orientation must not enable it by itself.
    if (chkPevnePrekazky.value() == 1) chkStineni.setEnabled(true);
    if (value(txtNum[4]) == 0) setNumber(txtNum[4], 90, "#0.0");
  }
  ShowFinWarningButtons(cmdFin[0], cmdFin[1], o);
  frameFactorNotice();
  RefreshSelectedRow();
}

// Excluding a wall recolours its fields but keeps their values, so including it again needs no new
// input.
void frmFilebox29::includeClicked() {
  const bool included = chkZahrnout.value() == 1;
  const vbf::Color colour = included ? kWindow : kButtonFace;
  for (vbf::Control* c : std::initializer_list<vbf::Control*>{&txtString, &txtKomentar, &Combo1, &cmbOvladani,
                                                              &cmbOkenice, &cmbMenenaKce})
    c->setBackColor(colour);
  for (int i = 0; i <= 15; ++i) txtNum[i].setBackColor(colour);
  for (const cw::NumberField& f : cw::CurtainWallNumbers()) txtNumber[f.index].setBackColor(colour);
  if (!included) HideValueWarnings();
  ShowCurtainWallPicture(!included);
  RefreshSelectedRow();
}

// At most one of the four pictures is visible; an index outside 0..3 would hide them all.
void frmFilebox29::ShowCurtainWallPicture(bool excluded) {
  const int shown = cw::CurtainWallPictureIndex(value(txtNum[4]), excluded);
  for (int k = 0; k < 4; ++k) Image1[k].setVisible(k == shown);
}

void frmFilebox29::setChangeKind(int code) {
  static const int kIndex[] = {0, 1, 0, 2, 3};
  if (code < 0 || code > 4) return;
  cmbMenenaKce.setListIndex(kIndex[code]);
  cmbMenenaKce.setEnabled(code == 0);
  Label1[1].setEnabled(code == 0);
  Shape5[3].setVisible(code == 0);
}

// The entries are added in the order of types_, so a list index is also an index into types_.
// ShowFormRecord selects by that index, so the order must be kept. Refilling drops the selection,
// and the caller has to restore it.
void frmFilebox29::LoadTypes() {
  types_ = cw::LoadCurtainWallTypes(context_.taskBase);
  txtString.clear();
  for (const auto& t : types_) txtString.addItem(t.text);
}

// Copies the values of the chosen type into the page, or zeroes for no type. The orientation, the
// count of sections and the obstacles belong to the wall and are not touched.
void frmFilebox29::ApplyCurtainWallType() {
  const int i = cw::FindTypeEntry(types_, txtString.listIndex() >= 0 ? txtString.text() : std::string());
  const char sep = services().decimalSeparator();
  if (i < 0) {
    // each box keeps the decimals the type would give it
    const auto pattern = [](int k) -> std::string_view {
      switch (k) {
        case 3: case 5: case 12: return "###0.000";
        case 4: return "###0.0";
        case 9: case 10: case 11: return "####0.00";
        case 15: return "##0.000000";
        default: return "###0.00";
      }
    };
    for (int k : {6, 13, 2, 0, 1, 3, 4, 5, 7, 8, 12, 9, 10, 11, 14, 15}) txtNum[k].setText(common::FormatNumberMask(0, pattern(k), sep));
    for (int k : {0, 1}) lblEmisivita[k].setCaption(common::FormatNumberMask(0, "###0.00", sep));
    // No requirement type any more; U,rq and U,rec keep what they hold, as U,N,20 does.
    cmbTyp_KOD.setListIndex(-1);
    keptCode_.clear();
    // Without a type the change kind is the user's to choose again, so the box is unlocked.
    setChangeKind(0);
    setNumber(txtNumber[20], 0.6f, "###0.00");
    RefreshSelectedRow();
    return;
  }
  const cw::CurtainWallTypeChoice& t = types_[static_cast<std::size_t>(i)];
  const float area = t.areaTransparent + t.areaOpaque;
  setNumber(txtNum[6], t.areaTransparent, "###0.00");
  setNumber(txtNum[13], t.areaOpaque, "###0.00");
  setNumber(txtNum[2], area, "###0.00");
  setNumber(txtNum[0], t.width, "###0.00");
  // The height is derived, since the type gives a width and areas: 5 m² at 2.5 m width make 2 m.
  // Without a width it is 1, which also avoids the division by zero.
  setNumber(txtNum[1], t.width > 0 ? area / t.width : 1.0f, "###0.00");
  setNumber(txtNum[3], t.sectionU, "###0.000");
  setNumber(txtNum[4], t.slope, "###0.0");
  setNumber(txtNum[5], t.uTransparent, "###0.000");
  setNumber(txtNum[7], t.g, "###0.00");
  lblEmisivita[0].setCaption(common::FormatNumberMask(t.emissivityGlazing, "###0.00", sep));
  lblEmisivita[1].setCaption(common::FormatNumberMask(t.emissivityPanel, "###0.00", sep));
  setNumber(txtNum[8], t.glazingFactor, "###0.00");
  setNumber(txtNum[12], t.uOpaque, "###0.000");
  // A new type does not raise the count's Change, so the totals are computed here as numberChanged
  // does.
  const float n = value(txtNumber[12]);
  setNumber(txtNum[9], area * n, "####0.00");
  setNumber(txtNum[10], t.areaTransparent * n, "####0.00");
  setNumber(txtNum[11], n * t.areaOpaque, "####0.00");
  setNumber(txtNum[14], t.jointLength, "###0.00");
  setNumber(txtNum[15], t.jointPermeability, "##0.000000");
  cmbTyp_KOD.setListIndex(FindRequirementCodeIndex(cmbTyp_KOD, t.code));
  // The curtain wall stores the code of the type it has now, also one the list lacks (another edition's).
  keptCode_ = cmbTyp_KOD.listIndex() < 0 ? Trimmed(t.code) : std::string();
  // Must follow the areas above, because the required values depend on the transparent share read
  // from boxes 6 and 13. The direct call also covers a code the list lacks, where the Click
  // handler returns early.
  ApplyRequirementType();
  // A box that already agrees within 0.001 keeps its text, so a difference in the last shown
  // decimals does not rewrite it.
  if (std::fabs(value(txtNumber[3]) - t.un20Transparent) > 0.001f) setNumber(txtNumber[3], t.un20Transparent, "####0.00#");
  if (std::fabs(value(txtNumber[8]) - t.un20Opaque) > 0.001f) setNumber(txtNumber[8], t.un20Opaque, "####0.00#");
  setChangeKind(t.changeCode);
  setNumber(txtNumber[20], t.absorptance, "###0.00");
  RefreshSelectedRow();
}

void frmFilebox29::ClearTypeChoice() {
  txtString.setListIndex(-1);
  keptTypeName_.clear();
  ApplyCurtainWallType();
}

void frmFilebox29::OpenTypePage() {
  if (!context_.openTypePage) return;
  // The form is stored before the type page opens, because it is shown anew afterwards and unsaved
  // input would be lost. If storing fails, the type page is not opened.
  if (!StoreCurrentForm()) return;
  // Taken before LoadTypes clears the list; afterwards the selection could no longer tell which
  // type the wall had.
  const std::string name = Trimmed(txtString.listIndex() >= 0 ? txtString.text() : keptTypeName_);
  // The page waits under the hourglass while the type page is open. A type file that cannot be
  // opened ends here: the form keeps its stored copy of the type.
  setHourglass(true);
  const bool shown = context_.openTypePage(name);
  setHourglass(false);
  if (!shown) return;
  // The list comes first, because showing the form looks its type up in types_.
  LoadTypes();
  ShowCurrentForm(kShowOnLoad);
  // The name may be gone after editing; then the entry the list now shows, if there is one, is
  // used.
  int again = cw::FindTypeEntry(types_, name);
  if (again < 0) again = cw::FindTypeEntry(types_, txtString.text());
  if (again >= 0) {
    // Selecting another entry applies the type through the Click handler. For the entry already
    // selected the type is applied directly, so that values edited on the type page reach the
    // wall.
    if (again == txtString.listIndex()) ApplyCurtainWallType();
    else txtString.setListIndex(again);
  }
  // As a click in the overview list: the form stored, shown as stored and the list refilled.
  SelectFormFromList(CurrentForm());
}

// First locks and empties U,rq and U,rec, then fills them by the code. No code leaves them empty,
// individual input opens them for typing, and any other code writes computed values into the
// locked boxes. Callers that have stored values must show them after this call.
void frmFilebox29::ApplyRequirementType() {
  for (int i : {1, 2}) {
    txtNumber[i].setEnabled(false);
    txtNumber[i].setWidth(kNormalWidth);
    cmdNumber[i].setVisible(false);
    txtNumber[i].setText("");
  }
  for (int i : {61, 63, 66}) Label2[i].setEnabled(false);
  for (int i : {14, 15}) imgLock[i].setVisible(true);
  if (cmbTyp_KOD.listIndex() < 0) return;
  const std::string code = Trimmed(cmbTyp_KOD.text());
  if (code == "IndivInput") {
    // Individual values can be typed only under calculation type 0; otherwise the boxes stay
    // locked and show their lock pictures.
    const bool hourly = context_.calculationType == 0;
    for (int i : {1, 2}) txtNumber[i].setEnabled(hourly);
    for (int i : {61, 63, 66}) Label2[i].setEnabled(hourly);
    for (int i : {14, 15}) imgLock[i].setVisible(!hourly);
    return;
  }
  const float at = value(txtNum[6]), ao = value(txtNum[13]);
  // The transparent share of the section: 3 m² of 3 + 2 m² give 0.6. With both areas 0 the section
  // counts as fully transparent, and the division is avoided.
  const double fw = at + ao > 0 ? at / (at + ao) : 1.0;
  common::RequiredU v{-100, -100, -100};
  (void)common::GetRequiredU(code, fw, v);  // the rules of the program's edition of the standard
  // The correction works on v in place, so it has to come between the lookup and the two boxes.
  common::CorrectRequiredU(code, interiorTemperature(), v.un, v.urec);
  setNumber(txtNumber[1], v.un, "###0.00#");
  setNumber(txtNumber[2], v.urec, "###0.00#");
}

void frmFilebox29::OpenRequiredUDialog() {
  const char sep = services().decimalSeparator();
  const float at = value(txtNum[6]), ao = value(txtNum[13]);
  // The same share as in ApplyRequirementType, handed to the dialog in percent: 0.6 becomes 60
  // with one decimal.
  const float fw = at + ao > 0 ? at / (at + ao) : 1.0f;
  const std::string theta = common::FormatNumberMask(interiorTemperature(), "#0.0", sep);
  // Closed by its frame the dialog hands back nothing, as after "Storno".
  const auto answer = calculators::ShowCurtainWallRequiredU(runtime(), sep, services().shell.IsCzechVariant,
                                                            common::FormatNumberMask(fw * 100, "##0.0", sep), theta,
                                                            services().shell);
  if (!answer) return;
  // The answer comes back as text in the page's decimal separator; parsing it and writing it again
  // brings it to two decimals.
  setNumber(txtNumber[1], common::TextToNumber(answer->urq, sep), "0.00");
  setNumber(txtNumber[2], common::TextToNumber(answer->urec, sep), "0.00");
}

void frmFilebox29::OpenReductionFactorDialog() {
  if (!context_.factorB) return;
  // The dialog gets the temperature as text. An empty answer or "-100" means there is no result,
  // and the box keeps its value.
  const auto result = context_.factorB(interiorTemperatureText());
  if (!result || *result == "-100") return;
  txtNumber[0].setText(calculators::ReductionFactorFieldText(*result, services().decimalSeparator()));
}

}  // namespace pages
