// first_page_layout.h: the certificate's graphic first page (identification, the two class scales,
// shares of delivered energy, indicators, requirement statement, specialist and signature) and the
// protocol's closing signature.
#pragma once

#include <string>
#include <vector>

#include "pdfgen/data_blocks.h"
#include "pdfgen/page_writer.h"

namespace pdfgen {

// `missingPictures` receives a Czech note for each picture that could not be drawn.
void LayOutCertificateFirstPage(PageWriter& page, const std::vector<DataBlock>& blocks,
                                std::vector<std::string>& missingPictures);
void LayOutSignature(PageWriter& page, const std::vector<DataBlock>& blocks, std::vector<std::string>& missingPictures);

// The index 0 (A) to 6 (G) of a class letter ("E " counts as E); -1 for none.
[[nodiscard]] int ClassIndex(const std::string& letter);

}  // namespace pdfgen
