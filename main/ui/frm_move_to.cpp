#include "main/ui/frm_move_to.h"

#include <array>

#include "common/string_table.h"
#include "main/ui/page_dialog_keys.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"

namespace pages {
namespace {

// As wide as its long title needs, so that the title bar shows it whole; the question, its box and
// the buttons stand centred in that width.
constexpr std::array kPlaces{
    vbf::ControlPlacement{"Label1", -1, 1230, 150, 3300, 255},
    vbf::ControlPlacement{"txtFormular", -1, 4650, 105, 1080, 315},
    vbf::ControlPlacement{"cmdOK", -1, 2310, 720, 1095, 375},
    vbf::ControlPlacement{"cmdZrusit", -1, 3570, 720, 1095, 375},
};
constexpr vbf::FormLayout kLayout{"frmMoveTo", 7080, 1740, kPlaces};

}  // namespace

frmMoveTo::frmMoveTo(vbf::Runtime& rt)
    : vbf::Form(rt, "frmMoveTo"),
      Label1(*this, "Label1"), txtFormular(*this, "txtFormular"), cmdOK(*this, "cmdOK"), cmdZrusit(*this, "cmdZrusit") {
  vbf::applyLayout(*this, kLayout);
  cmdOK.setDefault(true);
  cmdZrusit.setCancel(true);
  Load += [this] {
    setCaption(common::str(16791));
    Label1.setCaption(common::str(16792));
    cmdOK.setCaption(common::str(24));
    cmdZrusit.setCaption(common::str(25));
  };
  Unload += [this] {
    if (!answered_) txtFormular.setText("");
  };
  txtFormular.KeyPress += [this](int& key) { AcceptDigitsOnly(runtime().host(), key); };
  cmdOK.Click += [this] {
    answered_ = true;
    hide();
  };
  cmdZrusit.Click += [this] {
    answered_ = true;
    txtFormular.setText("");
    hide();
  };
}

}  // namespace pages
