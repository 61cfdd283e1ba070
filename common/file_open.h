// file_open.h: the three file openers of the main program. Each opens a file, and on a file error shows
// the file-error prompt (file_error.h) and repeats the opening while the user chooses Retry. An opener
// that gives up returns nullopt and has left nothing open: the caller stops its own work quietly (the
// user has already seen the message, or none was due). Open files close when their object goes away.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/records/record_file.h"
#include "platform/host/host.h"

namespace common {

// A text file open for reading: 8-bit lines ended by CR LF (a lone LF is accepted too).
class TextInputFile {
 public:
  // The next line without its line end; nullopt at the end of the file or on a read error.
  [[nodiscard]] std::optional<std::string> ReadLine();
  // The rest of the file as it stands.
  [[nodiscard]] std::optional<std::string> ReadAll();
  bool AtEnd();
  bool HadError() const { return error_; }

  // End of public API.
  explicit TextInputFile(std::FILE* f) : file_(f, &std::fclose) {}

 private:
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
  bool error_ = false;
};

// A text file open for writing (created or emptied).
class TextOutputFile {
 public:
  void Write(std::string_view text);
  // Writes the text followed by CR LF.
  void WriteLine(std::string_view text);
  // Flushes and closes; false when any write or the close failed (a full disk, for example).
  [[nodiscard]] bool Close();

  // End of public API.
  explicit TextOutputFile(std::FILE* f) : file_(f, &std::fclose) {}

 private:
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
  bool error_ = false;
};

// An existing text file for reading. A missing file gives nullopt without any message.
[[nodiscard]] std::optional<TextInputFile> OpenInputFile(vbf::Host& host, const std::filesystem::path& path);

// Creates or empties a text file for writing.
[[nodiscard]] std::optional<TextOutputFile> OpenOutputFile(vbf::Host& host, const std::filesystem::path& path);

// A fixed-record file for reading and writing with that record length; a missing file is created
// empty. A file whose length is not a multiple of the record length is refused without a message:
// callers check the length first (record_length_checks.h in main/taskstore). A page that only reads
// asks for ReadOnly, so that a file it may not write is still read; a missing file is then a file error.
[[nodiscard]] std::optional<records::RecordFile> OpenRandomFile(
    vbf::Host& host, const std::filesystem::path& path, std::size_t record_length,
    records::RecordFile::Mode mode = records::RecordFile::Mode::ReadWrite);

namespace detail {
// One opening attempt: the opened object, or the errno of the failure.
template <class T>
struct Attempt {
  std::optional<T> opened;
  int err = 0;
};

// Repeats `attempt` while it fails and the prompt answers Retry.
template <class T, class F>
std::optional<T> OpenWithPrompt(vbf::Host& host, const std::filesystem::path& path, F attempt);
}  // namespace detail

}  // namespace common

#include "common/file_error.h"

namespace common::detail {

template <class T, class F>
std::optional<T> OpenWithPrompt(vbf::Host& host, const std::filesystem::path& path, F attempt) {
  for (;;) {
    Attempt<T> a = attempt();
    if (a.opened) return std::move(a.opened);
    if (FileErrorPrompt(host, FileErrorCodeFromErrno(a.err, path)) != FileErrorAction::Retry) return std::nullopt;
  }
}

}  // namespace common::detail
