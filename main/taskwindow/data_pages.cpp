// data_pages.cpp: one opening of a data page: the task file checked and created when absent, its
// working copy taken before the page and compared byte for byte after it, the outputs deleted when the
// data changed, then the tree and the output status refreshed.
#include "main/taskwindow/data_pages.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "common/file_paths.h"
#include "common/string_table.h"
#include "main/shell/calculation_outputs.h"
#include "main/taskstore/record_length_checks.h"
#include "main/taskwindow/mdichild_hestu.h"
#include "main/taskwindow/output_status.h"

namespace taskwindow {
namespace {

namespace fs = std::filesystem;

// stem + "_dt1.tst": the task base without its closing dot.
fs::path WorkingCopyPath(const std::string& base) {
  return fs::path(base.substr(0, base.empty() ? 0 : base.size() - 1) + "_dt1.tst");
}

// Creates the task file when it is absent; false when it can be neither opened nor created.
bool OpenOrCreate(const fs::path& path) {
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary | std::ios::app);
  return file.is_open();
}

// True when the working copy shows a change of the task file; the copy is removed.
bool TaskFileChanged(const fs::path& task_file, const fs::path& copy) {
  const bool changed = !common::FilesAreEqual(task_file, copy, true);
  std::error_code ignored;
  fs::remove(copy, ignored);
  return changed;
}

}  // namespace

bool DataPages::Show(MDIchildHestu& window, const DataPageTarget& target) const {
  const auto page = pages_.find(target.kind);
  if (page == pages_.end() || !page->second) return false;
  return page->second(window, target);
}

bool OpenDataPage(MDIchildHestu& window, const DataPages& pages, const DataPageTarget& target) {
  auto& ctx = window.context();
  vbf::Host& host = ctx.host();
  const std::string base = window.taskBase();
  const fs::path task_file = base + "DT1";
  if (!taskstore::CheckDT1Format(host, task_file.string())) {
    host.msgBox(common::str(17570), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, common::str(28));
    return false;
  }
  const bool check_changes = ctx.shell.options.DataChangeCheck;
  const fs::path copy = WorkingCopyPath(base);
  std::error_code copy_error;
  if (check_changes && fs::exists(task_file)) {
    fs::copy_file(task_file, copy, fs::copy_options::overwrite_existing, copy_error);
  }
  if (!OpenOrCreate(task_file)) {
    host.beep();
    host.msgBox(common::str(1094), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, common::str(28));
    return true;
  }
  bool modified = pages.Show(window, target);
  if (check_changes) {
    if (fs::exists(copy)) modified = TaskFileChanged(task_file, copy) || modified;
    if (modified) {
      const int zones = std::atoi(window.PZ.caption().c_str());
      (void)shell::DeleteCalculationOutputs(host, base, zones);
    }
  }
  window.BuildTaskTree();
  ShowOutputStatus(ctx.main.Status, base);
  return false;
}

}  // namespace taskwindow
