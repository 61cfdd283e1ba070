/*
 * Rebuilds the part of a zone record that follows from its sub-zones. The derived fields are
 * cleared before any check, so a zone that loses its sub-zones does not keep their old sums. The
 * new values then come from one set of totals, and a return of false means that the sums were not
 * stored.
 */
#include "main/import/zone_summary.h"

#include "main/hourly/subzone_totals.h"
#include "main/hourly/zone_hourly_values.h"
#include "main/import/record_fill.h"

namespace import_previous {
namespace {

using common::records::SubZoneRecord;
using common::records::ZoneRecord;

void ClearDerivedFields(ZoneRecord& z) {
  for (const char* name : {"TypRefZony", "Chlazeni", "osv_InstalNouzOsv"}) FillBytes(z, name, 0);
  z.set_i16("TypVetrani", 0);
  // The heating switch is reset to 1, unlike the cooling switch, so a zone without active
  // sub-zones reads as heated.
  z.set_u8("Vytapeni", 1);
  for (const char* name :
       {"Tim", "PlochaNaOsobu", "VypoctenyPocetOsob", "V", "ProcentoVzduchu", "ObjemVzduchu", "EnVztPlocha",
        "CistaPodlPlocha", "ProcentoPrirozVetrani", "PrutokINJmen", "PrutokOUTJmen", "IntPrirozVetraniMimoProvoz",
        "osv_MernyPrikonOsvetleni", "osv_IndexZony", "osv_CinitelKonstOsv", "osv_DalsiCinitel", "osv_CinitelRizeni",
        "osv_CinitelTypuZdroju", "osv_UcinnostSvetel", "osv_NouzOsv_DodE", "osv_CinitelUdrzby", "osv_DalsiParametr",
        "vyt_Ti", "chlaz_Ti", "IntPrirozVetrani", "PrumPrutokIN", "PrumPrutokOUT", "PodilProvozuNucVetrani",
        "osv_OsvetlenostDen", "osv_OsvetlenostNoc", "PodilPritomnostiOsob", "ZiskOsoby", "PodilProvozuSpotrebicu",
        "ZiskSpotrebice", "tv_ObjemTV", "ProdukceVP_m", "PodilProdukceVP"})
    FillSingles(z, name, 0.0f);
}

}  // namespace

bool ComputeZoneSummary(ZoneRecord& z, const std::vector<SubZoneRecord>& sub_zones) {
  ClearDerivedFields(z);
  if (sub_zones.empty()) return false;  // no sub-zone given yet: the zone stays as included as it was
  // The same totals the hourly file is built from, so the zone record and its hourly columns agree.
  const main_hourly::SubZoneTotals t = main_hourly::SumSubZones(sub_zones);
  // The switches are stored before the sums are checked, so a zone excluded for a zero volume
  // still shows them.
  if (t.included > 0) {
    z.set_u8("Vytapeni", t.heated ? 1 : 0);
    z.set_u8("Chlazeni", t.cooled ? 1 : 0);
    z.set_u8("Zvlhcovani", t.humidified ? 1 : 0);
    z.set_u8("Odvlhcovani", t.dehumidified ? 1 : 0);
  }
  // Also keeps the volume above 0 for the division below.
  if (t.included == 0 || t.volume <= 0 || t.air_volume <= 0 || t.floor_area <= 0) {
    z.set_u8("Zahrnout", 0);
    return false;
  }
  // Equal volumes give 0.
  z.set_u8("TypRefZony", t.other_volume > t.residential_volume ? 1 : 0);
  z.set_f32("Tim", main_hourly::PrevailingDesignTemperature(sub_zones));
  z.set_f32("V", t.volume);
  z.set_f32("ObjemVzduchu", t.air_volume);
  z.set_f32("ProcentoVzduchu", 100.0f * t.air_volume / t.volume);
  z.set_f32("VypoctenyPocetOsob", t.persons);
  // No persons gives 0 instead of a division by zero; 300 of floor area and 5 persons give 60.
  z.set_f32("PlochaNaOsobu", t.persons > 0 ? t.floor_area / t.persons : 0.0f);
  z.set_f32("EnVztPlocha", t.reference_area);
  z.set_f32("CistaPodlPlocha", t.floor_area);
  return true;
}

}  // namespace import_previous
