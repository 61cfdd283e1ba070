// common_dialog.cpp: the common dialogs through the host, keeping their values between uses.
#include "platform/forms/common_dialog.h"

#include "platform/forms/error.h"
#include "platform/forms/form.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace vbf {

// Each show method passes the current property values to the host's dialog and gets an optional
// result back. A chosen value overwrites the same properties, so it also seeds the next use; an
// empty result goes through cancelled() and leaves them as they were. cancelled() either throws or
// returns false, so the show methods can return its result directly.
bool CommonDialog::cancelled() {
    if (cancelError) throw Error(err::CancelSelected);
    return false;
}

bool CommonDialog::file(FileDialogKind kind) {
    FileDialogSpec spec{kind, dialogTitle, filter, filterIndex, initDir, fileName, defaultExt, flags};
    auto chosen = form().runtime().host().fileDialog(spec);
    if (!chosen) return cancelled();
    fileName = *chosen;
    // Cuts after the last separator of either kind: "/data/ulohy/dum.dt1" gives "dum.dt1". A name
    // without one is its own title.
    const auto cut = fileName.find_last_of("/\\");
    fileTitle = cut == std::string::npos ? fileName : fileName.substr(cut + 1);
    return true;
}

bool CommonDialog::showOpen() { return file(FileDialogKind::Open); }
bool CommonDialog::showSave() { return file(FileDialogKind::Save); }

bool CommonDialog::showFont() {
    auto chosen = form().runtime().host().fontDialog(font);
    if (!chosen) return cancelled();
    font = *chosen;
    return true;
}

bool CommonDialog::showColor() {
    auto chosen = form().runtime().host().colorDialog(color);
    if (!chosen) return cancelled();
    color = *chosen;
    return true;
}

bool CommonDialog::showPrinter(bool setupOnly) {
    auto chosen = form().runtime().host().printDialog(print, setupOnly);
    if (!chosen) return cancelled();
    print = *chosen;
    return true;
}

}  // namespace vbf
