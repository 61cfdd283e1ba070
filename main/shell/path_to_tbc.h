// path_to_tbc.h: frmPathToTBC, the dialog that keeps the path of the outside thermal-bridge catalogue
// program in "External Applications"\"PathToTBC". OK stores the trimmed field and hides the dialog;
// Storno, and the close box, empty the field and hide it. The caller reads txtJmeno after the modal
// show (empty: cancelled). The path may not hold a comma: typed, it is refused; pasted, it is cut
// before it.
#pragma once

#include "main/shell/user_settings.h"
#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace shell {

inline constexpr SettingKey kPathToTBCKey{"External Applications", "PathToTBC", ""};

class frmPathToTBC : public vbf::Form {
public:
    frmPathToTBC(vbf::Runtime& runtime, SettingsStore& store);

    vbf::Label Label1;
    vbf::Label lblJmeno;
    vbf::TextBox txtJmeno;
    vbf::CommandButton cmdProhledat;
    vbf::Label Label2;
    vbf::CommandButton cmdOK;
    vbf::CommandButton cmdZrusit;

private:
    void browse();
    SettingsStore& store_;
};

}  // namespace shell
