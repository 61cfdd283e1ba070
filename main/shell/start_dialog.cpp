#include "main/shell/start_dialog.h"

#include <initializer_list>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <optional>
#include <system_error>

#include "common/document_date.h"
#include "common/file_name_lookup.h"
#include "common/file_name_check.h"
#include "common/file_paths.h"
#include "common/number_text.h"
#include "common/program_folder.h"
#include "common/string_table.h"
#include "main/shell/drive_folder_lists.h"
#include "main/shell/form_layouts.h"
#include "main/shell/rename_task.h"
#include "main/taskstore/frm_delete_opn.h"
#include "main/taskstore/recent_files.h"
#include "main/taskstore/task_delete.h"
#include "main/taskstore/task_file.h"
#include "main/taskstore/task_commands.h"
#include "main/taskstore/task_naming.h"
#include "main/taskstore/task_open.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace shell {
namespace fs = std::filesystem;
namespace {

using common::str;

constexpr const char* kSettings = "Settings";
constexpr int kNewTab = 0;
constexpr int kExistingTab = 1;
constexpr int kRecentTab = 2;
constexpr int kBackspace = 8;
constexpr vbf::Twips kEdgeAir = 120;  // kept clear of the window's right edge

std::string trimmed(std::string_view s) { return std::string(platform::text::trim_blanks(s)); }

int to_int(const std::string& text, int fallback) {
  try {
    return std::stoi(text);
  } catch (...) {
    return fallback;
  }
}

// Sizes and positions are stored as whole twips.
std::string twips_text(vbf::Twips value) { return std::to_string(std::lround(value)); }

// Column widths as sixths of the list's width.
void set_columns(vbf::ListView& list, std::initializer_list<int> sixths) {
  int i = 1;
  for (int part : sixths) list.column(i++).width = list.width() * part / 6;
}

}  // namespace

TaskDate TaskDateOf(const std::string& path) {
  std::error_code ec;
  const auto stamp = fs::last_write_time(path, ec);
  if (ec) return {};
  const auto system = std::chrono::file_clock::to_sys(stamp);
  const std::time_t t =
      std::chrono::system_clock::to_time_t(std::chrono::time_point_cast<std::chrono::system_clock::duration>(system));
  std::tm local{};
  localtime_r(&t, &local);
  char key[32];
  std::snprintf(key, sizeof key, "%04d%02d%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  return {common::DocumentDateText(local), key};
}

frmFirst::frmFirst(vbf::Runtime& rt, const taskstore::TaskStoreContext& ctx, char decimal_separator,
                   StartDialogDirectories directory_dialogs)
    : vbf::Form(rt, "frmFirst"),
      Image1(*this, "Image1", {0}), Image2(*this, "Image2", {0, 1}), Label5(*this, "Label5", {0, 1, 2}), SSTab1(*this, "SSTab1"),
      Label1(*this, "Label1"), Label2(*this, "Label2"), Label3(*this, "Label3"), Label4(*this, "Label4"),
      Label6(*this, "Label6"), lblDirDat(*this, "lblDirDat"),
      txtJmeno(*this, "txtJmeno"), txtZony(*this, "txtZony"),
      chkZalozitAdresar(*this, "chkZalozitAdresar"),
      cmdChange(*this, "cmdChange"), cmdDirDat(*this, "cmdDirDat"), cmdKalorin(*this, "cmdKalorin"),
      cmdZorodor(*this, "cmdZorodor"),
      Dir1(*this, "Dir1"), Shape2(*this, "Shape2"), Drive1(*this, "Drive1"), Toolbar1(*this, "Toolbar1"),
      File1(*this, "File1"), lstView2(*this, "lstView2"), cmdDelete(*this, "cmdDelete"), cmdRename(*this, "cmdRename"),
      lstView(*this, "lstView"), chkShow(*this, "chkShow"), chkPristeNe(*this, "chkPristeNe"), Shape1(*this, "Shape1"),
      cmdOpen(*this, "cmdOpen"), cmdZrusit(*this, "cmdZrusit"),
      txtFN(*this, "txtFN"), txtDir(*this, "txtDir"), txtPZ(*this, "txtPZ"),
      ctx_(ctx), decimal_separator_(decimal_separator), directory_dialogs_(std::move(directory_dialogs)) {
  SSTab1.setTabs(3);
  vbf::applyLayout(*this, kStartDialogLayout);  // the tab pages come with it
  // The new task's name first, so that a user can type it as soon as the dialog opens; the tab control
  // itself comes last.
  int tab = 0;
  for (vbf::Control* c : std::initializer_list<vbf::Control*>{
           &txtJmeno, &txtZony, &chkZalozitAdresar, &cmdChange, &cmdDirDat, &cmdKalorin, &cmdZorodor, &Dir1, &Drive1,
           &lstView2, &cmdDelete, &cmdRename, &lstView, &chkShow, &chkPristeNe, &cmdOpen, &cmdZrusit, &SSTab1})
    c->setTabIndex(tab++);
  Shape1.borderColor = vbf::Color{0x80000010};  // the system's shadow colour
  Label5[1].setAlignment(1);
  Image1[0].setStretch(true);  // the banner of the task windows' panel, across the dialog's width
  Image1[0].setPicture(common::StandardPanelPicturePath());
  Image2[0].setPicture(common::ToolbarPicturePath("OPEN.bmp"));
  Image2[1].setPicture(common::ToolbarPicturePath("NOTICE.bmp"));
  Label6.setAlignment(1);  // it ends at the zone count beside it
  buildViewToolbar();
  lstView2.addColumn(str(873), 1440, 0, "ULOHA");
  lstView2.addColumn(str(874), 1440, 0, "KOMENTAR");
  lstView2.addColumn(str(875), 1440, 0, "CAS");
  lstView2.addColumn(str(876), 0, 0, "CESTA");
  lstView.addColumn(str(873), 1440, 0, "ULOHA");
  lstView.addColumn(str(877), 1440, 0, "SLOZKA");
  lstView.addColumn(str(874), 1440, 0, "KOMENTAR");
  lstView.addColumn(str(875), 1440, 0, "CAS");
  lstView.addColumn(str(876), 0, 0, "CESTA");
  File1.setVisible(false);
  txtFN.setVisible(false);
  txtDir.setVisible(false);
  txtPZ.setVisible(false);
  cmdOpen.setDefault(true);
  cmdZrusit.setCancel(true);
  wire();
}

// Large icons, small icons and details; the view chosen lasts as long as the window.
void frmFirst::buildViewToolbar() {
  Toolbar1.align = 0;
  const std::filesystem::path folder = common::ToolbarPictureFolder();
  for (const char* key : {"ICON", "SMALLICON", "REPORT"}) {
    const std::filesystem::path file = folder / (std::string(key) + ".bmp");
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error)) ImageList1.add(key, file.string());
    Toolbar1.addButton(key, {}, vbf::ButtonStyle::Default, key);
  }
  Toolbar1.imageList = &ImageList1;
  const std::filesystem::path task_icon = folder / "BUILDING.bmp";
  std::error_code error;
  if (std::filesystem::is_regular_file(task_icon, error)) ImageList2.add("TASK", task_icon.string());
  lstView2.smallIcons = &ImageList2;
  lstView.smallIcons = &ImageList2;
  Toolbar1.ButtonClick += [this](vbf::ToolButton& button) {
    if (button.key == "ICON") lstView2.view = 0;
    else if (button.key == "SMALLICON") lstView2.view = 1;
    else if (button.key == "REPORT") lstView2.view = 3;
  };
}

void frmFirst::wire() {
  Load += [this] { onLoad(); };
  Resize += [this] { layout(); };
  SSTab1.Click += [this](int) {
    cmdOpen.setEnabled(false);
    cmdDelete.setEnabled(false);
    cmdRename.setEnabled(false);
    txtJmeno.setText("");
    clearSelection();
    chkShow.setVisible(SSTab1.tab() == kRecentTab);
  };
  for (vbf::ListView* list : {&lstView2, &lstView}) {
    list->ColumnClick += [this, list](vbf::ColumnHeader& column) {
      list->sortOrder = list->sortOrder == 0 ? 1 : 0;
      list->sortKey = column.index - 1;
      list->setSorted(true);
      if (list == &lstView) recentSortedByUser = true;
    };
    list->DblClick += [this] {
      if (cmdOpen.enabled()) openCommand();
    };
  }
  const auto chooseTask = [this](vbf::ListItem& item) {
    cmdOpen.setEnabled(true);
    cmdDelete.setEnabled(true);
    cmdRename.setEnabled(true);
    SelectedTaskPath = item.subItem(3);
  };
  const auto chooseRecent = [this](vbf::ListItem& item) {
    cmdOpen.setEnabled(!item.ghosted);
    SelectedRecentPath = item.ghosted ? "" : item.subItem(4);
  };
  lstView2.ItemClick += chooseTask;
  lstView.ItemClick += chooseRecent;
  // A row reached by the arrow keys is chosen as a clicked one, so that Enter opens it.
  lstView2.KeyUp += [this, chooseTask](int&, int) {
    if (vbf::ListItem* item = lstView2.selectedItem()) chooseTask(*item);
  };
  lstView.KeyUp += [this, chooseRecent](int&, int) {
    if (vbf::ListItem* item = lstView.selectedItem()) chooseRecent(*item);
  };
  chkShow.Click += [this] { FillRecentTasks(); };
  Drive1.Change += [this] { FollowDriveChange(host(), Drive1, Dir1); };
  Dir1.Change += [this] { FillExistingTasks(); };
  txtJmeno.Change += [this] { cmdOpen.setEnabled(!txtJmeno.text().empty()); };
  txtJmeno.KeyPress += [this](int& key) {
    if (key == ',' || key == '.' || key == '\\' || key == '/' || key == ':') {
      host().beep();
      key = 0;
    }
  };
  txtZony.GotFocus += [this] {
    txtZony.setSelStart(0);
    txtZony.setSelLength(static_cast<int>(txtZony.text().size()));
  };
  txtZony.KeyPress += [this](int& key) {
    if ((key >= '0' && key <= '9') || key == kBackspace) return;
    host().beep();
    key = 0;
  };
  txtZony.LostFocus += [this] {
    txtZony.setText(std::to_string(validatedZoneCount()));
    validatedZones_ = txtZony.text();
  };
  cmdOpen.Click += [this] { openCommand(); };
  cmdZrusit.Click += [this] {
    storeDialogSettings();
    handOver("", "", "");
  };
  cmdKalorin.Click += [this] { handOver("", "", "Kalorin"); };
  cmdZorodor.Click += [this] { handOver("", "", "Zorodor"); };
  cmdDelete.Click += [this] { deleteCommand(); };
  cmdRename.Click += [this] { renameCommand(); };
  cmdChange.Click += [this] {
    if (!directory_dialogs_.choose_once) return;
    if (auto chosen = directory_dialogs_.choose_once(trimmed(lblDirDat.caption()))) lblDirDat.setCaption(trimmed(*chosen));
  };
  cmdDirDat.Click += [this] {
    if (!directory_dialogs_.change_data_directory) return;
    if (auto chosen = directory_dialogs_.change_data_directory()) lblDirDat.setCaption(trimmed(*chosen));
  };
}

vbf::Host& frmFirst::host() const { return runtime().host(); }

std::string frmFirst::setting(const char* key, const std::string& deflt) const {
  return ctx_.settings.get(taskstore::kApplicationKey, kSettings, key, deflt);
}

void frmFirst::store(const char* key, const std::string& value) {
  (void)ctx_.settings.save(taskstore::kApplicationKey, kSettings, key, value);
}

void frmFirst::onLoad() {
  for (vbf::Control* button : std::initializer_list<vbf::Control*>{&cmdChange, &cmdDirDat, &cmdDelete, &cmdRename,
                                                                   &cmdZorodor, &cmdKalorin})
    vbf::SetFlatBorder(*button);
  chkZalozitAdresar.setValue(to_int(setting("CreateFolder", "1"), 1) != 0 ? 1 : 0);
  loadSize();
  chkPristeNe.setValue(to_int(setting("FirstDialog", "0"), 0) != 0 ? 1 : 0);
  LoadStartDialogTexts();
  // Each change of the folder list rebuilds the task list; a folder that cannot be shown is passed over.
  PointDriveAndFolderLists(Drive1, Dir1, CurrentFolder());
  PointDriveAndFolderLists(Drive1, Dir1, ctx_.directories.DataDirectory);
  FillExistingTasks();
  lstView2.sortKey = to_int(setting("FirstDialog_lstView2_SortKey", "0"), 0);
  lstView2.sortOrder = to_int(setting("FirstDialog_lstView2_SortOrder", "0"), 0);
  // The recent tasks come in the order of the Soubor menu, the task used last first; a column click
  // sorts them for this showing only.
  lstView2.setSorted(true);
  FillRecentTasks();
  lblDirDat.setCaption(trimmed(ctx_.directories.DataDirectory));
  cmdDirDat.setEnabled(true);
  txtZony.setText("1");
  SSTab1.setTab(kNewTab);
  chkShow.setVisible(false);
  cmdOpen.setEnabled(false);
  cmdDelete.setEnabled(false);
  cmdRename.setEnabled(false);
}

void frmFirst::loadSize() {
  OrigWidth = to_int(setting("FirstDialogOrigWidth", "0"), 0);
  if (OrigWidth == 0) {
    OrigWidth = static_cast<int>(std::lround(width()));
    store("FirstDialogOrigWidth", std::to_string(OrigWidth));
  }
  OrigHeight = to_int(setting("FirstDialogOrigHeight", "0"), 0);
  if (OrigHeight == 0) {
    OrigHeight = static_cast<int>(std::lround(height()));
    store("FirstDialogOrigHeight", std::to_string(OrigHeight));
  }
  // The window is never dragged below the size it was designed at, as its Resize keeps it.
  setMinimumSize(OrigWidth, OrigHeight);
  setWidth(to_int(setting("FirstDialogWidth", std::to_string(OrigWidth)), OrigWidth));
  setHeight(to_int(setting("FirstDialogHeight", std::to_string(OrigHeight)), OrigHeight));
  // The position follows the form-position setting: where the dialog was closed last (when that is
  // known), else centred or at the main window's corner.
  const std::optional<placement::Placement> where =
      ctx_.placement ? std::optional<placement::Placement>(ctx_.placement()) : std::nullopt;
  const int top_ = to_int(setting("FirstDialogTop", "-1"), -1);
  const int left_ = to_int(setting("FirstDialogLeft", "-1"), -1);
  if ((!where || where->mode == -1) && top_ > -1 && left_ > -1) {
    setTop(top_);
    setLeft(left_);
  } else if (where) {
    placement::PlaceForm(*this, *where);
  }
}

// The layout follows the window's size; it never gets smaller than designed.
void frmFirst::layout() {
  if (OrigHeight > 0 && height() < OrigHeight) {
    setHeight(OrigHeight);
    return;  // the size change runs the layout again
  }
  if (OrigWidth > 0 && width() < OrigWidth) {
    setWidth(OrigWidth);
    return;
  }
  const vbf::Twips w = width();
  const vbf::Twips h = height();
  const vbf::Twips caption = host().screen().captionHeight;
  // The product title ends as far off the right edge as the buttons below: the window's outer width
  // counts frame borders wider than the desktop draws.
  Image1[0].setWidth(w - 288 - 130);
  Label5[1].setLeft(w - 4044 - kEdgeAir);
  SSTab1.setWidth(w - 288 - 130);
  SSTab1.setHeight(h - caption - 2120);
  const vbf::Twips y = SSTab1.top() + SSTab1.height() + 180;
  const vbf::Twips x = w - 1932 - 130 - kEdgeAir;  // the buttons keep some air to the right edge
  chkPristeNe.setTop(y + 26);
  cmdZrusit.move(x, y + 480, cmdZrusit.width(), cmdZrusit.height());
  cmdOpen.move(x - cmdOpen.width() - 180, y + 480, cmdOpen.width(), cmdOpen.height());
  Shape1.move(0, y + 360, scaleWidth(), Shape1.height());  // across the whole inside of the window
  layoutExistingTab();
  lstView.setWidth(SSTab1.width() - 1752);
  lstView.setHeight(SSTab1.height() - 480);
  set_columns(lstView2, {2, 3, 1, 0});
  set_columns(lstView, {2, 1, 2, 1, 0});
  chkShow.setLeft(lstView.left() + lstView.width() + 200);
  layoutNewTab();
}

// Tab 0: the name field grows with the tab; the zone count, the notes and the buttons keep to its
// right edge, the name's hint and the directory lines take its width.
void frmFirst::layoutNewTab() {
  txtJmeno.setWidth(SSTab1.width() - 1350);
  const vbf::Twips right = txtJmeno.left() + txtJmeno.width();
  txtZony.setLeft(right - txtZony.width());
  Label6.setLeft(txtZony.left() - 4590);
  Label5[2].setLeft(txtZony.left() - 5565);
  Label5[0].setLeft(Label5[2].left());
  Image2[1].setLeft(Label5[2].left() - 480);  // the note's sign stays beside it
  cmdChange.setLeft(right - cmdChange.width());
  cmdDirDat.setLeft(cmdChange.left());
  // The name's hint stays under the field it explains, from its left end.
  for (vbf::Control* c : {static_cast<vbf::Control*>(&Label3), static_cast<vbf::Control*>(&chkZalozitAdresar),
                          static_cast<vbf::Control*>(&Label2), static_cast<vbf::Control*>(&lblDirDat)}) {
    c->setWidth(txtJmeno.width());
  }
  cmdZorodor.setLeft(cmdDirDat.left() + cmdDirDat.width() - cmdZorodor.width());
  cmdKalorin.setLeft(cmdZorodor.left());
  Image2[0].setLeft(cmdZorodor.left() - 720);
}

// Tab 1: the task list grows with the tab, the folder list above it takes a share of the height.
void frmFirst::layoutExistingTab() {
  lstView2.setWidth(SSTab1.width() - 192);
  lstView2.setTop((SSTab1.height() - 4716) * 0.3 + 1440);
  cmdDelete.setTop(SSTab1.height() - 500);
  cmdRename.setTop(SSTab1.height() - 500);
  lstView2.setHeight(cmdDelete.top() - lstView2.top() - 150);
  Dir1.setWidth(SSTab1.width() - 3456);
  Dir1.setHeight(lstView2.top() - 504);
  Drive1.setLeft(Dir1.left() + Dir1.width() + 84);
  Shape2.setLeft(Drive1.left() - 20);
  Toolbar1.move(Dir1.left() + Dir1.width() + 648, lstView2.top() - 504, Toolbar1.width(), Toolbar1.height());
}

void frmFirst::LoadStartDialogTexts() {
  setCaption(str(45));
  SSTab1.setTabCaption(kNewTab, str(45));
  SSTab1.setTabCaption(kExistingTab, str(864));
  SSTab1.setTabCaption(kRecentTab, str(865));
  Label5[1].setCaption(str(10));
  Label5[2].setCaption(str(956));
  Label5[0].setCaption(str(955));
  Label3.setCaption(str(59));
  Label4.setCaption(str(60));
  Label6.setCaption(str(954));
  Label2.setCaption(str(61));
  cmdChange.setCaption(str(8002));
  cmdDirDat.setCaption(str(8003));
  chkZalozitAdresar.setCaption(str(19589));
  cmdZorodor.setCaption(str(15476));
  cmdKalorin.setCaption(str(17518));
  Label1.setCaption(str(866));
  Drive1.setToolTipText(str(869));
  Toolbar1.button("ICON").toolTipText = str(870);
  Toolbar1.button("SMALLICON").toolTipText = str(871);
  Toolbar1.button("REPORT").toolTipText = str(872);
  cmdRename.setCaption(str(19420));
  cmdDelete.setCaption(str(19421));
  chkShow.setCaption(str(7104));
  chkPristeNe.setCaption(str(867));
  cmdOpen.setCaption(str(868));
  cmdZrusit.setCaption(str(25));
}

void frmFirst::addTaskItem(vbf::ListView& list, const std::string& path, bool with_folder) {
  const auto split = common::SplitPath(path);
  vbf::ListItem& item = list.addItem(split.file_name);
  item.icon = item.smallIcon = "TASK";
  int column = 1;
  if (with_folder) item.setSubItem(column++, split.directory);
  taskstore::TaskFileContents contents;
  const auto status = taskstore::ReadTaskFile(host(), path, contents, false);
  item.setSubItem(column++, status.wrong_format || status.failed ? "" : contents.comment);
  const TaskDate date = TaskDateOf(path);
  item.setSubItem(column, date.text);
  item.setSubItemSortText(column++, date.sortKey);
  item.setSubItem(column, path);
}

void frmFirst::FillExistingTasks() {
  lstView2.clearItems();
  set_columns(lstView2, {2, 3, 1, 0});
  const std::string directory = Dir1.path();
  SkipFailingStep([&] {
    File1.setPattern(std::string("*.") + taskstore::kTaskFileExtension);
    File1.setPath(directory);
    File1.refresh();
    for (int i = 0; i < File1.listCount(); ++i) addTaskItem(lstView2, common::JoinPath(File1.list(i), directory), false);
  });
  lstView2.setSorted(true);
  lstView2.setSelectedItem(nullptr);
  SelectedTaskPath.clear();
  cmdOpen.setEnabled(false);
  cmdDelete.setEnabled(false);
  cmdRename.setEnabled(false);
  txtJmeno.setText("");
}

void frmFirst::FillRecentTasks() {
  lstView.clearItems();
  lstView.setSorted(false);
  set_columns(lstView, {2, 1, 2, 1, 0});
  for (const std::string& path : taskstore::RecentTaskPaths(ctx_.settings)) {
    if (common::FileExists(path)) {
      addTaskItem(lstView, path, true);
    } else if (chkShow.value() == 1) {
      const auto split = common::SplitPath(path);
      vbf::ListItem& item = lstView.addItem(split.file_name);
      item.icon = item.smallIcon = "TASK";
      item.setSubItem(1, split.directory);
      item.setSubItem(2, str(878));
      item.setSubItem(3, "");
      item.setSubItem(4, path);
      item.ghosted = true;
      item.foreColor = vbf::Color{0x80000011};  // the system's grey text
      item.subItemForeColors.assign(3, vbf::Color{0x80000011});
    }
  }
  lstView.setSorted(recentSortedByUser);
}

void frmFirst::clearSelection() {
  lstView.setSelectedItem(nullptr);
  lstView2.setSelectedItem(nullptr);
}

void frmFirst::storeDialogSettings() {
  store("FirstDialog_lstView2_SortKey", std::to_string(lstView2.sortKey));
  store("FirstDialog_lstView2_SortOrder", std::to_string(lstView2.sortOrder));
  store("FirstDialog_lstView_SortKey", std::to_string(lstView.sortKey));
  store("FirstDialog_lstView_SortOrder", std::to_string(lstView.sortOrder));
  store("FirstDialog", std::to_string(chkPristeNe.value()));
  store("FirstDialogWidth", twips_text(width()));
  store("FirstDialogHeight", twips_text(height()));
  store("FirstDialogLeft", twips_text(left()));
  store("FirstDialogTop", twips_text(top()));
}

bool frmFirst::passChecks(const std::string& task_path, bool new_task) {
  if (ctx_.windows.IsTaskWindowOpen(task_path)) {
    host().beep();
    const std::string text = new_task ? str(17271) + "\r\n" + str(17272) : str(17273);
    host().msgBox(text, vbf::MsgButtons::OK, vbf::MsgIcon::Critical, str(17270));
    return false;
  }
  return taskstore::PassLockTest(ctx_, task_path);
}

void frmFirst::handOver(const std::string& fn, const std::string& dir, const std::string& pz) {
  txtFN.setText(fn);
  txtDir.setText(dir);
  txtPZ.setText(pz);
  hide();
}

int frmFirst::validatedZoneCount() {
  int n = static_cast<int>(std::lround(common::TextToNumber(txtZony.text(), decimal_separator_)));
  if (n < 1) n = 1;
  if (n > 10) {
    const auto answer = host().msgBox(str(957), vbf::MsgButtons::YesNo, vbf::MsgIcon::Question, str(958));
    if (answer == vbf::MsgResult::No) n = 1;
  }
  return n > 99 ? 99 : n;
}

// A task's name is one entry of its folder. The key filter lets a pasted name through: a blank one would
// turn the own-folder step on the data folder itself (its overwrite deletes the files whose names begin
// with a dot), a separator or a folder reference would create, delete or rename files elsewhere.
bool frmFirst::refuseInvalidName(const std::string& name) {
  if (common::IsValidFileName(name)) return false;
  host().beep();
  host().msgBox(str(common::kInvalidFileNameString), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, str(28));
  return true;
}

void frmFirst::openCommand() {
  storeDialogSettings();
  if (SSTab1.tab() == kNewTab) {
    openNewTask();
    return;
  }
  std::string path;
  if (SSTab1.tab() == kRecentTab) {
    if (SelectedRecentPath.empty()) return;
    path = SelectedRecentPath;
    if (path.size() < 3 || path.substr(path.size() - 3) != taskstore::kTaskFileExtension) {
      host().beep();
      host().msgBox(str(19604), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, str(19605));
      return;
    }
  } else {
    if (SelectedTaskPath.empty()) return;
    path = SelectedTaskPath;
  }
  if (!passChecks(path, false)) return;
  handOver(path, "", "");
}

void frmFirst::openNewTask() {
  const std::string name = trimmed(txtJmeno.text());
  const std::string directory = trimmed(lblDirDat.caption());
  if (refuseInvalidName(name) || taskstore::RefuseTooLongTaskName(host(), name)) return;
  if (chkZalozitAdresar.value() == 1) {
    const std::string folder = common::JoinPath(name, directory);
    if (!passChecks(common::JoinPath(name, folder) + "." + taskstore::kTaskFileExtension, true)) return;
    if (common::DirectoryExists(folder)) {
      // Overwriting deletes every file of the name in the folder, another program's task among them.
      if (taskstore::RefuseNameOfOtherProgram(ctx_, common::JoinPath(name, folder))) return;
      const auto answer = host().msgBox(str(63) + platform::text::to_upper(name) + str(64) + "\r\n" + str(65),
                                        vbf::MsgButtons::YesNo, vbf::MsgIcon::Question, str(28));
      if (answer == vbf::MsgResult::No) return;
      (void)taskstore::DeleteTaskFiles(host(), name, folder);
      std::error_code ec;
      fs::remove(folder, ec);  // only an empty folder goes; other files keep it
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (common::DirectoryExists(folder)) lblDirDat.setCaption(folder);
  }
  const std::string target = trimmed(lblDirDat.caption());
  if (!passChecks(common::JoinPath(name, target) + "." + taskstore::kTaskFileExtension, true)) return;
  // Open by Enter leaves the focus in the zone count, which then has not been checked yet.
  const int zones = txtZony.text() == validatedZones_ ? to_int(validatedZones_, 1) : validatedZoneCount();
  store("CreateFolder", std::to_string(chkZalozitAdresar.value()));
  handOver(name, target, std::to_string(zones));
}

void frmFirst::deleteCommand() {
  if (SelectedTaskPath.empty()) return;
  const std::string path = SelectedTaskPath;
  const auto [file_name, directory] = common::SplitPath(path);
  const std::string stem = taskstore::NameWithoutExtension(file_name);
  host().beep();
  if (common::FindFileIgnoringCase(common::JoinPath(stem + "." + taskstore::kLockFileExtension, directory))) {
    host().msgBox(str(19251) + "\r\n\r\n" + str(19252), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, str(28));
    return;
  }
  const auto answer = host().msgBox(str(19246) + "\r\n" + path + "?", vbf::MsgButtons::YesNo, vbf::MsgIcon::Question,
                                    str(19247));
  if (answer != vbf::MsgResult::Yes) return;
  (void)taskstore::DeleteTaskFiles(host(), stem, directory);
  FillExistingTasks();
  // The task may stand among the recent ones too, which must no longer show it with its comment.
  FillRecentTasks();
}

void frmFirst::renameCommand() {
  if (SelectedTaskPath.empty()) return;
  const auto [file_name, directory] = common::SplitPath(SelectedTaskPath);
  const std::string stem = taskstore::NameWithoutExtension(file_name);
  if (common::FindFileIgnoringCase(common::JoinPath(stem + "." + taskstore::kLockFileExtension, directory))) {
    host().beep();
    host().msgBox(str(19251) + "\r\n\r\n" + str(19253), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, str(28));
    return;
  }
  const auto answer = host().inputBox(str(19248), str(19249), stem);
  if (!answer || trimmed(*answer).empty()) return;
  const std::string new_name = *answer;
  if (refuseInvalidName(new_name) || taskstore::RefuseTooLongTaskName(host(), new_name)) return;
  const std::string new_stem = common::JoinPath(new_name, directory);
  if (common::FindFileIgnoringCase(new_stem + "." + taskstore::kTaskFileExtension) ||
      common::FindFileIgnoringCase(new_stem + "." + taskstore::kLockFileExtension)) {
    host().beep();
    host().msgBox(str(19250) + "\r\n\r\n" + str(19254), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, str(28));
    return;
  }
  // A failing listing of the task's files is shown with its message; what the renaming passes on is
  // passed over: the list is rebuilt in any case.
  (void)RenameTaskFiles(stem, new_name, directory, PromptingFileErrorHandler(host(), directory));
  FillExistingTasks();
  // A recent entry of the old name no longer finds its task; opening it would only report a wrong format.
  FillRecentTasks();
}

}  // namespace shell
