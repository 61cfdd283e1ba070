// The curtain-wall types' sections reaching the task's records: curtain walls with their section
// counts, zone interfaces and unheated spaces by their marker, and where the closing stops.
#include <gtest/gtest.h>

#include "common/records/curtain_wall_record.h"
#include "common/records/record_file.h"
#include "common/records/unheated_space_record.h"
#include "common/records/zone_file_name.h"
#include "common/records/zone_link_record.h"
#include "common/records/zone_record.h"
#include "main/pages/curtainwalltypes/curtain_wall_type_propagation.h"
#include "testsupport/task_builder.h"
#include "testsupport/temp_dir.h"

namespace curtainwalltypes {
namespace {

namespace rec = common::records;

// With the default areas the section is 3 + 1 = 4 m2, so a width of 2 gives a height of 2 and the
// glazed share is 3 / 4 = 0.75. The U values agree with one another: (3 x 1.0 + 1 x 1.8) / 4 =
// 1.2.
rec::CurtainWallTypeRecord Type(const char* name, float transparent = 3, float opaque = 1) {
  auto r = rec::new_curtain_wall_type_record();
  r.set_text("TypeName", name);
  r.set_f32("USection", 1.2f), r.set_f32("AreaTransparent", transparent), r.set_f32("AreaOpaque", opaque);
  r.set_f32("UTransparent", 1.0f), r.set_f32("UOpaque", 1.8f), r.set_f32("SectionWidth", 2);
  r.set_f32("Tilt", 60), r.set_f32("ChangeStatus", 0);
  return r;
}

class CurtainWallPropagationTest : public ::testing::Test {
 protected:
  CurtainWallPropagationTest() { builder.add<rec::ZoneRecordLayout>().set_f32("Tim", 20); }
  // The slope of 90 differs from the type's tilt of 60, so a test can tell that the propagation
  // rewrote it. The returned reference points into the builder, so changes through it must come
  // before Run writes the files.
  rec::CurtainWallRecord& Wall(const char* type, float count, float total) {
    auto& c = builder.add_to_zone<rec::CurtainWallRecordLayout>(1);
    c.set_text("TypeName", type), c.set_f32("SectionCount", count), c.set_f32("TotalArea", total);
    c.set_f32("Slope", 90), c.set_i16("ChangedConstruction", 3);
    return c;
  }
  // Writes the builder's files on the first call only; a later call in the same test works on what
  // the earlier one left on disk. Each section question is recorded and gets the same answer, and
  // the negative-area question is always answered with true.
  CurtainWallPropagationResult Run(std::vector<rec::CurtainWallTypeRecord> types, SectionAnswer answer) {
    if (!written_) builder.write();
    written_ = true;
    bool unreadable = false;
    types_ = std::move(types);
    return PropagateCurtainWallTypes(
        builder.base(), types_, pages::ZoneTemperaturesOf(builder.base(), unreadable),
        [&](const SectionQuestion& q) {
          questions.push_back(q);
          return answer;
        },
        [] { return true; });
  }
  template <class L>
  rec::Record<L> Read(const std::filesystem::path& path) const {
    // Takes the first record without checking the read, so the file must exist and hold at least
    // one record.
    return (*rec::read_records<L>(path))[0];
  }
  rec::CurtainWallRecord StoredWall() const {
    return Read<rec::CurtainWallRecordLayout>(rec::zone_file_path(builder.base(), 'C', 1));
  }

  testsupport::TempDir tmp;
  testsupport::TaskBuilder builder{tmp.path(), "Dum"};
  std::vector<rec::CurtainWallTypeRecord> types_;
  std::vector<SectionQuestion> questions;
  bool written_ = false;
};

TEST_F(CurtainWallPropagationTest, SectionCountsFollowTheChangedSectionAreaOnRequest) {
  struct Case {
    SectionAnswer answer;
    float count, total;
    bool cancelled;
  };
  // The wall has 10 sections of 5 m2 and the type now has 4 m2. Yes keeps the total, so the count
  // becomes 50 / 4 = 12.5; No keeps the count, so the total becomes 10 x 4 = 40; Cancel leaves
  // both as stored.
  const Case cases[] = {{SectionAnswer::Yes, 12.5f, 50, false},
                        {SectionAnswer::No, 10, 40, false},
                        {SectionAnswer::Cancel, 10, 50, true}};
  for (const Case& c : cases) {
    testsupport::TempDir dir;
    // Every answer needs untouched files, so each case gets its own directory and builder. The
    // zone record added by the fixture's constructor went with the old builder and has to be added
    // again, and written_ is reset below so that Run writes the new files.
    builder = testsupport::TaskBuilder(dir.path(), "Dum");
    builder.add<rec::ZoneRecordLayout>().set_f32("Tim", 20);
    Wall("lop a", 10, 50);  // sections of 5 m2; the type's section now has 4
    written_ = false;
    questions.clear();
    const auto r = Run({Type("LOP A")}, c.answer);
    EXPECT_EQ(r.cancelled, c.cancelled);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].type, "LOP A");
    EXPECT_EQ(questions[0].zone, 1);
    const auto w = StoredWall();
    EXPECT_FLOAT_EQ(w.f32("SectionCount"), c.count);
    EXPECT_FLOAT_EQ(w.f32("TotalArea"), c.total);
    // After a cancel the remaining fields are not compared, as the wall was not brought up to
    // date.
    if (c.cancelled) continue;
    EXPECT_FLOAT_EQ(w.f32("SectionU"), 1.2f);
    EXPECT_FLOAT_EQ(w.f32("SectionHeight"), 2);
    EXPECT_FLOAT_EQ(w.f32("Slope"), 60);
    // At a tilt of 60 degrees the factor is (1 + cos 60°) / 2 = 0.75.
    EXPECT_NEAR(w.f32("SkyViewFactor"), 0.75, 1e-4);
    EXPECT_EQ(w.i16("ChangedConstruction"), 3);  // status 0 leaves the code
    // CurtainW11 for a glazed share of 0.75 at 20 °C: 0.7 + 0.6 x 0.75 and 0.2 + 0.75.
    EXPECT_NEAR(w.f32("RequiredU"), 1.15, 1e-6);
    EXPECT_NEAR(w.f32("RecommendedU"), 0.95, 1e-6);
  }
}

// Element 0 of each record carries the marker and must take the type's values; element 1 has the
// same name without it and must keep a U of 0.
TEST_F(CurtainWallPropagationTest, InterfacesAndUnheatedSpacesByTheirMarker) {
  auto& link = builder.add<rec::ZoneLinkRecordLayout>(rec::new_zone_link_record());
  link.set_text("ConstructionName", "° LOP A", 0);
  link.set_text("ConstructionName", "LOP A", 1);  // a construction type of that name
  auto& z = builder.add_to_zone<rec::UnheatedSpaceRecordLayout>(1);
  // The stored area of 4 m2 already equals the type's section, which is why no question is
  // expected although the count is 2.
  z.set_text("GlazedName_i", "° lop a", 0), z.set_f32("GlazedA_i", 4, 0), z.set_f32("GlazedCount_i", 2, 0);
  z.set_i16("GlazedInUse_i", 1, 0);
  z.set_text("GlazedName_i", "LOP A", 1);  // a window type of that name
  z.set_i16("OpaqueEntryMode_i", 1, 0), z.set_f32("OpaqueWidth_i", 5, 0), z.set_f32("OpaqueHeight_i", 3, 0);
  // All ten window slots of opaque element 0 are set to -1 before the first is pointed at glazed
  // element 0. The opaque area is then 5 x 3 less two sections of 4 m2, that is 7 m2.
  for (std::size_t k = 0; k < 10; ++k) z.set_i16("OpaqueWindows_i", -1, rec::unheated_space::window_slot(0, k));
  z.set_i16("OpaqueWindows_i", 0, rec::unheated_space::window_slot(0, 0));
  z.set_text("ApproxTypeName", "° LOP A");
  const auto r = Run({Type("LOP A")}, SectionAnswer::Yes);
  EXPECT_FALSE(r.refused);
  EXPECT_TRUE(questions.empty());
  const auto l = Read<rec::ZoneLinkRecordLayout>(rec::task_file_path(builder.base(), "DT3"));
  EXPECT_FLOAT_EQ(l.f32("ConstructionU", 0), 1.2f);
  EXPECT_FLOAT_EQ(l.f32("ConstructionU", 1), 0);
  EXPECT_FLOAT_EQ(l.f32("CurtainWallOpaqueA", 0), 1);
  const auto u = Read<rec::UnheatedSpaceRecordLayout>(rec::zone_file_path(builder.base(), 'Z', 1));
  EXPECT_FLOAT_EQ(u.f32("GlazedU_i", 0), 1.2f);
  EXPECT_FLOAT_EQ(u.f32("GlazedU_i", 1), 0);
  EXPECT_FLOAT_EQ(u.f32("OpaqueA_i", 0), 15 - 2 * 4);
  // The required U is the mean weighted by area, 3 m2 transparent and 1 m2 opaque: (4.5 + 0.3) / 4
  // = 1.2.
  EXPECT_FLOAT_EQ(u.f32("GlazedUN20_i", 0), (1.5f * 3 + 0.3f * 1) / 4);
  EXPECT_FLOAT_EQ(u.f32("ApproxU"), 1.2f);
}

// The wall has to name the type, since a refusal concerns types in use. A section U of 0 is enough
// to make the type both invalid for the envelope and incomplete.
TEST_F(CurtainWallPropagationTest, AnInvalidTypeInUseRefusesTheClosing) {
  Wall("LOP A", 1, 4);
  auto bad = Type("LOP A");
  bad.set_f32("USection", 0);
  const auto r = Run({bad}, SectionAnswer::Yes);
  EXPECT_TRUE(r.refused);
  EXPECT_EQ(r.refusedType, "LOP A");
  EXPECT_FALSE(IsComplete(bad));
  EXPECT_TRUE(IsComplete(Type("x")));
}

// Both elements hold 2 sections of 5 m2, 10 m2 in total, while the types now have 4 m2. The Yes
// for the first gives 10 / 4 = 2.5 sections. The stored U of 9 shows whether an element was
// updated.
TEST_F(CurtainWallPropagationTest, ACancelledUnheatedSpaceQuestionKeepsTheAnswersBeforeIt) {
  auto& z = builder.add_to_zone<rec::UnheatedSpaceRecordLayout>(1);
  for (std::size_t e = 0; e < 2; ++e) {
    z.set_text("GlazedName_i", e == 0 ? "° LOP A" : "° LOP B", e);
    z.set_f32("GlazedA_i", 5, e), z.set_f32("GlazedCount_i", 2, e), z.set_f32("GlazedU_i", 9, e);
  }
  if (!written_) builder.write();
  written_ = true;
  bool unreadable = false;
  types_ = {Type("LOP A"), Type("LOP B")};  // sections of 4 m2 now
  int asked = 0;
  // Called directly instead of through Run, because the answer has to change from the first
  // question to the second.
  const auto r = PropagateCurtainWallTypes(
      builder.base(), types_, pages::ZoneTemperaturesOf(builder.base(), unreadable),
      [&](const SectionQuestion&) { return ++asked == 1 ? SectionAnswer::Yes : SectionAnswer::Cancel; },
      [] { return true; });
  EXPECT_TRUE(r.cancelled);
  EXPECT_EQ(asked, 2);
  const auto u = Read<rec::UnheatedSpaceRecordLayout>(rec::zone_file_path(builder.base(), 'Z', 1));
  EXPECT_FLOAT_EQ(u.f32("GlazedCount_i", 0), 2.5f);  // answered: kept, not asked again
  EXPECT_FLOAT_EQ(u.f32("GlazedA_i", 0), 4);
  EXPECT_FLOAT_EQ(u.f32("GlazedU_i", 0), 1.2f);
  EXPECT_FLOAT_EQ(u.f32("GlazedCount_i", 1), 2);  // cancelled: as stored
  EXPECT_FLOAT_EQ(u.f32("GlazedA_i", 1), 5);
  EXPECT_FLOAT_EQ(u.f32("GlazedU_i", 1), 9);
}

}  // namespace
}  // namespace curtainwalltypes
