// task_page_choices.cpp: the task page's lists: the calculation type, which enables the requirement
// lists and resets the climate data; the rule that keeps the requirement consistent with the level;
// the building type, which chooses the use; the scope of the certificate data, which shows the
// recommendation tabs; the two free-text lists with their character rules; the locked first day.
#include <filesystem>

#include "common/string_table.h"
#include "common/records/zone_file_name.h"
#include "main/ui/field_keys.h"
#include "main/pages/task/frm_filebox1.h"
#include "main/pages/task/text_limit.h"
#include "main/taskstore/text_helpers.h"
#include "platform/forms/focus.h"
#include "platform/forms/runtime.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace pages {
namespace {

constexpr int kEnter = 13;
constexpr std::size_t kPurposeLength = 100;

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  return platform::text::equal_ignoring_case(platform::text::trim_blanks(a), platform::text::trim_blanks(b));
}

// Cut, copy and paste are off while a list has the focus (Enter is left alone).
void editMenuRule(frmFilebox1& page, vbf::Control& choice) {
  choice.GotFocus += [&page] {
    for (int i = 3; i <= 5; ++i) page.mnuUpravyItem[i].setEnabled(false);
  };
  choice.LostFocus += [&page] {
    for (int i = 3; i <= 5; ++i) page.mnuUpravyItem[i].setEnabled(true);
  };
}

// A free-text list: all selected on entry, refused characters beep, control characters are dropped
// at every key release, Enter moves on.
void freeTextKeys(frmFilebox1& page, vbf::ComboBox& combo, std::string_view refused) {
  vbf::Host& host = page.runtime().host();
  combo.GotFocus += [&combo] {
    combo.setSelStart(0);
    combo.setSelLength(static_cast<int>(combo.text().size()));
  };
  combo.KeyDown += [&page](int& code, int) {
    if (code != kEnter) return;
    vbf::focusNextControl(page);
    code = 0;
  };
  combo.KeyPress += [&host, refused](int& key) {
    if (key > 0 && key < 128 && refused.find(static_cast<char>(key)) != std::string_view::npos) {
      host.beep();
      key = 0;
    }
  };
  combo.KeyUp += [&combo](int&, int) {
    const std::string clean = taskstore::StripControlChars(combo.text());
    if (clean != combo.text()) combo.setText(clean);
  };
}

}  // namespace

void frmFilebox1::wireChoices() {
  for (vbf::ComboBox* combo : {&cmbTypVypoctu, &cmbUroven, &cmbPozadavek, &cmbKlimaData, &cmbTypBudovy, &cmbKryti,
                               &cmbTeren, &cmbOchranaBudovy, &cmbOchranaUzemi, &cmbSpecialista})
    ChoiceFieldKeys(*this, *combo);
  editMenuRule(*this, cmbPrvniDen);
  editMenuRule(*this, cmbTypDat);
  for (int i = 0; i < 4; ++i)
    for (auto* column : {&cmbTP, &cmbEP, &cmbEko}) editMenuRule(*this, (*column)[i]);
  cmbTypVypoctu.Click += [this] { onTypVypoctu(); };
  cmbUroven.Click += [this] { onRequirement(); };
  cmbPozadavek.Click += [this] { onRequirement(); };
  cmbTypBudovy.Click += [this] { onTypBudovy(); };
  cmbTypDat.Click += [this] { onTypDat(); };
  freeTextKeys(*this, cmbTypVyuziti, "}{\\><");
  cmbTypVyuziti.LostFocus += [this] {
    std::string text(platform::text::trim_blanks(cmbTypVyuziti.text()));
    cmbTypVyuziti.setText(taskstore::RemoveMarkupChars(host(), text, true));
  };
  SSTab3.Click += [this](int) {
    if (SSTab3.tab() == 0) cmbTypVyuziti.setSelLength(0);
  };
  freeTextKeys(*this, cmbUcelPENB, "{,}\\><&");
  cmbUcelPENB.Change += [this] {
    std::string purpose = cmbUcelPENB.text();
    if (EnforceTextLimit(host(), purpose, kPurposeLength)) cmbUcelPENB.setText(purpose);
  };
  cmbUcelPENB.LostFocus += [this] {
    std::string text(platform::text::trim_blanks(cmbUcelPENB.text()));
    cmbUcelPENB.setText(taskstore::RemoveReservedChars(host(), text, true));
  };
}

void frmFilebox1::onTypVypoctu() {
  Frame5.setEnabled(false);
  setComboBorder(2, cmbUroven, Label3[1], false);
  setComboBorder(3, cmbPozadavek, Label3[2], false);
  for (int i = 0; i < 4; ++i) SSTab2.setTabVisible(i, true);
  setComboBorder(4, cmbKlimaData, LT[17], true);
  if (cmbTypVypoctu.listIndex() != 0) return;
  Frame5.setEnabled(true);
  setComboBorder(2, cmbUroven, Label3[1], true);
  setComboBorder(3, cmbPozadavek, Label3[2], true);
  cmdGaraze.setEnabled(true);
  cmbKlimaData.setListIndex(0);
}

void frmFilebox1::onRequirement() {
  const int level = cmbUroven.listIndex();
  const int requirement = cmbPozadavek.listIndex();
  if ((level == 1 || level == 2) && requirement >= 1 && requirement <= 3)
    cmbPozadavek.setListIndex(0);
  else if (level == 0 && requirement == 0)
    cmbPozadavek.setListIndex(1);
}

void frmFilebox1::onTypBudovy() {
  switch (cmbTypBudovy.listIndex()) {
    case 0:
    case 1: cmbTypVyuziti.setListIndex(cmbTypBudovy.listIndex()); break;
    case 2:
      if (sameIgnoringCase(cmbTypVyuziti.text(), text(9480)) || sameIgnoringCase(cmbTypVyuziti.text(), text(9481)))
        cmbTypVyuziti.setText("");
      break;
    default: break;
  }
}

void frmFilebox1::onTypDat() {
  const int scope = cmbTypDat.listIndex();
  const bool shown = scope == 1 || scope == 2;
  SSTab4.setVisible(shown);
  Shape3[1].setVisible(shown);
  if (scope == 1) {
    SSTab4.setTabEnabled(0, true);
    SSTab4.setTab(0);
  } else if (scope == 2) {
    SSTab4.setTabEnabled(0, false);
    SSTab4.setTab(1);
  }
}

// The weekday of 1 January is fixed once the task has usage profiles or per-zone U files.
void frmFilebox1::lockFirstDay() {
  namespace fs = std::filesystem;
  const std::string& base = context_.taskBase;
  bool locked = fs::is_regular_file(common::records::task_file_path(base, "DT9").string());
  const fs::path folder = fs::path(base).parent_path();
  const std::string prefix = fs::path(base).filename().string() + "U";
  std::error_code ec;
  for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end; !locked && !ec && it != end;
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    locked = name.size() >= prefix.size() && sameIgnoringCase(name.substr(0, prefix.size()), prefix);
  }
  if (!locked) return;
  firstDayLocked_ = true;
  setComboBorder(7, cmbPrvniDen, LT[20], false);
}

}  // namespace pages
