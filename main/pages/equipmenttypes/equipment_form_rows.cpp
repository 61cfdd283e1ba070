#include "main/pages/equipmenttypes/equipment_form_rows.h"

#include <array>

namespace pages::equipment {
namespace {

using K = RowControl;

// The rows of one carrier group (element g = the device kind).
#define CARRIER_ROWS(frame, g)                                                                  \
  {frame, K::Combo, "cmbEnergonositel", g, "Energonositel:", ""},                             \
      {frame, K::Text, "txtNazevEN", g, "Označení vlastního energonositele:", ""},            \
      {frame, K::Number, "txtFNPE", g, "Faktor primární energie z neobnovitelných zdrojů energie:", "kWh/kWh"}, \
      {frame, K::Number, "txtCO2", g, "Součinitel emisí CO2:", "kg/kWh"},                         \
      {frame, K::Note, "lblCZT", g, "", ""}

constexpr EquipmentFormRow kRows[] = {
    // Heat source.
    {"Frame1", K::Combo, "cmbTypZdrojeTepla", -1, "Typ zdroje tepla:", ""},
    {"Frame1", K::Combo, "cmbVyuzitiZdrojeTepla", -1, "Využití zdroje tepla:", ""},
    {"pnlKotel", K::Number, "txtNumber", 0, "Účinnost výroby tepla pro vytápění:", "%"},
    {"pnlKotel", K::Number, "txtNumber", 1, "Účinnost výroby tepla pro přípravu teplé vody:", "%"},
    {"pnlKotel", K::Note, "lblPoznamka", 0, "", ""},
    {"pnlTC", K::Combo, "cmbZdrojProCerpadlo", -1, "Typ čerpadla:", ""},
    {"pnlTC", K::Combo, "cmbVystTeplota", -1, "Výstupní teplota otopné vody:", ""},
    {"pnlTC", K::Combo, "cmbTeplotaTV", -1, "Požadovaná teplota teplé vody:", ""},
    {"pnlTC", K::Combo, "cmbTypEnergieOkoli", -1, "Typ využité energie okolního prostředí:", ""},
    {"pnlTC", K::Number, "txtNumber", 2, "Roční provozní topný faktor pro vytápění:", ""},
    {"pnlTC", K::Number, "txtNumber", 3, "Roční provozní topný faktor pro přípravu teplé vody:", ""},
    {"pnlTC", K::Number, "txtNumber", 31, "Jmenovitý topný faktor:", ""},
    {"pnlTC", K::Button, "cmdKrivka", -1, "Výkonové křivky", ""},
    {"pnlKVET", K::Combo, "cmbTypKVET", -1, "Typ kogenerační jednotky:", ""},
    {"pnlKVET", K::Number, "txtNumber", 4, "Účinnost výroby tepla pro vytápění:", "%"},
    {"pnlKVET", K::Number, "txtNumber", 5, "Účinnost výroby tepla pro přípravu teplé vody:", "%"},
    {"pnlKVET", K::Number, "txtNumber", 6, "Účinnost výroby elektřiny:", "%"},
    {"Frame1", K::Number, "txtNumber", 9, "Jmenovitý tepelný výkon pro vytápění:", "kW"},
    {"Frame1", K::Number, "txtNumber", 10, "Jmenovitý tepelný výkon pro přípravu teplé vody:", "kW"},
    {"Frame1", K::Number, "txtNumber", 11, "Celkový elektrický výkon:", "kW"},
    {"Frame1", K::Combo, "cmbTypZdrojeTeplaEnex", -1, "Typ zdroje tepla pro ENEX:", ""},
    {"Frame1", K::Note, "lblPoznamka", 1,
     "Označení podle databáze ENEX se ve výpočtu nijak neuplatní, přenáší se pouze do databáze ENEX. Uplatnění jmenovitých výkonů při stanovení potřeb energie závisí na volbě uživatele před zahájením výpočtu.", ""},
    CARRIER_ROWS("Frame1", 0),
    // Cold source.
    {"Frame2", K::Combo, "cmbTypZdrojeChladu", -1, "Typ zdroje chladu:", ""},
    {"Frame2", K::Number, "txtNumber", 7, "Průměrný chladící faktor zdroje chladu:", ""},
    {"Frame2", K::Number, "txtNumber", 32, "Jmenovitý chladící faktor:", ""},
    {"Frame2", K::Number, "txtNumber", 8, "Účinnost výroby tepla:", "%"},
    {"Frame2", K::Check, "chkKVET", -1, "teplo dodává externí zdroj tepla:", ""},
    {"Frame2", K::Combo, "cmbIdentifKVET", -1, "", ""},
    {"Frame2", K::Combo, "cmbTypZpChlazeni", -1, "Chlazení kondenzátoru:", ""},
    {"Frame2", K::Number, "txtNumber", 12, "Specif. součinitel elektr. příkonu chlazení kondenzátoru:", "kW/kW"},
    {"Frame2", K::Number, "txtNumber", 13, "Střední souč. provozu zpětného chlazení:", ""},
    {"Frame2", K::Number, "txtNumber", 14, "Jmenovitý chladící výkon zdroje chladu:", "kW"},
    {"Frame2", K::Combo, "cmbTypZdrojeChladuEnex", -1, "Typ zdroje chladu pro ENEX:", ""},
    {"Frame2", K::Note, "lblPoznamka", 2,
     "Označení podle databáze ENEX se ve výpočtu nijak neuplatní, přenáší se pouze do databáze ENEX. Uplatnění jmenovitého výkonu při stanovení potřeb energie závisí na volbě uživatele před zahájením výpočtu.", ""},
    CARRIER_ROWS("Frame2", 1),
    // Humidity source.
    {"Frame4", K::Combo, "cmbUcelZdrojeVlhkosti", -1, "Účel zdroje:", ""},
    {"pnlZvlhc", K::Number, "txtNumber", 15, "Sezónní účinnost zdroje zvlhčování:", "%"},
    {"pnlZvlhc", K::Number, "txtNumber", 16, "Sezónní účinnost zpětného získávání vlhkosti:", "%"},
    {"pnlOdvlhc", K::Number, "txtNumber", 17, "Sezónní účinnost zdroje odvlhčování:", "%"},
    {"pnlOdvlhc", K::Check, "chkKond", -1, "je použit kondenzační princip odvlhčování s dohřevem vzduchu", ""},
    {"Frame4", K::Number, "txtNumber", 18, "Jmenovitý elektrický příkon zdroje úpravy vlhkosti:", "kW"},
    {"Frame4", K::Number, "txtNumber", 19, "Jmenovitý tepelný příkon zdroje úpravy vlhkosti:", "kW"},
    {"Frame4", K::Note, "lblPoznamka", 3,
     "Jmenovitý elektrický příkon a jmenovitý tepelný příkon se ve výpočtu nijak neuplatní. Přenášejí se pouze do průkazu energetické náročnosti budovy podle vyhlášky MPO ČR č. 264/2020 Sb.", ""},
    CARRIER_ROWS("Frame4", 2),
    // Air-handling unit or fan.
    {"Frame3", K::Note, "lblPoznamka", 4,
     "Pro vzduchotechnickou jednotku se zadávají jen parametry ventilátorů a zpětného získávání tepla z odváděného vzduchu. Pokud jednotka upravuje i teplotu a vlhkost přiváděného vzduchu, zadávají se příslušné zdroje tepla, chladu a úpravy vlhkosti vzduchu jako samostatná technická zařízení.", ""},
    {"Frame3", K::Combo, "cmbTypNucVetr", -1, "Typ větracího zařízení:", ""},
    {"Frame3", K::Number, "txtNumber", 20, "Sezónní účinnost zpětného získávání tepla:", "%"},
    {"Frame3", K::Check, "chkBypass", -1, "jednotka je vybavena obtokem výměníku", ""},
    {"Frame3", K::Check, "chkPrikonVent", -1, "je známý jmenovitý měrný příkon ventilátoru", ""},
    {"Frame3", K::Combo, "cmbVentSyst", -1, "Typické měrné příkony:", ""},
    {"Frame3", K::Number, "txtNumber", 21, "Jmenovitý měrný příkon ventilátoru:", "Ws/m3"},
    {"Frame3", K::Button, "cmdMesPrikon", -1, "Měsíční příkony", ""},
    {"Frame3", K::Combo, "cmbZadaniVahCinitele", -1, "Určení váhového činitele regulace ventilátorů:", ""},
    {"Frame3", K::Number, "txtNumber", 22, "Váhový činitel regulace pro 70% podíl ze jmen. průtoku:", ""},
    {"Frame3", K::Combo, "cmbTypSystemuVent", -1, "Závislost váhového činitele na průtoku uvažovat pro:", ""},
    CARRIER_ROWS("Frame3", 3),
    // Electricity generator.
    {"Frame5", K::Number, "txtNumber", 33, "Účinnost výroby elektřiny generátorem:", "%"},
    CARRIER_ROWS("Frame5", 4),
};

#undef CARRIER_ROWS

constexpr EquipmentPanel kPanels[] = {{"pnlKotel", "Frame1"}, {"pnlTC", "Frame1"}, {"pnlKVET", "Frame1"},
                                      {"pnlZvlhc", "Frame4"}, {"pnlOdvlhc", "Frame4"}};

}  // namespace

std::span<const EquipmentFormRow> EquipmentFormRows() { return kRows; }
std::span<const EquipmentPanel> EquipmentPanels() { return kPanels; }

namespace {
constexpr EquipmentListFrame kListFrames[] = {
    {"cmbTypZdrojeTepla", 0},  {"cmbTypZarizeni", 1}, {"cmbVyuzitiZdrojeTepla", 2}, {"cmbVystTeplota", 6},
    {"cmbTeplotaTV", 7},       {"cmbUcelZdrojeVlhkosti", 9}, {"cmbTypNucVetr", 11}, {"cmbVentSyst", 12},
    {"cmbTypSystemuVent", 14}, {"cmbIdentifKVET", 17}, {"cmbTypEnergieOkoli", 20}, {"cmbTypZpChlazeni", 21},
    {"Combo9", 22}};
}  // namespace

std::span<const EquipmentListFrame> EquipmentListFrames() { return kListFrames; }

int EquipmentFormRowOf(std::string_view control, int index) {
  for (std::size_t i = 0; i < std::size(kRows); ++i)
    if (kRows[i].control == control && kRows[i].index == index) return static_cast<int>(i);
  return -1;
}

}  // namespace pages::equipment
