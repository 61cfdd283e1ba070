/*
 * Calls the caller's write in a loop, turning the errno of a failure into a code whose prompt
 * decides between another attempt and giving up; errno is cleared first so no older error is
 * reported.
 */
#include "graphics/output/chart_file.h"

#include <cerrno>

#include "common/file_error.h"
#include "common/string_table.h"

namespace graphics {

bool WriteChartFile(vbf::Host& host, const std::string& path, const std::function<bool()>& write) {
  for (;;) {
    errno = 0;
    if (write()) return true;
    const int code = common::FileErrorCodeFromErrno(errno, path);
    const common::FileErrorAction action = common::FileErrorPrompt(host, code);
    if (action == common::FileErrorAction::Retry) continue;  // a device that was not ready, now again
    if (action == common::FileErrorAction::NotAFileError) common::ShowWarning(host, path + common::str(85), "");
    return false;
  }
}

}  // namespace graphics
