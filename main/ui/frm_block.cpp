#include "main/ui/frm_block.h"

#include <array>
#include <cmath>

#include "common/number_text.h"
#include "common/string_table.h"
#include "main/ui/page_dialog_keys.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/keys.h"
#include "platform/forms/runtime.h"

namespace pages {
namespace {

constexpr std::array kPlaces{
    vbf::ControlPlacement{"Label1", -1, 120, 120, 4005, 255},
    vbf::ControlPlacement{"Label2", 0, 240, 555, 900, 255},
    vbf::ControlPlacement{"txtNumber", 0, 1140, 510, 900, 315},
    vbf::ControlPlacement{"Label2", 1, 2220, 555, 810, 255},
    vbf::ControlPlacement{"txtNumber", 1, 3060, 510, 900, 315},
    vbf::ControlPlacement{"cmdOK", -1, 960, 1035, 1095, 375},
    vbf::ControlPlacement{"cmdZrusit", -1, 2220, 1035, 1095, 375},
    // The answer fields lie outside the client area.
    vbf::ControlPlacement{"txtFirst", -1, 5000, 120, 600, 285},
    vbf::ControlPlacement{"txtLast", -1, 5000, 480, 600, 285},
};
constexpr vbf::FormLayout kLayout{"frmBlock", 4365, 2025, kPlaces};

constexpr int kCtrlV = 22;

}  // namespace

frmBlock::frmBlock(vbf::Runtime& rt, char decimal_separator)
    : vbf::Form(rt, "frmBlock"),
      Label1(*this, "Label1"), Label2(*this, "Label2", {0, 1}), txtNumber(*this, "txtNumber", {0, 1}),
      txtFirst(*this, "txtFirst"), txtLast(*this, "txtLast"),
      cmdOK(*this, "cmdOK"), cmdZrusit(*this, "cmdZrusit"), decimalSeparator_(decimal_separator) {
  vbf::applyLayout(*this, kLayout);
  txtFirst.setTabStop(false);
  txtLast.setTabStop(false);
  txtFirst.setVisible(false);
  txtLast.setVisible(false);
  cmdZrusit.setCancel(true);
  Load += [this] {
    setCaption(common::str(841));
    Label1.setCaption(common::str(842));
    Label2[0].setCaption(common::str(843));
    Label2[1].setCaption(common::str(844));
    cmdOK.setCaption(common::str(24));
    cmdZrusit.setCaption(common::str(25));
    vbf::SetFlatBorder(cmdOK);
    vbf::SetFlatBorder(cmdZrusit);
  };
  Unload += [this] {
    if (!answered_) cancel();
  };
  txtNumber.wire([this](vbf::TextBox& box) {
    box.GotFocus += [&box] {
      box.setSelStart(0);
      box.setSelLength(static_cast<int>(box.text().size()));
    };
    box.KeyDown += [this](int& code, int shift) {
      if (code == vbf::key::Insert && (shift & vbf::key::ShiftMask)) {
        runtime().host().beep();
        code = 0;
      }
    };
    box.KeyPress += [this](int& key) {
      if (key == kCtrlV) {
        runtime().host().beep();
        key = 0;
        return;
      }
      AcceptDigitsOnly(runtime().host(), key);
    };
    box.LostFocus += [this, &box] {
      const long last = numberOf(txtLast);
      long value = numberOf(box);
      if (value < 1) value = 1;
      if (value > last) value = last;
      box.setText(std::to_string(value));
    };
  });
  cmdOK.Click += [this] { accept(); };
  cmdZrusit.Click += [this] {
    cancel();
    hide();
  };
}

long frmBlock::numberOf(const vbf::TextBox& box) const {
  return std::lround(common::TextToNumber(box.text(), decimalSeparator_));
}

void frmBlock::accept() {
  const long first = numberOf(txtNumber[0]);
  const long last = numberOf(txtNumber[1]);
  const long count = numberOf(txtLast);
  if (first < 1 || first > last || last > count) {
    runtime().host().beep();
    runtime().host().msgBox(common::str(815), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, common::str(28));
    return;
  }
  txtFirst.setText(std::to_string(first));
  txtLast.setText(std::to_string(last));
  answered_ = true;
  hide();
}

void frmBlock::cancel() {
  answered_ = true;
  txtFirst.setText("-1");
  txtLast.setText("-1");
}

}  // namespace pages
