// frm_kat_podm_commands.cpp: the commands of the boundary-condition catalogue window: add a record in
// a chosen category, store or discard it, delete the shown record or its whole category, use the record
// or return without a choice, and the surcharge's two buttons (the surcharge from its dialog, the
// monthly temperatures moved by its change).
#include <array>
#include <initializer_list>
#include <string>

#include "common/number_text.h"
#include "common/string_table.h"
#include "main/catalogues/boundary/derived_values.h"
#include "main/catalogues/boundary/frm_kat_podm.h"
#include "main/catalogues/common/catalogue_data.h"
#include "main/dialogs/category_dialogs.h"
#include "main/dialogs/frm_delete.h"
#include "platform/db/db_value.h"
#include "platform/forms/error.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"
#include "platform/text/utf8.h"

namespace boundary {

using common::str;

namespace {

constexpr std::array<const char*, 12> kDaysOfMonths = {"31", "28", "31", "30", "31", "30",
                                                       "31", "31", "30", "31", "30", "31"};

}  // namespace

void frmKatPodm::wireCommands() {
  cmdPridat.Click += [this] { addRecord(); };
  cmdUlozit.Click += [this] { (void)storeNewRecord(); };
  cmdNeulozit.Click += [this] { discardNewRecord(); };
  cmdVymazat.Click += [this] { deleteRecord(); };
  cmdPouzit.Click += [this] { leave(true); };
  cmdNavrat.Click += [this] { leave(false); };
  cmdNavrat.setCancel(true);
  cmdCalcE1.Click += [this] { calculateSurcharge(); };
  cmdDelta.Click += [this] { recalculateMonths(); };
}

void frmKatPodm::addRecord() {
  StoreCurrentRecord(true);
  SSTab2.setTab(SSTab3.visible() ? 1 : 0);
  dialogs::frmVyberOkr dialog(runtime(), TreeView1[SSTab2.tab()]);
  const std::string category = dialogs::AskCategory(dialog, state_);
  if (category.empty()) return;
  rememberedLocality_ = currentField("Lokalita");
  try {
    Data1.recordset().addNew();
    Data1.recordset().setField("Kategorie", platform::db::Value(category));
  } catch (const vbf::Error& e) {
    if (e.number() != 3021) {
      runtime().host().msgBox(e.description(), vbf::MsgButtons::OK, vbf::MsgIcon::None, "");
      return;
    }
  }
  adding_ = true;
  showRecord();
  setCaption(str(250) + category);
  SSTab1.setTab(0);
  (void)txtNazev.setFocus();
  for (int m = 0; m < 12; ++m) txtDelka[m].setText(kDaysOfMonths[m]);
  DrawMonthlyChart();
  txtE1.setText("1");  // its change handling sets the indoor air temperature from it
  SSTab2.setEnabled(false);
  cmdPouzit.setEnabled(false);
  cmdNavrat.setEnabled(false);
  cmdPridat.setVisible(false);
  cmdVymazat.setVisible(false);
  cmdUlozit.setVisible(true);
  cmdNeulozit.setVisible(true);
}

bool frmKatPodm::storeNewRecord() {
  txtExterier.setText(SSTab2.tab() == 1 ? "0" : "1");
  const std::string name = txtNazev.text();
  if (IsNameInTree(0, name) || IsNameInTree(1, name)) {
    runtime().host().beep();
    runtime().host().msgBox(str(252), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, str(28));
    (void)txtNazev.setFocus();
    return false;
  }
  SSTab2.setEnabled(true);
  StoreCurrentRecord(true);
  if (Data1.isOpen() && Data1.recordset().editMode() == vbf::EditMode::Add) {
    // The database refused the new record: the window stays adding with what was typed, so that the
    // user can change it or discard it, instead of browsing on as if it were stored (the next move
    // would drop it unseen).
    if (Data1.recordset().updatable()) {  // a read-only catalogue has been told so by the store
      runtime().host().beep();
      runtime().host().msgBox(str(162), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, str(28));
    }
    SSTab2.setEnabled(false);
    (void)txtNazev.setFocus();
    return false;
  }
  browsingButtons();
  DrawMonthlyChart();
  ShowRecordKind();
  return true;
}

bool frmKatPodm::closeWhileAdding() {
  if (!adding_) return true;
  const bool store = runtime().host().msgBox(str(161), vbf::MsgButtons::YesNo, vbf::MsgIcon::Question, str(157)) ==
                     vbf::MsgResult::Yes;
  if (!store) discardNewRecord();
  additionSettled_ = !store || storeNewRecord();
  return additionSettled_;
}

void frmKatPodm::discardNewRecord() {
  try {
    Data1.recordset().cancelUpdate();  // the catalogue holds the records it held before the addition
  } catch (const vbf::Error&) {
  }
  adding_ = false;
  recordChanged_ = false;
  SSTab2.setEnabled(true);
  if (!findLocality(rememberedLocality_)) Data1.refresh();
  browsingButtons();
  DrawMonthlyChart();
  ShowRecordKind();
}

void frmKatPodm::browsingButtons() {
  cmdPouzit.setEnabled(optPouzit.value());
  cmdNavrat.setEnabled(true);
  cmdPridat.setVisible(true);
  cmdVymazat.setVisible(true);
  cmdUlozit.setVisible(false);
  cmdNeulozit.setVisible(false);
}

void frmKatPodm::deleteRecord() {
  const dialogs::DeleteScope scope = dialogs::AskDeleteScope(runtime(), state_);
  if (scope == dialogs::DeleteScope::Nothing) return;
  vbf::Host& host = runtime().host();
  // An emptied catalogue shows no record: there is nothing to name in the question or to delete.
  if (!Data1.isOpen() || Data1.recordset().eof() || Data1.recordset().bof()) {
    host.beep();
    return;
  }
  const bool whole = scope == dialogs::DeleteScope::WholeCategory;
  const std::string subject = currentField(whole ? "Kategorie" : "Lokalita");
  host.beep();
  const std::string question = whole ? str(172) + platform::text::to_upper(subject) + str(173)
                                     : str(251) + platform::text::to_upper(subject) + " ?";
  if (host.msgBox(question, vbf::MsgButtons::YesNo, vbf::MsgIcon::Question, str(157)) != vbf::MsgResult::Yes) {
    StoreCurrentRecord(true);
  } else {
    setMousePointer(vbf::kHourglassPointer);
    try {
      if (whole) {
        // Every record of the category, of both kinds, in one statement.
        const auto deleted = catalogues::DeleteMatching(Data1, "hodnoty", "Kategorie", subject);
        if (!deleted) throw vbf::Error(deleted.error().number, deleted.error().description);
      } else {
        Data1.recordset().remove();
      }
      reloadAndRebuild();
      Data1.recordset().moveFirst();  // none left after the last record: no current record, a beep
      recordChanged_ = false;
      selectFirstOf(1);
      selectFirstOf(0);
    } catch (const vbf::Error& e) {
      if (e.number() == 3021) host.beep();
    }
    setMousePointer(0);
    (void)TreeView1[SSTab2.tab()].setFocus();
  }
  DrawMonthlyChart();
  ShowRecordKind();
}

void frmKatPodm::leave(bool use) {
  StoreCurrentRecord(true);
  if (!use) txtLambda.setText("-100");
  else if (optExterier.value()) txtLambda.setText("1");
  else if (optInterier.value()) txtLambda.setText("2");
  savePosition();
  hide();
}

void frmKatPodm::calculateSurcharge() {
  const std::string answer = askSurcharge_ ? askSurcharge_() : std::string("-100");
  if (answer != "-100") {
    std::string text = answer;
    common::FixDecimalSeparator(text, separator());
    txtE1.setText(text);
  }
  (void)txtE1.setFocus();
}

void frmKatPodm::recalculateMonths() {
  const char sep = separator();
  std::array<float, 12> months{};
  for (int m = 0; m < 12; ++m) months[m] = common::TextToNumber(txtT[m].text(), sep);
  const float surcharge = common::TextToNumber(txtE1.text(), sep);
  const auto moved = ShiftMonthlyTemperatures(months, appliedDeltaTai_, surcharge, sep);
  for (int m = 0; m < 12; ++m)
    if (moved[m]) txtT[m].setText(*moved[m]);
  appliedDeltaTai_ = surcharge;
}

}  // namespace boundary
