/*
 * Adds the ventilation-specific part to the shared choice dialog: a locked display of the chosen
 * unit, a second set of shares for the extracted air and a chart of fan control factors. ShowType
 * copies a record into the fields, and the chart is then computed from those fields, not from the
 * record. PresentSettings stores the zone's two flows in hidden labels; ShowFlows turns them and
 * the shares into a flow per row, on activation and whenever a share changes. The share fields 0
 * to 2 belong to the supply air, 3 to 5 to the extract air.
 */
#include "main/pages/servicedialogs/frm_vzt.h"

#include <algorithm>
#include <cmath>

#include "common/number_text.h"
#include "common/string_table.h"
#include "main/ui/number_pattern.h"
#include "main/pages/servicedialogs/form_layouts.h"
#include "main/pages/zonedialogs/source_display.h"
#include "platform/forms/runtime.h"
#include "platform/text/fixed_text.h"

namespace servicedialogs {
namespace {

using common::str;
using zonedialogs::ShownNumber;

// Not only a caption: rows() compares the OK button with it to learn whether a unit is being
// added. Both uses must keep sharing this constant.
constexpr const char* kAddOk = "Použít zařízení v zóně";

zonedialogs::ChoiceDialogTexts VentilationTexts() {
  zonedialogs::ChoiceDialogTexts t;
  t.frame = "Vzduchotechnická jednotka nebo ventilátor:";
  t.choiceLabel = "Ventilační zařízení:";
  t.choiceTip = "Výběr z již zadaných zařízení";
  t.toolbarTip = "Definice dalších či úprava stávajících zařízení";
  t.menuTypes = "Přidat/upravit zařízení";
  t.menuClear = "Vynulovat výběr zařízení";
  t.shareFrame = "Podíl zařízení na prům. objem. toku přiváděného vzduchu:";
  t.addCaption = "Přidání ventilačního zařízení do zóny";
  t.editCaption = "Úprava ventilačního zařízení";
  t.addOk = kAddOk;
  t.editOk = "Aktualizovat zařízení";
  t.addOkTip = "Přidat vybrané ventilační zařízení do zóny";
  t.editOkTip = "Použít upravené údaje o ventilačním zařízení";
  t.addStornoTip = "Návrat k zadávání zóny bez přidání zařízení";
  t.editStornoTip = "Návrat k zadávání zóny bez úpravy zařízení";
  t.addedRow = "Přidávané zařízení:";
  t.editedRow = "Upravované zařízení:";
  t.otherRow = ". zařízení:";
  t.loadError = str(18445);
  t.shareError = "Součet podílů ventilačních zařízení na objemovém toku přiváděného či odváděného vzduchu buď není 100 %, "
                 "nebo podíl některého ze zařízení vybočuje z přípustných mezí 0-100 %.\r\n\r\nOpravte prosím zadané podíly.";
  t.noSource = "Není vybráno žádné zařízení.";
  t.duplicate = "Vybrané ventilační zařízení je již v zóně použito - nelze ho použít podruhé.\r\n\r\nPokud potřebujete "
                "zadat do jedné zóny 2 stejná ventilační zařízení, pak je nejprve zadejte jako 2 různě nazvaná zařízení "
                "na formulář 'Technická zařízení v budově' (např. VZT_1 a VZT_2).\r\nParametry obou odlišně nazvaných "
                "zařízení přitom mohou být jinak zcela shodné.";
  t.stornoNotice = str(18484) + "\r\n\r\nPokud jste změnili parametry ventilačních zařízení na formuláři 'Technická "
                                "zařízení v budově', tak se tyto změny stejně automaticky promítnou do všech zón, kde "
                                "byla tyta zařízení použita.";
  t.helpChoice = "749";
  t.helpShares = "750";
  return t;
}

// Clearing first lets the list be filled again without duplicates. It ends with no selection, so
// nothing looks chosen before a record is shown.
void FillTexts(vbf::ComboBox& list, std::initializer_list<const char*> texts) {
  list.clear();
  for (const char* t : texts) list.addItem(t);
  list.setListIndex(-1);
}

}  // namespace

// Decides whether a record can be offered here. The type must be 0 to 3, so the last two entries
// of the type list, 4 and 5 (fans in air heating or cooling systems), are left out. A unit whose
// fan power or constant control factor is zero is left out as well.
bool ListsAsVentilationUnit(const EquipmentRecord& r) {
  const int type = r.i16("AirDeviceType");
  return r.i16("DeviceKind") == 3 && type >= 0 && type <= 3 && r.f32("SpecificFanPower") > 0 &&
         r.f32("ConstantControlFactor") > 0;
}

// Gives the factor at nine flows, 20 % to 100 % of nominal in steps of 10 %. System 0 is
// constantly 1, 1 to 3 use a cubic from kCurves and 4 uses the caller's points. For a value such
// as -1 (no selection) the factors stay 0.
std::array<float, 9> WeightingFactors(int system, const std::array<float, 8>& own, bool computed) {
  // Coefficients from the constant term up to the cube. Each row adds up to 1, so the factor at
  // full flow is 1: 1.0547 - 2.5576 + 3.6314 - 1.1285 = 1.
  static constexpr float kCurves[3][4] = {
      {1.0547f, -2.5576f, 3.6314f, -1.1285f}, {0.5765f, -1.503f, 2.6557f, -0.7292f}, {0.2869f, -0.8836f, 1.9975f, -0.4008f}};
  std::array<float, 9> w{};
  for (std::size_t i = 0; i < 9; ++i) {
    const float x = 0.2f + 0.1f * static_cast<float>(i);
    if (system == 0) w[i] = 1;
    else if (system >= 1 && system <= 3) {
      const float* a = kCurves[system - 1];
      // For system 1 at 20 % flow (x = 0.2) this gives 1.0547 - 0.5115 + 0.1453 - 0.0090, about
      // 0.679.
      w[i] = a[0] + a[1] * x + a[2] * x * x + a[3] * x * x * x;
    } else if (system == 4) {
      // There are only eight own points, 20 % to 90 %. The ninth, full flow, is 1 when the factors
      // are computed, otherwise it repeats the 90 % value.
      w[i] = i < 8 ? own[i] : computed ? 1.0f : own[7];
    }
    // Own points can be any number, and rounding may push a cubic just past 1; the clamp also
    // keeps the curve inside the chart's frame.
    w[i] = std::clamp(w[i], 0.0f, 1.0f);
  }
  return w;
}

frmVZT::frmVZT(vbf::Runtime& rt, zonedialogs::DialogEnvironment env)
    : ChoiceDialogForm(rt, "frmVZT", env, VentilationTexts()), cmbTypNucVetr(*this, "cmbTypNucVetr", &Frame1),
      cmbZadaniVahCinitele(*this, "cmbZadaniVahCinitele", &Frame1), cmbTypSystemuVent(*this, "cmbTypSystemuVent", &Frame1),
      cmbEnergonositel(*this, "cmbEnergonositel", &Frame1),
      Label1(*this, "Label1", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, &Frame1),
      Label4(*this, "Label4", {0, 1, 2, 3, 4, 5, 6, 7}, &Frame1),
      txtNumber(*this, "txtNumber", {20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}, &Frame1),
      chkBypass(*this, "chkBypass", &Frame1), Picture1_2(*this, "Picture1", &Frame1, 2), txtFNPE(*this, "txtFNPE", &Frame1),
      txtCO2(*this, "txtCO2", &Frame1), txtNazevEN(*this, "txtNazevEN", &Frame1), lblFNPE(*this, "lblFNPE", &Frame1),
      lblkW(*this, "lblkW", &Frame1, 0), lblCO2(*this, "lblCO2", &Frame1), lblkg(*this, "lblkg", &Frame1, 0),
      lblEN(*this, "lblEN", &Frame1), chkMeneneZarizeni(*this, "chkMeneneZarizeni", &Frame1),
      Label30(*this, "Label30", {0, 1, 2}, &Frame2), Frame2_1(*this, "Frame2", &Frame1, 1),
      txtNumbOut(*this, "txtNumb", {3, 4, 5}, &Frame2_1), Label10Out(*this, "Label10", {3, 4, 5}, &Frame2_1),
      Label20Out(*this, "Label20", {3, 4, 5}, &Frame2_1), Label30Out(*this, "Label30", {3, 4, 5}, &Frame2_1),
      Shape3Out(*this, "Shape3", {3, 4, 5}, &Frame2_1), Picture1_1(*this, "Picture1", &Frame2_1, 1),
      lblTokIN(*this, "lblTokIN"), lblTokOUT(*this, "lblTokOUT"),
      exhaust_{txtNumbOut, Shape3Out, Picture1_1, [this] { return rows(); },
               [this] { return static_cast<int>(std::nearbyint(common::TextToNumber(lblZadZdroj.caption(), '.'))); },
               [] { return true; }, env.separator, 3, 3},
      separator_(env.separator) {
  for (vbf::ComboBox* c : {&cmbTypNucVetr, &cmbZadaniVahCinitele, &cmbTypSystemuVent, &cmbEnergonositel})
    c->setStyle(vbf::ComboStyle::DropDownList);
  Setup(kVentilationUnitDialogLayout);
  // Registers the extract fields under the numbers 3 to 5, the same numbers value() expects.
  exhaust_.Wire(rt.host(), {3, 4, 5}, [this](int i) { ShareChanged(i); });
  Picture1_1.autoRedraw = true;
  Picture1_1.canvas().setBackColor(platform::draw::rgb(255, 255, 255));
  Picture1_2.autoRedraw = true;
  Picture1_2.canvas().setBackColor(platform::draw::rgb(255, 255, 255));
  // lblTokIN and lblTokOUT are storage rather than display: PresentSettings writes the zone's
  // flows there and ShowFlows reads them back.
  for (vbf::Control* c : std::initializer_list<vbf::Control*>{&lblTokIN, &lblTokOUT, &lblEN, &txtNazevEN}) c->setVisible(false);
  // The unit's values come from its type: locked, with the tool tip saying so (one lock for the factors).
  const std::string locked = "Hodnota se vyplní po výběru zařízení nahoře";
  LockDisplay({&txtNumber[20], &txtNumber[21], &txtNumber[22], &txtNumber[23], &txtFNPE, &txtCO2}, locked);
  for (int k = 24; k <= 30; ++k) txtNumber[k].setToolTipText(locked);
  // Only the first extract row is visible at the start; PresentSettings reveals as many as the
  // zone has units, up to three.
  for (int k : {4, 5})
    for (vbf::Control* c : std::initializer_list<vbf::Control*>{&txtNumbOut[k], &Shape3Out[k], &Label10Out[k], &Label20Out[k], &Label30Out[k]})
      c->setVisible(false);
  for (int k : {1, 2}) Label30[k].setVisible(false);
  txtNumbOut[3].setEnabled(false);
  for (int k = 3; k < 6; ++k) Shape3Out[k].borderColor = vbf::Color{0x808080};
  cmbTypNucVetr.Click += [this] { ShowRecovery(); };
  // Run once by hand to bring the recovery fields in line with the current selection, since no
  // Click has come yet.
  ShowRecovery();
}

void frmVZT::InitDisplay() {
  chkMeneneZarizeni.setTag("751");
  // The same help number as the supply shares have in helpShares, so both sets of shares lead to
  // one topic.
  for (int k = 3; k < 6; ++k) txtNumbOut[k].setTag("750");
  Label1[0].setCaption("Typ větracího zařízení:");
  // The position in this list is the device type: ShowType selects by the stored AirDeviceType and
  // ShowRecovery tests the index. Inserting or reordering texts would mislabel existing records.
  FillTexts(cmbTypNucVetr, {"1 ventilátor pro podtlakové větrání",
                            "přívodní vzduchotechnická jednotka s 1 ventilátorem pro přetlakové větrání",
                            "odvodní vzduchotechnická jednotka s 1 ventilátorem pro podtlakové větrání",
                            "přívodně odvodní VZT jednotka se 2 ventilátory pro rovnotlaké i nerovnotlaké větrání",
                            "1 ventilátor v systému dodávky tepla či chladu vzduchem (např. u teplovzdušného vytápění)",
                            "2 ventilátory v systému dodávky tepla či chladu vzduchem (např. u teplovzdušného vytápění)"});
  Label1[1].setCaption("Sezónní účinnost zpětného získávání tepla:");
  Label1[2].setCaption("%");
  Label1[3].setCaption("Obtok výměníku:");
  Label1[4].setCaption("Jmenovitý měrný příkon ventilátoru:");
  Label1[5].setCaption("Ws/m3");
  Label1[6].setCaption("Určení váhového činitele regulace ventilátorů:");
  FillTexts(cmbZadaniVahCinitele, {"výpočet", "přímé zadání"});
  Label1[7].setCaption("Váhový činitel regulace pro 70% podíl ze jmen. průtoku:");
  Label1[8].setCaption("Závislost váhového činitele na průtoku uvažovat pro:");
  FillTexts(cmbTypSystemuVent, {"systém s regulací otáček či natáčením lopatek s nízkou účinností",
                                "systém s regulací otáček s běžnou účinností", "systém s regulací otáček s vyšší účinností",
                                "systém s regulací otáček s ideální účinností", "vlastní systém s regulací otáček ventilátoru",
                                "systém s regulací škrcením"});
  Label1[9].setCaption("Podíl jmen. průtoku:");
  // Captions 20 % to 90 %; caption i belongs to the factor in txtNumber[23 + i].
  for (int i = 0; i < 8; ++i) Label4[i].setCaption(std::to_string(20 + 10 * i) + " %");
  Label1[10].setCaption("Váhový činitel regulace:");
  Label1[11].setCaption(str(8377));
  zonedialogs::FillCarriers(cmbEnergonositel);
  lblEN.setCaption(str(17705));
  lblFNPE.setCaption(str(17704));
  lblkW.setCaption("kWh/kWh");
  lblCO2.setCaption(str(8387));
  lblkg.setCaption("kg/kWh");
  chkMeneneZarizeni.setCaption("jedná se o měněný systém rovnotlakého nuceného větrání");
  Frame2_1.setCaption("Podíl zařízení na prům. objem. toku odváděného vzduchu:");
  for (int k = 3; k < 6; ++k) Label20Out[k].setCaption("%");
  Label1[12].setCaption("Váh. činitel");
  Label1[13].setCaption("Podíl jmen. průtoku");
  for (int k = 0; k < 3; ++k) Label30[k].setToolTipText("Průměrný objemový tok připadající na zařízení");
  for (int k = 3; k < 6; ++k) Label30Out[k].setToolTipText("Průměrný objemový tok připadající na zařízení");
}

// Shows heat recovery and bypass for types 1 to 3, the air handling units. No selection is -1 and
// hides them, as do the plain fan (0) and types 4 and 5.
void frmVZT::ShowRecovery() {
  const int type = cmbTypNucVetr.listIndex();
  const bool on = type >= 1 && type <= 3;
  for (vbf::Control* c : std::initializer_list<vbf::Control*>{&Label1[1], &txtNumber[20], &Label1[2], &Label1[3], &chkBypass})
    c->setVisible(on);
}

void frmVZT::ClearDisplay() {
  for (vbf::ComboBox* c : {&cmbTypNucVetr, &cmbZadaniVahCinitele, &cmbTypSystemuVent, &cmbEnergonositel}) c->setListIndex(-1);
  // Covers all the unit's numbers: 20 recovery efficiency, 21 fan power, 22 constant factor, 23 to
  // 30 the eight points of the curve.
  for (int i = 20; i <= 30; ++i) txtNumber[i].setText("");
  for (vbf::TextBox* t : {&txtNazevEN, &txtFNPE, &txtCO2}) t->setText("");
  lblEN.setVisible(false);
  txtNazevEN.setVisible(false);
}

// Copies one record into the locked display. The chart must come last, because it reads the
// control system, the method and the eight factors back from the controls filled here.
void frmVZT::ShowType(const EquipmentRecord& r) {
  const int type = r.i16("AirDeviceType");
  zonedialogs::SelectIndex(cmbTypNucVetr, type);
  // The wording follows the number of fans: type 0 is a lone fan, 1 and 2 are units with one fan,
  // and the remaining types get the plural.
  Label1[4].setCaption(type == 0 ? "Jmenovitý měrný příkon ventilátoru:"
                       : type == 1 || type == 2 ? "Jmenovitý měrný příkon ventilátoru VZT jednotky:"
                                                : "Jmenovitý měrný příkon ventilátorů VZT jednotky:");
  txtNumber[20].setText(ShownNumber(r.f32("HeatRecoveryEfficiency"), 1, 2, separator_));
  // The flag is stored as a float, so it is rounded before the comparison; 0.9999 still counts as
  // set.
  chkBypass.setValue(std::nearbyint(r.f32("HasBypass")) == 1 ? 1 : 0);
  txtNumber[21].setText(ShownNumber(r.f32("SpecificFanPower"), 1, 3, separator_));
  txtNumber[22].setText(ShownNumber(r.f32("ConstantControlFactor"), 1, 2, separator_));
  zonedialogs::ShowCarrier(r.i16("FanCarrier"), r.f32("FanCarrierPrimaryFactor"), r.f32("FanCarrierCo2Factor"),
                           r.text("FanCarrierName"), {cmbEnergonositel, txtFNPE, txtCO2, txtNazevEN, lblEN}, separator_);
  // Must stay after ShowCarrier, which is given the same text box; this line sets the final format
  // of the CO2 factor.
  txtCO2.setText(ShownNumber(r.f32("FanCarrierCo2Factor"), 3, 3, separator_));
  zonedialogs::SelectIndex(cmbZadaniVahCinitele, r.i16("ControlFactorMethod"));
  zonedialogs::SelectIndex(cmbTypSystemuVent, r.i16("FanControlSystem"));
  for (int i = 0; i < 8; ++i)
    txtNumber[23 + i].setText(ShownNumber(r.f32("ControlFactorCurve", static_cast<std::size_t>(i)), 1, 3, separator_));
  DrawWeightingFactorChart(cmbTypSystemuVent.listIndex());
}

// Plots the nine factors for the given control system. Own points are parsed from the text boxes,
// so the curve has the precision shown there, and an emptied field counts as 0.
void frmVZT::DrawWeightingFactorChart(int system) {
  std::array<float, 8> own{};
  for (int i = 0; i < 8; ++i) own[static_cast<std::size_t>(i)] = common::TextToNumber(txtNumber[23 + i].text(), separator_);
  // Index 0 of the method list is "výpočet", which fixes the factor at full flow to 1 for own
  // curves.
  const auto w = WeightingFactors(system, own, cmbZadaniVahCinitele.listIndex() == 0);
  auto& c = Picture1_2.canvas();
  c.cls();
  // Works in units of 1000 by 600. The plot area runs from 50 to 950 across and from 550 (factor
  // 0) up to 50 (factor 1), so a factor of 0.5 lies at 550 - 250 = 300.
  c.scale(0, 0, 1000, 600);
  c.setDrawWidth(1);
  const auto grey = platform::draw::rgb(192, 192, 192), black = platform::draw::rgb(0, 0, 0);
  c.setFillStyle(platform::draw::FillStyle::Transparent);
  c.box(50, 50, 950, 550, grey);
  for (int k = 1; k <= 5; ++k) c.line(50 + 150 * k, 50, 50 + 150 * k, 550, grey);
  for (int k = 0; k <= 6; ++k) c.line(50, 550 - k * 500.0 / 6, 950, 550 - k * 500.0 / 6, grey);
  c.line(50, 550, 950, 550, black);
  c.line(50, 50, 50, 550, black);
  // The curve from 20 % (left axis) to 100 % (right edge) of the nominal flow, drawn thicker.
  c.setDrawWidth(2);
  for (std::size_t i = 0; i + 1 < w.size(); ++i) {
    // The plot is 900 wide and nine points make eight segments, hence 112.5 each; the last one
    // ends at 950, the right edge.
    const double x1 = 50 + 112.5 * static_cast<double>(i), x2 = x1 + 112.5;
    c.line(x1, 550 - 500.0 * w[i], x2, 550 - 500.0 * w[i + 1], platform::draw::rgb(76, 92, 103));
  }
  Picture1_2.refresh();
}

std::vector<vbf::Control*> frmVZT::DisplayControls() {
  std::vector<vbf::Control*> all{&cmbTypNucVetr, &cmbZadaniVahCinitele, &cmbTypSystemuVent, &cmbEnergonositel, &chkBypass,
                                 &txtFNPE, &txtCO2, &txtNazevEN};
  for (int i = 20; i <= 30; ++i) all.push_back(&txtNumber[i]);
  return all;
}

// Derives the number of share rows from what the dialog displays: the count in lblPZT and the
// caption of OK, which tells adding from editing. Changing either at another moment changes the
// result.
int frmVZT::rows() const {
  const int n = static_cast<int>(std::nearbyint(common::TextToNumber(lblPZT.caption(), separator_)));
  return zonedialogs::ShareRows(n, cmdOK.caption() == kAddOk);
}

// One numbering over both sets of fields: 0 to 2 read the supply shares, 3 to 5 the extract
// shares. An index outside 0 to 5 has no field.
float frmVZT::value(int i) const { return common::TextToNumber(i < 3 ? txtNumb[i].text() : txtNumbOut[i].text(), separator_); }

// Both airs have to pass the same check over n rows; an empty text means accepted. On failure the
// base gets shares that cannot be valid (-1 is below 0 %), so its one message serves whichever air
// is wrong.
std::string frmVZT::ShareRefusal(const std::array<float, 3>& supply, int n) const {
  const std::array<float, 3> extract{value(3), value(4), value(5)};
  return zonedialogs::SharesAreValid(supply, n) && zonedialogs::SharesAreValid(extract, n)
             ? std::string()
             : ChoiceDialogForm::ShareRefusal({-1, 0, 0}, 2);
}

// Loads the zone's situation into the dialog. The flows go into the hidden labels first, then the
// rows in use are shown and their extract shares filled in.
void frmVZT::PresentSettings(const zonedialogs::SourceRequest& request, int n, const std::string&) {
  lblTokIN.setCaption(common::PlainNumberText(request.supplyFlow, separator_));
  lblTokOUT.setCaption(common::PlainNumberText(request.exhaustFlow, separator_));
  // Applies to editing only; for a unit being added, the zone has no earlier setting to restore.
  if (!request.adding) chkMeneneZarizeni.setValue(request.changed != 0 ? 1 : 0);
  // The second bound protects the three existing rows if n is ever larger.
  for (int k = 0; k < n && k < 3; ++k) {
    for (vbf::Control* c : std::initializer_list<vbf::Control*>{&txtNumbOut[3 + k], &Shape3Out[3 + k], &Label10Out[3 + k],
                                                               &Label20Out[3 + k], &Label30Out[3 + k], &Label30[k]})
      c->setVisible(true);
    Label10Out[3 + k].setCaption(RowCaption(request, k));
  }
  // A single unit carries all the extracted air, whatever share the request holds.
  if (n <= 1) {
    txtNumbOut[3].setText(ShareText(100));
    return;
  }
  for (int k = 0; k < n && k < 3; ++k) {
    // slot counts from 1 and k from 0. When a unit is added in slot 2, row k = 1 starts at "0" and
    // the other rows keep their stored shares.
    const bool isNew = request.adding && k + 1 == request.slot;
    txtNumbOut[3 + k].setText(isNew ? "0" : ShareText(request.exhaustShares[static_cast<std::size_t>(k)]));
  }
}

// The record's ChangeStatus decides about the "replaced system" box, so it is applied anew with
// each choice.
void frmVZT::ChoiceMade(const EquipmentRecord& r) { zonedialogs::ApplyChangedSetting(r.f32("ChangeStatus"), chkMeneneZarizeni); }

// Resets both the tick and the enabled state, so that nothing from the previous unit's
// ChangeStatus stays behind.
void frmVZT::ChoiceCleared() {
  chkMeneneZarizeni.setValue(0);
  chkMeneneZarizeni.setEnabled(true);
}

// Adds this dialog's own answers to the choice. All three extract fields are read, including those
// of hidden rows.
void frmVZT::TakeSettings(zonedialogs::SourceChoice& choice) const {
  choice.changed = chkMeneneZarizeni.value();
  choice.exhaustShares = {value(3), value(4), value(5)};
}

// The flows of the rows: with one unit the whole flow of each air.
void frmVZT::ShowFlows() {
  // Read back from text written by PresentSettings with the same separator, so the flows carry the
  // precision of that text.
  const float in = common::TextToNumber(lblTokIN.caption(), separator_);
  const float out = common::TextToNumber(lblTokOUT.caption(), separator_);
  const int n = rows();
  auto flow = [this](float v) { return pages::PatternText(v, 1, 1, separator_) + " m3/h"; };
  for (int k = 0; k < 3; ++k) {
    // With two units, a share of 40 and a supply of 500 m3/h, the row shows 500 * 40 / 100 = 200
    // m3/h. With one unit the share field is ignored and row 0 gets the whole flow; rows beyond n
    // are blank.
    Label30[k].setCaption(n <= 1 ? (k == 0 ? flow(in) : "") : k < n ? flow(value(k) * in / 100) : "");
    Label30Out[3 + k].setCaption(n <= 1 ? (k == 0 ? flow(out) : "") : k < n ? flow(value(3 + k) * out / 100) : "");
  }
}

// The index isn't needed, because all rows are computed again.
void frmVZT::ShareChanged(int) { ShowFlows(); }

// By now the labels and shares are filled, so flows and the extract-share picture are brought up
// to date together.
void frmVZT::Activated() {
  ShowFlows();
  exhaust_.Draw();
}

}  // namespace servicedialogs
