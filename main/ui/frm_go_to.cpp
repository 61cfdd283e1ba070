#include "main/ui/frm_go_to.h"

#include <array>
#include <charconv>

#include "common/string_table.h"
#include "main/ui/page_dialog_keys.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"

namespace pages {
namespace {

constexpr std::array kPlaces{
    vbf::ControlPlacement{"Label1", -1, 120, 150, 2040, 255},
    vbf::ControlPlacement{"txtFormular", -1, 2220, 105, 1080, 315},
    vbf::ControlPlacement{"cmdOK", -1, 600, 720, 1095, 375},
    vbf::ControlPlacement{"cmdZrusit", -1, 1860, 720, 1095, 375},
};
constexpr vbf::FormLayout kLayout{"frmGoTo", 3540, 1740, kPlaces};

}  // namespace

frmGoTo::frmGoTo(vbf::Runtime& rt, int32_t& go_to_number)
    : vbf::Form(rt, "frmGoTo"),
      Label1(*this, "Label1"), txtFormular(*this, "txtFormular"),
      cmdOK(*this, "cmdOK"), cmdZrusit(*this, "cmdZrusit"), goToNumber_(go_to_number) {
  vbf::applyLayout(*this, kLayout);
  cmdOK.setDefault(true);
  cmdZrusit.setCancel(true);
  Load += [this] {
    setCaption(common::str(656));
    Label1.setCaption(common::str(657));
    cmdOK.setCaption(common::str(24));
    cmdZrusit.setCaption(common::str(25));
  };
  txtFormular.KeyPress += [this](int& key) { AcceptDigitsOnly(runtime().host(), key); };
  cmdOK.Click += [this] {
    const std::string& text = txtFormular.text();
    int16_t number = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (!text.empty() && ec == std::errc() && end == text.data() + text.size()) goToNumber_ = number;
    unload();
  };
  cmdZrusit.Click += [this] {
    goToNumber_ = -5;
    unload();
  };
}

}  // namespace pages
