// number_field_box.h: the number-field helpers of number_text.h run over a text box: its text and
// selection go into a NumberFieldState, the helper works on it, and what changed goes back.
#pragma once

#include "common/number_text.h"
#include "platform/forms/text_box.h"

namespace common {

template <class F>
void WithFieldState(vbf::TextBox& box, F&& f) {
  NumberFieldState state{box.text(), box.selStart(), box.selLength()};
  f(state);
  if (state.text != box.text()) box.setText(state.text);
  box.setSelStart(state.sel_start);
  box.setSelLength(state.sel_length);
}

}  // namespace common
