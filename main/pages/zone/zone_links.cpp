/*
 * Works on the file's bytes in memory only. Both entry points cut the bytes into records, change
 * the zone numbers through Renumber and join the records again, and no state is kept between
 * calls. Parameters count zones from 1 while the records store them from 0, so the helpers add 1
 * before each comparison.
 */
#include "main/pages/zone/zone_links.h"

#include <span>

#include "common/records/zone_link_record.h"

namespace pages::zone {
namespace {

using common::records::ZoneLinkRecord;
using common::records::ZoneLinkRecordLayout;
constexpr std::size_t kLength = ZoneLinkRecordLayout::kLength;

std::vector<ZoneLinkRecord> Records(const std::vector<char>& file) {
  std::vector<ZoneLinkRecord> out;
  for (std::size_t at = 0; at + kLength <= file.size(); at += kLength)
    out.push_back(ZoneLinkRecord::from_bytes(std::span<const char>(file).subspan(at, kLength)));
  return out;
}

std::vector<char> Bytes(const std::vector<ZoneLinkRecord>& records) {
  std::vector<char> out;
  out.reserve(records.size() * kLength);
  for (const auto& r : records) out.insert(out.end(), r.bytes().begin(), r.bytes().end());
  return out;
}

// A stored index of 0 is zone 1. One side naming the zone is enough.
bool Touches(const ZoneLinkRecord& r, int zone) {
  return r.i16("FirstZoneIndex") + 1 == zone || r.i16("SecondZoneIndex") + 1 == zone;
}

void ResetInterface(ZoneLinkRecord& r) {
  r.set_i16("FirstZoneIndex", 0);
  r.set_i16("SecondZoneIndex", 0);
  r.set_f32("AirFlow", 0);
  r.set_f32("GroundHeatTransfer", 0);
  for (std::size_t i = 0; i < ZoneLinkRecordLayout::kRows; ++i) {
    r.set_i16("ConstructionIncluded", 0, i);
    r.set_text("ConstructionName", "", i);
    r.set_f32("ConstructionA", 0, i);
    r.set_f32("ConstructionU", 0, i);
    r.set_f32("UN20", 0, i);
    r.set_f32("URequired", 0, i);
    r.set_f32("URecommended", 0, i);
    r.set_i16("ChangeKind", 0, i);
    r.set_i16("BridgeIncluded", 0, i);
    r.set_text("BridgeName", "", i);
    r.set_f32("BridgeLength", 0, i);
    r.set_f32("BridgePsi", 0, i);
  }
}

// Moves each stored zone index by `step` when the zone it names satisfies `moves`.
template <class Pred>
void Renumber(std::vector<ZoneLinkRecord>& records, int step, Pred moves) {
  for (auto& r : records) {
    for (const auto field : {ZoneLinkRecord::I16("FirstZoneIndex"), ZoneLinkRecord::I16("SecondZoneIndex")}) {
      // Negative indices stay as they are. Each field is tested on its old value and moved at most
      // once: inserting at zone 2 turns a stored 1 (zone 2) into 2 and leaves a stored 0.
      const int16_t index = r.i16(field);
      if (index >= 0 && moves(index + 1)) r.set_i16(field, static_cast<int16_t>(index + step));
    }
  }
}

}  // namespace

std::vector<char> ShiftZoneLinksUp(const std::vector<char>& file, int position) {
  auto records = Records(file);
  Renumber(records, +1, [position](int zone) { return zone >= position; });
  return Bytes(records);
}

std::vector<char> RemoveZoneLinks(const std::vector<char>& file, int deleted) {
  auto records = Records(file);
  // Input without one whole record comes back unchanged, and records.back() below can rely on an
  // element.
  if (records.empty()) return file;
  std::vector<ZoneLinkRecord> kept;
  for (const auto& r : records)
    if (!Touches(r, deleted)) kept.push_back(r);
  if (kept.empty()) {
    kept.push_back(records.back());
    ResetInterface(kept.back());
  }
  // No kept record names the deleted zone any more, so numbers moving down cannot merge with it:
  // after deleting zone 2, a stored 2 (zone 3) becomes 1.
  Renumber(kept, -1, [deleted](int zone) { return zone > deleted; });
  return Bytes(kept);
}

}  // namespace pages::zone
