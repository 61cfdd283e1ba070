// viewer_window.cpp: the viewer window's controls, menus and texts, its load sequence and activation.
#include "viewer/viewer_window.h"

#include "common/decimal_separator.h"
#include "common/printing/rich_text_editing.h"
#include "platform/forms/error.h"
#include "platform/forms/keys.h"
#include "platform/forms/rich_text_edit.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"
#include "viewer/form_layouts.h"
#include "viewer/viewer_strings.h"

namespace viewer {
namespace {

// Builds the viewer window, connects its events to handlers and keeps its title and status bar in
// step with the tab shown. The constructor lays out the controls and wires them; start() then
// loads the form, shows it and resets the state that loading disturbed. Tabs count from 0 while
// the text boxes count from 1, so tab t goes with Text[t + 1], modified_[t] and paths_[t].
// Form_Load takes the command line apart before any protocol is read, because the arguments decide
// both what is loaded and whether printing is allowed.
struct MenuText {
  vbf::Menu frmVystup::*menu;
  int text;
};

// Pairs a menu member with the number of its text, so a new captioned menu needs only a row here.
// The two separators are absent because the constructor gives them their "-" directly.
constexpr MenuText kMenuTexts[] = {
    {&frmVystup::mnuFile, 11},        {&frmVystup::mnuFSave, 12},       {&frmVystup::mnuFSaveAs, 13},
    {&frmVystup::mnuPageSetup, 14},   {&frmVystup::mnuFPrintSetup, 15}, {&frmVystup::mnuFPrint, 16},
    {&frmVystup::mnuFExit, 17},       {&frmVystup::mnuEdit, 18},        {&frmVystup::mnuECut, 19},
    {&frmVystup::mnuECopy, 20},       {&frmVystup::mnuEPaste, 21},      {&frmVystup::mnuFont, 22},
    {&frmVystup::mnuVyhodnoceni, 23},
};

}  // namespace

// The index list of Text must run from 1 to kTabCount, since activeBox() and UpdateStatusBar()
// reach a box by adding 1 to the tab number.
frmVystup::frmVystup(vbf::Runtime& rt, ViewerContext context)
    : vbf::Form(rt, "frmVystup"), Picture1(*this, "Picture1"), Toolbar1(*this, "Toolbar1", &Picture1),
      cmbFontName(*this, "cmbFontName", &Picture1), cmbFontSize(*this, "cmbFontSize", &Picture1),
      SSTab1(*this, "SSTab1"), Text(*this, "Text", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, &SSTab1),
      Status(*this, "Status"), cmdZrus(*this, "cmdZrus"), mnuFile(*this, "mnuFile"),
      mnuFSave(*this, "mnuFSave", &mnuFile), mnuFSaveAs(*this, "mnuFSaveAs", &mnuFile),
      mnuFSep1(*this, "mnuFSep1", &mnuFile), mnuPageSetup(*this, "mnuPageSetup", &mnuFile),
      mnuFPrintSetup(*this, "mnuFPrintSetup", &mnuFile), mnuFPrint(*this, "mnuFPrint", &mnuFile),
      mnuFSep2(*this, "mnuFSep2", &mnuFile), mnuFExit(*this, "mnuFExit", &mnuFile), mnuEdit(*this, "mnuEdit"),
      mnuECut(*this, "mnuECut", &mnuEdit), mnuECopy(*this, "mnuECopy", &mnuEdit),
      mnuEPaste(*this, "mnuEPaste", &mnuEdit), mnuFont(*this, "mnuFont"), mnuVyhodnoceni(*this, "mnuVyhodnoceni"),
      context_(std::move(context)) {
  SSTab1.setTabs(kTabCount);
  SSTab1.tabsPerRow = kTabCount;
  vbf::applyLayout(*this, kViewerLayout);
  Picture1.borderStyle = 0;
  Toolbar1.align = 0;
  cmbFontName.setStyle(vbf::ComboStyle::DropDownCombo);
  cmbFontSize.setStyle(vbf::ComboStyle::DropDownCombo);
  // Esc closes the window (the classic off-screen cancel button, kept out of sight here).
  cmdZrus.setCaption("Zruš");
  cmdZrus.setVisible(false);
  setKeyPreview(true);
  mnuFSep1.setCaption("-");
  mnuFSep2.setCaption("-");
  mnuFSave.setShortcut("^S");
  mnuFPrint.setShortcut("^P");
  mnuFont.setEnabled(false);
  // The panels are added before the lines below look them up by key; UpdateStatusBar() later
  // relies on SIZE and CHANGE.
  for (const char* key : {"CHANGE", "SIZE", "INS", "CAPS", "PRINT"}) Status.addPanel(key);
  Status.panel("INS").style = 3;
  Status.panel("CAPS").style = 1;
  Status.panel("PRINT").autoSize = 1;
  BuildToolbar();
  wire();
}

vbf::Host& frmVystup::host() const { return runtime().host(); }

// Tab 0 gives Text[1] and the last tab gives Text[kTabCount]. Any tab number outside the range
// gives nullptr, so callers must test the result.
vbf::RichTextBox* frmVystup::activeBox() {
  const int tab = SSTab1.tab();
  if (tab < 0 || tab >= kTabCount) return nullptr;
  return &Text[tab + 1];
}

void frmVystup::wire() {
  Load += [this] { Form_Load(); };
  Activate += [this] { Form_Activate(); };
  Resize += [this] { Form_Resize(); };
  QueryUnload += [this](bool& cancel) { Form_QueryUnload(cancel); };
  Unload += [this] { StoreWindowGeometry(); };
  SSTab1.Click += [this](int) { UpdateStatusBar(); };
  cmdZrus.Click += [this] { unload(); };
  // Only a plain Escape closes the window; with Shift, Ctrl or Alt held the key passes through.
  // The code arrives by reference and is zeroed before unload(), so the key is used up here.
  KeyDown += [this](int& code, int shift) {
    if (code != vbf::key::Escape || shift != 0) return;
    code = 0;
    unload();
  };
  // Each box's own number, from 1 up, is captured by value, so the shared handlers know which box
  // raised the event after this callback has returned.
  Text.wire([this](vbf::RichTextBox& box) {
    const int n = box.index();
    box.Change += [this, n] { Text_Change(n); };
    box.SelChange += [this, n] { Text_SelChange(n); };
  });
  Toolbar1.ButtonClick += [this](vbf::ToolButton& b) { Toolbar1_ButtonClick(b); };
  printing::WireFontBoxes(cmbFontName, cmbFontSize, [this](bool size) { ApplyFontBox(size); });
  wireMenus();
}

void frmVystup::wireMenus() {
  mnuFSave.Click += [this] { SaveShown(); };
  mnuFSaveAs.Click += [this] { SaveShownAs(); };
  mnuPageSetup.Click += [this] { PageSetup(); };
  mnuFPrintSetup.Click += [this] { PrinterSetup(); };
  mnuFPrint.Click += [this] { PrintActiveTab(); };
  mnuFExit.Click += [this] { unload(); };
  mnuECut.Click += [this] { CopySelection(true); };
  mnuECopy.Click += [this] { CopySelection(false); };
  mnuEPaste.Click += [this] { PasteClipboard(); };
  mnuFont.Click += [this] { FontDialog(); };
  mnuVyhodnoceni.Click += [this] { StartEvaluation(); };
}

void frmVystup::LoadCaptions() {
  setCaption(vs(10));
  // The member pointer is applied to this window, so the static table can serve whichever instance
  // is loading.
  for (const MenuText& m : kMenuTexts) (this->*m.menu).setCaption(vs(m.text));
  cmbFontName.setToolTipText(vs(24));
  cmbFontSize.setToolTipText(vs(25));
  for (int i = 0; i < kTabCount; ++i) SSTab1.setTabCaption(i, vs(kProtocolTabs[i].caption));
}

// The order matters: the change marks are cleared only after both load() and show(), otherwise a
// freshly opened protocol would count as edited.
void frmVystup::start() {
  load();
  show();
  // Loading the boxes and showing the window raised text changes that marked the tabs.
  modified_.fill(false);
  decimalSeparator_ = common::UserDecimalSeparator();
  LoadPrintSettings();
}

// Captions come first, and the window's geometry is restored last, once the tabs and font boxes
// are filled.
void frmVystup::Form_Load() {
  windowActive_ = false;
  LoadCaptions();
  UpdateEvaluationCommand();
  const std::optional<CommandLine> line = ParseCommandLine(context_.args);
  // Fatal() does not return, so line holds a value in everything that follows.
  if (!line) Fatal(39);
  printingAllowed_ = line->printing;
  // Printing is reachable from the menu and from the toolbar, so both are switched off; page setup
  // stays available.
  if (!printingAllowed_) {
    mnuFPrint.setEnabled(false);
    mnuFPrintSetup.setEnabled(false);
    Toolbar1.button("PRINT").enabled = false;
    Toolbar1.refresh();
  }
  LoadProtocols(*line);
  FillFontBoxes();
  RestoreWindowGeometry();
}

void frmVystup::Form_Activate() {
  windowActive_ = true;
  // Each step on its own: a tab that is hidden or a box that cannot take the focus skips its step.
  // A hidden first tab (no main protocol) cannot be selected: the tab shown stays.
  try {
    if (SSTab1.tabVisible(0)) SSTab1.setTab(0);
  } catch (const vbf::Error&) {
  }
  // The keys go to the protocol shown: with the first tab hidden its box would take them unseen.
  if (vbf::RichTextBox* box = activeBox()) (void)box->setFocus();
  UpdateStatusBar();
}

// With tab 2 shown, the length comes from Text[3], and the change mark and file name from entry 2
// of their arrays. When no valid tab is shown, the earlier texts and title stay and the bar is
// only redrawn.
void frmVystup::UpdateStatusBar() {
  const int tab = SSTab1.tab();
  if (tab >= 0 && tab < kTabCount) {
    const vbf::RichTextBox& box = Text[tab + 1];
    Status.panel("SIZE").text = std::to_string(vbf::richedit::textLength(box.document())) + vs(38);
    Status.panel("CHANGE").text = modified_[static_cast<std::size_t>(tab)] ? vs(55) : "";
    setCaption(vs(10) + CaptionFileName(paths_[static_cast<std::size_t>(tab)]));
  }
  Status.refresh();
}

}  // namespace viewer
