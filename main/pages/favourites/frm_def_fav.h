// frm_def_fav.h: frmDefFav, the definition of one favourite construction: its name, U and the two
// surface resistances, R following from them. The page hands over its current construction in the
// hidden labels (cmdAkt takes it), cmdHestu takes a construction of another task file. OK hides the
// window; Storno writes "-100" into the U field first. DefineFavouriteConstruction runs the whole
// exchange for a page and adds the favourite to the store.
#pragma once

#include <string>

#include "main/shell/shell_state.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace favourites {

class frmDefFav : public vbf::Form {
 public:
  frmDefFav(vbf::Runtime& rt, shell::ShellState& state);

  vbf::ControlArray<vbf::Label> Label1;  // 0, 1 the explanation; 2..6 the field captions; 7..10 units
  vbf::TextBox txtName;
  vbf::ControlArray<vbf::TextBox> txtNumber;  // 0 U, 1 R (derived)
  vbf::TextBox txtAlfaI, txtAlfaE;            // Rsi, Rse
  vbf::CommandButton hlpAlfaI, hlpAlfaE, cmdHestu, cmdAkt, cmdOK, cmdZrusit;
  vbf::Label lblName, lblR, lblU, lblRsi, lblRse;  // the page's construction, out of sight

  void UpdateResistance();
  // cmdAkt: the fields from the hand-over labels.
  void TakeCurrentConstruction();
  // cmdHestu: the fields from a construction of another task file.
  void LoadCompositionFromTaskFile();

 private:
  void wireFields();
  [[nodiscard]] float number(const vbf::TextBox& box) const;
  void setNumber(vbf::TextBox& box, float value, std::string_view pattern);
  shell::ShellState& state_;
};

// What a page hands to the dialog: its texts of name, U and R, and its surface resistances.
struct CurrentConstruction {
  std::string name, u, r;
  float rsi = 0.13f, rse = 0.04f;
};

// Shows frmDefFav over the page's construction; on OK adds the favourite. True when one was added.
bool DefineFavouriteConstruction(vbf::Runtime& rt, shell::ShellState& state, const CurrentConstruction& current);

}  // namespace favourites
