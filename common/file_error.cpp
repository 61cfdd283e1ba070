#include "common/file_error.h"

#include <cerrno>
#include <string>
#include <system_error>

#include "common/string_table.h"

namespace common {
namespace {

struct PromptRow {
  int code;
  int text_id;
  vbf::MsgButtons buttons;
};

// Code -> text of the prompt. Disk full (61) shares the text of the device input/output error, which
// the system already words as "disk full", so a full disk is never a silent failure. A missing file (53)
// has no prompt on purpose: the openers treat a missing input as "nothing there yet" and stay silent.
// Nor has the path/file access error (75), the code of every other failure: its callers say what
// failed in their own words.
constexpr PromptRow kPrompts[] = {
    {file_error::kBadFileNameOrNumber, 71, vbf::MsgButtons::OK},
    {file_error::kBadFileName, 71, vbf::MsgButtons::OK},
    {file_error::kBadFileMode, 73, vbf::MsgButtons::OK},
    {file_error::kFileAlreadyOpen, 74, vbf::MsgButtons::OK},
    {file_error::kDeviceIoError, 70, vbf::MsgButtons::OK},
    {file_error::kDiskFull, 70, vbf::MsgButtons::OK},
    {file_error::kReadPastEnd, 75, vbf::MsgButtons::OK},
    {file_error::kDeviceUnavailable, 68, vbf::MsgButtons::RetryCancel},
    {file_error::kDiskNotReady, 69, vbf::MsgButtons::OK},
    {file_error::kPathNotFound, 72, vbf::MsgButtons::OK},
    {file_error::kPermissionDenied, 39690, vbf::MsgButtons::OK},
    {file_error::kTooManyFiles, 39691, vbf::MsgButtons::OK},
};

bool parent_missing(const std::filesystem::path& path) {
  const auto parent = path.parent_path();
  if (parent.empty()) return false;
  std::error_code ec;
  return !std::filesystem::is_directory(parent, ec);
}

}  // namespace

int FileErrorCodeFromErrno(int err, const std::filesystem::path& path) {
  namespace fe = file_error;
  if (path.empty()) return fe::kBadFileNameOrNumber;
  switch (err) {
    case ENOENT: return parent_missing(path) ? fe::kPathNotFound : fe::kFileNotFound;
    case ENOTDIR: return fe::kPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS: return fe::kPermissionDenied;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
      return fe::kDiskFull;
    case EBUSY:
    case ETXTBSY:
    case EWOULDBLOCK: return fe::kFileAlreadyOpen;
    case EIO: return fe::kDeviceIoError;
    case ENXIO:
    case ENODEV:
#ifdef ENOMEDIUM
    case ENOMEDIUM:
#endif
      return fe::kDeviceUnavailable;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ: return fe::kBadFileName;
    case EMFILE:
    case ENFILE: return fe::kTooManyFiles;
    case EISDIR:
    case ELOOP:
    default: return fe::kPathFileAccessError;
  }
}

FileErrorAction FileErrorPrompt(vbf::Host& host, int code) {
  for (const auto& row : kPrompts) {
    if (row.code != code) continue;
    const auto pressed = host.msgBox(str(row.text_id), row.buttons, vbf::MsgIcon::Exclamation, str(28));
    return pressed == vbf::MsgResult::Retry ? FileErrorAction::Retry : FileErrorAction::GiveUp;
  }
  return FileErrorAction::NotAFileError;
}

std::string FileErrorText(int code) {
  for (const PromptRow& row : kPrompts)
    if (row.code == code) return str(row.text_id);
  return {};
}

void ShowWarning(vbf::Host& host, std::string_view message, std::string_view detail) {
  host.beep();
  std::string text(message);
  text += "\r\n";
  text += detail;
  host.msgBox(text, vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, str(28));
}

}  // namespace common
