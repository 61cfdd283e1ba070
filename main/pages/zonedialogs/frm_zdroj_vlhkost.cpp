/*
 * Serves two dialogs with one class: a source that humidifies a zone's air, or a device that dries
 * it. The purpose given to the constructor picks the form name, texts, layout and visible panel,
 * and stays in purpose_ for later resets. ListsAsHumidityDevice decides which equipment records
 * fit that purpose. InitDisplay fills the captions and lists that the other steps rely on,
 * ShowType then copies a chosen record into the display, and ClearDisplay empties it and returns
 * to the dialog's own purpose.
 */
#include "main/pages/zonedialogs/frm_zdroj_vlhkost.h"

#include "common/string_table.h"
#include "main/pages/zonedialogs/form_layouts.h"
#include "main/pages/zonedialogs/source_display.h"

namespace zonedialogs {
namespace {

using common::str;

// A free function, because its result goes to the base class constructor, before the dialog's own
// members exist. A purpose other than Humidification gets the dehumidifying texts. Texts assigned
// without a condition, such as choiceLabel and noSource, serve both dialogs and so must suit both.
ChoiceDialogTexts HumidityTexts(HumidityPurpose purpose) {
  ChoiceDialogTexts t;
  const bool humid = purpose == HumidityPurpose::Humidification;
  t.frame = humid ? "Zdroj zvlhčování vnitřního vzduchu:" : "Zařízení pro odvlhčování vnitřního vzduchu:";
  t.choiceLabel = "Zdroj úpravy vlhkosti vzduchu:";
  t.choiceTip = humid ? "Výběr z již zadaných zdrojů zvlhčování" : "Výběr z již zadaných zařízení pro odvlhčování";
  t.toolbarTip = humid ? "Definice dalších či úprava stávajících zdrojů zvlhčování"
                       : "Definice dalších či úprava stávajících zařízení pro odvlhčování";
  t.menuTypes = humid ? "Přidat/upravit zdroj zvlhčování" : "Přidat/upravit zařízení pro odvlhčování";
  t.menuClear = humid ? "Vynulovat výběr zdroje zvlhčování" : "Vynulovat výběr zařízení pro odvlhčování";
  t.shareFrame = humid ? "Podíl zdrojů na dodávce vlhkosti do zóny:" : "Podíl zařízení na odstraňování vlhkosti ze zóny:";
  t.addCaption = humid ? "Přidání zařízení pro zvlhčování do zóny" : "Přidání zařízení pro odvlhčování vzduchu";
  t.editCaption = humid ? "Úprava zařízení pro zvlhčování vnitřního vzduchu" : "Úprava zařízení pro odvlhčování vnitřního vzduchu";
  t.addOk = humid ? str(18456) : str(18520);
  t.editOk = humid ? "Aktualizovat zdroj" : "Aktualizovat zařízení";
  t.addOkTip = humid ? "Přidat vybraný zdroj zvlhčování do zóny" : "Přidat vybrané zařízení pro odvlhčování vzduchu do zóny";
  t.editOkTip = humid ? "Použít upravené údaje o zdroji zvlhčování" : "Použít upravené údaje o zařízení";
  t.addStornoTip = humid ? "Návrat k zadávání zóny bez přidání zdroje zvlhčování"
                         : "Návrat k zadávání zóny bez přidání zařízení pro odvlhčování";
  t.editStornoTip = humid ? "Návrat k zadávání zóny bez úpravy zdroje zvlhčování" : "Návrat k zadávání zóny bez úpravy zařízení";
  t.addedRow = humid ? str(18466) : "Přidávané zařízení:";
  t.editedRow = humid ? str(18467) : "Upravované zařízení:";
  // The dehumidifying text begins with a full stop, so it reads properly only behind a row number,
  // as in "2. zařízení:".
  t.otherRow = humid ? str(18468) : ". zařízení:";
  t.loadError = str(29934);
  t.shareError = "Součet podílů zdrojů zvlhčování na dodávce vlhkosti buď není 100 %, nebo podíl některého ze zdrojů "
                 "vybočuje z přípustných mezí 0-100 %.\r\n\r\nOpravte prosím zadané podíly.";
  t.noSource = "Není vybrán žádný zdroj úpravy vlhkosti vzduchu.";
  // A device may be used only once in a zone. Two identical units therefore need two records with
  // different names, which is what this message tells the user to create.
  t.duplicate = "Vybraný zdroj úpravy vlhkosti je již v zóně použit - nelze ho použít podruhé.\r\n\r\nPokud potřebujete "
                "zadat do jedné zóny 2 stejné zdroje úpravy vlhkosti, pak je nejprve zadejte jako 2 různě nazvané zdroje "
                "na formulář 'Technická zařízení v budově' (např. humid_1 a humid_2).\r\nParametry obou odlišně "
                "nazvaných zdrojů úpravy vlhkosti přitom mohou být jinak zcela shodné.";
  t.stornoNotice = str(18484) + "\r\n\r\nPokud jste změnili parametry zdrojů úpravy vlhkosti na formuláři 'Technická "
                                "zařízení v budově', tak se tyto změny stejně automaticky promítnou do všech zón, kde "
                                "byly tyto zdroje použity.";
  t.helpChoice = humid ? "753" : "759";
  t.helpShares = humid ? "752" : "760";
  return t;
}

}  // namespace

// The enumerator values are compared with the stored HumidityPurpose, so renumbering the enum
// would break the match with existing records. Only the efficiency of the asked purpose counts: a
// humidifier with HumidifierEfficiency 0 is left out even if its DehumidifierEfficiency is 80.
bool ListsAsHumidityDevice(const EquipmentRecord& r, HumidityPurpose purpose) {
  if (r.i16("DeviceKind") != 2 || r.i16("HumidityPurpose") != static_cast<int>(purpose)) return false;
  return purpose == HumidityPurpose::Humidification ? r.f32("HumidifierEfficiency") > 0 : r.f32("DehumidifierEfficiency") > 0;
}

// Runs while the base class is still being constructed, so it must work from its argument and not
// from purpose_.
const char* frmZdrojVlhkost::FormName(HumidityPurpose purpose) {
  return purpose == HumidityPurpose::Humidification ? "frmZdrojZvlhc" : "frmZdrojOdvlhc";
}

// Three arrays share the control name txtNumber and three share Label1, split by the panel or
// frame that holds them. Their indexes must not overlap: txtNumber has 15 and 16 for humidifying,
// 17 for dehumidifying, and 18 and 19 directly on Frame1. The initialisers and the body use the
// purpose parameter; purpose_ only keeps it for InitDisplay and ClearDisplay.
frmZdrojVlhkost::frmZdrojVlhkost(vbf::Runtime& rt, HumidityPurpose purpose, DialogEnvironment env)
    : ChoiceDialogForm(rt, FormName(purpose), std::move(env), HumidityTexts(purpose)),
      cmbUcelZdrojeVlhkosti(*this, "cmbUcelZdrojeVlhkosti", &Frame1), Label3(*this, "Label3", {4, 5}, &Frame1),
      pnlZvlhc(*this, "pnlZvlhc", &Frame1), pnlOdvlhc(*this, "pnlOdvlhc", &Frame1),
      txtNumberZvlhc(*this, "txtNumber", {15, 16}, &pnlZvlhc), txtNumberOdvlhc(*this, "txtNumber", {17}, &pnlOdvlhc),
      txtNumber(*this, "txtNumber", {18, 19}, &Frame1), Label1Zvlhc(*this, "Label1", {77, 9, 78, 10}, &pnlZvlhc),
      Label1Odvlhc(*this, "Label1", {16, 17}, &pnlOdvlhc), Label1(*this, "Label1", {460, 459, 462, 461, 467}, &Frame1),
      chkKond(*this, "chkKond", &pnlOdvlhc), cmbEnergonositel(*this, "cmbEnergonositel", &Frame1),
      txtFNPE(*this, "txtFNPE", &Frame1), txtCO2(*this, "txtCO2", &Frame1), txtNazevEN(*this, "txtNazevEN", &Frame1),
      lblFNPE(*this, "lblFNPE", &Frame1), lblCO2(*this, "lblCO2", &Frame1), lblEN(*this, "lblEN", &Frame1),
      lblkW(*this, "lblkW", {2}, &Frame1), lblkg(*this, "lblkg", {2}, &Frame1), purpose_(purpose) {
  for (vbf::ComboBox* c : {&cmbUcelZdrojeVlhkosti, &cmbEnergonositel}) c->setStyle(vbf::ComboStyle::DropDownList);
  Setup(purpose == HumidityPurpose::Humidification ? kHumidificationDialogLayout : kDehumidificationDialogLayout);
  // The purpose is fixed for the dialog's life, so its combo and label stay out of sight, though
  // the combo's index is still kept in step. The carrier name and its label also start hidden.
  for (vbf::Control* c : std::initializer_list<vbf::Control*>{&cmbUcelZdrojeVlhkosti, &Label3[4], &lblEN, &txtNazevEN})
    c->setVisible(false);
  ShowPurpose(static_cast<int>(purpose));
  // The purpose's panels stand out from the frame in the system's 3-D light colour.
  Load += [this] {
    for (vbf::Panel3D* panel : {&pnlZvlhc, &pnlOdvlhc}) panel->setBackColor(vbf::Color{0x80000016});
  };
  LockDisplay({&txtFNPE, &txtNumber[18], &txtNumber[19], &txtNumberZvlhc[15], &txtNumberZvlhc[16], &txtNumberOdvlhc[17], &txtCO2},
              purpose == HumidityPurpose::Humidification ? "Hodnota se vyplní po výběru zdroje zvlhčování nahoře"
                                                         : "Hodnota se vyplní po výběru zařízení pro odvlhčování nahoře");
}

// Takes a plain int because it is given either the enum's value or the number stored in a record.
// Exactly one panel is visible afterwards: 0 shows pnlZvlhc, and every other value shows
// pnlOdvlhc.
void frmZdrojVlhkost::ShowPurpose(int purpose) {
  pnlZvlhc.setVisible(purpose == 0);
  pnlOdvlhc.setVisible(purpose != 0);
}

void frmZdrojVlhkost::InitDisplay() {
  // Clearing first keeps a repeated call from doubling the items. Their order matters, since
  // positions 0 and 1 are the stored purpose numbers, and the index can be set only once the items
  // are there.
  cmbUcelZdrojeVlhkosti.clear();
  cmbUcelZdrojeVlhkosti.addItem("zvlhčování vzduchu");
  cmbUcelZdrojeVlhkosti.addItem("odvlhčování vzduchu");
  cmbUcelZdrojeVlhkosti.setListIndex(static_cast<int>(purpose_));
  // Captions and units are separate labels paired by index: 77 with 78, and 9 with 10.
  Label1Zvlhc[77].setCaption("Sezónní účinnost zdroje zvlhčování:");
  Label1Zvlhc[9].setCaption("Sezónní účinnost zpětného získávání vlhkosti:");
  Label1Zvlhc[78].setCaption("%");
  Label1Zvlhc[10].setCaption("%");
  Label1Odvlhc[16].setCaption("Sezónní účinnost zdroje odvlhčování:");
  Label1Odvlhc[17].setCaption("%");
  chkKond.setCaption("je použit kondenzační princip odvlhčování s dohřevem vzduchu");
  Label3[5].setCaption(str(8377));
  Label1[460].setCaption("Jmenovitý elektrický příkon zdroje úpravy vlhkosti:");
  Label1[462].setCaption("Jmenovitý tepelný příkon zdroje úpravy vlhkosti:");
  Label1[459].setCaption("kW");
  Label1[461].setCaption("kW");
  // The note tells the user that both rated inputs have no effect on the calculation and are only
  // passed on to the building's energy certificate.
  Label1[467].setCaption("Jmenovitý elektrický příkon a jmenovitý tepelný příkon se ve výpočtu nijak neuplatní. Přenášejí "
                         "se pouze do průkazu energetické náročnosti budovy podle vyhlášky MPO ČR č. 264/2020 Sb.");
  // The carrier list has to be filled before ShowType can select a carrier in it.
  FillCarriers(cmbEnergonositel);
  lblFNPE.setCaption(str(17704));
  lblCO2.setCaption(str(8387));
  lblEN.setCaption(str(17705));
  lblkW[2].setCaption("kWh/kWh");
  lblkg[2].setCaption("kg/kWh");
}

// Goes back to purpose_ and not to the purpose last shown, because ShowType sets the combo and
// panels from the record.
void frmZdrojVlhkost::ClearDisplay() {
  cmbUcelZdrojeVlhkosti.setListIndex(static_cast<int>(purpose_));
  ShowPurpose(static_cast<int>(purpose_));
  for (int i : {15, 16}) txtNumberZvlhc[i].setText("");
  txtNumberOdvlhc[17].setText("");
  for (int i : {18, 19}) txtNumber[i].setText("");
  // Index -1 leaves the combo with nothing selected.
  cmbEnergonositel.setListIndex(-1);
  txtNazevEN.setText("");
  // The name row is hidden again here because ShowType hands both controls to ShowCarrier, which
  // may have left them visible for the previous record.
  txtNazevEN.setVisible(false);
  lblEN.setVisible(false);
  txtFNPE.setText("");
  txtCO2.setText("");
}

// Fills the fields of both panels whatever the purpose, and the panel choice alone decides which
// are seen. A record with HumidityPurpose 1 shows pnlOdvlhc with field 17, while 15 and 16 are
// filled out of sight.
void frmZdrojVlhkost::ShowType(const EquipmentRecord& r) {
  const char sep = separator();
  const int purpose = r.i16("HumidityPurpose");
  SelectIndex(cmbUcelZdrojeVlhkosti, purpose);
  ShowPurpose(purpose);
  txtNumberZvlhc[15].setText(ShownNumber(r.f32("HumidifierEfficiency"), 1, 1, sep));
  txtNumberZvlhc[16].setText(ShownNumber(r.f32("MoistureRecoveryEfficiency"), 1, 1, sep));
  txtNumberOdvlhc[17].setText(ShownNumber(r.f32("DehumidifierEfficiency"), 1, 1, sep));
  // Only a stored 1 ticks the box; any other number shows it unticked.
  chkKond.setValue(r.i16("CondensingDehumidification") == 1 ? 1 : 0);
  ShowCarrier(r.i16("HumidityCarrier"), r.f32("HumidityCarrierPrimaryFactor"), r.f32("HumidityCarrierCo2Factor"),
              r.text("HumidityCarrierName"), {cmbEnergonositel, txtFNPE, txtCO2, txtNazevEN, lblEN}, sep);
  txtNumber[18].setText(ShownNumber(r.f32("HumidityRatedElectricInput"), 1, 1, sep));
  txtNumber[19].setText(ShownNumber(r.f32("HumidityRatedHeatInput"), 1, 1, sep));
}

// The pointers refer to members of this dialog, so the list must not outlive it. The purpose
// combo, the two panels and the note Label1[467] are not in it, so whatever is done to the listed
// controls does not reach them directly.
std::vector<vbf::Control*> frmZdrojVlhkost::DisplayControls() {
  std::vector<vbf::Control*> all{&chkKond, &cmbEnergonositel, &txtFNPE, &txtCO2, &txtNazevEN, &lblFNPE, &lblCO2,
                                 &lblEN, &lblkW[2], &lblkg[2], &Label3[5]};
  for (int i : {15, 16}) all.push_back(&txtNumberZvlhc[i]);
  all.push_back(&txtNumberOdvlhc[17]);
  for (int i : {18, 19}) all.push_back(&txtNumber[i]);
  for (int i : {77, 9, 78, 10}) all.push_back(&Label1Zvlhc[i]);
  for (int i : {16, 17}) all.push_back(&Label1Odvlhc[i]);
  for (int i : {460, 459, 462, 461}) all.push_back(&Label1[i]);
  return all;
}

}  // namespace zonedialogs
