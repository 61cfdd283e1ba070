// frm_select_win_id_fb6.h: frmSelectWinID_FB6e and frmSelectWinID_FB6i, the modal choice of the
// openings placed in one opaque construction of an unheated space (exterior or interior side): the
// side's openings the construction may hold in two lists (included in the calculation, left out) with
// check marks. The rows come from the page (UnheatedOpeningRows); the dialog reads no file.
#pragma once

#include <optional>
#include <vector>

#include "main/pages/openings/opening_selection.h"
#include "main/ui/form_growth.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/list_view.h"
#include "platform/forms/static_controls.h"

namespace pages::openings {

class frmSelectWinID_FB6 : public vbf::Form {
 public:
  frmSelectWinID_FB6(vbf::Runtime& rt, bool exterior, std::vector<SelectableOpening> rows);

  vbf::ControlArray<vbf::Label> Label1;
  vbf::ListView lstView, lstView1;
  vbf::CommandButton cmdOK, cmdZrusit;

  // The ids of the ticked rows, lstView first, at most ten; nullopt after Storno, Esc or the frame.
  [[nodiscard]] std::optional<std::vector<int>> chosenIds() const;
  [[nodiscard]] int tickCount() const { return ticks_; }

 private:
  void loadTexts();
  void addRow(const SelectableOpening& row);

  bool exterior_;
  std::vector<SelectableOpening> rows_;
  FormGrowth growth_;
  int ticks_ = 0;
  bool confirmed_ = false;
};

}  // namespace pages::openings
