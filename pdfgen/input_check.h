// input_check.h: whether a data file carries what its document needs: every block a certificate (or
// a label) always has, and numbers wherever the document prints a number. A file that fails gives a
// Czech message and no PDF is made.
#pragma once

#include <string>
#include <vector>

#include "pdfgen/data_blocks.h"

namespace pdfgen {

// Empty when the blocks can be laid out; else the Czech reason.
[[nodiscard]] std::string CheckDataBlocks(const std::vector<DataBlock>& blocks);

}  // namespace pdfgen
