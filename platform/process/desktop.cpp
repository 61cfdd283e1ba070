// desktop.cpp: the desktop's opener and the temporary folder.
#include <cstdlib>
#include <system_error>

#include "platform/process/process.h"

namespace platform::process {

bool open_document(std::string_view document_or_url, const std::string& opener) {
  if (document_or_url.empty()) return false;
  std::string target(document_or_url);
  if (target.front() == '-') target = "./" + target;
  // The target is a single argument, so a path with blanks reaches the opener in one piece.
  return start({opener, target});
}

std::filesystem::path temp_folder() {
  std::error_code ec;
  std::filesystem::path folder = std::filesystem::temp_directory_path(ec);
  // Both calls report through ec, so a missing folder leads to /tmp and not to an exception.
  if (ec || !std::filesystem::is_directory(folder, ec)) return "/tmp";
  return folder;
}

}  // namespace platform::process
