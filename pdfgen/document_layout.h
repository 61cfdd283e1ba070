// document_layout.h: the documents made from a data file, laid out on A4 pages as display lists:
// the energy performance certificate (its graphic first page, then the protocol's sections A to K)
// or the envelope label (the label, then its protocol).
#pragma once

#include <string>
#include <vector>

#include "pdfgen/data_blocks.h"
#include "pdfgen/page_writer.h"
#include "platform/draw/display_list.h"

namespace pdfgen {

struct LaidOutDocument {
  std::string title;
  std::vector<platform::draw::DisplayList> pages;
  std::vector<std::string> missingPictures;  // Czech notes of pictures left out
  std::vector<FormField> fields;             // the items left to complete
};

[[nodiscard]] LaidOutDocument LayOutDocument(const std::vector<DataBlock>& blocks, const LayoutOptions& options);

// The texts drawn on a page, in drawing order.
[[nodiscard]] std::vector<std::string> PageTexts(const platform::draw::DisplayList& page);

// Whether the blocks are an envelope label's (else a certificate's).
[[nodiscard]] bool IsLabel(const std::vector<DataBlock>& blocks);

// The block of that name (ignoring a "_NeniRelevantni" suffix); nullptr when there is none.
[[nodiscard]] const DataBlock* FindBlock(const std::vector<DataBlock>& blocks, const std::string& name);

// A value line of the block; empty when there is no such block or line.
[[nodiscard]] std::string BlockLine(const DataBlock* block, std::size_t line);

// A line's fields, or empty fields when the block has fewer lines.
[[nodiscard]] std::vector<std::string> LineFields(const DataBlock* block, std::size_t line, std::size_t atLeast = 0);

}  // namespace pdfgen
