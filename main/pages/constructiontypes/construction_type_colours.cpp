// construction_type_colours.cpp: the colour bar of each layer row: the row's colour while the row is
// a layer of the composition (the button face otherwise), its note as the tool tip, and frmColor to
// change both.
#include "common/records/composition_record.h"
#include "main/pages/constructiontypes/frm_color.h"
#include "main/pages/constructiontypes/frm_filebox22.h"
#include "main/shell/window_placement.h"
#include "platform/forms/runtime.h"
#include "platform/text/fixed_text.h"

namespace pages {

void frmFilebox22::showLayerColour(int row) {
  const bool layer = chkVrstva[row].value() == 1;
  Flood[row].setBackColor(layer ? vbf::Color{static_cast<uint32_t>(colour_[row])} : vbf::Color{0x8000000F});
  // The note is the bar's tool tip; without one the tip says what the bar is for.
  Flood[row].setToolTipText(platform::text::trim_blanks(colourText_[row]).empty() ? text(15988) : colourText_[row]);
  // A row that is not a layer keeps its values, greyed, with its row buttons off and no markers.
  for (vbf::TextBox* box : {&txtNazev[row], &txtC[row], &txtRo[row]})
    box->setBackColor(layer ? vbf::Color{0x80000005} : vbf::Color{0x8000000F});
  if (layer) {
    const auto r = bufferAs<common::records::CompositionRecord>();
    const bool tapered = r.i16("VypL_Volby2", common::records::at_layer(static_cast<std::size_t>(row), 5)) != 0;
    txtD[row].setBackColor(tapered ? vbf::Color{0xECE5DB} : vbf::Color{0x80000005});
  } else {
    txtD[row].setBackColor(vbf::Color{0x8000000F});
    txtLambda[row].setBackColor(vbf::Color{0x8000000F});
    for (auto* marker : {&cmdD, &cmdLambda, &cmdC, &cmdRo, &infLambda}) (*marker)[row].setVisible(false);
    for (auto* column : {&txtD, &txtLambda, &txtC, &txtRo}) (*column)[row].setWidth(FieldWidth((*column)[row]));
  }
  chkU[row].setEnabled(layer);
  Flood[row].setEnabled(layer);
  if (row < kLayers - 1) cmdDown[row].setEnabled(layer);
  if (row > 0) cmdUpw[row].setEnabled(layer);
}

void frmFilebox22::ChooseLayerColour(int row) {
  const auto chosen = constructiontypes::AskLayerColour(
      runtime(), {colour_[row], colourText_[row]},
      [this](vbf::Form& dialog) { shell::PlaceForm(dialog, services().shell.placement()); });
  if (!chosen) return;
  colour_[row] = chosen->colour;
  colourText_[row] = chosen->note;
  showLayerColour(row);
}

}  // namespace pages
