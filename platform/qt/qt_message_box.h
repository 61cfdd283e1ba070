// qt_message_box.h: the system's message box and input box as Qt dialogs, with Czech button
// captions. Each button set maps to its buttons in order (the first is the default) and each
// button to the number the system compares with; closing the box without a button gives the
// answer of its Esc button (Cancel, or No for Yes/No, or OK for a lone OK).
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/host_types.h"

class QWidget;

namespace platform::qt {

struct MsgButton {
    QString caption;
    vbf::MsgResult result;
    // The letter that presses the button, as in the system's boxes (none for OK and Storno, which
    // Enter and Esc press).
    int key = 0;
};

[[nodiscard]] std::vector<MsgButton> messageButtons(vbf::MsgButtons buttons);
[[nodiscard]] vbf::MsgResult escapeResult(vbf::MsgButtons buttons);

// Runs the box modally over parent (may be null) and returns the pressed button.
vbf::MsgResult runMessageBox(QWidget* parent, std::string_view text, vbf::MsgButtons buttons,
                             vbf::MsgIcon icon, std::string_view title);
// nullopt = Storno or the close box.
std::optional<std::string> runInputBox(QWidget* parent, std::string_view prompt, std::string_view title,
                                       std::string_view defaultText);

}  // namespace platform::qt
