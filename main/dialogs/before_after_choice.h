// before_after_choice.h: the small question windows that offer two options in a frame, OK and Storno,
// and hand the answer over in the hidden text box Pouzit ("ANO" after OK, "NE" after Storno) with
// the option chosen in optPred or optZa. Each window gives its name, designed geometry, texts and
// the option chosen at first.
#pragma once

#include <string>

#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace dialogs {

// String-table numbers of the window's caption, the frame and the two options.
struct BeforeAfterTexts {
  int caption, frame, first, second;
};

class BeforeAfterChoice : public vbf::Form {
 public:
  BeforeAfterChoice(vbf::Runtime& rt, std::string name, const vbf::FormLayout& layout, BeforeAfterTexts texts,
                    bool second_chosen);

  vbf::Frame Frame3D1;
  vbf::OptionButton optPred, optZa;
  vbf::CommandButton cmdOK, cmdZrus;
  vbf::TextBox Pouzit;  // the answer, never seen
};

// The answer a closed window hands over: "ANO" after OK.
[[nodiscard]] bool ChoiceConfirmed(const BeforeAfterChoice& window);

}  // namespace dialogs
