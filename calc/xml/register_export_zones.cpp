// register_export_zones.cpp: zones and envelope constructions of the register export.
#include "calc/xml/register_export_zones.h"

#include <cstddef>

#include "calc/xml/register_export_elements.h"

namespace calc {
namespace {

using common::records::CompositionRecord;
using platform::xml::Node;

// Bounds both layer loops, so the slots run from 0 to 14 and the highest fallback layer name is
// "Vrstva 15". The limit must not exceed the slots a composition record holds.
constexpr std::size_t kLayerSlots = 15;

bool LayerInUse(const CompositionRecord& c, std::size_t i) { return c.i16("Pouzit", i) == 1; }

void WriteLayers(RegisterWriter& construction, const CompositionRecord& c) {
  RegisterWriter layers = construction.Child("skladbaKonstrukce");
  for (std::size_t i = 0; i < kLayerSlots; ++i) {
    if (!LayerInUse(c, i)) continue;
    RegisterWriter layer = layers.Child("vrstva");
    const std::string name = RegisterText(c.text("NazevVrstvy", i));
    // The fallback number comes from the slot and not from the count of layers written: with slots
    // 0 and 2 in use, an unnamed second layer is "Vrstva 3".
    layer.Attribute("nazev", name.empty() ? "Vrstva " + std::to_string(i + 1) : name);
    // Thickness is multiplied by 1000 for the export, so a stored 0.2 is written as "200.00".
    layer.Fixed("tloustka", static_cast<double>(c.f32("D", i)) * 1000.0, 2);
    layer.Fixed("soucTepVodivosti", c.f32("La", i), 4);
  }
}

// konstrukceObalky of the register row at `position` (0-based in the whole list).
void WriteConstruction(RegisterWriter& zona, const RegisterRow& row, std::size_t position,
                       const Compositions& compositions) {
  // The row's name goes through the same quote replacement as the composition names in
  // FindRegisterComposition, otherwise a wall with quotes in its name would lose its layers. A
  // blank name gives an empty key, which selects the fallback name and matches no composition.
  const std::string key = RegisterText(row.Name).empty() ? std::string() : QuoteReplaced(row.Name);
  RegisterWriter construction = zona.Child("konstrukceObalky");
  construction.Attribute("nazevKonstrukce", key.empty() ? "Konstrukce č. " + std::to_string(position + 1) : key);
  construction.Attribute("konstrukceVstupujeDoVypoctu", row.Changed ? "Ano" : "Ne");
  construction.Fixed("plochaKonstrukce", row.Area, 2);
  construction.Fixed("soucinitelProstupuTepla", row.U, 3);
  construction.Text("typKonstrukce", RegisterText(row.Group));
  const CompositionRecord* composition = FindRegisterComposition(compositions, key);
  // Without exportable layers skladbaKonstrukce is left out altogether instead of being written
  // empty.
  if (composition && CompositionHasLayers(*composition)) WriteLayers(construction, *composition);
}

}  // namespace

const CompositionRecord* FindRegisterComposition(const Compositions& compositions, const std::string& key) {
  if (key.empty()) return nullptr;
  // The search ends at the first equal name even if that composition has no exportable layers. The
  // returned pointer refers into the caller's vector and is valid only while that vector is
  // unchanged.
  for (const CompositionRecord& c : compositions) {
    const std::string name = c.text("Nazev");
    if (!RegisterText(name).empty() && QuoteReplaced(name) == key) return &c;
  }
  return nullptr;
}

bool CompositionHasLayers(const CompositionRecord& c) {
  if (c.i16("ZadaniU") != 0) return false;
  // One complete layer is enough here. WriteLayers then writes all layers in use, including one of
  // zero thickness.
  for (std::size_t i = 0; i < kLayerSlots; ++i)
    if (LayerInUse(c, i) && c.f32("D", i) > 0.0f && c.f32("La", i) > 0.0f) return true;
  return false;
}

bool WriteRegisterZones(Node penb_node, const ZoneArray& zones, int zone_count, const std::vector<RegisterRow>& rows,
                        const Compositions& compositions, const RegisterZoneSystemsWriter& write_systems) {
  RegisterWriter penb(penb_node);
  bool systems_ok = true;
  // Counts included zones only, because the rows refer to zones that way. With zone 1 excluded,
  // zones 2 and 3 have ordinals 1 and 2, while the fallback name and the callback still get n.
  int ordinal = 0;
  for (int n = 1; n <= zone_count; ++n) {
    const Zone& zone = zones.At(n);
    if (!zone.Zahrnout) continue;
    ++ordinal;
    RegisterWriter zona = penb.Child("zona");
    const std::string name = RegisterText(zone.Nazev);
    zona.Attribute("nazev", name.empty() ? "Zóna č. " + std::to_string(n) : name);
    zona.Attribute("hodnPruvzdObalkyBudovy", RegisterNumber(zone.n50, 2));
    for (std::size_t j = 0; j < rows.size(); ++j)
      if (rows[j].Zone == ordinal) WriteConstruction(zona, rows[j], j, compositions);
    // A refusal is remembered but does not end the loop, so the remaining zones are still written
    // before false is returned.
    if (write_systems && !write_systems(zona.node(), n)) systems_ok = false;
  }
  return penb.ok() && systems_ok;
}

}  // namespace calc
