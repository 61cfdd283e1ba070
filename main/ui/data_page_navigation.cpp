// data_page_navigation.cpp: moving between forms. Every move stores the shown form first and ends with
// the new form shown and the list refreshed; on the last form "next" offers a blank form. A form that
// could not be stored stays shown, so what the user typed is not replaced by the next form.
#include "main/ui/data_page.h"

#include "main/ui/frm_go_to.h"
#include "main/shell/window_placement.h"
#include "platform/forms/runtime.h"

namespace pages {

void DataPage::GoToPreviousForm() {
  if (!StoreCurrentForm()) return;
  if (current_ == 1) {
    host().beep();
    host().msgBox(text(812), vbf::MsgButtons::OK, vbf::MsgIcon::Information, text(167));
  } else {
    --current_;
  }
  showAndRefresh(kShowAfterEdit);
}

void DataPage::GoToNextForm() {
  if (!StoreCurrentForm()) return;
  if (current_ < count_) {
    ++current_;
    showAndRefresh(kShowAfterEdit);
    return;
  }
  host().beep();
  const auto answer = host().msgBox(text(813) + "\r\n" + text(814), vbf::MsgButtons::YesNo, vbf::MsgIcon::Question,
                                    text(167));
  if (answer != vbf::MsgResult::Yes) return;
  if (traits_.maxForms > 0 && count_ >= traits_.maxForms) {
    warn(text(traits_.maxFormsText), vbf::MsgIcon::Critical);
    return;
  }
  AppendEmptyForm(kShowAfterEdit);
  RefreshFormList();
}

void DataPage::GoToFirstForm() {
  if (!StoreCurrentForm()) return;
  current_ = 1;
  showAndRefresh(kShowAfterEdit);
}

void DataPage::GoToLastForm() {
  if (!StoreCurrentForm()) return;
  current_ = count_;
  showAndRefresh(kShowAfterEdit);
}

void DataPage::GoToFormNumber() {
  if (!StoreCurrentForm()) return;
  int32_t& number = services_.globals.GoToNumber;
  number = 0;
  {
    frmGoTo dialog(runtime(), number);
    dialog.load();
    shell::PlaceForm(dialog, services_.shell.placement());
    dialog.show(true);
    if (dialog.loaded()) dialog.unload();
  }
  if (number < 1 || number > count_ || number == current_) return;
  current_ = number;
  showAndRefresh(kShowAfterEdit);
}

void DataPage::SelectFormFromList(int index) {
  if (!StoreCurrentForm()) return;
  if (index < 1 || index > count_) return;
  current_ = index;
  showAndRefresh(kShowAfterEdit);
}

void DataPage::MoveMenuCommand(int index) {
  switch (index) {
    case 0: GoToPreviousForm(); break;
    case 1: GoToNextForm(); break;
    case 3: GoToFirstForm(); break;
    case 4: GoToLastForm(); break;
    case 5: GoToFormNumber(); break;
    default: break;
  }
}

}  // namespace pages
