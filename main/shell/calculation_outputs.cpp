#include "main/shell/calculation_outputs.h"

#include <array>
#include <string_view>

#include "common/string_table.h"
#include "common/file_name_lookup.h"
#include "common/records/zone_file_name.h"
#include "main/taskstore/task_naming.h"
#include "platform/csv/file_cut.h"

namespace shell {
namespace {

void DeleteOutputFiles(const std::string& task_base, const std::string& task_stem) {
  for (std::string_view suffix : common::records::kRunOutputBaseSuffixes)
    common::DeleteFileIgnoringCase(task_base + std::string(suffix));
  for (std::string_view suffix : common::records::kRunOutputStemSuffixes)
    common::DeleteFileIgnoringCase(task_stem + std::string(suffix));
}

// Keeps the column-name line and the input block: the file is cut after them in one step, and only the
// input block is read. Only more than one row beyond the input block counts as appended results; a file
// without them is left as it is.
bool TrimHourlyZoneFile(const std::filesystem::path& path) {
  return platform::csv::CutFileAfterRows(path, ';', /*has_column_names=*/true, kHourlyZoneInputRows,
                                         /*least_dropped=*/2) != platform::csv::FileCut::failed;
}

void ReportHourlyFileFailure(vbf::Host& host) {
  host.beep();
  host.msgBox(common::str(19666), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, common::str(28));
}

}  // namespace

bool DeleteCalculationOutputs(vbf::Host& host, const std::string& task_base, int zone_count) {
  const std::string task_stem = taskstore::StemFromBase(task_base);
  DeleteOutputFiles(task_base, task_stem);

  for (int zone = 1; zone <= zone_count; ++zone) {
    const auto path = common::FindFileIgnoringCase(taskstore::HourlyZoneFilePath(task_stem, zone));
    if (!path) continue;
    if (!TrimHourlyZoneFile(*path)) {
      ReportHourlyFileFailure(host);
      return false;
    }
    host.doEventsWithoutInput();  // the windows repaint between zones of a large task
  }
  return true;
}

}  // namespace shell
