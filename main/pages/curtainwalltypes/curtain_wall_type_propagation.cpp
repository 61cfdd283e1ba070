/*
 * Carries edited curtain wall types into the zone files of a task by matching the type names
 * stored in their records. A run goes through the curtain wall records, then the DT3 zone links,
 * then the unheated spaces, and a stop in one walk keeps the following ones from starting. Each
 * handler looks up the type, refuses an unusable one, copies areas, U-values and requirement
 * values into the record, and returns a step telling the walker how to go on. Two callbacks let
 * the user decide about section counts and negative opaque areas; refusals, cancels and written
 * changes gather in one shared result.
 */
#include "main/pages/curtainwalltypes/curtain_wall_type_propagation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "common/records/curtain_wall_record.h"
#include "common/records/unheated_space_record.h"
#include "common/records/zone_file_name.h"
#include "common/records/zone_link_record.h"
#include "common/requirement_types.h"
#include "common/sky_view_factor.h"
#include "main/ui/unheated_space_areas.h"
#include "platform/text/fixed_text.h"

namespace curtainwalltypes {
namespace {

namespace rec = common::records;
using pages::RecordStep;
using pages::TypeReferenceField;

// The order matters: the two references below take entries 0 and 1 by position, so a new entry
// belongs after them.
const std::array kFields{
    TypeReferenceField{.letter = 'C', .layout = rec::CurtainWallRecord::layout(), .field = "TypeName"},
    TypeReferenceField{.letter = 'Z', .layout = rec::UnheatedSpaceRecord::layout(), .field = "GlazedName_i",
                       .prefix = "° "},
    TypeReferenceField{.letter = 'Z', .layout = rec::UnheatedSpaceRecord::layout(), .field = "GlazedName_e",
                       .prefix = "° "},
    TypeReferenceField{.letter = 'Z', .layout = rec::UnheatedSpaceRecord::layout(), .field = "ApproxTypeName",
                       .prefix = "° "},
    TypeReferenceField{.suffix = "DT3", .layout = rec::ZoneLinkRecord::layout(), .field = "ConstructionName",
                       .prefix = "° "},
};
const TypeReferenceField& kPlainName = kFields[0];
// Serves the lookup for the exterior, approximate and zone link names as well, since all of those
// entries carry the same "° " prefix. An entry given another prefix would need its own reference
// in the handlers.
const TypeReferenceField& kMarkedName = kFields[1];

float SectionArea(const CurtainWallTypeRecord& t) { return t.f32("AreaTransparent") + t.f32("AreaOpaque"); }

std::string Code(const CurtainWallTypeRecord& t) {
  return std::string(platform::text::trim_blanks(t.text("RequirementCode")));
}

// Required and recommended U of the section for a zone temperature; -100 when not given.
struct Requirement {
  // The negative default doubles as a "leave alone" mark: callers write a value only when it is
  // above 0, so a field without a requirement keeps what the record already had.
  float urq = -100, urc = -100;
};
// Looks up the pair by requirement code and transparent share, then passes it on for correction by
// temperature. With 3 transparent and 1 opaque the share is 3 / 4 = 0.75.
Requirement RequirementOf(const CurtainWallTypeRecord& t, float theta, bool coolChamberToo) {
  Requirement q;
  const std::string code = Code(t);
  // Written as a negation so that a NaN temperature also ends here, along with anything at or
  // below -90.
  if (code == "IndivInput" || (coolChamberToo && code == "CoolCham11") || !(theta > -90)) return q;
  const float area = SectionArea(t);
  // A section without area counts as fully transparent, which avoids a division by zero. The
  // approximate type of an unheated space can get here with such a section.
  const double fraction = area > 0 ? t.f32("AreaTransparent") / area : 1.0;
  common::RequiredU v{0, q.urq, q.urc};
  if (common::GetRequiredU2011(code, fraction, v)) {
    q.urq = v.un;
    q.urc = v.urec;
  }
  // Runs even when the lookup found nothing, so the values passed in can still be -100.
  common::CorrectRequiredU2011(theta, q.urq, q.urc);
  return q;
}

// U,N,20 of the section weighted by the areas of its parts.
float WeightedUN20(const CurtainWallTypeRecord& t) {
  const float area = SectionArea(t);
  // Without an area there are no weights, so the transparent part's value stands for the whole
  // section.
  if (!(area > 0)) return t.f32("URequiredTransparent");
  // Example: 1.5 on 3 transparent and 0.5 on 1 opaque give (4.5 + 0.5) / 4 = 1.25.
  return (t.f32("URequiredTransparent") * t.f32("AreaTransparent") + t.f32("URequiredOpaque") * t.f32("AreaOpaque")) /
         area;
}

std::optional<int16_t> ChangeCode(const CurtainWallTypeRecord& t) {
  // The status is stored as a float. Rounding before the cast turns 1.9999 into 2, where the cast
  // alone would cut it to 1. When no code comes back, callers leave the record's code untouched.
  return pages::EnvelopeChangeCode(static_cast<int>(std::nearbyint(t.f32("ChangeStatus"))));
}

// Holds the state of a single run. Run() moves the result out at the end, so an object is good for
// one call.
class Propagation {
 public:
  Propagation(const std::filesystem::path& base, const std::vector<CurtainWallTypeRecord>& types,
              const pages::ZoneTemperature& temperature, const SectionCountQuestion& askCount,
              const NegativeAreaQuestion& askArea)
      : base_(base),
        types_(types, [](const CurtainWallTypeRecord& t) { return t.text("TypeName"); }),
        temperature_(temperature),
        askCount_(askCount), askArea_(askArea) {}

  CurtainWallPropagationResult Run() {
    // The && chain fixes the order and the early stop: a walk that returns false prevents the next
    // from being evaluated. All three report into the same writes_.
    pages::WalkZoneFiles<rec::CurtainWallRecordLayout>(
        base_, 'C', [this](auto& r, int zone) { return Wall(r, zone); }, writes_) &&
        pages::WalkRecordFile<rec::ZoneLinkRecordLayout>(
            rec::task_file_path(base_, "DT3"), [this](auto& r, std::size_t) { return Link(r); }, writes_) &&
        pages::WalkZoneFiles<rec::UnheatedSpaceRecordLayout>(
            base_, 'Z', [this](auto& r, int zone) { return Unheated(r, zone); }, writes_);
    result_.envelopeChanged = writes_.changed;
    result_.unreadableFiles = std::move(writes_.unreadableFiles);
    // result_ is a member, not a local, so without the explicit move it would be copied.
    return std::move(result_);
  }

 private:
  const CurtainWallTypeRecord* Find(const TypeReferenceField& ref, std::string_view value) const {
    return types_.Find(ref, value);
  }
  RecordStep Refuse(const CurtainWallTypeRecord& t) {
    result_.refused = true;
    result_.refusedType = pages::TypeNameKey(t.text("TypeName"));
    // What the record got from the entries before the refused one is kept; a curtain wall is
    // refused before anything of it changed.
    return RecordStep::StopAfterWrite;
  }
  float Temperature(int zone) { return temperature_(zone); }
  // The section count after the section area changed: the count that keeps `total` when the user
  // wants; nullopt: cancelled.
  std::optional<float> Count(SectionPlace place, const CurtainWallTypeRecord& t, int zone, float count, float total) {
    const float area = SectionArea(t);
    // Without a callback the answer is No, and the stored count stays.
    const SectionAnswer a = askCount_ ? askCount_({place, pages::TypeNameKey(t.text("TypeName")), zone})
                                      : SectionAnswer::No;
    if (a == SectionAnswer::Cancel) {
      result_.cancelled = true;
      return std::nullopt;
    }
    // With a total of 12, a count of 2 and a new section area of 4, Yes gives 12 / 4 = 3, while No
    // keeps 2 and lets the total become 8. The division relies on callers having passed
    // IsValidForEnvelope, which demands a positive area.
    return a == SectionAnswer::Yes ? total / area : count;
  }

  RecordStep Wall(rec::CurtainWallRecord& r, int zone) {
    const CurtainWallTypeRecord* t = Find(kPlainName, r.text("TypeName"));
    if (t == nullptr) return RecordStep::Next;
    // Must stay ahead of the first set call, because a refusal returns the step that still writes
    // the record.
    if (!IsValidForEnvelope(*t)) return Refuse(*t);
    const float area = SectionArea(*t), width = t->f32("SectionWidth");
    r.set_f32("SectionTransparentArea", t->f32("AreaTransparent"));
    r.set_f32("SectionArea", area);
    r.set_f32("SectionOpaqueArea", t->f32("AreaOpaque"));
    r.set_f32("SectionWidth", width);
    // Height follows from area and width, such as 4.5 / 1.5 = 3; a missing width falls back to 1
    // instead of dividing by zero.
    r.set_f32("SectionHeight", width > 0 ? area / width : 1.0f);
    r.set_f32("SectionU", t->f32("USection"));
    const float tilt = t->f32("Tilt");
    // The sky view factor depends on the slope, so both change together; within the tolerance the
    // stored pair is kept.
    if (std::fabs(r.f32("Slope") - tilt) > 0.01f) {
      r.set_f32("Slope", tilt);
      r.set_f32("SkyViewFactor", common::SkyViewFactorOfSlope(tilt));
    }
    r.set_f32("TransparentU", t->f32("UTransparent"));
    r.set_f32("OpaqueU", t->f32("UOpaque"));
    r.set_f32("GlazingG", t->f32("SolarTransmittance"));
    r.set_f32("GlazingCorrectionFactor", t->f32("GlazingFactor"));
    r.set_f32("GlazingEmissivity", t->f32("EmissivityGlazing"));
    r.set_f32("PanelEmissivity", t->f32("EmissivityPanel"));
    std::optional<float> count = r.f32("SectionCount");
    // Compares the stored total with what the stored count would give at the new area, so it has
    // to run before TotalArea is overwritten. Total 12 and count 3 pass silently at area 4, but at
    // area 5 the product is 15 and the question comes. Yes then yields 2.4, so counts need not be
    // whole.
    if (std::fabs(r.f32("TotalArea") - *count * area) > 0.01f)
      count = Count(SectionPlace::CurtainWall, *t, zone, *count, r.f32("TotalArea"));
    // Section values are already set in r by now, so a cancel uses the unwritten step here, unlike
    // the other handlers, which keep their finished elements.
    if (!count) return RecordStep::StopUnwritten;
    r.set_f32("SectionCount", *count);
    r.set_f32("JointLength", t->f32("JointLength"));
    r.set_f32("JointPermeability", t->f32("JointPermeability"));
    r.set_f32("TotalArea", area * *count);
    r.set_f32("TotalTransparentArea", *count * t->f32("AreaTransparent"));
    r.set_f32("TotalOpaqueArea", *count * t->f32("AreaOpaque"));
    // Passing false sends the code CoolCham11 through the normal lookup for curtain wall records;
    // links and unheated spaces get no requirement values for it.
    const Requirement q = RequirementOf(*t, Temperature(zone), false);
    r.set_text("RequirementCode", Code(*t));
    r.set_f32("RequiredUN20Transparent", t->f32("URequiredTransparent"));
    r.set_f32("RequiredUN20Opaque", t->f32("URequiredOpaque"));
    if (q.urq > 0) r.set_f32("RequiredU", q.urq);
    if (q.urc > 0) r.set_f32("RecommendedU", q.urc);
    if (const auto code = ChangeCode(*t)) r.set_i16("ChangedConstruction", *code);
    r.set_f32("PanelAbsorptance", t->f32("Absorptance"));
    return RecordStep::Next;
  }

  RecordStep Link(rec::ZoneLinkRecord& r) {
    for (std::size_t j = 0; j < rec::ZoneLinkRecordLayout::kRows; ++j) {
      const CurtainWallTypeRecord* t = Find(kMarkedName, r.text("ConstructionName", j));
      if (t == nullptr) continue;
      // Rows handled before the refused one keep their new values, since the refusal still writes
      // the record.
      if (!IsValidForEnvelope(*t)) return Refuse(*t);
      r.set_f32("ConstructionU", t->f32("USection"), j);
      // The stored indices are one below the zone numbers that Temperature takes, so index 0 asks
      // for zone 1. The warmer side decides: 20 and 12 give 20, and a side at -100 loses to any
      // given temperature.
      const float theta =
          std::max(Temperature(r.i16("FirstZoneIndex") + 1), Temperature(r.i16("SecondZoneIndex") + 1));
      const Requirement q = RequirementOf(*t, theta, true);
      r.set_text("RequirementCode", Code(*t), j);
      // The interface rows keep the recommended value in both reference columns.
      if (q.urc > 0) r.set_f32("UN20", q.urc, j);
      if (q.urc > 0) r.set_f32("URecommended", q.urc, j);
      if (q.urq > 0) r.set_f32("URequired", q.urq, j);
      r.set_f32("CurtainWallTransparentA", t->f32("AreaTransparent"), j);
      r.set_f32("CurtainWallOpaqueA", t->f32("AreaOpaque"), j);
      r.set_f32("CurtainWallTransparentUN20", t->f32("URequiredTransparent"), j);
      r.set_f32("CurtainWallOpaqueUN20", t->f32("URequiredOpaque"), j);
      if (const auto code = ChangeCode(*t)) r.set_i16("ChangeKind", *code, j);
    }
    return RecordStep::Next;
  }

  // Each element is complete before the next is looked at: a cancelled question keeps what the
  // elements before it got (the user is not asked about them again) and drops the asked one.
  RecordStep Unheated(rec::UnheatedSpaceRecord& r, int zone) {
    for (std::size_t e = 0; e < 10; ++e) {
      const CurtainWallTypeRecord* t = Find(kMarkedName, r.text("GlazedName_i", e));
      if (t == nullptr) continue;
      if (!IsValidForEnvelope(*t)) return Refuse(*t);
      // Comes before the other writes of this element, so that a cancel leaves the element
      // entirely as stored.
      const auto count = SectionsOfElement(r, "GlazedCount_i", "GlazedA_i", e, SectionPlace::ZoneSide, *t, zone);
      if (!count) return RecordStep::StopAfterWrite;
      r.set_f32("GlazedU_i", t->f32("USection"), e);
      const Requirement q = RequirementOf(*t, Temperature(zone), true);
      r.set_text("GlazedTypeCode_i", Code(*t), e);
      r.set_f32("GlazedUN20_i", WeightedUN20(*t), e);
      if (q.urq > 0) r.set_f32("GlazedURq_i", q.urq, e);
      if (q.urc > 0) r.set_f32("GlazedURec_i", q.urc, e);
      r.set_f32("GlazedCwGlazedA_i", t->f32("AreaTransparent"), e);
      r.set_f32("GlazedCwOpaqueA_i", t->f32("AreaOpaque"), e);
      r.set_f32("GlazedCwUN20_i", t->f32("URequiredTransparent"), e);
      r.set_f32("GlazedCwOpaqueUN20_i", t->f32("URequiredOpaque"), e);
      if (const auto code = ChangeCode(*t)) r.set_i16("GlazedChangeCode_i", *code, e);
    }
    // Placed after the loop so that r already holds this side's new counts and section areas. It
    // runs for each record that gets this far, even if no element matched a type.
    if (!Areas(r, pages::UnheatedSide::Zone)) return RecordStep::StopAfterWrite;
    for (std::size_t e = 0; e < 10; ++e) {
      const CurtainWallTypeRecord* t = Find(kMarkedName, r.text("GlazedName_e", e));
      if (t == nullptr) continue;
      if (!IsValidForEnvelope(*t)) return Refuse(*t);
      if (!SectionsOfElement(r, "GlazedCount_e", "GlazedA_e", e, SectionPlace::ExteriorSide, *t, zone))
        return RecordStep::StopAfterWrite;
      const float area = SectionArea(*t);
      r.set_f32("GlazedU_e", t->f32("USection"), e);
      // Scales the glazing factor by the transparent share: 0.9 with 3 transparent of 4 in total
      // gives 0.675.
      r.set_f32("GlazedCorrection_e", area > 0 ? t->f32("GlazingFactor") * t->f32("AreaTransparent") / area : 1.0f, e);
      r.set_f32("GlazedSolarG_e", t->f32("SolarTransmittance"), e);
      r.set_f32("GlazedEmissivity_e", t->f32("EmissivityGlazing"), e);
    }
    if (!Areas(r, pages::UnheatedSide::Exterior)) return RecordStep::StopAfterWrite;
    const CurtainWallTypeRecord* t = Find(kMarkedName, r.text("ApproxTypeName"));
    if (t == nullptr) return RecordStep::Next;
    // Checks only the section's U-value, not its area: no count is derived for the approximate
    // type, and the helpers used below have fallbacks for a zero area.
    if (!(t->f32("USection") > 0)) return Refuse(*t);
    r.set_f32("ApproxU", t->f32("USection"));
    const Requirement q = RequirementOf(*t, Temperature(zone), true);
    r.set_text("ApproxTypeCode", Code(*t));
    r.set_f32("ApproxUN20", WeightedUN20(*t));
    if (q.urq > 0) r.set_f32("ApproxURq", q.urq);
    if (q.urc > 0) r.set_f32("ApproxURec", q.urc);
    r.set_f32("ApproxCwGlazedA", t->f32("AreaTransparent"));
    r.set_f32("ApproxCwOpaqueA", t->f32("AreaOpaque"));
    r.set_f32("ApproxCwUN20", t->f32("URequiredTransparent"));
    r.set_f32("ApproxCwOpaqueUN20", t->f32("URequiredOpaque"));
    if (const auto code = ChangeCode(*t)) r.set_i16("ApproxChangeCode", *code);
    return RecordStep::Next;
  }

  // The count of an unheated space's element keeps its total area when the user wants; the new
  // section area is stored. nullopt: cancelled.
  std::optional<float> SectionsOfElement(rec::UnheatedSpaceRecord& r, rec::UnheatedSpaceRecord::F32 countField,
                                         rec::UnheatedSpaceRecord::F32 areaField, std::size_t e, SectionPlace place,
                                         const CurtainWallTypeRecord& t, int zone) {
    const float count = r.f32(countField, e), stored = r.f32(areaField, e), area = SectionArea(t);
    std::optional<float> next = count;
    // The stored area here is that of one section, not of the whole element. Differences up to
    // 0.01 are taken over without asking.
    if (std::fabs(stored - area) > 0.01f) {
      // The old total is count times old section area: 4 sections of 2.5 make 10. At a new area of
      // 2, Yes gives 5 sections, and No keeps 4.
      const auto total = Count(place, t, zone, count, count * stored);
      if (!total) return std::nullopt;  // the element keeps its stored values
      next = *total;
    }
    r.set_f32(countField, *next, e);
    r.set_f32(areaField, area, e);
    return next;
  }

  // A cancel at a negative area leaves the opaque areas of that side as they were stored.
  bool Areas(rec::UnheatedSpaceRecord& r, pages::UnheatedSide side) {
    // Taken after the element updates of this side, so restoring it undoes only the area step and
    // not the new counts and U-values.
    const rec::UnheatedSpaceRecord before = r;
    // Without a callback the question is answered with false, just as if the user had declined.
    const bool go = pages::UpdateUnheatedOpaqueAreas(r, side, [this] { return askArea_ && askArea_(); });
    if (!go) r = before;
    // Combined with the earlier value so that a later successful call can't clear a cancel.
    result_.cancelled = result_.cancelled || !go;
    return go;
  }

  std::filesystem::path base_;
  pages::TypesByName<CurtainWallTypeRecord> types_;
  pages::ZoneTemperatureCache temperature_;
  // Both callbacks are held by reference and must outlive the run.
  const SectionCountQuestion& askCount_;
  const NegativeAreaQuestion& askArea_;
  CurtainWallPropagationResult result_;
  pages::EnvelopeWrites writes_;
};

}  // namespace

// The span points into a constant with static lifetime, so callers may keep it.
std::span<const TypeReferenceField> CurtainWallTypeReferenceFields() { return kFields; }

// Guards the divisions by section area in the handlers. One part may have a U-value of 0, and a
// NaN fails because each comparison with it is false.
bool IsValidForEnvelope(const CurtainWallTypeRecord& t) {
  return t.f32("USection") > 0 && SectionArea(t) > 0 && t.f32("UOpaque") >= 0 && t.f32("UTransparent") >= 0;
}

// Asks more of the parts than IsValidForEnvelope: at least one needs a positive U-value. A section
// with U 1.2, area 3 and both part values 0 passes there but not here.
bool IsComplete(const CurtainWallTypeRecord& t) {
  return t.f32("USection") > 0 && (t.f32("AreaTransparent") > 0 || t.f32("AreaOpaque") > 0) &&
         (t.f32("UTransparent") > 0 || t.f32("UOpaque") > 0) && t.f32("UTransparent") >= 0 && t.f32("UOpaque") >= 0;
}

CurtainWallPropagationResult PropagateCurtainWallTypes(const std::filesystem::path& taskBase,
                                                       const std::vector<CurtainWallTypeRecord>& types,
                                                       const pages::ZoneTemperature& temperature,
                                                       const SectionCountQuestion& askSectionCount,
                                                       const NegativeAreaQuestion& askNegativeArea) {
  // The temporary lives until Run() has returned, so the references to the caller's callbacks stay
  // valid throughout. A refusal or cancel ends the run where it occurs, and nothing here rolls
  // back records handled earlier.
  return Propagation(taskBase, types, temperature, askSectionCount, askNegativeArea).Run();
}

}  // namespace curtainwalltypes
