// construction_type_tapered.cpp: the construction-type page's exchange with the tapered-layer dialogs:
// the partial areas a layer row keeps in the record go into the dialog, and its result comes back into
// the row with the partial areas it was computed from (at most 20 are kept).
#include <algorithm>

#include "common/number_format.h"
#include "common/number_text.h"
#include "common/records/composition_record.h"
#include "common/string_table.h"
#include "main/pages/constructiontypes/frm_filebox22.h"
#include "main/pages/constructiontypes/frm_taper.h"
#include "main/shell/window_placement.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace pages {
namespace {

using common::records::at_layer;
using common::records::CompositionRecord;

constexpr std::size_t kStoredParts = 20;
constexpr std::size_t kTaperFlagColumn = 5;  // VypL_Volby2 column that marks stored partial areas
// The mark as the record keeps it (the protocols and the page's display read -1; any other non-zero
// value of an older file still counts as marked).
constexpr int16_t kTaperMarked = -1;

void ClearParts(CompositionRecord& r, std::size_t row) {
  for (std::size_t part = 0; part < kStoredParts; ++part) {
    r.set_f32("Spad1", 0.0f, at_layer(row, part));
    r.set_f32("Spad2", 0.0f, at_layer(row, part));
    r.set_f32("Spad3", 0.0f, at_layer(row, part));
  }
  r.set_i16("VypL_Volby2", 0, at_layer(row, kTaperFlagColumn));
}

}  // namespace

void frmFilebox22::OpenTaperedLayer(int row) {
  const char sep = services().decimalSeparator();
  const auto stored_row = static_cast<std::size_t>(row);
  constructiontypes::frmTaper1 dialog(runtime(), sep, context_.pickMaterial);
  dialog.load();
  shell::PlaceForm(dialog, services().shell.placement());
  dialog.placePartDialog = [this](vbf::Form& part) { shell::PlaceForm(part, services().shell.placement()); };
  dialog.txtLa.setText(txtLambda[row].text());
  dialog.txtD.setText(txtD[row].text());
  GatherFormControls();
  CompositionRecord r = bufferAs<CompositionRecord>();
  if (r.i16("VypL_Volby2", at_layer(stored_row, kTaperFlagColumn)) != 0) {
    for (std::size_t part = 0; part < kStoredParts; ++part) {
      const constructiontypes::TaperPart p{r.f32("Spad1", at_layer(stored_row, part)),
                                           r.f32("Spad2", at_layer(stored_row, part)),
                                           r.f32("Spad3", at_layer(stored_row, part))};
      if (p.area > 0 && p.thickness > 0 && p.lambda > 0) dialog.appendPart(p);
    }
    if (dialog.lstCP.listCount() > 0) dialog.SelectPartRow(0);  // a mark without complete parts lists none
  }
  dialog.show(true);
  const std::string thickness = dialog.loaded() ? dialog.txtDP.text() : "-100";
  const std::string lambda = dialog.loaded() ? dialog.txtLaP.text() : "-100";
  ClearParts(r, stored_row);
  setBuffer(r);
  if (thickness != "-100") {
    std::string text = thickness;
    common::FixDecimalSeparator(text, sep);
    txtD[row].setText(text);
    GatherFormControls();
    r = bufferAs<CompositionRecord>();
    r.set_i16("VypL_Volby2", kTaperMarked, at_layer(stored_row, kTaperFlagColumn));
    const auto count = static_cast<std::size_t>(dialog.lstCP.listCount());
    for (std::size_t part = 0; part < std::min(count, kStoredParts); ++part) {
      const int i = static_cast<int>(part);
      r.set_f32("Spad1", common::TextToNumber(dialog.lstCP.list(i), sep), at_layer(stored_row, part));
      r.set_f32("Spad2", common::TextToNumber(dialog.lstCM.list(i), sep), at_layer(stored_row, part));
      r.set_f32("Spad3", common::TextToNumber(dialog.lstNM.list(i), sep), at_layer(stored_row, part));
    }
    setBuffer(r);
    StoreCurrentForm();
    if (count > kStoredParts) {
      host().beep();
      host().msgBox(common::str(15964), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, common::str(28));
    }
  }
  if (lambda != "-100") {
    std::string text = lambda;
    common::FixDecimalSeparator(text, sep);
    txtLambda[row].setText(text);
  }
  showLayerColour(row);  // the thickness field marked while it comes from the partial areas
  if (dialog.loaded()) dialog.unload();
}

}  // namespace pages
