// measures_page.cpp: the page of the recommended measures: texts, lists, showing and gathering record
// 1, the text and combo box rules, the insert buttons, the menus and closing.
#include "main/certificate/measures_page.h"

#include "common/placement/window_placement.h"
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include "common/string_table.h"
#include "main/certificate/form_layouts.h"
#include "main/certificate/measures_record.h"
#include "main/dialogs/field_help.h"
#include "main/shell/page_options.h"
#include "main/shell/user_settings.h"
#include "main/taskstore/text_helpers.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/error.h"
#include "platform/forms/keys.h"
#include "platform/forms/runtime.h"
#include "platform/forms/ui.h"
#include "platform/host/host.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace certificate {
namespace {

using common::str;
using common::records::TaskRecord;

// Shows one task record in the controls of a tabbed page, gathers it back and stores it in the
// variant's file. EditRecommendedMeasures finds the file, takes the lock and opens the page; Load
// fills the lists and then the record, and unloading stores it. In between, buffer_ holds the
// record, and ShowRecord and GatherControls must go through the same fields in the same order. The
// user settings separately keep the last text of the boxes, which the insert buttons bring back.
// This length is the limit for a text, in characters.
constexpr std::size_t kTextLength = 1000;
constexpr std::string_view kTextsSection = "PENB";
// The order is tied to FeasibilityBoxes, which lists four boxes for TP, then four for EP, then
// four for Eko. A field moved here alone would be read from and written to the wrong boxes.
constexpr TaskRecord::I16 kFeasibilityFields[] = {"TP", "EP", "Eko"};
// The position in this list is the index in txtPopisAlt, and TextBoxes names its settings keys in
// the same order.
constexpr TaskRecord::Txt kAlternativeFields[] = {"PopisAltOZE", "PopisAltKVET", "PopisAltSZTE", "PopisAltTC"};
constexpr TaskRecord::Txt kStepFields[] = {"PopisSnizeni1", "PopisSnizeni2", "PopisSnizeni3"};
// Index of the blank item in the feasibility lists, after "ne" (0) and "ano" (1).
constexpr int kBlankFeasibility = 2;

std::string Trimmed(std::string_view text) { return std::string(platform::text::trim_blanks(text)); }

// The characters the certificate data file's markup cannot carry.
bool IsRefusedKey(int key) {
  return key == '{' || key == '}' || key == '\\' || key == '<' || key == '>' || key == '&';
}

// A stored value the list does not have (the page never writes one) shows as the fallback item.
void SetIndex(vbf::ComboBox& box, int index, int fallback) {
  // With three items, 0 to 2 are taken as they are; a stored 3 or -1 gives the fallback.
  box.setListIndex(index >= 0 && index < box.listCount() ? index : fallback);
}

}  // namespace

// The state may be null and the file path empty, as in the layout check. Code that uses state_ has
// to test it first, and StorePage skips an empty path.
frmFilebox34::frmFilebox34(vbf::Runtime& rt, shell::ShellState* state, std::filesystem::path record_file)
    : vbf::Form(rt, "frmFilebox34"), mnuUpravy(*this, "mnuUpravy"),
      mnuUpravyItem(*this, "mnuUpravyItem", {0, 1, 2, 3, 4, 5}, &mnuUpravy), mnuPomucky(*this, "mnuPomucky"),
      mnuPomuckyItem(*this, "mnuPomuckyItem", {0, 1, 2}, &mnuPomucky), mnuKonec(*this, "mnuKonec"),
      Label3(*this, "Label3", {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27}),
      Label1(*this, "Label1", {34}), cmbTypDat(*this, "cmbTypDat"), Shape5(*this, "Shape5", {11}),
      Shape3(*this, "Shape3", {1}), SSTab4(*this, "SSTab4"), txtPopisSnizeni(*this, "txtPopisSnizeni", {0, 1, 2}),
      cmbTP(*this, "cmbTP", {0, 1, 2, 3}), cmbEP(*this, "cmbEP", {0, 1, 2, 3}), cmbEko(*this, "cmbEko", {0, 1, 2, 3}),
      txtPopisAlt(*this, "txtPopisAlt", {0, 1, 2, 3}), txtPopisSouboru(*this, "txtPopisSouboru"),
      cmdInText(*this, "cmdInText", {1, 2, 3, 4, 5, 6, 7, 8}), state_(state), file_(std::move(record_file)) {
  // Label3[6] is left out on purpose of the layout: it stays on the form itself like cmbTypDat,
  // and so remains visible when DataKindChosen hides the tabs.
  for (int i : {7, 8, 9, 10, 11, 12, 13, 14, 15}) Label3[i].setContainer(&SSTab4);
  for (int i = 16; i <= 27; ++i) Label3[i].setContainer(&SSTab4);
  Label1[34].setContainer(&SSTab4);
  for (auto& [box, key] : TextBoxes()) {
    box->setContainer(&SSTab4);
    box->setMultiLine(true);
  }
  for (vbf::ComboBox* box : FeasibilityBoxes()) box->setContainer(&SSTab4);
  for (int k = 1; k <= 8; ++k) cmdInText[k].setContainer(&SSTab4);
  SSTab4.setTabs(3);
  SSTab4.tabsPerRow = 3;
  vbf::applyLayout(*this, kMeasuresPageLayout);
  cmbTypDat.setStyle(vbf::ComboStyle::DropDownList);
  for (vbf::ComboBox* box : FeasibilityBoxes()) box->setStyle(vbf::ComboStyle::DropDownList);
  Shape5[11].fillStyle = Shape3[1].fillStyle = 1;
  // A caption of "-" makes the item a separator line, which is why EditMenu and ToolsMenu have no
  // action for these indexes.
  mnuUpravyItem[2].setCaption("-");
  mnuPomuckyItem[1].setCaption("-");
  mnuPomuckyItem[0].setShortcut("{F1}");
  wire();
}

// Pairs each text box with its key in the user settings. The order also serves the insert buttons:
// button 1 belongs to the first pair, button 8 to the last. The keys are not the record's field
// names (PopisKrok1 here, PopisSnizeni1 there), and changing one would cut the box off from the
// text already saved under it.
std::array<std::pair<vbf::TextBox*, const char*>, 8> frmFilebox34::TextBoxes() {
  return {{{&txtPopisSouboru, "PopisSouboruOpatreni"},
           {&txtPopisSnizeni[0], "PopisKrok1"},
           {&txtPopisSnizeni[1], "PopisKrok2"},
           {&txtPopisSnizeni[2], "PopisKrok3"},
           {&txtPopisAlt[0], "PopisOZE"},
           {&txtPopisAlt[1], "PopisKVET"},
           {&txtPopisAlt[2], "PopisSZTE"},
           {&txtPopisAlt[3], "PopisTC"}}};
}

// Box i of group f is at f * 4 + i, so cmbEko[1] is at 2 * 4 + 1 = 9. ShowRecord and
// GatherControls both rely on this.
std::array<vbf::ComboBox*, 12> frmFilebox34::FeasibilityBoxes() {
  return {&cmbTP[0], &cmbTP[1], &cmbTP[2], &cmbTP[3], &cmbEP[0], &cmbEP[1],
          &cmbEP[2], &cmbEP[3], &cmbEko[0], &cmbEko[1], &cmbEko[2], &cmbEko[3]};
}

void frmFilebox34::wire() {
  Load += [this] {
    for (int k = 1; k <= 8; ++k) vbf::SetFlatBorder(cmdInText[k]);
    // The frame line around the data kind follows the combo box's height at the screen's dpi.
    Shape5[11].setHeight(placement::FrameShapeHeight(runtime().host().screen().dpi));
    SetPageTexts();
    // Has to come before ShowRecord: with empty lists SetIndex would find no valid index and use
    // the fallback for stored values.
    FillLists();
    SetHelpIndexes();
    ShowRecord();
  };
  Unload += [this] { PageUnload(); };
  cmbTypDat.Click += [this] { DataKindChosen(); };
  for (auto& [box, key] : TextBoxes()) wireTextBox(*box);
  wireComboBox(cmbTypDat);
  for (vbf::ComboBox* box : FeasibilityBoxes()) wireComboBox(*box);
  cmdInText.wire([this](vbf::CommandButton& b) {
    const int k = b.index();
    b.Click += [this, k] { InsertLastText(k); };
  });
  mnuUpravyItem.wire([this](vbf::Menu& m) {
    const int i = m.index();
    m.Click += [this, i] { EditMenu(i); };
  });
  mnuPomuckyItem.wire([this](vbf::Menu& m) {
    const int i = m.index();
    m.Click += [this, i] { ToolsMenu(i); };
  });
  mnuKonec.Click += [this] { CloseAsk(); };
  CloseBoxQuery += [this](bool& cancel) { cancel = !CloseConfirmed(); };  // the close box asks as Zavřít
}

void frmFilebox34::wireTextBox(vbf::TextBox& box) {
  box.GotFocus += [&box] {
    box.setSelStart(0);
    // Counted in characters because the text is UTF-8, where a letter such as "š" takes two bytes.
    box.setSelLength(static_cast<int>(platform::text::character_count(box.text())));
  };
  box.Change += [this, &box] { TextChanged(box); };
  box.KeyPress += [this](int& key) {
    if (!IsRefusedKey(key)) return;
    key = 0;
    runtime().host().beep();
  };
  box.LostFocus += [this, &box] {
    // Repeats the check of KeyPress on the whole text, since pasted text can bring refused
    // characters in without a key for each.
    std::string text = Trimmed(box.text());
    (void)taskstore::RemoveMarkupChars(runtime().host(), text, true);
    if (text != box.text()) box.setText(text);
  };
}

// Cut, copy and paste act on text only: unavailable while a list has the focus.
void frmFilebox34::wireComboBox(vbf::ComboBox& box) {
  box.GotFocus += [this] {
    for (int i : {3, 4, 5}) mnuUpravyItem[i].setEnabled(false);
  };
  box.LostFocus += [this] {
    for (int i : {3, 4, 5}) mnuUpravyItem[i].setEnabled(true);
  };
}

void frmFilebox34::TextChanged(vbf::TextBox& box) {
  // Exactly 1000 characters pass. When setText below raises Change again, the shortened text
  // returns here at once, so the message is not repeated.
  if (platform::text::character_count(box.text()) <= kTextLength) return;
  (void)runtime().host().msgBox(str(15533), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, str(28));
  // Trimming comes before cutting, so blanks at the ends are given up before real text is.
  box.setText(platform::text::first_characters(Trimmed(box.text()), kTextLength));
}

void frmFilebox34::SetPageTexts() {
  setCaption("Popis doporučení pro snížení energetické náročnosti");
  Label3[6].setCaption(str(17640));
  SSTab4.setTabCaption(0, str(17643));
  SSTab4.setTabCaption(1, str(17667));
  SSTab4.setTabCaption(2, str(17666));
  // Pairs of label index and string number. Labels 14 and 17 share one text.
  const std::pair<int, int> labels[] = {{15, 17652}, {7, 17644}, {14, 17651}, {8, 17645}, {9, 17646},
                                        {10, 17647}, {11, 17648}, {12, 17649}, {13, 17650}, {16, 17653},
                                        {21, 17664}, {22, 17654}, {20, 17655}, {19, 17656}, {18, 17657},
                                        {23, 17658}, {24, 17659}, {25, 17660}, {26, 17661}, {27, 17662},
                                        {17, 17651}};
  for (const auto& [index, text] : labels) Label3[index].setCaption(str(text));
  Label1[34].setCaption(str(17665));
  for (int k = 1; k <= 8; ++k) {
    cmdInText[k].setCaption("«");
    cmdInText[k].setToolTipText(str(16735));
  }
  mnuUpravy.setCaption(str(658));
  const std::pair<int, int> edit[] = {{0, 659}, {1, 660}, {3, 661}, {4, 662}, {5, 663}};
  for (const auto& [item, text] : edit) mnuUpravyItem[item].setCaption(str(text));
  mnuPomucky.setCaption(str(676));
  mnuPomuckyItem[0].setCaption(str(677));
  mnuPomuckyItem[2].setCaption(str(683));
  mnuKonec.setCaption(str(690));
}

void frmFilebox34::FillLists() {
  cmbTypDat.clear();
  for (int text : {17641, 17642, 20149}) cmbTypDat.addItem(str(text));
  cmbTypDat.setListIndex(0);
  for (vbf::ComboBox* box : FeasibilityBoxes()) {
    box->clear();
    // The position of an item is the number stored in the record, so a new item put in front or
    // between would change the meaning of records already saved.
    for (const char* item : {"ne", "ano", " "}) box->addItem(item);
    box->setListIndex(kBlankFeasibility);
  }
}

void frmFilebox34::SetHelpIndexes() {
  // The tag is the number of the help topic as text. ToolsMenu reads it from the focused control
  // and shows no help window when the tag is empty.
  cmbTypDat.setTag("634");
  for (int i = 0; i < 3; ++i) txtPopisSnizeni[i].setTag("635");
  for (vbf::ComboBox* box : FeasibilityBoxes()) box->setTag("636");
  for (int i = 0; i < 4; ++i) txtPopisAlt[i].setTag("637");
  txtPopisSouboru.setTag("638");
}

void frmFilebox34::ShowRecord() {
  runtime().setMousePointer(vbf::kHourglassPointer);
  // The controls are set to their empty state first, so nothing of an earlier display is left in
  // them.
  cmbTypDat.setListIndex(0);
  for (auto& [box, key] : TextBoxes()) box->setText("");
  for (vbf::ComboBox* box : FeasibilityBoxes()) box->setListIndex(kBlankFeasibility);
  // If no record can be read, buffer_ stays as it is and the page shows its content.
  if (std::optional<TaskRecord> record = ReadTaskRecord(file_)) buffer_ = *record;
  SetIndex(cmbTypDat, buffer_.i16("TypDat"), 0);
  DataKindChosen();  // also when the index did not change
  for (int i = 0; i < 3; ++i) txtPopisSnizeni[i].setText(buffer_.text(kStepFields[i]));
  for (int i = 0; i < 4; ++i) txtPopisAlt[i].setText(buffer_.text(kAlternativeFields[i]));
  txtPopisSouboru.setText(buffer_.text("PopisSouboru"));
  for (int f = 0; f < 3; ++f)
    for (int i = 0; i < 4; ++i) SetIndex(*FeasibilityBoxes()[static_cast<std::size_t>(f * 4 + i)], buffer_.i16(kFeasibilityFields[f], i), kBlankFeasibility);
  // Takes the values back as the page shows them: a stored TypDat outside the list is shown as
  // item 0 and now stands in buffer_ as 0 too.
  GatherControls();
  runtime().setMousePointer(0);
}

void frmFilebox34::GatherControls() {
  const auto text = [](const vbf::TextBox& box) {
    // The same trimming and limit as in the box handlers, applied again because a box that still
    // has the focus has not run LostFocus.
    return platform::text::first_characters(Trimmed(box.text()), kTextLength);
  };
  // A list without a choice has index -1, which is stored as 0.
  buffer_.set_i16("TypDat", static_cast<int16_t>(std::max(0, cmbTypDat.listIndex())));
  for (int i = 0; i < 3; ++i) buffer_.set_text(kStepFields[i], text(txtPopisSnizeni[i]));
  for (int i = 0; i < 4; ++i) buffer_.set_text(kAlternativeFields[i], text(txtPopisAlt[i]));
  buffer_.set_text("PopisSouboru", text(txtPopisSouboru));
  for (int f = 0; f < 3; ++f)
    for (int i = 0; i < 4; ++i) {
      const int chosen = FeasibilityBoxes()[static_cast<std::size_t>(f * 4 + i)]->listIndex();
      // Here no choice is stored as the blank item 2, because 0 would mean "ne".
      buffer_.set_i16(kFeasibilityFields[f], static_cast<int16_t>(chosen < 0 ? kBlankFeasibility : chosen), i);
    }
}

bool frmFilebox34::StorePage() {
  if (file_.empty()) return true;  // the page over no file (the layout check) stores nothing
  runtime().setMousePointer(vbf::kHourglassPointer);
  GatherControls();
  const bool stored = StoreMeasures(file_, buffer_);
  // Set back before the outcome is looked at, so the hourglass does not stay on during the error
  // message.
  runtime().setMousePointer(0);
  if (stored) return true;
  vbf::Host& host = runtime().host();
  host.beep();
  (void)host.msgBox("Údaje o doporučených opatřeních nelze uložit do souboru " + file_.string() + ".",
                    vbf::MsgButtons::OK, vbf::MsgIcon::Critical, str(28));
  return false;
}

// Item 0 shows no tabs; item 2 has no saving steps, so its first tab cannot be chosen.
void frmFilebox34::DataKindChosen() {
  const int kind = cmbTypDat.listIndex();
  const bool tabs = kind == 1 || kind == 2;
  SSTab4.setVisible(tabs);
  Shape3[1].setVisible(tabs);
  if (!tabs) return;
  // The first tab may still be disabled from an earlier kind 2, so it is enabled before it can be
  // chosen. For kind 2 the page then moves to tab 1, and after that tab 0 is disabled, so the tab
  // being disabled is not the current one.
  SSTab4.setTabEnabled(0, true);
  SSTab4.setTab(kind == 1 ? 0 : 1);
  SSTab4.setTabEnabled(0, kind == 1);
}

void frmFilebox34::InsertLastText(int button) {
  if (button < 1 || button > 8) return;
  const auto [box, key] = TextBoxes()[static_cast<std::size_t>(button - 1)];
  // Replaces the whole content of the box instead of inserting at the caret. Without a state the
  // box is emptied.
  box->setText(state_ ? state_->store.get(shell::kAppKey, kTextsSection, key) : std::string());
}

void frmFilebox34::EditMenu(int item) {
  // Items 0 and 1 both send Ctrl+Z; 3, 4 and 5 send Ctrl+X, Ctrl+C and Ctrl+V. The separator gives
  // 0 and does nothing.
  const int letter = item <= 1 ? 'Z' : item == 3 ? 'X' : item == 4 ? 'C' : item == 5 ? 'V' : 0;
  if (letter == 0 || activeControl() == nullptr) return;
  try {
    vbf::ui::keyToActiveControl(*this, letter, vbf::key::CtrlMask);
  } catch (const std::exception&) {
    // A keystroke the focused control cannot take is lost.
  }
}

void frmFilebox34::ToolsMenu(int item) {
  if (!state_) return;
  // The page options open without storing the record, unlike the help below.
  if (item == 2) {
    shell::ShowPageOptions(runtime(), *state_);
    return;
  }
  if (item != 0) return;
  // Stored before anything else, whether or not the focused control has a help topic; a missing help
  // database is told whatever has the focus, as on the data pages.
  if (!StorePage() || dialogs::WarnMissingHelpDatabase(runtime().host())) return;
  vbf::Control* focused = activeControl();
  if (focused == nullptr || focused->tag().empty()) return;
  dialogs::FieldHelpRequest request;
  // A tag of "635" asks for topic 635.
  request.topic = std::atoi(focused->tag().c_str());
  request.currentText = dialogs::FieldHelpTextOf(*focused);
  const dialogs::FieldHelpAnswer answer = dialogs::ShowFieldHelpWindow(runtime(), *state_, request);
  // The control is written to only if the help window reports a change.
  if (answer.changed) dialogs::SetFieldHelpValue(*focused, answer.text);
}

void frmFilebox34::CloseAsk() {
  if (CloseConfirmed()) (void)unload();
}

bool frmFilebox34::CloseConfirmed() {
  // Any answer other than Yes keeps the page open.
  return runtime().host().msgBox(str(821), vbf::MsgButtons::YesNo, vbf::MsgIcon::Question, str(822)) ==
         vbf::MsgResult::Yes;
}

void frmFilebox34::PageUnload() {
  (void)StorePage();
  // The record has been stored by now, or the user told that it was not; the result does not hold
  // up the unloading. What follows needs the settings.
  if (!state_) return;
  for (auto& [box, key] : TextBoxes()) {
    const std::string text = Trimmed(box->text());
    // An empty box does not overwrite the saved text, so the insert button can still bring back
    // the last one that had content.
    if (!text.empty()) (void)state_->store.save(shell::kAppKey, kTextsSection, key, text);
  }
  (void)shell::SaveFormPosition(state_->store, *this, "FB34");
}

void EditRecommendedMeasures(vbf::Runtime& rt, shell::ShellState* state, const std::string& task_path,
                             vbf::Form* main_window) {
  vbf::Host& host = rt.host();
  const std::optional<std::filesystem::path> file = VariantRecordFile(host, task_path);
  // Without a record file the page is not opened and no lock is asked for.
  if (!file) return;
  // The lock object lives until the function returns, while the page ends with the inner block.
  // The record is therefore stored on unloading while the lock object still exists.
  std::optional<VariantLock> lock = VariantLock::Take(host, task_path);
  if (!lock) return;
  if (main_window) main_window->setMousePointer(vbf::kHourglassPointer);
  {
    frmFilebox34 page(rt, state, *file);
    // Loading fills the controls before the saved position is applied and the window is shown.
    page.load();
    if (state) shell::RestoreFormPosition(page, "FB34", state->placement());
    page.show(true);
    // A page closed through its menu has unloaded itself; one that is merely hidden is unloaded
    // here, so PageUnload stores the record in that case too.
    if (page.loaded()) (void)page.unload();
  }
  if (main_window) main_window->setMousePointer(0);
}

}  // namespace certificate
