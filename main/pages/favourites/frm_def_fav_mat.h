// frm_def_fav_mat.h: frmDefFavMat, the definition of one favourite material: its name, the optional
// thickness, the conductivity, heat capacity, density and the two diffusion resistance factors. The
// page hands over its layer row in the hidden labels (cmdAdd takes it), cmdHestu takes a material of
// the material catalogue. OK hides the window; Storno writes "-100" into the thickness first.
// DefineFavouriteMaterial runs the whole exchange for the page and adds the favourite to the store.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "main/shell/shell_state.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace favourites {

class frmDefFavMat : public vbf::Form {
 public:
  static constexpr int kNumbers = 6;  // thickness, lambda, C, Ro, Mi winter, Mi summer

  frmDefFavMat(vbf::Runtime& rt, shell::ShellState& state);

  vbf::ControlArray<vbf::Label> Label1;   // 0, 1 the explanation; 2 the name's caption; 3..6 units
  vbf::ControlArray<vbf::Label> Label17;  // the captions of the six numbers
  vbf::TextBox txtName;
  vbf::ControlArray<vbf::TextBox> txtNumber;
  vbf::CommandButton cmdAdd, cmdHestu, cmdOK, cmdZrusit;
  vbf::Label lblName, lblD, lblLa, lblC, lblRo, lblMiZ, lblMiL;  // the page's layer row, out of sight

  // cmdAdd: the fields from the hand-over labels.
  void TakeCurrentRow();
  // cmdHestu: the fields from a material of the material catalogue.
  void TakeFromCatalogue();

 private:
  void wireFields();
  void setNumber(int i, float value);
  shell::ShellState& state_;
};

// What the page hands to the dialog: the texts of its layer row.
struct CurrentMaterial {
  std::string name, thickness, lambda, heat, density;
};

// Shows frmDefFavMat over the page's row; on OK with a real name adds the favourite material. True when
// one was added.
bool DefineFavouriteMaterial(vbf::Runtime& rt, shell::ShellState& state, const CurrentMaterial& current);

// A favourite's name as the name field leaves it: trimmed, an empty one the placeholder, cut before its
// first comma (a comma separates the values where the other programs list favourites).
[[nodiscard]] std::string FavouriteNameOnLeave(std::string_view text, std::string_view placeholder);

}  // namespace favourites
