// main_window.cpp: the main window's controls, load step, geometry, resize and unload.
#include "main/shell/main_window.h"

#include <langinfo.h>
#include <locale.h>

#include <charconv>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <optional>
#include <system_error>

#include "common/document_date.h"
#include "common/file_paths.h"
#include "common/program_folder.h"
#include "main/shell/catalogue_files.h"
#include "main/shell/form_layouts.h"
#include "main/shell/update_check.h"
#include "main/shell/window_placement.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

std::optional<double> StoredNumber(const SettingsStore& store, std::string_view section, std::string_view key) {
  std::string text = store.get(kAppKey, section, key);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data() + first, text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string WholeText(double value) { return std::to_string(std::lround(value)); }

// Today's date written in full, with the weekday and the month's name in the user's language (LC_TIME
// of the environment).
std::string TodayText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buffer[128] = {};
  locale_t user = newlocale(LC_TIME_MASK, "", static_cast<locale_t>(nullptr));
  if (user) {
    strftime_l(buffer, sizeof buffer, "%A %-d. %B %Y", &local, user);
    freelocale(user);
    return buffer;
  }
  return common::ShortDateText(local);
}

}  // namespace

std::string RunningProgramFolder() {
  std::error_code error;
  const fs::path exe = fs::read_symlink("/proc/self/exe", error);
  return error ? std::string() : exe.parent_path().string();
}

bool LocaleDecimalPointIsDot(const char* locale_name) {
  locale_t numeric = newlocale(LC_NUMERIC_MASK, locale_name, static_cast<locale_t>(nullptr));
  if (!numeric) return true;
  const std::string radix = nl_langinfo_l(RADIXCHAR, numeric);
  freelocale(numeric);
  return radix == ".";
}

MDIKalorin::MDIKalorin(vbf::Runtime& runtime, ShellState& state)
    : MdiForm(runtime, "MDIKalorin"),
      mnuSoubor(*this, "mnuSoubor"),
      mnuSouborItem(*this, "mnuSouborItem", {0, 1, 2, 3, 4, 5, 7, 8, 9, 10}, &mnuSoubor),
      mnuRecentFile(*this, "mnuRecentFile", {0, 1, 2, 3, 4}, &mnuSoubor),
      mnuKatalogy(*this, "mnuKatalogy"),
      mnuKatalItem(*this, "mnuKatalItem", {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13}, &mnuKatalogy),
      mnuNapoveda(*this, "mnuNapoveda"),
      mnuNapovedaItem(*this, "mnuNapovedaItem", {0, 1, 2, 3, 4, 5}, &mnuNapoveda),
      Picture1(*this, "Picture1"),
      Toolbar1(*this, "Toolbar1", &Picture1),
      lblTime(*this, "lblTime", &Picture1),
      Status(*this, "Status"),
      CMDialog1(*this, "CMDialog1"),
      lstSeznam(*this, "lstSeznam"),
      state_(state) {
  setCaption("Kalorin 2023");
  vbf::applyLayout(*this, kMainWindowLayout);
  Picture1.align = 1;  // the strip across the top of the frame, above the task windows
  lblTime.setAlignment(1);
  CMDialog1.setVisible(false);
  lstSeznam.setVisible(false);
  buildMenus();
  buildToolbar();
  buildStatusBar();
  Load += [this] { MDIForm_Load(); };
  Resize += [this] { MDIForm_Resize(); };
  Unload += [this] { MDIForm_Unload(); };
}

void MDIKalorin::buildStatusBar() {
  // The task's file dates fit their panels whatever the window's width; the update notice gives way.
  for (const char* key : {"PNLDATA", "PNLVYPOCET", "PNLGRAF"}) Status.addPanel(key).autoSize = 2;
  for (const char* key : {"PNLUPG1", "PNLUPG2", "PNLUPG3"}) Status.addPanel(key);
  // The notice picture stands where the update notice asks for picture 5.
  const fs::path notice = common::ToolbarPictureFolder() / "NOTICE.bmp";
  std::error_code error;
  if (fs::is_regular_file(notice, error)) ImageList2.add("5", notice.string());
  Status.imageList = &ImageList2;
}

void MDIKalorin::MDIForm_Load() {
  state_.mainWindow = this;
  if (updateCheck_) {
    updateCheck_(Status);
  } else {
    (void)CheckForUpdate(Status, state_.store);
  }
  LoadResources();
  std::error_code ignored;
  fs::current_path(state_.programFolder, ignored);
  state_.dirs = ReadDirectorySettings(state_.store, state_.programFolder, state_.userFolder);
  if (state_.tasks.loadRecentFilesMenu) state_.tasks.loadRecentFilesMenu();
  RestoreGeometry();
  state_.options = ReadUserSettings(state_.store);
  ReadDirDat();
  state_.DecimalPointIsDot = LocaleDecimalPointIsDot();
}

// "DirDat" other than "TRUE" disables the File menu's element 3 (a separator: nothing visible changes).
void MDIKalorin::ReadDirDat() {
  const std::string value = common::UpperCaseText(ReadText(state_.store, keys::DirDat));
  const auto first = value.find_first_not_of(' ');
  const auto last = value.find_last_not_of(' ');
  const bool on = first != std::string::npos && value.substr(first, last - first + 1) == "TRUE";
  if (!on) mnuSouborItem[3].setEnabled(false);
}

void MDIKalorin::RestoreGeometry() {
  const vbf::ScreenInfo screen = runtime().host().screen();
  const double w = screen.width;
  const double h = screen.height;
  const SettingsStore& store = state_.store;
  if (StoredNumber(store, "Window Size", "State").value_or(0) == 2) {
    setWindowState(2);
    return;
  }
  setWindowState(0);
  double left = StoredNumber(store, "Window Position", "Left").value_or(w / 6);
  if (left < 0) left = 0;
  if (left > w) left = w / 2;
  double top = StoredNumber(store, "Window Position", "Top").value_or(h / 6);
  if (top < 0) top = 0;
  if (top > h) top = h / 2;
  double width = StoredNumber(store, "Window Size", "Width").value_or(2 * w / 3);
  if (width < 0) width = w / 2;
  if (width > w) width = 9 * w / 10;
  double height = StoredNumber(store, "Window Size", "Height").value_or(2 * h / 3);
  if (height < 0) height = h / 2;
  if (height >= h) height = 9 * h / 10;
  setLeft(std::round(left));
  setTop(std::round(top));
  setWidth(std::round(width));
  setHeight(std::round(height));
  KeepOnScreen(*this);  // a window stored on a larger screen, or at another scale, comes back whole
}

void MDIKalorin::MDIForm_Resize() {
  lblTime.setCaption(TodayText() + std::string(13, ' '));
  // The strip follows the frame's width; the date keeps to its right end, the toolbar takes the rest.
  Picture1.setWidth(scaleWidth());
  lblTime.setLeft(std::max<vbf::Twips>(0, Picture1.width() - lblTime.width() - 60));
  Toolbar1.setWidth(lblTime.left());
}

void MDIKalorin::StoreGeometry() {
  SettingsStore& store = state_.store;
  if (windowState() == 0) {
    (void)store.save(kAppKey, "Window Position", "Left", WholeText(left()));
    (void)store.save(kAppKey, "Window Position", "Top", WholeText(top()));
    (void)store.save(kAppKey, "Window Size", "Width", WholeText(width()));
    (void)store.save(kAppKey, "Window Size", "Height", WholeText(height()));
  }
  (void)store.save(kAppKey, "Window Size", "State", std::to_string(windowState()));
}

// The catalogue windows the start-up loaded, under the start-up's own conditions.
void MDIKalorin::UnloadCatalogueWindows() {
  const Directories& d = state_.dirs;
  CatalogueWindows& c = state_.catalogues;
  if (c.frmKatMosty && ThermalBridgeCataloguePresent(d)) (void)c.frmKatMosty.unload();
  if (c.frmKatalog && MaterialCataloguesPresent(d)) (void)c.frmKatalog.unload();
  if (c.frmKatalogKci && ConstructionCataloguesPresent(d)) (void)c.frmKatalogKci.unload();
}

// Help windows open in the desktop's browser and close with it: nothing to close here.
void MDIKalorin::MDIForm_Unload() {
  UnloadCatalogueWindows();
  StoreGeometry();
  state_.mainWindow = nullptr;
  runtime().end(0);
}

}  // namespace shell
