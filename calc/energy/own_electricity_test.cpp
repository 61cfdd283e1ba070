// Tests of the replaceable use for own electricity. Carrier values are hand-picked so that each case
// shows which entry a purpose takes (grid, none, the largest) and how the hot-water part is replaced.
#include <gtest/gtest.h>

#include <memory>

#include "calc/energy/own_electricity.h"
#include "calc/energy/own_electricity_use_cover.h"
#include "calc/run/recording_progress_view.h"

namespace calc {
namespace {

using common::records::ZoneRecord;

class OwnElectricity : public ::testing::Test {
 protected:
  UiThread ui;
  RecordingProgressView view;
  std::unique_ptr<RunContext> rc = Context();

  static CommandLine Line() {
    CommandLine line;
    line.ZoneCount = 2;
    return line;
  }
  std::unique_ptr<RunContext> Context() { return std::make_unique<RunContext>(Line(), ui, view); }

  // Zone 1: entry 0 gas (heating 10, hot water 4), entry 1 grid electricity (lighting 2, auxiliary 1,
  // ventilation 0.5, hot water 3, cooling 0), entry 2 other electricity (cooling 6, humidity 0.25).
  void SetUp() override {
    for (int zone : {1, 2}) rc->Zones.At(zone).Zahrnout = true;
    Zone_EnergyCarriers& c = rc->carriers.ZoneCarriers.at(0);
    c.Pocet = 3;
    c.Typ[0].KodEN = 0;
    c.Typ[0].akt_ht_Qfuel = 10;
    c.Typ[0].akt_wt_Qfuel = 4;
    c.Typ[1].KodEN = 5;
    c.Typ[1].akt_lt_Qfuel = 2;
    c.Typ[1].akt_ax_Qfuel = 1;
    c.Typ[1].akt_vt_Qfuel = 0.5f;
    c.Typ[1].akt_wt_Qfuel = 3;
    c.Typ[2].KodEN = 11;
    c.Typ[2].akt_cl_Qfuel = 6;
    c.Typ[2].akt_rh_Qfuel = 0.25f;
  }

  static ZoneRecord Record(std::initializer_list<const char*> purposes, bool grid_only) {
    ZoneRecord r;
    std::size_t i = 0;
    for (const char* p : purposes) r.set_text("fv_Ucel", p, i++);
    r.set_i16("fv_JenMistoSite", grid_only ? 1 : 0);
    i = 0;
    for (const char* p : purposes) r.set_text("kvet_Ucel", p, i++);
    r.set_i16("kvet_JenMistoSite", grid_only ? 1 : 0);
    return r;
  }
};

// A slot names a purpose after blanks and control characters around it are gone and a-z are folded;
// letters with diacritics must match as they are.
TEST(OwnElectricitySlots, ASlotNamesAPurposeTrimmedAndFoldedInAToZOnly) {
  const struct {
    const char* slot;
    int purpose;
  } cases[] = {{"vytápění", 2},        {"  Vytápění ", 2},         {"\tvytápění\r\n", 2},
               {"VYTÁPĚNÍ", -1},       {"OSVěTLENí", 0},
               {"přípravu teplé vody", 3}, {"", -1},                {"vytápění a chlazení", -1}};
  for (const auto& c : cases) EXPECT_EQ(PurposeOfSlot(c.slot), c.purpose) << c.slot;
}

TEST_F(OwnElectricity, PurposesTakeTheGridOrTheLargestEntry) {
  struct Case {
    std::initializer_list<const char*> purposes;
    bool grid_only;
    float expected;
    const char* why;
  };
  const Case cases[] = {
      {{"", "", "", "", ""}, false, 0.0f, "empty list"},
      {{"osvětlení"}, true, 2.0f, "grid has lighting"},
      {{"pomocné energie a větrání"}, true, 1.5f, "auxiliary 1 + ventilation 0.5 from the grid"},
      {{"vytápění"}, true, 0.0f, "grid has no heating, grid only: nothing"},
      {{"vytápění"}, false, 10.0f, "grid has no heating: the largest, gas 10"},
      {{"chlazení a úpravu vlhkosti"}, false, 6.25f, "cooling 6 + humidity 0.25 of entry 2"},
      {{"přípravu teplé vody"}, false, 3.0f, "grid hot water 3"},
      {{"OSVěTLENí"}, true, 2.0f, "a..z folded"},
      {{"OSVĚTLENÍ"}, true, 0.0f, "Ě and Í are not folded"},
      {{"osvětlení", "osvětlení"}, true, 4.0f, "listed twice counts twice"},
      {{" vytápění ", "neznámé"}, false, 10.0f, "trimmed; an unknown name adds nothing"},
  };
  for (const Case& c : cases) {
    const ZoneRecord r = Record(c.purposes, c.grid_only);
    EXPECT_FLOAT_EQ(PvReplaceableUse(*rc, 1, r, false, 0.0f), c.expected) << c.why;
    EXPECT_FLOAT_EQ(ChpReplaceableUse(*rc, 1, r), c.expected) << c.why;
  }
}

TEST_F(OwnElectricity, WithoutGridCarrierTheSwitchBlocksEverything) {
  rc->carriers.ZoneCarriers.at(0).Typ[1].KodEN = 11;
  const ZoneRecord r = Record({"osvětlení", "vytápění", "přípravu teplé vody"}, true);
  EXPECT_FLOAT_EQ(PvReplaceableUse(*rc, 1, r, false, 0.0f), 0.0f);
  // Without the switch: lighting 2 (entry 1 now the largest), heating 10, hot water 4 (gas).
  EXPECT_FLOAT_EQ(PvReplaceableUse(*rc, 1, Record({"osvětlení", "vytápění", "přípravu teplé vody"}, false), false,
                                   0.0f),
                  16.0f);
}

TEST_F(OwnElectricity, StorageReplacesTheHotWaterPartByTheTotal) {
  Zone& z = rc->Zones.At(1);
  const ZoneRecord with_hot_water = Record({"osvětlení", "přípravu teplé vody"}, false);
  const ZoneRecord without = Record({"osvětlení"}, false);
  z.fv_TypAkumulace = 3;
  // 2 + 3, then + T 7 - the counted hot-water part 3: 9.
  EXPECT_FLOAT_EQ(PvReplaceableUse(*rc, 1, with_hot_water, true, 7.0f), 9.0f);
  EXPECT_FLOAT_EQ(PvReplaceableUse(*rc, 1, with_hot_water, false, 7.0f), 5.0f);
  z.fv_TypAkumulace = 2;
  EXPECT_FLOAT_EQ(PvReplaceableUse(*rc, 1, without, true, 7.0f), 9.0f);  // T added all the same
  z.fv_TypAkumulace = 1;
  EXPECT_FLOAT_EQ(PvReplaceableUse(*rc, 1, without, true, 7.0f), 2.0f);
}

TEST_F(OwnElectricity, SharingZonesAndTheUpdateOfZonesWithoutPanels) {
  EXPECT_FALSE(AnyZoneSharesOwnElectricity(*rc));
  Zone& supplier = rc->Zones.At(2);
  supplier.fv_PanelyZadany = true;
  rc->carriers.ZoneCarriers.at(1).FV_Vyuziti = 3;
  EXPECT_TRUE(AnyZoneSharesOwnElectricity(*rc));
  EXPECT_FALSE(AnyPvSharingWithStorage(*rc));
  supplier.fv_TypAkumulace = 4;
  EXPECT_TRUE(AnyPvSharingWithStorage(*rc));

  // Zone 1 without panels takes the shared list; its hot-water total T is its own: 4 + 3 + active
  // special entries (solar 0.5 active, ambient 9 inactive) = 7.5.
  Zone_EnergyCarriers& c = rc->carriers.ZoneCarriers.at(0);
  c.aktivniSolEn = true;
  c.SolEn.akt_wt_Qfuel = 0.5f;
  c.OkolEn.akt_wt_Qfuel = 9.0f;
  SharedOwnElectricity shared;
  shared.pv.purposes = {"osvětlení", "", "", "", ""};
  rc->Zones.At(1).fv_NahraditelnaSpotreba = 99.0f;
  supplier.fv_NahraditelnaSpotreba = 42.0f;
  UpdateZonesOwnUse(*rc, shared);
  EXPECT_FLOAT_EQ(rc->Zones.At(1).fv_NahraditelnaSpotreba, 2.0f + 7.5f);
  EXPECT_FLOAT_EQ(supplier.fv_NahraditelnaSpotreba, 42.0f);  // zones with panels keep theirs
  EXPECT_FLOAT_EQ(SharedPvReplaceableUse(*rc, shared, 1, false), 2.0f);
  shared.chp.purposes = {"vytápění", "", "", "", ""};
  shared.chp.gridOnly = true;
  EXPECT_FLOAT_EQ(SharedChpReplaceableUse(*rc, shared, 1), 0.0f);
}

}  // namespace
}  // namespace calc
