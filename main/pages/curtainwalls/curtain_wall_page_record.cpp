// curtain_wall_page_record.cpp: the curtain-wall page between its controls and the record: showing
// (an older record's movable shading and sky view converted on the way), gathering, the blank form
// with the remembered device, the overview list and its selected row, and the closing's checks.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "common/number_mask.h"
#include "common/number_text.h"
#include "common/requirement_types.h"
#include "main/pages/curtainwalls/curtain_wall_fields.h"
#include "main/pages/curtainwalls/frm_filebox29.h"
#include "main/pages/windows/movable_shading_inputs.h"
#include "main/ui/record_field_slot.h"
#include "main/ui/requirement_values.h"
#include "main/shell/user_settings.h"
#include "common/string_table.h"
#include "platform/text/decimal_text.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace pages {
namespace {

namespace rec = common::records;
namespace cw = curtainwalls;
using rec::CurtainWallRecord;

std::string Trimmed(std::string_view s) { return std::string(platform::text::trim_blanks(s)); }
// nearbyint rounds to the nearest whole number, halves to the even one by default, so a flag
// stored as 0.9999 still reads as 1, where a plain cast would give 0.
int Whole(float v) { return static_cast<int>(std::nearbyint(v)); }

// A Single of the record named at run time (the page's field tables).
FieldSlot Slot(std::string_view name) { return {FieldByName(rec::CurtainWallRecordLayout::kFields, name), 0}; }
float Get(const CurtainWallRecord& r, std::string_view name) { return static_cast<float>(Slot(name).number(r.bytes())); }
void Set(CurtainWallRecord& r, std::string_view name, float v) { Slot(name).setNumber(r.mutable_bytes(), v); }

const vbf::Color kGrey{0x00AAAAAAu};
const vbf::Color kNormalText{0x80000008u};

// The values of one overview row, from a record or from the page.
struct RowValues {
  std::string name, comment;
  int orientation = -1, changed = 0;
  bool fixedShading = false, included = true;
  float width = 0, height = 0, count = 0, total = 0, u = 0, un20t = 0, un20o = 0, urq = 0, b = 0;
};

// The negated comparisons also catch NaN, which "v <= 0" would let through. Orientation 9 counts
// as not chosen, and CloseChecks refuses it as well.
bool Incomplete(const RowValues& v) {
  return Trimmed(v.name).empty() || !(v.u > 0) || !(v.width > 0) || !(v.height > 0) || !(v.count > 0) ||
         v.orientation == 9;
}

// The total is the section area times the count, not the record's stored total, so a row drawn
// from a record does not depend on that field.
RowValues RowOf(const CurtainWallRecord& r) {
  RowValues v;
  v.name = Trimmed(r.text("TypeName"));
  v.comment = Trimmed(r.text("Comment"));
  v.orientation = r.i16("Orientation");
  v.changed = r.i16("ChangedConstruction");
  v.fixedShading = r.i16("FixedObstacles") == 1;
  v.included = r.i16("Included") != 0;
  v.width = r.f32("SectionWidth"), v.height = r.f32("SectionHeight"), v.count = r.f32("SectionCount");
  v.total = r.f32("SectionArea") * v.count;
  v.u = r.f32("SectionU"), v.un20t = r.f32("RequiredUN20Transparent"), v.un20o = r.f32("RequiredUN20Opaque");
  v.urq = r.f32("RequiredU"), v.b = r.f32("ReductionFactor");
  return v;
}

// The row's cells; the reference values are U,N,20 times the level factor, then times the temperature
// factor, in single precision. A changed-construction code outside 0..3 leaves an empty cell; -2 (no
// choice on the page) leaves the cell as it is.
void FillRow(vbf::ListItem& item, const RowValues& v, char sep, float level, float temperature) {
  const auto num = [sep](float x, std::string_view pattern) { return common::FormatNumberMask(x, pattern, sep); };
  // Zero and negative values appear as "---", so a quantity not yet entered is not mistaken for a
  // real 0.
  const auto positive = [&](float x, std::string_view pattern) { return x > 0 ? num(x, pattern) : std::string("---"); };
  item.text = " " + v.name;  // the list's first column keeps a blank before the name
  item.setSubItem(1, CurtainWallOrientationName(v.orientation));
  item.setSubItem(2, v.width > 0 && v.height > 0 ? num(v.width, "##0.00") + " x " + num(v.height, "##0.00") + " m"
                                                 : "---");
  item.setSubItem(3, positive(v.count, "####0.00"));
  item.setSubItem(4, v.total > 0 ? num(v.total, "####0.00") + " m2" : "---");
  item.setSubItem(5, positive(v.u, "##0.000"));
  item.setSubItem(6, positive(v.un20t, "##0.00") + "/" + positive(v.un20o, "##0.00"));
  // With U,N,20 of 1.5, a level factor of 0.8 and a temperature factor of 1.1 the reference is
  // 1.32. A missing U,N,20 stays 0 through the product and so shows as "---".
  const auto reference = [level, temperature](float un20) { return un20 * level * temperature; };
  item.setSubItem(7, positive(reference(v.un20t), "##0.00") + "/" + positive(reference(v.un20o), "##0.00"));
  item.setSubItem(8, positive(v.urq, "##0.00"));
  item.setSubItem(9, num(v.b, "##0.00"));
  item.setSubItem(10, common::str(v.fixedShading ? 15400 : 15448));
  static const int kChanged[] = {15448, 15400, 19767, 19768};
  if (v.changed >= 0 && v.changed <= 3) item.setSubItem(11, common::str(kChanged[v.changed]));
  else if (v.changed != -2) item.setSubItem(11, "");
  item.setSubItem(12, v.comment);
  // Exclusion outranks incompleteness: an excluded wall shows the same icon whether or not its
  // input is complete.
  item.smallIcon = !v.included ? "15" : Incomplete(v) ? "14" : "4";
  item.foreColor = v.included ? kNormalText : kGrey;
  // One colour for each of the sub-items 1 to 12; a new column needs this count raised too.
  item.subItemForeColors.assign(12, item.foreColor);
}

}  // namespace

// The table is in the order of the orientation codes 0 to 8; any other code, such as 9 or the -1
// of an empty choice, gets the text 16897.
std::string CurtainWallOrientationName(int code) {
  static const int kTexts[] = {943, 946, 942, 947, 944, 949, 941, 948, 945};
  return common::str(code >= 0 && code <= 8 ? kTexts[code] : 16897);
}

// Setting the text runs the box's Change handler, so the order of such calls matters wherever one
// box feeds another.
void frmFilebox29::setNumber(vbf::TextBox& box, float value, std::string_view pattern) {
  box.setText(common::FormatNumberMask(value, pattern, services().decimalSeparator()));
}

// Reads back the text and so gives the rounded value: 0.87654 shown with three decimals comes back
// as 0.877.
float frmFilebox29::value(const vbf::TextBox& box) const {
  return common::TextToNumber(box.text(), services().decimalSeparator());
}

void frmFilebox29::HideValueWarnings() {
  for (const cw::NumberField& f : cw::CurtainWallNumbers()) {
    if (!f.editable) continue;
    cmdNumber[f.index].setVisible(false);
    txtNumber[f.index].setWidth(780);
  }
}

// Shows the buffered record in the controls. The handlers of the controls run while they are
// filled and overwrite one another's boxes, so a control that derives values is set before the
// stored values it would replace. The order of the steps below is therefore part of the method.
void frmFilebox29::ShowFormRecord(int flag) {
  // Holds back the overview row until the form is complete; otherwise each box filled would redraw
  // the row from a mixture of old and new values.
  suppressRowRefresh_ = true;
  setHourglass(true);
  HideValueWarnings();
  // Defaults go in first, so a control that the record gives no valid value for does not keep what
  // the previous form showed.
  ClearFormControls(true);
  const auto r = bufferAs<CurtainWallRecord>();
  const char sep = services().decimalSeparator();
  const auto show = [&](vbf::TextBox& box, std::string_view field, std::string_view pattern) {
    box.setText(common::FormatNumberMask(Get(r, field), pattern, sep));
  };
  chkZahrnout.setValue(r.i16("Included") == 1 ? 1 : 0);
  const std::string typeName = Trimmed(r.text("TypeName"));
  const int type = cw::FindTypeEntry(types_, typeName);
  // Selecting the type fills the page with the type's present values. The wall's own stored copy
  // is shown after it and wins, also when the type has been edited since.
  if (type >= 0) txtString.setListIndex(type);
  // A type missing from the list is remembered by name, so that gathering writes the name back
  // instead of an empty one.
  keptTypeName_ = type < 0 ? typeName : std::string();
  txtKomentar.setText(Trimmed(r.text("Comment")));
  for (int i : {0, 1, 2, 3}) {
    const cw::NumberField& f = cw::CurtainWallTypeValues()[static_cast<std::size_t>(i)];
    show(txtNum[i], f.field, f.showPattern);
  }
  show(txtNumber[0], "ReductionFactor", "#####0.00##");
  const int changed = r.i16("ChangedConstruction");
  cmbMenenaKce.setListIndex(changed >= 0 && changed < cmbMenenaKce.listCount() ? changed : -1);
  const std::string code = Trimmed(r.text("RequirementCode"));
  cmbTyp_KOD.setListIndex(FindRequirementCodeIndex(cmbTyp_KOD, code));
  // Empties and recomputes U,rq and U,rec, which is why the stored values follow it. Where the
  // record holds none above 0, the computed ones stay.
  ApplyRequirementType();
  keptCode_ = cmbTyp_KOD.listIndex() < 0 ? code : std::string();
  if (r.f32("RequiredU") > 0) show(txtNumber[1], "RequiredU", "#####0.00#");
  if (r.f32("RecommendedU") > 0) show(txtNumber[2], "RecommendedU", "#####0.00#");
  const int orientation = r.i16("Orientation");
  // A choice here may switch the slope between 0 and 90, so the stored slope is shown further
  // down. A code outside 0..8 selects entry 0.
  Combo1.setListIndex(orientation >= 0 && orientation <= 8 ? orientation : 0);
  const auto showType = [&](std::initializer_list<int> indexes) {
    for (int i : indexes) {
      const cw::NumberField& f = cw::CurtainWallTypeValues()[static_cast<std::size_t>(i)];
      show(txtNum[i], f.field, f.showPattern);
    }
  };
  const auto showNumbers = [&](std::initializer_list<int> indexes) {
    for (int i : indexes) {
      const cw::NumberField& f = *cw::FindNumberField(i);
      show(txtNumber[i], f.field, f.showPattern);
    }
  };
  // The count's change handling recomputes the totals, so the stored totals are shown after it.
  showType({4, 5, 6});
  showNumbers({3});
  showType({7});
  lblEmisivita[0].setCaption(common::FormatNumberMask(r.f32("GlazingEmissivity"), "#####0.00#", sep));
  lblEmisivita[1].setCaption(common::FormatNumberMask(r.f32("PanelEmissivity"), "#####0.00#", sep));
  showType({8, 12, 13});
  showNumbers({8, 20, 12});
  showType({9, 10, 11});
  chkPevnePrekazky.setValue(r.i16("FixedObstacles") == 1 ? 1 : 0);
  chkStineni.setValue(r.i16("DetailedObstacles") == 1 ? 1 : 0);
  showNumbers({23, 22, 25, 26, 28, 29, 32, 31});
  for (int k = 0; k < 8; ++k) chkSeg[k].setValue(r.i16("ObstacleSegments", static_cast<std::size_t>(k)) == 1 ? 1 : 0);
  showNumbers({9, 10, 11, 35});
  showType({14, 15});
  showNumbers({19});
  // A record tagged "2020" does not have its stored sky view factor shown; it gets 1.0 for slope 0
  // and 0.5 for any other. Either way the box is filled after the slope, whose Change handler has
  // just written its own factor there.
  const std::string tag = Trimmed(r.text("VersionTag"));
  if (tag != "2020") show(txtNumber[30], "SkyViewFactor", "#0.0#");
  else setNumber(txtNumber[30], r.f32("Slope") == 0 ? 1.0f : 0.5f, "#####0.0");
  show(txtNumber[6], "DeviceReductionFactor", "#####0.00##");
  {
    // An older record holds only the reduction factor; the rest is shown as the calculation reads it.
    auto m = r;
    rec::derive_movable_shading_of_older_record(m);
    chkPouzitaClona.setValue(Whole(m.f32("HasShadingDevice")) == 1 ? 1 : 0);
    chkDetStineni.setValue(Whole(m.f32("DeviceDetailed")) == 1 ? 1 : 0);
    setNumber(txtNumber[33], m.f32("DeviceLightTransmittance"), "#####0.00##");
    const int position = Whole(m.f32("DevicePosition"));
    // A position outside 0..2 leaves the option chosen by ClearFormControls, so one is still
    // selected.
    if (position >= 0 && position <= 2) optPoloha[position].setValue(true);
    setNumber(txtNumber[4], m.f32("DeviceSolarTransmittance"), "#####0.00##");
    setNumber(txtNumber[21], m.f32("DeviceSolarReflectance"), "#####0.00##");
    chkZaluzie45.setValue(Whole(m.f32("DeviceBlinds45")) == 1 ? 1 : 0);
    const int control = Whole(m.f32("DeviceControl")), shutter = Whole(m.f32("ShutterMode"));
    cmbOvladani.setListIndex(control >= 0 && control < cmbOvladani.listCount() ? control : -1);
    cmbOkenice.setListIndex(shutter >= 0 && shutter < cmbOkenice.listCount() ? shutter : -1);
  }
  ApplyMovableShadingMode();
  // Reads the controls back at once, so the buffer holds the wall as the page shows it, with older
  // shading converted and numbers rounded to their patterns.
  GatherFormControls();
  ShowFormPosition();
  if (flag != kShowOnLoad) {
    (void)chkZahrnout.setFocus();
    (void)txtString.setFocus();
  }
  // Released before the refresh, which would otherwise return without drawing; the row is then
  // redrawn once from the finished form.
  suppressRowRefresh_ = false;
  RefreshSelectedRow();
  setHourglass(false);
}

// Pairs each record field with the control array and index that show it, for both tables, so a new
// table row is covered without a change here.
std::vector<FieldBox> frmFilebox29::DomainBoxes() const {
  std::vector<FieldBox> boxes;
  for (const cw::NumberField& f : cw::CurtainWallTypeValues()) boxes.push_back({f.field, "txtNum", f.index});
  for (const cw::NumberField& f : cw::CurtainWallNumbers()) boxes.push_back({f.field, "txtNumber", f.index});
  return boxes;
}

// Starts from the buffered record and writes it back at the end, so fields without a control on
// the page keep their values.
void frmFilebox29::GatherFormControls() {
  setHourglass(true);
  auto r = bufferAs<CurtainWallRecord>();
  r.set_text("VersionTag", rec::kCurtainWallVersionTag);
  const std::string code = Trimmed(cmbTyp_KOD.text());
  // Without a selection the kept code is stored, so a code the list does not know survives showing
  // and saving the form.
  r.set_text("RequirementCode", cmbTyp_KOD.listIndex() >= 0 ? code : keptCode_);
  r.set_i16("Included", static_cast<int16_t>(chkZahrnout.value() == 1 ? 1 : 0));
  r.set_text("TypeName", txtString.listIndex() >= 0 ? Trimmed(txtString.text()) : keptTypeName_);
  r.set_text("Comment", Trimmed(txtKomentar.text()));
  for (const cw::NumberField& f : cw::CurtainWallTypeValues()) Set(r, f.field, value(txtNum[f.index]));
  for (const cw::NumberField& f : cw::CurtainWallNumbers()) Set(r, f.field, value(txtNumber[f.index]));
  const char sep = services().decimalSeparator();
  r.set_f32("GlazingEmissivity", common::TextToNumber(lblEmisivita[0].caption(), sep));
  r.set_f32("PanelEmissivity", common::TextToNumber(lblEmisivita[1].caption(), sep));
  // An empty choice leaves the stored code untouched, in step with the -2 that keeps the cell in
  // the overview row.
  if (cmbMenenaKce.listIndex() >= 0) r.set_i16("ChangedConstruction", static_cast<int16_t>(cmbMenenaKce.listIndex()));
  if (Combo1.listIndex() >= 0) r.set_i16("Orientation", static_cast<int16_t>(Combo1.listIndex()));
  r.set_i16("FixedObstacles", static_cast<int16_t>(chkPevnePrekazky.value() == 1 ? 1 : 0));
  r.set_i16("DetailedObstacles", static_cast<int16_t>(chkStineni.value() == 1 ? 1 : 0));
  for (int k = 0; k < 8; ++k)
    r.set_i16("ObstacleSegments", static_cast<int16_t>(chkSeg[k].value() == 1 ? 1 : 0), static_cast<std::size_t>(k));
  // The boxes are clamped when they are left, but a form can be gathered earlier, so the three
  // factors are brought into 0..1 here: 1.2 is stored as 1 and -0.1 as 0. NaN fails both
  // comparisons and becomes 0.
  for (std::string_view factor : {"ShadingFactorBuildings", "ShadingFactorOverhangs", "ShadingFactorFins"}) {
    const float v = Get(r, factor);
    Set(r, factor, v > 1 ? 1.0f : (v >= 0 ? v : 0.0f));
  }
  r.set_f32("HasShadingDevice", static_cast<float>(chkPouzitaClona.value()));
  r.set_f32("DeviceDetailed", static_cast<float>(chkDetStineni.value()));
  r.set_f32("DeviceBlinds45", static_cast<float>(chkZaluzie45.value()));
  if (cmbOvladani.listIndex() >= 0) r.set_f32("DeviceControl", static_cast<float>(cmbOvladani.listIndex()));
  if (cmbOkenice.listIndex() >= 0) r.set_f32("ShutterMode", static_cast<float>(cmbOkenice.listIndex()));
  // The first selected option gives the position; with none selected the stored one remains.
  for (int k : {0, 1, 2})
    if (optPoloha[k].value()) {
      r.set_f32("DevicePosition", static_cast<float>(k));
      break;
    }
  setBuffer(r);
  setHourglass(false);
}

// Brings the controls to the values of a blank form. ShowFormRecord calls it too, as the ground on
// which a record is shown, so a default set here is also visible wherever the record gives no
// usable value.
void frmFilebox29::ClearFormControls(bool reset) {
  chkZahrnout.setValue(1);
  txtString.setListIndex(-1);
  keptTypeName_.clear();
  keptCode_.clear();
  txtKomentar.setText("");
  for (int i = 0; i <= 15; ++i) txtNum[i].setText("0");
  // Follows the loop that sets all the boxes to 0: a blank wall is vertical, and the sky view
  // factor is set to 0.5 after it because the slope's handler writes that box.
  txtNum[4].setText("90");
  setNumber(txtNumber[30], 0.5f, "0.0");
  setNumber(txtNumber[0], 1, "0.00");
  setChangeKind(0);
  Combo1.setListIndex(0);
  setNumber(txtNumber[3], 1.5f, "0.00");
  // Raises the count's Change, which recomputes the totals from the areas just set to 0.
  txtNumber[12].setText("1");
  setNumber(txtNumber[8], 0.3f, "0.00");
  setNumber(txtNumber[20], 0.6f, "0.00");
  txtNumber[1].setText("");
  txtNumber[2].setText("");
  cmbTyp_KOD.setListIndex(-1);
  // Locks the U,rq and U,rec boxes, as no requirement code is selected any more.
  ApplyRequirementType();
  chkStineni.setValue(1);
  for (int i : {9, 10, 11}) txtNumber[i].setText("1");
  chkPevnePrekazky.setValue(0);
  for (int i : {22, 23, 25, 26, 28, 29, 31, 32}) txtNumber[i].setText("0");
  for (int k = 0; k < 8; ++k) chkSeg[k].setValue(0);
  ApplyFixedObstacleMode();
  txtNumber[35].setText("0");
  txtNumber[19].setText("0");
  for (int k : {0, 1}) lblEmisivita[k].setCaption(common::FormatNumberMask(0.9f, "0.00", services().decimalSeparator()));
  // With this option a blank form starts with fixed obstacles on, detailed shading off and a
  // factor of 0.75 in box 9 in place of the 1 set above.
  if (services().shell.options.ImplicitShading) {
    chkPevnePrekazky.setValue(1);
    chkStineni.setValue(0);
    setNumber(txtNumber[9], 0.75f, "0.00");
  }
  clearMovableShading(reset && !ClearingNewForm());  // a new form may start with the last device
  cmbOkenice.setListIndex(0);
}

void frmFilebox29::clearMovableShading(bool defaults) {
  // The device last entered on any page that edits movable shading (the windows' rule), or the
  // built-in one.
  const shell::SettingsStore& store = services().shell.store;
  // The remembered device is used only if the caller does not ask for the defaults and the user's
  // settings allow it; otherwise a default-constructed set of inputs is taken.
  const windows::MovableShadingInputs d = !defaults && windows::UseLastMovableShading(store)
                                              ? windows::LastMovableShading(store, services().decimalSeparator())
                                              : windows::MovableShadingInputs{};
  chkPouzitaClona.setValue(d.device == 1 ? 1 : 0);
  chkDetStineni.setValue(d.detailsKnown == 1 ? 1 : 0);
  setNumber(txtNumber[33], d.lightTransmittance, "0.00");
  setNumber(txtNumber[6], d.shadingFactor, "0.00");
  // The inputs may come from stored settings, so a position or a control outside its range falls
  // back to entry 0 instead of being used as an index.
  optPoloha[d.position >= 0 && d.position <= 2 ? d.position : 0].setValue(true);
  setNumber(txtNumber[4], d.solarTransmittance, "0.00");
  setNumber(txtNumber[21], d.solarReflectance, "0.00");
  chkZaluzie45.setValue(d.blinds45 == 1 ? 1 : 0);
  cmbOvladani.setListIndex(d.control >= 0 && d.control < cmbOvladani.listCount() ? d.control : 0);
  // Comes last, as the mode depends on the check boxes and choices set above.
  ApplyMovableShadingMode();
}

bool frmFilebox29::IsFormEmpty() const { return rec::is_form_empty(bufferAs<CurtainWallRecord>()); }

// Rebuilds the list from the stored forms, so input not yet stored does not appear until the
// selected row is refreshed.
void frmFilebox29::RefreshFormList() {
  vbf::ListView& list = skeleton().list;
  list.clearItems();
  for (int32_t n = 1; n <= FormCount(); ++n) {
    const auto bytes = ReadForm(n);
    // Row n stands for form n. Stopping at the first unreadable form keeps that true, where
    // skipping it would shift the rows after it.
    if (!bytes) break;
    FillRow(list.addItem(""), RowOf(CurtainWallRecord::from_bytes(*bytes)), services().decimalSeparator(),
            context_.levelFactor, static_cast<float>(common::ReferenceTemperatureFactor(interiorTemperature())));
  }
  if (CurrentForm() >= 1 && CurrentForm() <= list.itemCount()) list.setSelectedItem(&list.item(CurrentForm()));
}

// Redraws the selected row from the controls instead of the record, so the list follows the input
// before it is stored. Does nothing while a form is being shown or when no row is selected.
void frmFilebox29::RefreshSelectedRow() {
  if (suppressRowRefresh_) return;
  vbf::ListView& list = skeleton().list;
  vbf::ListItem* item = list.selectedItem();
  if (list.itemCount() == 0 || item == nullptr) return;
  RowValues v;
  v.name = Trimmed(txtString.listIndex() >= 0 ? txtString.text() : keptTypeName_);
  v.orientation = Combo1.listIndex();
  v.width = value(txtNum[0]), v.height = value(txtNum[1]), v.count = value(txtNumber[12]);
  // The total is taken from the page's box, which the count's handler keeps current, whereas RowOf
  // multiplies it out from the record.
  v.total = value(txtNum[9]), v.u = value(txtNum[3]), v.un20t = value(txtNumber[3]), v.un20o = value(txtNumber[8]);
  v.urq = value(txtNumber[1]), v.b = value(txtNumber[0]);
  v.fixedShading = chkPevnePrekazky.value() == 1;
  v.changed = cmbMenenaKce.listIndex() >= 0 ? cmbMenenaKce.listIndex() : -2;  // -2: the cell stays
  v.comment = Trimmed(txtKomentar.text());
  v.included = chkZahrnout.value() != 0;
  FillRow(*item, v, services().decimalSeparator(), context_.levelFactor,
          static_cast<float>(common::ReferenceTemperatureFactor(interiorTemperature())));
}

// Decides whether the page may close; false keeps it open. The first pass handles empty forms and
// forms without a type, the second those lacking required values, sizes or an orientation. Both
// work on the stored forms, so the current one is stored first, and both skip forms that are not
// included.
bool frmFilebox29::CloseChecks() {
  if (!StoreBeforeClosing()) return false;  // the page stays open on the form, unless the user ends anyway
  const bool ask = services().shell.options.CheckFormsOnClose;
  const auto question = [this](const std::string& message) {
    host().beep();
    return host().msgBox(message, vbf::MsgButtons::YesNo, vbf::MsgIcon::Exclamation, text(28)) == vbf::MsgResult::Yes;
  };
  // Excluding changes one flag and writes the record straight to the page file. The current form
  // is then shown anew, because it may be the one just changed and the controls would still hold
  // the old state.
  const auto exclude = [this](int32_t n, CurtainWallRecord& r) {
    r.set_i16("Included", 0);
    (void)pageFile()->write(static_cast<std::size_t>(n), r.bytes());
    ShowCurrentFormAfterClosingStep(kShowOnLoad);
  };
  // An unreadable form yields nullopt, and both passes skip it.
  const auto read = [this](int32_t n) -> std::optional<CurtainWallRecord> {
    setHourglass(true);
    const auto bytes = ReadForm(n);
    setHourglass(false);
    if (!bytes) return std::nullopt;
    return CurtainWallRecord::from_bytes(*bytes);
  };
  for (int32_t n = 1; n <= FormCount(); ++n) {
    auto r = read(n);
    if (!r || r->i16("Included") != 1) continue;
    const std::string form = std::to_string(n);
    // A form with content passes if it names a type. An empty form falls through to the question
    // below.
    if (!rec::is_form_empty(*r)) {
      if (!Trimmed(r->text("TypeName")).empty()) continue;
      // Here Yes keeps the page open and No excludes the form; in the other questions of this
      // method No keeps it open. This one is asked even when the checks on closing are switched
      // off.
      if (question(text(17480) + form + " " + text(17482) + "\r\n" + text(17426) + "\r\n\r\n" + text(17427)))
        return false;
      exclude(n, *r);
      continue;
    }
    // With the checks switched off, an empty form is excluded without a question.
    if (ask && !question(text(790) + form + text(791) + "\r\n" + text(792) + "\r\n\r\n" + text(793) + "\r\n\r\n" +
                         text(794)))
      return false;
    exclude(n, *r);
  }
  for (int32_t n = 1; n <= FormCount(); ++n) {
    // Read again because the first pass may have excluded forms; these now fail the Included test.
    auto r = read(n);
    if (!r || r->i16("Included") != 1) continue;
    const std::string form = std::to_string(n);
    // The question comes last in the condition, so the user is asked only if all the tests before
    // it hold: a calculation type other than 1 and 2, both U,N,20 values missing and the checks
    // switched on. Yes goes on to the size check.
    if (context_.calculationType != 1 && context_.calculationType != 2 && !(r->f32("RequiredUN20Transparent") > 0) &&
        !(r->f32("RequiredUN20Opaque") > 0) && ask &&
        !question(text(8347) + form + text(8350) + "\r\n\r\n" + text(8349) + "\r\n\r\n" + text(794)))
      return false;
    // A wall with an area and a count needs just an orientation. Code 9 stops the closing with a
    // message and no choice, whatever the option says.
    if (r->f32("SectionArea") > 0 && r->f32("SectionCount") > 0) {
      if (r->i16("Orientation") != 9) continue;
      host().beep();
      host().msgBox(text(8347) + form + " " + text(17392) + "\r\n\r\n" + text(16899) + "\r\n\r\n" + text(20079),
                    vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, text(28));
      return false;
    }
    // Without an area or a count the wall is excluded, after a question if the checks are on; No
    // keeps the page open and the form included.
    if (ask && !question(text(8347) + form + " " + text(17390) + "\r\n\r\n" + text(17391) + "\r\n\r\n" + text(794)))
      return false;
    exclude(n, *r);
  }
  return true;
}

}  // namespace pages
