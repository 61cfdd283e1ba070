// frm_baterie_fv.h: frmBaterieFV, how a zone stores the PV electricity it cannot use at once: not at
// all, in batteries, in the hot-water tank, or in both in either order, with the batteries' and the
// tank's parameters on two tabs. The mode shows the tabs it needs. Every field is corrected and
// formatted when it is left and marked when outside its usual limits; the tank's heat capacity can be
// taken from the tank calculator (frmKapacitaNadrze) through the unit button beside it.
#pragma once

#include <array>
#include <string>

#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"

namespace shell {
struct ShellState;
}  // namespace shell

namespace servicedialogs {

class frmBaterieFV : public vbf::Form {
 public:
  // `shell`: the limit check, the window's place and the calculator's place (none in tests).
  frmBaterieFV(vbf::Runtime& rt, char separator, shell::ShellState* shell = nullptr);

  vbf::ComboBox cmbTyp;  // 0 none, 1 batteries, 2 hot-water tank, 3 batteries then tank, 4 tank then batteries
  vbf::TabControl SSTab1;                      // 0 "Akumulátory", 1 "Zásobník teplé vody"
  vbf::Panel3D SSPanel2;                       // the blank panel in place of the parameters (mode 0)
  vbf::Shape Shape3;
  vbf::Shape Shape5;                           // the frame around the storage choice
  vbf::TextBox txtString;                      // the battery's designation
  vbf::ControlArray<vbf::TextBox> txtNumber;   // 0..6 batteries, 7..9 the tank
  vbf::ControlArray<vbf::CommandButton> cmdNumber;
  vbf::ControlArray<vbf::Label> Label1;        // 0 intro, 1 the mode
  vbf::ControlArray<vbf::Label> Label2;        // on the tabs: 0 designation, 1 + i beside txtNumber(i)
  vbf::ControlArray<vbf::Label> lblUnit;       // beside txtNumber(i), none beside 7 (cmdPomVyp is its unit)
  vbf::CommandButton cmdPomVyp, cmdOK;

  [[nodiscard]] bool accepted() const { return accepted_; }
  void ApplyMode();
  void CalculateCapacity();

 private:
  void leaveDesignation();
  char separator_;
  shell::ShellState* shell_;
  bool accepted_ = false;
};

// Row 12 of the zone page's renewables grid: mode, designation and the ten numbers, as texts.
struct PvStorage {
  std::array<std::string, 12> cells;
};

// The exchange of the zone page: the stored texts shown in the dialog's formats, the dialog's texts
// taken back after OK; the stored texts kept when the window is closed by its frame.
[[nodiscard]] PvStorage EditPvStorage(vbf::Runtime& rt, char separator, shell::ShellState* shell,
                                      const PvStorage& stored);

}  // namespace servicedialogs
