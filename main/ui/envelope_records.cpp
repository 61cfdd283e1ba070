/*
 * Maps a renovation status to the records' change code and loads a task's zone temperatures up
 * front, so that later lookups need no file access.
 */
#include "main/ui/envelope_records.h"

#include "common/records/zone_file_name.h"
#include "common/records/zone_record.h"

namespace pages {

namespace rec = common::records;

std::optional<int16_t> EnvelopeChangeCode(int renovationStatus) {
  switch (renovationStatus) {
    case 1: return 1;
    case 2: return 0;
    case 3: return 2;
    case 4: return 3;
    default: return std::nullopt;
  }
}

ZoneTemperature ZoneTemperaturesOf(const std::filesystem::path& taskBase, bool& unreadable) {
  unreadable = false;
  std::vector<float> temperatures;
  const auto path = rec::task_file_path(taskBase, "DT2");
  if (std::filesystem::exists(path)) {
    auto file = rec::RecordFile::open(path, rec::ZoneRecordLayout::kLength, rec::RecordFile::Mode::ReadOnly);
    if (file) {
      for (std::size_t n = 1; n <= file->count(); ++n) {
        auto r = file->read_record<rec::ZoneRecordLayout>(n);
        // A record that fails to read still takes its slot; if record 2 of 3 fails, zone 3 is
        // still found at temperatures[2].
        temperatures.push_back(r ? r->f32("Tim") : -100.0f);
      }
    } else if (file.error().kind != rec::RecordFileError::Kind::LengthMismatch) {
      unreadable = true;
    }
  }
  // The closure holds its own copy of the list, so it stays valid after this function returns.
  return [temperatures](int zone) {
    return zone >= 1 && zone <= static_cast<int>(temperatures.size()) ? temperatures[zone - 1] : -100.0f;
  };
}

}  // namespace pages
