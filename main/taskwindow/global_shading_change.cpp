/*
 * Rewrites the shading fields of stored opening records in place, one zone file at a time.
 * ChangeMovableShading picks the zones and file kinds and passes a file on only after its format
 * check. ChangeFile then filters that file's records by area and orientation, and WriteInputs
 * fills each match before it goes back under its own number. One template serves both layouts,
 * given a field table and an area function.
 */
#include "main/taskwindow/global_shading_change.h"

#include "common/file_open.h"
#include "common/file_paths.h"
#include "common/records/movable_shading_fields.h"
#include "common/records/record_file.h"
#include "common/records/zone_file_name.h"
#include "main/taskstore/record_length_checks.h"

namespace taskwindow {
namespace {

namespace rec = common::records;
using pages::windows::MovableShadingInputs;

// The fields are stored as 32-bit floats, so whole-number choices are cast: control 5 is written
// as 5.0.
template <class L>
void WriteInputs(rec::Record<L>& r, const rec::MovableShadingFields<L>& f, const MovableShadingInputs& in) {
  r.set_f32(f.device, static_cast<float>(in.device));
  r.set_f32(f.details_known, static_cast<float>(in.detailsKnown));
  r.set_f32(f.light_transmittance, in.lightTransmittance);
  r.set_f32(f.shading_factor, in.shadingFactor);
  r.set_f32(f.position, static_cast<float>(in.position));
  r.set_f32(f.solar_transmittance, in.solarTransmittance);
  r.set_f32(f.solar_reflectance, in.solarReflectance);
  r.set_f32(f.blinds45, static_cast<float>(in.blinds45));
  r.set_f32(f.control, static_cast<float>(in.control));
}

// One zone's file of layout L; `area` gives a record's tested area.
template <class L, class Area>
int ChangeFile(vbf::Host& host, const std::string& task_base, int zone, const rec::MovableShadingFields<L>& fields,
               Area area, const ShadingChangeScope& scope, const MovableShadingInputs& in) {
  const auto path = rec::zone_file_path(task_base, L::kFileSuffix[0], zone);
  if (!common::FileExists(path)) return 0;
  // A file that cannot be opened asks to retry; given up, it is skipped.
  auto file = common::OpenRandomFile(host, path, L::kLength);
  if (!file) return 0;
  int changed = 0;
  // Record numbers start at 1, so count() itself is still a valid record.
  for (std::size_t n = 1; n <= file->count(); ++n) {
    auto r = file->template read_record<L>(n);
    if (!r) break;
    const float a = area(*r);
    // Both bounds are inclusive: 3 to 3 takes an area of exactly 3. The negated test also skips a
    // NaN area, which fails either comparison.
    if (!(scope.areaFrom <= a && a <= scope.areaTo)) continue;
    if (scope.orientation != 9 && r->i16("Orientation") != scope.orientation) continue;
    WriteInputs(*r, fields, in);
    // Counts successful writes, not differences, so a record that already held these values counts
    // too.
    if (file->write_record(n, *r)) ++changed;
  }
  return changed;
}

}  // namespace

int ChangeMovableShading(vbf::Host& host, const std::string& task_base, int zone_count, const ShadingChangeScope& scope,
                         const MovableShadingInputs& inputs) {
  int changed = 0;
  const int first = scope.zone >= 1 ? scope.zone : 1;
  // zone_count limits only the run over every zone; a chosen zone 2 gives first = last = 2.
  const int last = scope.zone >= 1 ? scope.zone : zone_count;
  for (int zone = first; zone <= last && zone <= rec::kLastZoneNumber; ++zone) {
    const auto z = static_cast<int16_t>(zone);
    // The kind is tested first, so an unchosen kind is never checked or warned of. A failed check
    // skips just this zone's file of this kind.
    if (scope.windows && taskstore::CheckOxxFormat(host, task_base, z, z))
      changed += ChangeFile<rec::TransparentRecordLayout>(
          host, task_base, zone, rec::kTransparentMovableShading,
          [](const rec::TransparentRecord& r) { return r.f32("Width") * r.f32("Height"); }, scope, inputs);
    if (scope.curtainWalls && taskstore::CheckCxxFormat(host, task_base, z, z))
      changed += ChangeFile<rec::CurtainWallRecordLayout>(
          host, task_base, zone, rec::kCurtainWallMovableShading,
          [](const rec::CurtainWallRecord& r) { return r.f32("SectionTransparentArea"); }, scope, inputs);
  }
  return changed;
}

}  // namespace taskwindow
