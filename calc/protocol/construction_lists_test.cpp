// Tests of the construction lists on task files written with the record layouts' named fields: rows
// merged over zones of equal temperature and split by temperature, names compared with a..z capitalised
// only, the curtain wall's three rows, numbering per code, register rows of unchanged and changed area,
// and the reference pass adding to the rows without adding any.
#include "calc/protocol/construction_lists.h"

#include <gtest/gtest.h>

#include "calc/model/calc_record_files.h"
#include "calc/run/recording_progress_view.h"
#include "common/records/composition_record.h"
#include "common/records/curtain_wall_type_record.h"
#include "common/records/window_type_record.h"
#include "testsupport/temp_dir.h"

namespace calc {
namespace {

using namespace common::records;

template <class L>
void WriteFile(const std::filesystem::path& path, const std::vector<Record<L>>& records) {
  ASSERT_TRUE(write_records<L>(path, records).has_value());
}

CompositionRecord Composition(const char* name) {
  CompositionRecord r;
  r.set_text("Nazev", name);
  return r;
}

CurtainWallTypeRecord CurtainWallType(const char* name) {
  CurtainWallTypeRecord r;
  r.set_text("TypeName", name);
  return r;
}

OpaqueRecord Wall(const char* name, float area, float u, int16_t change) {
  OpaqueRecord r;
  r.set_i16("IncludeInCalculation", 1);
  r.set_text("TypeName", name);
  r.set_f32("NetSurface", area);
  r.set_f32("UValue", u);
  r.set_f32("TemperatureReductionFactor", 1);
  r.set_f32("RequiredUN20", 0.3f);
  r.set_f32("Slope", 90);
  r.set_text("RequirementCode", "WallExtH11");
  r.set_i16("ChangeCategory", change);
  r.set_f32("HeatTransferCoefficient", area * u);
  r.set_f32("HeatTransferN20", area * 0.3f);
  r.set_f32("HeatTransferReference", 1);
  r.set_f32("HeatTransferReferenceSecond", 2);
  return r;
}

CurtainWallRecord CurtainWall(const char* name) {
  CurtainWallRecord r;
  r.set_i16("Included", 1);
  r.set_text("TypeName", name);
  r.set_f32("TotalArea", 10);
  r.set_f32("SectionU", 1);
  r.set_f32("ReductionFactor", 1);
  r.set_f32("TotalTransparentArea", 6);
  r.set_f32("TotalOpaqueArea", 4);
  r.set_f32("UrefTransparent", 1.5f);
  r.set_f32("UrefOpaque", 0.3f);
  r.set_f32("TransparentU", 1.2f);
  r.set_f32("OpaqueU", 0.4f);
  r.set_f32("HdTransparent", 7.2f);
  r.set_f32("HdOpaque", 1.6f);
  r.set_f32("HdTransparentRef", 9);
  r.set_f32("HdOpaqueRef", 1.2f);
  return r;
}

struct ListsFixture : ::testing::Test {
  testsupport::TempDir dir;
  UiThread ui;
  RecordingProgressView view;
  std::unique_ptr<RunContext> rc;
  ConstructionLists lists;

  void SetUp() override {
    CommandLine line;
    line.TaskPrefix = (dir.path() / "Dum.").string();
    line.ZoneCount = 3;
    rc = std::make_unique<RunContext>(line, ui, view);
    for (int z = 1; z <= 3; ++z) {
      rc->Zones.At(z).Zahrnout = z != 2;  // zone 2 excluded: the ordinals are 1 (zone 1) and 2 (zone 3)
      rc->Zones.At(z).Tim = 20;
    }
    const std::string& p = line.TaskPrefix;
    WriteFile<CompositionRecordLayout>(TaskFileOf<CompositionRecordLayout>(p),
                                       {Composition("Cihla 30"), Composition("")});
    WriteFile<WindowTypeRecordLayout>(TaskFileOf<WindowTypeRecordLayout>(p), {});
    WriteFile<CurtainWallTypeRecordLayout>(TaskFileOf<CurtainWallTypeRecordLayout>(p),
                                           {CurtainWallType("LOP A")});
    // Zone 1: two walls of the type, one of them changed in full (state 2); the name case differs.
    WriteFile<OpaqueRecordLayout>(ZoneFileOf<OpaqueRecordLayout>(p, 1),
                                  {Wall("Cihla 30", 20, 0.25f, 0), Wall("CIHLA 30", 10, 0.25f, 2),
                                   Wall("", 5, 0.25f, 0), Wall("Cihla 30", 0, 0.25f, 0)});
    // Zone 2 is excluded; zone 3 has the same wall.
    WriteFile<OpaqueRecordLayout>(ZoneFileOf<OpaqueRecordLayout>(p, 2), {Wall("Cihla 30", 99, 0.25f, 0)});
    WriteFile<OpaqueRecordLayout>(ZoneFileOf<OpaqueRecordLayout>(p, 3), {Wall("Cihla 30", 8, 0.25f, 0)});
    WriteFile<CurtainWallRecordLayout>(ZoneFileOf<CurtainWallRecordLayout>(p, 3),
                                       {CurtainWall("lop a"), CurtainWall("LOP A")});
  }
};

TEST_F(ListsFixture, RowsMergedNumberedAndRegistered) {
  CollectConstructionList(*rc, lists);
  // Wall rows: unchanged (zones 1 and 3 merged: 28 m2) and changed (10 m2); curtain wall: main row and
  // two part rows, both curtain walls merged.
  ASSERT_EQ(lists.Rows.size(), 5u);
  const ConstructionRow& wall = lists.Rows[0];
  EXPECT_EQ(wall.Group, "Stěny vnější");
  EXPECT_EQ(wall.Boundary, "EXT");
  EXPECT_EQ(wall.Name, "Cihla 30");
  EXPECT_EQ(wall.Id, "SV1");
  EXPECT_FLOAT_EQ(wall.A, 28.0f);
  EXPECT_FLOAT_EQ(wall.Ht, 7.0f);
  EXPECT_FLOAT_EQ(wall.HtN20, 8.4f);
  EXPECT_EQ(wall.Changed, 0);
  EXPECT_EQ(lists.Rows[1].Id, "SV2");
  EXPECT_EQ(lists.Rows[1].Changed, 1);
  EXPECT_FLOAT_EQ(lists.Rows[1].A, 10.0f);

  const ConstructionRow& main = lists.Rows[2];
  EXPECT_EQ(main.Group, "Lehký obvodový plášť");
  EXPECT_EQ(main.Name, "LOP A");
  EXPECT_EQ(main.Id, "LP1");
  EXPECT_FLOAT_EQ(main.A, 20.0f);
  EXPECT_FLOAT_EQ(main.Uref, (6 * 1.5f + 4 * 0.3f) / 10);
  EXPECT_FLOAT_EQ(main.Ht, 17.6f);
  EXPECT_EQ(lists.Rows[3].Name, "LOP A - @#$TRANSPARENT@#$");
  EXPECT_EQ(lists.Rows[3].Id, "");
  EXPECT_FLOAT_EQ(lists.Rows[3].A, 12.0f);
  EXPECT_FLOAT_EQ(lists.Rows[3].U, 1.2f);
  EXPECT_EQ(lists.Rows[4].Name, "LOP A - @#$OPAQUE@#$");
  EXPECT_FLOAT_EQ(lists.Rows[4].A, 8.0f);

  // Register: zone 1 split (20 unchanged, 10 changed), zone 3 unchanged, the curtain wall by its main row.
  ASSERT_EQ(lists.Register.size(), 4u);
  EXPECT_FLOAT_EQ(lists.Register[0].Area, 20.0f);
  EXPECT_FALSE(lists.Register[0].Changed);
  EXPECT_EQ(lists.Register[0].Zone, 1);
  EXPECT_FLOAT_EQ(lists.Register[1].Area, 10.0f);
  EXPECT_TRUE(lists.Register[1].Changed);
  EXPECT_EQ(lists.Register[2].Zone, 2);
  EXPECT_FLOAT_EQ(lists.Register[2].Area, 8.0f);
  EXPECT_FLOAT_EQ(lists.Register[2].U, 0.25f);
  EXPECT_EQ(lists.Register[3].Name, "LOP A");
  EXPECT_FLOAT_EQ(lists.Register[3].Area, 20.0f);
  EXPECT_EQ(lists.Register[3].Group, "Lehký obvodový plášť");
}

TEST_F(ListsFixture, TemperatureSplitsRowsAndReferencePassAddsOnly) {
  rc->Zones.At(3).Tim = 20.01f;
  CollectConstructionList(*rc, lists);
  ASSERT_GE(lists.Rows.size(), 3u);
  EXPECT_EQ(lists.Rows[0].Id, "SV1");
  EXPECT_FLOAT_EQ(lists.Rows[0].A, 20.0f);
  EXPECT_EQ(lists.Rows[2].Id, "SV3");  // zone 3's own row
  const std::size_t rows = lists.Rows.size();
  CollectConstructionListRef(*rc, lists);
  EXPECT_EQ(lists.Rows.size(), rows);
  EXPECT_FLOAT_EQ(lists.Rows[0].Ht_ref, 1.0f);
  EXPECT_FLOAT_EQ(lists.Rows[0].Ht_ABC, 2.0f);
  EXPECT_FLOAT_EQ(lists.Rows[3].Ht_ref, 20.4f);  // two curtain walls, 9 + 1.2 each
  EXPECT_FLOAT_EQ(lists.Rows[4].Ht_ref, 18.0f);  // transparent parts
}

TEST(ConstructionRows, AccentedCapitalsDoNotMatch) {
  EXPECT_EQ(ListNameKey("  okno č1 "), "OKNO č1");
  EXPECT_NE(ListNameKey("Žlab"), ListNameKey("žlab"));
}

}  // namespace
}  // namespace calc
