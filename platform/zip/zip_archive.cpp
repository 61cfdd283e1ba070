// zip_archive.cpp: ZipArchive over libzip.
#include "platform/zip/zip_archive.h"

#include <fstream>
#include <system_error>
#include <utility>
#include <zip.h>

namespace platform::zip {
namespace {

ZipError error_from(zip_error_t* e) {
  return ZipError{zip_error_code_zip(e), zip_error_strerror(e)};
}

// The end-of-central-directory record of an archive without entries.
bool write_empty_archive(const std::filesystem::path& path) {
  static constexpr char empty_archive[22] = {'P', 'K', 5, 6};
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(empty_archive, sizeof empty_archive);
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

std::optional<ZipArchive> ZipArchive::open(const std::filesystem::path& path, int flags, ZipError& error) {
  int code = 0;
  ::zip* handle = zip_open(path.c_str(), flags, &code);
  if (handle == nullptr) {
    zip_error_t e;
    zip_error_init_with_code(&e, code);
    error = error_from(&e);
    zip_error_fini(&e);
    return std::nullopt;
  }
  error = {};
  return ZipArchive(handle, path);
}

std::optional<ZipArchive> ZipArchive::create(const std::filesystem::path& path, ZipError& error) {
  return open(path, ZIP_CREATE | ZIP_TRUNCATE, error);
}

std::optional<ZipArchive> ZipArchive::open_for_adding(const std::filesystem::path& path, ZipError& error) {
  return open(path, ZIP_CREATE, error);
}

ZipArchive::ZipArchive(ZipArchive&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), path_(std::move(other.path_)), error_(std::move(other.error_)) {}

ZipArchive& ZipArchive::operator=(ZipArchive&& other) noexcept {
  if (this != &other) {
    if (handle_ != nullptr) zip_discard(handle_);
    handle_ = std::exchange(other.handle_, nullptr);
    path_ = std::move(other.path_);
    error_ = std::move(other.error_);
  }
  return *this;
}

ZipArchive::~ZipArchive() {
  if (handle_ != nullptr) zip_discard(handle_);
}

void ZipArchive::take_error() { error_ = error_from(zip_get_error(handle_)); }

bool ZipArchive::add_file(const std::filesystem::path& source, std::string_view name) {
  if (handle_ == nullptr) return false;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(source, ec)) {
    error_ = ZipError{ZIP_ER_NOENT, "No such file"};
    return false;
  }
  zip_error_t e;
  zip_error_init(&e);
  zip_source_t* data = zip_source_file_create(source.c_str(), 0, -1, &e);
  if (data == nullptr) {
    error_ = error_from(&e);
    zip_error_fini(&e);
    return false;
  }
  zip_error_fini(&e);
  const std::string entry_name(name);
  if (zip_file_add(handle_, entry_name.c_str(), data, ZIP_FL_ENC_UTF_8) < 0) {
    take_error();
    zip_source_free(data);
    return false;
  }
  return true;
}

int ZipArchive::entry_count() const {
  return handle_ == nullptr ? 0 : static_cast<int>(zip_get_num_entries(handle_, 0));
}

bool ZipArchive::close() {
  if (handle_ == nullptr) return false;
  const bool empty = entry_count() == 0;
  if (zip_close(handle_) != 0) {
    take_error();
    zip_discard(handle_);
    handle_ = nullptr;
    return false;
  }
  handle_ = nullptr;
  // The library leaves no file for an archive without entries.
  if (empty && !write_empty_archive(path_)) {
    error_ = ZipError{ZIP_ER_WRITE, "Write error"};
    return false;
  }
  return true;
}

}  // namespace platform::zip
