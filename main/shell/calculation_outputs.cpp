#include "main/shell/calculation_outputs.h"

#include <array>
#include <string_view>

#include "common/string_table.h"
#include "common/file_name_lookup.h"
#include "main/taskstore/task_naming.h"
#include "platform/csv/file_cut.h"

namespace shell {
namespace {

constexpr std::array<std::string_view, 8> kBaseOutputs = {"out", "exm", "pd1", "pd2", "pd3", "pd4", "pd5", "pd6"};

constexpr std::array<std::string_view, 13> kStemOutputs = {
    "_PlaceneEnergie.out",    "_REFERENCE.out",          "_HodinovyVypocetFV.out",       "_HodinovyVypocetFV.csv",
    "_DataProENEX.xml",       "_Konstrukce.out",         "_HodinovyVypocetSK.out",       "_HodinovyVypocetSK.csv",
    "_Okna.out",              "_LOP.out",                "_TZB.out",                     "_ProfilyUzivani.out",
    "_HodinovaData_CelaBudova.csv",
};

void DeleteOutputFiles(const std::string& task_base, const std::string& task_stem) {
  for (std::string_view suffix : kBaseOutputs) common::DeleteFileIgnoringCase(task_base + std::string(suffix));
  for (std::string_view suffix : kStemOutputs) common::DeleteFileIgnoringCase(task_stem + std::string(suffix));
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
