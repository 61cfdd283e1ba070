// output_status.cpp: dates of the task's data, protocol and results in the status bar.
#include "main/taskwindow/output_status.h"

#include <locale.h>
#include <sys/stat.h>

#include <ctime>

#include "common/document_date.h"
#include "common/file_name_lookup.h"
#include "common/file_paths.h"
#include "common/string_table.h"
#include "common/task_files.h"

namespace taskwindow {
namespace {

constexpr const char* kPanels[] = {"PNLDATA", "PNLVYPOCET", "PNLGRAF"};

// The time in the user's short date format (LC_TIME of the environment), ", " and hours:minutes.
std::string ShortDateTime(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char time[32] = {};
  std::strftime(time, sizeof time, "%H:%M", &local);
  locale_t user = newlocale(LC_TIME_MASK, "", static_cast<locale_t>(nullptr));
  if (!user) return common::ShortDateText(local) + ", " + time;
  char date[128] = {};
  strftime_l(date, sizeof date, "%x", &local, user);
  freelocale(user);
  return std::string(date) + ", " + time;
}

}  // namespace

std::string FileStatusText(const std::filesystem::path& path, const std::string& prefix, const std::string& missing) {
  // The calculation module and the pages write these names in either letter case.
  const auto found = common::FindFileIgnoringCase(path);
  struct stat info {};
  if (!found || common::FileSize(*found) < 1 || ::stat(found->c_str(), &info) != 0) return missing;
  return prefix + ShortDateTime(info.st_mtime);
}

void ShowOutputStatus(vbf::StatusBar& status, const std::string& task_base) {
  using common::str;
  using common::TaskFile;
  using common::TaskFilePath;
  status.panel("PNLDATA").text = FileStatusText(TaskFilePath(task_base, TaskFile::kRecord), str(313), str(314));
  status.panel("PNLVYPOCET").text = FileStatusText(TaskFilePath(task_base, TaskFile::kProtocol), str(315), str(316));
  status.panel("PNLGRAF").text = FileStatusText(TaskFilePath(task_base, TaskFile::kResults), str(317), str(318));
  status.panel("PNLDATA").toolTipText = str(15099);
  status.panel("PNLVYPOCET").toolTipText = str(15100);
  status.panel("PNLGRAF").toolTipText = str(15101);
}

void ClearOutputStatus(vbf::StatusBar& status) {
  for (const char* key : kPanels) status.panel(key).text.clear();
  for (const char* key : kPanels) status.panel(key).toolTipText.clear();
}

}  // namespace taskwindow
