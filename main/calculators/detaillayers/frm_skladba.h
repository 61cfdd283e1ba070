// frm_skladba.h: frmSkladba, the layer composition of one section of a construction detail: up to 15
// layers from the interior side, each with a name, a thickness and a conductivity and a check box that
// makes it a layer of the section. It computes nothing; it normalises what is typed, copies the layer
// rows of the construction-type page, takes a row from the material catalogue, and leaves "1" (OK) or
// "-100" (Storno, Esc, any other close) in the hidden lblK for its opener (EditSectionComposition).
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "main/shell/shell_state.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"

namespace detaillayers {

inline constexpr int kLayerRows = 15;

// One row as the construction-type page shows it: the texts as they stand.
struct PageLayerText {
  int inUse = 0;
  std::string name, thickness, lambda;
};
using PageLayers = std::array<PageLayerText, kLayerRows>;
// The page's rows at this moment; nullopt when no construction-type page is open.
using PageLayerSource = std::function<std::optional<PageLayers>()>;

// The layer rows of a construction-type page window (its chkVrstva, txtNazev, txtD and txtLambda).
[[nodiscard]] PageLayers PageLayersOf(const vbf::Form& page);

class frmSkladba : public vbf::Form {
 public:
  frmSkladba(vbf::Runtime& rt, shell::ShellState& state, PageLayerSource page);

  vbf::ControlArray<vbf::Label> Label1;
  vbf::TabControl SSTab1;
  vbf::ControlArray<vbf::Label> Label16, Label17, Label18, Label19;
  vbf::ControlArray<vbf::CheckBox> chkVrstva;
  vbf::ControlArray<vbf::TextBox> txtJmeno, txtD, txtLa;
  vbf::ControlArray<vbf::CommandButton> cmdKatalog;
  vbf::Shape Shape1;
  vbf::CommandButton cmdImport, cmdOK, cmdZrusit;
  vbf::Label lblK;

  // The display formats of the two numbers, in the user's notation.
  [[nodiscard]] std::string thicknessText(float d) const;
  [[nodiscard]] std::string lambdaText(float lambda) const;

 private:
  void LoadCaptions();
  void colourRow(int row);
  void importFromPage();
  void takeFromCatalogue(int row);
  void wireRow(int row);
  void moveFocus(int row, int column, bool forward);

  shell::ShellState& state_;
  PageLayerSource page_;
};

}  // namespace detaillayers
