// Tests of the calculation data model: the records exist with the limits of the system and a fresh run
// context starts from zeros.
#include <gtest/gtest.h>

#include "calc/run/recording_progress_view.h"
#include "calc/model/run_context.h"

namespace calc {
namespace {

TEST(DataModel, HoldsTheLimitsOfTheSystem) {
  Zone zone;
  EXPECT_EQ(zone.NK.size(), 200u);
  EXPECT_EQ(zone.PK.size(), 300u);
  EXPECT_EQ(zone.vyt_Zdroj.size(), 9u);
  EXPECT_EQ(zone.vent_Zarizeni.size(), 3u);
  EXPECT_EQ(zone.vectorX.size(), 6801u);
  EXPECT_EQ(zone.NK[0].Vrstva.size(), 15u);
  EXPECT_EQ(zone.NK[0].h_pl.size(), 30u);
  EXPECT_EQ(zone.NK[0].K_pl.size(), 31u);
  EXPECT_EQ(zone.PK[0].K_pl.size(), 2u);
  Zone_EnergyCarriers carriers;
  EXPECT_EQ(carriers.Typ.size(), 41u);
  Building building;
  EXPECT_EQ(building.QfEN.size(), 51u);
  EXPECT_EQ(building.QfEN[50].size(), 13u);
  EXPECT_EQ(building.NameEN.size(), 51u);
}

// A zone's element list reads as its fixed array did: unwritten elements are default ones, a rebuild
// with fewer elements keeps the later ones, and a copy of the zone copies what was written.
TEST(DataModel, ElementListsReadAsTheirFixedArrays) {
  Zone zone;
  const Zone& read = zone;
  EXPECT_EQ(read.NK[199].A, 0.0f);
  EXPECT_EQ(zone.NK.HeldCount(), 0u);  // a read holds nothing
  zone.NK[2].A = 5;
  EXPECT_EQ(zone.NK.HeldCount(), 3u);
  EXPECT_EQ(read.NK[1].A, 0.0f);
  EXPECT_EQ(read.NK[2].A, 5.0f);
  EXPECT_EQ(zone.NK.First(3)[2].A, 5.0f);
  EXPECT_THROW((void)read.NK.First(4), std::logic_error);  // a walk beyond the written elements
  EXPECT_THROW(zone.PK[300].A = 1, std::out_of_range);
  zone.NK[0].A = 1;  // rebuilt with one element: the third stays as it was
  EXPECT_EQ(read.NK[2].A, 5.0f);
  const Zone copy = zone;
  EXPECT_EQ(copy.NK[2].A, 5.0f);
  EXPECT_EQ(copy.NK[150].A, 0.0f);
}

TEST(DataModel, AFreshRunContextHasNinetyNineEmptyZones) {
  UiThread ui;
  RecordingProgressView view;
  CommandLine line;
  line.ZoneCount = 99;
  auto context = std::make_unique<RunContext>(line, ui, view);
  EXPECT_FALSE(context->Zones.At(1).Zahrnout);
  EXPECT_EQ(context->Zones.At(99).PocetNK, 0);
  EXPECT_THROW((void)context->Zones.At(100), std::out_of_range);
  EXPECT_EQ(context->Zones.At(42).Hd, 0.0f);
  EXPECT_EQ(context->carriers.ZoneCarriers.size(), 99u);
  EXPECT_EQ(context->buildings.UnheatedZones.size(), 99u);
  EXPECT_EQ(context->unheated.UnheatedOpaqueElements.size(), 200u);
  EXPECT_EQ(context->equations, nullptr);
  // Two contexts share nothing.
  auto other = std::make_unique<RunContext>(line, ui, view);
  context->Zones.At(1).Hd = 5.0f;
  EXPECT_EQ(other->Zones.At(1).Hd, 0.0f);
}

}  // namespace
}  // namespace calc
