// task_tree.cpp: the tree of the task's contents, rebuilt as a whole: the task-wide branch and the
// results branch of the last calculation, which also sets the results panel. The branches of the
// types, zones and envelope elements are not built yet.
#include "common/file_name_lookup.h"
#include "common/records/record_file.h"
#include "common/records/task_record.h"
#include "common/string_table.h"
#include "main/taskwindow/mdichild_hestu.h"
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

// The requirement choice of record 1 of base + "DT1"; nullopt when it cannot be read.
std::optional<int16_t> RequirementChoice(const std::string& base) {
  const auto path = common::FindFileIgnoringCase(base + "DT1");
  if (!path) return std::nullopt;
  auto records = common::records::read_records<common::records::TaskRecordLayout>(*path);
  if (!records || records->empty()) return std::nullopt;
  return records->front().i16("Pozadavek");
}

}  // namespace

void MDIchildHestu::BuildTaskTree() {
  TreeView1.clear();
  const Switches on = SwitchesOf(TreeExpandMode);
  const std::string base = taskBase();
  const auto choice = RequirementChoice(base);
  if (!choice) {
    TreeView1.add("", "D", common::str(6511), "8").bold = true;
    ShowResultsPanel(1, 0);
    return;
  }
  vbf::Node& data = TreeView1.add("", "D", common::str(6507), "2");
  data.bold = true;
  data.expanded = on.data;
  if (common::FindFileIgnoringCase(base + "EXM")) {
    const bool unusable = ReadResultSummary(ctx_.host(), base, Summary, &ResultsMeanInternalTemperature);
    AddResultsNodes(TreeView1, Summary, !unusable, on.results, on.breakdown, ctx_.shell.decimalSeparator());
    if (unusable) {
      ShowResultsPanel(0, *choice);
    } else {
      ShowResultsPanel(2, *choice);
    }
  } else if (*choice < 0 || *choice > 4) {
    ShowResultsPanel(1, 0);
  } else {
    ShowResultsPanel(0, *choice);
  }
}

void MDIchildHestu::TreeView1_DblClick() {}

}  // namespace taskwindow
