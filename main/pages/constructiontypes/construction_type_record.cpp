// construction_type_record.cpp: the construction-type page between its controls and the record:
// showing, gathering, the blank form, the overview list and the composition's summary.
#include <algorithm>
#include <cmath>
#include <map>

#include "common/number_format.h"
#include "common/number_text.h"
#include "common/requirement_types.h"
#include "main/pages/constructiontypes/composition_values.h"
#include "main/pages/constructiontypes/frm_filebox22.h"
#include "main/pages/constructiontypes/old_kind_code.h"
#include "main/ui/requirement_values.h"
#include "main/ui/number_pattern.h"
#include "main/ui/type_references.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace pages {
namespace {

using common::records::CompositionRecord;
using common::records::at_layer;

// A list index as stored: -1 for no choice; an index beyond the list shows no choice.
void ShowListIndex(vbf::ComboBox& box, int index) { box.setListIndex(index >= 0 && index < box.listCount() ? index : -1); }

int16_t StoredIndex(const vbf::ComboBox& box) { return static_cast<int16_t>(box.listIndex()); }

// U as the list and the faulty-type test count it: none for a composition whose counted layers give no
// resistance. The list reads stored conductivities with the four decimals it shows; the form counts them
// as entered.
float ListedU(const CompositionRecord& r, bool listed) {
  if (r.i16("ZadaniU") == 0 && !(constructiontypes::LayerResistance(r) > 0)) return 0;
  return constructiontypes::OverviewU(r, listed);
}

std::string PositiveOrLacking(float v, int decimals, char sep) {
  return v > 0 ? PatternText(v, decimals, decimals, sep) : std::string("---");
}

}  // namespace

std::string RequirementTypeText(std::string_view code) {
  return common::RequirementCodeText(code, {common::kConstructionCodeTexts2011, common::kConstructionCodeTexts2022});
}

namespace {

}  // namespace

OldKind OldKindCode(int kind, float rsi, float rse, std::string_view edition) {
  const bool y2011 = platform::text::trim_blanks(edition) == "2011";
  const auto code = [y2011](const char* c2011, const char* c2022) { return y2011 ? c2011 : c2022; };
  const auto about = [](float v, float x) { return std::fabs(v - x) < 0.01f; };
  switch (kind) {
    case 0: return {code("FloorExt11", "FloorExt22")};
    case 1: return {code("WallExtH11", "WallExtH22")};
    case 2: return {code("RoofFlat11", "RoofFlat22")};
    case 3:
      if (about(rsi, 0.17f) && about(rse, 0)) return {code("FloorGro11", "FloorGro22")};
      if (about(rsi, 0.17f) && about(rse, 0.04f)) return {code("FloorExt11", "FloorExt22")};
      if (about(rsi, 0.17f) && about(rse, 0.1f)) return {code("Ceil_5C_11", "Ceil_5C_22"), 0, 2};
      return {code("CeilIntU11", "Ceil_IUu22")};
    case 4: return {code("FloorGro11", "FloorGro22")};
    case 5: return {code("CeilIntU11", "Ceil_IUu22")};
    case 6: return {code("RoofFlat11", "RoofFlat22"), 1};
    case 7: return {code("FloorAtt11", "FloorAtt22"), 0, 1};
    case 8: return {code("WallIntU11", "Wall_IUu22")};
    case 9: return {code("WallGrou11", "WallGrou22")};
    case 10: return {code("WallExtH11", "WallExtH22"), 1};
    default: return {code("WallExtH11", "WallExtH22")};
  }
}

void frmFilebox22::ShowFormRecord(int flag) {
  setHourglass(true);  // filling fifteen layer rows with their handlers takes a moment
  filling_ = true;
  ResetLimitWarnings();
  const auto r = bufferAs<CompositionRecord>();
  const char sep = services().decimalSeparator();
  // Each field in its own pattern: a layer's thickness keeps tenths of a millimetre, so a foil or a
  // plaster board is stored again as it was read.
  const auto number = [sep](float v, int min_decimals, int max_decimals) {
    return PatternText(v, min_decimals, max_decimals, sep);
  };
  // Records of older versions are shown in the current one: "v2020" lacks the subsidy status, the
  // absorptance, the mass class and the arrangement; anything older also the code, the double shell,
  // the heat flow and U,N,20.
  const std::string version = r.text("Verze").substr(0, 5);
  const bool coded = version == "v2022" || version == "v2020";
  const bool current = version == "v2022";
  showing_ = true;
  txtString.setText(r.text("Nazev"));
  if (coded) {
    // The stored code picks the entry, the description follows it; a code the list lacks picks the
    // first entry.
    const int code = std::max(FindRequirementCodeIndex(Combo1_KOD, r.text("KodTypu")), 0);
    ShowListIndex(Combo1, code);
    ShowListIndex(Combo1_KOD, code);
    chk2plast.setValue(r.i16("Dvouplastova") == 1 ? 1 : 0);
    ShowListIndex(Combo4, r.i16("SmerToku"));
    txtUN.setText(number(r.f32("UN20"), 2, 2));
  }
  txtNumber[0].setText(number(r.f32("Rsi"), 2, 3));
  txtNumber[1].setText(number(r.f32("Rse"), 2, 3));
  txtNumber[2].setText(number(r.f32("DeltaU"), 3, 4));
  const float emissivity = r.f32("Emisivita");
  txtNumber[3].setText(number(emissivity > 0 && emissivity < 1 ? emissivity : 0.9f, 1, 3));
  txtNumber[5].setText(number(current ? r.f32("Alfa") : 0.6f, 1, 3));
  ShowListIndex(Combo3, r.i16("ZadaniU"));
  txtU.setText(number(r.f32("Uprimo"), 3, 4));
  for (int i = 0; i < kLayers; ++i) {
    chkVrstva[i].setValue(r.i16("Pouzit", i) == 1 ? 1 : 0);
    txtNazev[i].setText(r.text("NazevVrstvy", i));
    txtD[i].setText(number(r.f32("D", i), 4, 5));
    txtLambda[i].setText(number(r.f32("La", i), 3, 4));
    txtC[i].setText(number(r.f32("C", i), 1, 3));
    txtRo[i].setText(number(r.f32("Ro", i), 1, 2));
    chkU[i].setValue(r.i16("Nezapocitat", i) == 1 ? 0 : 1);
    colour_[i] = r.i32("Barva", i);
    colourText_[i] = r.text("BarvaPopis", i);
    showLayerColour(i);
  }
  for (int i = 0; i < kLayers; ++i) markConductivityRow(i);
  chkUsed.setValue(r.i16("Pouzito") == 1 ? 1 : 0);
  // An unknown change status reads as the unchanged construction, as the list has no empty choice;
  // records before "v2022" have none and show it so too.
  const int16_t change = current ? r.i16("ZmenaNZU") : 0;
  Combo5[0].setListIndex(change >= 0 && change <= 4 ? change : 0);
  Combo5[1].setListIndex(Combo5[0].listIndex());
  Combo5[0].setToolTipText(Combo5[0].text());  // the entries are longer than the list is wide
  ShowListIndex(cmbTypKce, current ? r.i16("CharakterKce") : 2);
  ShowListIndex(cmbUsporadani, current ? r.i16("Usporadani") : 0);
  showing_ = false;
  if (!coded) {
    // The code from the old kind, with the type-code handling that sets U,N,20 and the inputs.
    const OldKind old = OldKindCode(r.i16("TypKce"), r.f32("Rsi"), r.f32("Rse"));
    const int index = std::max(FindRequirementCodeIndex(Combo1_KOD, old.code), 0);
    Combo1_KOD.setListIndex(index);
    Combo1.setListIndex(index);
    chk2plast.setValue(old.doubleShell);
    ShowListIndex(Combo4, old.heatFlow);
    Combo1_KOD_Click();
    showing_ = true;  // the record's own surface resistances and correction, not the code's
    txtNumber[0].setText(number(r.f32("Rsi"), 2, 3));
    txtNumber[1].setText(number(r.f32("Rse"), 2, 3));
    txtNumber[2].setText(number(r.f32("DeltaU"), 3, 4));
    showing_ = false;
    ShowListIndex(cmbTypKce, 2);
    ShowListIndex(cmbUsporadani, 0);
  }
  showInputType();
  GatherFormControls();
  filling_ = false;
  // Another type moved to starts its requirements from 20 °C again; the same type shown anew after a
  // change of its rows (or the page opening) keeps the temperature the user chose for it.
  if (flag != kShowOnLoad) lblTim.setCaption("20");
  CheckNameClash(txtString, lblWarn, chkUsed.value() == 1);
  UpdateCompositionSummary();
  // Another type shown by the user's move starts at its name; the page opening leaves the focus alone.
  if (flag != kShowOnLoad && txtString.visible() && txtString.enabled()) (void)txtString.setFocus();
  setHourglass(false);
}

CompositionRecord frmFilebox22::gathered() {
  auto r = bufferAs<CompositionRecord>();
  const char sep = services().decimalSeparator();
  const auto number = [sep](const vbf::TextBox& box) { return common::TextToNumber(box.text(), sep); };
  // A list without a choice keeps the record's value, so showing and storing keeps the bytes.
  const auto index = [](const vbf::ComboBox& box, CompositionRecord& rec, CompositionRecord::I16 field) {
    if (box.listIndex() >= 0) rec.set_i16(field, StoredIndex(box));
  };
  r.set_text("Verze", common::records::kCompositionRecordVersion);
  r.set_text("Nazev", txtString.text());
  index(Combo1, r, "TypKce");
  if (Combo1_KOD.listIndex() >= 0)
    r.set_text("KodTypu", platform::text::trim_blanks(Combo1_KOD.text()));
  r.set_i16("Dvouplastova", static_cast<int16_t>(chk2plast.value()));
  index(Combo4, r, "SmerToku");
  r.set_f32("UN20", number(txtUN));
  r.set_f32("DeltaU", number(txtNumber[2]));
  r.set_f32("Rsi", number(txtNumber[0]));
  r.set_f32("Rse", number(txtNumber[1]));
  index(Combo3, r, "ZadaniU");
  r.set_f32("Uprimo", number(txtU));
  for (int i = 0; i < kLayers; ++i) {
    r.set_i16("Pouzit", static_cast<int16_t>(chkVrstva[i].value()), i);
    r.set_text("NazevVrstvy", txtNazev[i].text(), i);
    r.set_f32("D", number(txtD[i]), i);
    r.set_f32("La", number(txtLambda[i]), i);
    r.set_f32("C", number(txtC[i]), i);
    r.set_f32("Ro", number(txtRo[i]), i);
    r.set_i16("Nezapocitat", chkU[i].value() == 1 ? 0 : 1, i);
    r.set_i32("Barva", colour_[i], i);
    r.set_text("BarvaPopis", colourText_[i], i);
  }
  r.set_i16("Pouzito", static_cast<int16_t>(chkUsed.value()));
  r.set_f32("Emisivita", number(txtNumber[3]));
  index(Combo5[0], r, "ZmenaNZU");
  r.set_f32("Alfa", number(txtNumber[5]));
  index(cmbTypKce, r, "CharakterKce");
  index(cmbUsporadani, r, "Usporadani");
  return r;
}

std::vector<FieldBox> frmFilebox22::DomainBoxes() const {
  return {{"UN20", "txtUN"},        {"DeltaU", "txtNumber", 2, 0}, {"Rsi", "txtNumber", 0, 0},
          {"Rse", "txtNumber", 1, 0}, {"Uprimo", "txtU"},           {"D", "txtD", 0},
          {"La", "txtLambda", 0},   {"C", "txtC", 0},               {"Ro", "txtRo", 0},
          {"Emisivita", "txtNumber", 3, 0}, {"Alfa", "txtNumber", 5, 0}};
}

void frmFilebox22::GatherFormControls() {
  setHourglass(true);
  setBuffer(gathered());
  setHourglass(false);
}

void frmFilebox22::ClearFormControls(bool reset) {
  // A cleared form is a blank type: what the page keeps beside its controls starts blank as well.
  setBuffer(common::records::new_composition_record());
  const char sep = services().decimalSeparator();
  filling_ = true;
  showing_ = true;
  txtString.setText("");
  chkUsed.setValue(0);
  for (const int i : {0, 1, 2}) txtNumber[i].setText("0");
  txtNumber[3].setText(PatternText(0.9, 1, 3, sep));
  txtNumber[5].setText(PatternText(0.6, 1, 3, sep));
  txtU.setText("0");
  txtUN.setText("0");
  Combo1.setListIndex(0);
  Combo1_KOD.setListIndex(0);
  chk2plast.setValue(0);
  Combo4.setListIndex(0);
  Combo5[0].setListIndex(0);
  Combo5[1].setListIndex(0);
  cmbTypKce.setListIndex(2);
  cmbUsporadani.setListIndex(3);
  // A new form always starts as a composition of layers, also when an import appends it.
  if (reset || ClearingNewForm()) Combo3.setListIndex(0);
  for (int i = 0; i < kLayers; ++i) {
    chkVrstva[i].setValue(0);
    txtNazev[i].setText("");
    for (auto* column : {&txtD, &txtLambda, &txtC, &txtRo}) (*column)[i].setText("0");
    chkU[i].setValue(1);
    colour_[i] = common::records::kNoFillColour;
    colourText_[i].clear();
    showLayerColour(i);
  }
  showing_ = false;
  showInputType();
  Combo1_KOD_Click();  // the first code's standard values
  filling_ = false;
}

void frmFilebox22::RefreshFormList() {
  vbf::ListView& list = skeleton().list;
  list.clearItems();
  const char sep = services().decimalSeparator();
  const std::vector<CompositionRecord> types = readAll();
  std::map<std::string, int> nameCounts;
  for (const CompositionRecord& r : types) ++nameCounts[TypeNameKey(r.text("Nazev"))];
  for (const CompositionRecord& r : types) {
    vbf::ListItem& item = list.addItem(" " + std::string(platform::text::trim_blanks(r.text("Nazev"))));
    const float u = ListedU(r, true);
    // A used type is never the repeated one, but it is a partner for the others.
    const bool used = r.i16("Pouzito") == 1;
    const bool repeated = !used && nameCounts[TypeNameKey(r.text("Nazev"))] > 1;
    item.smallIcon = !(u > 0) || repeated ? kFaultyCompositionIcon : used ? kUsedCompositionIcon : kCompositionIcon;
    item.setSubItem(1, PositiveOrLacking(u, 3, sep));
    item.setSubItem(2, PositiveOrLacking(r.f32("UN20"), 2, sep));
    item.setSubItem(3, RequirementTypeText(r.text("KodTypu")));
  }
  if (CurrentForm() >= 1 && CurrentForm() <= list.itemCount()) list.setSelectedItem(&list.item(CurrentForm()));
}

bool frmFilebox22::IsCurrentTypeFaulty() {
  const auto r = gathered();
  if (!(ListedU(r, false) > 0)) return true;
  if (chkUsed.value() == 1) return false;
  const std::string name = TypeNameKey(txtString.text());
  vbf::ListView& list = skeleton().list;
  for (int n = 1; n <= list.itemCount(); ++n)
    if (n != CurrentForm() && TypeNameKey(list.item(n).text) == name) return true;
  return false;
}

void frmFilebox22::RefreshCurrentListEntry() {
  // While a new blank form is being made the current number is still that of the form shown before,
  // whose line must keep its own type; the new form gets its line when the list is rebuilt.
  if (ClearingNewForm()) return;
  vbf::ListView& list = skeleton().list;
  if (CurrentForm() < 1 || CurrentForm() > list.itemCount()) return;
  vbf::ListItem& item = list.item(CurrentForm());
  item.text = " " + std::string(platform::text::trim_blanks(txtString.text()));
  const auto r = gathered();
  const char sep = services().decimalSeparator();
  item.setSubItem(1, PositiveOrLacking(ListedU(r, true), 3, sep));
  item.setSubItem(2, PositiveOrLacking(r.f32("UN20"), 2, sep));
  item.setSubItem(3, RequirementTypeText(r.text("KodTypu")));
  item.smallIcon = IsCurrentTypeFaulty() ? kFaultyCompositionIcon : chkUsed.value() == 1 ? kUsedCompositionIcon : kCompositionIcon;
}

bool frmFilebox22::IsFormEmpty() const {
  return constructiontypes::HasNoThermalValue(bufferAs<CompositionRecord>());
}

bool frmFilebox22::IsBlockInUse(int32_t first, int32_t last) {
  bool used = false;
  for (int32_t n = first; n <= last && !used; ++n)
    if (auto bytes = ReadForm(n)) used = CompositionRecord::from_bytes(*bytes).i16("Pouzito") == 1;
  return used;
}

void frmFilebox22::RenameCopy(int32_t position) {
  auto r = bufferAs<CompositionRecord>();
  r.set_text("Nazev", CopyName(r.text("Nazev"), position, 150));
  r.set_i16("Pouzito", 0);
  setBuffer(r);
}

void frmFilebox22::UpdateCompositionSummary() {
  if (showing_) return;
  const auto r = gathered();
  // Every included layer has its thickness and mass, also one left out of U (a ventilated cladding).
  // Summed in single precision as the record holds them, so a shown last digit matches the stored layers.
  float thickness = 0, mass = 0;
  for (int i = 0; i < kLayers; ++i) {
    if (r.i16("Pouzit", i) != 1) continue;
    const float d = r.f32("D", i);
    if (d > 0) thickness += d;
    mass += d * r.f32("Ro", i);
  }
  const char sep = services().decimalSeparator();
  const bool direct = r.i16("ZadaniU") != 0;
  float u = constructiontypes::CompositionU(r), resistance = constructiontypes::CompositionR(r);
  if (!direct) {
    // A negative surface resistance stands for the usual one; R follows from U, so it carries ΔU too.
    const float rsi = r.f32("Rsi") < 0 ? 0.13f : r.f32("Rsi"), rse = r.f32("Rse") < 0 ? 0.04f : r.f32("Rse");
    u = constructiontypes::OverviewU(r, false);
    resistance = u > 0 ? 1.0f / u - rsi - rse : 0.0f;
  }
  const auto shown = [sep](double v, std::string_view pattern, const char* unit) {
    return common::FormatPattern(v, pattern, sep) + unit;
  };
  lblSum[0].setCaption(direct ? "" : shown(thickness, "##0.0000", " m"));
  lblSum[1].setCaption(direct ? "" : shown(mass, "#####0.0", " kg/m2"));
  lblSum[2].setCaption(shown(u, "##0.000", " W/m2K"));
  lblSum[3].setCaption(shown(resistance, "##0.000", " m2K/W"));
  RefreshRequirementDisplay();
  schemaExteriorOnTop_ = IsSchemaExteriorOnTop();
  DrawCompositionSchema(direct ? 0.0f : thickness);
  // The overview line follows the form on screen.
  RefreshCurrentListEntry();
}

void frmFilebox22::RefreshRequirementDisplay() {
  const char sep = services().decimalSeparator();
  const float theta = common::TextToNumber(lblTim.caption(), sep);
  Label8[5].setCaption(text(19344) + PatternText(theta, 0, 0, sep) + " °C:");
  const auto values = CodeRequirementValuesAt(Combo1_KOD.text(), common::TextToNumber(txtUN.text(), sep), theta,
                                          referenceLevel_);
  ShowRequirementValues(values, common::TextToNumber(ShownUText(), sep), sep, lblUrq, lblUrc, lblUref);
}

std::string frmFilebox22::ShownUText() const {
  if (Combo3.listIndex() != 0) return txtU.text();
  const std::string& shown = lblSum[2].caption();
  const std::size_t unit = shown.find(" W");
  return unit == std::string::npos ? std::string() : shown.substr(0, unit);
}

std::vector<CompositionRecord> frmFilebox22::readAll() const {
  std::vector<CompositionRecord> types;
  for (int32_t n = 1; n <= FormCount(); ++n)
    if (auto bytes = ReadForm(n)) types.push_back(CompositionRecord::from_bytes(*bytes));
  return types;
}

}  // namespace pages
