// composition_columns.h: an imported layer composition as the values of the catalogue editor's opaque
// panel: all 15 rows cleared, the rows of the slots in use filled (slot s is row s), the surface values
// and the double shell as the source gives them. Name, kind and note are not part of it.
#pragma once

#include "main/catalogues/compositionimport/composition_import.h"
#include "main/catalogues/constructions/frm_katalog_kci.h"

namespace constructions {

[[nodiscard]] EditorRecord CompositionColumns(const compositionimport::ImportedComposition& c, char decimal_separator);

}  // namespace constructions
