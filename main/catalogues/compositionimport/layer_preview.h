// layer_preview.h: the 15-row layer preview both construction choosers show beside their list: the
// layers in use of the highlighted construction with their number, name, thickness and conductivity.
#pragma once

#include "main/catalogues/compositionimport/composition_import.h"
#include <vector>

#include "platform/forms/control_array.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/static_controls.h"

namespace compositionimport {

struct LayerPreview {
  vbf::ControlArray<vbf::Label>& number;
  vbf::ControlArray<vbf::Label>& name;
  vbf::ControlArray<vbf::Label>& thickness;
  vbf::ControlArray<vbf::Label>& lambda;
};

inline constexpr int kPreviewRows = 15;

// Empties the rows and fills them from `shown` (nothing when null); layers past the 15th are not shown.
void ShowLayerPreview(const LayerPreview& rows, const ImportedComposition* shown, char decimal_separator);
// The same for the list's item `index` of `found` (nothing at all for a negative index).
void ShowLayerPreviewAt(const LayerPreview& rows, const std::vector<ImportedComposition>& found, int index,
                        char decimal_separator);
// The grey background of the preview cells.
void PaintLayerPreview(const LayerPreview& rows);
// The texts of Label2: 0 above the list, 5 above the preview, 1..4 the column heads.
void SetChooserCaptions(vbf::ControlArray<vbf::Label>& label2);
// The places of the column heads (at `top`) and the 15 preview rows below them.
void AppendPreviewPlaces(std::vector<vbf::ControlPlacement>& places, vbf::Twips top);

}  // namespace compositionimport
