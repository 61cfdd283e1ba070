// import_catalogues_dialog.h: frmImportCat, offered at the first start of this version to take over
// the user's own material catalogue of an older installation. The caller fills txtKatMat, shows the
// dialog modally and reads chkKatMat and txtKatMat back: OK keeps them, Storno empties the paths. The
// rows of the construction and usage-profile catalogues stay hidden: only the material catalogue is
// offered.
#pragma once

#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace shell {

class frmImportCat : public vbf::Form {
public:
    explicit frmImportCat(vbf::Runtime& runtime);

    vbf::Label lblTitle;
    vbf::ControlArray<vbf::Label> Label5;
    vbf::CheckBox chkKatMat;
    vbf::Label Label6;
    vbf::TextBox txtKatMat;
    vbf::CheckBox chkKatKci;
    vbf::Label Label1;
    vbf::TextBox txtKatKci;
    vbf::CheckBox chkKatUziv;
    vbf::Label Label2;
    vbf::TextBox txtKatUziv;
    vbf::ControlArray<vbf::CommandButton> cmdProchazet;
    vbf::CommandButton cmdOK;
    vbf::CommandButton cmdZrusit;

private:
    void setTexts();
    void browseMaterialCatalogue();
};

}  // namespace shell
