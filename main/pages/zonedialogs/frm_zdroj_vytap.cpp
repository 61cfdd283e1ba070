/*
 * Shows a chosen heat source record read only, in one of three panels that lie over one another.
 * InitDisplay fills the captions and lists, ClearDisplay empties the values, and ShowType writes a
 * record out, picking the panel by type and passing the heating and hot-water values on to
 * ShowPurposeValues. ShownPurposes decides which of those two groups appears, and a derived dialog
 * can override it. The lists must keep the order of the record's codes, because a code is used
 * directly as a list index. NominalOutput reads its number back from the display, so it depends on
 * what was shown last.
 */
#include "main/pages/zonedialogs/frm_zdroj_vytap.h"

#include "common/number_text.h"
#include "common/string_table.h"
#include "main/pages/zonedialogs/form_layouts.h"
#include "main/pages/zonedialogs/source_display.h"

namespace zonedialogs {
using common::str;

// Returned by value, so a dialog that starts from these texts can replace single entries without
// touching this one's.
SourceDialogTexts HeatSourceTexts() {
  SourceDialogTexts t;
  t.frame = str(17711);
  t.choiceLabel = t.frame;
  t.addedRow = str(18466);
  t.editedRow = str(18467);
  t.otherRow = str(18468);
  t.choiceTip = str(18452);
  t.toolbarTip = str(18453);
  t.menuTypes = str(18454);
  t.menuClear = str(18455);
  t.location = str(18469);
  t.efficiency = str(18472);
  t.changed = str(18473);
  t.shareFrame = str(18465);
  t.rolesFrame = str(19793);
  t.mainRole = str(19794);
  t.extraRole = str(19795);
  t.addCaption = str(18451);
  t.editCaption = str(18479);
  t.addOk = str(18456);
  t.editOk = str(18480);
  t.addOkTip = str(18457);
  t.editOkTip = str(18481);
  t.addStornoTip = str(18458);
  t.editStornoTip = str(18482);
  t.loadError = str(18460);
  // Message parts are joined by an empty line. The duplicate message below adds its third part
  // after a plain line break instead.
  t.shareError = str(18474) + "\r\n\r\n" + str(18475);
  t.outputError = str(19796) + "\r\n\r\n" + str(19797);
  t.noSource = str(18464);
  t.duplicate = str(18461) + "\r\n\r\n" + str(18462) + "\r\n" + str(18463);
  t.stornoNotice = str(18484) + "\r\n\r\n" + str(18485);
  // The help entries are literal keys and do not go through the string table.
  t.helpChoice = "743";
  t.helpShares = "194";
  t.helpLocation = "744";
  t.helpEfficiency = "745";
  t.helpChanged = "746";
  t.helpMode = "852";
  return t;
}

namespace {

// An id's position in the braces becomes its list index, and ShowType selects by the code stored
// in the record. New entries therefore belong at the end: one inserted in the middle would shift
// the meaning of the codes after it. Clearing first keeps a repeated fill from doubling the rows,
// and index -1 leaves nothing chosen.
void FillList(vbf::ComboBox& list, std::initializer_list<int> texts) {
  list.clear();
  for (int id : texts) list.addItem(str(id));
  list.setListIndex(-1);
}

}  // namespace

// The protected constructor has created the controls before this body runs, so the layout, the
// hiding and the locks find them in place. A derived dialog runs these steps itself, once its own
// controls exist.
frmZdrojVytap::frmZdrojVytap(vbf::Runtime& rt, DialogEnvironment env)
    : frmZdrojVytap(rt, "frmZdrojVytap", std::move(env), HeatSourceTexts()) {
  SetupSource(kHeatSourceDialogLayout);
  HideDesignHidden();
  LockHeatSourceDisplay();
}

void frmZdrojVytap::LockHeatSourceDisplay() {
  // The twelve boxes are addressed by their form-wide index, so the heat pump's first box is
  // txtNumberTC[2], not [0]. They all get the same tool tip.
  LockDisplay({&txtNumberKotel[0], &txtNumberTC[2], &txtNumberKotel[1], &txtNumberTC[3], &txtNumberKVET[4], &txtNumberKVET[5],
               &txtNumberKVET[6], &txtFNPE, &txtCO2, &txtNumber[9], &txtNumber[10], &txtNumber[11]},
              str(18459));
}

// Four members share the name "txtNumber" and four share "Label1", one for each container. Their
// index sets must stay disjoint, since the layout finds a control by name and index: txtNumber is
// split into 0-1, 2-3, 4-6 and 9-11. Construction follows the order of declaration in the class,
// where the panels stand ahead of the controls placed in them.
frmZdrojVytap::frmZdrojVytap(vbf::Runtime& rt, std::string name, DialogEnvironment env, const SourceDialogTexts& texts)
    : SourceDialogForm(rt, std::move(name), std::move(env), texts),
      cmbTypZdrojeTepla(*this, "cmbTypZdrojeTepla", &Frame1), cmbVyuzitiZdrojeTepla(*this, "cmbVyuzitiZdrojeTepla", &Frame1),
      Label3Display(*this, "Label3", {1, 3}, &Frame1), pnlKotel(*this, "pnlKotel", &Frame1), pnlTC(*this, "pnlTC", &Frame1),
      pnlKVET(*this, "pnlKVET", &Frame1), txtNumberKotel(*this, "txtNumber", {0, 1}, &pnlKotel),
      txtNumberTC(*this, "txtNumber", {2, 3}, &pnlTC), txtNumberKVET(*this, "txtNumber", {4, 5, 6}, &pnlKVET),
      txtNumber(*this, "txtNumber", {9, 10, 11}, &Frame1), cmbZdrojProCerpadlo(*this, "cmbZdrojProCerpadlo", &pnlTC),
      cmbVystTeplota(*this, "cmbVystTeplota", &pnlTC), cmbTypEnergieOkoli(*this, "cmbTypEnergieOkoli", &pnlTC),
      cmbTeplotaTV(*this, "cmbTeplotaTV", &pnlTC), cmbTypKVET(*this, "cmbTypKVET", &pnlKVET),
      Label1Kotel(*this, "Label1", {106, 7, 105, 6}, &pnlKotel), Label1TC(*this, "Label1", {109, 110, 1, 3, 113, 2}, &pnlTC),
      Label1KVET(*this, "Label1", {114, 116, 118, 5, 115, 117, 4}, &pnlKVET),
      Label1(*this, "Label1", {104, 511, 469, 12, 14, 468, 13, 15, 470}, &Frame1), Label6_0(*this, "Label6", &pnlKotel, 0),
      cmbEnergonositel(*this, "cmbEnergonositel", &Frame1), txtFNPE(*this, "txtFNPE", &Frame1),
      txtCO2(*this, "txtCO2", &Frame1), txtNazevEN(*this, "txtNazevEN", &Frame1), lblFNPE(*this, "lblFNPE", &Frame1),
      lblkW(*this, "lblkW", &Frame1, 0), lblCO2(*this, "lblCO2", &Frame1), lblkg(*this, "lblkg", &Frame1, 0),
      lblEN(*this, "lblEN", &Frame1), cmbTypZdrojeTeplaEnex(*this, "cmbTypZdrojeTeplaEnex", &Frame1) {
  // Drop-down lists take no typed text, so what they show is always an entry or nothing.
  for (vbf::ComboBox* c : {&cmbTypZdrojeTepla, &cmbVyuzitiZdrojeTepla, &cmbZdrojProCerpadlo, &cmbVystTeplota,
                           &cmbTypEnergieOkoli, &cmbTeplotaTV, &cmbTypKVET, &cmbEnergonositel, &cmbTypZdrojeTeplaEnex})
    c->setStyle(vbf::ComboStyle::DropDownList);
  // The type's data panels stand out from the frame in the system's 3-D light colour.
  Load += [this] {
    for (vbf::Panel3D* panel : {&pnlKotel, &pnlTC, &pnlKVET}) panel->setBackColor(vbf::Color{0x80000016});
  };
}

void frmZdrojVytap::HideDesignHidden() {
  // The state before a choice: of the overlapping panels pnlKotel alone stays visible, as after
  // ClearDisplay, and the row of the carrier name is hidden.
  for (vbf::Control* c : std::initializer_list<vbf::Control*>{&lblEN, &txtNazevEN, &pnlTC, &pnlKVET}) c->setVisible(false);
}

void frmZdrojVytap::InitDisplay() {
  Label1[104].setCaption(str(17695));
  // Index equals HeatSourceType: 1 brings up pnlTC, 2 pnlKVET, 0 and 3 both use pnlKotel.
  FillList(cmbTypZdrojeTepla, {8190, 8191, 8192, 15392});
  Label3Display[3].setCaption(str(17698));
  FillList(cmbVyuzitiZdrojeTepla, {17699, 17700, 17701});
  Label1Kotel[106].setCaption(str(17702));
  Label1Kotel[7].setCaption(str(17703));
  Label1Kotel[105].setCaption("%");
  Label1Kotel[6].setCaption("%");
  Label6_0.setCaption(str(9179));
  Label1TC[109].setCaption(str(8205));
  FillList(cmbZdrojProCerpadlo, {8206, 8207, 8209, 8211});
  Label1TC[110].setCaption(str(8212));
  FillList(cmbVystTeplota, {8213, 8214, 8215});
  Label1TC[1].setCaption(str(17720));
  FillList(cmbTypEnergieOkoli, {17721, 17722, 17723, 17724});
  Label1TC[3].setCaption(str(17740));
  FillList(cmbTeplotaTV, {17741, 17742, 17743});
  Label1TC[113].setCaption(str(17696));
  Label1TC[2].setCaption(str(17697));
  Label1KVET[114].setCaption(str(8198));
  // The ids are out of numeric order on purpose of position: 9230 is index 5 and 8204 is index 15,
  // the last of sixteen ChpType codes.
  FillList(cmbTypKVET, {8199, 8200, 8201, 8202, 8203, 9230, 9221, 9222, 9223, 9224, 9225, 9226, 9227, 9228, 9229, 8204});
  Label1KVET[116].setCaption(str(17702));
  Label1KVET[118].setCaption(str(17703));
  Label1KVET[5].setCaption(str(8197));
  for (int i : {115, 117, 4}) Label1KVET[i].setCaption("%");
  Label3Display[1].setCaption(str(8377));
  FillCarriers(cmbEnergonositel);
  lblFNPE.setCaption(str(17704));
  lblkW.setCaption("kWh/kWh");
  lblCO2.setCaption(str(8387));
  lblkg.setCaption("kg/kWh");
  lblEN.setCaption(str(17705));
  Label1[511].setCaption(str(15805));
  cmbTypZdrojeTeplaEnex.clear();
  // HeatSourceEnexCode selects in this list, so the order of EnexHeatSourceKinds has to match that
  // code.
  for (const std::string& entry : EnexHeatSourceKinds()) cmbTypZdrojeTeplaEnex.addItem(entry);
  Label1[469].setCaption(str(15368));
  Label1[12].setCaption(str(17706));
  Label1[14].setCaption(str(17707));
  for (int i : {468, 13, 15}) Label1[i].setCaption("kW");
  Label1[470].setCaption(str(17708));
}

bool frmZdrojVytap::Lists(const EquipmentRecord& r) const { return ListsAsHeatingSource(r); }

// Empties the values but leaves captions and list rows alone, so the next ShowType needs no new
// InitDisplay.
void frmZdrojVytap::ClearDisplay() {
  for (vbf::ComboBox* c : {&cmbTypZdrojeTepla, &cmbVyuzitiZdrojeTepla, &cmbEnergonositel, &cmbTypZdrojeTeplaEnex,
                           &cmbZdrojProCerpadlo, &cmbVystTeplota, &cmbTypEnergieOkoli, &cmbTeplotaTV, &cmbTypKVET})
    c->setListIndex(-1);
  pnlKotel.setVisible(true);
  pnlKVET.setVisible(false);
  pnlTC.setVisible(false);
  for (int i : {0, 1}) txtNumberKotel[i].setText("");
  for (int i : {2, 3}) txtNumberTC[i].setText("");
  for (int i : {4, 5, 6}) txtNumberKVET[i].setText("");
  for (int i : {9, 10, 11}) txtNumber[i].setText("");
  txtNazevEN.setText("");
  txtNazevEN.setVisible(false);
  lblEN.setVisible(false);
  txtFNPE.setText("");
  txtCO2.setText("");
}

void frmZdrojVytap::ShowType(const EquipmentRecord& r) {
  const char sep = separator();
  const int type = r.i16("HeatSourceType");
  SelectIndex(cmbTypZdrojeTepla, type);
  // A type outside 0 to 3 leaves the panels as they were. Inside the range exactly one becomes
  // visible: type 3 shows pnlKotel and hides the other two.
  if (type >= 0 && type <= 3) {
    pnlKotel.setVisible(type == 0 || type == 3);
    pnlTC.setVisible(type == 1);
    pnlKVET.setVisible(type == 2);
  }
  SelectIndex(cmbVyuzitiZdrojeTepla, r.i16("HeatSourceUse"));
  SelectIndex(cmbZdrojProCerpadlo, r.i16("HeatPumpSource"));
  SelectIndex(cmbTypEnergieOkoli, r.i16("AmbientEnergySource"));
  SelectIndex(cmbTypKVET, r.i16("ChpType"));
  // The electric efficiency belongs to neither heating nor hot water, so it is written here and
  // not in ShowPurposeValues.
  txtNumberKVET[6].setText(ShownNumber(r.f32("ChpElectricEfficiency"), 1, 1, sep));
  ShowCarrier(r.i16("HeatCarrier"), r.f32("HeatCarrierPrimaryFactor"), r.f32("HeatCarrierCo2Factor"),
              r.text("HeatCarrierName"), {cmbEnergonositel, txtFNPE, txtCO2, txtNazevEN, lblEN}, sep);
  SelectIndex(cmbTypZdrojeTeplaEnex, r.i16("HeatSourceEnexCode"));
  // Only cogeneration shows an electric output. For type 1 the box is emptied even if the record
  // holds a number, which also removes the value of a type shown before.
  txtNumber[11].setText(type == 2 ? ShownNumber(r.f32("ChpElectricOutput"), 1, 1, sep) : "");
  ShowPurposeValues(r, ShownPurposes(r.i16("HeatSourceUse")));
}

// Heating is shown for every use, hot water for every use but 0: use 0 gives {true, false}, uses 1
// and 2 give {true, true}.
ShownPurposeValues frmZdrojVytap::ShownPurposes(int use) const { return {true, use != 0}; }

void frmZdrojVytap::ShowPurposeValues(const EquipmentRecord& r, ShownPurposeValues shown) {
  const char sep = separator();
  // A purpose that is not shown yields an empty text, so it cannot be mistaken for a stored zero.
  const auto number = [&r, sep](bool on, EquipmentRecord::F32 field) {
    return on ? ShownNumber(r.f32(field), 1, 1, sep) : std::string();
  };
  // The boxes of all three panels are filled whatever the type is. The hidden ones do no harm, and
  // this method need not know which panel is visible.
  txtNumberKotel[0].setText(number(shown.heating, "HeatingEfficiency"));
  txtNumberTC[2].setText(number(shown.heating, "HeatPumpScopHeating"));
  txtNumberKVET[4].setText(number(shown.heating, "ChpHeatEfficiencyHeating"));
  txtNumber[9].setText(number(shown.heating, "RatedHeatingOutput"));
  // Index -1 stands for no choice, the counterpart of the empty text above.
  SelectIndex(cmbVystTeplota, shown.heating ? r.i16("HeatPumpOutletTemperature") : -1);
  txtNumberKotel[1].setText(number(shown.hotWater, "DhwEfficiency"));
  txtNumberTC[3].setText(number(shown.hotWater, "HeatPumpCopDhw"));
  txtNumberKVET[5].setText(number(shown.hotWater, "ChpHeatEfficiencyDhw"));
  txtNumber[10].setText(number(shown.hotWater, "RatedDhwOutput"));
  SelectIndex(cmbTeplotaTV, shown.hotWater ? r.i16("HeatPumpDhwTemperature") : -1);
}

// The pointers lead to members of this dialog and must not be used after it is gone. The indexes
// in the loops have to be those the arrays were built with.
std::vector<vbf::Control*> frmZdrojVytap::DisplayControls() {
  std::vector<vbf::Control*> all{&cmbTypZdrojeTepla, &cmbVyuzitiZdrojeTepla, &cmbZdrojProCerpadlo, &cmbVystTeplota,
                                 &cmbTypEnergieOkoli, &cmbTeplotaTV, &cmbTypKVET, &cmbEnergonositel, &txtFNPE, &txtCO2,
                                 &txtNazevEN, &lblFNPE, &lblkW, &lblCO2, &lblkg, &lblEN, &cmbTypZdrojeTeplaEnex,
                                 &Label6_0, &Label3Display[1], &Label3Display[3]};
  for (int i : {0, 1}) all.push_back(&txtNumberKotel[i]);
  for (int i : {2, 3}) all.push_back(&txtNumberTC[i]);
  for (int i : {4, 5, 6}) all.push_back(&txtNumberKVET[i]);
  for (int i : {9, 10, 11}) all.push_back(&txtNumber[i]);
  for (int i : {106, 7, 105, 6}) all.push_back(&Label1Kotel[i]);
  for (int i : {109, 110, 1, 3, 113, 2}) all.push_back(&Label1TC[i]);
  for (int i : {114, 116, 118, 5, 115, 117, 4}) all.push_back(&Label1KVET[i]);
  for (int i : {104, 511, 469, 12, 14, 468, 13, 15}) all.push_back(&Label1[i]);
  return all;
}

// Parses the displayed heating output, so the result has the precision of the text and the
// separator must be the one it was written with.
float frmZdrojVytap::NominalOutput() const { return common::TextToNumber(txtNumber[9].text(), separator()); }

}  // namespace zonedialogs
