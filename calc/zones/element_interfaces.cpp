// element_interfaces.cpp: zone-interface elements.
#include "calc/zones/element_interfaces.h"

#include "calc/model/calc_record_files.h"
#include "calc/model/input_file_checks.h"
#include "calc/zones/element_common.h"
#include "calc/zones/element_slots.h"
#include "common/records/zone_link_record.h"

namespace calc {
namespace {

using common::records::ConstructionKind;
using common::records::ZoneLinkRecord;
using common::records::ZoneLinkRecordLayout;

// The range is tested first so that At is not reached with an index outside 1..kMaxZones; a stored
// index of -1 becomes zone 0 and is rejected here.
bool IsIncludedZone(RunContext& rc, int zone) { return zone >= 1 && zone <= kMaxZones && rc.Zones.At(zone).Zahrnout; }

// Turns one slot into elements according to the kind that the name's prefix gives. A type that
// cannot be found, or a name of no kind, adds nothing and does not stop the run, unlike a missing
// type in BuildOpaqueElements.
void BuildSlot(RunContext& rc, int zone, int variant, const SlotStyle& style, const ZoneLinkRecord& r, int number,
               std::size_t i, ConstructionTypes& types) {
  const auto ref = common::records::parse_construction_reference(r.text("ConstructionName", i));
  SlotElement slot;
  slot.cForm = number;
  slot.cKce = static_cast<int>(i + 1);
  slot.name = ref.type_name;
  slot.area = r.f32("ConstructionA", i);
  slot.U = variant == kEvaluatedVariant ? r.f32("ConstructionU", i) : r.f32("UN20", i);
  switch (ref.kind) {
    case ConstructionKind::Composition:
      if (const auto* c = types.Composition(ref.type_name)) AppendCompositionElement(rc, zone, variant, style, slot, *c);
      break;
    case ConstructionKind::WindowType:
      if (const auto* t = types.WindowType(ref.type_name)) {
        // The reference variants replace the type's own solar transmittance by 0.5; the window
        // type must still exist.
        AppendSlotWindow(rc, zone, style, slot, variant == kEvaluatedVariant ? t->f32("SolarTransmittance") : 0.5f);
      }
      break;
    case ConstructionKind::CurtainWallType:
      if (const auto* t = types.CurtainWallType(ref.type_name)) {
        const float g = variant == kEvaluatedVariant ? t->f32("SolarTransmittance") : 0.5f;
        // The two area fields serve as shares of the slot's area. The callbacks are empty because
        // interface parts need no settings beyond those of the slot and its style.
        AppendCurtainWallSplit(rc, zone, style, slot, r.f32("CurtainWallOpaqueA", i),
                               r.f32("CurtainWallTransparentA", i), g, [](OpaqueConstruction&) {},
                               [](TransparentConstruction&) {});
      }
      break;
    case ConstructionKind::None:
      break;
  }
}

}  // namespace

void BuildInterfaceElements(RunContext& rc, int zone, int variant) {
  const std::string& prefix = rc.options.TaskPrefix;
  if (NoZoneInterfaceData(prefix)) return;
  const auto records = ReadCalcRecords<ZoneLinkRecordLayout>(TaskFileOf<ZoneLinkRecordLayout>(prefix));
  ConstructionTypes types(prefix);
  for (std::size_t f = 0; f < records.size(); ++f) {
    const ZoneLinkRecord& r = records[f];
    // Zone indices are stored from 0, zones are numbered from 1.
    const int a = r.i16("FirstZoneIndex") + 1;
    const int b = r.i16("SecondZoneIndex") + 1;
    // Both zones must be included, even when elements are built for just one of them, since the
    // other one supplies the temperature behind the element.
    if (!IsIncludedZone(rc, a) || !IsIncludedZone(rc, b) || (zone != a && zone != b)) continue;
    SlotStyle style;
    style.FBx = "FB11";
    style.Typ = 0;
    style.interface = true;
    // The pair is kept in the record's order whichever zone is being built;
    // AdjacentZoneTemperatures picks the one that differs from its own zone.
    style.zone1 = a;
    style.zone2 = b;
    for (std::size_t i = 0; i < ZoneLinkRecord::count("ConstructionIncluded"); ++i) {
      if (r.i16("ConstructionIncluded", i) != 1) continue;
      BuildSlot(rc, zone, variant, style, r, static_cast<int>(f + 1), i, types);
    }
  }
}

}  // namespace calc
