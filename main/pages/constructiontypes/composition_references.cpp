/*
 * Lists in one constant table the record fields that hold a construction type's name, and hands it
 * out as a span that stays valid for the whole program.
 */
#include "main/pages/constructiontypes/composition_references.h"

#include <array>

#include "common/records/floor_record.h"
#include "common/records/opaque_record.h"
#include "common/records/solar_construction_record.h"
#include "common/records/unheated_space_record.h"
#include "common/records/zone_link_record.h"

namespace constructiontypes {
namespace {

namespace rec = common::records;
using pages::TypeReferenceField;

// A row names its files by zone letter, or by 0 and a task file suffix. `true` stands on the two
// fields in which the propagation skips names with the prefix of another kind of type.
const std::array kFields{
    TypeReferenceField{'S', {}, rec::OpaqueRecord::layout(), "TypeName"},
    TypeReferenceField{'P', {}, rec::FloorRecord::layout(), "CompositionName"},
    TypeReferenceField{'P', {}, rec::FloorRecord::layout(), "WallCompositionName", false, "FloorType", 2},
    TypeReferenceField{'Z', {}, rec::UnheatedSpaceRecord::layout(), "OpaqueName_i"},
    TypeReferenceField{'Z', {}, rec::UnheatedSpaceRecord::layout(), "OpaqueName_e"},
    TypeReferenceField{'Z', {}, rec::UnheatedSpaceRecord::layout(), "ApproxTypeName", true},
    TypeReferenceField{0, "DT3", rec::ZoneLinkRecord::layout(), "ConstructionName", true},
    TypeReferenceField{'T', {}, rec::SolarConstructionRecord::layout(), "TypeName"},
};

}  // namespace

std::span<const TypeReferenceField> CompositionReferenceFields() { return kFields; }

}  // namespace constructiontypes
