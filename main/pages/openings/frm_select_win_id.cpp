#include "main/pages/openings/frm_select_win_id.h"

#include <filesystem>
#include <system_error>

#include "common/file_paths.h"
#include "common/number_text.h"
#include "common/records/record_file.h"
#include "common/string_table.h"
#include "main/pages/openings/form_layouts.h"
#include "main/pages/openings/opening_choice_lists.h"
#include "main/taskstore/record_length_checks.h"
#include "main/taskstore/task_naming.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace pages::openings {
namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kUnreadable =
    "Nelze otevřít soubor se vstupními daty - přesvědčte se, zda vstupní data existují.";

}  // namespace

frmSelectWinID::frmSelectWinID(vbf::Runtime& rt, PageServices& services, SelectWinIdRequest request)
    : vbf::Form(rt, "frmSelectWinID"), Label1(*this, "Label1", {0, 2, 3, 4, 5, 6}), lstView(*this, "lstView"),
      lstView1(*this, "lstView1"), cmdPridat(*this, "cmdPridat"), cmdDelete(*this, "cmdDelete"),
      cmdDelete1(*this, "cmdDelete1"), cmdOK(*this, "cmdOK"), cmdZrusit(*this, "cmdZrusit"), services_(services),
      request_(std::move(request)) {
  vbf::applyLayout(*this, kSelectWinIdLayout);
  loadTexts();
  growth_ = OpeningChoiceGrowth(*this, Label1, lstView, lstView1, {&cmdPridat, &cmdDelete},
                                {&cmdDelete1, &cmdOK, &cmdZrusit});
  Resize += [this] { growth_.apply(*this); };
  setHeight(OpeningChoiceOpeningHeight(*this, rt.host().screen().height));
  for (vbf::CommandButton* b : {&cmdPridat, &cmdDelete, &cmdDelete1}) vbf::SetFlatBorder(*b);
  cmdPridat.setEnabled(static_cast<bool>(request_.newOpening));
  cmdDelete.setEnabled(false);
  cmdDelete1.setEnabled(false);
  lstView.ItemClick += [this](vbf::ListItem& item) { cmdDelete.setEnabled(lstView.selectedItem() == &item); };
  lstView1.ItemClick += [this](vbf::ListItem& item) { cmdDelete1.setEnabled(lstView1.selectedItem() == &item); };
  lstView.ItemCheck += [this](vbf::ListItem& item) {
    lstView.setSelectedItem(&item);
    countTick(item);
  };
  lstView1.ItemCheck += [this](vbf::ListItem& item) {
    lstView1.setSelectedItem(&item);
    countTick(item);
  };
  cmdPridat.Click += [this] { AddNewOpening(); };
  cmdDelete.Click += [this] { DeleteSelected(true); };
  cmdDelete1.Click += [this] { DeleteSelected(false); };
  Load += [this] { buildLists(); };
  // Once an opening was deleted from the file the construction must take the lists as they are now
  // (its net area and openings would otherwise still count the deleted one): the frame confirms then.
  CloseBoxQuery += [this](bool& cancel) {
    if (cmdZrusit.enabled()) return;
    cancel = true;
    cmdOK.Click();
  };
}

void frmSelectWinID::loadTexts() {
  SetUpOpeningChoice(*this, Label1,
                     "V seznamu níže jsou uvedeny všechny výplně otvorů, které se vyskytují v aktuální zóně, mají "
                     "stejnou orientaci a nejsou zatím umístěny v žádné neprůsvitné konstrukci.",
                     cmdOK, cmdZrusit, confirmed_);
  cmdPridat.setCaption("Zadat novou výplň otvoru v konstrukci");
  cmdPridat.setToolTipText("Umožní definovat všechny parametry nové výplně otvoru");
  for (vbf::CommandButton* b : {&cmdDelete, &cmdDelete1}) {
    b->setCaption("Odstranit vybranou výplň");
    b->setToolTipText("Odstraní výplň ze souboru dat pro zónu");
  }
  SetUpOpeningLists(lstView, lstView1,
                    {{common::str(16995), 1.8}, {common::str(1339), 0.8}, {common::str(17027), 1.1},
                     {common::str(17028), 0.5}, {common::str(16996), 1.5}, {"ID", 0.3}});
}

void frmSelectWinID::buildLists() {
  ticks_ = 0;
  lstView.clearItems();
  lstView1.clearItems();
  const auto rows = SelectableOpenings(request_.openingFile, request_.usedIds, request_.forbiddenIds,
                                       request_.orientation, services_.decimalSeparator());
  if (!rows) {
    runtime().host().beep();
    runtime().host().msgBox(kUnreadable, vbf::MsgButtons::OK, vbf::MsgIcon::Critical, common::str(28));
    return;
  }
  for (const SelectableOpening& row : *rows) addRow(row);
}

void frmSelectWinID::addRow(const SelectableOpening& row) {
  if (AddOpeningRow(lstView, lstView1, row, {row.orientation, row.dimensions, row.count, row.area, row.id})) ++ticks_;
}

void frmSelectWinID::countTick(const vbf::ListItem& item) {
  ticks_ += item.checked ? 1 : -1;
  if (ticks_ > kMaxOpeningsPerConstruction) WarnOpeningsBeyond(*this, kMaxOpeningsPerConstruction);
}

std::optional<std::vector<float>> frmSelectWinID::chosenIds() const {
  if (!confirmed_) return std::nullopt;
  std::vector<float> ids;
  for (const vbf::ListView* list : {&lstView, &lstView1})
    for (int k = 1; k <= list->itemCount(); ++k) {
      const vbf::ListItem& item = const_cast<vbf::ListView*>(list)->item(k);
      if (item.checked && static_cast<int>(ids.size()) < kMaxOpeningsPerConstruction)
        ids.push_back(common::TextToNumber(item.subItem(5), services_.decimalSeparator()));
    }
  return ids;
}

// The zone's opening file is compared byte for byte with a copy taken before `change`: only a file
// that differs afterwards (also one the new-opening page changed and then discarded) marks the task's
// input as changed. As for the data pages, a file absent before and non-empty after counts as changed
// (the zone's first opening), so that results computed without it are dropped.
void frmSelectWinID::withChangeCheck(const std::function<void()>& change) {
  if (!services_.shell.options.DataChangeCheck) return change();
  const std::string file = request_.openingFile.string();
  const std::string copy = taskstore::ZoneFileCopyPathOf(file);
  std::error_code ignored;
  std::filesystem::remove(copy, ignored);  // a copy left over must not stand for an absent file
  const bool existed = common::FileExists(file);
  if (existed) std::filesystem::copy_file(file, copy, ignored);
  change();
  if (!common::FileExists(copy)) {
    if (!existed && common::FileExists(file) && common::FileSize(file) > 0) services_.globals.InputDataChanged = true;
    return;
  }
  runtime().setMousePointer(vbf::kHourglassPointer);
  if (!common::FilesAreEqual(file, copy, true)) services_.globals.InputDataChanged = true;
  std::filesystem::remove(copy, ignored);
  runtime().setMousePointer(0);
}

void frmSelectWinID::AddNewOpening() {
  if (!request_.newOpening) return;
  // The new opening goes into the zone's opening file (base + "O" + NN): one of another format that
  // was put there while the dialog was open is not written into.
  if (const std::string file = request_.openingFile.string(); file.size() >= 3) {
    const auto zone =
        static_cast<int16_t>(common::TextToNumber(file.substr(file.size() - 2), services_.decimalSeparator()));
    if (!taskstore::CheckOxxFormat(runtime().host(), file.substr(0, file.size() - 3), zone, zone)) {
      runtime().host().msgBox(common::str(17570), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, common::str(28));
      return;
    }
  }
  bool kept = false;
  withChangeCheck([&] {
    setMousePointer(vbf::kHourglassPointer);
    kept = request_.newOpening(request_.orientation);
    setMousePointer(0);
  });
  if (!kept) return;
  const auto records = common::records::read_records<common::records::TransparentRecordLayout>(request_.openingFile);
  if (!records) {
    runtime().host().beep();
    runtime().host().msgBox(kUnreadable, vbf::MsgButtons::OK, vbf::MsgIcon::Critical, common::str(28));
    return;
  }
  if (records->empty()) return;
  const auto& last = records->back();
  // One kept out of the calculation is listed ticked in the second list, as it sits in the construction.
  if (!(last.f32("Width") * last.f32("Height") * static_cast<float>(last.i16("WindowCount")) > 0)) return;
  SelectableOpening row = OpeningRowOf(last, services_.decimalSeparator());
  row.ticked = true;
  addRow(row);
  if (ticks_ > kMaxOpeningsPerConstruction) WarnOpeningsBeyond(*this, kMaxOpeningsPerConstruction);
}

void frmSelectWinID::DeleteSelected(bool includedList) {
  vbf::ListView& list = includedList ? lstView : lstView1;
  vbf::ListItem* item = list.selectedItem();
  if (item == nullptr) return;
  vbf::Host& host = runtime().host();
  const std::string name = platform::text::to_upper(platform::text::trim_blanks(item->text));
  if (host.msgBox(std::string("Potvrdíte-li odstranění vybrané výplně, dojde k jejímu kompletnímu vymazání ze "
                              "souboru dat.") + kCrLf + kCrLf + "Chcete opravdu odstranit výplň otvoru '" + name + "'?",
                  vbf::MsgButtons::YesNo, vbf::MsgIcon::Exclamation, "Odstranit vybranou výplň") !=
      vbf::MsgResult::Yes)
    return;
  const float id = common::TextToNumber(item->subItem(5), services_.decimalSeparator());
  std::error_code ec;
  if (!std::filesystem::exists(request_.openingFile, ec)) return;
  DeleteOutcome outcome = DeleteOutcome::Unreadable;
  withChangeCheck([&] {
    setMousePointer(vbf::kHourglassPointer);
    outcome = DeleteOpening(request_.openingFile, id, includedList);
    setMousePointer(0);
  });
  switch (outcome) {
    case DeleteOutcome::Unreadable:
      host.beep();
      host.msgBox(common::str(1094), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, common::str(28));
      return;
    case DeleteOutcome::OnlyRecord:
      host.beep();
      host.msgBox(std::string("Soubor obsahuje jen tento formulář.") + kCrLf + common::str(787), vbf::MsgButtons::OK,
                  vbf::MsgIcon::Exclamation, common::str(28));
      return;
    case DeleteOutcome::Deleted:
    case DeleteOutcome::Blanked:
      break;
  }
  if (item->checked) --ticks_;
  list.removeItem(item->index);  // the delete button keeps its state: only a click on a row sets it
  cmdZrusit.setEnabled(false);  // the file changed: the choice can only be confirmed
}

}  // namespace pages::openings
