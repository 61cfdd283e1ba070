#include "main/catalogues/compositionimport/layer_preview.h"

#include <initializer_list>
#include <string>

#include "common/number_format.h"

namespace compositionimport {

namespace {
constexpr vbf::Color kPreviewGrey{0xE0E0E0};
}  // namespace

void PaintLayerPreview(const LayerPreview& rows) {
  for (vbf::ControlArray<vbf::Label>* column : {&rows.number, &rows.name, &rows.thickness, &rows.lambda})
    for (int r = 0; r < kPreviewRows; ++r) (*column)[r].setBackColor(kPreviewGrey);
}

void ShowLayerPreview(const LayerPreview& rows, const ImportedComposition* shown, char sep) {
  for (vbf::ControlArray<vbf::Label>* column : {&rows.number, &rows.name, &rows.thickness, &rows.lambda})
    for (int r = 0; r < kPreviewRows; ++r) (*column)[r].setCaption("");
  if (shown == nullptr) return;
  int row = 0;
  for (const ImportedLayer& layer : shown->slots) {
    if (layer.in_use == 0 || row >= kPreviewRows) continue;
    rows.number[row].setCaption(std::to_string(row + 1));
    rows.name[row].setCaption("   " + layer.name);
    rows.thickness[row].setCaption(common::FormatPattern(layer.d, "###0.0000", sep));
    rows.lambda[row].setCaption(common::FormatPattern(layer.lambda, "##0.000", sep));
    ++row;
  }
}

}  // namespace compositionimport
