// page_dialog_keys.h: the key filter of the page dialogs' number fields: digits and Backspace pass,
// every other character is dropped with a beep.
#pragma once

#include "platform/host/host.h"

namespace pages {

inline void AcceptDigitsOnly(vbf::Host& host, int& key) {
  if ((key >= '0' && key <= '9') || key == 8) return;
  host.beep();
  key = 0;
}

}  // namespace pages
