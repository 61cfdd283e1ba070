#include "main/ui/frm_vloz_blok.h"

#include <array>

#include "common/string_table.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"

namespace pages {
namespace {

constexpr std::array kPlaces{
    vbf::ControlPlacement{"Frame3D1", -1, 120, 90, 3480, 1200},
    vbf::ControlPlacement{"optPred", -1, 240, 330, 3120, 300},
    vbf::ControlPlacement{"optZa", -1, 240, 750, 3120, 300},
    vbf::ControlPlacement{"cmdOK", -1, 600, 1455, 1095, 375},
    vbf::ControlPlacement{"cmdZrus", -1, 1920, 1455, 1095, 375},
    vbf::ControlPlacement{"Pouzit", -1, 4200, 120, 600, 285},  // the answer, outside the client area
};
constexpr vbf::FormLayout kLayout{"frmVlozBlok", 3840, 2415, kPlaces};

}  // namespace

frmVlozBlok::frmVlozBlok(vbf::Runtime& rt)
    : vbf::Form(rt, "frmVlozBlok"),
      Frame3D1(*this, "Frame3D1"), optPred(*this, "optPred", &Frame3D1), optZa(*this, "optZa", &Frame3D1),
      Pouzit(*this, "Pouzit"), cmdOK(*this, "cmdOK"), cmdZrus(*this, "cmdZrus") {
  vbf::applyLayout(*this, kLayout);
  Pouzit.setTabStop(false);
  Pouzit.setVisible(false);
  optZa.setValue(true);
  cmdOK.setDefault(true);
  cmdZrus.setCancel(true);
  Load += [this] {
    setCaption(common::str(652));
    Frame3D1.setCaption(common::str(653));
    optPred.setCaption(common::str(654));
    optZa.setCaption(common::str(655));
    cmdOK.setCaption(common::str(24));
    cmdZrus.setCaption(common::str(25));
  };
  cmdOK.Click += [this] {
    Pouzit.setText("ANO");
    hide();
  };
  cmdZrus.Click += [this] {
    Pouzit.setText("NE");
    hide();
  };
}

}  // namespace pages
