// frm_odpor_lookups.cpp: the rows of frmOdpor filled from the construction and material catalogues,
// the layer conductivity window and the import of a task's composition.
#include "common/number_mask.h"
#include "common/number_text.h"
#include "common/string_table.h"
#include "main/calculators/layerconductivity/frm_vzduch.h"
#include "main/calculators/thermalresistance/frm_odpor.h"
#include "main/catalogues/compositionimport/composition_import.h"
#include "platform/host/host.h"

namespace calculators {
namespace {


// Uses the same heading string as the input error message of Calculate.
void Warn(vbf::Host& host, const std::string& text, vbf::MsgIcon icon) {
  host.beep();
  host.msgBox(text, vbf::MsgButtons::OK, icon, common::str(28));
}

}  // namespace

void frmOdpor::fromConstructionCatalogue() {
  // Without the catalogue (a window built on its own) it answers as when its files are missing.
  if (!services_.chooseConstruction) {
    Warn(runtime().host(), common::str(29) + "\r\n" + common::str(97), vbf::MsgIcon::Exclamation);
    return;
  }
  const auto taken = services_.chooseConstruction();
  // Leaving here, before ClearRows, keeps the present rows when nothing was chosen or the
  // construction is not given by layers.
  if (!taken || !taken->givenByLayers) return;
  ClearRows("");
  float r = 0;
  for (int j = 0; j < kResistanceLayerCount; ++j) {
    const CatalogueConstruction::Layer& layer = taken->layers[static_cast<std::size_t>(j)];
    // Layers keep their catalogue positions, gaps included: entries 1 and 4 land in rows 1 and 4.
    // The composition import closes such gaps instead.
    if (!layer.included) continue;
    SetRow(j, true, layer.name, fixed(layer.d), fixed(layer.lambda));
    const float lambda = number(txtLa[j]);
    // Both numbers are read back from the fields just filled, so r matches what is displayed:
    // 0,2/1,0 + 0,1/0,04 = 2.7. A conductivity of 0 adds nothing, which avoids a division by zero.
    if (lambda > 0) r = r + number(txtD[j]) / lambda;
  }
  const auto num = [this](const std::string& text) { return common::TextToNumber(fixed(text), separator_); };
  const auto delta = ReductionForCorrection(r, num(taken->rs1), num(taken->rs2), num(taken->deltaU));
  // Without a reduction the field keeps its content. An exact 0 empties it, while a tiny rounding
  // remainder shows as "0,000".
  if (delta) txtDelta.setText(*delta == 0 ? "" : common::FormatNumberMask(*delta, "###0.000", separator_));
  txtNazevKce.setText(taken->name);
}

// Fills the name, thickness and conductivity but leaves the include flag alone, so the user still
// has to tick the row. Focus returns to the name on every path.
void frmOdpor::fromMaterialCatalogue(int row) {
  if (services_.chooseMaterial) {
    setMousePointer(vbf::kHourglassPointer);
    const auto material = services_.chooseMaterial();
    setMousePointer(0);
    if (material) {
      txtJmeno[row].setText(material->name);
      txtD[row].setText(fixed(common::PlainNumberText(material->thickness, separator_)));
      txtLa[row].setText(fixed(material->lambda));
    }
  } else {
    Warn(runtime().host(), common::str(26) + "\r\n" + common::str(97), vbf::MsgIcon::Exclamation);
  }
  txtJmeno[row].setFocus();
}

void frmOdpor::fromConductivity(int row) {
  if (services_.conductivity) {
    ConductivityRequest request{row, txtJmeno[row].text(), txtD[row].text(), txtLa[row].text(), std::nullopt, ""};
    // Row 0 has no row above it, so its request carries no previous layer.
    if (row >= 1)
      request.previous =
          std::array<std::string, 3>{txtJmeno[row - 1].text(), txtD[row - 1].text(), txtLa[row - 1].text()};
    std::vector<std::pair<float, float>> rows;  // every row, included or not
    for (int i = 0; i < kResistanceLayerCount; ++i) rows.emplace_back(number(txtD[i]), number(txtLa[i]));
    // Surface resistances of 0.13 and 0.04 are passed with the rows: a single layer of 0.12 m at
    // 0.037 gives 1/(3.243 + 0.17), shown as "0,29".
    request.uWhole = layerconductivity::WholeConstructionU(rows, 0.13f, 0.04f, separator_);
    // No answer leaves the conductivity as it was.
    if (const auto lambda = services_.conductivity(request)) txtLa[row].setText(fixed(*lambda));
  }
  txtLa[row].setFocus();
}

void frmOdpor::importComposition() {
  const auto chosen = compositionimport::ChooseComposition(runtime(), separator_, {}, CMDialog1);
  // Cancelling returns before anything is cleared.
  if (!chosen) return;
  ClearRows("0");
  float rsum = 0;
  int j = 0;
  for (const compositionimport::ImportedLayer& p : chosen->slots) {
    // j counts the layers taken, not the slots, so slots 0, 2 and 7 fill rows 0, 1 and 2. Layers
    // beyond the last row are dropped.
    if (p.in_use != 1 || j >= kResistanceLayerCount) continue;
    SetRow(j, true, p.name, common::PlainNumberText(p.d, separator_), common::PlainNumberText(p.lambda, separator_));
    // A layer without conductivity still gets its row but adds nothing to the sum.
    if (p.lambda > 0) rsum = rsum + p.d / p.lambda;
    ++j;
  }
  // A Mobrinta composition carries no correction and no surface resistances.
  if (chosen->kind == compositionimport::SourceKind::Mobrinta) {
    txtDelta.setText("0");
    return;
  }
  const auto delta = ReductionForCorrection(rsum, chosen->rsi, chosen->rse, chosen->delta_u);
  // Here an exact 0 is written as "0", in keeping with the "0" that ClearRows left in the number
  // fields.
  if (delta) txtDelta.setText(*delta == 0 ? "0" : common::FormatNumberMask(*delta, "###0.00#", separator_));
}

}  // namespace calculators
