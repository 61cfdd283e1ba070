/*
 * Adapts the shared source dialog to cooling sources. CoolingTexts hands the base form its wording
 * and switches, the constructor adds the controls that describe a source, and InitDisplay gives
 * them captions and list entries. ShowType fills them from an equipment record and ClearDisplay
 * empties them again. ListsAsCoolingSource decides from a record's kind, type and factors whether
 * it counts as a cooling source. NominalOutput reads the rated output back from the display, so it
 * depends on what was shown last.
 */
#include "main/pages/zonedialogs/frm_zdroj_chlaz.h"

#include "common/enex_kinds.h"
#include "common/number_text.h"
#include "common/string_table.h"
#include "main/pages/zonedialogs/form_layouts.h"
#include "main/pages/zonedialogs/source_display.h"
#include "platform/text/fixed_text.h"

namespace zonedialogs {
namespace {

using common::str;

// Gathers the wording for adding and for editing a source in one object, which the constructor
// passes to the base form. Part of it comes from the string table by number, the rest is written
// here.
SourceDialogTexts CoolingTexts() {
  SourceDialogTexts t;
  t.frame = "Zdroj chladu:";
  // Copies the frame's text, so it has to follow the assignment above; a later change of t.frame
  // would not reach it.
  t.choiceLabel = t.frame;
  t.addedRow = str(18466);
  t.editedRow = str(18467);
  t.otherRow = str(18468);
  t.choiceTip = "Výběr z již zadaných zdrojů chladu";
  t.toolbarTip = "Definice dalších či úprava stávajících zdrojů chladu";
  t.menuTypes = "Přidat/upravit zdroj chladu";
  t.menuClear = "Vynulovat výběr zdroje chladu";
  t.location = "Umístění zdroje chladu:";
  t.efficiency = "Účinnost distribuce chladu v rozvodech mimo budovu:";
  t.changed = "jedná se o měněný zdroj chladu";
  t.shareFrame = "Podíl zdrojů na dodávce chladu systémem chlazení:";
  t.rolesFrame = str(19793);
  t.mainRole = "hlavní zdroj chladu";
  t.extraRole = "doplňkový zdroj chladu";
  t.addCaption = "Přidání zdroje chladu do chladícího systému č.";
  t.editCaption = "Úprava zdroje chladu v chladícím systému č.";
  t.addOk = str(18456);
  t.editOk = "Aktualizovat zdroj chladu";
  t.addOkTip = "Přidat vybraný zdroj chladu do chladícího systému";
  t.editOkTip = "Použít upravené údaje o zdroji chladu";
  t.addStornoTip = "Návrat k zadávání zóny bez přidání zdroje chladu";
  t.editStornoTip = "Návrat k zadávání zóny bez úpravy zdroje chladu";
  t.loadError = str(29935);
  t.shareError = "Součet podílů zdrojů chladu na dodávce chladu chladícím systémem buď není 100 %, nebo podíl některého ze "
                 "zdrojů chladu vybočuje z přípustných mezí 0-100 %.\r\n\r\nOpravte prosím zadané podíly.";
  t.outputError = "Vybraný zdroj chladu nelze použít pro daný způsob zadání podílů zdrojů (hlavní a doplňkové), protože pro "
                  "něj není k dispozici jmenovitý chladící výkon.\r\n\r\nVyberte prosím buď jiný zdroj, nebo jmenovitý "
                  "chladící výkon doplňte.";
  t.noSource = "Není vybrán žádný zdroj chladu.";
  t.duplicate = "Vybraný zdroj chladu je již v daném chladícím systému použit - nelze ho použít podruhé.\r\n\r\nPokud "
                "potřebujete zadat do jednoho chladícího systému 2 stejné zdroje chladu, pak je nejprve zadejte jako 2 různě "
                "nazvané zdroje chladu na formulář 'Technická zařízení v budově' (např. zdroj_1 a zdroj_2).\r\nParametry "
                "obou odlišně nazvaných zdrojů chladu přitom mohou být jinak zcela shodné.";
  // The table text comes first and the literals, joined by the compiler into one, are appended to
  // it.
  t.stornoNotice = str(18484) + "\r\n\r\nPokud jste změnili parametry zdrojů chladu na formuláři 'Technická zařízení v "
                                "budově', tak se tyto změny stejně automaticky promítnou do všech zón, kde byly tyto "
                                "zdroje použity.";
  t.helpChoice = "776";
  t.helpShares = "525";
  t.helpLocation = "777";
  t.helpEfficiency = "778";
  t.helpChanged = "779";
  t.helpMode = "853";
  t.complementsInEveryMode = true;
  t.modeMarkFollowsScreen = false;  // the share mode's mark keeps its designed height here
  return t;
}

// Replaces whatever the list held, so it can be called again without doubling entries. An entry's
// position is its index, so the order of the texts passed in carries meaning.
void FillTexts(vbf::ComboBox& list, std::initializer_list<const char*> texts) {
  list.clear();
  for (const char* t : texts) list.addItem(t);
  // Leaves no entry selected until a record is shown.
  list.setListIndex(-1);
}

}  // namespace

// Decides by type which factors a record must have. Type 3 with a cooling factor of 3.2 is
// accepted and with 0 refused; a record whose DeviceKind is not 1 is refused before its type is
// looked at.
bool ListsAsCoolingSource(const EquipmentRecord& r) {
  if (r.i16("DeviceKind") != 1) return false;
  switch (r.i16("ColdSourceType")) {
    // Adiabatic or free cooling is accepted without any factor.
    case 10: return true;
    case 9:
    // The two absorption types run on heat, so they need a heat production efficiency above zero
    // beside the cooling factor. With 0.7 and 0 the record is refused.
    case 12: return r.f32("SeasonalCoolingFactor") > 0 && r.f32("IntegratedHeatEfficiency") > 0;
    default: return r.f32("SeasonalCoolingFactor") > 0;
  }
}

// The base form is built first and receives the environment by move, so env must not be read
// afterwards. The controls then name Frame1 as their parent. The numbers in the braces are the
// array indices that exist; they are sparse, so loops have to list them and cannot count from 0.
frmZdrojChlaz::frmZdrojChlaz(vbf::Runtime& rt, DialogEnvironment env)
    : SourceDialogForm(rt, "frmZdrojChlaz", std::move(env), CoolingTexts()),
      cmbTypZdrojeChladu(*this, "cmbTypZdrojeChladu", &Frame1), txtNumber(*this, "txtNumber", {7, 8, 12, 13, 14}, &Frame1),
      Label1(*this, "Label1", {213, 203, 201, 202, 192, 193, 4, 358, 514, 479, 480, 478}, &Frame1),
      Label3Display(*this, "Label3", {1}, &Frame1), chkKVET(*this, "chkKVET", &Frame1),
      cmbIdentifKVET(*this, "cmbIdentifKVET", &Frame1), cmbTypZpChlazeni(*this, "cmbTypZpChlazeni", &Frame1),
      cmbEnergonositel(*this, "cmbEnergonositel", &Frame1), cmbTypZdrojeChladuEnex(*this, "cmbTypZdrojeChladuEnex", &Frame1),
      txtFNPE(*this, "txtFNPE", &Frame1), txtCO2(*this, "txtCO2", &Frame1), txtNazevEN(*this, "txtNazevEN", &Frame1),
      lblFNPE(*this, "lblFNPE", &Frame1), lblkW(*this, "lblkW", &Frame1, 0), lblCO2(*this, "lblCO2", &Frame1),
      lblkg(*this, "lblkg", &Frame1, 0), lblEN(*this, "lblEN", &Frame1) {
  // This style allows choosing from the list but no typing, so a text outside the list cannot
  // appear.
  for (vbf::ComboBox* c : {&cmbTypZdrojeChladu, &cmbTypZpChlazeni, &cmbEnergonositel, &cmbTypZdrojeChladuEnex})
    c->setStyle(vbf::ComboStyle::DropDownList);
  // Called in the body, not from the base constructor, because the controls of this class exist
  // only from here on.
  SetupSource(kCoolingSourceDialogLayout);
  // The carrier's own name and its label start hidden; ClearDisplay hides them again, and ShowType
  // passes both to ShowCarrier.
  for (vbf::Control* c : std::initializer_list<vbf::Control*>{&lblEN, &txtNazevEN}) c->setVisible(false);
  ShowHeatEfficiency(false);
  // These fields mirror the chosen record and are not meant for input; the tip tells the user that
  // they fill in after a source is selected above.
  LockDisplay({&txtNumber[7], &txtNumber[8], &txtNumber[12], &txtNumber[13], &txtFNPE, &txtCO2, &txtNumber[14]},
              "Hodnota se vyplní po výběru zdroje chladu nahoře");
}

// Sets captions and list entries; the values of a particular source come later through ShowType.
void frmZdrojChlaz::InitDisplay() {
  Label1[213].setCaption("Typ zdroje chladu:");
  // Order matters: ShowType selects by the stored type code. Counting from 0, entries 9 and 12 are
  // the absorption types and entry 10 is free cooling, the codes tested in ListsAsCoolingSource. A
  // new type belongs at the end.
  FillTexts(cmbTypZdrojeChladu,
            {"pístový a scroll kompresor s vodou chlazeným kondenzátorem",
             "pístový a scroll kompresor se vzduchem chlazeným kondenzátorem",
             "šroubový kompresor s vodou chlazeným kondenzátorem", "šroubový kompresor se vzduchem chlazeným kondenzátorem",
             "turbokompresor s vodou chlazeným kondenzátorem",
             "kompaktní klimatizační jednotka se vzduchem chlazeným kondenzátorem",
             "split systém se vzduchem chlazeným kondenzátorem", "multi-split systém se vzduchem chlazeným kondenzátorem",
             "VRV systém se vzduchem chlazeným kondenzátorem",
             "absorpční jednostupňové chlazení s vodou chlazeným kondenzátorem",
             "adiabatické chlazení nebo volné chlazení (free-cooling)", "obecný typ kompresorového zdroje chladu",
             "obecný typ absorpčního zdroje chladu"});
  chkKVET.setCaption("teplo dodává externí zdroj tepla:");
  // Selected by the record's CondenserCoolingType, so this order is tied to stored data as well.
  FillTexts(cmbTypZpChlazeni,
            {"nepřímé chlazení (odpar, uzavřený okruh, s tlumičem hluku, konst. průtok chladící látky)",
             "nepřímé chlazení (odpar, uzavřený okruh, bez tlumiče hluku, konst. průtok chladící látky)",
             "nepřímé chlazení (odpar, otevřený okruh, s tlumičem hluku, konst. průtok chladící látky)",
             "nepřímé chlazení (odpar, otevřený okruh, bez tlumiče hluku, konst. průtok chladící látky)",
             "nepřímé chlazení (suchý chladič, bez tlumiče hluku, konstantní průtok chladící látky)",
             "nepřímé chlazení (odpar, uzavřený okruh, s tlumičem hluku, proměnný průtok chladící látky)",
             "nepřímé chlazení (odpar, uzavřený okruh, bez tlumiče hluku, proměnný průtok chladící látky)",
             "nepřímé chlazení (odpar, otevřený okruh, s tlumičem hluku, proměnný průtok chladící látky)",
             "nepřímé chlazení (odpar, otevřený okruh, bez tlumiče hluku, proměnný průtok chladící látky)",
             "nepřímé chlazení (suchý chladič, bez tlumiče hluku, proměnný průtok chladící látky)",
             "přímé chlazení kondenzátoru vzduchem", "obecný typ"});
  Label1[192].setCaption("Chlazení kondenzátoru:");
  Label1[193].setCaption("Specif. součinitel elektr. příkonu chlazení kondenzátoru:");
  Label1[4].setCaption("kW/kW");
  Label1[358].setCaption("Střední souč. provozu zpětného chlazení:");
  Label1[514].setCaption("Typ zdroje chladu pro ENEX:");
  Label1[479].setCaption("Jmenovitý chladící výkon zdroje chladu:");
  Label1[480].setCaption("kW");
  Label1[478].setCaption("Označení podle databáze ENEX se ve výpočtu nijak neuplatní, přenáší se pouze do databáze ENEX. "
                         "Uplatnění jmenovitého výkonu při stanovení potřeb energie závisí na volbě uživatele před "
                         "zahájením výpočtu.");
  Label3Display[1].setCaption(str(8377));
  cmbTypZdrojeChladuEnex.clear();
  // This extra first entry takes index 0 and moves the common kinds up by one: the first of them
  // stands at index 1. Without it, a stored ENEX code would select a neighbouring kind.
  cmbTypZdrojeChladuEnex.addItem(str(15823));
  for (std::string_view t : common::kColdSourceEnexKinds) cmbTypZdrojeChladuEnex.addItem(t);
  cmbTypZdrojeChladuEnex.setListIndex(-1);
  Label1[203].setCaption("Průměrný chladící faktor zdroje chladu:");
  Label1[201].setCaption("Účinnost výroby tepla:");
  Label1[202].setCaption("%");
  FillCarriers(cmbEnergonositel);
  lblFNPE.setCaption(str(17704));
  lblkW.setCaption("kWh/kWh");
  lblCO2.setCaption(str(8387));
  lblkg.setCaption("kg/kWh");
  lblEN.setCaption(str(17705));
}

// Switches label, value and unit together, so that no stray percent sign is left beside a hidden
// field.
void frmZdrojChlaz::ShowHeatEfficiency(bool on) {
  for (vbf::Control* c : std::initializer_list<vbf::Control*>{&Label1[201], &txtNumber[8], &Label1[202]}) c->setVisible(on);
}

// Returns the display to the state without a source. Besides emptying the fields it hides what
// depends on the type or the carrier, so nothing of the previous record remains visible.
void frmZdrojChlaz::ClearDisplay() {
  for (vbf::ComboBox* c : {&cmbTypZdrojeChladu, &cmbTypZpChlazeni, &cmbEnergonositel, &cmbTypZdrojeChladuEnex})
    c->setListIndex(-1);
  ShowHeatEfficiency(false);
  chkKVET.setValue(0);
  cmbIdentifKVET.setText("");
  for (int i : {7, 8, 12, 13, 14}) txtNumber[i].setText("");
  for (vbf::TextBox* t : {&txtNazevEN, &txtFNPE, &txtCO2}) t->setText("");
  txtNazevEN.setVisible(false);
  lblEN.setVisible(false);
}

// Copies one equipment record into the display. It writes the fields whatever the type is, so
// values of the previous source are overwritten even where they are hidden.
void frmZdrojChlaz::ShowType(const EquipmentRecord& r) {
  const char sep = separator();
  const int type = r.i16("ColdSourceType");
  const bool external = r.i16("ExternalHeatForAbsorption") == 1;
  SelectIndex(cmbTypZdrojeChladu, type);
  // The efficiency concerns heat made by the source itself. Type 9 without external heat shows it;
  // type 9 with external heat hides it, and so does type 3 in either case.
  ShowHeatEfficiency((type == 9 || type == 12) && !external);
  txtNumber[7].setText(ShownNumber(r.f32("SeasonalCoolingFactor"), 1, 2, sep));
  txtNumber[8].setText(ShownNumber(r.f32("IntegratedHeatEfficiency"), 1, 2, sep));
  chkKVET.setValue(external ? 1 : 0);
  // Blanks around the stored name are removed before it is shown.
  cmbIdentifKVET.setText(platform::text::trim_blanks(r.text("ExternalHeatSourceName")));
  SelectIndex(cmbTypZpChlazeni, r.i16("CondenserCoolingType"));
  txtNumber[12].setText(ShownNumber(r.f32("CondenserCoolingPowerFactor"), 1, 3, sep));
  txtNumber[13].setText(ShownNumber(r.f32("RecoolingOperationFactor"), 1, 3, sep));
  // Passes the record's carrier data together with the controls to fill, including the name field
  // and its label that start hidden.
  ShowCarrier(r.i16("ColdCarrier"), r.f32("ColdCarrierPrimaryFactor"), r.f32("ColdCarrierCo2Factor"),
              r.text("ColdCarrierName"), {cmbEnergonositel, txtFNPE, txtCO2, txtNazevEN, lblEN}, sep);
  SelectIndex(cmbTypZdrojeChladuEnex, r.i16("ColdSourceEnexCode"));
  // NominalOutput later parses this text, so a change of its format also changes the number read
  // back.
  txtNumber[14].setText(ShownNumber(r.f32("RatedCoolingOutput"), 1, 2, sep));
}

// Gathers the controls that describe the selected source, so they can be handled as one group. The
// pointers refer to members of this form and are valid only while it lives. A control added to the
// display has to be added here too.
std::vector<vbf::Control*> frmZdrojChlaz::DisplayControls() {
  std::vector<vbf::Control*> all{&cmbTypZdrojeChladu, &chkKVET, &cmbIdentifKVET, &cmbTypZpChlazeni, &cmbEnergonositel,
                                 &cmbTypZdrojeChladuEnex, &txtFNPE, &txtCO2, &txtNazevEN, &lblFNPE, &lblkW, &lblCO2,
                                 &lblkg, &lblEN, &Label3Display[1]};
  for (int i : {7, 8, 12, 13, 14}) all.push_back(&txtNumber[i]);
  // The explanatory ENEX note, Label1[478], is not part of the group.
  for (int i : {213, 203, 201, 202, 192, 193, 4, 358, 514, 479, 480}) all.push_back(&Label1[i]);
  return all;
}

// Takes the value from the field, not from the record, so it has the rounding of the shown text.
// It must be parsed with the same separator that ShowType used to write it.
float frmZdrojChlaz::NominalOutput() const { return common::TextToNumber(txtNumber[14].text(), separator()); }

}  // namespace zonedialogs
