// data_page.cpp: the page's state, its file, storing and showing a form, the position labels and the
// wiring of the skeleton's controls to the framework's members.
#include "main/ui/data_page.h"

#include "common/file_error.h"
#include "common/string_table.h"
#include "common/task_run_lock.h"
#include "main/ui/stored_value_domains.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/runtime.h"

namespace pages {
namespace {


// The system's number-to-text form: a blank in the place of the sign of a non-negative number.
std::string signedText(int32_t n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

}  // namespace

PageSkeleton::PageSkeleton(vbf::Form& page, std::string_view list_name)
    : mnuUpravy(page, "mnuUpravy"), mnuFormular(page, "mnuFormular"), mnuPomucky(page, "mnuPomucky"),
      mnuPosuny(page, "mnuPosuny"), mnuKonec(page, "mnuKonec"),
      mnuUpravyItem(page, "mnuUpravyItem", {0, 1, 2, 3, 4, 5}, &mnuUpravy),
      mnuClearForm(page, "mnuClearForm", &mnuFormular), mnuSep(page, "mnuSep", &mnuFormular),
      mnuFormularItem(page, "mnuFormularItem", {0, 1, 2, 3, 4, 5, 6}, &mnuFormular),
      mnuPosunyItem(page, "mnuPosunyItem", {0, 1, 2, 3, 4, 5}, &mnuPosuny),
      mnuPomuckyItem(page, "mnuPomuckyItem", {0}, &mnuPomucky),
      lblFormular(page, "lblFormular"), lblBlok(page, "lblBlok"), tlbAdd(page, "tlbAdd"),
      list(page, std::string(list_name)),
      ToolBack(page, "ToolBack"), ToolNext(page, "ToolNext"), ToolFirst(page, "ToolFirst"), ToolLast(page, "ToolLast"),
      ToolMove(page, "ToolMove"), ToolBegin(page, "ToolBegin"), ToolEnd(page, "ToolEnd"), ToolPaste(page, "ToolPaste"),
      ToolCut(page, "ToolCut"), ToolDelete(page, "ToolDelete"), ToolHelp(page, "ToolHelp"),
      cmdEnlarge(page, "cmdEnlarge"), cmdReduce(page, "cmdReduce") {
  using common::str;
  mnuUpravy.setCaption(str(658));
  // A text number of 0 marks a separator, captioned "-" and given an empty shortcut: item 2 stands
  // between 660 and 661 here. The position in the table is also the index EditMenuCommand receives
  // on a click, so texts, keys and commands must stay in step.
  const int edit_texts[] = {659, 660, 0, 661, 662, 663};
  const char* edit_keys[] = {"^Z", "^Y", "", "^X", "^C", "^V"};
  for (int i = 0; i < 6; ++i) {
    mnuUpravyItem[i].setCaption(edit_texts[i] ? str(edit_texts[i]) : "-");
    mnuUpravyItem[i].setShortcut(edit_keys[i]);
  }
  mnuFormular.setCaption(str(668));
  const int form_texts[] = {669, 670, 0, 671, 672, 673, 674};
  const char* form_keys[] = {"{F6}", "", "", "^B", "^K", "{F7}", ""};
  for (int i = 0; i < 7; ++i) {
    mnuFormularItem[i].setCaption(form_texts[i] ? str(form_texts[i]) : "-");
    mnuFormularItem[i].setShortcut(form_keys[i]);
  }
  mnuClearForm.setCaption(str(2005));
  mnuClearForm.setShortcut("^D");
  mnuSep.setCaption("-");
  mnuPosuny.setCaption(str(684));
  const int move_texts[] = {685, 686, 0, 687, 688, 689};
  const char* move_keys[] = {"{F3}", "{F4}", "", "", "", ""};
  for (int i = 0; i < 6; ++i) {
    mnuPosunyItem[i].setCaption(move_texts[i] ? str(move_texts[i]) : "-");
    mnuPosunyItem[i].setShortcut(move_keys[i]);
  }
  mnuPomucky.setCaption(str(676));
  mnuPomuckyItem[0].setCaption(str(677));
  mnuPomuckyItem[0].setShortcut("{F1}");
  mnuKonec.setCaption(str(690));
  lblFormular.setToolTipText(str(891));
  lblBlok.setToolTipText(str(892));
  tlbAdd.align = 0;  // placed beside the list, not across the page
  tlbAdd.addButton("ADD", {}, vbf::ButtonStyle::DropDown);
  tlbAdd.setToolTipText(str(17507));  // the position display replaces it once a form is shown
  // The keys "Empty" and "Copy" reach AddFormFromToolbar as they stand, while the visible texts
  // come from the string table, so a caption may change freely but a key may not change here
  // alone.
  tlbAdd.button("ADD").addMenu("Empty", str(17505));
  tlbAdd.button("ADD").addMenu("Copy", str(17506));
  const std::pair<vbf::CommandButton*, int> tips[] = {
      {&ToolBack, 897}, {&ToolNext, 898}, {&ToolDelete, 899}, {&ToolBegin, 900}, {&ToolEnd, 901},
      {&ToolPaste, 902}, {&ToolCut, 903}, {&ToolHelp, 894}, {&ToolFirst, 16789}, {&ToolLast, 16790},
      {&ToolMove, 16791}, {&cmdEnlarge, 18858}, {&cmdReduce, 18859}};
  for (const auto& [button, tip] : tips) button->setToolTipText(str(tip));
  cmdEnlarge.setCaption("<< >>");
  cmdReduce.setCaption(">> <<");
}

// traits_ is declared before buffer_ in the class, so it is filled first, and the buffer takes its
// size from the member because the traits parameter has already been moved from. Swapping the two
// declarations would size the buffer from an object not yet built.
DataPage::DataPage(vbf::Runtime& rt, std::string name, PageServices& services, PageTraits traits)
    : vbf::Form(rt, std::move(name)), services_(services), traits_(std::move(traits)),
      buffer_(traits_.recordLength, '\0') {
  // Each closing asks afresh: an "end anyway" of a closing that something else then cancelled must not
  // let a later closing go without storing what the user has typed since.
  QueryUnload += [this](bool&) { closingUnstored_ = false; };
  // A page without this trait keeps a null skeleton_, which skeleton() dereferences untested;
  // ShowFormPosition and EditMenuItems test the pointer first.
  if (traits_.hasSkeleton) {
    skeleton_ = std::make_unique<PageSkeleton>(*this, traits_.listName);
    wireSkeleton();
  }
}

DataPage::~DataPage() = default;

vbf::Host& DataPage::host() const { return runtime().host(); }
std::string DataPage::text(int id) const { return common::str(id); }
void DataPage::setHourglass(bool on) { setMousePointer(on ? vbf::kHourglassPointer : 0); }

void DataPage::SetBlock(int32_t start, int32_t end) {
  blockStart_ = start;
  blockEnd_ = end;
}

bool DataPage::IsBlockInUse(int32_t, int32_t) { return false; }
void DataPage::RenameCopy(int32_t) {}
void DataPage::BlankFormMade() {}
void DataPage::FormStored() {}
void DataPage::LayoutPageControls() {}
// Refuses only when the traits bring exactly three texts and the shown form is in use; the block
// test is given the one-form range current_..current_. For form 3 the message is t[0], then " 3 ",
// then t[1], with t[2] on a line of its own.
bool DataPage::RefuseClearForm() {
  if (traits_.formInUseTexts.size() != 3 || !IsBlockInUse(current_, current_)) return false;
  const auto& t = traits_.formInUseTexts;
  host().msgBox(text(t[0]) + " " + std::to_string(current_) + " " + text(t[1]) + "\r\n" + text(t[2]), vbf::MsgButtons::OK,
                vbf::MsgIcon::Exclamation, text(28));
  return true;
}
vbf::ControlArray<vbf::Menu>* DataPage::EditMenuItems() { return skeleton_ ? &skeleton_->mnuUpravyItem : nullptr; }

// The steps build on each other: the store gathers the cleared controls and writes them, and the
// showing reads the record back. If the store is refused, that reading brings back what the file
// still holds.
void DataPage::ClearSingleForm() {
  ClearFormControls(true);
  StoreCurrentForm();
  ShowCurrentForm(kShowAfterEdit);
  RefreshFormList();
}

std::vector<FieldBox> DataPage::DomainBoxes() const { return {}; }

std::string DataPage::DomainQuantityName(std::string_view field, std::size_t element) const {
  return BoxQuantityName(*this, DomainBoxes(), field, element);
}

bool DataPage::OpenPageFile(const std::filesystem::path& path) {
  file_ = PageRecordFile::Open(host(), path, traits_.recordLength);
  layout_ = PageFileLayout(path, traits_.recordLength);
  if (file_) file_->onWriteFailure([this](const std::filesystem::path& file, int err) { reportWriteFailure(file, err); });
  return file_.has_value();
}

void DataPage::reportWriteFailure(const std::filesystem::path& file, int sys_errno) {
  std::string detail = file.string();
  // An error without a text of its own leaves just the file's path in the message.
  const std::string reason = common::FileErrorText(common::FileErrorCodeFromErrno(sys_errno, file));
  if (!reason.empty()) detail += "\r\n" + reason;
  common::ShowWarning(host(), text(306), detail);
}

bool DataPage::HoldsOnlyUntouchedBlank() const {
  // The first test also covers a missing record: ReadForm gives nullopt for a closed file, and two
  // empty optionals would compare equal. The rest compares bytes, so a form changed and then
  // stored again with its first values counts as untouched.
  return blankOfEmptyFile_ && count_ == 1 && ReadForm(1) == blankOfEmptyFile_;
}

// The blank is compared with the file once the closing has stored the form as shown; the buffer keeps
// the record the form was shown from.
void DataPage::KeepBlankAsShown() {
  if (!HoldsOnlyUntouchedBlank()) return;
  const std::vector<char> shownFrom = buffer_;
  GatherFormControls();
  // When the shown values give other bytes than the file has, HoldsOnlyUntouchedBlank turns false
  // here and is true again only once a store has written these bytes.
  blankOfEmptyFile_ = buffer_;
  buffer_ = shownFrom;
}

void DataPage::ClosePageFile() {
  // The fill gives the sink no record and reports success, which empties the file. This comes
  // before the resets, since the test needs both the open file and the kept blank.
  if (HoldsOnlyUntouchedBlank()) (void)rebuildWith([](const PageRecordFile::RecordSink&) { return true; });
  blankOfEmptyFile_.reset();
  file_.reset();
}

std::optional<std::vector<char>> DataPage::ReadForm(int32_t n) const {
  // Forms count from 1. The test comes before the cast, where a negative n would turn into a huge
  // unsigned record number.
  if (!file_ || n < 1) return std::nullopt;
  return file_->read(static_cast<std::size_t>(n));
}

void DataPage::InitFormFile(int32_t start) {
  count_ = file_ ? static_cast<int32_t>(file_->count()) : 0;
  // A start outside 1..count falls back to 1: with 3 forms, 3 stays 3, while 0 and 4 both give 1.
  // An empty file gives 1 too, ahead of the append below.
  current_ = start >= 1 && start <= count_ ? start : 1;
  if (!HoldsOnlyUntouchedBlank()) blankOfEmptyFile_.reset();
  if (count_ >= 1) {
    ShowCurrentForm(kShowOnLoad);
  } else {
    AppendEmptyForm(kShowOnLoad);
    // Kept as the page gathers it back, so that values a page derives while showing a form (a sum,
    // a computed U) do not count as an edit.
    if (traits_.dropsUntouchedBlankForm && count_ == 1) {
      GatherFormControls();
      blankOfEmptyFile_ = buffer_;
    }
  }
  SetBlock(1, 1);
  if (traits_.resetsCurrentRow) services_.globals.CurrentRowNumber = 0;
  RefreshFormList();
}

namespace {

// The task base of a page file ("…/Ukol.S01" → "…/Ukol.").
std::string PageTaskBase(const std::filesystem::path& page_file) {
  return std::filesystem::path(page_file).replace_extension().string() + ".";
}

}  // namespace

bool DataPage::StoreCurrentForm() {
  // A run computes the task as it was when it began and keeps the user's file at its end; a form
  // stored meanwhile would be left out of the run's results without the user noticing. The user may
  // wait for the run's end and store then, also while the page closes.
  while (file_ && common::TaskBeingComputed(PageTaskBase(file_->path()))) {
    // Retry runs the loop's test again, so the question comes back for as long as the run goes on.
    // Any other answer returns before the controls are gathered, which leaves the buffer, the file
    // and the typed values as they were.
    if (host().msgBox(kStoreDuringRunMessage, vbf::MsgButtons::RetryCancel, vbf::MsgIcon::Exclamation, "Upozornění") !=
        vbf::MsgResult::Retry)
      return false;
  }
  setHourglass(true);
  // A refused gathering leaves nothing behind: a box typed back to what it showed keeps the bytes it
  // showed, not the refused value.
  const std::vector<char> shown = buffer_;
  GatherFormControls();
  const auto name = [this](std::string_view field, std::size_t element) { return DomainQuantityName(field, element); };
  const std::vector<char> asRead = file_ && layout_ ? ReadForm(current_).value_or(std::vector<char>{}) : std::vector<char>{};
  if (file_ && layout_ && !RecordInsideDomains(host(), *layout_, buffer_, asRead, name, services_.decimalSeparator())) {
    buffer_ = shown;
    setHourglass(false);
    return false;
  }
  // Without an open file nothing is written and FormStored does not run, yet the result is true.
  // After a failed write the buffer keeps the gathered values, unlike after a refused check.
  bool stored = true;
  if (file_) {
    file_->reportNextFailure();
    stored = file_->write(static_cast<std::size_t>(current_), buffer_);
    if (stored) FormStored();
  }
  setHourglass(false);
  return stored;
}

bool DataPage::StoreBeforeClosing() {
  // Cleared first so that an earlier answer does not count. A good store gives true with the flag
  // off, a failed one answered Yes gives true with the flag on, and one answered No gives false
  // with the flag off.
  closingUnstored_ = false;
  if (StoreCurrentForm()) return true;
  closingUnstored_ = confirm(text(15664));
  return closingUnstored_;
}

void DataPage::ShowCurrentFormAfterClosingStep(int flag) {
  if (!closingUnstored_) ShowCurrentForm(flag);
}

void DataPage::ShowCurrentForm(int flag) {
  // The reading replaces the buffer, so entries not yet stored are lost; store before calling
  // this. A record that cannot be read leaves the buffer as it was, and that is what the page then
  // shows.
  if (auto record = ReadForm(current_)) buffer_ = std::move(*record);
  ShowFormRecord(flag);
  ShowFormPosition();
}

void DataPage::showAndRefresh(int flag) {
  if (traits_.refreshesListBeforeShowing) {
    RefreshFormList();
    ShowCurrentForm(flag);
    return;
  }
  ShowCurrentForm(flag);
  RefreshFormList();
}

void DataPage::ShowFormPosition() {
  if (!skeleton_) return;
  PageSkeleton& s = *skeleton_;
  const PositionTexts& p = traits_.position;
  // signedText supplies the blank between the words and the number: form 3 adds " 3". The block
  // label below gets its blanks the same way, so the texts need none at their end.
  s.lblFormular.setCaption(text(801) + signedText(current_));
  s.lblBlok.setCaption(text(p.blockPrefix) + signedText(blockStart_) + std::string(p.separator) +
                       signedText(blockEnd_));
  const bool last = current_ == count_;
  s.tlbAdd.setToolTipText(text(last ? p.lastFormTip : p.nextFormTip));
  vbf::ToolButton& add = s.tlbAdd.button("ADD");
  add.image = std::string(last ? p.lastFormPicture : p.nextFormPicture);
  // nextFormGlyph is set by SetToolGlyphs; while it is empty the button's caption is left alone
  // and only its tip and picture change.
  if (!s.nextFormGlyph.empty()) add.caption = last ? s.lastFormGlyph : s.nextFormGlyph;
}

bool DataPage::confirm(const std::string& message, vbf::MsgIcon icon) {
  return host().msgBox(message, vbf::MsgButtons::YesNo, icon, text(28)) == vbf::MsgResult::Yes;
}

void DataPage::warn(const std::string& message, vbf::MsgIcon icon) {
  host().beep();
  host().msgBox(message, vbf::MsgButtons::OK, icon, text(28));
}

void DataPage::wireSkeleton() {
  PageSkeleton& s = *skeleton_;
  s.mnuUpravyItem.wire([this](vbf::Menu& m) { m.Click += [this, &m] { EditMenuCommand(m.index()); }; });
  s.mnuFormularItem.wire([this](vbf::Menu& m) { m.Click += [this, &m] { FormMenuCommand(m.index()); }; });
  s.mnuPosunyItem.wire([this](vbf::Menu& m) { m.Click += [this, &m] { MoveMenuCommand(m.index()); }; });
  s.mnuPomuckyItem[0].Click += [this] { ShowFieldHelp(); };
  s.mnuClearForm.Click += [this] { ClearFormAsk(); };
  WireCloseCommand(s.mnuKonec);
  // A click on the button itself moves on to the next form, whichever button is passed in; the
  // entries of its drop-down menu arrive through the other event and are told apart by their keys.
  s.tlbAdd.ButtonClick += [this](vbf::ToolButton&) { GoToNextForm(); };
  s.tlbAdd.ButtonMenuClick += [this](vbf::ButtonMenu& m) { AddFormFromToolbar(m.key); };
  s.lblFormular.DblClick += [this] { GoToFormNumber(); };
  s.lblBlok.DblClick += [this] { EditBlockBounds(); };
  s.list.ItemClick += [this](vbf::ListItem& item) { SelectFormFromList(item.index); };
  s.list.KeyPress += [this](int& key) {
    // 13 is the Enter key, which does for the selected line what a click does; other keys are left
    // alone. With no line selected the index 0 goes on, meaning none.
    if (key != 13) return;
    const vbf::ListItem* item = skeleton_->list.selectedItem();
    SelectFormFromList(item ? item->index : 0);
  };
  s.ToolBack.Click += [this] { GoToPreviousForm(); };
  s.ToolNext.Click += [this] { GoToNextForm(); };
  s.ToolFirst.Click += [this] { MoveFormToStart(); };
  s.ToolLast.Click += [this] { MoveFormToEnd(); };
  s.ToolMove.Click += [this] { MoveFormToNumber(); };
  s.ToolBegin.Click += [this] { MarkBlockStart(); };
  s.ToolEnd.Click += [this] { MarkBlockEnd(); };
  s.ToolPaste.Click += [this] { (void)InsertBlockAsk(); };
  s.ToolCut.Click += [this] { DeleteBlockAsk(); };
  s.ToolDelete.Click += [this] { DeleteCurrentFormAsk(); };
  s.ToolHelp.Click += [this] { ShowHelpTopics(); };
  s.cmdEnlarge.Click += [this] { EnlargeWindow(); };
  s.cmdReduce.Click += [this] { RestoreWindowWidth(); };
  // After the page's own controls exist and are placed.
  Load += [this] { ProvideTipPanel(*this, *skeleton_); };
}

vbf::Menu& PageSkeleton::addToolsItem(int index, std::string_view caption, std::string_view shortcut) {
  // An item that exists is reused, so calling this twice with one index changes its caption and
  // does not load it again. Item 0 exists from the start and is the only one wireSkeleton gives a
  // handler, so the page wires the others through the returned reference. An empty shortcut leaves
  // the item's present one in place.
  vbf::Menu& item = mnuPomuckyItem.exists(index) ? mnuPomuckyItem[index] : mnuPomuckyItem.load(index);
  item.setCaption(caption);
  if (!shortcut.empty()) item.setShortcut(shortcut);
  item.setVisible(true);
  return item;
}

void PageSkeleton::addToolsSeparators(std::initializer_list<int> indexes) {
  for (int index : indexes) (void)addToolsItem(index, "-");
}

void SetToolGlyphs(PageSkeleton& s) {
  const std::pair<vbf::CommandButton*, const char*> glyphs[] = {
      {&s.ToolBack, "◄"}, {&s.ToolNext, "►"},  {&s.ToolFirst, "⇤"}, {&s.ToolLast, "⇥"},
      {&s.ToolMove, "⇅"}, {&s.ToolBegin, "["}, {&s.ToolEnd, "]"},   {&s.ToolPaste, "+"},
      {&s.ToolCut, "−"},  {&s.ToolDelete, "×"}, {&s.ToolHelp, "?"}};
  for (const auto& [button, glyph] : glyphs) button->setCaption(glyph);
  // Filling these two is what makes ShowFormPosition swap the button's caption between the last
  // form and the others.
  s.lastFormGlyph = "⊕";
  s.nextFormGlyph = "»";
  s.tlbAdd.button("ADD").caption = s.nextFormGlyph;
  for (vbf::CommandButton* button : {&s.cmdEnlarge, &s.cmdReduce, &s.ToolHelp, &s.ToolDelete, &s.ToolFirst, &s.ToolLast,
                                     &s.ToolBack, &s.ToolNext, &s.ToolMove, &s.ToolCut, &s.ToolPaste, &s.ToolBegin,
                                     &s.ToolEnd})
    vbf::SetFlatBorder(*button);
}

}  // namespace pages
