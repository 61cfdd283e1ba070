// envelope_records.h: what the closings of the type pages share when they bring the envelope records
// up to date: the zones' design interior temperatures, read once, and a walk over the records of one
// file that writes a record back only when its bytes changed.
#pragma once

#include <filesystem>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <optional>
#include <vector>

#include "common/records/record_file.h"
#include "main/ui/type_page_support.h"
#include "main/ui/type_references.h"

namespace pages {

// Design interior temperature of zone n (1-based); -100 when it cannot be read.
using ZoneTemperature = std::function<float(int zone)>;

// Reads the zone records of base + "DT2" once. `unreadable` becomes true when the file exists but
// cannot be opened (the caller shows its message once).
[[nodiscard]] ZoneTemperature ZoneTemperaturesOf(const std::filesystem::path& taskBase, bool& unreadable);

// The zone temperatures a propagation asks for, each zone read once.
class ZoneTemperatureCache {
 public:
  explicit ZoneTemperatureCache(const ZoneTemperature& source) : source_(source) {}
  float operator()(int zone) {
    auto it = cache_.find(zone);
    if (it == cache_.end()) it = cache_.emplace(zone, source_(zone)).first;
    return it->second;
  }

 private:
  const ZoneTemperature& source_;
  std::map<int, float> cache_;
};

// The types of a page by their name key (trimmed, upper case), the first of a name winning; a field
// value of a reference table row is looked up without its marker.
template <class R>
class TypesByName {
 public:
  template <class NameOf>
  TypesByName(const std::vector<R>& types, NameOf nameOf) {
    for (const auto& t : types) byName_.try_emplace(TypeNameKey(nameOf(t)), &t);
  }
  [[nodiscard]] const R* Find(const TypeReferenceField& ref, std::string_view value) const {
    const auto name = ReferencedTypeName(ref, value);
    if (!name) return nullptr;
    const auto it = byName_.find(TypeNameKey(*name));
    return it == byName_.end() ? nullptr : it->second;
  }

 private:
  std::map<std::string, const R*> byName_;
};

// The envelope records' change code of a type's renovation status (list position 0..4): 1 gives 1,
// 2 gives 0, 3 gives 2, 4 gives 3; nullopt (0 or any other value) leaves the records' code as it is.
[[nodiscard]] std::optional<int16_t> EnvelopeChangeCode(int renovationStatus);

// What the walk over a record did to the file.
enum class RecordStep {
  Next,            // go on with the next record (the record is written when it changed)
  StopAfterWrite,  // write the record when it changed, then stop the whole propagation
  StopUnwritten,   // stop at once; this record keeps its bytes on disk
};

struct EnvelopeWrites {
  bool changed = false;                                // some record was rewritten
  std::vector<std::filesystem::path> unreadableFiles;  // skipped, to be reported once
};

// Runs `apply(record, n)` over every record of the file of layout L. A missing file or one of another
// length is skipped silently; one that cannot be read or written is noted. False when `apply` stopped.
template <class L, class F>
bool WalkRecordFile(const std::filesystem::path& path, F&& apply, EnvelopeWrites& writes) {
  namespace rec = common::records;
  if (!std::filesystem::exists(path)) return true;
  auto file = rec::RecordFile::open(path, L::kLength, rec::RecordFile::Mode::ReadWrite);
  if (!file) {
    if (file.error().kind != rec::RecordFileError::Kind::LengthMismatch) writes.unreadableFiles.push_back(path);
    return true;
  }
  for (std::size_t n = 1; n <= file->count(); ++n) {
    auto record = file->template read_record<L>(n);
    if (!record) {
      writes.unreadableFiles.push_back(path);
      return true;
    }
    const auto before = *record;
    const RecordStep step = apply(*record, n);
    if (step == RecordStep::StopUnwritten) return false;
    if (!(*record == before)) {
      if (file->write_record(n, *record)) writes.changed = true;
      else writes.unreadableFiles.push_back(path);
    }
    if (step == RecordStep::StopAfterWrite) return false;
  }
  return true;
}

// The same over every per-zone file of one letter, in zone order; `apply(record, zone)`.
template <class L, class F>
bool WalkZoneFiles(const std::filesystem::path& taskBase, char letter, F&& apply, EnvelopeWrites& writes) {
  for (const auto& f : ZoneFilesOf(taskBase, letter, L::kLength)) {
    const bool go = WalkRecordFile<L>(
        f.path, [&](auto& r, std::size_t) { return apply(r, f.zone); }, writes);
    if (!go) return false;
  }
  return true;
}

}  // namespace pages
