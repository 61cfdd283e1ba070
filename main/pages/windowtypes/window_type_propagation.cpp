/*
 * Copies the values of window types into the stored records that name them, then brings the
 * dependent opaque areas up to date. PropagateWindowTypes builds one Propagation, whose Run takes
 * the openings and their host surfaces zone by zone, then the unheated spaces, then the zone
 * links. The steps look types up by name and get requirements from WindowTypeRequirement, which
 * depends on the zone temperature. Openings must be written before their hosts, because the net
 * areas use the new dimensions. A type without a positive Uw, or a negative area the user does not
 * accept, ends the pass early.
 */
#include "main/pages/windowtypes/window_type_propagation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "common/records/opaque_record.h"
#include "common/records/record_file.h"
#include "common/records/transparent_record.h"
#include "common/records/unheated_space_record.h"
#include "common/records/zone_file_name.h"
#include "common/records/zone_link_record.h"
#include "common/requirement_types.h"
#include "common/sky_view_factor.h"
#include "main/ui/unheated_space_areas.h"
#include "platform/text/fixed_text.h"

namespace windowtypes {
namespace {

namespace rec = common::records;
using pages::RecordStep;
using pages::TypeReferenceField;

// The order matters: the references below pick entries 0, 1 and 3 by position, so an entry
// inserted before them would silently redirect the lookups.
const std::array kFields{
    TypeReferenceField{.letter = 'O', .layout = rec::TransparentRecord::layout(), .field = "WindowTypeName"},
    TypeReferenceField{.letter = 'Z', .layout = rec::UnheatedSpaceRecord::layout(), .field = "GlazedName_i",
                       .otherKindsShareIt = true},
    TypeReferenceField{.letter = 'Z', .layout = rec::UnheatedSpaceRecord::layout(), .field = "GlazedName_e",
                       .otherKindsShareIt = true},
    TypeReferenceField{.letter = 'Z', .layout = rec::UnheatedSpaceRecord::layout(), .field = "ApproxTypeName",
                       .prefix = "¨ "},
    TypeReferenceField{.suffix = "DT3", .layout = rec::ZoneLinkRecord::layout(), .field = "ConstructionName",
                       .prefix = "¨ "},
};
const TypeReferenceField& kOpeningName = kFields[0];
// Also used to look up GlazedName_e. Entries 1 and 2 differ only in the field name, and the value
// is handed to Find separately.
const TypeReferenceField& kGlazedName = kFields[1];
// Used for ApproxTypeName and for ConstructionName of the zone links, since both carry the same
// prefix.
const TypeReferenceField& kPrefixedName = kFields[3];

// Trimmed because the code is compared with literals such as "IndivInput" in
// WindowTypeRequirement; a trailing blank would make that comparison fail.
std::string Code(const WindowTypeRecord& t) { return std::string(platform::text::trim_blanks(t.text("TypeCode"))); }

// False for input mode 2: the records then keep their own dimensions and correction factor and
// take only the remaining values of the type.
bool Propagates(const WindowTypeRecord& t) { return t.i16("UInputMode") != 2; }

// The steps share result_ for the outcome and writes_ for what the file walks report, so their
// return values only have to say whether to go on.
class Propagation {
 public:
  Propagation(const std::filesystem::path& base, const std::vector<WindowTypeRecord>& types,
              const pages::ZoneTemperature& temperature, const NegativeAreaQuestion& ask)
      : base_(base),
        types_(types, [](const WindowTypeRecord& t) { return t.text("TypeName"); }),
        temperature_(temperature),
        ask_(ask) {}

  WindowPropagationResult Run() {
    bool go = true;
    for (const auto& f : pages::ZoneFilesOf(base_, 'O', rec::TransparentRecordLayout::kLength)) {
      // Hosts reads the opening file again from disk, so it has to follow Openings for the same
      // zone. If Openings stops, the hosts of that zone are not recalculated.
      go = Openings(f.path, f.zone) && Hosts(f.path, f.zone);
      if (!go) break;
    }
    // The short circuit leaves the remaining files untouched after a stop. Nothing here rolls back
    // files already written.
    go = go && pages::WalkZoneFiles<rec::UnheatedSpaceRecordLayout>(
                   base_, 'Z', [this](auto& r, int zone) { return Unheated(r, zone); }, writes_);
    go = go && pages::WalkRecordFile<rec::ZoneLinkRecordLayout>(
                   rec::task_file_path(base_, "DT3"), [this](auto& r, std::size_t) { return Link(r); }, writes_);
    // Filled in after a stop as well, so the caller still learns of changes made before it.
    result_.envelopeChanged = writes_.changed;
    result_.unreadableFiles = std::move(writes_.unreadableFiles);
    // Moves the result out, so Run can be used only once per object.
    return std::move(result_);
  }

 private:
  // The type a field value names; nullptr: none. A type without a positive Uw refuses the closing; the
  // elements of the record taken over before it stay written.
  const WindowTypeRecord* Find(const TypeReferenceField& ref, std::string_view value) const {
    return types_.Find(ref, value);
  }
  // Records the type that blocked the pass and ends it. StopAfterWrite is returned so that callers
  // can pass the value straight on from a half-updated record.
  RecordStep Refuse(const WindowTypeRecord& t) {
    result_.refused = true;
    result_.refusedType = pages::TypeNameKey(t.text("TypeName"));
    return RecordStep::StopAfterWrite;
  }
  float Temperature(int zone) { return temperature_(zone); }
  // A net area brought up to date; false when it came out negative and the user cancelled.
  bool NetArea(float& area, double net, NegativeAreaHost host) {
    // Differences up to 0.001 leave the stored area alone, which avoids changes from float
    // rounding. The negated test also keeps the area when the net value is NaN.
    if (!(std::fabs(area - net) > 0.001)) return true;
    area = static_cast<float>(net);
    if (net >= 0) return true;
    // A negative net area is cut to 0 before the question is asked. A stored 0 with a net of -2
    // differs again on the next pass, so the question comes back then.
    area = 0;
    // Without a callback a negative area counts as cancelled.
    if (ask_ && ask_(host)) return true;
    result_.cancelled = true;
    return false;
  }

  bool Openings(const std::filesystem::path& path, int zone) {
    return pages::WalkRecordFile<rec::TransparentRecordLayout>(
        path, [&](rec::TransparentRecord& r, std::size_t) { return Opening(r, zone); }, writes_);
  }

  RecordStep Opening(rec::TransparentRecord& r, int zone) {
    const WindowTypeRecord* t = Find(kOpeningName, r.text("WindowTypeName"));
    if (t == nullptr) return RecordStep::Next;
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (!(t->f32("Uw") > 0)) return Refuse(*t);
    r.set_f32("UValue", t->f32("Uw"));
    // For input mode 2 the opening keeps its own width and height, and Hosts then subtracts those.
    if (Propagates(*t)) {
      r.set_f32("Width", t->f32("Width"));
      r.set_f32("Height", t->f32("Height"));
      r.set_f32("GlazingCorrectionFactor", t->f32("GlazingCorrection"));
    }
    const float slope = t->f32("Slope");
    // The sky view factor is recalculated only when the slope really changes, so an opening with
    // an unchanged slope keeps the factor it has stored.
    if (std::fabs(r.f32("Slope") - slope) > 0.01f) {
      r.set_f32("Slope", slope);
      r.set_f32("SkyViewFactor", common::SkyViewFactorOfSlope(slope));
    }
    // From here on the values are taken over whatever the input mode is.
    r.set_f32("SolarTransmittance", t->f32("SolarTransmittance"));
    r.set_f32("CrackLength", t->f32("JointLen"));
    r.set_f32("CrackPermeability", t->f32("JointPermeability"));
    r.set_f32("Emissivity", t->f32("Emissivity"));
    r.set_i16("FrameShareKnown", t->i16("FramePercentKnown"));
    r.set_i16("FrameShareStandardSize", t->i16("FramePercentStandard"));
    r.set_f32("FrameSharePercent", t->f32("FramePercent"));
    r.set_i16("CasementCount", t->i16("SashLayout"));
    r.set_i16("GlazingBars", t->i16("HasTransoms"));
    r.set_i16("StandardSizeKind", t->i16("StandardSizeKind"));
    r.set_i16("UwMethodTab", t->i16("StandardSizeMethod"));
    r.set_f32("GlazingArea", t->f32("Ag"));
    r.set_f32("GlazingU", t->f32("Ug"));
    r.set_i16("SecondGlazing", t->i16("HasSecondGlazing"));
    r.set_f32("GlazingArea2", t->f32("Ag2"));
    r.set_f32("GlazingU2", t->f32("Ug2"));
    r.set_f32("FrameArea", t->f32("Af"));
    r.set_f32("FrameU", t->f32("Uf"));
    r.set_f32("GlazingEdgeLength", t->f32("Lg"));
    r.set_f32("GlazingEdgePsi", t->f32("PsiG"));
    r.set_f32("DeclaredGlazingArea", t->f32("ConversionAg"));
    r.set_f32("DeclaredGlazingU", t->f32("ConversionUg"));
    r.set_f32("DeclaredU", t->f32("MakerUw"));
    r.set_i16("GlazingEdgePsiVariable", t->i16("VariablePsiG"));
    r.set_f32("GlazingEdgeLength2", t->f32("Lg2"));
    r.set_f32("GlazingEdgePsi2", t->f32("PsiG2"));
    r.set_f32("UwStandardSize", t->f32("UwStandard"));
    r.set_f32("GlazingBarCountIndex", t->f32("TransomChoice"));
    // Modes 1 and 2 give 0, any other mode gives 1.
    r.set_i16("UComputedFromParts", t->i16("UInputMode") == 1 || t->i16("UInputMode") == 2 ? 0 : 1);
    r.set_text("RequirementCode", Code(*t));
    const WindowRequirement q = WindowTypeRequirement(*t, Temperature(zone));
    // Values that are not positive mean there is no requirement to pass on, and the opening keeps
    // what it had.
    if (q.un > 0) r.set_f32("RequiredU20", q.un);
    if (q.urq > 0) r.set_f32("RequiredUSpecific", q.urq);
    if (q.urc > 0) r.set_f32("RecommendedU", q.urc);
    if (const int code = WindowRenovationCode(*t); code >= 0) r.set_i16("ChangeKind", static_cast<int16_t>(code));
    return RecordStep::Next;
  }

  // The opaque constructions of the zone whose gross area comes from their dimensions lose the
  // openings placed in them.
  bool Hosts(const std::filesystem::path& openingPath, int zone) {
    auto openings = rec::read_records<rec::TransparentRecordLayout>(openingPath);
    // Without readable openings the net areas are left as they are and the pass goes on;
    // subtracting nothing would inflate them.
    if (!openings) return true;
    return pages::WalkRecordFile<rec::OpaqueRecordLayout>(
        rec::zone_file_path(base_, 'S', zone),
        [&](rec::OpaqueRecord& r, std::size_t) {
          double sum = 0;
          for (std::size_t i = 0; i < 100; ++i) {
            const float id = r.f32("OpeningNumbers", i);
            // An empty slot is skipped rather than ending the loop, so gaps between the numbers
            // are allowed.
            if (!(id > 0)) continue;
            const auto it = std::find_if(openings->begin(), openings->end(), [id](const rec::TransparentRecord& o) {
              // Both numbers are floats, hence the tolerance instead of an exact comparison.
              return std::fabs(o.f32("OpeningId") - id) < 0.01f;
            });
            // Openings that are missing from the file or excluded from the calculation do not
            // reduce the area.
            if (it != openings->end() && it->i16("IncludeInCalculation") == 1)
              sum += static_cast<double>(it->f32("Height")) * it->f32("Width") * it->i16("WindowCount");
          }
          // Only surfaces with input method 1 have their area derived from dimensions; others keep
          // the entered area.
          if (r.i16("SurfaceInputMethod") != 1) return RecordStep::Next;
          float area = r.f32("NetSurface");
          const double net = static_cast<double>(r.f32("TotalHeight")) * r.f32("TotalWidth") - sum;
          // On a cancel the record is left unwritten, so the area cut to 0 never reaches the file.
          if (!NetArea(area, net, NegativeAreaHost::Exterior)) return RecordStep::StopUnwritten;
          r.set_f32("NetSurface", area);
          return RecordStep::Next;
        },
        writes_);
  }

  // Glazing of a side comes before its opaque areas, so that OpaqueSide works on a record already
  // holding the new glazed areas. A slot whose name matches no type is left as it is.
  RecordStep Unheated(rec::UnheatedSpaceRecord& r, int zone) {
    for (std::size_t b = 0; b < 10; ++b) {
      const WindowTypeRecord* t = Find(kGlazedName, r.text("GlazedName_i", b));
      if (t == nullptr) continue;
      if (!(t->f32("Uw") > 0)) return Refuse(*t);
      r.set_f32("GlazedU_i", t->f32("Uw"), b);
      // Area of a single window, for example 1.5 by 1.2 gives 1.8.
      if (Propagates(*t)) r.set_f32("GlazedA_i", t->f32("Height") * t->f32("Width"), b);
      r.set_text("GlazedTypeCode_i", Code(*t), b);
      const WindowRequirement q = WindowTypeRequirement(*t, Temperature(zone));
      if (q.un > 0) r.set_f32("GlazedUN20_i", q.un, b);
      if (q.urq > 0) r.set_f32("GlazedURq_i", q.urq, b);
      if (q.urc > 0) r.set_f32("GlazedURec_i", q.urc, b);
      if (const int code = WindowRenovationCode(*t); code >= 0)
        r.set_i16("GlazedChangeCode_i", static_cast<int16_t>(code), b);
    }
    if (!OpaqueSide(r, pages::UnheatedSide::Zone)) return RecordStep::StopAfterWrite;
    // The exterior side takes solar and emissivity values, but no requirements or change code,
    // unlike the zone side.
    for (std::size_t n = 0; n < 10; ++n) {
      const WindowTypeRecord* t = Find(kGlazedName, r.text("GlazedName_e", n));
      if (t == nullptr) continue;
      if (!(t->f32("Uw") > 0)) return Refuse(*t);
      r.set_f32("GlazedU_e", t->f32("Uw"), n);
      r.set_f32("GlazedSolarG_e", t->f32("SolarTransmittance"), n);
      r.set_f32("GlazedEmissivity_e", t->f32("Emissivity"), n);
      if (Propagates(*t)) {
        r.set_f32("GlazedA_e", t->f32("Height") * t->f32("Width"), n);
        r.set_f32("GlazedCorrection_e", t->f32("GlazingCorrection"), n);
      }
    }
    if (!OpaqueSide(r, pages::UnheatedSide::Exterior)) return RecordStep::StopAfterWrite;
    const WindowTypeRecord* t = Find(kPrefixedName, r.text("ApproxTypeName"));
    if (t == nullptr) return RecordStep::Next;
    if (!(t->f32("Uw") > 0)) return Refuse(*t);
    r.set_f32("ApproxU", t->f32("Uw"));
    r.set_text("ApproxTypeCode", Code(*t));
    const WindowRequirement q = WindowTypeRequirement(*t, Temperature(zone));
    if (q.un > 0) r.set_f32("ApproxUN20", q.un);
    if (q.urq > 0) r.set_f32("ApproxURq", q.urq);
    if (q.urc > 0) r.set_f32("ApproxURec", q.urc);
    if (const int code = WindowRenovationCode(*t); code >= 0) r.set_i16("ApproxChangeCode", static_cast<int16_t>(code));
    return RecordStep::Next;
  }

  // Net areas of the opaque constructions of one side of an unheated space; false: cancelled. A cancel
  // keeps what came before it (the elements and the earlier constructions) but not the area cut to 0.
  bool OpaqueSide(rec::UnheatedSpaceRecord& r, pages::UnheatedSide side) {
    // Filled by the update with the construction it stopped at and the area before the cut, which
    // the restore below needs.
    pages::UnheatedAreaStop stop;
    const bool go = pages::UpdateUnheatedOpaqueAreas(
        r, side, [this] { return ask_ && ask_(NegativeAreaHost::UnheatedSpace); }, &stop);
    if (go) return true;
    result_.cancelled = true;
    using R = rec::UnheatedSpaceRecord;
    const R::F32 area = side == pages::UnheatedSide::Zone ? R::F32("OpaqueA_i") : R::F32("OpaqueA_e");
    // Puts the old area back before the caller writes the record, since its return value is
    // StopAfterWrite.
    r.set_f32(area, stop.areaBefore, stop.construction);
    return false;
  }

  RecordStep Link(rec::ZoneLinkRecord& r) {
    for (std::size_t j = 0; j < rec::ZoneLinkRecordLayout::kRows; ++j) {
      const WindowTypeRecord* t = Find(kPrefixedName, r.text("ConstructionName", j));
      if (t == nullptr) continue;
      if (!(t->f32("Uw") > 0)) return Refuse(*t);
      r.set_f32("ConstructionU", t->f32("Uw"), j);
      r.set_text("RequirementCode", Code(*t), j);
      // The warmer of the two zones decides; 20 and 16 degrees give 20. The stored indexes start
      // at 0 while zones are numbered from 1, hence the + 1.
      const float theta =
          std::max(Temperature(r.i16("FirstZoneIndex") + 1), Temperature(r.i16("SecondZoneIndex") + 1));
      const WindowRequirement q = WindowTypeRequirement(*t, theta);
      // The interface's requirement column takes the requirement, as a construction type's row does:
      // the recommended value there would fail an interface that meets the requirement.
      if (q.un > 0) r.set_f32("UN20", q.un, j);
      if (q.urq > 0) r.set_f32("URequired", q.urq, j);
      if (q.urc > 0) r.set_f32("URecommended", q.urc, j);
      if (const int code = WindowRenovationCode(*t); code >= 0) r.set_i16("ChangeKind", static_cast<int16_t>(code), j);
    }
    return RecordStep::Next;
  }

  std::filesystem::path base_;
  pages::TypesByName<WindowTypeRecord> types_;
  pages::ZoneTemperatureCache temperature_;
  // A reference to the caller's callback, valid because the object lives only within the
  // PropagateWindowTypes call.
  const NegativeAreaQuestion& ask_;
  WindowPropagationResult result_;
  pages::EnvelopeWrites writes_;
};

}  // namespace

// The span points into a static array and stays valid for the whole run of the program.
std::span<const TypeReferenceField> WindowTypeReferenceFields() { return kFields; }

// Starts from the type's own UN20, looks up the tabulated values for its code, scales them to that
// UN20 and finally corrects two of them for the temperature. The un member is not part of that
// correction.
WindowRequirement WindowTypeRequirement(const WindowTypeRecord& type, float theta) {
  WindowRequirement q;
  q.un = type.f32("UN20");
  const std::string code = Code(type);
  // These two codes, and a temperature of -90 or below or NaN, bypass both the table and the
  // correction, leaving just the type's own UN20.
  if (code == "IndivInput" || code == "CoolCham11" || !(theta > -90)) return q;
  common::RequiredU v{q.un, q.urq, q.urc};
  if (common::GetRequiredU2011(code, 0.0, v)) {
    // The names cross over: the table's un20 goes to un, while its un goes to urq.
    q.un = v.un20;
    q.urq = v.un;
    q.urc = v.urec;
  }
  // The type's own UN,20 replaces the tabulated one and scales the other two alike.
  const float own = type.f32("UN20");
  if (q.un > 0 && std::fabs(q.un - own) > 0.001f) {
    // With an own value of 1.7 against a tabulated 1.5 the ratio is about 1.133, so a urq of 1.5
    // becomes 1.7 and a urc of 1.2 becomes 1.36.
    const float ratio = own / q.un;
    q.urq *= ratio;
    q.urc *= ratio;
    q.un = own;
  }
  common::CorrectRequiredU2011(theta, q.urq, q.urc);
  return q;
}

// The status is stored as a float and rounded to the nearest integer before the lookup. A status
// without a change code gives -1, which the callers take as leaving the stored code alone.
int WindowRenovationCode(const WindowTypeRecord& type) {
  return pages::EnvelopeChangeCode(static_cast<int>(std::nearbyint(type.f32("RenovationStatus")))).value_or(-1);
}

WindowPropagationResult PropagateWindowTypes(const std::filesystem::path& taskBase,
                                             const std::vector<WindowTypeRecord>& types,
                                             const pages::ZoneTemperature& temperature,
                                             const NegativeAreaQuestion& askNegativeArea) {
  return Propagation(taskBase, types, temperature, askNegativeArea).Run();
}

}  // namespace windowtypes
