// layer_preview.h: the 15-row layer preview both construction choosers show beside their list: the
// layers in use of the highlighted construction with their number, name, thickness and conductivity.
#pragma once

#include "main/catalogues/compositionimport/composition_import.h"
#include "platform/forms/control_array.h"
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
// The grey background of the preview cells.
void PaintLayerPreview(const LayerPreview& rows);

}  // namespace compositionimport
