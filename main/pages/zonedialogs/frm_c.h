// frm_c.h: frmC, the effective internal heat capacity of a zone in detail: four tabs (walls, floors and
// ceilings, roof, partitions), each with the group's area and five layers from the interior (a check
// box that counts the layer, a catalogue button, name, thickness, conductivity, specific heat and
// density). The result label lblG reads "0" after any change of a number and "-100" after "Storno",
// Esc or the close box.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "main/pages/zonedialogs/effective_capacity.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"

namespace zonedialogs {

// A material taken from the material catalogue: texts in the user's notation, the thickness in m
// (0 when the catalogue offered none).
struct LayerMaterial {
  std::string name;
  float thickness = 0;
  std::string lambda, cp, rho;
};
// The catalogue in its use mode: the material taken, or nullopt; `refused` set when the catalogue
// could not be shown and said so instead.
using MaterialPicker = std::function<std::optional<LayerMaterial>(bool& refused)>;

class frmC : public vbf::Form {
 public:
  // `pick`: the material catalogue in its use mode; unset: the catalogue counts as missing.
  frmC(vbf::Runtime& rt, char separator, MaterialPicker pick);

  vbf::TabControl SSTab1;
  vbf::ControlArray<vbf::Label> Label1;    // 0..2 the hints, 3 the result's caption, 4 its unit
  vbf::ControlArray<vbf::Label> lblA;      // the area captions of the four groups
  vbf::ControlArray<vbf::Label> lblAUnit;
  vbf::ControlArray<vbf::Label> lblSkladby;  // "Skladby konstrukcí (od interiéru):" per tab
  vbf::ControlArray<vbf::Label> lblHlavicka; // column headings: 5·g + column
  vbf::ControlArray<vbf::TextBox> txtA;
  vbf::ControlArray<vbf::CheckBox> chkVrstva;
  vbf::ControlArray<vbf::CommandButton> cmdKatalog;
  vbf::ControlArray<vbf::TextBox> txtJmeno, txtD, txtLa, txtC, txtRo;
  vbf::Label lblG;
  vbf::CommandButton cmdVypocitat, cmdOK, cmdZrusit;

  void Calculate();
  void TakeFromCatalogue(int row);
  [[nodiscard]] std::array<CapacityGroup, 4> Groups() const;

 private:
  void wireRow(int k);
  void wireRing(int g);
  void showRowColours(int k);
  [[nodiscard]] float number(const vbf::TextBox& box) const;
  char separator_;
  MaterialPicker pick_;
};

}  // namespace zonedialogs
