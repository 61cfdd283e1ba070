// data_page_menus.cpp: the Edit menu, whose items are edit keystrokes to the focused control, and the
// close question.
#include "main/ui/data_page.h"

#include "platform/forms/keys.h"
#include "platform/forms/ui.h"
#include "platform/forms/runtime.h"

namespace pages {

void DataPage::EditMenuCommand(int index) {
  int letter = 0;
  switch (index) {
    case 0:
    case 1: letter = 'Z'; break;  // "Znovu" undoes the undo: the text box's undo toggles
    case 3: letter = 'X'; break;
    case 4: letter = 'C'; break;
    case 5: letter = 'V'; break;
    default: return;
  }
  if (activeControl() == nullptr) return;
  try {
    vbf::ui::keyToActiveControl(*this, letter, vbf::key::CtrlMask);
  } catch (const std::exception&) {
    // A keystroke the focused control cannot take is lost.
  }
}

void DataPage::CloseFormAsk() {
  if (CloseConfirmed()) (void)unload();
}

bool DataPage::CloseConfirmed() {
  return host().msgBox(text(821), vbf::MsgButtons::YesNo, vbf::MsgIcon::Question, text(822)) == vbf::MsgResult::Yes;
}

void DataPage::WireCloseCommand(vbf::Menu& close) {
  close.Click += [this] { CloseFormAsk(); };
  CloseBoxQuery += [this](bool& cancel) { cancel = !CloseConfirmed(); };
}

}  // namespace pages
