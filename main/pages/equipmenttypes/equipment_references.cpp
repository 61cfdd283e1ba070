#include "main/pages/equipmenttypes/equipment_references.h"

#include <array>
#include <vector>

#include "common/records/unheated_space_use_record.h"
#include "common/records/zone_record.h"

namespace pages::equipment {
namespace {

namespace rec = common::records;

constexpr auto kZone = rec::ZoneRecord::layout();

// The generator counts only while the zone takes its electricity from it.
const std::array kFields{
    TypeReferenceField{0, "DT4", rec::UnheatedSpaceUseRecord::layout(), "DeviceTypeName"},
    TypeReferenceField{0, "DT2", kZone, "vyt_TypVZT"},
    TypeReferenceField{0, "DT2", kZone, "vyt_Zdroj.Nazev"},
    TypeReferenceField{0, "DT2", kZone, "vent_Zarizeni.Nazev"},
    TypeReferenceField{0, "DT2", kZone, "hum_Zarizeni.Nazev"},
    TypeReferenceField{0, "DT2", kZone, "dehum_Zarizeni.Nazev"},
    TypeReferenceField{0, "DT2", kZone, "tv_Zdroj.Nazev"},
    TypeReferenceField{0, "DT2", kZone, "chl_TypVZT"},
    TypeReferenceField{0, "DT2", kZone, "chl_Zdroj.Nazev"},
    TypeReferenceField{0, "DT2", kZone, "gen_Nazev", false, "ZdrojElektriny", 1},
};

// The sources the storage tanks name: the in-use marks do not read them, a rename rewrites them too.
const std::array kTankSourceFields{
    TypeReferenceField{0, "DT2", kZone, "vyt_nadrz_Zdroj"},
    TypeReferenceField{0, "DT2", kZone, "tv_nadrz_Zdroj"},
    TypeReferenceField{0, "DT2", kZone, "chl_nadrz_Zdroj"},
};

}  // namespace

std::span<const TypeReferenceField> EquipmentReferenceFields() { return kFields; }

std::span<const TypeReferenceField> EquipmentRenameFields() {
  // A rename follows every reference, the generator whatever the zone's electricity source: no name
  // is left stale.
  static const std::vector<TypeReferenceField> fields = [] {
    std::vector<TypeReferenceField> all;
    for (TypeReferenceField f : kFields) {
      f.onlyWhenField = {};
      all.push_back(f);
    }
    all.insert(all.end(), kTankSourceFields.begin(), kTankSourceFields.end());
    return all;
  }();
  return fields;
}

}  // namespace pages::equipment
