// zip_archive.h: writing ZIP archives (a task packed into one file): start an archive, add files
// under a name of their own, write it. Entries are deflated and named in UTF-8.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

struct zip;

namespace platform::zip {

// The archive library's error number and description, for the "Chyba: " message of the caller.
struct ZipError {
  int code = 0;
  std::string message;
};

class ZipArchive {
 public:
  // A new, empty archive that replaces any file at the path when it is written.
  [[nodiscard]] static std::optional<ZipArchive> create(const std::filesystem::path& path, ZipError& error);
  // An existing archive to add entries to (a new one when there is no file).
  [[nodiscard]] static std::optional<ZipArchive> open_for_adding(const std::filesystem::path& path,
                                                                 ZipError& error);

  ZipArchive(ZipArchive&& other) noexcept;
  ZipArchive& operator=(ZipArchive&& other) noexcept;
  ZipArchive(const ZipArchive&) = delete;
  ZipArchive& operator=(const ZipArchive&) = delete;
  ~ZipArchive();  // an archive not written by close() is discarded: the file stays as it was

  // Adds an ordinary file as the entry name (e.g. its file name, for the archive's top level). The
  // file is read when the archive is written. False for a missing source, a name already in the
  // archive or an archive already closed.
  [[nodiscard]] bool add_file(const std::filesystem::path& source, std::string_view name);

  // Entries, those added since opening included.
  int entry_count() const;

  // Writes the archive (an archive without entries is written as the 22-byte empty archive).
  [[nodiscard]] bool close();

  const ZipError& last_error() const { return error_; }

 private:
  ZipArchive(::zip* handle, std::filesystem::path path) : handle_(handle), path_(std::move(path)) {}
  static std::optional<ZipArchive> open(const std::filesystem::path& path, int flags, ZipError& error);
  void take_error();

  ::zip* handle_ = nullptr;
  std::filesystem::path path_;
  ZipError error_;
};

}  // namespace platform::zip
