// frm_akumulace_sk.h: frmAkumulaceSK, how a zone stores the heat of its solar collectors (in the
// hot-water tank, in a separate solar tank ahead of it, or not at all), with the tank's heat capacity
// for heat that cannot be used at once, the solar tank's volume and its specific loss. The kind
// enables the fields it needs and zeroes the others. The two unit buttons open the calculators of the
// capacity (frmKapacitaNadrze) and of the loss (frmZasobnik).
#pragma once

#include <array>
#include <string>

#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace shell {
struct ShellState;
}  // namespace shell

namespace servicedialogs {

class frmAkumulaceSK : public vbf::Form {
 public:
  // `shell`: the limit check, the window's place and the calculators' place (none in tests).
  frmAkumulaceSK(vbf::Runtime& rt, char separator, shell::ShellState* shell = nullptr);

  vbf::ComboBox cmbTyp;                       // 0 hot-water tank, 1 solar tank, 2 none
  vbf::ControlArray<vbf::TextBox> txtNumber;  // capacity [kWh], volume [l], specific loss [Wh/(l.d)]
  vbf::ControlArray<vbf::CommandButton> cmdNumber;  // the limit markers
  vbf::ControlArray<vbf::CommandButton> cmdPomVyp;  // 0 "kWh" (capacity), 1 "Wh/(l.d)" (loss)
  vbf::ControlArray<vbf::Label> Label1;       // 0 intro, 1 list, 2..4 fields, 5 "l", 6 "Příklad sestavy:"
  vbf::ControlArray<vbf::PictureBox> picSchema;  // 0 the kind "solar tank", 1 the kind "hot-water tank"
  vbf::Shape Shape5;                          // the frame of the kind's row
  vbf::CommandButton cmdOK;

  void ApplyKind();
  void CalculateCapacity();
  void CalculateLoss();

 private:
  char separator_;
  shell::ShellState* shell_;
};

// Row 13 of the zone page's renewables grid: kind, capacity, volume, loss, as texts.
struct CollectorStorage {
  std::array<std::string, 4> cells;
};

// The exchange of the zone page: the stored texts shown, the dialog's texts taken back when it returns
// (it has no close box: OK is its only way out).
[[nodiscard]] CollectorStorage EditCollectorStorage(vbf::Runtime& rt, char separator, shell::ShellState* shell,
                                                    const CollectorStorage& stored);

}  // namespace servicedialogs
