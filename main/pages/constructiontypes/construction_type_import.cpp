// construction_type_import.cpp: a composition taken from another task's file into the construction-type
// page: the layers into the rows (the rows in use with their values, the others emptied) and the
// construction values the source carries; the page's field handling recomputes the summary.
#include "common/number_format.h"
#include "main/catalogues/compositionimport/composition_import.h"
#include "main/pages/constructiontypes/frm_filebox22.h"
#include "platform/forms/runtime.h"

namespace pages {

void frmFilebox22::ImportComposition() {
  StoreCurrentForm();
  const auto chosen = compositionimport::ChooseComposition(runtime(), services().shell);
  if (!chosen) return;
  const char sep = services().decimalSeparator();
  const auto text = [sep](float v) { return common::SingleText(v, sep); };
  for (int i = 0; i < kLayers; ++i) {
    const bool layer = i < static_cast<int>(chosen->slots.size()) && chosen->slots[i].in_use == 1;
    const compositionimport::ImportedLayer empty;
    const compositionimport::ImportedLayer& l = layer ? chosen->slots[i] : empty;
    chkVrstva[i].setValue(layer ? 1 : 0);
    txtNazev[i].setText(l.name);
    txtD[i].setText(text(l.d));
    txtLambda[i].setText(text(l.lambda));
    txtC[i].setText(text(l.c));
    txtRo[i].setText(text(l.rho));
    chkU[i].setValue(l.excluded ? 0 : 1);
  }
  if (chosen->kind != compositionimport::SourceKind::Mobrinta) {
    txtNumber[0].setText(text(chosen->rsi));
    txtNumber[1].setText(text(chosen->rse));
    txtNumber[2].setText(text(chosen->delta_u));
  }
  txtNumber[3].setText(text(chosen->emissivity));
  txtNumber[5].setText(text(chosen->absorptance));
  chk2plast.setValue(chosen->double_shell ? 1 : 0);
  UpdateCompositionSummary();
}

}  // namespace pages
