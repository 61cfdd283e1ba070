/*
 * Turns an imported composition into the text values of the catalogue editor's fields. It first
 * writes a blank state for every layer row, then overwrites the rows whose slots are in use, and
 * last adds the values that belong to the whole construction. Which values are taken depends in
 * places on the kind of source.
 */
#include "main/catalogues/constructions/composition_columns.h"

#include "common/number_format.h"
#include "common/records/construction_catalogue_record.h"

namespace constructions {

using common::records::LayerColumn;
using compositionimport::SourceKind;

EditorRecord CompositionColumns(const compositionimport::ImportedComposition& c, char sep) {
  EditorRecord v;
  for (int i = 0; i < common::records::kCatalogueLayers; ++i) {
    v[LayerColumn("Chk", i)] = "0";
    v[LayerColumn("Nazev", i)] = "";
    v[LayerColumn("D", i)] = "0";
    v[LayerColumn("Lambda", i)] = "0";
    for (const char* stem : {"C", "Ro", "Mi"}) v[LayerColumn(stem, i)] = "";
    v[LayerColumn("Zahrnout", i)] = "0";
  }
  auto plain = [sep](float x) { return common::SingleText(x, sep); };
  for (std::size_t s = 0; s < c.slots.size() && s < static_cast<std::size_t>(common::records::kCatalogueLayers); ++s) {
    const compositionimport::ImportedLayer& l = c.slots[s];
    if (l.in_use != 1) continue;  // only a layer marked in use is taken (other marks are previewed only)
    // Row equals slot, so gaps stay: marks 1, 0, 1 fill rows 0 and 2, where the preview would
    // close up to rows 0 and 1.
    const int i = static_cast<int>(s);
    v[LayerColumn("Chk", i)] = "1";
    v[LayerColumn("Nazev", i)] = l.name;
    v[LayerColumn("D", i)] = plain(l.d);
    v[LayerColumn("Lambda", i)] = plain(l.lambda);
    v[LayerColumn("C", i)] = plain(l.c);
    v[LayerColumn("Ro", i)] = plain(l.rho);
    // A Hestu value is written even when it is 0, a Kalorin one only above 0; for Mobrinta the
    // field stays empty.
    if (c.kind == SourceKind::Hestu || (c.kind == SourceKind::Kalorin && l.mu > 0)) v[LayerColumn("Mi", i)] = plain(l.mu);
    // The catalogue counts a layer in U only with the flag clear, as the calculation does.
    v[LayerColumn("Zahrnout", i)] = l.exclusion_flag != 0 && c.kind != SourceKind::Mobrinta ? "1" : "0";
  }
  v["DeltaU"] = c.kind == SourceKind::Mobrinta ? "0" : common::FormatPattern(c.delta_u, "###0.00#", sep);
  v["Rsi"] = common::FormatPattern(c.rsi, "####0.0##", sep);
  v["Rse"] = common::FormatPattern(c.rse, "####0.0##", sep);
  v["EmisivitaNK"] = common::FormatPattern(c.emissivity, "####0.0##", sep);
  v["PohltivostNK"] = common::FormatPattern(c.absorptance, "####0.0##", sep);
  v["Dvouplast"] = c.double_shell ? "1" : "0";
  return v;
}

}  // namespace constructions
