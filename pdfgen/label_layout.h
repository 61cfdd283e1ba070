// label_layout.h: the envelope energy label: the label page (identification, the class scale of
// Uem/Uem,N with the building's and the recommended variant's arrows, the values and the specialist)
// and its protocol page (characteristics, the table of envelope constructions, the determination of
// Uem and Uem,N, the class limits and the classification).
#pragma once

#include <vector>

#include "pdfgen/data_blocks.h"
#include "pdfgen/document_layout.h"

namespace pdfgen {

[[nodiscard]] LaidOutDocument LayOutEnvelopeLabel(const std::vector<DataBlock>& blocks, const LayoutOptions& options);

}  // namespace pdfgen
