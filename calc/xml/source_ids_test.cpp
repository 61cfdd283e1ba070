// Tests of the source identifiers of the results files and of the text-to-number conversion they use.
#include <gtest/gtest.h>

#include <memory>

#include "calc/model/protocol_texts.h"
#include "calc/run/recording_progress_view.h"
#include "calc/xml/source_ids.h"

namespace calc {
namespace {

// Gives each test a context of three zones, all included and heated, to which Heating and HotWater
// append sources.
class SourceIds : public ::testing::Test {
 protected:
  // The context is constructed from ui and view; being declared before rc, they are destroyed
  // after it.
  UiThread ui;
  RecordingProgressView view;
  std::unique_ptr<RunContext> rc;

  void SetUp() override {
    CommandLine line;
    line.ZoneCount = 3;
    rc = std::make_unique<RunContext>(line, ui, view);
    for (int zone = 1; zone <= 3; ++zone) {
      rc->Zones.At(zone).Zahrnout = true;
      rc->Zones.At(zone).Vytapeni = true;
    }
  }
  ZdrojVytapeni& Heating(int zone, const std::string& name, const std::string& id = "") {
    Zone& z = rc->Zones.At(zone);
    // Takes the next free slot and raises the count in one step. The reference points into the
    // zone's own array, so a test can set further fields through it.
    ZdrojVytapeni& s = z.vyt_Zdroj[z.vyt_PocetZdroju++];
    s.Nazev = name;
    s.ID = id;
    return s;
  }
  ZdrojTV& HotWater(int zone, const std::string& name, const std::string& id = "") {
    Zone& z = rc->Zones.At(zone);
    // Without a need the zone would fail HasHotWater and its sources would not be searched.
    z.QW_need[0] = 100.0f;
    ZdrojTV& s = z.tv_Zdroj[z.tv_PocetZdroju++];
    s.Nazev = name;
    s.ID = id;
    return s;
  }
};

TEST_F(SourceIds, LastNumberIsTheLastInSearchOrderNotTheLargest) {
  Heating(1, "Kotel", "ZT3");
  Heating(2, "TC", "ZT1");
  Heating(2, "Krb", "XY9");  // another prefix does not count
  Heating(3, "Kamna", "ZTx");  // not a number: passed over
  EXPECT_EQ(LastHeatingSourceNumber(*rc), 1);
  EXPECT_EQ(SourceIdByName(*rc, "Krb"), "XY9");
  // Added without an identifier. The last number in search order is 1, from "TC", so it gets 2
  // although "ZT3" exists; it sits at index 1 of zone 3, behind "Kamna".
  Heating(3, "Elektro");
  EXPECT_EQ(SourceIdByName(*rc, " Elektro "), "ZT2");
  EXPECT_EQ(rc->Zones.At(3).vyt_Zdroj[1].ID, "ZT2");
  EXPECT_EQ(LastHeatingSourceNumber(*rc), 2);
}

TEST_F(SourceIds, FirstMatchGetsTheNumberAndKeepsIt) {
  Heating(1, "Kotel");
  Heating(2, "Kotel");
  EXPECT_EQ(SourceIdByName(*rc, "Kotel"), "ZT1");
  EXPECT_EQ(SourceIdByName(*rc, "Kotel"), "ZT1");
  // The second source of the same name is never reached, so it stays without an identifier.
  EXPECT_EQ(rc->Zones.At(2).vyt_Zdroj[0].ID, "");
}

TEST_F(SourceIds, HotWaterSourcesAndZonesThatDoNotCount) {
  HotWater(1, "Bojler", "TV4");
  HotWater(2, "Ohřívač");
  // Turning heating off hides the source of zone 3 from the search: the lookup gives an empty text
  // and leaves its ID blank.
  rc->Zones.At(3).Vytapeni = false;
  Heating(3, "Kotel");  // zone 3 is not heated
  EXPECT_EQ(SourceIdByName(*rc, "Ohřívač"), "TV5");
  EXPECT_EQ(SourceIdByName(*rc, "Kotel"), "");
  EXPECT_EQ(SourceIdByName(*rc, "ohřívač"), "");  // case counts
  EXPECT_EQ(rc->Zones.At(3).vyt_Zdroj[0].ID, "");
}

TEST_F(SourceIds, PlacementAndEfficiencySearches) {
  ZdrojVytapeni& a = Heating(1, "Kotel", "ZT1");
  a.Umisteni = 1;
  a.Ucinnost = 90.0f;
  ZdrojVytapeni& b = Heating(2, "Kotel", "ZT2");
  b.Umisteni = 2;
  b.MenenyZdroj = 1;
  b.Ucinnost = 92.0f;
  ZdrojTV& w = HotWater(3, "Kotel", "TV1");
  w.Ucinnost = 80.0f;
  EXPECT_EQ(HeatingSourceIdByPlacement(*rc, "Kotel", 2, 1), "ZT2");
  EXPECT_EQ(HeatingSourceIdByPlacement(*rc, "Kotel", 2, 0), "");
  // 92.005 is 0.005 from the 92 of zone 2, inside the 0.01 tolerance, and 2.005 from the 90 of
  // zone 1.
  EXPECT_EQ(SourceIdByEfficiencies(*rc, "Kotel", 92.005f, 0.0f), "ZT2");
  // No heating source has 80, so the search goes on to the hot-water source.
  EXPECT_EQ(SourceIdByEfficiencies(*rc, "Kotel", 80.0f, 0.0f), "TV1");
  EXPECT_EQ(SourceIdByEfficiencies(*rc, "Kotel", 91.0f, 0.0f), "");
}

TEST(TextToFloat, LocaleSeparatorAndBadTexts) {
  struct Case { const char* text; char sep; std::optional<double> value; };
  const Case cases[] = {
      {"1,5", ',', 1.5}, {" -2,25 ", ',', -2.25}, {"3", ',', 3.0}, {"1,5e3", ',', 1500.0}, {"+4", ',', 4.0},
      {",5", ',', 0.5}, {"1.5", '.', 1.5},
      {"1.5", ',', std::nullopt}, {"", ',', std::nullopt}, {"abc", ',', std::nullopt}, {"1,5x", ',', std::nullopt},
      {"e5", ',', std::nullopt}, {"1e", ',', std::nullopt}, {",", ',', std::nullopt},
  };
  // An optional without a value equals std::nullopt, so one comparison covers numbers and rejected
  // texts. The expected numbers are exact in binary, which allows a comparison without tolerance.
  for (const Case& c : cases) EXPECT_EQ(TextToFloat(c.text, c.sep), c.value) << c.text;
}

}  // namespace
}  // namespace calc
