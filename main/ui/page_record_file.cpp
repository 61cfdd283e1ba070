#include "main/ui/page_record_file.h"

#include <algorithm>
#include <system_error>

#include "common/file_open.h"
#include "common/file_paths.h"
#include "common/records/record_file.h"

namespace pages {
namespace fs = std::filesystem;
using common::records::RecordFile;

PageRecordFile::PageRecordFile(fs::path path, std::size_t record_length, RecordFile file)
    : path_(std::move(path)), recordLength_(record_length), file_(std::move(file)) {}

std::optional<PageRecordFile> PageRecordFile::Open(vbf::Host& host, const fs::path& path, std::size_t record_length) {
  auto file = common::OpenRandomFile(host, path, record_length);
  if (!file) return std::nullopt;
  return PageRecordFile(path, record_length, std::move(*file));
}

std::optional<PageRecordFile::Bytes> PageRecordFile::read(std::size_t n) const {
  if (!file_) return std::nullopt;
  auto bytes = file_->read(n);
  if (!bytes) return std::nullopt;
  return std::move(*bytes);
}

bool PageRecordFile::write(std::size_t n, std::span<const char> bytes) {
  if (!file_ || bytes.size() != recordLength_) return false;
  int err = failingWrites_;
  if (err == 0) {
    // A form stored as it stands leaves the page file untouched: the file's date tells the user when
    // the data last changed, and opening and closing a page changes none.
    if (n <= file_->count()) {
      const auto stored = file_->read(n);
      if (stored && std::equal(stored->begin(), stored->end(), bytes.begin(), bytes.end())) return true;
    }
    const auto written = file_->write(n, bytes);
    if (written) {
      failureReported_ = false;
      return true;
    }
    err = written.error().sys_errno;
  }
  if (onWriteFailure_ && !failureReported_) {
    failureReported_ = true;
    onWriteFailure_(path_, err);
  }
  return false;
}

// The scratch file holds exactly the records of this rebuild: it is created empty.
bool PageRecordFile::writeScratch(const fs::path& scratch, const std::function<bool(const RecordSink&)>& fill) {
  std::error_code ignored;
  fs::remove(scratch, ignored);
  if (fails(RebuildStep::OpenScratch)) return false;
  auto opened = RecordFile::open(scratch, recordLength_, RecordFile::Mode::ReadWrite);
  if (!opened) return false;
  RecordFile out = std::move(*opened);
  const RecordSink sink = [&](std::span<const char> record) {
    if (fails(RebuildStep::WriteScratch) || record.size() != recordLength_) return false;
    return out.append(record).has_value();
  };
  return fill(sink);
}

// The scratch file takes the page file's name by a rename. Across file systems it is first copied
// beside the page file, so the page file itself is only ever replaced whole.
bool PageRecordFile::replaceBy(const fs::path& scratch) {
  if (fails(RebuildStep::ReplacePage)) return false;
  common::records::keep_permissions(path_, scratch);
  std::error_code ec;
  fs::rename(scratch, path_, ec);
  if (!ec) return true;
  const fs::path beside = path_.string() + ".~new";
  fs::copy_file(scratch, beside, fs::copy_options::overwrite_existing, ec);
  if (!ec) fs::rename(beside, path_, ec);
  std::error_code ignored;
  fs::remove(beside, ignored);
  return !ec;
}

void PageRecordFile::reopen(vbf::Host& host) {
  file_.reset();
  if (fails(RebuildStep::ReopenPage)) return;
  if (auto again = common::OpenRandomFile(host, path_, recordLength_)) file_ = std::move(*again);
}

bool PageRecordFile::rebuild(vbf::Host& host, const fs::path& scratch_folder,
                             const std::function<bool(const RecordSink&)>& fill) {
  if (!file_) return false;
  const fs::path scratch = scratch_folder / kPageScratchFileName;
  bool done = writeScratch(scratch, fill);
  file_.reset();  // the page file is closed while it is replaced
  // The same records again leave the page file as it is (its date says when the data changed).
  if (done && !common::FilesAreEqual(scratch, path_, true)) done = replaceBy(scratch);
  std::error_code ignored;
  fs::remove(scratch, ignored);
  reopen(host);
  return done && file_.has_value();
}

}  // namespace pages
