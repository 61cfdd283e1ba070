// frm_erase_fav.h: frmEraseFav and frmEraseFavMat, the removal of favourite constructions or
// materials: the caller lists the favourites (Combo1 the texts, the hidden Combo2 their sections, item
// for item), the user removes entries one at a time and confirms; the dialog never touches the store.
// lblObjem reads "1" after OK, "-100" after Storno. EraseFavourites runs the whole exchange.
#pragma once

#include <functional>
#include <string>

#include "main/pages/favourites/favourites_store.h"
#include "main/shell/shell_state.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/static_controls.h"

namespace favourites {

// The texts of one of the twins.
struct EraseTexts {
  std::string_view form, title, explanation, frame, remove;
  int none;  // string-table number of the message when nothing is stored
};
extern const EraseTexts kEraseConstructions;  // frmEraseFav
extern const EraseTexts kEraseMaterials;      // frmEraseFavMat

class frmEraseFav : public vbf::Form {
 public:
  frmEraseFav(vbf::Runtime& rt, const EraseTexts& texts);

  vbf::ControlArray<vbf::Label> Label1;
  vbf::Frame Frame1;
  vbf::ComboBox Combo1, Combo2;
  vbf::ComboBox cmbPomName, cmbPomReg;
  vbf::Label lblObjem;
  vbf::ControlArray<vbf::Shape> Shape5;
  vbf::CommandButton cmdVypocitat, cmdOK, cmdZrusit;

  // cmdVypocitat: the chosen entry of Combo1 out of both lists.
  void RemoveChosen();

 private:
  const EraseTexts& texts_;
};

// Lists the family's favourites (each shown by `listing`), lets the user remove some and, on OK,
// removes them from the store. Without any favourite: a beep and the "none" message. True when the
// store was changed.
bool EraseFavourites(vbf::Runtime& rt, shell::ShellState& state, const Family& family, const EraseTexts& texts,
                     const std::function<std::string(const Favourite&)>& listing);

}  // namespace favourites
