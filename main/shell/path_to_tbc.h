// path_to_tbc.h: frmPathToTBC, the dialog that keeps the path of the outside thermal-bridge catalogue
// program in "External Applications"\"PathToTBC". OK stores the field and hides the dialog; Storno
// empties the field and hides it. The caller reads txtJmeno after the modal show (empty: cancelled).
#pragma once

#include "main/shell/user_settings.h"
#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/text_box.h"

namespace shell {

inline constexpr SettingKey kPathToTBCKey{"External Applications", "PathToTBC", ""};

class frmPathToTBC : public vbf::Form {
public:
    frmPathToTBC(vbf::Runtime& runtime, SettingsStore& store);

    vbf::TextBox txtJmeno;
    vbf::CommandButton cmdOK;
    vbf::CommandButton cmdZrusit;

private:
    SettingsStore& store_;
};

}  // namespace shell
