#include "main/import/zone_summary.h"

#include <algorithm>
#include <cmath>

#include "main/hourly/subzone_totals.h"
#include "main/hourly/zone_hourly_values.h"
#include "main/import/record_fill.h"

namespace import_previous {
namespace {

using common::records::SubZoneRecord;
using common::records::ZoneRecord;

struct PersonsGroup {
  float floor_per_person;
  float area = 0, dwellings = 0;
};

void ClearDerivedFields(ZoneRecord& z) {
  for (const char* name : {"TypRefZony", "Chlazeni", "osv_InstalNouzOsv"}) FillBytes(z, name, 0);
  z.set_i16("TypVetrani", 0);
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
  float volume = 0, air = 0, reference = 0, floor = 0, residential = 0, other = 0, persons = 0;
  PersonsGroup groups[] = {{30.0f}, {40.0f}};
  bool any = false;
  for (const SubZoneRecord& s : sub_zones) {
    if (!common::records::takes_part_in_calculation(s)) continue;
    (s.u8("SubZoneKind") == 0 ? residential : other) += s.f32("Volume");
    any = true;
    volume += s.f32("Volume");
    air += s.f32("AirVolume");
    reference += s.f32("ReferenceFloorSpace");
    floor += s.f32("InternalFloorSpace");
    z.set_u8("Vytapeni", s.u8("Heated"));
    z.set_u8("Chlazeni", s.u8("Cooled"));
    z.set_u8("Zvlhcovani", s.u8("Humidified"));
    z.set_u8("Odvlhcovani", s.u8("Dehumidified"));
    if (s.u8("SubZoneKind") == 1 || s.u8("PersonsMode") == 1) {
      persons += s.f32("MaxPersons");
      continue;
    }
    for (PersonsGroup& g : groups) {
      if (std::fabs(s.f32("FloorSpacePerPerson") - g.floor_per_person) > 0.01f) continue;
      g.area += s.f32("InternalFloorSpace");
      g.dwellings += s.f32("DwellingUnits");
    }
  }
  if (!any || volume <= 0 || air <= 0 || floor <= 0) {
    z.set_u8("Zahrnout", 0);
    return false;
  }
  z.set_u8("TypRefZony", other > residential ? 1 : 0);
  z.set_f32("Tim", main_hourly::PrevailingDesignTemperature(sub_zones));
  z.set_f32("V", volume);
  z.set_f32("ObjemVzduchu", air);
  z.set_f32("ProcentoVzduchu", 100.0f * air / volume);
  for (const PersonsGroup& g : groups) {
    if (g.area <= 0) continue;
    const float by_area = g.area / g.floor_per_person;
    persons += main_hourly::WholePersons(std::min(by_area, 5.0f * g.dwellings));
  }
  z.set_f32("VypoctenyPocetOsob", persons);
  z.set_f32("PlochaNaOsobu", persons > 0 ? floor / persons : 0.0f);
  z.set_f32("EnVztPlocha", reference);
  z.set_f32("CistaPodlPlocha", floor);
  return true;
}

}  // namespace import_previous
