// data_page_forms.cpp: the record operations: blocks, inserts, copies, moves, deletes, the Formulář
// menu and the add toolbar. Every change of the file's order is one rebuild through the scratch file,
// so a failure leaves the page file as it was and the page on the form it showed. Each operation
// stores the shown form first; a refused store (a value that cannot be, a failed write) ends the
// operation there, so the user stays on the form with what was typed and can correct it.
#include "main/ui/data_page.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/number_text.h"

#include "main/ui/frm_block.h"
#include "main/ui/frm_move_to.h"
#include "main/ui/frm_vloz_blok.h"
#include "main/shell/window_placement.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"
#include "platform/forms/buttons.h"
#include "platform/forms/runtime.h"

namespace pages {
namespace {

constexpr int kWriteError = 306;  // "Chyba při zápisu úlohy na disk!"

std::string trimmed(std::string_view s) { return std::string(platform::text::trim_blanks(s)); }

// The first `characters` characters of a UTF-8 text (a fixed text field holds one byte per character).
std::string firstCharacters(const std::string& s, std::size_t characters) {
  std::size_t pos = 0;
  for (std::size_t n = 0; n < characters && pos < s.size(); ++n) {
    if (!platform::text::next_code_point(s, pos)) break;
  }
  return s.substr(0, pos);
}

}  // namespace

std::filesystem::path DataPage::scratchFolder() const {
  const std::string& folder = services_.dataDirectory();
  return folder.empty() ? std::filesystem::path(".") : std::filesystem::path(folder);
}

bool DataPage::rebuildWith(const std::function<bool(const PageRecordFile::RecordSink&)>& fill) {
  if (!file_ || !file_->isOpen()) return false;
  setHourglass(true);
  const bool done = file_->rebuild(host(), scratchFolder(), fill);
  setHourglass(false);
  if (!done) warn(text(kWriteError), vbf::MsgIcon::Critical);
  return done;
}

bool DataPage::copyRecords(const PageRecordFile::RecordSink& sink, int32_t first, int32_t last) {
  for (int32_t n = first; n <= last; ++n) {
    auto record = ReadForm(n);
    if (!record || !sink(*record)) return false;
  }
  return true;
}

void DataPage::MarkBlockStart() {
  blockStart_ = current_;
  ShowFormPosition();
}

void DataPage::MarkBlockEnd() {
  blockEnd_ = current_;
  ShowFormPosition();
}

bool DataPage::IsBlockValid() const {
  return blockStart_ > 0 && blockEnd_ > 0 && blockStart_ <= blockEnd_ && blockEnd_ <= count_;
}

void DataPage::EditBlockBounds() {
  frmBlock dialog(runtime(), services_.decimalSeparator());
  dialog.load();
  shell::PlaceForm(dialog, services_.shell.placement());
  dialog.txtFirst.setText("1");
  dialog.txtLast.setText(std::to_string(count_));
  dialog.txtNumber[0].setText(std::to_string(blockStart_));
  dialog.txtNumber[1].setText(std::to_string(blockEnd_));
  dialog.show(true);
  const std::string first = dialog.txtFirst.text(), last = dialog.txtLast.text();
  if (first != "-1" && last != "-1") {
    const char separator = services_.decimalSeparator();
    SetBlock(static_cast<int32_t>(std::nearbyint(common::TextToNumber(first, separator))),
             static_cast<int32_t>(std::nearbyint(common::TextToNumber(last, separator))));
    ShowFormPosition();
  }
  if (dialog.loaded()) dialog.unload();
}

std::string DataPage::CopyName(std::string_view name, int32_t position, std::size_t field_length) const {
  const std::string base = trimmed(name);
  const std::string copy = base.empty()
                         ? std::to_string(position) + std::string(traits_.emptyCopyNameJoin) + text(traits_.emptyCopyNameText)
                         : base + " " + text(19273);
  return firstCharacters(copy, field_length);
}

int DataPage::InsertBlockAsk(bool ask, bool rename) {
  if (!StoreCurrentForm()) return 0;
  if (!IsBlockValid()) {
    warn(text(traits_.invalidBlockText));
    return 0;
  }
  bool before = false;
  if (ask) {
    frmVlozBlok dialog(runtime());
    dialog.load();
    shell::PlaceForm(dialog, services_.shell.placement());
    dialog.show(true);
    const bool confirmed = dialog.loaded() && dialog.confirmed();
    before = dialog.optPred.value();
    if (dialog.loaded()) dialog.unload();
    if (!confirmed) return 0;
  }
  if (before) return InsertBlockBefore(rename) ? 1 : 0;
  return InsertBlockAfter(rename) ? 2 : 0;
}

bool DataPage::InsertBlockAfter(bool rename) { return insertCopies(rename, false); }
bool DataPage::InsertBlockBefore(bool rename) { return insertCopies(rename, true); }

// The copies are read from the file as it was, so a block on either side of the current form, or
// holding it, is copied as stored.
bool DataPage::insertCopies(bool rename, bool before) {
  const int32_t c = current_, start = blockStart_, end = blockEnd_;
  const int32_t split = before ? c - 1 : c;
  const bool done = rebuildWith([&](const PageRecordFile::RecordSink& sink) {
    if (!copyRecords(sink, 1, split)) return false;
    int32_t position = split + 1;
    for (int32_t j = start; j <= end; ++j, ++position) {
      auto record = ReadForm(j);
      if (!record) return false;
      buffer_ = std::move(*record);
      if (rename) RenameCopy(position);
      if (!sink(buffer_)) return false;
    }
    return copyRecords(sink, split + 1, count_);
  });
  if (done) count_ += end - start + 1;
  if (file_ && file_->isOpen()) showAndRefresh(kShowAfterEdit);
  return done;
}

void DataPage::insertBlank(bool after) {
  if (!StoreCurrentForm()) return;
  const int32_t split = after ? current_ : current_ - 1;
  const bool done = rebuildWith([&](const PageRecordFile::RecordSink& sink) {
    if (!copyRecords(sink, 1, split)) return false;
    clearingNewForm_ = true;
    ClearFormControls(true);
    clearingNewForm_ = false;
    GatherFormControls();
    BlankFormMade();
    return sink(buffer_) && copyRecords(sink, split + 1, count_);
  });
  if (done) {
    ++count_;
    if (after) ++current_;
  }
  if (file_ && file_->isOpen()) showAndRefresh(kShowAfterEdit);
}

void DataPage::InsertEmptyFormBefore() { insertBlank(false); }
void DataPage::InsertEmptyFormAfter() { insertBlank(true); }

void DataPage::AppendEmptyForm(int flag, bool storeFirst) {
  if (storeFirst && !StoreCurrentForm()) return;
  clearingNewForm_ = true;
  ClearFormControls(flag != 0);
  clearingNewForm_ = false;
  GatherFormControls();
  BlankFormMade();
  if (file_ && file_->write(static_cast<std::size_t>(count_) + 1, buffer_)) ++count_;
  current_ = std::max<int32_t>(count_, 1);
  ShowCurrentForm(flag);
}

bool DataPage::CompactFormFile() {
  return rebuildWith([&](const PageRecordFile::RecordSink& sink) { return copyRecords(sink, 1, count_); });
}

// The forms first..last leave the file; the current form keeps its number, or becomes the last form.
bool DataPage::removeForms(int32_t first, int32_t last) {
  const bool done = rebuildWith([&](const PageRecordFile::RecordSink& sink) {
    return copyRecords(sink, 1, first - 1) && copyRecords(sink, last + 1, count_);
  });
  if (done) {
    count_ -= last - first + 1;
    current_ = std::min(current_, count_);
  }
  if (file_ && file_->isOpen()) showAndRefresh(kShowAfterEdit);
  return done;
}

void DataPage::AddFormFromToolbar(std::string_view key, bool rename) {
  if (key == "Empty") {
    if (current_ == count_) {
      AppendEmptyForm(kShowAfterEdit);
      RefreshFormList();
    } else {
      InsertEmptyFormAfter();
    }
  } else if (key == "Copy") {
    if (!StoreCurrentForm()) return;
    const int32_t start = blockStart_, end = blockEnd_;
    SetBlock(current_, current_);
    const bool done = InsertBlockAfter(rename);
    SetBlock(start, end);
    if (!done) return;
    StoreCurrentForm();
    ++current_;
    showAndRefresh(kShowAfterEdit);
  }
}

void DataPage::DeleteCurrentFormAsk() {
  // A type in use is refused by the used mark the page shows, before anything is stored: the refusal
  // leaves the page's file as it was.
  // A heat source that only an absorption cold source names is in use as well: deleted, the cold
  // source would name a type that no longer exists.
  const auto marked = [this](const char* name) {
    const auto* box = dynamic_cast<const vbf::CheckBox*>(findControl(name));
    return box != nullptr && box->value() == 1;
  };
  if (traits_.formInUseTexts.size() == 3 && (marked("chkUsed") || marked("chkKVETused"))) {
    const auto& t = traits_.formInUseTexts;
    warn(text(t[0]) + " " + std::to_string(current_) + " " + text(t[1]) + "\r\n" + text(t[2]));
    return;
  }
  if (!StoreCurrentForm()) return;
  host().beep();
  if (confirm(text(788))) DeleteCurrentForm();
}

void DataPage::DeleteCurrentForm() {
  if (count_ == 1) {
    ClearSingleForm();
    return;
  }
  (void)removeForms(current_, current_);
}

void DataPage::DeleteBlockAsk() {
  if (!StoreCurrentForm()) return;
  if (!IsBlockValid()) {
    warn(text(785));
    return;
  }
  if (IsBlockInUse(blockStart_, blockEnd_)) {
    std::string message;
    for (int id : traits_.blockInUseTexts) message += (message.empty() ? "" : "\r\n") + text(id);
    warn(message);
    return;
  }
  host().beep();
  if (confirm(text(784) + std::to_string(blockStart_) + "-" + std::to_string(blockEnd_) + " ?")) DeleteBlock();
}

void DataPage::DeleteBlock() {
  if (count_ == 1 || (blockStart_ == 1 && blockEnd_ == count_)) {
    warn(text(786) + "\r\n" + text(787));
    return;
  }
  if (!IsBlockValid()) return;
  (void)removeForms(blockStart_, blockEnd_);
}

void DataPage::ClearFormAsk() {
  host().beep();
  if (RefuseClearForm()) return;
  if (!confirm(text(2006) + "\r\n" + text(2007))) return;
  ClearFormControls(true);
  StoreCurrentForm();
  ShowCurrentForm(kShowAfterEdit);
}

// One rebuild puts the current form at `target`; the block keeps its numbers and the moved form, name
// and flags unchanged, is shown.
void DataPage::moveCurrentFormTo(int32_t target) {
  if (!StoreCurrentForm()) return;
  const int32_t from = current_;
  if (target != from) {
    std::vector<int32_t> order;
    for (int32_t n = 1; n <= count_; ++n)
      if (n != from) order.push_back(n);
    order.insert(order.begin() + (target - 1), from);
    const bool done = rebuildWith([&](const PageRecordFile::RecordSink& sink) {
      return std::all_of(order.begin(), order.end(), [&](int32_t n) { return copyRecords(sink, n, n); });
    });
    if (done) current_ = target;
  }
  if (file_ && file_->isOpen()) showAndRefresh(kShowAfterEdit);
}

void DataPage::MoveFormToStart() { moveCurrentFormTo(1); }
void DataPage::MoveFormToEnd() { moveCurrentFormTo(count_); }

void DataPage::MoveFormToNumber() {
  std::string entry;
  {
    frmMoveTo dialog(runtime());
    dialog.load();
    shell::PlaceForm(dialog, services_.shell.placement());
    dialog.show(true);
    entry = dialog.txtFormular.text();
    if (dialog.loaded()) dialog.unload();
  }
  const double target = std::nearbyint(common::TextToNumber(entry, services_.decimalSeparator()));
  if (target >= 1 && target <= count_ && target != current_) moveCurrentFormTo(static_cast<int32_t>(target));
  ShowFormPosition();
}

void DataPage::FormMenuCommand(int index) {
  switch (index) {
    case 0: InsertEmptyFormBefore(); break;
    case 1: DeleteCurrentFormAsk(); break;
    case 3: MarkBlockStart(); break;
    case 4: MarkBlockEnd(); break;
    case 5: (void)InsertBlockAsk(); break;
    case 6: DeleteBlockAsk(); break;
    default: break;
  }
}

}  // namespace pages
