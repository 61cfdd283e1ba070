// record_file.h: files of fixed-length records, numbered from 1 as the system counts them. A length not
// a multiple of the record length is refused with a typed error (callers give the system's message).
// Whole files are written through a temporary file and a rename, never half. A path is taken as its file
// stands in other letters when the written name is missing (file_in_other_letters.h).
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "common/expected.h"
#include "common/records/record.h"

namespace common::records {

struct RecordFileError {
  enum class Kind {
    NotFound,        // the file does not exist (read-only open)
    OpenFailed,      // it exists but cannot be opened (access, a folder, ...)
    LengthMismatch,  // length is not a multiple of the record length
    OutOfRange,      // record number 0 or past the end (+1 for writing)
    ReadFailed,
    WriteFailed,     // includes a full disk
  };
  Kind kind;
  std::filesystem::path path;
  int sys_errno = 0;             // errno of the failing call, 0 when none
  std::uintmax_t file_length = 0;
  std::size_t record_length = 0;
};

// An open record file. Move-only; closes on destruction.
class RecordFile {
 public:
  enum class Mode { ReadOnly, ReadWrite /* creates a missing file */ };

  [[nodiscard]] static Expected<RecordFile, RecordFileError> open(const std::filesystem::path& path,
                                                                  std::size_t record_length, Mode mode);
  RecordFile(RecordFile&& o) noexcept;
  RecordFile& operator=(RecordFile&& o) noexcept;
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;
  ~RecordFile();

  std::size_t count() const { return count_; }
  std::size_t record_length() const { return record_length_; }
  const std::filesystem::path& path() const { return path_; }

  // Record n (1..count()).
  [[nodiscard]] Expected<std::vector<char>, RecordFileError> read(std::size_t n) const;
  // Writes record n (1..count()+1; count()+1 appends). `bytes` must hold record_length() bytes.
  [[nodiscard]] Expected<Ok, RecordFileError> write(std::size_t n, std::span<const char> bytes);
  [[nodiscard]] Expected<Ok, RecordFileError> append(std::span<const char> bytes) { return write(count_ + 1, bytes); }

  template <class L>
  [[nodiscard]] Expected<Record<L>, RecordFileError> read_record(std::size_t n) const {
    auto raw = read(n);
    if (!raw) return unexpected(raw.error());
    return Record<L>::from_bytes(*raw);
  }
  template <class L>
  [[nodiscard]] Expected<Ok, RecordFileError> write_record(std::size_t n, const Record<L>& r) {
    return write(n, r.bytes());
  }

 private:
  RecordFile(int fd, std::filesystem::path path, std::size_t record_length, std::size_t count);
  RecordFileError error(RecordFileError::Kind kind, int err = 0) const;

  int fd_ = -1;
  // A read-only file served from the whole-file reads the process holds (record_read_cache.h): no fd.
  std::shared_ptr<const std::vector<char>> held_;
  std::filesystem::path path_;
  std::size_t record_length_ = 0;
  std::size_t count_ = 0;
};

// Number of records in the file at `path`: 0 for a missing or empty file, LengthMismatch when its
// length is not a multiple of `record_length`.
[[nodiscard]] Expected<std::size_t, RecordFileError> record_count(const std::filesystem::path& path,
                                                                   std::size_t record_length);

// All records of a file (none for a missing file).
[[nodiscard]] Expected<std::vector<std::vector<char>>, RecordFileError> read_all_records(
    const std::filesystem::path& path, std::size_t record_length);

// The whole records of a file (none for a missing file): a cut-off tail shorter than one record is
// left out, for readers that offer what a damaged type file still holds.
[[nodiscard]] Expected<std::vector<std::vector<char>>, RecordFileError> read_whole_records(
    const std::filesystem::path& path, std::size_t record_length);

// Replaces the file with these records: written to a temporary file beside it, then renamed over it.
[[nodiscard]] Expected<Ok, RecordFileError> write_all_records(const std::filesystem::path& path,
                                                              std::size_t record_length,
                                                              std::span<const std::span<const char>> records);

// write_all_records in its two steps, for a writer that lets the disk's wait go on beside other work:
// the records written to the temporary file beside `path` and flushed to the disk (the file itself
// stays as it was), then that temporary file renamed over it.
[[nodiscard]] Expected<Ok, RecordFileError> write_records_aside(const std::filesystem::path& path,
                                                                std::size_t record_length,
                                                                std::span<const std::span<const char>> records);
[[nodiscard]] Expected<Ok, RecordFileError> put_records_in_place(const std::filesystem::path& path,
                                                                 std::size_t record_length);

// Gives `replacement` the permissions of `replaced` when that file exists, before it is renamed over
// it: a rewritten task file keeps the mode it had, so every file of a task has the same mode.
void keep_permissions(const std::filesystem::path& replaced, const std::filesystem::path& replacement);

template <class L>
[[nodiscard]] Expected<std::vector<Record<L>>, RecordFileError> read_records(const std::filesystem::path& path) {
  auto all = read_all_records(path, L::kLength);
  if (!all) return unexpected(all.error());
  std::vector<Record<L>> out;
  out.reserve(all->size());
  for (const auto& raw : *all) out.push_back(Record<L>::from_bytes(raw));
  return out;
}

template <class L>
[[nodiscard]] Expected<std::vector<Record<L>>, RecordFileError> read_whole_records(const std::filesystem::path& path) {
  auto all = read_whole_records(path, L::kLength);
  if (!all) return unexpected(all.error());
  std::vector<Record<L>> out;
  out.reserve(all->size());
  for (const auto& raw : *all) out.push_back(Record<L>::from_bytes(raw));
  return out;
}

template <class L>
[[nodiscard]] std::vector<std::span<const char>> record_spans(std::span<const Record<L>> records) {
  std::vector<std::span<const char>> spans;
  spans.reserve(records.size());
  for (const auto& r : records) spans.push_back(r.bytes());
  return spans;
}

template <class L>
[[nodiscard]] Expected<Ok, RecordFileError> write_records(const std::filesystem::path& path,
                                                          std::span<const Record<L>> records) {
  return write_all_records(path, L::kLength, record_spans(records));
}

template <class L>
[[nodiscard]] Expected<Ok, RecordFileError> write_records_aside(const std::filesystem::path& path,
                                                                std::span<const Record<L>> records) {
  return write_records_aside(path, L::kLength, record_spans(records));
}

}  // namespace common::records
