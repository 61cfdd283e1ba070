// construction_type_colours.cpp: the colour bar of each layer row: the row's colour while the row is
// a layer of the composition (the button face otherwise), its note as the tool tip, and frmColor to
// change both.
#include "common/records/composition_record.h"
#include "main/pages/constructiontypes/frm_color.h"
#include "main/pages/constructiontypes/frm_filebox22.h"
#include "main/shell/window_placement.h"
#include "platform/forms/runtime.h"

namespace pages {

void frmFilebox22::showLayerColour(int row) {
  const bool layer = chkVrstva[row].value() == 1;
  Flood[row].setBackColor(layer ? vbf::Color{static_cast<uint32_t>(colour_[row])} : vbf::Color{0x8000000F});
  Flood[row].setToolTipText(colourText_[row]);
}

void frmFilebox22::ChooseLayerColour(int row) {
  const auto chosen = constructiontypes::AskLayerColour(
      runtime(), {colour_[row], Flood[row].toolTipText()},
      [this](vbf::Form& dialog) { shell::PlaceForm(dialog, services().shell.placement()); });
  if (!chosen) return;
  colour_[row] = chosen->colour;
  colourText_[row] = chosen->note;
  showLayerColour(row);
}

}  // namespace pages
