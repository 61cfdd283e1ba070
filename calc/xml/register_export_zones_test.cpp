// Tests of the zones and envelope constructions of the register export: the rows of each included zone
// by its ordinal, the fallback names, the change flag, and the layers of a composition found by name.
#include <gtest/gtest.h>

#include "calc/xml/register_export_test_support.h"
#include "calc/xml/register_export_zones.h"

namespace calc {
namespace {

using common::records::CompositionRecord;
using namespace register_test;

// Leaves ZadaniU and all layers untouched; each test then sets just what its case depends on.
CompositionRecord Composition(const std::string& name) {
  CompositionRecord c;
  c.set_text("Nazev", name);
  return c;
}

// Marks the slot as used besides filling it. The index is 0-based, so slot 2 corresponds to the
// fallback name "Vrstva 3".
void SetLayer(CompositionRecord& c, std::size_t i, const std::string& name, float d, float lambda) {
  c.set_i16("Pouzit", 1, i);
  c.set_text("NazevVrstvy", name, i);
  c.set_f32("D", d, i);
  c.set_f32("La", lambda, i);
}

struct Written {
  platform::xml::Document doc = PenbDocument();
  std::vector<int> systems_of;  // zones whose systems were written
};

Written WriteZones(const ZoneArray& zones, int count, const std::vector<RegisterRow>& rows, const Compositions& c) {
  Written w;
  // The callback stands in for the systems writer: it records the zone number it is given and
  // reports success, so a false result could come only from the document.
  EXPECT_TRUE(WriteRegisterZones(Penb(w.doc), zones, count, rows, c, [&w](platform::xml::Node, int zone) {
    w.systems_of.push_back(zone);
    return true;
  }));
  return w;
}

TEST(RegisterZones, IncludedZonesTakeTheRowsOfTheirOrdinal) {
  ZoneArray zones;
  // Leaving out the first zone separates the two numberings: zone 2 becomes ordinal 1 and zone 3
  // becomes ordinal 2.
  zones.At(1).Zahrnout = false;
  zones.At(2).Zahrnout = true;
  // A name of blanks must count as no name, which leads to the fallback with the zone's own
  // number.
  zones.At(2).Nazev = "   ";
  zones.At(2).n50 = 1.5f;
  zones.At(3).Zahrnout = true;
  zones.At(3).Nazev = " Byt ";
  // The rows of the two ordinals are interleaved: positions 0, 2 and 3 belong to ordinal 1 and
  // position 1 to ordinal 2. This shows that rows are picked by their zone value and keep their
  // list order.
  const std::vector<RegisterRow> rows = {
      {"Stěna", 10.5f, 1, 0.25f, false, "Stěny vnější"},
      {"", 3.0f, 2, 1.2f, false, "Výplně otvorů"},
      {"Stěna", 40.0f, 1, 0.25f, false, "Stěny vnější"},  // unchanged part of a partly changed wall
      {"Stěna", 20.0f, 1, 0.25f, true, "Stěny vnější"},   // changed part
  };
  const Written w = WriteZones(zones, 3, rows, {});
  const auto zonas = Penb(w.doc).select_nodes("zona").nodes;
  ASSERT_EQ(zonas.size(), 2u);
  // The callback receives the zone numbers 2 and 3, not the ordinals 1 and 2 used to match the
  // rows.
  EXPECT_EQ(w.systems_of, (std::vector<int>{2, 3}));
  EXPECT_EQ(zonas[0].attribute("nazev"), "Zóna č. 2");
  EXPECT_EQ(zonas[0].attribute("hodnPruvzdObalkyBudovy"), "1.50");
  EXPECT_EQ(zonas[1].attribute("nazev"), "Byt");

  const auto first = zonas[0].select_nodes("konstrukceObalky").nodes;
  // Both parts of the partly changed wall stay separate elements although they share name and U
  // value; merging them would lose the change flag.
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[0].attribute("nazevKonstrukce"), "Stěna");
  EXPECT_EQ(first[0].attribute("konstrukceVstupujeDoVypoctu"), "Ne");
  EXPECT_EQ(TextAt(first[0], "plochaKonstrukce"), "10.50");
  EXPECT_EQ(TextAt(first[0], "soucinitelProstupuTepla"), "0.250");
  EXPECT_EQ(TextAt(first[0], "typKonstrukce"), "Stěny vnější");
  EXPECT_EQ(first[2].attribute("konstrukceVstupujeDoVypoctu"), "Ano");
  EXPECT_EQ(TextAt(first[2], "plochaKonstrukce"), "20.00");

  const auto second = zonas[1].select_nodes("konstrukceObalky").nodes;
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].attribute("nazevKonstrukce"), "Konstrukce č. 2") << "position in the whole list";
  // This row has no name and the composition list is empty, so no layers may appear.
  EXPECT_TRUE(second[0].select_single_node("skladbaKonstrukce").empty());
}

TEST(RegisterZones, LayersOfTheFirstQualifyingCompositionOfTheName) {
  CompositionRecord wall = Composition("Stěna 'A'");
  SetLayer(wall, 0, "Omítka", 0.2f, 0.8f);
  SetLayer(wall, 2, "", 0.0f, 0.04f);  // included although thickness 0
  // Slot 1 has a name but is not marked as used, so it must be missing from the output while still
  // counting in the numbering of later layers.
  wall.set_text("NazevVrstvy", "Nezahrnutá", 1);
  // This duplicate has a complete layer too, so only the search order decides which of the two is
  // taken.
  CompositionRecord later_same_name = Composition("Stěna 'A'");
  SetLayer(later_same_name, 0, "Jiná", 0.1f, 1.0f);
  CompositionRecord u_only = Composition("Střecha");
  // The layer itself would qualify, which leaves ZadaniU as the sole reason for refusing this
  // composition.
  SetLayer(u_only, 0, "Beton", 0.2f, 1.5f);
  u_only.set_i16("ZadaniU", 1);
  CompositionRecord thin = Composition("Podlaha");
  SetLayer(thin, 0, "Fólie", 0.0f, 0.2f);
  const Compositions compositions = {wall, later_same_name, u_only, thin};

  // The key is given with its quotes already replaced, as WriteConstruction passes it, while the
  // stored name has single quotes. Comparing addresses tells the first composition from its
  // namesake.
  EXPECT_EQ(FindRegisterComposition(compositions, "Stěna \"A\""), &compositions[0]);
  EXPECT_EQ(FindRegisterComposition(compositions, "Okno"), nullptr);
  EXPECT_TRUE(CompositionHasLayers(compositions[0]));
  EXPECT_FALSE(CompositionHasLayers(compositions[2])) << "given by U alone";
  EXPECT_FALSE(CompositionHasLayers(compositions[3])) << "only layer of thickness 0";

  ZoneArray zones;
  zones.At(1).Zahrnout = true;
  const std::vector<RegisterRow> rows = {{"Stěna 'A'", 1, 1, 0.3f, false, "Stěny vnější"},
                                         {"Střecha", 1, 1, 0.2f, false, "Střechy"},
                                         {"Podlaha", 1, 1, 0.4f, false, "Podlahy nad venkovním prostorem"}};
  const Written w = WriteZones(zones, 1, rows, compositions);
  const auto constructions = Penb(w.doc).select_nodes("zona/konstrukceObalky").nodes;
  ASSERT_EQ(constructions.size(), 3u);
  EXPECT_EQ(constructions[0].attribute("nazevKonstrukce"), "Stěna \"A\"");
  const auto layers = constructions[0].select_nodes("skladbaKonstrukce/vrstva").nodes;
  // Slots 0 and 2 are written. The second has thickness 0 and is kept, because the first layer
  // already qualifies the composition as a whole.
  ASSERT_EQ(layers.size(), 2u);
  EXPECT_EQ(layers[0].attribute("nazev"), "Omítka");
  EXPECT_EQ(TextAt(layers[0], "tloustka"), "200.00");
  EXPECT_EQ(TextAt(layers[0], "soucTepVodivosti"), "0.8000");
  EXPECT_EQ(layers[1].attribute("nazev"), "Vrstva 3");
  EXPECT_EQ(TextAt(layers[1], "tloustka"), "0.00");
  // "Střecha" and "Podlaha" are both found by name, yet their layers are withheld by
  // CompositionHasLayers.
  EXPECT_TRUE(constructions[1].select_single_node("skladbaKonstrukce").empty());
  EXPECT_TRUE(constructions[2].select_single_node("skladbaKonstrukce").empty());
}

}  // namespace
}  // namespace calc
