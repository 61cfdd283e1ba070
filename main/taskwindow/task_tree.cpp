// task_tree.cpp: the tree of the task's contents, rebuilt as a whole: the task-wide branch, the
// types and zones read from the task's record files, and the results branch of the last calculation,
// which also sets the results panel.
#include "common/file_name_lookup.h"
#include "common/records/record_file.h"
#include "common/records/task_record.h"
#include "common/string_table.h"
#include "main/taskstore/record_length_checks.h"
#include "main/taskwindow/data_pages.h"
#include "main/taskwindow/mdichild_hestu.h"
#include "main/taskwindow/task_tree_branches.h"
#include "main/taskwindow/task_tree_results.h"

namespace taskwindow {
namespace {

struct Switches {
  bool data = false, results = false, breakdown = false;
};

Switches SwitchesOf(TreeExpand mode) {
  switch (mode) {
    case TreeExpand::All: return {true, true, true};
    case TreeExpand::InputData: return {true, false, false};
    case TreeExpand::Results: return {false, true, true};
    case TreeExpand::Collapsed: return {false, false, false};
    case TreeExpand::Activation: return {true, true, false};
  }
  return {};
}

void AddMissingTaskNotice(vbf::TreeView& tree) {
  tree.add("", "D", common::str(6511), "7");
  tree.add("", "D1", common::str(6515), "7");
  tree.add("D1", "D2", common::str(6512), "7");
  tree.add("D1", "D3", common::str(6513), "8");
  tree.ensureVisible(tree.add("D1", "D4", common::str(6514), "8"));
}

// The task-wide branch shown opened and closed again unless the data switch is on.
void FinalExpansion(vbf::TreeView& tree, bool data) {
  if (vbf::Node* d = tree.findNode("D")) d->expanded = data;
}

}  // namespace

void MDIchildHestu::BuildTaskTree() {
  TreeView1.clear();
  const Switches on = SwitchesOf(TreeExpandMode);
  const std::string base = taskBase();
  vbf::Host& host = ctx_.host();
  const auto task_file = common::FindFileIgnoringCase(base + "DT1");
  // A task file that is missing (not entered yet) or of a wrong length (warned of by its check) shows
  // the possible causes.
  if (!task_file || !taskstore::CheckDT1Format(host, task_file->string())) {
    AddMissingTaskNotice(TreeView1);
    ShowHeldResultsPanel();
    FinalExpansion(TreeView1, on.data);
    return;
  }
  const auto records = common::records::read_records<common::records::TaskRecordLayout>(*task_file);
  if (!records) return ReportFileNotOpened(host);
  TreeView1.add("", "D", common::str(6507), "2").bold = true;
  // A task file of no record (its length passes the check) has no task data to show: the tree says the
  // further data are missing instead of listing zones under a task it could not read.
  if (records->empty()) {
    AddMissingZonesNotice(TreeView1);
    ShowHeldResultsPanel();
    return;
  }
  const common::records::TaskRecord& task = records->front();
  const int16_t calculation_type = task.i16("TypVypoctu");
  heldRequirementChoice_ = task.i16("Pozadavek");
  if (AddTaskWideNodes(TreeView1, host, base, calculation_type, on.data) == BranchOutcome::FileNotOpened) return;
  switch (AddZoneBranches(TreeView1, host, base, on.data, ctx_.shell.decimalSeparator())) {
    case BranchOutcome::FileNotOpened: return;
    case BranchOutcome::ZonesUnreadable:
      // Without its zones the task has no results to show: the tree ends with the notice.
      AddMissingZonesNotice(TreeView1);
      ShowHeldResultsPanel();
      return;
    case BranchOutcome::Built: break;
  }
  if (common::FindFileIgnoringCase(base + "EXM")) {
    const bool unusable = ReadResultSummary(host, base, Summary, &ResultsMeanInternalTemperature);
    AddResultsNodes(TreeView1, Summary, !unusable, on.results, on.breakdown, ctx_.shell.decimalSeparator());
    ShowResultsPanel(unusable ? 0 : 2, heldRequirementChoice_);
  } else {
    ShowResultsPanel(0, heldRequirementChoice_);
  }
  FinalExpansion(TreeView1, on.data);
}

// The requirement choice of the task record read last, when the tree could not read it now.
void MDIchildHestu::ShowHeldResultsPanel() {
  if (heldRequirementChoice_ < 0 || heldRequirementChoice_ > 4) ShowResultsPanel(1, 0);
  else ShowResultsPanel(0, heldRequirementChoice_);
}

void MDIchildHestu::TreeView1_DblClick() { OpenSelectedTreeNodePage(*this, ctx_.pages); }

}  // namespace taskwindow
