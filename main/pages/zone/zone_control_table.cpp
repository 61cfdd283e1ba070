// zone_control_table.cpp: the rows of the zone page's control table, tab by tab in the order the
// record display fills them.
#include <array>

#include "main/pages/zone/zone_controls.h"

namespace pages::zone {
namespace {

using K = ZoneControlKind;

// Pages of SSTab5.
constexpr int kBasics = 0, kTemperatures = 1, kVentilation = 2, kLighting = 3, kPersons = 4, kAppliances = 5,
              kHotWater = 6, kVapour = 7, kHumidity = 8;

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
    // Lighting.
    {K::Text, "txtTypOsvetleni", -1, "osv_PrevazTypZdroju", 0, "", kLighting, 15378},
    {K::Number, "txtNum", 17, "osv_MernyPrikonOsvetleni", 0, "#######0.000", kLighting, 9337},
    {K::Number, "txtNum", 22, "osv_IndexZony", 0, "####0.00", kLighting, 16859},
    {K::Number, "txtNum", 23, "osv_CinitelKonstOsv", 0, "####0.00", kLighting, 16865},
    {K::Number, "txtNum", 24, "osv_DalsiCinitel", 0, "####0.00", kLighting, 0},
    {K::Number, "txtNum", 26, "osv_CinitelRizeni", 0, "####0.00", kLighting, 18058},
    {K::Number, "txtNum", 27, "osv_CinitelTypuZdroju", 0, "####0.00", kLighting, 16866},
    {K::Number, "txtNum", 28, "osv_UcinnostSvetel", 0, "####0.0", kLighting, 8678},
    {K::Number, "txtNum", 39, "osv_DalsiParametr", 0, "", kLighting, 0},
    {K::Number, "txtNum", 37, "osv_CinitelUdrzby", 0, "####0.00", kLighting, 19684},
    {K::Number, "txtNum", 19, "osv_OsvetlenostDen", 0, "######0.0", kLighting, 19683},
    {K::Number, "txtNum", 20, "osv_OsvetlenostNoc", 0, "######0.0", kLighting, 18292},
    {K::Number, "txtNumber", 26, "osv_ProvozBezVent", 0, "#####0.0#", kLighting, 8074},
    {K::Check, "chkNouzOsv", -1, "osv_InstalNouzOsv", 0, "", kLighting, 8613},
    {K::Number, "txtNum", 29, "osv_NouzOsv_DodE", 0, "#####0.00", kLighting, 19786},
    {K::GridRow, "grdOsv", 1, "osv_OsvetlenostDen", 1, "", kLighting, 19683},
    {K::GridRow, "grdOsv", 2, "osv_OsvetlenostNoc", 1, "", kLighting, 18292},
    // Gains from persons.
    {K::GridRow, "grdZisky", 1, "ZiskOsoby", 1, "", kPersons, 17846},
    {K::GridRow, "grdZisky", 2, "PodilPritomnostiOsob", 1, "", kPersons, 17944},
    {K::Number, "txtNum", 30, "PodilPritomnostiOsob", 0, "####0.0", kPersons, 8069},
    {K::Number, "txtNum", 31, "ZiskOsoby", 0, "####0.00", kPersons, 8071},
    // Gains from appliances.
    {K::Check, "chkSpotr", -1, "SpotrebiceJenZisky", 0, "", kAppliances, 8489},
    {K::Check, "chkZisk", 0, "zisk_ventilatoryIN", 0, "", kAppliances, 15465},
    {K::Check, "chkZisk", 1, "zisk_rozvodyTV", 0, "", kAppliances, 17245},
    {K::Check, "chkZisk", 2, "zisk_nadrzTV", 0, "", kAppliances, 17246},
    {K::Check, "chkZisk", 3, "zisk_nadrzVyt", 0, "", kAppliances, 15467},
    {K::Check, "chkZisk", 4, "zisk_ventilatoryOUT", 0, "", kAppliances, 18960},
    {K::Number, "txtNumber", 13, "PodilVyuzitiZisku", 0, "#####0.0#", kAppliances, 16969},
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
    // Constructions and bridges (SSTab3 page 1): the zone's envelope options.
    {K::Check, "chkZadatDeltaU", -1, "VazbyPriblizne", 0, "", kMainTab + 1, 7131},
    {K::Number, "txtNumber", 19, "DeltaU", 0, "######0.0##", kMainTab + 1, 7132},
    {K::Check, "chkUmoznitZadaniPsi", -1, "UmoznitZadaniPsi", 0, "", kMainTab + 1, 8020},
    {K::Check, "chkCm", -1, "KapacitaNaM2", 0, "", kMainTab + 1, 8060},
    {K::Number, "txtNumber", 7, "VnitrniKapacita", 0, "##########0.0##", kMainTab + 1, 1112},
    {K::Number, "txtNumber", 14, "n50", 0, "######0.0#", kMainTab + 1, 1127},
    {K::Number, "txtNumber", 18, "SklonStrechy", 0, "######0.0#", kMainTab + 1, 16929},
    {K::Check, "chkCrossVentil", -1, "PricneProvetravani", 0, "", kMainTab + 1, 16928},
};

constexpr int kZoneTypes[] = {17718, 17719};
constexpr int kVentilationTypes[] = {17864, 5069, 18365};
constexpr int kHumidityClasses[] = {8681, 8682, 8683, 8684, 8685, 8690};
constexpr ZoneComboItems kCombos[] = {
    {"cmbTypZony", kZoneTypes}, {"cmbTypVetrani", kVentilationTypes}, {"cmbTridy", kHumidityClasses}};

constexpr int kMainTabs[] = {18271, 18272, 18713, 18498, 18714, 18715, 8057, 18626};
constexpr int kBasicsTabs[] = {18281, 18282, 18288, 15026, 19747, 19748, 18712, 19749, 19750};

}  // namespace

std::span<const ZoneControl> ZoneControlTable() { return kRows; }
std::span<const ZoneComboItems> ZoneComboTable() { return kCombos; }
std::span<const int> MainTabCaptions() { return kMainTabs; }
std::span<const int> BasicsTabCaptions() { return kBasicsTabs; }

}  // namespace pages::zone
