// task_page_buttons.cpp: the buttons that open the task-wide data pages. Each runs the opening
// protocol of its row of the table of pages (length check, working copy, open test, the page shown
// modally, comparison) around the page's registered function; a page not registered opens nothing.
#include <cstdlib>
#include <filesystem>

#include "common/task_run_lock.h"
#include "main/ui/open_data_page.h"
#include "main/pages/task/frm_filebox1.h"
#include "platform/forms/runtime.h"

namespace pages {

void frmFilebox1::wireButtons() {
  const std::pair<vbf::CommandButton*, std::string_view> buttons[] = {
      {&cmdZony, "frmFilebox2"},   {&cmdSpoje, "frmFilebox11"},  {&cmdGaraze, "frmFilebox13"},
      {&cmdKce, "frmFilebox22"},   {&cmdOkna, "frmFilebox23"},   {&cmdLOP, "frmFilebox28"},
      {&cmdZdroje, "frmFilebox31"}, {&cmdProvozy, "frmFilebox32"}};
  for (const auto& [button, page] : buttons) button->Click += [this, page = page] { OpenTaskWidePage(page); };
}

void frmFilebox1::OpenTaskWidePage(std::string_view page) {
  const DataPageRow* row = FindDataPageRow(page);
  const PageShow* show = context_.openers != nullptr ? context_.openers->Find(page) : nullptr;
  if (row == nullptr || show == nullptr) return;
  // The pages opened from here take the task's settings (reference level, calculation type, climate
  // data, first day) from its file: it holds what this page shows when they open. While a run computes
  // the task its file stays as the run found it; the closing stores then.
  if (!common::TaskBeingComputed(context_.taskBase)) (void)StoreCurrentForm();
  const bool zones = page == "frmFilebox2";
  const bool profiles = page == "frmFilebox32";
  PageHandOver hand_over;
  if (zones) {
    hand_over.zone = static_cast<int16_t>(std::atoi(txtCZony.text().c_str()));
    hand_over.envelopeLetter = txtTypFB.text();
    hand_over.checkZones = chkTestFB2.value() == 1;
    hand_over.skipChecks = chkQueryNot.value() == 1;
  } else if (page == "frmFilebox11") {
    hand_over.zoneCount = zoneCount_;  // the zones of a new task before its zone file is written
  } else if (page != "frmFilebox13") {
    chkPouzitCisloTypu.setValue(0);  // the type pages open without looking for a named type
    hand_over.updateAllZones = profiles;
  }
  PageShown shown;
  const bool compares = services().shell.options.DataChangeCheck;
  // The task page stays busy under the page it opened until that page has closed.
  setHourglass(true);
  const DataPageOpening opening = OpenDataPage(host(), context_.taskBase, *row, compares, [&] {
    shown = (*show)(context_.taskBase, hand_over);
    // The comparison with the working copy that follows reads both files whole.
    if (compares) runtime().setMousePointer(vbf::kHourglassPointer);
  });
  if (compares) runtime().setMousePointer(0);
  setHourglass(false);
  if (opening.changed) services().globals.InputDataChanged = true;
  if (!opening.opened) return;
  if (zones) {
    if (shown.zoneCount) zoneCount_ = *shown.zoneCount;
    cmdSpoje.setEnabled(zoneCount_ >= 2);
  }
  if (profiles) {
    std::error_code ignored;
    std::filesystem::remove(PageWorkingCopy(context_.taskBase, row->copyDigit), ignored);
    lockFirstDay();
  }
}

}  // namespace pages
