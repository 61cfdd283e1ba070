// task_window_lifecycle.cpp: what the task window does when it loads, becomes active or inactive,
// changes size and closes: only the active window shows its state; closing saves the comment, copies
// the task back from its working folder and deletes the lock file.
#include <string>

#include "common/file_name_lookup.h"
#include "common/file_paths.h"
#include "common/string_table.h"
#include "main/shell/user_settings.h"
#include "main/taskstore/working_copy.h"
#include "main/taskwindow/calculation_launch.h"
#include "main/taskwindow/mdichild_hestu.h"
#include "main/taskwindow/output_status.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/mdi_form.h"

namespace taskwindow {
namespace {

// Connects the window's events to their methods and keeps the shared parts of the main window, its
// status panels and the evaluation button, in step with whichever task window is active.
// Form_Activate and Form_Deactivate mirror each other through the same helper methods. Closing has
// two stages: Form_QueryUnload does the work that may fail and can still cancel, while Form_Unload
// follows once closing is settled and releases the slot. Both find the task's record through
// slotNumber().
constexpr double kMinimumWidth = 12000;
constexpr double kMinimumHeight = 8500;
// ApplyWindowSettings reads the same section and name when a window loads; the two definitions
// must stay equal or the remembered state is lost.
constexpr shell::SettingKey kMaximize{shell::kSettingsSection, "Maximize", "True"};

// The screen's mouse pointer is the hourglass while this lives.
class ScreenHourglass {
 public:
  explicit ScreenHourglass(vbf::Runtime& rt) : rt_(rt) { rt_.setMousePointer(vbf::kHourglassPointer); }
  // Goes back to pointer 0, not to the one shown before, so of two nested objects the inner one
  // already ends the hourglass.
  ~ScreenHourglass() { rt_.setMousePointer(0); }
  ScreenHourglass(const ScreenHourglass&) = delete;
  ScreenHourglass& operator=(const ScreenHourglass&) = delete;

 private:
  vbf::Runtime& rt_;
};

std::string CopyBackFailedQuestion() {
  return common::str(17290) + "\r\n" + common::str(17291) + "\r\n\r\n" + common::str(17292);
}

}  // namespace

// The handlers capture this, so the window must stay at one address for as long as its events can
// fire.
void MDIchildHestu::wireHandlers() {
  Load += [this] { Form_Load(); };
  Activate += [this] { Form_Activate(); };
  Deactivate += [this] { Form_Deactivate(); };
  Resize += [this] { Form_Resize(); };
  QueryUnload += [this](bool& cancel) { Form_QueryUnload(cancel); };
  Unload += [this] { Form_Unload(); };
  cmdExpand.Click += [this] { RebuildTree(TreeExpand::All); };
  cmdInputData.Click += [this] { RebuildTree(TreeExpand::InputData); };
  cmdResults.Click += [this] { RebuildTree(TreeExpand::Results); };
  cmdCollaps.Click += [this] { RebuildTree(TreeExpand::Collapsed); };
  wirePictureAndComment();
  wireOutputButtons();
  wireMenus();
  TreeView1.DblClick += [this] { TreeView1_DblClick(); };
}

// The registry calls load() before it sets the tag and caption, so code here cannot yet tell which
// task the window belongs to.
void MDIchildHestu::Form_Load() {
  for (vbf::Control* button : std::initializer_list<vbf::Control*>{&cmdExpand, &cmdInputData, &cmdResults, &cmdCollaps})
    vbf::SetFlatBorder(*button);
  LoadResources();
  ApplyWindowSettings();
  // The panels are registered with empty tip texts. If the tooltip cannot be created, loading goes
  // on without it.
  if (TaskToolTip.Create(*this)) {
    TaskToolTip.MaxTipWidth(240);
    TaskToolTip.DelayTime(2, 20000);
    for (int i = 0; i < 4; ++i) TaskToolTip.AddTool(pnlResult[i], "");
  }
}

// Serves both activation and deactivation, so a control added here follows the window's state in
// both directions. Picture1 is hidden rather than disabled.
void MDIchildHestu::setOutputControlsEnabled(bool on) {
  for (vbf::Control* c : std::initializer_list<vbf::Control*>{&Label4, &imgData, &imgVypocet, &imgGrafika, &imgProtokol,
                                                             &txtKomentar, &imgDeleteImage, &imgEC, &imgPENB,
                                                             &imgReadImage})
    c->setEnabled(on);
  Picture1.setVisible(on);
  cmdPENB.setEnabled(on);
  cmdESOB.setEnabled(on);
}

// The toolbar belongs to the main window and is shared by the task windows, so the last call
// decides the button's state.
void MDIchildHestu::setEvaluationButtonEnabled(bool on) {
  if (ctx_.main.Toolbar1.buttonCount() == 0) return;
  try {
    ctx_.main.Toolbar1.button("COMP").enabled = on;
  } catch (const std::exception&) {
    // A main window without the evaluation button has nothing to switch.
  }
}

void MDIchildHestu::clearOutputStatus() {
  try {
    ClearOutputStatus(ctx_.main.Status);
  } catch (const std::exception&) {
    // Panels the main window lacks stay as they are.
  }
}

void MDIchildHestu::Form_Activate() {
  ScreenHourglass hourglass(ctx_.rt);
  setOutputControlsEnabled(true);
  TreeView1.style = 7;  // lines, plus and minus signs, pictures and text
  Text1.setEnabled(true);
  TreeExpandMode = TreeExpand::Activation;
  // The tree is built on the first activation only; coming back to the window keeps the existing
  // nodes. The mode is set first, as in RebuildTree.
  if (TreeView1.nodeCount() == 0) BuildTaskTree();
  // A failure to show the status must not end the activation, or the evaluation button below would
  // stay disabled.
  try {
    ShowOutputStatus(ctx_.main.Status, taskBase());
  } catch (const std::exception&) {
  }
  setEvaluationButtonEnabled(true);
}

void MDIchildHestu::Form_Deactivate() {
  ScreenHourglass hourglass(ctx_.rt);
  setOutputControlsEnabled(false);
  clearOutputStatus();
  TreeView1.style = 6;  // lines, plus and minus signs and text, no pictures
  Text1.setEnabled(false);
  setEvaluationButtonEnabled(false);
}

void MDIchildHestu::Form_Resize() {
  // State 1 is minimised. Neither the minimum size nor the layout is applied then; the next resize
  // in another state does both.
  if (ctx_.main.windowState() == 1 || windowState() == 1) return;
  if (width() < kMinimumWidth) setWidth(kMinimumWidth);
  if (height() < kMinimumHeight) setHeight(kMinimumHeight);
  LayoutTree();
}

// The four buttons and three gaps of 40 fill the tree's width. At the minimum width of 12000, w is
// 5070, the outer buttons get 4950 / 3.5 = 1414.3 each and the inner ones 1060.7 each; with the
// 120 of gaps that makes 5070 again. Each left edge is computed from the button before it, so the
// setLeft calls must keep their order.
void MDIchildHestu::LayoutTree() {
  const double w = width() - 6930;
  Text1.setWidth(w);
  TreeView1.setWidth(w);
  TreeView1.setHeight(height() - 1425);
  const double outer = (w - 120) / 3.5;
  cmdExpand.setWidth(outer);
  cmdCollaps.setWidth(outer);
  const double inner = (w - 120 - cmdExpand.width() - cmdCollaps.width()) / 2;
  cmdInputData.setWidth(inner);
  cmdResults.setWidth(inner);
  cmdInputData.setLeft(cmdExpand.left() + cmdExpand.width() + 40);
  cmdResults.setLeft(cmdInputData.left() + cmdInputData.width() + 40);
  cmdCollaps.setLeft(cmdResults.left() + cmdResults.width() + 40);
}

void MDIchildHestu::Form_QueryUnload(bool& cancel) {
  // The launch of a calculation holds this window across its waits: it closes once the launch has ended.
  if (CalculationLaunchedFor(taskBase())) {
    cancel = true;
    return;
  }
  // Runs before the copy back, so that a comment written among the working files goes along with
  // them.
  SaveTaskComment();
  const int slot = slotNumber();
  // A slot number outside the records skips the copy back, but the lock file is still deleted
  // below.
  if (slot >= 1 && slot <= ctx_.slots.upper_bound()) {
    const taskstore::TaskWindowSlot& record = ctx_.slots.slot(slot);
    if (taskstore::EditsInWorkingFolder(record)) {
      bool copied = false;
      {
        // The inner block ends the hourglass before the question can appear.
        ScreenHourglass hourglass(ctx_.rt);
        copied = taskstore::CopyTaskBack(ctx_.host(), record.task_name, record.edit_directory, record.task_directory);
      }
      if (!copied) {
        ctx_.host().beep();
        const vbf::MsgResult answer =
            ctx_.host().msgBox(CopyBackFailedQuestion(), vbf::MsgButtons::YesNo, vbf::MsgIcon::Critical,
                               common::str(28));
        // No keeps the window open with its lock file and working folder untouched. Yes closes it
        // without the copy, and the working folder stays, since it is removed only after a
        // successful copy.
        if (answer == vbf::MsgResult::No) {
          cancel = true;
          return;
        }
      } else {
        taskstore::RemoveTempFolder(record.edit_directory);
      }
    }
  }
  const std::string& index_path = caption();
  // The caption is the path of the task index file, whose last three characters are replaced:
  // "Dum.kux" gives "Dum.opn". The length test keeps the unsigned subtraction from wrapping round.
  if (index_path.size() >= 3) common::DeleteFileIgnoringCase(index_path.substr(0, index_path.size() - 3) + "opn");
}

// A window closed while minimised is remembered as not maximised. The window object itself
// outlives this call; the registry replaces it when the slot is shown again.
void MDIchildHestu::Form_Unload() {
  (void)shell::WriteText(ctx_.store(), kMaximize, windowState() == 2 ? "True" : "False");
  clearOutputStatus();
  setEvaluationButtonEnabled(false);
  const int slot = slotNumber();
  if (slot >= 1 && slot <= ctx_.slots.upper_bound()) ctx_.slots.release(slot);
}

// Rebuilds even when the tree already has nodes, unlike Form_Activate.
void MDIchildHestu::RebuildTree(TreeExpand mode) {
  TreeExpandMode = mode;
  setMousePointer(vbf::kHourglassPointer);
  BuildTaskTree();
  setMousePointer(0);
}

}  // namespace taskwindow
