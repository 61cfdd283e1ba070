/*
 * Reads and writes files made of equally long records numbered from 1, where the file length must
 * be a multiple of the record length. Read-only access first asks for a copy of the file held in
 * memory and goes to the disk when there is none; changes make that copy be forgotten. Single
 * records are written in place through an open descriptor, while a whole file is replaced in two
 * steps: the records go to a neighbouring file, which is then renamed over the old one. Failures
 * come back as RecordFileError values.
 */
#include "common/records/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "common/records/file_in_other_letters.h"
#include "common/records/record_read_cache.h"

namespace common::records {
namespace {

using Kind = RecordFileError::Kind;

RecordFileError make_error(Kind kind, const std::filesystem::path& path, std::size_t record_length,
                           int err = 0, std::uintmax_t length = 0) {
  return RecordFileError{kind, path, err, length, record_length};
}

// pwrite may take fewer bytes than asked, so the loop goes on from where it stopped. On false,
// errno still holds the reason, and part of the data may already be in the file.
bool write_fully(int fd, const char* data, std::size_t size, off_t offset) {
  while (size > 0) {
    const ssize_t n = ::pwrite(fd, data, size, offset);
    if (n < 0) {
      // Interrupted by a signal before anything was written: the same piece is tried again.
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
    offset += n;
  }
  return true;
}

bool read_fully(int fd, char* data, std::size_t size, off_t offset) {
  while (size > 0) {
    const ssize_t n = ::pread(fd, data, size, offset);
    if (n < 0 && errno == EINTR) continue;
    // A result of 0 means the file ended before `size` bytes were read, which counts as a failure
    // too.
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
    offset += n;
  }
  return true;
}

// Forgets the held read of the file open as `fd` when a change of it ends, whichever way it ends.
struct ForgetHeldFileAtEnd {
  // Borrowed: it must still be open when the destructor runs, and is not closed here.
  int fd;
  // The file is identified by device and inode taken from the descriptor, so no path is needed.
  ~ForgetHeldFileAtEnd() {
    struct stat st {};
    if (::fstat(fd, &st) == 0) detail::forget_held_file(st.st_dev, st.st_ino);
  }
};

// All records of a file held in memory; LengthMismatch as opening the file would give, unless a
// cut-off tail is to be left out.
Expected<std::vector<std::vector<char>>, RecordFileError> split_records(const detail::HeldFile& file,
                                                                        const std::filesystem::path& path,
                                                                        std::size_t record_length,
                                                                        bool tailIgnored = false) {
  std::vector<std::vector<char>> out;
  // A missing file gives an empty list, not an error.
  if (!file.found) return out;
  const std::vector<char>& bytes = *file.bytes;
  // The zero test comes first because a remainder by 0 is undefined.
  if (record_length == 0 || (!tailIgnored && bytes.size() % record_length != 0))
    return unexpected(make_error(Kind::LengthMismatch, path, record_length, 0, bytes.size()));
  // With records of 100 bytes and a file of 250, `whole` is 200: two records come out and the last
  // 50 bytes are left out. Without a tail it equals the file size.
  const std::size_t whole = bytes.size() - bytes.size() % record_length;
  out.reserve(whole / record_length);
  for (std::size_t at = 0; at < whole; at += record_length)
    out.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                     bytes.begin() + static_cast<std::ptrdiff_t>(at + record_length));
  return out;
}

}  // namespace

RecordFile::RecordFile(int fd, std::filesystem::path path, std::size_t record_length, std::size_t count)
    : fd_(fd), path_(std::move(path)), record_length_(record_length), count_(count) {}

RecordFile::RecordFile(RecordFile&& o) noexcept
    : fd_(o.fd_),
      path_(std::move(o.path_)),
      record_length_(o.record_length_),
      count_(o.count_),
      held_(std::move(o.held_)) {
  // The descriptor has one owner; -1 keeps the destructor of the moved-from object from closing
  // it.
  o.fd_ = -1;
}

RecordFile& RecordFile::operator=(RecordFile&& o) noexcept {
  if (this != &o) {
    // The descriptor owned so far would leak if it were overwritten unclosed. The self-assignment
    // test above keeps this from closing the one about to be kept.
    if (fd_ >= 0) ::close(fd_);
    fd_ = o.fd_;
    path_ = std::move(o.path_);
    record_length_ = o.record_length_;
    count_ = o.count_;
    held_ = std::move(o.held_);
    o.fd_ = -1;
  }
  return *this;
}

RecordFile::~RecordFile() {
  // A file served from memory has -1 here as well and nothing to close.
  if (fd_ >= 0) ::close(fd_);
}

RecordFileError RecordFile::error(Kind kind, int err) const {
  // The length reported is worked out from the record count, not asked of the file again.
  return make_error(kind, path_, record_length_, err, static_cast<std::uintmax_t>(count_) * record_length_);
}

Expected<RecordFile, RecordFileError> RecordFile::open(const std::filesystem::path& asked,
                                                       std::size_t record_length, Mode mode) {
  const std::filesystem::path path = file_as_it_stands(asked);
  // Only read-only access can be served from memory, since writing needs a descriptor.
  if (detail::HeldFile held; mode == Mode::ReadOnly && detail::held_file(path, held)) {
    if (!held.found) return unexpected(make_error(Kind::NotFound, path, record_length, ENOENT));
    const std::size_t length = held.bytes->size();
    if (record_length == 0 || length % record_length != 0)
      return unexpected(make_error(Kind::LengthMismatch, path, record_length, 0, length));
    // No descriptor is opened: read() takes its records from the held bytes, which are handed over
    // on the next line.
    RecordFile file(-1, path, record_length, length / record_length);
    file.held_ = std::move(held.bytes);
    return file;
  }
  // Read-write mode creates a missing file, which then has length 0 and passes the length check
  // with no records; read-only mode reports NotFound.
  const int flags = mode == Mode::ReadOnly ? O_RDONLY : (O_RDWR | O_CREAT);
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0644);
  if (fd < 0) {
    const int err = errno;
    return unexpected(make_error(err == ENOENT ? Kind::NotFound : Kind::OpenFailed, path, record_length, err));
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const int err = S_ISDIR(st.st_mode) ? EISDIR : errno;
    ::close(fd);
    return unexpected(make_error(Kind::OpenFailed, path, record_length, err));
  }
  const auto length = static_cast<std::uintmax_t>(st.st_size);
  // An empty file is valid: 0 is a multiple of every record length above 0.
  if (record_length == 0 || length % record_length != 0) {
    ::close(fd);
    return unexpected(make_error(Kind::LengthMismatch, path, record_length, 0, length));
  }
  return RecordFile(fd, path, record_length, static_cast<std::size_t>(length / record_length));
}

Expected<std::vector<char>, RecordFileError> RecordFile::read(std::size_t n) const {
  // Numbers start at 1, so 0 is refused before n - 1 could wrap around.
  if (n == 0 || n > count_) return unexpected(error(Kind::OutOfRange));
  if (held_) {
    // Record 3 of 100-byte records covers bytes 200 to 299.
    const auto at = held_->begin() + static_cast<std::ptrdiff_t>((n - 1) * record_length_);
    return std::vector<char>(at, at + static_cast<std::ptrdiff_t>(record_length_));
  }
  std::vector<char> buf(record_length_);
  if (!read_fully(fd_, buf.data(), buf.size(), static_cast<off_t>((n - 1) * record_length_)))
    return unexpected(error(Kind::ReadFailed, errno));
  return buf;
}

Expected<Ok, RecordFileError> RecordFile::write(std::size_t n, std::span<const char> bytes) {
  // Declared before the first return so that it runs on each way out, and after the write itself:
  // a copy taken while the write was under way is dropped too.
  const ForgetHeldFileAtEnd forget{fd_};
  // Number count_ + 1 appends a record; anything higher would leave a gap in the file.
  if (n == 0 || n > count_ + 1) return unexpected(error(Kind::OutOfRange));
  if (bytes.size() != record_length_) return unexpected(error(Kind::OutOfRange));
  const auto offset = static_cast<off_t>((n - 1) * record_length_);
  if (!write_fully(fd_, bytes.data(), bytes.size(), offset)) {
    // Saved first, because ftruncate may overwrite errno.
    const int err = errno;
    // A partly appended record would break the length rule for every later reader: cut it off.
    if (n == count_ + 1 && ::ftruncate(fd_, offset) != 0) { /* the error below is what matters */ }
    return unexpected(error(Kind::WriteFailed, err));
  }
  // The count grows only once the appended record is completely written.
  if (n == count_ + 1) ++count_;
  return Ok{};
}

// Works from the file size alone, without opening the file or reading a record.
Expected<std::size_t, RecordFileError> record_count(const std::filesystem::path& asked, std::size_t record_length) {
  const std::filesystem::path path = file_as_it_stands(asked);
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  // A missing file counts as holding no records, as it does in read_all_records.
  if (!std::filesystem::exists(status)) return std::size_t{0};
  if (!std::filesystem::is_regular_file(status))
    return unexpected(make_error(Kind::OpenFailed, path, record_length, EISDIR));
  const auto length = std::filesystem::file_size(path, ec);
  if (ec) return unexpected(make_error(Kind::OpenFailed, path, record_length, ec.value()));
  if (record_length == 0 || length % record_length != 0)
    return unexpected(make_error(Kind::LengthMismatch, path, record_length, 0, length));
  return static_cast<std::size_t>(length / record_length);
}

Expected<std::vector<std::vector<char>>, RecordFileError> read_all_records(const std::filesystem::path& asked,
                                                                          std::size_t record_length) {
  const std::filesystem::path path = file_as_it_stands(asked);
  if (detail::HeldFile held; detail::held_file(path, held)) return split_records(held, path, record_length);
  auto file = RecordFile::open(path, record_length, RecordFile::Mode::ReadOnly);
  if (!file) {
    // Opening reports a missing file as an error; here it becomes an empty list, matching what
    // split_records gives for a held one.
    if (file.error().kind == Kind::NotFound) return std::vector<std::vector<char>>{};
    return unexpected(file.error());
  }
  std::vector<std::vector<char>> out;
  out.reserve(file->count());
  for (std::size_t n = 1; n <= file->count(); ++n) {
    auto rec = file->read(n);
    // One unreadable record fails the whole call; the records read so far are not returned.
    if (!rec) return unexpected(rec.error());
    out.push_back(std::move(*rec));
  }
  return out;
}

// Like read_all_records, but a file that ends inside a record still gives the complete records
// before that point.
Expected<std::vector<std::vector<char>>, RecordFileError> read_whole_records(const std::filesystem::path& asked,
                                                                            std::size_t record_length) {
  const std::filesystem::path path = file_as_it_stands(asked);
  if (detail::HeldFile held; detail::held_file(path, held)) return split_records(held, path, record_length, true);
  auto all = read_all_records(path, record_length);
  // Only a length mismatch goes on to the second attempt. A record length of 0 reports the same
  // kind, but gives nothing to split by.
  if (all || all.error().kind != Kind::LengthMismatch || record_length == 0) return all;
  // Cut off inside its last record: the file's bytes split as a held file's are, the tail left out.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return unexpected(make_error(Kind::OpenFailed, path, record_length, errno));
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    const int err = errno;
    ::close(fd);
    return unexpected(make_error(Kind::OpenFailed, path, record_length, err));
  }
  auto bytes = std::make_shared<std::vector<char>>(static_cast<std::size_t>(st.st_size));
  // Reaching the end of the file early does not set errno, so it is cleared here; if it is still 0
  // after a failed read, EIO is reported instead.
  errno = 0;
  const bool complete = read_fully(fd, bytes->data(), bytes->size(), 0);
  const int err = errno != 0 ? errno : EIO;
  ::close(fd);
  if (!complete) return unexpected(make_error(Kind::ReadFailed, path, record_length, err));
  return split_records(detail::HeldFile{true, std::move(bytes)}, path, record_length, true);
}

namespace {

// Appends to the file name, so "x.F1" becomes "x.F1.~new" in the same folder. rename works only
// within one file system, which the shared folder provides for.
std::filesystem::path records_aside_path(const std::filesystem::path& path) {
  std::filesystem::path temp = path;
  temp += ".~new";
  return temp;
}

}  // namespace

// First half of a replacement: the records are written beside the file, and the file itself stays
// untouched until put_records_in_place. On failure the new file is removed.
Expected<Ok, RecordFileError> write_records_aside(const std::filesystem::path& asked, std::size_t record_length,
                                                  std::span<const std::span<const char>> records) {
  const std::filesystem::path path = file_as_it_stands(asked);
  const std::filesystem::path temp = records_aside_path(path);
  // O_TRUNC empties a file left over from an earlier attempt, whose longer content would otherwise
  // remain behind the new records.
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return unexpected(make_error(Kind::OpenFailed, path, record_length, errno));
  off_t offset = 0;
  for (const auto& rec : records) {
    if (rec.size() != record_length || !write_fully(fd, rec.data(), rec.size(), offset)) {
      // A record of the wrong length fails without any system call, so there is no errno to report
      // and EINVAL stands in.
      const int err = rec.size() != record_length ? EINVAL : errno;
      ::close(fd);
      ::unlink(temp.c_str());
      return unexpected(make_error(Kind::WriteFailed, path, record_length, err));
    }
    offset += static_cast<off_t>(rec.size());
  }
  // The data must reach the disk before the rename; otherwise a crash could leave the real name
  // pointing at incomplete content.
  const bool synced = ::fsync(fd) == 0;
  // Closed even when the sync failed, so the descriptor does not leak.
  const bool closed = ::close(fd) == 0;
  if (!synced || !closed) {
    const int err = errno;
    ::unlink(temp.c_str());
    return unexpected(make_error(Kind::WriteFailed, path, record_length, err));
  }
  return Ok{};
}

// The replacement is a newly created file with its own mode; without this step a rename would lose
// the permissions set on the old one. When there is no old file, nothing is changed.
void keep_permissions(const std::filesystem::path& replaced, const std::filesystem::path& replacement) {
  std::error_code ec;
  const auto status = std::filesystem::status(replaced, ec);
  if (ec || !std::filesystem::is_regular_file(status)) return;
  std::filesystem::permissions(replacement, status.permissions(), ec);  // a failure leaves the umask's mode
}

// Second half of a replacement: expects the file that write_records_aside left for the same path,
// and removes it if the rename fails.
Expected<Ok, RecordFileError> put_records_in_place(const std::filesystem::path& asked, std::size_t record_length) {
  const std::filesystem::path path = file_as_it_stands(asked);
  const std::filesystem::path temp = records_aside_path(path);
  // Has to come before the rename, after which the old file's mode can no longer be read from this
  // path.
  keep_permissions(path, temp);
  // rename swaps the name in one step, so whoever opens the path finds either the old records or
  // the new ones, not a mixture.
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    return unexpected(make_error(Kind::WriteFailed, path, record_length, err));
  }
  detail::forget_held_path(path);  // a new inode, which the next read would notice anyway
  return Ok{};
}

Expected<Ok, RecordFileError> write_all_records(const std::filesystem::path& path, std::size_t record_length,
                                                std::span<const std::span<const char>> records) {
  // When writing aside fails, the second step is skipped and the existing file keeps its records.
  if (auto aside = write_records_aside(path, record_length, records); !aside) return aside;
  return put_records_in_place(path, record_length);
}

}  // namespace common::records
