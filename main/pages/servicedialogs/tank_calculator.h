// tank_calculator.h: the two small calculators of a storage tank that the storage dialogs open from a
// field's unit button: frmKapacitaNadrze (the heat the tank's water stores between its minimum
// operating and its maximum permissible temperature [kWh]) and frmZasobnik (the average daily loss of
// a solar tank by EN 15316-4-3 [Wh/(l.d)]). Three number fields (volume, two temperatures), the result
// label lblObjem ("0" after any change of an input, "-100" after "Storno", Esc or the close box),
// "Výpočet", "OK (použít)" and "Storno". Neither remembers a position or writes a setting.
#pragma once

#include <optional>
#include <string>

#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace shell {
struct ShellState;
}  // namespace shell

namespace servicedialogs {

class TankCalculator : public vbf::Form {
 public:
  vbf::Panel3D Panel3D1;                       // the raised panel the fields and the result stand on
  vbf::ControlArray<vbf::TextBox> txtNumber;  // volume [l], two temperatures [°C]
  vbf::ControlArray<vbf::Label> Label1;       // 0 the explanation, 1..3 the fields, 4 the result, 5..6 hints
  vbf::ControlArray<vbf::Label> lblUnit;      // 0..3 beside the fields and the result
  vbf::Label lblObjem;
  vbf::CommandButton cmdVypocitat, cmdOK, cmdZrusit;

  virtual void Calculate() = 0;
  [[nodiscard]] char separator() const { return separator_; }

 protected:
  TankCalculator(vbf::Runtime& rt, const std::string& name, char separator);
  [[nodiscard]] float value(int i) const;
  char separator_;
};

// The heat the water stores between the two temperatures: Q = V/1000 × 1000 × 4180 × (θmax − θmin) / 3600
// [Wh], not below 0, shown in kWh "#####0.000".
class frmKapacitaNadrze : public TankCalculator {
 public:
  frmKapacitaNadrze(vbf::Runtime& rt, char separator);
  void Calculate() override;
};

// H = 0.16 √V [W/K], q = (θw − θa) H 24 / V [Wh/(l.d)] "#####0.0"; nothing for a volume not above 0.
class frmZasobnik : public TankCalculator {
 public:
  frmZasobnik(vbf::Runtime& rt, char separator);
  void Calculate() override;
};

// Opens a calculator placed centred (or at the main window) with the volume preset when it reads above
// 0; the result with the locale's separator formatted by `pattern`, nothing after "Storno" (or Esc,
// or the close box).
[[nodiscard]] std::optional<std::string> AskTankCalculator(TankCalculator& dialog, const std::string& volume,
                                                           const std::string& pattern,
                                                           const shell::ShellState* shell);

}  // namespace servicedialogs
