#include "main/pages/equipmenttypes/equipment_references.h"

#include <array>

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

// A rename follows every reference, also the sources the storage tanks name, which the in-use marks
// do not read, and the generator whatever the zone's electricity source: no name is left stale.
const std::array kRenameFields{
    TypeReferenceField{0, "DT4", rec::UnheatedSpaceUseRecord::layout(), "DeviceTypeName"},
    TypeReferenceField{0, "DT2", kZone, "vyt_TypVZT"},
    TypeReferenceField{0, "DT2", kZone, "vyt_Zdroj.Nazev"},
    TypeReferenceField{0, "DT2", kZone, "vyt_nadrz_Zdroj"},
    TypeReferenceField{0, "DT2", kZone, "vent_Zarizeni.Nazev"},
    TypeReferenceField{0, "DT2", kZone, "hum_Zarizeni.Nazev"},
    TypeReferenceField{0, "DT2", kZone, "dehum_Zarizeni.Nazev"},
    TypeReferenceField{0, "DT2", kZone, "tv_Zdroj.Nazev"},
    TypeReferenceField{0, "DT2", kZone, "tv_nadrz_Zdroj"},
    TypeReferenceField{0, "DT2", kZone, "chl_TypVZT"},
    TypeReferenceField{0, "DT2", kZone, "chl_Zdroj.Nazev"},
    TypeReferenceField{0, "DT2", kZone, "chl_nadrz_Zdroj"},
    TypeReferenceField{0, "DT2", kZone, "gen_Nazev"},
};

}  // namespace

std::span<const TypeReferenceField> EquipmentReferenceFields() { return kFields; }

std::span<const TypeReferenceField> EquipmentRenameFields() { return kRenameFields; }

}  // namespace pages::equipment
