/*
 * Carries the values of the construction types into the envelope records that name them. The types
 * are first indexed by trimmed upper-case name; then each file kind is walked in turn, and a
 * method for that record looks up its names, gets U, R, requirements, code and status, and sets
 * the fields. A name that matches no type leaves its fields alone, while a matching type without
 * the needed U or R ends the whole run. The walks share one EnvelopeWrites, from which the result
 * takes whether something changed and which files could not be read.
 */
#include "main/pages/constructiontypes/composition_propagation.h"

#include <algorithm>
#include <map>
#include <optional>

#include "common/records/floor_record.h"
#include "common/records/opaque_record.h"
#include "common/records/record_file.h"
#include "common/records/solar_construction_record.h"
#include "common/records/unheated_space_record.h"
#include "common/records/zone_file_name.h"
#include "common/records/zone_link_record.h"
#include "common/records/zone_record.h"
#include "main/pages/constructiontypes/composition_values.h"
#include "main/ui/type_page_support.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace constructiontypes {
namespace {

namespace rec = common::records;
using rec::RecordFile;

// Both sides of a lookup pass through here, so " stěna " in a record finds the type "STĚNA".
std::string Key(std::string_view name) { return platform::text::to_upper(platform::text::trim_blanks(name)); }

// A name with one of these prefixes refers to another kind of type, so Unheated and Link skip it
// before the lookup. The name is tested untrimmed, with the prefix at its very start.
bool IsOtherTypeKind(std::string_view name) { return name.starts_with("¨ ") || name.starts_with("° "); }

// What a type gives an envelope field of one zone.
struct TypeValues {
  const CompositionRecord* type = nullptr;
  float u = 0, r = 0;
  ZoneRequirement req;
  std::optional<short> status;
  std::string code;
};

// Serves one run: it holds pointers into `types` and a reference to `temperature`, so both must
// outlive it, and Run moves the result out.
class Propagation {
 public:
  Propagation(const std::filesystem::path& base, const std::vector<CompositionRecord>& types,
              const ZoneTemperature& temperature)
      : base_(base), temperature_(temperature) {
    for (const auto& t : types) byName_.try_emplace(Key(t.text("Nazev")), &t);  // the first type wins
  }

  PropagationResult Run() {
    // The && chain skips the remaining file kinds once a walk returns false. The lines after it
    // run in either case, so a refused run still reports what it changed.
    Files<rec::OpaqueRecordLayout>('S', [this](auto& r, int zone) { return Opaque(r, zone); }) &&
        Files<rec::FloorRecordLayout>('P', [this](auto& r, int zone) { return Floor(r, zone); }) &&
        Files<rec::UnheatedSpaceRecordLayout>('Z', [this](auto& r, int zone) { return Unheated(r, zone); }) &&
        File<rec::ZoneLinkRecordLayout>(rec::task_file_path(base_, "DT3"), 0,
                                        [this](auto& r, int) { return Link(r); }) &&
        Files<rec::SolarConstructionRecordLayout>('T', [this](auto& r, int zone) { return Solar(r, zone); });
    result_.envelopeChanged = writes_.changed;
    result_.unreadableFiles = std::move(writes_.unreadableFiles);
    return std::move(result_);
  }

 private:
  template <class L, class F>
  bool Files(char letter, F&& apply) {
    return pages::WalkZoneFiles<L>(base_, letter, [&](auto& r, int zone) { return Step(apply(r, zone)); }, writes_);
  }

  template <class L, class F>
  bool File(const std::filesystem::path& path, int zone, F&& apply) {
    return pages::WalkRecordFile<L>(path, [&](auto& r, std::size_t) { return Step(apply(r, zone)); }, writes_);
  }

  // An apply method returns false only through Refuse, so stopping and refusing are the same
  // event.
  static pages::RecordStep Step(bool go) { return go ? pages::RecordStep::Next : pages::RecordStep::StopAfterWrite; }

  // Asks for a zone's temperature at its first use and keeps it for the rest of the run.
  float Temperature(int zone) {
    auto it = temperatures_.find(zone);
    if (it == temperatures_.end()) it = temperatures_.emplace(zone, temperature_(zone)).first;
    return it->second;
  }

  // The type a name refers to with its values for a zone temperature; nullopt: no such type.
  std::optional<TypeValues> Values(std::string_view name, bool basementWall, const std::function<float()>& theta) {
    // A type with a blank name is indexed under an empty key; this test keeps blank record names
    // from matching it.
    if (platform::text::trim_blanks(name).empty()) return std::nullopt;
    const auto it = byName_.find(Key(name));
    if (it == byName_.end()) return std::nullopt;
    const CompositionRecord& t = *it->second;
    TypeValues v{&t, CompositionU(t), CompositionR(t, basementWall), {}, RenovationStatus(t),
                 std::string(platform::text::trim_blanks(t.text("KodTypu")))};
    // -100 lies below the -90 limit of RequirementForZone, and theta is not called at all when the
    // type does not depend on the zone.
    v.req = RequirementForZone(t, NeedsZoneTemperature(t) ? theta() : -100.0f);
    return v;
  }

  bool Refuse(const TypeValues& v) {
    result_.refused = true;
    result_.refusedType = Key(v.type->text("Nazev"));
    return false;
  }

  template <class L>
  static void SetPositive(rec::Record<L>& r, typename rec::Record<L>::F32 field, float value, std::size_t i = 0) {
    // A value of zero or less is not written, so the record keeps the one it has.
    if (value > 0) r.set_f32(field, value, i);
  }

  bool Opaque(rec::OpaqueRecord& r, int zone) {
    const auto v = Values(r.text("TypeName"), false, [&] { return Temperature(zone); });
    if (!v) return true;
    // The negated form refuses a NaN as well as zero.
    if (!(v->u > 0)) return Refuse(*v);
    r.set_f32("UValue", v->u);
    SetPositive(r, "RequiredUN20", v->req.un);
    SetPositive(r, "RequiredURq", v->req.urq);
    SetPositive(r, "RecommendedURec", v->req.urc);
    r.set_f32("SolarAbsorptance", v->type->f32("Alfa"));
    r.set_text("RequirementCode", v->code);
    if (v->status) r.set_i16("ChangeCategory", *v->status);
    r.set_f32("Emissivity", v->type->f32("Emisivita"));
    r.set_f32("DoubleSkin", static_cast<float>(EqualResistanceFlag(*v->type)));
    return true;
  }

  // The floor and the basement wall are looked up separately; a record may name both, one or
  // neither.
  bool Floor(rec::FloorRecord& r, int zone) {
    const auto theta = [&] { return Temperature(zone); };
    if (const auto v = Values(r.text("CompositionName"), false, theta)) {
      // Both are needed: R fills the four floor resistances and U fills ReducedU. A directly
      // entered U of 10 for a FloorGro11 type passes as U but gives R = 0.1 - 0.17 = -0.07, so it
      // is refused.
      if (!(v->r > 0 && v->u > 0)) return Refuse(*v);
      if (v->status) r.set_i16("ChangedConstruction", *v->status);
      r.set_text("TypeCode", v->code);
      SetPositive(r, "UN20", v->req.un);
      SetPositive(r, "URec", v->req.urc);
      SetPositive(r, "URq", v->req.urq);
      r.set_f32("SlabFloorResistance", v->r);
      r.set_f32("CrawlFloorResistance", v->r);
      r.set_f32("HeatedBasementFloorResistance", v->r);
      r.set_f32("UnheatedFloorResistance", v->r);
      r.set_f32("ReducedU", v->u);
    }
    if (const auto v = Values(r.text("WallCompositionName"), true, theta)) {
      // No U is written for the wall, so only R has to be positive. The `true` above makes R of a
      // directly entered U subtract 0.13 alone.
      if (!(v->r > 0)) return Refuse(*v);
      r.set_f32("HeatedBasementWallResistance", v->r);
      if (v->status) r.set_i16("ChangedWall", *v->status);
      r.set_text("WallTypeCode", v->code);
      SetPositive(r, "WallUN20", v->req.un);
      SetPositive(r, "WallURec", v->req.urc);
      SetPositive(r, "WallURq", v->req.urq);
    }
    return true;
  }

  bool Unheated(rec::UnheatedSpaceRecord& r, int zone) {
    const auto theta = [&] { return Temperature(zone); };
    for (std::size_t k = 0; k < 10; ++k) {
      const auto v = Values(r.text("OpaqueName_i", k), false, theta);
      if (!v) continue;
      if (!(v->u > 0)) return Refuse(*v);
      r.set_f32("OpaqueU_i", v->u, k);
      r.set_text("OpaqueTypeCode_i", v->code, k);
      SetPositive(r, "OpaqueURec_i", v->req.urc, k);
      SetPositive(r, "OpaqueUN20_i", v->req.un, k);
      SetPositive(r, "OpaqueURq_i", v->req.urq, k);
      if (v->status) r.set_i16("OpaqueChangeCode_i", *v->status, k);
    }
    // The _e rows take U and the surface properties, but no requirement, code or status.
    for (std::size_t k = 0; k < 10; ++k) {
      const auto v = Values(r.text("OpaqueName_e", k), false, theta);
      if (!v) continue;
      if (!(v->u > 0)) return Refuse(*v);
      r.set_f32("OpaqueU_e", v->u, k);
      r.set_f32("OpaqueAbsorptance_e", v->type->f32("Alfa"), k);
      r.set_f32("OpaqueEmissivity_e", v->type->f32("Emisivita"), k);
      r.set_i16("OpaqueDoubleSkin_e", static_cast<int16_t>(EqualResistanceFlag(*v->type)), k);
    }
    const std::string single = r.text("ApproxTypeName");
    // Ends the record successfully, as the two row groups before it are already set.
    if (IsOtherTypeKind(single)) return true;
    const auto v = Values(single, false, theta);
    if (!v) return true;
    if (!(v->u > 0)) return Refuse(*v);
    r.set_f32("ApproxU", v->u);
    r.set_text("ApproxTypeCode", v->code);
    SetPositive(r, "ApproxURec", v->req.urc);
    SetPositive(r, "ApproxUN20", v->req.un);
    SetPositive(r, "ApproxURq", v->req.urq);
    if (v->status) r.set_i16("ApproxChangeCode", *v->status);
    return true;
  }

  bool Link(rec::ZoneLinkRecord& r) {
    const auto theta = [&] {
      // The record's zone indexes start at 0 and zone numbers at 1. The warmer zone decides: with
      // zones at 20 and 10 °C the requirement is taken for 20.
      return std::max(Temperature(r.i16("FirstZoneIndex") + 1), Temperature(r.i16("SecondZoneIndex") + 1));
    };
    for (std::size_t k = 0; k < rec::ZoneLinkRecordLayout::kRows; ++k) {
      const std::string name = r.text("ConstructionName", k);
      if (IsOtherTypeKind(name)) continue;
      const auto v = Values(name, false, theta);
      if (!v) continue;
      if (!(v->u > 0)) return Refuse(*v);
      r.set_f32("ConstructionU", v->u, k);
      r.set_text("RequirementCode", v->code, k);
      SetPositive(r, "UN20", v->req.un, k);
      SetPositive(r, "URequired", v->req.urq, k);
      SetPositive(r, "URecommended", v->req.urc, k);
      if (v->status) r.set_i16("ChangeKind", *v->status, k);
    }
    return true;
  }

  bool Solar(rec::SolarConstructionRecord& r, int zone) {
    const auto v = Values(r.text("TypeName"), false, [&] { return Temperature(zone); });
    if (!v) return true;
    if (!(v->r > 0 && v->u > 0)) return Refuse(*v);
    if (v->status) r.set_i16("ChangeCode", *v->status);
    r.set_text("TypeCode", v->code);
    SetPositive(r, "UN20", v->req.un);
    SetPositive(r, "URq", v->req.urq);
    SetPositive(r, "URec", v->req.urc);
    r.set_f32("R", v->r);
    r.set_f32("RCopy", v->r);
    return true;
  }

  std::filesystem::path base_;
  const ZoneTemperature& temperature_;
  std::map<std::string, const CompositionRecord*> byName_;
  std::map<int, float> temperatures_;
  PropagationResult result_;
  pages::EnvelopeWrites writes_;
};

}  // namespace

PropagationResult PropagateCompositions(const std::filesystem::path& taskBase,
                                        const std::vector<CompositionRecord>& types,
                                        const ZoneTemperature& temperature) {
  return Propagation(taskBase, types, temperature).Run();
}

}  // namespace constructiontypes
