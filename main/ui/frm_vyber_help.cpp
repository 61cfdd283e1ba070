#include "main/ui/frm_vyber_help.h"

#include <array>

#include "common/program_folder.h"
#include "common/string_table.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"

namespace pages {
namespace {

constexpr std::array kPlaces{
    vbf::ControlPlacement{"SSPanel1", -1, 120, 90, 5340, 840},
    vbf::ControlPlacement{"Image1", -1, 120, 180, 480, 480},
    vbf::ControlPlacement{"Label2", -1, 720, 150, 3900, 555},
    vbf::ControlPlacement{"Image2", -1, 4740, 180, 480, 480},
    vbf::ControlPlacement{"Label1", -1, 120, 1050, 5340, 255},
    vbf::ControlPlacement{"lstHelp", -1, 120, 1350, 5340, 3180},
    vbf::ControlPlacement{"cmdOK", -1, 1560, 4650, 1095, 375},
    vbf::ControlPlacement{"cmdZrusit", -1, 2880, 4650, 1095, 375},
};
constexpr vbf::FormLayout kLayout{"frmVyberHelp", 5700, 5625, kPlaces};

}  // namespace

frmVyberHelp::frmVyberHelp(vbf::Runtime& rt, std::string& help_choice)
    : vbf::Form(rt, "frmVyberHelp"),
      SSPanel1(*this, "SSPanel1"), Image1(*this, "Image1", &SSPanel1), Image2(*this, "Image2", &SSPanel1),
      Label1(*this, "Label1"), Label2(*this, "Label2", &SSPanel1), lstHelp(*this, "lstHelp"),
      cmdOK(*this, "cmdOK"), cmdZrusit(*this, "cmdZrusit"), helpChoice_(help_choice) {
  vbf::applyLayout(*this, kLayout);
  cmdOK.setDefault(true);
  cmdZrusit.setCancel(true);
  Load += [this] {
    setCaption(common::str(356));
    Label1.setCaption(common::str(357));
    Label2.setCaption(common::str(358));
    cmdOK.setCaption(common::str(24));
    cmdZrusit.setCaption(common::str(25));
    // The hint's panel carries the help sign on either side, as the help window does.
    const std::string icon = common::ToolbarPicturePath("HELP.bmp");
    Image1.setPicture(icon);
    Image2.setPicture(icon);
  };
  cmdOK.Click += [this] { choose(); };
  lstHelp.DblClick += [this] { choose(); };
  cmdZrusit.Click += [this] {
    helpChoice_.clear();
    unload();
  };
}

void frmVyberHelp::choose() {
  helpChoice_ = lstHelp.text();
  unload();
}

}  // namespace pages
