// common_dialog.h: CommonDialog, the invisible control behind the open, save, print, font and
// colour dialogs. Its properties are kept between uses (the last file name, filter index, font,
// colour, copies) and updated from what the user chose. A show method returns false when the
// user cancelled; with CancelError set it throws Error 32755 instead, as the system tests for.
#pragma once

#include <string>

#include "platform/forms/control.h"
#include "platform/host/host_types.h"

namespace vbf {

class CommonDialog : public Control {
public:
    using Control::Control;

    std::string fileName;
    std::string fileTitle;  // the name without its folder, after Open or Save
    std::string filter;
    int filterIndex = 1;
    std::string initDir;
    std::string dialogTitle;
    std::string defaultExt;
    long flags = 0;
    bool cancelError = false;
    FontSpec font;
    Color color{};
    PrintSpec print;

    bool showOpen();
    bool showSave();
    bool showFont();
    bool showColor();
    bool showPrinter(bool setupOnly = false);

private:
    bool file(FileDialogKind kind);
    bool cancelled();
};

}  // namespace vbf
