// file_error.h: the system's file-error codes, the mapping of platform errors (errno) onto them, and
// the one file-error prompt that every file opener and error handler shares. The openers themselves
// are in file_open.h, the path tests in file_paths.h.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/host/host.h"

namespace common {

// The file-error codes the system knows.
namespace file_error {
inline constexpr int kBadFileNameOrNumber = 52;
inline constexpr int kFileNotFound = 53;
inline constexpr int kBadFileMode = 54;
inline constexpr int kFileAlreadyOpen = 55;
inline constexpr int kDeviceIoError = 57;
inline constexpr int kDiskFull = 61;
inline constexpr int kReadPastEnd = 62;
inline constexpr int kBadFileName = 64;
inline constexpr int kTooManyFiles = 67;
inline constexpr int kDeviceUnavailable = 68;
inline constexpr int kPermissionDenied = 70;
inline constexpr int kDiskNotReady = 71;
inline constexpr int kPathFileAccessError = 75;
inline constexpr int kPathNotFound = 76;
}  // namespace file_error

// What the caller does after the prompt: repeat the failing step, give up, or the code is not one of
// the file errors handled here.
enum class FileErrorAction { Retry = 0, GiveUp = 2, NotAFileError = 3 };

// The file-error code of a failed open of `path` with errno `err`. A missing entry is "path not found"
// when its folder is missing too, else "file not found".
int FileErrorCodeFromErrno(int err, const std::filesystem::path& path);

// Shows the message of the code (title text 28, exclamation icon) and returns what the user chose.
// Codes without a message show nothing and give NotAFileError.
FileErrorAction FileErrorPrompt(vbf::Host& host, int code);

// The message text of the code (as the prompt shows it), empty for codes without one.
std::string FileErrorText(int code);

// Beeps and shows message + CR LF + detail in a warning box titled text 28 with an OK button.
void ShowWarning(vbf::Host& host, std::string_view message, std::string_view detail);

}  // namespace common
