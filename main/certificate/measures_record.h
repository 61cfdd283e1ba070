// measures_record.h: what the page of the recommended measures needs around the variant task's record:
// the variant's lock, held while the page is open, and the store that changes only the measures
// fields of record 1 of the variant's task record file.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "common/records/task_record.h"
#include "platform/host/host.h"

namespace certificate {

// The measures fields of the task record: bytes [kMeasuresBegin, kMeasuresEnd), from the kind of
// data to the text of the proposed set of measures.
inline constexpr std::size_t kMeasuresBegin = 7892, kMeasuresEnd = 15918;

// The variant task's lock file (base + "opn", a copy of its task file, as opening a task takes it).
// Released, that is deleted, when the object goes.
class VariantLock {
 public:
  // Takes the lock; refuses with a Czech message (and nothing created) when the task is locked
  // already, open here or elsewhere, or the lock cannot be written.
  [[nodiscard]] static std::optional<VariantLock> Take(vbf::Host& host, const std::string& task_path);

  VariantLock(VariantLock&& other) noexcept : path_(std::move(other.path_)) { other.path_.clear(); }
  VariantLock& operator=(VariantLock&&) = delete;
  VariantLock(const VariantLock&) = delete;
  ~VariantLock();

  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

 private:
  explicit VariantLock(std::filesystem::path path) : path_(std::move(path)) {}
  std::filesystem::path path_;
};

// The variant's task record file (base + "DT1", found without regard to case); nullopt with a Czech
// message when it is missing or not a task record file. Nothing is created.
[[nodiscard]] std::optional<std::filesystem::path> VariantRecordFile(vbf::Host& host, const std::string& task_path);

// Record 1 of the file; nullopt when it cannot be read.
[[nodiscard]] std::optional<common::records::TaskRecord> ReadTaskRecord(const std::filesystem::path& file);

// Writes the measures fields of `edited` into record 1 of the file through a temporary file and a
// rename; every other byte of the file stays as it is on disk. False when it could not be written.
[[nodiscard]] bool StoreMeasures(const std::filesystem::path& file, const common::records::TaskRecord& edited);

}  // namespace certificate
