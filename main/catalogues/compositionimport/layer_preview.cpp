/*
 * Fills, paints and places the grid of label rows that both choosers use as their preview. The
 * choosers pass their own label arrays by reference, so nothing is stored here.
 * AppendPreviewPlaces supplies positions while the layout tables are built, PaintLayerPreview sets
 * the fixed look in the constructors, and ShowLayerPreviewAt rewrites the captions as the
 * highlighted item changes.
 */
#include "main/catalogues/compositionimport/layer_preview.h"

#include <initializer_list>
#include <string>

#include "common/number_format.h"
#include "common/string_table.h"

namespace compositionimport {

namespace {
constexpr vbf::Color kPreviewGrey{0xE0E0E0};
constexpr int kCentred = 2;
}  // namespace

void PaintLayerPreview(const LayerPreview& rows) {
  for (vbf::ControlArray<vbf::Label>* column : {&rows.number, &rows.name, &rows.thickness, &rows.lambda})
    for (int r = 0; r < kPreviewRows; ++r) (*column)[r].setBackColor(kPreviewGrey);
  // The numbers stand centred in their cells, the names from the left.
  for (vbf::ControlArray<vbf::Label>* column : {&rows.number, &rows.thickness, &rows.lambda})
    for (int r = 0; r < kPreviewRows; ++r) (*column)[r].setAlignment(kCentred);
}

void ShowLayerPreview(const LayerPreview& rows, const ImportedComposition* shown, char sep) {
  // Every row is cleared first, or a 4-layer composition shown after a 12-layer one would keep the
  // old rows 4 to 11.
  for (vbf::ControlArray<vbf::Label>* column : {&rows.number, &rows.name, &rows.thickness, &rows.lambda})
    for (int r = 0; r < kPreviewRows; ++r) (*column)[r].setCaption("");
  if (shown == nullptr) return;
  int row = 0;
  for (const ImportedLayer& layer : shown->slots) {
    // Rows count the shown layers, not the slots: marks 1, 0, 1 give rows 0 and 1, numbered 1 and
    // 2. Any nonzero mark counts as in use.
    if (layer.in_use == 0 || row >= kPreviewRows) continue;
    rows.number[row].setCaption(std::to_string(row + 1));
    rows.name[row].setCaption("   " + layer.name);
    rows.thickness[row].setCaption(common::FormatPattern(layer.d, "###0.0000", sep));
    rows.lambda[row].setCaption(common::FormatPattern(layer.lambda, "##0.000", sep));
    ++row;
  }
}

void ShowLayerPreviewAt(const LayerPreview& rows, const std::vector<ImportedComposition>& found, int index, char sep) {
  // A negative index leaves the rows as they are, while one past the end clears them.
  if (index < 0) return;
  const auto shown = static_cast<std::size_t>(index);
  ShowLayerPreview(rows, shown < found.size() ? &found[shown] : nullptr, sep);
}

void SetChooserCaptions(vbf::ControlArray<vbf::Label>& label2) {
  label2[0].setCaption(common::str(8892));
  label2[5].setCaption("  " + common::str(15507));
  label2[1].setCaption(common::str(15508));
  label2[2].setCaption("   " + common::str(15509));
  // The two unit headings are the window's own texts, not the string table's.
  label2[3].setCaption("d [m]");
  label2[4].setCaption("lambda [W/(mK)]");
}

void AppendPreviewPlaces(std::vector<vbf::ControlPlacement>& c, vbf::Twips top) {
  c.push_back({"Label2", 1, 120, top, 480, 255});
  c.push_back({"Label2", 2, 630, top, 4500, 255});
  c.push_back({"Label2", 3, 5160, top, 1320, 255});
  c.push_back({"Label2", 4, 6510, top, 1770, 255});
  for (int r = 0; r < kPreviewRows; ++r) {
    // Rows of height 255 every 270 leave a gap of 15. With top at 1740 the last row starts at 5820
    // and ends at 6075, above the buttons at 6180.
    const vbf::Twips y = top + 300 + r * 270;
    c.push_back({"CV", r, 120, y, 480, 255});
    c.push_back({"NV", r, 630, y, 4500, 255});
    c.push_back({"TV", r, 5160, y, 1320, 255});
    c.push_back({"LV", r, 6510, y, 1770, 255});
  }
}

}  // namespace compositionimport
