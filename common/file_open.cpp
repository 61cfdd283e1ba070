/*
 * Opens files for reading, writing or fixed-length records, and tries again when the user asks for
 * it. Each opener wraps one try in a lambda that yields the opened object or an errno;
 * OpenWithPrompt turns the errno into a file-error code, shows the prompt and reruns the lambda on
 * Retry. Later stream errors raise no prompt: they are kept in error_.
 */
#include "common/file_open.h"

#include <cerrno>

namespace common {
namespace {

detail::Attempt<std::FILE*> open_stdio(const std::filesystem::path& path, const char* mode) {
  if (path.empty()) return {std::nullopt, ENOENT};
  // Cleared so that a stale value cannot choose the prompt; a failure that sets no errno counts as
  // EIO.
  errno = 0;
  std::FILE* f = std::fopen(path.c_str(), mode);
  if (f == nullptr) return {std::nullopt, errno == 0 ? EIO : errno};
  return {f, 0};
}

}  // namespace

std::optional<std::string> TextInputFile::ReadLine() {
  std::string line;
  int c = 0;
  bool any = false;
  while ((c = std::fgetc(file_.get())) != EOF) {
    any = true;
    if (c == '\n') break;
    line.push_back(static_cast<char>(c));
  }
  if (std::ferror(file_.get())) error_ = true;
  // Tells an empty line from the end: "a\r\n\r\n" gives "a", then "", then nullopt. Last bytes
  // without an LF still make a line.
  if (!any) return std::nullopt;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

std::optional<std::string> TextInputFile::ReadAll() {
  std::string text;
  char buf[65536];
  std::size_t n = 0;
  while ((n = std::fread(buf, 1, sizeof buf, file_.get())) > 0) text.append(buf, n);
  if (std::ferror(file_.get())) {
    error_ = true;
    return std::nullopt;
  }
  return text;
}

bool TextInputFile::AtEnd() {
  const int c = std::fgetc(file_.get());
  if (c == EOF) return true;
  std::ungetc(c, file_.get());
  return false;
}

void TextOutputFile::Write(std::string_view text) {
  if (!file_) return;
  if (std::fwrite(text.data(), 1, text.size(), file_.get()) != text.size()) error_ = true;
}

void TextOutputFile::WriteLine(std::string_view text) {
  Write(text);
  Write("\r\n");
}

bool TextOutputFile::Close() {
  if (!file_) return !error_;
  const bool flushed = std::fflush(file_.get()) == 0;
  // release() takes the stream from the unique_ptr, whose deleter would otherwise close it again.
  // fclose runs even when the flush failed.
  const bool closed = std::fclose(file_.release()) == 0;
  return flushed && closed && !error_;
}

std::optional<TextInputFile> OpenInputFile(vbf::Host& host, const std::filesystem::path& path) {
  return detail::OpenWithPrompt<TextInputFile>(host, path, [&]() -> detail::Attempt<TextInputFile> {
    std::error_code ec;
    // On Linux fopen with "rb" accepts a folder and only the reading fails, so it is caught here.
    // EISDIR becomes code 75, which has no prompt.
    if (std::filesystem::is_directory(path, ec)) return {std::nullopt, EISDIR};
    auto a = open_stdio(path, "rb");
    if (!a.opened) return {std::nullopt, a.err};
    return {TextInputFile(*a.opened), 0};
  });
}

std::optional<TextOutputFile> OpenOutputFile(vbf::Host& host, const std::filesystem::path& path) {
  return detail::OpenWithPrompt<TextOutputFile>(host, path, [&]() -> detail::Attempt<TextOutputFile> {
    auto a = open_stdio(path, "wb");
    if (!a.opened) return {std::nullopt, a.err};
    return {TextOutputFile(*a.opened), 0};
  });
}

std::optional<records::RecordFile> OpenRandomFile(vbf::Host& host, const std::filesystem::path& path,
                                                  std::size_t record_length, records::RecordFile::Mode mode) {
  using records::RecordFile;
  using Kind = records::RecordFileError::Kind;
  return detail::OpenWithPrompt<RecordFile>(host, path, [&]() -> detail::Attempt<RecordFile> {
    if (path.empty()) return {std::nullopt, ENOENT};
    auto r = RecordFile::open(path, record_length, mode);
    if (r) return {std::move(*r), 0};
    if (r.error().kind == Kind::LengthMismatch) {
      return {std::nullopt, 0};  // not a file error: give up without a prompt
    }
    // A 0 would map to code 75 and stay silent like the length mismatch above, so an unknown cause
    // is passed on as EIO, which is prompted.
    return {std::nullopt, r.error().sys_errno == 0 ? EIO : r.error().sys_errno};
  });
}

}  // namespace common
