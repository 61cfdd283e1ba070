// The closing's propagation of type values into the envelope records of every zone.
#include "main/pages/constructiontypes/composition_propagation.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/records/floor_record.h"
#include "common/records/opaque_record.h"
#include "common/records/record_file.h"
#include "common/records/solar_construction_record.h"
#include "common/records/unheated_space_record.h"
#include "common/records/zone_link_record.h"
#include "common/records/zone_file_name.h"
#include "common/records/zone_record.h"
#include "testsupport/task_builder.h"
#include "testsupport/temp_dir.h"

namespace constructiontypes {
namespace {

namespace rec = common::records;
using rec::CompositionRecord;

// Builds a type with one layer of conductivity 0.04, so its layer resistance is insulation / 0.04:
// 0.2 gives 5 and 0.1 gives 2.5.
CompositionRecord Wall(const char* name, float insulation) {
  auto r = rec::new_composition_record();
  r.set_text("Nazev", name);
  r.set_text("KodTypu", "WallExtH11");
  r.set_f32("Rsi", 0.13f);
  r.set_f32("Rse", 0.04f);
  r.set_f32("UN20", 0.30f);
  r.set_f32("Alfa", 0.7f);
  r.set_f32("Emisivita", 0.85f);
  r.set_i16("ZmenaNZU", 1);
  r.set_i16("Pouzit", 1, 0);
  r.set_f32("D", insulation, 0);
  r.set_f32("La", 0.04f, 0);
  return r;
}

template <class L>
rec::Record<L> Read(const std::filesystem::path& path, std::size_t n = 1) {
  // Opened read-only, so checking a result cannot change the file under test. Record n has to
  // exist; by default the first one is read, counted from 1.
  auto file = rec::RecordFile::open(path, L::kLength, rec::RecordFile::Mode::ReadOnly);
  return *file->template read_record<L>(n);
}

// Two-zone task on disk: zone 1 at 20 °C and zone 2 at 10 °C, so a test can tell a requirement
// corrected for its zone from an uncorrected one. `dir` is declared before `b` because the builder
// is constructed from its path.
struct Task {
  testsupport::TempDir dir;
  testsupport::TaskBuilder b{dir.path(), "dum"};
  Task() {
    b.add<rec::ZoneRecordLayout>().set_f32("Tim", 20.0f);
    b.add<rec::ZoneRecordLayout>().set_f32("Tim", 10.0f);
  }
  PropagationResult Run(const std::vector<CompositionRecord>& types) {
    // Writes the records as they stand, so a test must finish filling `b` before calling Run.
    b.write();
    bool unreadable = false;
    return PropagateCompositions(b.base(), types, ZoneTemperaturesOf(b.base(), unreadable));
  }
};

// Names one type in each of the five file kinds, runs once and reads every file back.
TEST(PropagateCompositions, EveryEnvelopeFileGetsTheTypeValues) {
  Task t;
  // Blanks and letter case differ between the records: each spelling must find the type "Stěna".
  t.b.add_to_zone<rec::OpaqueRecordLayout>(1).set_text("TypeName", " stěna ");
  auto& floor = t.b.add_to_zone<rec::FloorRecordLayout>(1);
  floor.set_text("CompositionName", "STĚNA");
  floor.set_text("WallCompositionName", "Stěna");
  auto& space = t.b.add_to_zone<rec::UnheatedSpaceRecordLayout>(2);
  // Rows 3 and 1 rather than 0 show that a value lands in the row of its name.
  space.set_text("OpaqueName_i", "Stěna", 3);
  space.set_text("OpaqueName_e", "Stěna", 1);
  // The prefixed name would match "Stěna" if the prefix were ignored, so ApproxU has to stay 0.
  space.set_text("ApproxTypeName", "¨ Stěna");
  auto& link = t.b.add<rec::ZoneLinkRecordLayout>();
  // Indexes 0 and 1 stand for zones 1 and 2, hence a link between 20 and 10 °C.
  link.set_i16("FirstZoneIndex", 0);
  link.set_i16("SecondZoneIndex", 1);
  link.set_text("ConstructionName", "Stěna", 0);
  link.set_text("ConstructionName", "° Stěna", 1);
  t.b.add_to_zone<rec::SolarConstructionRecordLayout>(2).set_text("TypeName", "Stěna");

  const auto result = t.Run({Wall("Stěna", 0.2f)});
  ASSERT_FALSE(result.refused);
  EXPECT_TRUE(result.envelopeChanged);
  const auto base = t.b.base();
  // R_T = 0.13 + 5 + 0.04 -> U 0.193 (3 decimals), R = 5.0
  const auto s = Read<rec::OpaqueRecordLayout>(rec::zone_file_path(base, 'S', 1));
  EXPECT_FLOAT_EQ(s.f32("UValue"), 0.193f);
  EXPECT_FLOAT_EQ(s.f32("RequiredUN20"), 0.30f);
  EXPECT_FLOAT_EQ(s.f32("RequiredURq"), 0.30f);
  EXPECT_FLOAT_EQ(s.f32("RecommendedURec"), 0.25f);
  EXPECT_FLOAT_EQ(s.f32("SolarAbsorptance"), 0.7f);
  EXPECT_FLOAT_EQ(s.f32("Emissivity"), 0.85f);
  EXPECT_EQ(s.text("RequirementCode"), "WallExtH11");
  EXPECT_EQ(s.i16("ChangeCategory"), 1);
  const auto p = Read<rec::FloorRecordLayout>(rec::zone_file_path(base, 'P', 1));
  EXPECT_FLOAT_EQ(p.f32("ReducedU"), 0.193f);
  // R is 1 / U - 0.13 - 0.04 from the unrounded U, which leads back to the layers' 5; the rounded
  // 0.193 would give 5.011 and miss the tolerance.
  EXPECT_NEAR(p.f32("UnheatedFloorResistance"), 5.0f, 1e-3);
  EXPECT_NEAR(p.f32("HeatedBasementWallResistance"), 5.0f, 1e-3);
  EXPECT_EQ(p.text("WallTypeCode"), "WallExtH11");
  // Zone 2 is at 10 °C: the required values are corrected for it.
  const auto z = Read<rec::UnheatedSpaceRecordLayout>(rec::zone_file_path(base, 'Z', 2));
  EXPECT_FLOAT_EQ(z.f32("OpaqueU_i", 3), 0.193f);
  EXPECT_GT(z.f32("OpaqueURq_i", 3), 0.30f);
  EXPECT_FLOAT_EQ(z.f32("OpaqueU_e", 1), 0.193f);
  EXPECT_EQ(z.f32("ApproxU"), 0.0f);  // a window-type name is not a construction type
  const auto l = Read<rec::ZoneLinkRecordLayout>(rec::task_file_path(base, "DT3"));
  EXPECT_FLOAT_EQ(l.f32("ConstructionU", 0), 0.193f);
  EXPECT_FLOAT_EQ(l.f32("URequired", 0), 0.30f);  // the warmer of the two zones
  EXPECT_FLOAT_EQ(l.f32("UN20", 0), 0.30f);        // the requirement, as a window type's row has it
  EXPECT_FLOAT_EQ(l.f32("URecommended", 0), 0.25f);
  EXPECT_EQ(l.f32("ConstructionU", 1), 0.0f);
  const auto sol = Read<rec::SolarConstructionRecordLayout>(rec::zone_file_path(base, 'T', 2));
  EXPECT_NEAR(sol.f32("R"), 5.0f, 1e-3);
  EXPECT_NEAR(sol.f32("RCopy"), 5.0f, 1e-3);
}

// Each case gets its own Task, and with it fresh files, and one opaque record that refers to a
// type by name.
TEST(PropagateCompositions, ClosingCases) {
  struct Case {
    const char* what;
    CompositionRecord type;
    const char* reference;
    bool refused;
    bool changed;
  };
  auto unchangedStatus = Wall("W", 0.1f);
  unchangedStatus.set_i16("ZmenaNZU", 0);
  // Both surface resistances and the layer must go: with Rsi left at 0.13 the type would still
  // have a positive U.
  auto noU = Wall("W", 0.1f);
  noU.set_i16("Pouzit", 0, 0);
  noU.set_f32("Rsi", 0);
  noU.set_f32("Rse", 0);
  const Case cases[] = {
      {"a type nobody names touches nothing", Wall("W", 0.1f), "jiná", false, false},
      {"a used type without U refuses the closing", noU, "w", true, false},
      {"a named type is written", Wall("W", 0.1f), "W", false, true},
      {"status 0 keeps the record's status", unchangedStatus, "W", false, true},
  };
  for (const Case& c : cases) {
    Task t;
    auto& s = t.b.add_to_zone<rec::OpaqueRecordLayout>(1);
    s.set_text("TypeName", c.reference);
    // 7 is a marker that no type here carries, so its survival shows that the status was left
    // alone.
    s.set_i16("ChangeCategory", 7);
    const auto result = t.Run({c.type});
    EXPECT_EQ(result.refused, c.refused) << c.what;
    EXPECT_EQ(result.envelopeChanged, c.changed) << c.what;
    // The record says "w"; the result carries the type's own name in upper case.
    if (c.refused) EXPECT_EQ(result.refusedType, "W") << c.what;
    const auto after = Read<rec::OpaqueRecordLayout>(rec::zone_file_path(t.b.base(), 'S', 1));
    if (c.changed) EXPECT_EQ(after.i16("ChangeCategory"), c.type.i16("ZmenaNZU") == 0 ? 7 : 1) << c.what;
  }
}

TEST(PropagateCompositions, UnchangedRecordsAreNotRewrittenAndOtherFilesStayUntouched) {
  Task t;
  t.b.add_to_zone<rec::OpaqueRecordLayout>(1).set_text("TypeName", "W");
  t.b.write();
  const auto base = t.b.base();
  // Files filled with one letter: a value written into either would show as another byte.
  std::ofstream(rec::task_file_path(base, "ZIP"), std::ios::binary) << std::string(23754, 'x');
  std::ofstream(rec::task_file_path(base, "STN"), std::ios::binary) << std::string(3676, 'x');
  bool unreadable = false;
  const auto temperature = ZoneTemperaturesOf(base, unreadable);
  EXPECT_TRUE(PropagateCompositions(base, {Wall("W", 0.1f)}, temperature).envelopeChanged);
  // The second run works on the first one's output and finds the same bytes, so nothing counts as
  // changed.
  EXPECT_FALSE(PropagateCompositions(base, {Wall("W", 0.1f)}, temperature).envelopeChanged);
  for (const char* suffix : {"ZIP", "STN"}) {
    std::ifstream in(rec::task_file_path(base, suffix), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(bytes.find_first_not_of('x'), std::string::npos) << suffix;
  }
}

}  // namespace
}  // namespace constructiontypes
