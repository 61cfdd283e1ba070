// zone_control_table.cpp: the rows of the zone page's control table, tab by tab in the order the
// record display fills them.
#include <algorithm>
#include <array>
#include <vector>

#include "main/pages/zone/zone_controls.h"
#include "main/pages/zone/zone_system_shares.h"

namespace pages::zone {
namespace {

using K = ZoneControlKind;

// Pages of SSTab5.
constexpr int kBasics = 0, kTemperatures = 1, kVentilation = 2, kLighting = 3, kPersons = 4, kAppliances = 5,
              kHotWater = 6, kVapour = 7, kHumidity = 8;
// The pages of SSTab25 on the lighting page and of SSTab27 on the appliances page.
constexpr int kStandardLighting = SubTab(kLightingTabs, 0), kEmergencyLighting = SubTab(kLightingTabs, 1);
// kFurtherGains has no row in kRows: BasicsRows uses it as the tab of the twelve txtAtypZisk
// boxes. A change to the pages of the appliances tab control therefore has to be checked against
// that function as well as against the rows below.
constexpr int kCountedLosses = SubTab(kApplianceTabs, 0), kFurtherGains = SubTab(kApplianceTabs, 1);

// Written in member order, so the pattern stands before tab and caption, unlike the argument order
// of Row(). For a GridRow the index column holds the row of the grid. Where a grid row shares its
// field with a text box, the box takes element 0 and the grid row starts at element 1: txtNum(6)
// has vyt_Ti element 0, grdTi row 1 has vyt_Ti from element 1. Grid rows with a field of their own
// start at element 0. AllRows copies this table first, and BasicsRows searches it for cmdMesCirk.
constexpr ZoneControl kRows[] = {
    // Zone header (above the tabs).
    {K::Text, "txtString", -1, "Nazev", 0, "", -1, 1103, 0, 0, 1},
    {K::Check, "chkZahrnout", -1, "Zahrnout", 0, "", -1, 8627},
    {K::Text, "txtKomentar", -1, "Komentar", 0, "", -1, 17368},
    // Main parameters.
    {K::Combo, "cmbTypZony", -1, "TypRefZony", 0, "", kBasics, 9085},
    {K::Number, "txtNum", 0, "Tim", 0, "####0.0", kBasics, 9700},
    {K::Number, "txtNum", 1, "PlochaNaOsobu", 0, "#######0.0", kBasics, 15034},
    {K::Label, "lblPocetOsob", -1, "VypoctenyPocetOsob", 0, "#####0", kBasics, 18285},
    {K::Number, "txtNum", 2, "V", 0, "#######0.0##", kBasics, 1104},
    {K::Number, "txtNum", 3, "ProcentoVzduchu", 0, "###0.00", kBasics, 8021},
    {K::Label, "lblObjem", -1, "ObjemVzduchu", 0, "#######0.0##", kBasics, 18283},
    {K::Number, "txtNum", 4, "EnVztPlocha", 0, "########0.0##", kBasics, 8064},
    {K::Number, "txtNum", 5, "CistaPodlPlocha", 0, "#########0.0##", kBasics, 9235},
    {K::Number, "txtNum", 8, "CinitelDenniOsv", 0, "#########0.0##", kBasics, 19674},
    // Operating temperatures.
    {K::CheckTwice, "chkVytapeni", -1, "Vytapeni", 0, "", kTemperatures, 18286},
    {K::Number, "txtNum", 6, "vyt_Ti", 0, "#####0.0", kTemperatures, 17852},
    {K::CheckTwice, "chkChlazeni", -1, "Chlazeni", 0, "", kTemperatures, 8158},
    {K::Number, "txtNum", 7, "chlaz_Ti", 0, "#####0.0", kTemperatures, 17861},
    {K::GridRow, "grdTi", 1, "vyt_Ti", 1, "", kTemperatures, 17843},
    {K::GridRow, "grdTi", 2, "chlaz_Ti", 1, "", kTemperatures, 17844},
    // Ventilation.
    {K::Combo, "cmbTypVetrani", -1, "TypVetrani", 0, "", kVentilation, 17863},
    {K::Number, "txtNum", 9, "ProcentoPrirozVetrani", 0, "#######0.00", kVentilation, 15487},
    {K::Number, "txtNum", 10, "IntPrirozVetrani", 0, "#####0.00", kVentilation, 17866},
    {K::Number, "txtNum", 11, "PrutokINJmen", 0, "########0.0", kVentilation, 20265},
    {K::Number, "txtNum", 12, "PrutokOUTJmen", 0, "########0.0", kVentilation, 20266},
    {K::Number, "txtNum", 13, "PrumPrutokIN", 0, "########0.0", kVentilation, 20263},
    {K::Number, "txtNum", 14, "PrumPrutokOUT", 0, "########0.0", kVentilation, 20264},
    {K::Number, "txtNum", 15, "PodilProvozuNucVetrani", 0, "########0.00", kVentilation, 20260},
    {K::Number, "txtNum", 16, "IntPrirozVetraniMimoProvoz", 0, "#######0.00", kVentilation, 20259},
    {K::Check, "chkVymenik", -1, "Vymenik", 0, "", kVentilation, 0},
    {K::GridRow, "grdVetr", 1, "IntPrirozVetrani", 1, "", kVentilation, 17896},
    {K::GridRow, "grdVetr", 2, "PrumPrutokIN", 1, "", kVentilation, 20263},
    {K::GridRow, "grdVetr", 3, "PrumPrutokOUT", 1, "", kVentilation, 20264},
    {K::GridRow, "grdVetr", 4, "PodilProvozuNucVetrani", 1, "", kVentilation, 20260},
    {K::GridRow, "grdVetr", 5, "IntPrirozVetraniMimoProvoz_m", 0, "", kVentilation, 0},
    {K::Button, "cmdVzduch", -1, "", 0, "", kVentilation, 8043},  // the supply-air temperatures
    // Lighting.
    {K::Text, "txtTypOsvetleni", -1, "osv_PrevazTypZdroju", 0, "", kLighting, 15378},
    {K::Number, "txtNum", 17, "osv_MernyPrikonOsvetleni", 0, "#######0.000", kStandardLighting, 9337},
    {K::Number, "txtNum", 22, "osv_IndexZony", 0, "####0.00", kStandardLighting, 16859},
    {K::Number, "txtNum", 23, "osv_CinitelKonstOsv", 0, "####0.00", kStandardLighting, 16865},
    {K::Number, "txtNum", 24, "osv_DalsiCinitel", 0, "####0.00", kStandardLighting, 0},
    {K::Number, "txtNum", 26, "osv_CinitelRizeni", 0, "####0.00", kStandardLighting, 18058},
    {K::Number, "txtNum", 27, "osv_CinitelTypuZdroju", 0, "####0.00", kStandardLighting, 16866},
    {K::Number, "txtNum", 28, "osv_UcinnostSvetel", 0, "####0.0", kStandardLighting, 8678},
    {K::Number, "txtNum", 39, "osv_DalsiParametr", 0, "", kStandardLighting, 0},
    {K::Number, "txtNum", 37, "osv_CinitelUdrzby", 0, "####0.00", kStandardLighting, 19684},
    {K::Number, "txtNum", 19, "osv_OsvetlenostDen", 0, "######0.0", kStandardLighting, 19683},
    {K::Number, "txtNum", 20, "osv_OsvetlenostNoc", 0, "######0.0", kStandardLighting, 18292},
    {K::Number, "txtNumber", 26, "osv_ProvozBezVent", 0, "#####0.0#", kEmergencyLighting, 8074},
    {K::Check, "chkNouzOsv", -1, "osv_InstalNouzOsv", 0, "", kEmergencyLighting, 8613},
    {K::Number, "txtNum", 29, "osv_NouzOsv_DodE", 0, "#####0.00", kEmergencyLighting, 19786},
    {K::GridRow, "grdOsv", 1, "osv_OsvetlenostDen", 1, "", kStandardLighting, 19683},
    {K::GridRow, "grdOsv", 2, "osv_OsvetlenostNoc", 1, "", kStandardLighting, 18292},
    // Gains from persons.
    {K::GridRow, "grdZisky", 1, "ZiskOsoby", 1, "", kPersons, 17846},
    {K::GridRow, "grdZisky", 2, "PodilPritomnostiOsob", 1, "", kPersons, 17944},
    {K::Number, "txtNum", 30, "PodilPritomnostiOsob", 0, "####0.0", kPersons, 8069},
    {K::Number, "txtNum", 31, "ZiskOsoby", 0, "####0.00", kPersons, 8071},
    // Gains from appliances.
    {K::Check, "chkSpotr", -1, "SpotrebiceJenZisky", 0, "", kAppliances, 8489},
    {K::Check, "chkZisk", 0, "zisk_ventilatoryIN", 0, "", kCountedLosses, 15465},
    {K::Check, "chkZisk", 1, "zisk_rozvodyTV", 0, "", kCountedLosses, 17245},
    {K::Check, "chkZisk", 2, "zisk_nadrzTV", 0, "", kCountedLosses, 17246},
    {K::Check, "chkZisk", 3, "zisk_nadrzVyt", 0, "", kCountedLosses, 15467},
    {K::Check, "chkZisk", 4, "zisk_ventilatoryOUT", 0, "", kCountedLosses, 18960},
    {K::Number, "txtNumber", 13, "PodilVyuzitiZisku", 0, "#####0.0#", kCountedLosses, 16969},
    {K::GridRow, "grdZisky", 3, "ZiskSpotrebice", 1, "", kPersons, 17847},
    {K::GridRow, "grdZisky", 4, "PodilProvozuSpotrebicu", 1, "", kPersons, 17946},
    {K::Number, "txtNum", 32, "PodilProvozuSpotrebicu", 0, "#####0.0", kAppliances, 8072},
    {K::Number, "txtNum", 33, "ZiskSpotrebice", 0, "######0.00", kAppliances, 8073},
    // Hot water.
    {K::Number, "txtNumber", 96, "tv_TStudene", 0, "###0.0", kHotWater, 8276},
    {K::Number, "txtNumber", 97, "tv_TTeple", 0, "###0.0", kHotWater, 8277},
    {K::GridRow, "grdTV_VP", 1, "tv_ObjemTV", 1, "", kHotWater, 18217},
    {K::GridRow, "grdTV_VP", 4, "tv_AtypPotreba", 0, "", kHotWater, 0},
    {K::Number, "txtNum", 34, "tv_ObjemTV", 0, "##########0.000", kHotWater, 18186},
    {K::Button, "cmdMesCirk", -1, "", 0, "", kHotWater, 18613},  // pools and other hot-water needs
    // Water vapour.
    {K::Check, "chkVlhkTrida", -1, "PouzitVlhkTridy", 0, "", kVapour, 18295},
    {K::Combo, "cmbTridy", -1, "VlhTrida", 0, "", kVapour, 8680},
    {K::Number, "txtNumber", 253, "ProdukceVP", 0, "#########0.0##", kVapour, 8686},
    {K::GridRow, "grdTV_VP", 2, "ProdukceVP_m", 1, "", kHotWater, 17849},
    {K::GridRow, "grdTV_VP", 3, "PodilProdukceVP", 1, "", kHotWater, 18235},
    {K::Number, "txtNum", 35, "ProdukceVP_m", 0, "#####0.00", kVapour, 17968},
    {K::Number, "txtNum", 36, "PodilProdukceVP", 0, "####0.00", kVapour, 18233},
    // Humidity control.
    {K::Check, "chkZvlhcovani", -1, "Zvlhcovani", 0, "", kHumidity, 19735},
    {K::Number, "txtNum", 18, "hum_RH", 0, "###0.0", kHumidity, 19709},
    {K::Check, "chkOdvlhcovani", -1, "Odvlhcovani", 0, "", kHumidity, 19736},
    {K::Number, "txtNum", 38, "dehum_RH", 0, "###0.0", kHumidity, 19710},
    {K::GridRow, "grdRH", 1, "hum_RH", 1, "", kHumidity, 19737},
    {K::GridRow, "grdRH", 2, "dehum_RH", 1, "", kHumidity, 19738},
    // Constructions and bridges (SSTab3 page 1): the envelope pages of the zone, the envelope options.
    {K::Button, "cmdObalka", 0, "", 0, "", kMainTab + 1, 1132},
    {K::Button, "cmdObalka", 1, "", 0, "", kMainTab + 1, 1131},
    {K::Button, "cmdObalka", 2, "", 0, "", kMainTab + 1, 1133},
    {K::Button, "cmdObalka", 3, "", 0, "", kMainTab + 1, 1134},
    {K::Button, "cmdObalka", 4, "", 0, "", kMainTab + 1, 1135},
    {K::Button, "cmdObalka", 5, "", 0, "", kMainTab + 1, 1136},
    {K::Button, "cmdObalka", 6, "", 0, "", kMainTab + 1, 1137},
    {K::Check, "chkZadatDeltaU", -1, "VazbyPriblizne", 0, "", kMainTab + 1, 7131},
    {K::Number, "txtNumber", 19, "DeltaU", 0, "######0.0##", kMainTab + 1, 7132},
    {K::Check, "chkUmoznitZadaniPsi", -1, "UmoznitZadaniPsi", 0, "", kMainTab + 1, 8020},
    {K::Check, "chkCm", -1, "KapacitaNaM2", 0, "", kMainTab + 1, 8060},
    {K::Number, "txtNumber", 7, "VnitrniKapacita", 0, "##########0.0##", kMainTab + 1, 1112},
    {K::Number, "txtNumber", 14, "n50", 0, "######0.0#", kMainTab + 1, 1127},
    {K::Number, "txtNumber", 18, "SklonStrechy", 0, "######0.0#", kMainTab + 1, 16929},
    {K::Check, "chkCrossVentil", -1, "PricneProvetravani", 0, "", kMainTab + 1, 16928},
    {K::Combo, "cmbTypTesnosti", -1, "TypZadaniTesnosti", 0, "", kMainTab + 1, 19436},
    {K::Number, "txtNumber", 121, "q50", 0, "######0.0#", kMainTab + 1, 19439},
};

// The arrays from here on hold text numbers and are handed out in the written sequence through
// kCombos. The position in an array is what ties an entry to its place in the list, so a new entry
// in the middle shifts those after it.
constexpr int kZoneTypes[] = {17718, 17719};
constexpr int kVentilationTypes[] = {17864, 5069, 18365};
constexpr int kHumidityClasses[] = {8681, 8682, 8683, 8684, 8685, 8690};
constexpr int kAirtightness[] = {19437, 19438};
// Shared by ten lists: cmbTypCerpadel(0..5) for heating and cooling, cmbTypCerpadelTV(0..2) for
// hot water and cmbTypCerpSK for the solar circuit. An entry added or moved for one of them
// changes the other nine.
constexpr int kPumpTypes[] = {8169, 8170, 8171, 9967, 9993, 9994};
constexpr int kHumidityControlTypes[] = {19803, 19804};
constexpr int kPvMethods[] = {15571, 15572, 15573};
constexpr int kCollectorMethods[] = {16617, 10055, 20312};
constexpr int kPvUses[] = {15362, 15363, 15364, 16716, 16717};
// Used in two ways: as the list of cmbUcelFV(0) and cmbUcelKVET(0), and as the result of
// ElectricityPurposeTexts(). The boxes 1 to 4 of both control arrays have rows in
// ProducedEnergyRows but no entry in kCombos.
constexpr int kPurposes[] = {9153, 9154, 9155, 9156, 9157};
constexpr int kCollectorUses[] = {16666, 16667, 16668, 16669};
constexpr int kCollectorSurpluses[] = {19381, 19382};
// The numbers are deliberately not ascending here: 9122 stands at position 1 and 9121 at position
// 2. Sorting them would swap these two entries in the list.
constexpr int kCogenerationUses[] = {9120, 9122, 9121, 15861, 16718};
constexpr int kWasteHeatHere[] = {19226, 19227};
// Begins with the same two entries as kWasteHeatHere and adds two more, so positions 0 and 1 show
// the same texts in cmbOdpad(0) and cmbOdpad(1). Keep the two arrays in step at the front.
constexpr int kWasteHeatElsewhere[] = {19226, 19227, 19228, 19229};
constexpr int kGridSources[] = {19447, 19448};
constexpr int kDistributions[] = {20278, 20279};
// The system counts start at "1", so position 0 reads one system and position 2 reads three. The
// tank counts below start at "0", so there the position equals the number shown. Code that turns a
// position into a count has to know which of the two lists it came from.
constexpr std::string_view kSystemCounts[] = {"1", "2", "3"};
constexpr std::string_view kTankCounts[] = {"0", "1", "2", "3", "4", "5"};
// An entry fills one of its two lists and leaves the other empty: text numbers for translated
// items, literal strings for plain counts. Index -1 stands for a control that is not part of a
// control array. In cmbPocetSoustav the indexes 0, 1 and 3 count the heating, cooling and
// hot-water systems, while 2, 4 and 5 count the heating, hot-water and cold tanks; the numbering
// does not follow the order of the pages.
constexpr ZoneComboItems kCombos[] = {
    {"cmbTypZony", -1, kZoneTypes, {}},
    {"cmbTypVetrani", -1, kVentilationTypes, {}},
    {"cmbTridy", -1, kHumidityClasses, {}},
    {"cmbTypTesnosti", -1, kAirtightness, {}},
    {"cmbPocetSoustav", 0, {}, kSystemCounts},
    {"cmbPocetSoustav", 1, {}, kSystemCounts},
    {"cmbPocetSoustav", 2, {}, kTankCounts},
    {"cmbPocetSoustav", 3, {}, kSystemCounts},
    {"cmbPocetSoustav", 4, {}, kTankCounts},
    {"cmbPocetSoustav", 5, {}, kTankCounts},
    {"cmbTypCerpadel", 0, kPumpTypes, {}},
    {"cmbTypCerpadel", 1, kPumpTypes, {}},
    {"cmbTypCerpadel", 2, kPumpTypes, {}},
    {"cmbTypCerpadel", 3, kPumpTypes, {}},
    {"cmbTypCerpadel", 4, kPumpTypes, {}},
    {"cmbTypCerpadel", 5, kPumpTypes, {}},
    {"cmbTypCerpadelTV", 0, kPumpTypes, {}},
    {"cmbTypCerpadelTV", 1, kPumpTypes, {}},
    {"cmbTypCerpadelTV", 2, kPumpTypes, {}},
    {"cmbTypSystemuRH", 0, kHumidityControlTypes, {}},
    {"cmbTypSystemuRH", 1, kHumidityControlTypes, {}},
    {"cmbVypocetFV", -1, kPvMethods, {}},
    {"cmbVypocetSolKol", -1, kCollectorMethods, {}},
    {"cmbTypCerpSK", -1, kPumpTypes, {}},
    {"cmbVyuzitiFV", -1, kPvUses, {}},
    {"cmbUcelFV", 0, kPurposes, {}},
    {"cmbKolUcel", 0, kCollectorUses, {}},
    {"cmbKolUcel", 1, kCollectorSurpluses, {}},
    {"cmbVyuzitiKog", -1, kCogenerationUses, {}},
    {"cmbUcelKVET", 0, kPurposes, {}},
    {"cmbOdpad", 0, kWasteHeatHere, {}},
    {"cmbOdpad", 1, kWasteHeatElsewhere, {}},
    {"cmbVyrobaElektrinyZeSite", 0, kGridSources, {}},
    {"cmbRozdeleni", 0, kDistributions, {}},
    {"cmbRozdeleni", 1, kDistributions, {}},
};

// Tool tips of the system commands and lists: control(first..last) -> text.
constexpr ZoneToolTip kTips[] = {
    {"cmdObalka", 0, 0, 1379}, {"cmdObalka", 1, 1, 1378}, {"cmdObalka", 2, 2, 1380},
    {"cmdObalka", 3, 3, 1381}, {"cmdObalka", 4, 4, 1382}, {"cmdObalka", 5, 5, 1383}, {"cmdObalka", 6, 6, 1384},
    {"cmdVzduch", -1, -1, 18289}, {"lblPocetOsob", -1, -1, 18284}, {"lblObjem", -1, -1, 18284},
    // The zone's values derived from its sub-zones say where they come from; the further lighting
    // factor (24) has no tool label beside it and says nothing.
    {"txtNum", 0, 20, 18284},     {"txtNum", 22, 23, 18284},          {"txtNum", 26, 38, 18284},
    {"cmdMesPodilZdroju", 0, 0, 18413}, {"cmdMesPodilZdroju", 1, 1, 18654}, {"cmdMesPodilZdroju", 2, 2, 18413},
    {"cmbTypVZT", 0, 1, 16064},         {"cmdPridatTZB", 0, 2, 18425},      {"cmdEditTZB", 0, 2, 18426},
    {"cmdVymazatTZB", 0, 2, 18427},     {"cmdEditTZB", 3, 7, 18487},        {"cmdPridatTZB", 6, 8, 18716},
    {"cmdVymazatTZB", 6, 8, 18717},     {"cmdEditTZB", 11, 13, 18426},      {"cmdEditTZB", 14, 18, 18487},
    {"cmdPridatTZB", 3, 3, 18512},      {"cmdEditTZB", 8, 8, 18513},        {"cmdVymazatTZB", 3, 3, 18514},
    {"cmdPridatTZB", 4, 4, 18553},      {"cmdEditTZB", 9, 9, 18426},        {"cmdVymazatTZB", 4, 4, 18554},
    {"cmdPridatTZB", 5, 5, 18589},      {"cmdEditTZB", 10, 10, 18513},      {"cmdVymazatTZB", 5, 5, 18605},
    {"cmdPridatTZB", 9, 11, 18659},     {"cmdEditTZB", 19, 21, 18426},      {"cmdVymazatTZB", 9, 11, 18427},
    {"cmdEditTZB", 22, 26, 18718},      {"cmdHourCalcPV", -1, -1, 15576},   {"cmdElUseHourDistr", -1, -1, 15577},
    {"cmdHourCalcSC", -1, -1, 16619},   {"cmdAkumulaceSK", -1, -1, 19821},  {"cmbVyrobaElektrinyZeSite", 1, 1, 19450},
};

// Captions of the main tab strip, where position i is the page the rows call kMainTab + i: 1
// constructions, 2 heating, 3 ventilation and humidity, 4 hot water, 5 cooling, 6 solar, 7
// produced energy. Since MainTabCaptions() passes no page number along, moving a caption without
// its rows would label the wrong page.
constexpr int kMainTabs[] = {18271, 18272, 18713, 18498, 18714, 18715, 8057, 18626};
// Nine captions in the sequence of the constants kBasics = 0 to kHumidity = 8 above. The position
// is the sole link between caption and page, so both have to be changed together.
constexpr int kBasicsTabs[] = {18281, 18282, 18288, 15026, 19747, 19748, 18712, 19749, 19750};

// The system tab controls SSTab1(c).
enum SubTabControl { kHeatingSystems = 0, kCoolingSystems = 1, kHeatingTanks = 2, kHumidityControl = 3,
                     // These values are the index c of SSTab1(c) as well as the first argument of
                     // SubTab(), so they follow the form and cannot be renumbered freely.
                     // kProducedUse must also equal kProducedUseControl, which ProducedEnergyRows
                     // checks at compile time.
                     kHotWaterSystems = 4, kHotWaterTanks = 5, kColdTanks = 6, kProducedEnergy = 7, kProducedUse = 8 };
// Position s is the page of system s, the page that SystemNumbers and the loops over three systems
// reach with SubTab(kHeatingSystems, s). The hot-water and the cooling arrays below follow the
// same rule.
constexpr int kHeatingSystemTabs[] = {18408, 18409, 18420};
constexpr int kHotWaterSystemTabs[] = {18617, 18618, 18619};
constexpr int kOtherSystemTabs[] = {18692, 18693, 18694};
// Humidification first, dehumidification second: VentilationRows puts the hum_ controls on page 0
// and the dehum_ controls on page 1.
constexpr int kHumidityTabs[] = {9144, 9145};
// Page 0 carries no rows of its own but hosts the nested control kProducedUse; page 1 takes the
// waste-heat rows and page 2 the grid and generator rows, as ProducedEnergyRows lays them out.
constexpr int kProducedEnergyTabs[] = {18779, 19223, 18780};
constexpr int kProducedUseTabs[] = {18781, 18782, 18783};
constexpr int kLightingPages[] = {18184, 18290};
// Page 0 matches kCountedLosses and page 1 matches kFurtherGains, just as kLightingPages above
// matches kStandardLighting and kEmergencyLighting.
constexpr int kAppliancePages[] = {18293, 18294};
// An entry gives the control, the page it lies on, the captions of its pages and one further text
// number. The tank controls leave the captions empty and give that number instead, 18437 or 18624,
// as their five pages are the same apart from the tank. kProducedUse is the nested one: its host
// is itself a page of another tab control, SubTab(kProducedEnergy, 0), while the others lie on
// main or basics pages. The last two name their own control, SSTab25 and SSTab27, because they are
// not members of SSTab1.
constexpr ZoneSubTabs kSubTabs[] = {
    {kHeatingSystems, kMainTab + 2, kHeatingSystemTabs, 0}, {kHeatingTanks, kMainTab + 2, {}, 18437},
    {kHumidityControl, kMainTab + 3, kHumidityTabs, 0},     {kHotWaterSystems, kMainTab + 4, kHotWaterSystemTabs, 0},
    {kHotWaterTanks, kMainTab + 4, {}, 18624},              {kCoolingSystems, kMainTab + 5, kOtherSystemTabs, 0},
    {kColdTanks, kMainTab + 5, {}, 18624},                  {kProducedEnergy, kMainTab + 7, kProducedEnergyTabs, 0},
    {kProducedUse, SubTab(kProducedEnergy, 0), kProducedUseTabs, 0},
    {kLightingTabs, kLighting, kLightingPages, 0, "SSTab25"},
    {kApplianceTabs, kAppliances, kAppliancePages, 0, "SSTab27"},
};

// --- Generated rows: the system controls of SSTab3 pages 2 to 7 and the hidden grids grdTZB(0..4). ---

using Rows = std::vector<ZoneControl>;

// Takes tab, caption and pattern in another order than the members of ZoneControl, so that the two
// often unneeded ones can be left out at the end. The names and the pattern are kept as views, not
// copies: what is passed in must live as long as the table, which holds for literals and static
// storage but not for a string built on the spot.
ZoneControl Row(K kind, std::string_view control, int index, std::string_view field, int element, int tab,
                int caption = 0, std::string_view pattern = "") {
  return {kind, control, index, field, element, pattern, tab, caption};
}

// A cell of a grid that gathers values not shown in a control of their own. Here the index is the
// grid's index in its control array, unlike a GridRow, where it is the row; a grid outside an
// array, such as grdTV_VP, passes -1. The tab is -1 and there is no caption or pattern.
ZoneControl CellRow(int grid, int row, int col, std::string_view field, int element, std::string_view control = "grdTZB") {
  ZoneControl c = Row(K::Cell, control, grid, field, element, -1);
  c.cellRow = row;
  c.cellCol = col;
  return c;
}

// The patterns of the system quantities: efficiencies with one to three decimals, powers, lengths and
// losses with up to three, the tank volumes with up to two.
constexpr std::string_view kEfficiencyPattern = "##0.0##", kQuantityPattern = "######0.0##",
                           kOneDecimalPattern = "######0.0", kVolumePattern = "##########0.0#",
                           kLossPattern = "##########0.0##", kFinePattern = "#########0.0##";
// The solar circuit's pump power and pipe length; the collectors' monthly shares of hot water in tenths.
constexpr std::string_view kSolarCircuitPattern = "########0.0##", kShareOfMonthPattern = "####0.0";

// Three systems' text boxes of one field: txtNumber(first), (second), (third) on the system tabs.
void SystemNumbers(Rows& rows, int tabs, std::string_view field, std::array<int, 3> boxes, int caption,
                   std::string_view pattern = "") {
  // The counter s does three jobs at once: it picks the box, the element of the field and the
  // page. With vyt_PodilSoustavy and the boxes {47, 0, 10}, s = 1 gives txtNumber(0), element 1,
  // on the second system's page. The box numbers follow no rule, which is why they are passed in
  // as a list, and a wrong order there would silently exchange two systems.
  for (int s = 0; s < 3; ++s) rows.push_back(Row(K::Number, "txtNumber", boxes[s], field, s, SubTab(tabs, s), caption, pattern));
}

// The five tanks' text boxes of one field.
void TankNumbers(Rows& rows, int tabs, std::string_view field, std::array<int, 5> boxes, int caption,
                 std::string_view pattern) {
  // Works like SystemNumbers with five pages. With vyt_nadrz_Objem and the boxes {274, 1, 11, 22,
  // 24}, t = 3 gives txtNumber(22), element 3, on the fourth tank's page. The pattern has no
  // default here, so a caller has to choose one.
  for (int t = 0; t < 5; ++t) rows.push_back(Row(K::Number, "txtNumber", boxes[t], field, t, SubTab(tabs, t), caption, pattern));
}

// The command of each tank that opens its coverage dialog: cmdEditTZB(first + t).
void TankButtons(Rows& rows, int tabs, int first) {
  // Takes five consecutive indexes of cmdEditTZB: 3 to 7 for the heating tanks, 14 to 18 for hot
  // water and 22 to 26 for the cold tanks. The gaps belong to the source and device commands: 0 to
  // 2, 8 to 10, 11 to 13 and 19 to 21. A new block must keep clear of these, or two rows would
  // name the same command.
  for (int t = 0; t < 5; ++t) rows.push_back(Row(K::Button, "cmdEditTZB", first + t, "", 0, SubTab(tabs, t), 18486));
}

// Warm-air heating or cold-air cooling of system 1: its switch, supply temperature, recirculation and
// the device that moves the air.
struct AirSystem {
  // The members are filled by position from the brace lists in HeatingRows and CoolingRows, so
  // their order is part of the interface. deviceCaption and part are neighbouring ints, as are
  // partTab and partCaption; exchanging such a pair in a brace list would still compile. The plain
  // numbers check and part are indexes of chkTypSoustavy, supply and recirculation of txtNumber,
  // and device of cmbTypVZT.
  int check;
  std::string_view checkField;
  int checkCaption;
  // txtNumber(44) for heating and txtNumber(66) for cooling.
  int supply;
  std::string_view supplyField;
  int recirculation;
  std::string_view recirculationField;
  // cmbTypVZT(0) is the heating device and cmbTypVZT(1) the cooling one. Neither has a fixed list
  // in kCombos.
  int device;
  std::string_view deviceField;
  int deviceCaption;
  // Part of the forced ventilation: its switch lies on the kind's page, outside the system tab.
  int part;
  std::string_view partField;
  // Both callers pass their main page here, while the other four controls go to the page of the
  // first system, which AirSystemRows receives as its own argument.
  int partTab;
  int partCaption;
};

// Pushes five rows with element 0, as the air system exists for the first system alone. Their
// sequence matters: the two switches come before the device, whose list depends on them.
void AirSystemRows(Rows& rows, int tab, const AirSystem& a) {
  rows.push_back(Row(K::Check, "chkTypSoustavy", a.check, a.checkField, 0, tab, a.checkCaption));
  // After the air system's own switch, whose reaction clears this one under natural ventilation: the
  // zone shows the stored part, and its device is looked up among the entries that part lists.
  rows.push_back(Row(K::Check, "chkTypSoustavy", a.part, a.partField, 0, a.partTab, a.partCaption));
  // The texts 8181 and 8127 are the same for warm and cold air and so are fixed here; the captions
  // of the switches and of the device differ and come in through `a`.
  rows.push_back(Row(K::Number, "txtNumber", a.supply, a.supplyField, 0, tab, 8181, kQuantityPattern));
  rows.push_back(Row(K::Number, "txtNumber", a.recirculation, a.recirculationField, 0, tab, 8127, kQuantityPattern));
  rows.push_back(Row(K::ComboText, "cmbTypVZT", a.device, a.deviceField, 0, tab, a.deviceCaption));
}

// The commands beside a system's source list (they open the source dialogs).
void SourceButtons(Rows& rows, int tab, int add, int edit) {
  // Adding and deleting share one index, while editing has its own, because cmdEditTZB also serves
  // the tanks and its numbers run ahead. The second hot-water system, for example, has
  // cmdPridatTZB(7), cmdVymazatTZB(7) and cmdEditTZB(12). Ventilation and dehumidification push
  // their three commands themselves, since theirs carry the texts 18502 to 18504.
  rows.push_back(Row(K::Button, "cmdPridatTZB", add, "", 0, tab, 18416));
  rows.push_back(Row(K::Button, "cmdEditTZB", edit, "", 0, tab, 18417));
  rows.push_back(Row(K::Button, "cmdVymazatTZB", add, "", 0, tab, 18418));
}

// Monthly shares of three systems (rows 1..3, element s + 3m) and the monthly flag in cell (1, 13).
void MonthlyShareCells(Rows& rows, int grid, std::string_view shares, std::string_view flag) {
  // The flag takes the first column after the twelve months and stands in the first system's row,
  // although it applies to the three systems together.
  rows.push_back(CellRow(grid, 1, 13, flag, 0));
  // Months start at 1, so the elements 0 to 2 are left out here: they are the shares that
  // SystemNumbers ties to the text boxes of the same field. For the second system in February, s =
  // 1 and m = 2 give row 2, column 2, element 1 + 3 * 2 = 7. The last element used is 2 + 3 * 12 =
  // 38.
  for (int s = 0; s < 3; ++s)
    for (int m = 1; m <= 12; ++m) rows.push_back(CellRow(grid, s + 1, m, shares, s + 3 * m));
}

// Sources (s, k) in rows 5 + 3s + k, element s + 3k; `columns[c − 1]` is the field of column c.
void SourceCells(Rows& rows, int grid, std::span<const std::string_view> columns) {
  // Rows run through the sources of one system before the next, but the elements run through the
  // systems first, so the two numberings cross. With s = 2 and k = 1 the row is 5 + 6 + 1 = 12 and
  // the element 2 + 3 = 5. The nine sources fill rows 5 to 13, which ends just before the tanks.
  // The order of `columns` is the column layout of the grid, so inserting a field moves those
  // after it.
  for (int s = 0; s < 3; ++s)
    for (int k = 0; k < 3; ++k)
      for (std::size_t c = 0; c < columns.size(); ++c)
        rows.push_back(CellRow(grid, 5 + 3 * s + k, static_cast<int>(c) + 1, columns[c], s + 3 * k));
}

// Tanks t in rows 14 + t: source q in column 2q + 1 and its share in 2q + 2 (element t + 5q), the
// all-systems flag in column 19.
void TankCells(Rows& rows, int grid, std::string_view names, std::string_view shares, std::string_view all) {
  // The five tanks take rows 14 to 18, directly below the sources, and the row is fixed by the
  // tank's number whether or not the zone uses that many tanks.
  for (int t = 0; t < 5; ++t) {
    // Nine pairs fill columns 1 to 18. For t = 2 and q = 4 the name goes to row 16, column 9, and
    // the share to column 10, both with element 2 + 5 * 4 = 22: the tanks lie side by side in the
    // field, the source number steps by five.
    for (int q = 0; q < 9; ++q) {
      rows.push_back(CellRow(grid, 14 + t, 2 * q + 1, names, t + 5 * q));
      rows.push_back(CellRow(grid, 14 + t, 2 * q + 2, shares, t + 5 * q));
    }
    // One flag per tank, so the element is t alone; column 19 is the first one free after the nine
    // pairs.
    rows.push_back(CellRow(grid, 14 + t, 19, all, t));
  }
}

// The air device copied into row 4 (warm-air heating, cold-air cooling).
void AirDeviceCells(Rows& rows, int grid, std::string_view prefix) {
  // These names are put together at run time, while the rows keep views of them. The vector is
  // therefore static and const: it is built once and not touched again. A local vector, or one
  // that still grew after rows had been made from it, would leave the views pointing at freed or
  // moved characters.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    // Ten names for "vyt", then the same ten for "chl" in the same order. The offset 10 below and
    // the numbers given to name() rest on this layout, so a suffix may be added or moved only
    // together with them.
    for (std::string_view p : {"vyt", "chl"})
      for (std::string_view f : {"_VZT_Typ", "_VZT_MernyPrikon", "_VZT_TypVypoctuVC", "_VZT_TypSystProVC",
                                 "_VZT_VahCinitel", "_VZT_PodilSPF", "_VZT_Energonositel", "_VZT_fNPE", "_VZT_fCO2",
                                 "_VZT_VlastniEN"})
        n.push_back(std::string(p) + std::string(f));
    return n;
  }();
  // A prefix other than "vyt" selects the second ten, so the function knows exactly these two
  // cases. For "chl", name(5) is names[15], "chl_VZT_PodilSPF".
  const std::size_t base = prefix == "vyt" ? 0 : 10;
  auto name = [&](std::size_t i) -> std::string_view { return names[base + i]; };
  for (int c = 1; c <= 4; ++c) rows.push_back(CellRow(grid, 4, c, name(static_cast<std::size_t>(c - 1)), 0));
  rows.push_back(CellRow(grid, 4, 5, name(4), 0));
  // One field spread over eight columns, 6 to 13, with the elements 0 to 7. This is why the column
  // and the position in the list part company: column 5 still holds name(4), but column 14 holds
  // name(6).
  for (int i = 0; i < 8; ++i) rows.push_back(CellRow(grid, 4, 6 + i, name(5), i));
  rows.push_back(CellRow(grid, 4, 14, name(6), 0));
  rows.push_back(CellRow(grid, 4, 15, name(7), 0));
  rows.push_back(CellRow(grid, 4, 16, name(8), 0));
  rows.push_back(CellRow(grid, 4, 17, name(9), 0));
}

// First the controls the user sees, then the cells of grdTZB(0). That grid is laid out as rows 1
// to 3 for the monthly shares, 4 for the air device, 5 to 13 for the sources and 14 to 18 for the
// tanks; the cooling grid has the same division.
void HeatingRows(Rows& rows) {
  const int page = kMainTab + 2;
  rows.push_back(Row(K::Combo, "cmbPocetSoustav", 0, "vyt_PocetSoustav_idx", 0, page, 18407));
  rows.push_back(Row(K::Button, "cmdMesPodilZdroju", 0, "", 0, page, 18412));
  rows.push_back(Row(K::Combo, "cmbPocetSoustav", 2, "vyt_nadrz_Pocet", 0, page, 18436));
  for (int s = 0; s < 3; ++s)
    rows.push_back(Row(K::Text, "txtNazevSoustavy", s, "vyt_NazevSoustavy", s, SubTab(kHeatingSystems, s), 18410));
  // The boxes edit the elements 0 to 2 of vyt_PodilSoustavy, and MonthlyShareCells below covers
  // the elements from 3 up, so the two do not overlap.
  SystemNumbers(rows, kHeatingSystems, "vyt_PodilSoustavy", {47, 0, 10}, 18411, kSharePattern);
  SystemNumbers(rows, kHeatingSystems, "vyt_Distribuce", {46, 4, 16}, 8186, kEfficiencyPattern);
  SystemNumbers(rows, kHeatingSystems, "vyt_Sdileni", {45, 3, 15}, 8185, kEfficiencyPattern);
  SystemNumbers(rows, kHeatingSystems, "vyt_PrikonRegulace", {237, 8, 20}, 8660, kQuantityPattern);
  SystemNumbers(rows, kHeatingSystems, "vyt_PrikonOstatni", {238, 9, 21}, 8661, kQuantityPattern);
  SystemNumbers(rows, kHeatingSystems, "vyt_PrikonCerpadel", {65, 5, 17}, 8167, kQuantityPattern);
  for (int s = 0; s < 3; ++s) {
    rows.push_back(Row(K::Combo, "cmbTypCerpadel", s, "vyt_TypCerpadel", s, SubTab(kHeatingSystems, s), 8168));
    SourceButtons(rows, SubTab(kHeatingSystems, s), s, s);
  }
  // The warm-air switch is chkTypSoustavy(0) on the first system's page, the ventilation part is
  // chkTypSoustavy(3) on the heating page itself. Cooling takes the numbers 4 and 5.
  AirSystemRows(rows, SubTab(kHeatingSystems, 0), {0, "vyt_TypSoustavy", 18414, 44, "vyt_TPrivodu", 32,
                                                   "vyt_Recirkulace", 0, "vyt_TypVZT", 18421, 3,
                                                   "vyt_TypSoustavyVetrani", page, 15108});
  TankNumbers(rows, kHeatingTanks, "vyt_nadrz_Objem", {274, 1, 11, 22, 24}, 9718, kVolumePattern);
  TankNumbers(rows, kHeatingTanks, "vyt_nadrz_MernaZtrata", {247, 2, 12, 23, 25}, 9719, kLossPattern);
  TankButtons(rows, kHeatingTanks, 3);

  MonthlyShareCells(rows, 0, "vyt_PodilSoustavy", "vyt_MesicniPodily");
  AirDeviceCells(rows, 0, "vyt");
  // The 23 columns of a heating source. The hot-water and cooling lists have another sequence, so
  // a column number from one grid means nothing in the next: the vyt_TypPodiluZdroju column is 23
  // here, while the matching tv_ field stands in column 2 and the chl_ field in column 19.
  static constexpr std::string_view kSources[] = {
      "vyt_Zdroj.Nazev", "vyt_PodilZdroje", "vyt_Zdroj.TypZdroje", "vyt_Zdroj.Ucinnost", "vyt_ZdrojProCerpadlo",
      "vyt_TypOkoli", "vyt_VystT", "vyt_Zdroj.COP", "vyt_TypKVET", "vyt_UcinnostKVET", "vyt_Zdroj.Ucinnost_EE",
      "vyt_UcinnostSZTE", "vyt_Zdroj.Energonositel", "vyt_Zdroj.fNPE", "vyt_Zdroj.fCO2", "vyt_Zdroj.Umisteni",
      "vyt_Zdroj.DistribuceVne", "vyt_Zdroj.MenenyZdroj", "vyt_Zdroj.VlastniEN", "vyt_TypEnexKod",
      "vyt_Zdroj.TepVykon", "vyt_Zdroj.ElektrVykon", "vyt_TypPodiluZdroju"};
  SourceCells(rows, 0, kSources);
  TankCells(rows, 0, "vyt_nadrz_Zdroj", "vyt_nadrz_PodilZdroje", "vyt_nadrz_VsechnySystemy");
}

// A device row: share columns copied into the twelve months (element d + 3m).
void DeviceShareCell(Rows& rows, int row, int col, std::string_view field, int d) {
  // The grid is fixed to grdTZB(1). One cell stands for twelve elements: the stride is 3 because
  // the three devices lie side by side within a month, so stepping by three keeps to device d.
  ZoneControl c = CellRow(1, row, col, field, d);
  c.copies = 12;
  c.stride = 3;
  rows.push_back(c);
}

// Everything about moving and conditioning air, held in grdTZB(1). Its rows are not divided like
// those of the other system grids: 1 to 3 are ventilation devices, 4 to 6 humidification and 7 to
// 9 dehumidification devices, with no rows for monthly shares or tanks.
void VentilationRows(Rows& rows) {
  const int page = kMainTab + 3;
  rows.push_back(Row(K::Text, "txtNazevSoustavy", 3, "vent_NazevSoustavy", 0, page, 18500));
  rows.push_back(Row(K::Number, "txtNumber", 233, "vent_PrikonOstatni", 0, page, 8653, kFinePattern));
  // A field without a control: the name is empty and both the index and the tab are -1. The two
  // similar rows further down do the same for hum_Rezerva and dehum_Rezerva.
  rows.push_back(Row(K::Zero, "", -1, "vent_Rezerva", 0, -1));
  rows.push_back(Row(K::Button, "cmdPridatTZB", 3, "", 0, page, 18502));
  rows.push_back(Row(K::Button, "cmdEditTZB", 8, "", 0, page, 18503));
  rows.push_back(Row(K::Button, "cmdVymazatTZB", 3, "", 0, page, 18504));
  // Position c - 1 holds the field of column c. Columns 2 and 3 are left blank on purpose, as the
  // shares Podil_IN and Podil_OUT need the twelvefold copy and are added by DeviceShareCell.
  static constexpr std::string_view kDevice[] = {
      "vent_Zarizeni.Nazev", "", "", "vent_Zarizeni.Typ", "vent_Zarizeni.ZZT", "vent_Zarizeni.MernyPrikon",
      "vent_Zarizeni.TypVypoctuVC", "vent_Zarizeni.TypSystProVC", "vent_Zarizeni.VahCinitel"};
  for (int d = 0; d < 3; ++d) {
    for (int c = 1; c <= 9; ++c)
      if (!kDevice[c - 1].empty()) rows.push_back(CellRow(1, d + 1, c, kDevice[c - 1], d));
    DeviceShareCell(rows, d + 1, 2, "vent_Zarizeni.Podil_IN", d);
    DeviceShareCell(rows, d + 1, 3, "vent_Zarizeni.Podil_OUT", d);
    // Eight values per device in columns 10 to 17, again with the three devices side by side: d =
    // 2 and i = 3 give row 3, column 13, element 2 + 9 = 11.
    for (int i = 0; i < 8; ++i) rows.push_back(CellRow(1, d + 1, 10 + i, "vent_Zarizeni.PodilSPF", d + 3 * i));
    rows.push_back(CellRow(1, d + 1, 18, "vent_Zarizeni.Energonositel", d));
    rows.push_back(CellRow(1, d + 1, 19, "vent_Zarizeni.fNPE", d));
    rows.push_back(CellRow(1, d + 1, 20, "vent_Zarizeni.fCO2", d));
    rows.push_back(CellRow(1, d + 1, 21, "vent_Zarizeni.VlastniEN", d));
    rows.push_back(CellRow(1, d + 1, 22, "vent_Zarizeni.MeneneZarizeni", d));
    // The last column belongs to a field of the zone itself, without the vent_Zarizeni prefix,
    // though it is indexed by the device like the rest.
    rows.push_back(CellRow(1, d + 1, 23, "vent_ObtokZZT", d));
  }
  // Humidification and dehumidification: their systems on SSTab1(3), their devices in grdTZB(1) rows 4..9.
  const int hum = SubTab(kHumidityControl, 0), dehum = SubTab(kHumidityControl, 1);
  rows.push_back(Row(K::Check, "chkRH", 0, "", 0, hum, 8146));
  rows.push_back(Row(K::Text, "txtNazevSoustavy", 4, "hum_NazevSoustavy", 0, hum, 15387));
  // The annual required humidity again beside the system that keeps it (also typed here).
  rows.push_back(Row(K::Number, "txtNumber", 34, "hum_RH", 0, hum, 19709, "#########0.0"));
  rows.push_back(Row(K::Number, "txtNumber", 37, "hum_UcinnostDistribuce", 0, hum, 18551, kFinePattern));
  rows.push_back(Row(K::Number, "txtNumber", 74, "hum_PrikonRegulace", 0, hum, 9147, kFinePattern));
  rows.push_back(Row(K::Combo, "cmbTypSystemuRH", 0, "TypZvlhcovani", 0, hum, 19802));
  rows.push_back(Row(K::Zero, "", -1, "hum_Rezerva", 0, -1));
  // cmdPridatTZB(4) and cmdVymazatTZB(4) go with cmdEditTZB(9). Humidification uses the source
  // texts here, whereas dehumidification below uses those of the ventilation devices.
  SourceButtons(rows, hum, 4, 9);
  rows.push_back(Row(K::Check, "chkRH", 1, "", 0, dehum, 18585));
  rows.push_back(Row(K::Text, "txtNazevSoustavy", 5, "dehum_NazevSoustavy", 0, dehum, 18586));
  // As with hum_RH, element 0 of dehum_RH has two boxes: txtNum(38) in kRows and this one, which
  // comes later in the table. A change of field or element must be made in both rows.
  rows.push_back(Row(K::Number, "txtNumber", 27, "dehum_RH", 0, dehum, 19710, "#########0.0"));
  rows.push_back(Row(K::Number, "txtNumber", 235, "dehum_UcinnostDistribuce", 0, dehum, 18551, kFinePattern));
  rows.push_back(Row(K::Number, "txtNumber", 28, "dehum_PrikonRegulace", 0, dehum, 18591, kFinePattern));
  rows.push_back(Row(K::Combo, "cmbTypSystemuRH", 1, "TypOdvlhcovani", 0, dehum, 19802));
  rows.push_back(Row(K::Zero, "", -1, "dehum_Rezerva", 0, -1));
  rows.push_back(Row(K::Button, "cmdPridatTZB", 5, "", 0, dehum, 18502));
  rows.push_back(Row(K::Button, "cmdEditTZB", 10, "", 0, dehum, 18503));
  rows.push_back(Row(K::Button, "cmdVymazatTZB", 5, "", 0, dehum, 18504));
  static constexpr std::string_view kHum[] = {"hum_Zarizeni.Nazev", "", "hum_Zarizeni.Ucinnost", "hum_Zarizeni.ZZV",
                                              "hum_Zarizeni.Energonositel", "hum_Zarizeni.fNPE", "hum_Zarizeni.fCO2",
                                              "hum_Zarizeni.VlastniEN", "hum_Zarizeni.ElPrikon", "hum_Zarizeni.TepPrikon"};
  // Not the same columns as kHum, despite the equal length. kHum has ZZV in column 4 and so
  // Energonositel in column 5; here Energonositel is in column 4, the following fields sit one
  // column earlier, and KondOdvlhc takes column 10.
  static constexpr std::string_view kDehum[] = {
      "dehum_Zarizeni.Nazev", "", "dehum_Zarizeni.Ucinnost", "dehum_Zarizeni.Energonositel", "dehum_Zarizeni.fNPE",
      "dehum_Zarizeni.fCO2", "dehum_Zarizeni.VlastniEN", "dehum_Zarizeni.ElPrikon", "dehum_Zarizeni.TepPrikon",
      "dehum_Zarizeni.KondOdvlhc"};
  // Both lists have ten entries, so one loop serves them, with the rows three apart: device j = 1
  // goes to row 5 for humidification and row 8 for dehumidification. Column 2 is blank in both and
  // is filled by DeviceShareCell afterwards.
  for (int j = 0; j < 3; ++j) {
    for (int c = 1; c <= 10; ++c) {
      if (!kHum[c - 1].empty()) rows.push_back(CellRow(1, 4 + j, c, kHum[c - 1], j));
      if (!kDehum[c - 1].empty()) rows.push_back(CellRow(1, 7 + j, c, kDehum[c - 1], j));
    }
    DeviceShareCell(rows, 4 + j, 2, "hum_Zarizeni.Podil", j);
    DeviceShareCell(rows, 7 + j, 2, "dehum_Zarizeni.Podil", j);
  }
}

// Same plan as heating, but without an air system, so row 4 of grdTZB(2) stays unused. The pump
// types have a control array of their own, cmbTypCerpadelTV, numbered from 0, while heating and
// cooling share cmbTypCerpadel.
void HotWaterRows(Rows& rows) {
  const int page = kMainTab + 4;
  rows.push_back(Row(K::Combo, "cmbPocetSoustav", 3, "tv_PocetSoustav_idx", 0, page, 18616));
  rows.push_back(Row(K::Button, "cmdMesPodilZdroju", 2, "", 0, page, 18412));
  rows.push_back(Row(K::Combo, "cmbPocetSoustav", 4, "tv_nadrz_Pocet", 0, page, 18623));
  rows.push_back(Row(K::Check, "chkStejnyRozvod", -1, "tv_StejnyRozvod", 0, page, 19418));
  // txtNazevSoustavy is one array for the whole page: 0 to 2 are heating, 3 ventilation, 4 and 5
  // humidity, 6 to 8 hot water and 9 to 11 cooling. Hence the offset 6 here and 9 in CoolingRows.
  for (int s = 0; s < 3; ++s)
    rows.push_back(Row(K::Text, "txtNazevSoustavy", 6 + s, "tv_NazevSoustavy", s, SubTab(kHotWaterSystems, s), 18665));
  SystemNumbers(rows, kHotWaterSystems, "tv_PodilSoustavy", {29, 31, 41}, 18664, kSharePattern);
  SystemNumbers(rows, kHotWaterSystems, "tv_DelkaRozvodu", {259, 33, 42}, 9106, kOneDecimalPattern);
  SystemNumbers(rows, kHotWaterSystems, "tv_ZtrataRozvodu", {260, 35, 43}, 9107, kFinePattern);
  SystemNumbers(rows, kHotWaterSystems, "tv_ZZT", {315, 36, 48}, 15471, kOneDecimalPattern);
  SystemNumbers(rows, kHotWaterSystems, "tv_PrikonRegulace", {249, 40, 51}, 8660, kFinePattern);
  SystemNumbers(rows, kHotWaterSystems, "tv_PrikonCerpadel", {99, 38, 49}, 8167, kFinePattern);
  SystemNumbers(rows, kHotWaterSystems, "tv_PodilProvozuCerpadel", {100, 39, 50}, 8279, kFinePattern);
  for (int s = 0; s < 3; ++s) {
    rows.push_back(Row(K::Combo, "cmbTypCerpadelTV", s, "tv_TypCerpadel", s, SubTab(kHotWaterSystems, s), 8168));
    SourceButtons(rows, SubTab(kHotWaterSystems, s), 6 + s, 11 + s);
  }
  TankNumbers(rows, kHotWaterTanks, "tv_nadrz_Objem", {98, 52, 55, 58, 61}, 9103, kVolumePattern);
  TankNumbers(rows, kHotWaterTanks, "tv_nadrz_MernaZtrata", {30, 53, 56, 59, 62}, 9104, kVolumePattern);
  TankNumbers(rows, kHotWaterTanks, "tv_nadrz_MernaZtrata_ref", {292, 54, 57, 60, 63}, 15109, kVolumePattern);
  TankButtons(rows, kHotWaterTanks, 14);

  MonthlyShareCells(rows, 2, "tv_PodilSoustavy", "tv_MesicniPodily");
  static constexpr std::string_view kSources[] = {
      "tv_Zdroj.Nazev", "tv_TypPodiluZdroju", "tv_PodilZdroje", "tv_RozmeziDo", "tv_Zdroj.TypZdroje",
      "tv_Zdroj.Ucinnost", "tv_ZdrojProCerpadlo", "tv_TypOkoli", "tv_HladinaTV", "tv_Zdroj.COP", "tv_TypKVET",
      "tv_UcinnostKVET", "tv_Zdroj.Ucinnost_EE", "tv_UcinnostSZTE", "tv_Zdroj.Energonositel", "tv_Zdroj.fNPE",
      "tv_Zdroj.fCO2", "tv_Zdroj.Umisteni", "tv_Zdroj.DistribuceVne", "tv_Zdroj.MenenyZdroj", "tv_Zdroj.VlastniEN",
      "tv_TypEnex", "tv_Zdroj.TepVykon", "tv_Zdroj.ElektrVykon"};
  SourceCells(rows, 2, kSources);
  TankCells(rows, 2, "tv_nadrz_Zdroj", "tv_nadrz_PodilZdroje", "tv_nadrz_VsechnySystemy");
}

// Follows the plan of HeatingRows with grdTZB(3). The shared control arrays continue where the
// other systems stop: cmbTypCerpadel from 3, the add commands from 9, the edit commands from 19
// and the tank commands from 22.
void CoolingRows(Rows& rows) {
  const int page = kMainTab + 5;
  rows.push_back(Row(K::Combo, "cmbPocetSoustav", 1, "chl_PocetSoustav_idx", 0, page, 18652));
  rows.push_back(Row(K::Button, "cmdMesPodilZdroju", 1, "", 0, page, 18412));
  rows.push_back(Row(K::Combo, "cmbPocetSoustav", 5, "chl_nadrz_Pocet", 0, page, 18666));
  for (int s = 0; s < 3; ++s)
    rows.push_back(Row(K::Text, "txtNazevSoustavy", 9 + s, "chl_NazevSoustavy", s, SubTab(kCoolingSystems, s), 18665));
  SystemNumbers(rows, kCoolingSystems, "chl_PodilSoustavy", {64, 76, 82}, 18664, kSharePattern);
  SystemNumbers(rows, kCoolingSystems, "chl_Distribuce", {68, 77, 83}, 8245, kEfficiencyPattern);
  SystemNumbers(rows, kCoolingSystems, "chl_Sdileni", {69, 78, 85}, 8244, kEfficiencyPattern);
  SystemNumbers(rows, kCoolingSystems, "chl_PrikonRegulace", {71, 80, 87}, 8660, kQuantityPattern);
  SystemNumbers(rows, kCoolingSystems, "chl_PrikonOstatni", {72, 81, 88}, 18655, kQuantityPattern);
  SystemNumbers(rows, kCoolingSystems, "chl_PrikonCerpadel", {70, 79, 86}, 8167, kQuantityPattern);
  SystemNumbers(rows, kCoolingSystems, "chl_PrikonCerpadelZpChl", {240, 84, 89}, 8666, kQuantityPattern);
  for (int s = 0; s < 3; ++s) {
    rows.push_back(Row(K::Combo, "cmbTypCerpadel", 3 + s, "chl_TypCerpadel", s, SubTab(kCoolingSystems, s), 8168));
    SourceButtons(rows, SubTab(kCoolingSystems, s), 9 + s, 19 + s);
  }
  AirSystemRows(rows, SubTab(kCoolingSystems, 0), {4, "chl_TypSoustavy", 8237, 66, "chl_TPrivodu", 67,
                                                   "chl_Recirkulace", 1, "chl_TypVZT", 18657, 5,
                                                   "chl_TypSoustavyVetrani", page, 18656});
  TankNumbers(rows, kColdTanks, "chl_nadrz_Objem", {73, 90, 92, 94, 101}, 18667, kVolumePattern);
  TankNumbers(rows, kColdTanks, "chl_nadrz_MernyZisk", {75, 91, 93, 95, 102}, 18661, kLossPattern);
  TankButtons(rows, kColdTanks, 22);

  MonthlyShareCells(rows, 3, "chl_PodilSoustavy", "chl_MesicniPodily");
  AirDeviceCells(rows, 3, "chl");
  static constexpr std::string_view kSources[] = {
      "chl_Zdroj.Nazev", "chl_PodilZdroje", "chl_Zdroj.TypZdroje", "chl_Zdroj.EER", "chl_Zdroj.UcinnostVyrTepla",
      "chl_TypZpChlazeni", "chl_Zdroj.SpecSoucPrikonu", "chl_Zdroj.StrSoucProvozuZC", "chl_Zdroj.ZdrojTepla.Nazev",
      "chl_Zdroj.Energonositel", "chl_Zdroj.fNPE", "chl_Zdroj.fCO2", "chl_Zdroj.Umisteni", "chl_Zdroj.DistribuceVne",
      "chl_Zdroj.MenenyZdroj", "chl_Zdroj.VlastniEN", "chl_TypEnexKod", "chl_Zdroj.ChladVykon", "chl_TypPodiluZdroju"};
  SourceCells(rows, 3, kSources);
  TankCells(rows, 3, "chl_nadrz_Zdroj", "chl_nadrz_PodilZdroje", "chl_nadrz_VsechnySystemy");
}

// Twelve month text boxes `control`(0..11) into elements 1..12, then element 0 as their sum; `colon`: the
// month names are followed by ":".
void MonthBoxes(Rows& rows, std::string_view control, int first, std::string_view field, int tab, bool sum,
                std::string_view pattern, bool colon = false) {
  // With a sum, element 0 is reserved for it and the months move up by one: for fv_Produkce, March
  // (m = 2) is txtProdFV(2) and element 3. Without a sum the months start at 0: for sk_PodilTV
  // with first = 107, March is txtNumber(109) and element 2. The caption is text 702 + m in both
  // cases, here 704.
  for (int m = 0; m < 12; ++m) {
    rows.push_back(Row(K::Number, control, first + m, field, sum ? m + 1 : m, tab, 702 + m, pattern));
    rows.back().colon = colon;
  }
  // Comes after the twelve boxes it adds up, and has no control of its own. It makes thirteen rows
  // instead of twelve, which matters to a caller that counts back from the end of the table.
  if (sum) rows.push_back(Row(K::MonthSum, "", -1, field, 0, -1));
}

// The controls of the solar page and the whole of grdTZB(4), including the generator and battery
// rows, whose visible choices are partly made on the produced-energy page.
void SolarRows(Rows& rows) {
  const int page = kMainTab + 6;
  rows.push_back(Row(K::Combo, "cmbVypocetFV", -1, "fv_Vypocet", 0, page, 15570));
  rows.push_back(Row(K::Button, "cmdHourCalcPV", -1, "", 0, page, 15574));
  rows.push_back(Row(K::Button, "cmdElUseHourDistr", -1, "", 0, page, 15575));
  MonthBoxes(rows, "txtProdFV", 0, "fv_Produkce", page, true, kFinePattern, true);
  rows.push_back(Row(K::Combo, "cmbVypocetSolKol", -1, "sk_Vypocet", 0, page, 16616));
  rows.push_back(Row(K::Button, "cmdHourCalcSC", -1, "", 0, page, 16618));
  MonthBoxes(rows, "txtKolektProd", 0, "sk_Produkce", page, true, kFinePattern, true);
  rows.push_back(Row(K::Number, "txtNumber", 251, "sk_PrikonCerpadel", 0, page, 18729, kSolarCircuitPattern));
  rows.push_back(Row(K::Combo, "cmbTypCerpSK", -1, "sk_TypCerpadel", 0, page, 8168));
  rows.push_back(Row(K::Number, "txtNumber", 104, "sk_RozvodDelka", 0, page, 18732, kSolarCircuitPattern));
  rows.push_back(Row(K::Number, "txtNumber", 103, "sk_RozvodZtrata", 0, page, 18733, kQuantityPattern));
  rows.push_back(Row(K::Button, "cmdAkumulaceSK", -1, "", 0, page, 15575));
  // Photovoltaic systems (rows 1..5), collector systems (6..10), generator (11), battery (12), solar tank (13).
  static constexpr std::string_view kPv[] = {"fv_Parametr1", "fv_Parametr2", "fv_Parametr3",
                                             "fv_Parametr4", "fv_Parametr5", "fv_Parametr6"};
  static constexpr std::string_view kCollector[] = {"sk_Parametr1", "sk_Parametr2", "sk_Parametr3", "sk_Parametr4",
                                                    "sk_Parametr5", "sk_Parametr6", "sk_Parametr7", "sk_Parametr8"};
  // System k has the element k in both blocks, five rows apart: k = 4 fills row 5 with six
  // photovoltaic fields and row 10 with eight collector fields.
  for (int k = 0; k < 5; ++k) {
    for (int c = 1; c <= 6; ++c) rows.push_back(CellRow(4, 1 + k, c, kPv[c - 1], k));
    for (int c = 1; c <= 8; ++c) rows.push_back(CellRow(4, 6 + k, c, kCollector[c - 1], k));
  }
  // Column 1 is blank and the loop below starts at 2. The generator's name, gen_Nazev, is tied to
  // the list cmbVyrobaElektrinyZeSite(1) in ProducedEnergyRows instead.
  static constexpr std::string_view kGenerator[] = {"", "gen_Ucinnost", "gen_Energonositel", "gen_fNPE", "gen_fCO2",
                                                    "gen_VlastniEN"};
  static constexpr std::string_view kBattery[] = {
      "fv_TypAkumulace", "fv_bat_Oznaceni", "fv_bat_Kapacita", "fv_bat_Napeti", "fv_bat_HloubkaVybiti",
      "fv_bat_Pocet", "fv_bat_ZtrataKonverzeACDC", "fv_bat_ZtrataDobijeni", "fv_bat_ZtrataKonverzeDCAC",
      "fv_TepKapacitaZasobniku", "fv_UcinnostOhrevuTV", "fv_ObjemZasobnikuProFV"};
  static constexpr std::string_view kSolarTank[] = {"sk_TypAkumulace", "sk_TepKapacitaZasobniku",
                                                    "sk_ObjemSolZasobniku", "sk_ZtrataSolZasobniku"};
  for (int c = 2; c <= 6; ++c) rows.push_back(CellRow(4, 11, c, kGenerator[c - 1], 0));
  // The bounds 6, 12 and 4 of these three loops are the lengths of the arrays above, written out
  // by hand; a field added to an array is not gathered until its bound is raised too.
  for (int c = 1; c <= 12; ++c) rows.push_back(CellRow(4, 12, c, kBattery[c - 1], 0));
  for (int c = 1; c <= 4; ++c) rows.push_back(CellRow(4, 13, c, kSolarTank[c - 1], 0));
}

void ProducedEnergyRows(Rows& rows) {
  // The constant from the header and the enum value here describe the same tab control. Should one
  // be changed without the other, the build stops instead of placing the cogeneration rows on a
  // wrong page.
  static_assert(kProducedUse == kProducedUseControl);
  const int pv = SubTab(kProducedUse, 0), collectors = SubTab(kProducedUse, 1),
            cogeneration = SubTab(kProducedUse, kCogenerationUsePage);
  rows.push_back(Row(K::Combo, "cmbVyuzitiFV", -1, "fv_ZpusobVyuziti", 0, pv, 15361));
  // Five purposes of one field. The first two have captions of their own, 9150 and 9151, and the
  // boxes 2 to 4 share 9152. The cogeneration purposes below repeat the pattern.
  for (int k = 0; k < 5; ++k)
    rows.push_back(Row(K::ComboText, "cmbUcelFV", k, "fv_Ucel", k, pv, k == 0 ? 9150 : k == 1 ? 9151 : 9152));
  rows.push_back(Row(K::Combo, "cmbRozdeleni", 0, "fv_Rozdeleni", 0, pv, 20277));
  rows.push_back(Row(K::Check, "chkJenMistoSite", 0, "fv_JenMistoSite", 0, pv, 20280));
  rows.push_back(Row(K::Combo, "cmbKolUcel", 0, "sk_PouzitiKolektoru", 0, collectors, 16665));
  rows.push_back(Row(K::Combo, "cmbKolUcel", 1, "sk_PouzitPrebytkyKolektoru", 0, collectors, 19380));
  // Uses txtNumber(107) to txtNumber(118), so txtNumber(119) is the next number and belongs to the
  // waste-heat row below. The shares are not added up, so they occupy the elements 0 to 11.
  MonthBoxes(rows, "txtNumber", 107, "sk_PodilTV", collectors, false, kShareOfMonthPattern, true);
  rows.push_back(Row(K::Combo, "cmbVyuzitiKog", -1, "kvet_ZpusobVyuziti", 0, cogeneration, 9119));
  for (int k = 0; k < 5; ++k)
    rows.push_back(Row(K::ComboText, "cmbUcelKVET", k, "kvet_Ucel", k, cogeneration, k == 0 ? 9150 : k == 1 ? 9151 : 9152));
  rows.push_back(Row(K::Combo, "cmbRozdeleni", 1, "kvet_Rozdeleni", 0, cogeneration, 20277));
  rows.push_back(Row(K::Check, "chkJenMistoSite", 1, "kvet_JenMistoSite", 0, cogeneration, 20280));
  // These are pages of the outer control kProducedEnergy, next to page 0 that hosts the three
  // pages used above.
  const int waste = SubTab(kProducedEnergy, 1), further = SubTab(kProducedEnergy, 2);
  rows.push_back(Row(K::Combo, "cmbOdpad", 0, "VyuzitiOdpTepla_in", 0, waste, 19224));
  rows.push_back(Row(K::Combo, "cmbOdpad", 1, "VyuzitiOdpTepla_out", 0, waste, 19225));
  rows.push_back(Row(K::Number, "txtNumber", 119, "UcinnostPremenyOdpTepla", 0, waste, 19230, kQuantityPattern));
  rows.push_back(Row(K::Combo, "cmbVyrobaElektrinyZeSite", 0, "ZdrojElektriny", 0, further, 19446));
  // Same control array as the row before but a different kind: index 0 is a Combo with its list in
  // kCombos, index 1 a ComboText without one there.
  rows.push_back(Row(K::ComboText, "cmbVyrobaElektrinyZeSite", 1, "gen_Nazev", 0, further, 19441));
}

// The zone basics not in the hand rows: further gains per month and the pool table (grdTV_VP rows 5, 6).
// The pool cells follow the hot-water rows, before the water vapour's rows 2 and 3 of the same grid,
// so that the gathering leaves the grid on the last month of the vapour's share, as it reads it last.
void BasicsRows(Rows& rows) {
  // Called without a sum, so it adds exactly twelve rows. The step below relies on that number.
  MonthBoxes(rows, "txtAtypZisk", 0, "PridavnyZisk", kFurtherGains, false, "#####0.0#");
  // The further gains name their months by the form's numerals.
  static constexpr std::string_view kNumerals[] = {"I:",   "II:", "III:", "IV:", "V:",  "VI:",
                                                   "VII:", "VIII:", "IX:", "X:",  "XI:", "XII:"};
  // Counts back twelve from the end, so it must directly follow MonthBoxes: a row pushed in
  // between, or a MonthSum row, would shift the numerals by one and leave the first month without
  // its own.
  for (std::size_t m = 0; m < 12; ++m) rows[rows.size() - 12 + m].captionText = kNumerals[m];
  // Collected apart because the cells belong in the middle of the table; a single insert then
  // moves the rows behind them once and keeps the cells in sequence.
  Rows pool;
  static constexpr std::string_view kPool5[] = {
      "tv_ZpusobZadaniAtyp", "tv_BazenPlocha", "tv_BazenPlochaSten", "tv_BazenOdporDna", "tv_BazenOdporSten",
      "tv_BazenTZaDnem", "tv_BazenTZaStenou", "tv_BazenTVodyProvoz", "tv_BazenTVodyMimo", "tv_BazenTVzduchuProvoz",
      "tv_BazenTVzduchuMimo", "tv_BazenVlhkostProvoz"};
  static constexpr std::string_view kPool6[] = {
      "tv_BazenVlhkostMimo", "tv_BazenProvozniDoba", "tv_BazenZpusobObjemu", "tv_BazenObjemVody",
      "tv_BazenPocetNavstevniku", "tv_BazenVodaNaNavstevnika", "tv_BazenTPrivVody", "tv_BazenZakryti"};
  // The split into rows 5 and 6 follows the grid's twelve columns: twelve fields in the first, the
  // remaining eight in the second. The elements are 0 throughout.
  for (int c = 1; c <= 12; ++c) pool.push_back(CellRow(-1, 5, c, kPool5[c - 1], 0, "grdTV_VP"));
  for (int c = 1; c <= 8; ++c) pool.push_back(CellRow(-1, 6, c, kPool6[c - 1], 0, "grdTV_VP"));
  // The command closes the hot-water rows of kRows, which makes it the marker for the place.
  // Moving or renaming that row moves the pool cells with it or sends them to the end.
  const auto hotWater = std::find_if(rows.begin(), rows.end(),
                                     [](const ZoneControl& row) { return row.control == "cmdMesCirk"; });
  // Inserts behind the command, thus before chkVlhkTrida. If the command is not found, the cells
  // are appended, since end() + 1 would not be a valid position.
  rows.insert(hotWater == rows.end() ? hotWater : hotWater + 1, pool.begin(), pool.end());
}

// Built on the first call and constant from then on, so the spans handed out by ZoneControlTable()
// stay valid. BasicsRows has to come first after the copy of kRows, as it inserts into those rows;
// the other functions append, and their sequence here is the sequence in which the table is
// walked.
const std::vector<ZoneControl>& AllRows() {
  static const std::vector<ZoneControl> rows = [] {
    Rows r(std::begin(kRows), std::end(kRows));
    BasicsRows(r);
    HeatingRows(r);
    VentilationRows(r);
    HotWaterRows(r);
    CoolingRows(r);
    SolarRows(r);
    ProducedEnergyRows(r);
    return r;
  }();
  return rows;
}

}  // namespace

std::span<const ZoneControl> ZoneControlTable() { return AllRows(); }
std::span<const ZoneComboItems> ZoneComboTable() { return kCombos; }
std::span<const int> MainTabCaptions() { return kMainTabs; }
// The same array that fills the first purpose lists, so a text taken from here by position matches
// the entry at that position in cmbUcelFV(0) and cmbUcelKVET(0).
std::span<const int> ElectricityPurposeTexts() { return kPurposes; }
std::span<const int> BasicsTabCaptions() { return kBasicsTabs; }
std::span<const ZoneSubTabs> SubTabTable() { return kSubTabs; }
std::span<const ZoneToolTip> ToolTipTable() { return kTips; }

}  // namespace pages::zone
