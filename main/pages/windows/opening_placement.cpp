#include "main/pages/windows/opening_placement.h"

#include <cmath>

#include "common/records/record_file.h"
#include "main/ui/envelope_records.h"

namespace pages::windows {
namespace {

namespace rec = common::records;
constexpr std::size_t kIds = 100;

// The entries the construction's list is read by: as many from the front as it holds ids above 0. The
// list is kept compact, so these are its ids; in a list with a gap an id behind the gap lies beyond them.
std::vector<float> FrontEntries(const rec::OpaqueRecord& r) {
  std::size_t count = 0;
  for (std::size_t k = 0; k < kIds; ++k)
    if (r.f32("OpeningNumbers", k) > 0) ++count;
  std::vector<float> entries;
  for (std::size_t k = 0; k < count; ++k) entries.push_back(r.f32("OpeningNumbers", k));
  return entries;
}

// The ids the placement test compares: the ids above 0 among the front entries.
std::vector<float> ComparedIds(const rec::OpaqueRecord& r) {
  std::vector<float> ids;
  for (float id : FrontEntries(r))
    if (id > 0) ids.push_back(id);
  return ids;
}

const rec::TransparentRecord* FindOpening(const std::vector<rec::TransparentRecord>& openings, float id) {
  for (const auto& o : openings)
    if (rec::same_opening_id(o.f32("OpeningId"), id)) return &o;
  return nullptr;
}

}  // namespace

std::vector<PlacedOpening> PlacedOpenings(const std::filesystem::path& opaque_file) {
  std::vector<PlacedOpening> placed;
  const auto records = rec::read_records<rec::OpaqueRecordLayout>(opaque_file);
  if (!records) return placed;
  for (const auto& r : *records)
    for (float id : ComparedIds(r)) placed.push_back({id, r.i16("Orientation")});
  return placed;
}

std::optional<int16_t> PlacedOrientation(const std::filesystem::path& opaque_file, float id) {
  for (const PlacedOpening& p : PlacedOpenings(opaque_file))
    if (rec::same_opening_id(p.id, id)) return p.orientation;
  return std::nullopt;
}

bool IsPlaced(const std::vector<PlacedOpening>& placed, float id, int16_t orientation) {
  for (const PlacedOpening& p : placed)
    if (rec::same_opening_id(p.id, id)) return p.orientation == orientation;
  return false;
}

std::optional<float> UpdateConstruction(rec::OpaqueRecord& construction,
                                        const std::vector<rec::TransparentRecord>& openings) {
  // Read as the placement test reads the list, so that an opening the page shows as placed here is
  // also the one taken off the area; a gap among those entries is dropped with the list compacted.
  const std::vector<float> ids = FrontEntries(construction);
  if (ids.empty()) return std::nullopt;
  std::vector<float> kept;
  double openings_area = 0;
  for (float id : ids) {
    const rec::TransparentRecord* o = FindOpening(openings, id);
    if (o == nullptr || o->i16("Orientation") != construction.i16("Orientation")) continue;
    kept.push_back(id);
    if (o->i16("IncludeInCalculation") == 1)
      openings_area += static_cast<double>(o->f32("Width")) * o->f32("Height") * o->i16("WindowCount");
  }
  if (kept.size() != ids.size())
    for (std::size_t k = 0; k < kIds; ++k) construction.set_f32("OpeningNumbers", k < kept.size() ? kept[k] : -1.0f, k);
  if (construction.i16("SurfaceInputMethod") != static_cast<int16_t>(rec::SurfaceInputMethod::GrossLessOpenings))
    return std::nullopt;
  const float area = static_cast<float>(
      static_cast<double>(construction.f32("TotalWidth")) * construction.f32("TotalHeight") - openings_area);
  if (!(std::fabs(area - construction.f32("NetSurface")) > 0.001f)) return std::nullopt;
  construction.set_f32("NetSurface", area < 0 ? 0.0f : area);
  return area < 0 ? std::optional<float>(area) : std::nullopt;
}

bool UpdateOpaqueConstructions(const std::filesystem::path& opaque_file,
                               const std::vector<rec::TransparentRecord>& openings,
                               const std::function<bool()>& negativeArea) {
  EnvelopeWrites writes;
  return WalkRecordFile<rec::OpaqueRecordLayout>(
      opaque_file,
      [&](rec::OpaqueRecord& r, std::size_t) {
        if (UpdateConstruction(r, openings) && !negativeArea()) return RecordStep::StopUnwritten;
        return RecordStep::Next;
      },
      writes);
}

}  // namespace pages::windows
