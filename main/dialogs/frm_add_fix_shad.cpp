/*
 * Asks for the name and comment of a shading set or a shading device with one form class, which a
 * ShadingNameTexts record turns into either window. AskName shows the form modally, reads its
 * fields and then unloads it. The buttons therefore only hide the form, and an empty name is the
 * sign that the user gave up. Commas are kept out of the name in two places: at the key press and
 * when the field loses the focus.
 */
#include "main/dialogs/frm_add_fix_shad.h"

#include <array>

#include "common/string_table.h"
#include "main/shell/window_placement.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace dialogs {
namespace {

using common::str;
using vbf::ControlPlacement;

constexpr int kEnter = 13;

constexpr std::array kLayout{
    ControlPlacement{"Label1", -1, 120, 120, 6255, 675},
    ControlPlacement{"Label2", 1, 120, 900, 3000, 255},
    ControlPlacement{"Text1", -1, 120, 1170, 6255, 315},
    ControlPlacement{"Label2", 2, 120, 1605, 3000, 255},
    ControlPlacement{"Text2", -1, 120, 1875, 6255, 615},
    ControlPlacement{"cmdOK", -1, 3840, 2700, 1215, 375},
    ControlPlacement{"cmdZrusit", -1, 5160, 2700, 1215, 375},
};

std::string trimmed(std::string_view s) { return std::string(platform::text::trim_blanks(s)); }

void selectAll(vbf::TextBox& box) {
  box.setSelStart(0);
  box.setSelLength(static_cast<int>(box.text().size()));
}

}  // namespace

// A const at namespace scope is private to its file unless declared extern first; this line makes
// the table visible to others.
extern const vbf::FormLayout kFrmAddFixShadLayout;
const vbf::FormLayout kFrmAddFixShadLayout{"frmAddFixShad", 6615, 3615, kLayout};
const vbf::FormLayout kFrmAddMovShadLayout{"frmAddMovShad", 6615, 3615, kLayout};

frmAddFixShad::frmAddFixShad(vbf::Runtime& rt, shell::ShellState& state, const ShadingNameTexts& texts)
    : vbf::Form(rt, std::string(texts.form)),
      Label1(*this, "Label1"), Label2(*this, "Label2", {1, 2}), Text1(*this, "Text1"), Text2(*this, "Text2"),
      cmdOK(*this, "cmdOK"), cmdZrusit(*this, "cmdZrusit"), state_(state), texts_(texts) {
  // The form name selects the table; texts with any name other than the fixed shading's get the
  // movable one. Both tables place the controls alike.
  vbf::applyLayout(*this, texts.form == kFixedShadingNames.form ? kFrmAddFixShadLayout : kFrmAddMovShadLayout);
  setControlBox(false);  // closed through its buttons only: Storno (Esc) leaves without a name
  Text2.setMultiLine(true);
  cmdZrusit.setCancel(true);
  Load += [this] {
    setCaption(str(texts_.caption));
    Label1.setCaption(str(texts_.text));
    Label2[1].setCaption(str(texts_.nameLabel));
    Label2[2].setCaption(str(20065));
    cmdOK.setCaption(str(24));
    cmdZrusit.setCaption(str(25));
  };
  Text1.GotFocus += [this] { selectAll(Text1); };
  Text2.GotFocus += [this] { selectAll(Text2); };
  // Setting the key to 0 discards the character. Pasted text does not pass through here, which is
  // why leaveName looks for commas again.
  Text1.KeyPress += [this](int& key) {
    if (key != ',') return;
    runtime().host().beep();
    key = 0;
  };
  // The box is multi-line, so without this Enter would put a line break into the comment.
  Text2.KeyPress += [this](int& key) {
    if (key != kEnter) return;
    runtime().host().beep();
    key = 0;
  };
  Text1.LostFocus += [this] { leaveName(); };
  cmdOK.Click += [this] {
    // Filled here as well, so OK does not depend on Text1 having lost the focus before the click.
    if (Text1.text().empty()) Text1.setText(str(texts_.defaultName));
    hide();
  };
  cmdZrusit.Click += [this] {
    // Moving the focus to this button may already have put the default name into the field through
    // leaveName. Without clearing it, Storno would look like an accepted name.
    Text1.setText("");
    hide();
  };
  // The position is stored at unloading, so it is kept whichever way the window was left.
  Unload += [this] { (void)shell::SaveFormPosition(state_.store, *this, texts_.form); };
}

// The default name for an empty field; a pasted comma cuts the name before it, with a message.
void frmAddFixShad::leaveName() {
  if (Text1.text().empty()) Text1.setText(str(texts_.defaultName));
  // Cuts at the first comma: "A,B,C" becomes "A". A leading comma leaves the field empty, and OK
  // then fills in the default name.
  const auto comma = Text1.text().find(',');
  if (comma == std::string::npos) return;
  vbf::Host& host = runtime().host();
  host.beep();
  host.msgBox(str(166), vbf::MsgButtons::OK, vbf::MsgIcon::Information, str(167));
  Text1.setText(Text1.text().substr(0, comma));
}

namespace {

std::optional<ShadingSetName> AskName(vbf::Runtime& rt, shell::ShellState& state, const ShadingNameTexts& texts) {
  frmAddFixShad dialog(rt, state, texts);
  shell::RestoreFormPosition(dialog, texts.form, state.placement());
  dialog.show(true);
  // The close box unloads it: a fresh dialog has an empty name, so nothing is stored.
  std::string name = dialog.loaded() ? trimmed(dialog.Text1.text()) : std::string();
  // Both texts have to be copied out before the unload below, while the hidden form still holds
  // them.
  std::string comment = dialog.loaded() ? trimmed(dialog.Text2.text()) : std::string();
  if (dialog.loaded()) dialog.unload();
  if (name.empty()) return std::nullopt;
  // An empty comment is handed back as one blank, so a caller never receives an empty one.
  return ShadingSetName{std::move(name), comment.empty() ? std::string(" ") : std::move(comment)};
}

}  // namespace

std::optional<ShadingSetName> AskShadingSetName(vbf::Runtime& rt, shell::ShellState& state) {
  return AskName(rt, state, kFixedShadingNames);
}

std::optional<ShadingSetName> AskShadingDeviceName(vbf::Runtime& rt, shell::ShellState& state) {
  return AskName(rt, state, kMovableShadingNames);
}

}  // namespace dialogs
