// page_record_file.h: a data page's file of fixed-length records, open while the page is loaded, and
// its rebuilds. A rebuild writes the new order of records into the scratch file "~~TMP~~.tmp" of the
// data folder (emptied first, so a stale one adds nothing) and then replaces the page file by a rename;
// a failure at any step leaves the page file as it was and the page file open again. The scratch file
// never outlives a rebuild.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "common/records/record_file.h"
#include "platform/host/host.h"

namespace pages {

inline constexpr const char* kPageScratchFileName = "~~TMP~~.tmp";

// The steps of a rebuild, for tests that make one of them fail.
enum class RebuildStep { OpenScratch, WriteScratch, ReplacePage, ReopenPage };

class PageRecordFile {
 public:
  using Bytes = std::vector<char>;
  // Receives the records of the new file in order; false when one could not be written.
  using RecordSink = std::function<bool(std::span<const char>)>;

  // Opens (creating it when absent) through the retry prompt; nullopt when the user gave up.
  [[nodiscard]] static std::optional<PageRecordFile> Open(vbf::Host& host, const std::filesystem::path& path,
                                                          std::size_t record_length);

  [[nodiscard]] bool isOpen() const { return file_.has_value(); }
  [[nodiscard]] std::size_t count() const { return file_ ? file_->count() : 0; }
  [[nodiscard]] std::size_t recordLength() const { return recordLength_; }
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

  // Record n (from 1); nullopt when it cannot be read.
  [[nodiscard]] std::optional<Bytes> read(std::size_t n) const;
  // Writes record n (from 1, at most count + 1); false on an error, which is told to the failure sink
  // (the first failure after a successful write or after reportNextFailure(), so a closing step that
  // writes many records on a full disk shows one message, not one per record).
  bool write(std::size_t n, std::span<const char> bytes);
  using WriteFailureSink = std::function<void(const std::filesystem::path& file, int sys_errno)>;
  void onWriteFailure(WriteFailureSink sink) { onWriteFailure_ = std::move(sink); }
  void reportNextFailure() { failureReported_ = false; }
  // Makes every following record write fail with `sys_errno` (ENOSPC, EROFS ...), 0 ends it: the tests
  // of a full or read-only disk.
  void failWrites(int sys_errno) { failingWrites_ = sys_errno; }

  // Writes the new file through the scratch file of `scratch_folder` with `fill` and replaces the page
  // file by it. False when any step failed: the page file is then as before. The page file is open
  // again afterwards unless it cannot be reopened at all (isOpen() tells).
  bool rebuild(vbf::Host& host, const std::filesystem::path& scratch_folder,
               const std::function<bool(const RecordSink&)>& fill);

  // Makes the given step of every following rebuild fail (tests of the failure paths).
  void failStep(std::optional<RebuildStep> step) { failing_ = step; }

 private:
  PageRecordFile(std::filesystem::path path, std::size_t record_length, common::records::RecordFile file);
  [[nodiscard]] bool fails(RebuildStep step) const { return failing_ == step; }
  bool writeScratch(const std::filesystem::path& scratch, const std::function<bool(const RecordSink&)>& fill);
  bool replaceBy(const std::filesystem::path& scratch);
  void reopen(vbf::Host& host);

  std::filesystem::path path_;
  std::size_t recordLength_ = 0;
  std::optional<common::records::RecordFile> file_;
  std::optional<RebuildStep> failing_;
  WriteFailureSink onWriteFailure_;
  bool failureReported_ = false;
  int failingWrites_ = 0;
};

}  // namespace pages
