// element_unheated.cpp: elements towards unheated spaces, sunspaces and neighbours.
#include "calc/zones/element_unheated.h"

#include "calc/model/calc_record_files.h"
#include "calc/model/input_file_checks.h"
#include "calc/zones/element_common.h"
#include "calc/zones/element_slots.h"
#include "common/records/unheated_space_record.h"
#include "common/records/zone_link_record.h"

namespace calc {
namespace {

using common::records::ConstructionKind;
using common::records::UnheatedSpaceRecord;
using common::records::UnheatedSpaceRecordLayout;

// The g value passed for all glazed elements here, whatever window or curtain wall type the record
// names.
constexpr float kPvG = 0.5f;

// The interface flag stays false, so SetCommon() leaves b alone and a composition given by U keeps
// its own distribution class.
SlotStyle StyleOfSpace() {
  SlotStyle style;
  style.FBx = "FB6";
  style.Typ = 6;
  style.Alfa = 0.6f;
  return style;
}

// Variants other than 1 and 2 fall to the last value.
float ByVariant(int variant, float evaluated, float reference, float reference_abc) {
  return variant == kEvaluatedVariant ? evaluated : variant == kReferenceVariant ? reference : reference_abc;
}

// Builds the opaque slots first and then the glazed ones. Both loops number their slots from 1, so
// cKce identifies a slot only together with the kind of element. No b is set here, which leaves
// the temperature behind the elements to the hourly solution of the space.
void BuildDetailed(RunContext& rc, int zone, int variant, int number, const UnheatedSpaceRecord& r,
                   ConstructionTypes& types) {
  const SlotStyle style = StyleOfSpace();
  for (std::size_t i = 0; i < common::records::unheated_space::kItems; ++i) {
    // The evaluated U decides in every variant, so the reference variants build the same slots as
    // the evaluated one. The negated comparisons also turn away NaN.
    if (r.i16("OpaqueInUse_i", i) != 1 || !(r.f32("OpaqueA_i", i) > 0.0f) || !(r.f32("OpaqueU_i", i) > 0.0f)) continue;
    const auto* c = types.Composition(r.text("OpaqueName_i", i));
    if (c == nullptr) continue;
    SlotElement slot{number, static_cast<int>(i + 1), r.text("OpaqueName_i", i), r.f32("OpaqueA_i", i),
                     ByVariant(variant, r.f32("OpaqueU_i", i), r.f32("OpaqueURef_i", i), r.f32("OpaqueURef07_i", i))};
    OpaqueConstruction& e = AppendCompositionElement(rc, zone, variant, style, slot, *c);
    // Entry mode 1 means given dimensions, which replace the square set by the append.
    if (r.i16("OpaqueEntryMode_i", i) == 1) {
      e.Sirka = r.f32("OpaqueWidth_i", i);
      e.Vyska = r.f32("OpaqueHeight_i", i);
    }
  }
  for (std::size_t i = 0; i < common::records::unheated_space::kItems; ++i) {
    // The stored area is that of one piece: 1.5 m2 x 4 pieces = 6 m2.
    const double area = static_cast<double>(r.f32("GlazedA_i", i)) * r.f32("GlazedCount_i", i);
    if (r.i16("GlazedInUse_i", i) != 1 || !(area > 0.0) || !(r.f32("GlazedU_i", i) > 0.0f)) continue;
    const auto ref = common::records::parse_construction_reference(r.text("GlazedName_i", i));
    SlotElement slot{number, static_cast<int>(i + 1), ref.type_name, area,
                     ByVariant(variant, r.f32("GlazedU_i", i), r.f32("GlazedURef_i", i), r.f32("GlazedURef07_i", i))};
    if (ref.kind == ConstructionKind::CurtainWallType) {
      if (types.CurtainWallType(ref.type_name) == nullptr) continue;
      // The two stored areas act only as shares of the slot's area: with 2 and 6, a slot of 16 m2
      // splits into 4 and 12 m2. The callbacks are empty because the parts need no further fields.
      AppendCurtainWallSplit(rc, zone, style, slot, r.f32("GlazedCwOpaqueA_i", i), r.f32("GlazedCwGlazedA_i", i), kPvG,
                             [](OpaqueConstruction&) {}, [](TransparentConstruction&) {});
    } else if (types.WindowType(ref.type_name) != nullptr) {
      AppendSlotWindow(rc, zone, style, slot, kPvG);
    }
  }
}

// The b of a single construction: the factor (limited) or a fixed temperature above 90,000.
template <class Element>
void SetSingleBoundary(Element& e, float stored_b) {
  // Marks b as given, so the hourly temperature follows from b and not from the solved space.
  e.b_PrimoZadano = true;
  if (stored_b > 90000.0f) {
    e.Typ = 4;
    // A temperature is stored with 100,000 added: 100,015 gives 15 degC and 99,990 gives -10. A
    // float of this size has steps of 1/128, so 15.3 comes back as about 15.297.
    e.Te = stored_b - 100000.0f;
    e.b = 1.0f;
  } else {
    e.Typ = 6;
    e.b = LimitReductionFactor(stored_b);
  }
}

// Treats the space as one construction with its own b. The boundary is set after the append,
// because the append writes Typ 6 and would undo the Typ 4 of a fixed temperature.
void BuildSingle(RunContext& rc, int zone, int variant, int number, const UnheatedSpaceRecord& r,
                 ConstructionTypes& types) {
  const auto ref = common::records::parse_construction_reference(r.text("ApproxTypeName"));
  const float b = r.f32("ApproxFactorB");
  const SlotElement slot{number, 1, ref.type_name, r.f32("ApproxA"),
                         ByVariant(variant, r.f32("ApproxU"), r.f32("ApproxURef"), r.f32("ApproxURef07"))};
  const SlotStyle style = StyleOfSpace();
  switch (ref.kind) {
    case ConstructionKind::Composition:
      if (const auto* c = types.Composition(ref.type_name)) {
        SetSingleBoundary(AppendCompositionElement(rc, zone, variant, style, slot, *c), b);
      }
      break;
    case ConstructionKind::WindowType:
      if (types.WindowType(ref.type_name) != nullptr) SetSingleBoundary(AppendSlotWindow(rc, zone, style, slot, kPvG), b);
      break;
    case ConstructionKind::CurtainWallType:
      if (types.CurtainWallType(ref.type_name) != nullptr) {
        // Both parts of the curtain wall get the same boundary, so each callback carries its own
        // copy of b.
        AppendCurtainWallSplit(rc, zone, style, slot, r.f32("ApproxCwOpaqueA"), r.f32("ApproxCwGlazedA"), kPvG,
                               [b](OpaqueConstruction& e) { SetSingleBoundary(e, b); },
                               [b](TransparentConstruction& e) { SetSingleBoundary(e, b); });
      }
      break;
    case ConstructionKind::None:
      break;
  }
}

}  // namespace

// A zone without unheated-space data ends here without reading records. The type lookup is made
// once and shared by all records of the zone.
void BuildUnheatedSpaceElements(RunContext& rc, int zone, int variant) {
  const std::string& prefix = rc.options.TaskPrefix;
  if (NoUnheatedSpaceData(prefix, zone)) return;
  const auto records = ReadCalcRecords<UnheatedSpaceRecordLayout>(ZoneFileOf<UnheatedSpaceRecordLayout>(prefix, zone));
  ConstructionTypes types(prefix);
  for (std::size_t n = 0; n < records.size(); ++n) {
    const UnheatedSpaceRecord& r = records[n];
    // The flag is stored as a float and is therefore rounded before the comparison.
    if (RoundedInteger(r.f32("SpaceInUse"), rc.rounding) != 1) continue;
    if (r.i16("CalcMethod") == common::records::unheated_space::kDetailed) {
      // The number passed on is the record's position in the file, counted from 1 and including
      // unused spaces.
      BuildDetailed(rc, zone, variant, static_cast<int>(n + 1), r, types);
    } else {
      BuildSingle(rc, zone, variant, static_cast<int>(n + 1), r, types);
    }
  }
}

}  // namespace calc
