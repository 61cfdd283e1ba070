// task_page_lifecycle.cpp: the task page's load step, its activation (the invisible launcher of the
// zone page or a type page), its closing check and unload step, its menus, help tags and the two
// check boxes of the certificate date and the project documentation.
#include <cstdlib>

#include "common/placement/window_placement.h"
#include "common/records/zone_file_name.h"
#include "common/number_text.h"
#include "main/pages/task/frm_filebox1.h"
#include "main/shell/page_options.h"
#include "main/shell/window_placement.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/focus.h"
#include "platform/forms/runtime.h"

namespace pages {
namespace {

// Ties the form's events to their handlers and carries the page from its load to its unload.
// Loading opens the DT1 file before anything reads or fills a record. Closing runs in two stages:
// onQueryUnload stores the page and may cancel, onUnload stores once more, saves the descriptions
// and the window position and closes the file. closingStoreRefused_ carries a refused store from
// the first stage to the second, and both stages return at once when pageFile() is null.
constexpr int kEnter = 13;

// The help indexes of the page's fields (keys of the help database).
void setHelpIndex(vbf::Control& control, int index) { control.setTag(std::to_string(index)); }

}  // namespace

void frmFilebox1::wireLifecycle() {
  Load += [this] { onLoad(); };
  Activate += [this] { onActivate(); };
  QueryUnload += [this](bool& cancel) { onQueryUnload(cancel); };
  Unload += [this] { onUnload(); };
  for (const int i : {0, 1, 3, 4, 5}) mnuUpravyItem[i].Click += [this, i] { EditMenuCommand(i); };
  for (const int i : {0, 1, 5}) mnuPomuckyItem[i].Click += [this, i] { onToolsMenu(i); };
  // Starts disabled; onToolsMenu also checks the focus, since this item acts only for
  // txtNumber[3].
  mnuPomuckyItem[1].setEnabled(false);
  WireCloseCommand(mnuKonec);
  chkDatum.Click += [this] { onDatum(); };
  chkProjekt.Click += [this] { onProjekt(); };
  for (vbf::CheckBox* box : {&chkDatum, &chkProjekt}) {
    // Items 3 to 5 of the edit menu are off while one of the two check boxes has the focus and
    // come back on as soon as it leaves.
    box->GotFocus += [this] {
      for (int i = 3; i <= 5; ++i) mnuUpravyItem[i].setEnabled(false);
    };
    box->LostFocus += [this] {
      for (int i = 3; i <= 5; ++i) mnuUpravyItem[i].setEnabled(true);
    };
  }
  // The key code comes by reference: setting it to 0 after the move marks Enter as used up.
  chkDatum.KeyDown += [this](int& code, int) {
    if (code != kEnter) return;
    vbf::focusNextControl(*this);
    code = 0;
  };
  chkProjekt.KeyDown += [this](int& code, int) {
    if (code != kEnter || chkProjekt.value() != 1) return;
    vbf::focusNextControl(*this);
    code = 0;
  };
}

// Stores each index as decimal text in the control's Tag; task_page_help_test.cpp turns the text
// back into a number and expects exactly one help record for it.
void frmFilebox1::setHelpTags() {
  const int general[] = {786, 787, 788, 789};
  for (int i = 0; i < 4; ++i) setHelpIndex(txtString[i], general[i]);
  setHelpIndex(txtString[4], 626);
  // Goes by indexes(), so only elements that exist are touched; those from 5 up share one index.
  for (const int e : txtString.indexes())
    if (e >= 5) setHelpIndex(txtString[e], 631);
  const int numbers[] = {370, 533, 70, 359, 411, 850, 851};
  for (int i = 0; i < 7; ++i) setHelpIndex(txtNumber[i], numbers[i]);
  for (int m = 0; m < 12; ++m) setHelpIndex(txtTe[m], 4);
  const std::pair<vbf::Control*, int> tags[] = {
      {&cmbTypVypoctu, 2},     {&cmbTeren, 539},        {&cmbKryti, 540},         {&cmbKlimaData, 627},
      {&cmbPozadavek, 628},    {&cmbUroven, 629},       {&chkDatum, 630},         {&chkProjekt, 632},
      {&cmbTypVyuziti, 631},   {&cmbOchranaBudovy, 631}, {&cmbOchranaUzemi, 631}, {&txtPopis, 633},
      {&cmbTypDat, 634},       {&txtPopisSouboru, 638}, {&cmbSpecialista, 639},   {&cmbTypBudovy, 640},
      {&cmbPrvniDen, 651},     {&cmbUcelPENB, 798}};
  for (const auto& [control, index] : tags) setHelpIndex(*control, index);
  for (int i = 0; i < 3; ++i) setHelpIndex(txtPopisSnizeni[i], 635);
  for (int i = 0; i < 4; ++i) {
    setHelpIndex(cmbTP[i], 636);
    setHelpIndex(cmbEP[i], 636);
    setHelpIndex(cmbEko[i], 636);
    setHelpIndex(txtPopisAlt[i], 637);
  }
}

void frmFilebox1::onLoad() {
  vbf::SetComboDropDownRows(cmbTypVyuziti, 20);
  for (const int i : cmdInText.indexes()) vbf::SetFlatBorder(cmdInText[i]);
  vbf::SetFlatBorder(cmdClimData);
  const vbf::Twips shape_height = placement::FrameShapeHeight(host().screen().dpi);
  for (const int i : Shape5.indexes()) Shape5[i].setHeight(shape_height);
  // Without its file the page stays bare: no texts, no help tags and no record are set after this
  // return.
  if (!OpenPageFile(common::records::task_file_path(context_.taskBase, "DT1").string())) return;
  LoadTaskPageTexts();
  // atoi gives 0 for an empty or non-numeric text, so cmdSpoje stays disabled then, as it does for
  // "1"; "2" enables it.
  zoneCount_ = static_cast<int16_t>(std::atoi(context_.zoneCountText.c_str()));
  cmdSpoje.setEnabled(zoneCount_ >= 2);
  lockFirstDay();
  lastOpeningId_ = common::TextToNumber(context_.openingIdText, separator());
  setHelpTags();
  // Comes last because showing a record needs the lists filled by LoadTaskPageTexts: an index
  // beyond a list's entries would leave it without a choice.
  InitTaskFile();
}

// A launcher flag opens its page at once, the task page staying invisible; when that page has closed
// the task page closes too (without the closing question: the launcher skipped the checks).
void frmFilebox1::onActivate() {
  const std::pair<vbf::CheckBox*, std::string_view> launchers[] = {
      {&chkOpenFB2, "frmFilebox2"},  {&chkOpenDT6, "frmFilebox22"}, {&chkOpenDT7, "frmFilebox23"},
      {&chkOpenDT8, "frmFilebox28"}, {&chkOpenDT5, "frmFilebox31"}, {&chkOpenDT9, "frmFilebox32"}};
  for (const auto& [flag, page] : launchers) {
    if (flag->value() != 1) continue;
    // Cleared first: the page becomes active again when the launched page closes.
    flag->setValue(0);
    setVisible(false);
    OpenTaskWidePage(page);
    // Set only after the opened page has returned, so an activation arriving in between does not
    // unload the task page through this flag.
    chkAutoClose.setValue(1);
  }
  if (chkAutoClose.value() == 1) (void)unload();
}

void frmFilebox1::onQueryUnload(bool& cancel) {
  if (pageFile() == nullptr) return;
  // Stores before the option is looked at, so the page is saved even when no check follows. A
  // refusal is remembered and onUnload does not try again.
  closingStoreRefused_ = !StoreCurrentForm();
  if (!services().shell.options.CheckFormsOnClose || chkQueryNot.value() != 0) return;
  setHourglass(true);
  const auto stored = ReadForm(1);
  setHourglass(false);
  if (!stored) return;
  const auto r = common::records::TaskRecord::from_bytes(*stored);
  // One month other than 0 is enough to close without a question: with January 0 and February 3.5
  // the loop returns at m = 1. Only twelve zeros lead to the message.
  for (int m = 0; m < 12; ++m)
    if (r.f32("Te", m) != 0) return;
  host().beep();
  const std::string question = text(790) + "1" + text(791) + "\r\n" + text(1088) + "\r\n\r\n" + text(794);
  if (host().msgBox(question, vbf::MsgButtons::YesNo, vbf::MsgIcon::Exclamation, text(28)) == vbf::MsgResult::No) {
    cancel = true;
    closingStoreRefused_ = false;  // the page stays open: its next closing stores afresh
  }
}

void frmFilebox1::onUnload() {
  if (pageFile() == nullptr) return;
  // Must run before ClosePageFile, while the page still has its file to store into.
  if (!closingStoreRefused_) StoreCurrentForm();
  closingStoreRefused_ = false;
  saveLastDescriptions();
  (void)shell::SaveFormPosition(services().shell.store, *this, "FB1");
  ClosePageFile();
}

void frmFilebox1::onToolsMenu(int index) {
  if (index == 0) {
    ShowFieldHelp();
  } else if (index == 1) {
    if (activeControl() == &txtNumber[3]) PickDesignOutdoorTemperature();
  } else if (index == 5) {
    shell::ShowPageOptions(runtime(), services().shell);
  }
}

void frmFilebox1::onDatum() {
  const bool today = chkDatum.value() == 1;
  // Ticking drops the typed date for good; unticking opens the field again but leaves it empty.
  if (today) txtString[6].setText("");
  txtString[6].setEnabled(!today);
  Label1[67].setEnabled(!today);
}

void frmFilebox1::onProjekt() {
  const bool shown = chkProjekt.value() == 1;
  // Only hides the fields. Their texts stay, and GatherFormControls still writes them to the
  // record while the box is unticked.
  for (int e = 15; e <= 22; ++e) txtString[e].setVisible(shown);
  for (const int l : {8, 9, 10, 11, 12, 13, 16, 17}) Label1[l].setVisible(shown);
}

}  // namespace pages
