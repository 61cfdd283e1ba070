#include "main/ui/frm_cislo_radky.h"

#include <array>
#include <initializer_list>
#include <string>

#include "common/string_table.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"

namespace pages {
namespace {

std::initializer_list<int> rowIndexes(int rows) {
  static constexpr std::initializer_list<int> kTen = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  static constexpr std::initializer_list<int> kFifteen = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
  return rows == 10 ? kTen : kFifteen;
}

// Ten rows in one column; fifteen in three columns of five.
constexpr std::array kRows10{
    vbf::ControlPlacement{"Label1", -1, 120, 120, 4800, 435},
    vbf::ControlPlacement{"Frame1", -1, 120, 600, 4800, 3300},
    vbf::ControlPlacement{"optRadka", 0, 240, 240, 4440, 285},
    vbf::ControlPlacement{"optRadka", 1, 240, 540, 4440, 285},
    vbf::ControlPlacement{"optRadka", 2, 240, 840, 4440, 285},
    vbf::ControlPlacement{"optRadka", 3, 240, 1140, 4440, 285},
    vbf::ControlPlacement{"optRadka", 4, 240, 1440, 4440, 285},
    vbf::ControlPlacement{"optRadka", 5, 240, 1740, 4440, 285},
    vbf::ControlPlacement{"optRadka", 6, 240, 2040, 4440, 285},
    vbf::ControlPlacement{"optRadka", 7, 240, 2340, 4440, 285},
    vbf::ControlPlacement{"optRadka", 8, 240, 2640, 4440, 285},
    vbf::ControlPlacement{"optRadka", 9, 240, 2940, 4440, 285},
    vbf::ControlPlacement{"Label2", -1, 120, 3990, 4800, 435},
    vbf::ControlPlacement{"cmdOK", -1, 1260, 4560, 1095, 375},
    vbf::ControlPlacement{"cmdZrusit", -1, 2640, 4560, 1095, 375},
};
constexpr vbf::FormLayout kLayout10{"frmCisloRadky", 5160, 5505, kRows10};

constexpr std::array kRows15{
    vbf::ControlPlacement{"Label1", -1, 120, 120, 5400, 435},
    vbf::ControlPlacement{"Frame1", -1, 120, 600, 5400, 1860},
    vbf::ControlPlacement{"optRadka", 0, 240, 240, 1500, 285},
    vbf::ControlPlacement{"optRadka", 1, 240, 540, 1500, 285},
    vbf::ControlPlacement{"optRadka", 2, 240, 840, 1500, 285},
    vbf::ControlPlacement{"optRadka", 3, 240, 1140, 1500, 285},
    vbf::ControlPlacement{"optRadka", 4, 240, 1440, 1500, 285},
    vbf::ControlPlacement{"optRadka", 5, 1980, 240, 1500, 285},
    vbf::ControlPlacement{"optRadka", 6, 1980, 540, 1500, 285},
    vbf::ControlPlacement{"optRadka", 7, 1980, 840, 1500, 285},
    vbf::ControlPlacement{"optRadka", 8, 1980, 1140, 1500, 285},
    vbf::ControlPlacement{"optRadka", 9, 1980, 1440, 1500, 285},
    vbf::ControlPlacement{"optRadka", 10, 3720, 240, 1500, 285},
    vbf::ControlPlacement{"optRadka", 11, 3720, 540, 1500, 285},
    vbf::ControlPlacement{"optRadka", 12, 3720, 840, 1500, 285},
    vbf::ControlPlacement{"optRadka", 13, 3720, 1140, 1500, 285},
    vbf::ControlPlacement{"optRadka", 14, 3720, 1440, 1500, 285},
    vbf::ControlPlacement{"Label2", -1, 120, 2550, 5400, 435},
    vbf::ControlPlacement{"cmdOK", -1, 1560, 3120, 1095, 375},
    vbf::ControlPlacement{"cmdZrusit", -1, 2940, 3120, 1095, 375},
};
constexpr vbf::FormLayout kLayout15{"frmCisloRadky2", 5760, 4065, kRows15};

}  // namespace

RowDialog::RowDialog(vbf::Runtime& rt, std::string name, int rows)
    : vbf::Form(rt, std::move(name)),
      Label1(*this, "Label1"), Label2(*this, "Label2"), Frame1(*this, "Frame1"),
      optRadka(*this, "optRadka", rowIndexes(rows), &Frame1), cmdOK(*this, "cmdOK"), cmdZrusit(*this, "cmdZrusit") {
  vbf::applyLayout(*this, rows == 10 ? kLayout10 : kLayout15);
  cmdOK.setDefault(true);
  cmdZrusit.setCancel(true);
  Load += [this] {
    setCaption(common::str(359));
    for (int i : optRadka.indexes()) optRadka[i].setCaption(std::to_string(i + 1) + common::str(361));
    cmdOK.setCaption(common::str(24));
    cmdZrusit.setCaption(common::str(25));
  };
  Unload += [this] {
    if (!answered_) clearOptions();
  };
  cmdOK.Click += [this] {
    answered_ = true;
    hide();
  };
  cmdZrusit.Click += [this] {
    answered_ = true;
    clearOptions();
    hide();
  };
}

int RowDialog::ChosenRow() const {
  int chosen = 0;
  for (int i : optRadka.indexes())
    if (optRadka[i].value()) chosen = i + 1;
  return chosen;
}

void RowDialog::clearOptions() {
  for (int i : optRadka.indexes()) optRadka[i].setValue(false);
}

frmCisloRadky::frmCisloRadky(vbf::Runtime& rt) : RowDialog(rt, "frmCisloRadky", 10) {}

frmCisloRadky2::frmCisloRadky2(vbf::Runtime& rt) : RowDialog(rt, "frmCisloRadky2", 15) {
  Load += [this] {
    Label1.setCaption(common::str(360));
    Label2.setCaption(common::str(362));
  };
}

}  // namespace pages
