// viewer_window.h: frmVystup, the one window of the protocol viewer Kalorin2023ED. It shows the
// protocols of a calculated task in ten tabs of rich-text boxes, tracks each tab's changes, saves,
// prints (with the page setup of common/printing), formats the selection through the toolbar, the
// font boxes and the font dialog, moves rich text through the clipboard and starts the evaluation
// module. The parts of its behaviour live in the viewer's other files, one concern each.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/printing/print_settings.h"
#include "platform/forms/bars.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/image_list.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/menu.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/rich_text_box.h"
#include "platform/forms/tab_control.h"
#include "platform/host/host.h"
#include "platform/settings/settings_store.h"
#include "viewer/protocol_files.h"

namespace viewer {

// What the window needs from the program: the settings store, its own program folder (where the
// evaluation module lies) and the command-line arguments after the program name.
struct ViewerContext {
  platform::settings::SettingsStore& store;
  std::string binFolder;
  std::vector<std::string> args;
};

class frmVystup : public vbf::Form {
 public:
  frmVystup(vbf::Runtime& rt, ViewerContext context);

  vbf::PictureBox Picture1;  // the strip at the top
  vbf::Toolbar Toolbar1;
  vbf::ImageList ImageList1;  // the toolbar's pictures
  vbf::ComboBox cmbFontName, cmbFontSize;
  vbf::TabControl SSTab1;
  vbf::ControlArray<vbf::RichTextBox> Text;  // 1..10, one per tab
  vbf::StatusBar Status;
  vbf::CommandButton cmdZrus;
  vbf::Menu mnuFile, mnuFSave, mnuFSaveAs, mnuFSep1, mnuPageSetup, mnuFPrintSetup, mnuFPrint, mnuFSep2, mnuFExit;
  vbf::Menu mnuEdit, mnuECut, mnuECopy, mnuEPaste;
  vbf::Menu mnuFont, mnuVyhodnoceni;

  // Load, show and the steps after the first showing. Ends the program (Host::exitProcess) on the
  // fatal load errors.
  void start();

  // State other parts and tests read.
  [[nodiscard]] bool windowActive() const { return windowActive_; }
  [[nodiscard]] bool modified(int tab) const { return modified_.at(static_cast<std::size_t>(tab)); }
  [[nodiscard]] const std::string& tabPath(int tab) const { return paths_.at(static_cast<std::size_t>(tab)); }
  [[nodiscard]] char decimalSeparator() const { return decimalSeparator_; }
  [[nodiscard]] const printing::PrintSettings& printSettings() const { return printSettings_; }

  // A later start on the same protocol: after a new calculation of the task the tabs read its
  // protocols again, with unsaved changes only when the user agrees; when the files are still the
  // ones read (the protocol asked for once more), the window keeps what it shows, edits included.
  void ShowProtocolsAgain();

  // Writes tab n (1..10) to the path through a temporary file; false when it failed (reported).
  bool SaveTab(const std::string& path, int n);
  void UpdateStatusBar();

 private:
  // viewer_window.cpp
  void wire();
  void wireMenus();
  void LoadCaptions();
  void Form_Load();
  void Form_Activate();
  // viewer_load.cpp
  void LoadProtocols(const CommandLine& line);
  void LoadMainProtocol(const std::string& path);
  void LoadSibling(int tab, const std::string& path);
  void ReadProtocol(int tab, const std::string& path, int openError);
  [[noreturn]] void Fatal(int textId);
  void FillFontBoxes();
  // viewer_geometry.cpp
  void RestoreWindowGeometry();
  void StoreWindowGeometry();
  void Form_Resize();
  // viewer_close.cpp
  void Form_QueryUnload(bool& cancel);
  // protocol_save.cpp
  void SaveShown();
  void SaveShownAs();
  [[nodiscard]] std::string AskSaveFileName(const std::string& current);
  // protocol_print.cpp
  void LoadPrintSettings();
  void PrintActiveTab();
  void PrinterSetup();
  void PageSetup();
  // evaluation_start.cpp
  void UpdateEvaluationCommand();
  void StartEvaluation();
  // format_strip.cpp
  void BuildToolbar();
  void Toolbar1_ButtonClick(vbf::ToolButton& button);
  void ApplyFontBox(bool size);
  void Text_Change(int n);
  void Text_SelChange(int n);
  void FontDialog();
  // clipboard_commands.cpp
  void CopySelection(bool cut);
  void PasteClipboard();

  // The box of the tab shown, nullptr when no tab is shown.
  [[nodiscard]] vbf::RichTextBox* activeBox();
  [[nodiscard]] vbf::Host& host() const;

  ViewerContext context_;
  std::array<std::string, kTabCount> paths_;
  // The main protocol the viewer was started on: the task's protocols are read again from it, whatever
  // file a Save As has since made the first tab's target.
  std::string taskProtocol_;
  std::array<bool, kTabCount> modified_{};
  std::array<ProtocolFileStamp, kTabCount> readStamps_{};
  bool windowActive_ = false;
  bool printingAllowed_ = true;
  char decimalSeparator_ = '.';
  printing::PrintSettings printSettings_;
  vbf::FontSpec fontDialogValues_;
};

}  // namespace viewer
