// document_layout.h: our own layout of the documents made from a data file: one A4 page grid of
// 595 x 842 points, a layout per kind of block (headings, text, tables with colour swatches, the
// class scale A to G, pies and bars from the chart blocks' rows), drawn as display lists. It is not the official form of either document.
#pragma once

#include <string>
#include <vector>

#include "pdfgen/data_blocks.h"
#include "platform/draw/display_list.h"

namespace pdfgen {

struct LayoutOptions {
  bool withoutBackground = false;  // tables and headings without their grey background
};

struct LaidOutDocument {
  std::string title;
  std::vector<platform::draw::DisplayList> pages;
};

[[nodiscard]] LaidOutDocument LayOutDocument(const std::vector<DataBlock>& blocks, const LayoutOptions& options);

// The texts drawn on a page, in drawing order.
[[nodiscard]] std::vector<std::string> PageTexts(const platform::draw::DisplayList& page);

// The grey of table and heading backgrounds (tests look for it).
[[nodiscard]] platform::draw::Color BackgroundGrey();

}  // namespace pdfgen
