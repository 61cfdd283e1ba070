// frm_info_x.h: frmInfoX, "Výsledky výpočtu": the course of a calculation as read-only text. Every
// use is a fresh window; OK, Enter, Esc and the close box unload it.
#pragma once

#include <string>

#include "main/shell/shell_state.h"
#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/text_box.h"

namespace layerconductivity {

class frmInfoX : public vbf::Form {
 public:
  explicit frmInfoX(vbf::Runtime& rt);

  vbf::TextBox Text1;
  vbf::CommandButton cmdOK;
};

// Places the window, puts the text in and shows it modally.
void ShowCourse(vbf::Runtime& rt, const shell::ShellState& state, const std::string& text);

}  // namespace layerconductivity
