// import_catalogues_dialog.h: frmImportCat, offered at the first start of this version to copy the
// user's own catalogue databases of an older version. The caller fills the paths and check boxes,
// shows it modally and reads them back: OK keeps them, Storno empties the three paths.
#pragma once

#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/text_box.h"

namespace shell {

class frmImportCat : public vbf::Form {
public:
    explicit frmImportCat(vbf::Runtime& runtime);

    vbf::TextBox txtKatMat;
    vbf::CheckBox chkKatMat;
    vbf::TextBox txtKatKci;
    vbf::CheckBox chkKatKci;
    vbf::TextBox txtKatUziv;
    vbf::CheckBox chkKatUziv;
    vbf::ControlArray<vbf::CommandButton> cmdProchazet;
    vbf::CommandButton cmdOK;
    vbf::CommandButton cmdZrusit;
};

}  // namespace shell
