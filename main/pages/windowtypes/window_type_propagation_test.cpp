// The window types' values reaching the task's records: openings with their host walls, unheated
// spaces and zone interfaces, with the requirement values by zone temperature; what the closing
// refuses and where it stops.
#include <gtest/gtest.h>

#include <cmath>

#include "common/records/opaque_record.h"
#include "common/records/record_file.h"
#include "common/records/transparent_record.h"
#include "common/records/unheated_space_record.h"
#include "common/records/zone_file_name.h"
#include "common/records/zone_link_record.h"
#include "common/records/zone_record.h"
#include "main/pages/windowtypes/window_type_propagation.h"
#include "testsupport/task_builder.h"
#include "testsupport/temp_dir.h"

namespace windowtypes {
namespace {

namespace rec = common::records;

// Drives PropagateWindowTypes over a small task written to a temporary folder and checks the
// records read back from disk. The fixture collects zones, openings and walls in a builder, and
// Run writes them once, so several runs in one test build on each other's results. The two table
// tests swap in a new builder and folder for each case, write the task themselves, patch the
// opening on disk and call the propagation directly. The types come from one helper whose values
// the expectations repeat, such as Uw 1.26 and a size of 1.23 x 1.48 m. The last test works out
// requirement values without files.
rec::WindowTypeRecord Type(const char* name, float uw = 1.26f) {
  auto r = rec::new_window_type_record();
  r.set_text("TypeName", name);
  r.set_f32("Width", 1.23f), r.set_f32("Height", 1.48f), r.set_f32("Uw", uw);
  r.set_f32("Ag", 1.228f), r.set_f32("Af", 0.593f), r.set_f32("Lg", 4.46f);
  r.set_f32("GlazingCorrection", 0.67f), r.set_f32("UN20", 1.5f), r.set_f32("SolarTransmittance", 0.6f);
  r.set_f32("RenovationStatus", 2);
  return r;
}

class WindowPropagationTest : public ::testing::Test {
 protected:
  WindowPropagationTest() {
    // The order of adding gives the zone numbers: zone 1 is at 20 °C, zone 2 at 15 °C. The
    // requirement table and the interface test rely on this pairing.
    builder.add<rec::ZoneRecordLayout>().set_f32("Tim", 20);
    builder.add<rec::ZoneRecordLayout>().set_f32("Tim", 15);
  }
  // Zone 1: an opening of `type` (id 7, two pieces) in a wall of 4 x 2.5 m whose area comes from its size.
  void OpeningInWall(const char* type, int zone = 1) {
    auto& o = builder.add_to_zone<rec::TransparentRecordLayout>(zone);
    o.set_text("WindowTypeName", type);
    o.set_i16("IncludeInCalculation", 1), o.set_i16("WindowCount", 2), o.set_f32("OpeningId", 7);
    o.set_f32("Slope", 90), o.set_i16("ChangeKind", 3);
    auto& s = builder.add_to_zone<rec::OpaqueRecordLayout>(zone);
    s.set_i16("SurfaceInputMethod", 1), s.set_f32("TotalWidth", 4), s.set_f32("TotalHeight", 2.5f);
    // Slot 0 names the opening's id 7, which ties the opening to this wall. Without the match
    // nothing would be deducted from the 10 m².
    s.set_f32("NetSurface", 10), s.set_f32("OpeningNumbers", 7, 0);
  }
  // The task is written at the first run; later runs work on what the earlier ones left.
  WindowPropagationResult Run(std::vector<rec::WindowTypeRecord> types, bool goOnAtNegativeArea = true) {
    if (!written_) builder.write();
    written_ = true;
    bool unreadable = false;
    // The temperatures come from the task's files, so this has to follow builder.write().
    const auto temperature = pages::ZoneTemperaturesOf(builder.base(), unreadable);
    types_ = std::move(types);
    // The question notes the host it was asked about before it answers. The list grows over all
    // runs of one test, so a test that runs repeatedly has to allow for earlier entries.
    return PropagateWindowTypes(builder.base(), types_, temperature, [&](NegativeAreaHost host) {
      asked.push_back(host);
      return goOnAtNegativeArea;
    });
  }
  template <class L>
  rec::Record<L> Read(const std::filesystem::path& path, std::size_t n = 1) {
    // The file is opened anew at each call, so a test sees what is on disk at that moment. Record
    // numbers start at 1.
    auto f = rec::RecordFile::open(path, L::kLength, rec::RecordFile::Mode::ReadOnly);
    return *f->template read_record<L>(n);
  }
  rec::TransparentRecord Opening(int zone = 1) {
    return Read<rec::TransparentRecordLayout>(rec::zone_file_path(builder.base(), 'O', zone));
  }
  rec::OpaqueRecord Wall(int zone = 1) {
    return Read<rec::OpaqueRecordLayout>(rec::zone_file_path(builder.base(), 'S', zone));
  }

  // Members are initialised in the order of declaration, so tmp has to stand before builder, which
  // takes its path.
  testsupport::TempDir tmp;
  testsupport::TaskBuilder builder{tmp.path(), "Dum"};
  std::vector<rec::WindowTypeRecord> types_;
  std::vector<NegativeAreaHost> asked;
  bool written_ = false;
};

TEST_F(WindowPropagationTest, OpeningsTakeTheTypeAndTheirWallsLoseTheirArea) {
  // Lower case and a trailing blank on purpose: the opening must still find the type "Okno jih",
  // so names are compared without regard to case and outer blanks.
  OpeningInWall("okno jih ");
  const auto r = Run({Type("Okno jih")});
  EXPECT_FALSE(r.refused);
  EXPECT_TRUE(r.envelopeChanged);
  const auto o = Opening();
  EXPECT_FLOAT_EQ(o.f32("UValue"), 1.26f);
  EXPECT_FLOAT_EQ(o.f32("Width"), 1.23f);
  EXPECT_FLOAT_EQ(o.f32("GlazingCorrectionFactor"), 0.67f);
  EXPECT_FLOAT_EQ(o.f32("RequiredU20"), 1.5f);
  EXPECT_FLOAT_EQ(o.f32("RequiredUSpecific"), 1.5f);
  EXPECT_FLOAT_EQ(o.f32("RecommendedU"), 1.2f);
  EXPECT_EQ(o.text("RequirementCode"), "WinExtVe11");
  EXPECT_EQ(o.i16("ChangeKind"), 0);  // status 2: unchanged construction
  // 1 because the type leaves UInputMode as a new record has it; the type with UInputMode 2 in
  // WhereTheClosingStops gives 0.
  EXPECT_EQ(o.i16("UComputedFromParts"), 1);
  // Both pieces are deducted: one window is 1.8204 m², two are 3.6408 m², which leaves 6.3592 m²
  // of wall.
  EXPECT_NEAR(Wall().f32("NetSurface"), 10 - 2 * 1.23 * 1.48, 1e-5);
  // A second closing changes nothing.
  EXPECT_FALSE(Run({Type("Okno jih")}).envelopeChanged);
}

TEST_F(WindowPropagationTest, RequirementValuesByCodeAndZoneTemperature) {
  struct Case {
    const char* what;
    const char* code;
    int zone;
    float un, urq, urc;  // what the opening holds afterwards (it starts from 9, 9, 9)
  };
  // At 15 °C the required and recommended values rise by a factor of about 1.46 (1.5 to 2.2, 1.2
  // to 1.75), while U,N,20 stays at 1.5 as it belongs to 20 °C by definition. With the code
  // IndivInput the opening's own two values must survive.
  const Case cases[] = {
      {"20 °C", "WinExtVe11", 1, 1.5f, 1.5f, 1.2f},
      {"15 °C corrects U,rq and U,rec", "WinExtVe11", 2, 1.5f, 2.2f, 1.75f},
      {"own requirement: U,N,20 only", "IndivInput", 1, 1.5f, 9, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::TempDir dir;
    // The new builder starts empty, so both zones have to be added again. Its folder goes at the
    // end of the pass, which is why the results are read inside the loop.
    builder = testsupport::TaskBuilder(dir.path(), "Dum");
    builder.add<rec::ZoneRecordLayout>().set_f32("Tim", 20);
    builder.add<rec::ZoneRecordLayout>().set_f32("Tim", 15);
    OpeningInWall("Okno", c.zone);
    // A second opening behind the first, given no type name here; the checks read record 1 alone.
    auto& o = builder.add_to_zone<rec::TransparentRecordLayout>(c.zone, {});
    (void)o;
    auto type = Type("Okno");
    type.set_text("TypeCode", c.code);
    // The opening's old requirement values.
    builder.write();
    // The old values are put straight into the written file. 9 equals no value the type could
    // give, so a 9 found afterwards proves that the field was left alone.
    auto file = rec::RecordFile::open(rec::zone_file_path(builder.base(), 'O', c.zone),
                                      rec::TransparentRecordLayout::kLength, rec::RecordFile::Mode::ReadWrite);
    auto first = *file->read_record<rec::TransparentRecordLayout>(1);
    first.set_f32("RequiredU20", 9), first.set_f32("RequiredUSpecific", 9), first.set_f32("RecommendedU", 9);
    ASSERT_TRUE(file->write_record(1, first));
    // The call below gets an empty question. That works because the wall keeps about 6.36 m², so
    // no net area is clamped and nothing is asked.
    bool unreadable = false;
    const std::vector<rec::WindowTypeRecord> types{type};
    (void)PropagateWindowTypes(builder.base(), types, pages::ZoneTemperaturesOf(builder.base(), unreadable), {});
    const auto after = Opening(c.zone);
    EXPECT_FLOAT_EQ(after.f32("RequiredU20"), c.un);
    EXPECT_FLOAT_EQ(after.f32("RequiredUSpecific"), c.urq);
    EXPECT_FLOAT_EQ(after.f32("RecommendedU"), c.urc);
  }
}

// The opening's slope follows the type's only beyond 0.01 degrees, and with it the sky view factor;
// the type's renovation status 1, 2, 3, 4 gives the change code 1, 0, 2, 3 and status 0 leaves it.
TEST_F(WindowPropagationTest, SlopeToleranceAndRenovationCode) {
  struct Case {
    const char* what;
    float openingSlope, typeSlope;
    float status;
    float slope, skyView;  // afterwards (the opening starts from the view factor 0.25)
    int changeKind;        // afterwards (the opening starts from 5)
  };
  // The view factor is (1 + cos slope) / 2 with pi taken as 3.1415, giving about 0.500023 for a
  // wall. The float comparison is tight enough to tell this from 0.5, so the expectation has to
  // use the same rounded pi.
  const float atWall = static_cast<float>((1 + std::cos(90 * 3.1415 / 180)) * 0.5);
  // The starting 0.25 fits neither a wall (about 0.5) nor a flat roof (1), so it shows whether the
  // factor was recalculated. In the last two rows the slopes agree and it must stay, although the
  // change code is rewritten.
  const Case cases[] = {
      {"0.005 apart: kept", 90.005f, 90, 0, 90.005f, 0.25f, 5},
      {"0.02 apart at a wall", 89.98f, 90, 1, 90, atWall, 1},
      {"0.02 apart on a flat roof", 0.02f, 0, 3, 0, 1, 2},
      {"status 4", 90, 90, 4, 90, 0.25f, 3},
      {"status 2", 90, 90, 2, 90, 0.25f, 0},
  };
  EXPECT_GT(atWall, 0.5f);  // the rounded pi leaves the wall slightly more sky than half
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::TempDir dir;
    builder = testsupport::TaskBuilder(dir.path(), "Dum");
    builder.add<rec::ZoneRecordLayout>().set_f32("Tim", 20);
    OpeningInWall("Okno");
    auto type = Type("Okno");
    type.set_f32("Slope", c.typeSlope), type.set_f32("RenovationStatus", c.status);
    builder.write();
    auto file = rec::RecordFile::open(rec::zone_file_path(builder.base(), 'O', 1),
                                      rec::TransparentRecordLayout::kLength, rec::RecordFile::Mode::ReadWrite);
    auto first = *file->read_record<rec::TransparentRecordLayout>(1);
    first.set_f32("Slope", c.openingSlope), first.set_f32("SkyViewFactor", 0.25f), first.set_i16("ChangeKind", 5);
    ASSERT_TRUE(file->write_record(1, first));
    bool unreadable = false;
    const std::vector<rec::WindowTypeRecord> types{type};
    (void)PropagateWindowTypes(builder.base(), types, pages::ZoneTemperaturesOf(builder.base(), unreadable), {});
    const auto after = Opening();
    EXPECT_FLOAT_EQ(after.f32("Slope"), c.slope);
    EXPECT_FLOAT_EQ(after.f32("SkyViewFactor"), c.skyView);
    EXPECT_EQ(after.i16("ChangeKind"), c.changeKind);
  }
}

TEST_F(WindowPropagationTest, UnheatedSpacesAndInterfacesByTheirMarkers) {
  auto& z = builder.add_to_zone<rec::UnheatedSpaceRecordLayout>(1);
  z.set_text("GlazedName_i", "Okno", 0);
  z.set_text("GlazedName_i", "° Okno", 1);  // a curtain wall of the same name
  z.set_text("GlazedName_e", "Okno", 0);
  z.set_text("ApproxTypeName", "¨ okno");
  // A starting value for the curtain wall in item 1, so that the check can tell an untouched field
  // from one set to the type's 1.26.
  z.set_f32("GlazedU_i", 5, 1);
  auto& link = builder.add<rec::ZoneLinkRecordLayout>(rec::new_zone_link_record());
  // Zone indices count from 0 here, so 0 and 1 mean the zones numbered 1 and 2, at 20 and 15 °C.
  link.set_i16("FirstZoneIndex", 0), link.set_i16("SecondZoneIndex", 1);
  link.set_text("ConstructionName", "¨ Okno", 0);
  link.set_text("ConstructionName", "Okno", 1);  // a construction type of that name
  const auto r = Run({Type("Okno")});
  ASSERT_FALSE(r.refused);
  const auto u = Read<rec::UnheatedSpaceRecordLayout>(rec::zone_file_path(builder.base(), 'Z', 1));
  EXPECT_FLOAT_EQ(u.f32("GlazedU_i", 0), 1.26f);
  EXPECT_FLOAT_EQ(u.f32("GlazedU_i", 1), 5);
  // The area of one window, 1.23 x 1.48 = 1.8204 m².
  EXPECT_NEAR(u.f32("GlazedA_i", 0), 1.23 * 1.48, 1e-5);
  EXPECT_FLOAT_EQ(u.f32("GlazedU_e", 0), 1.26f);
  EXPECT_FLOAT_EQ(u.f32("GlazedSolarG_e", 0), 0.6f);
  EXPECT_FLOAT_EQ(u.f32("ApproxU"), 1.26f);
  const auto l = Read<rec::ZoneLinkRecordLayout>(rec::task_file_path(builder.base(), "DT3"));
  EXPECT_FLOAT_EQ(l.f32("ConstructionU", 0), 1.26f);
  // In an interface the plain name does not refer to a window type, so the second construction
  // keeps its 0.
  EXPECT_FLOAT_EQ(l.f32("ConstructionU", 1), 0);
  // Zones at 20 and 15 °C: the interface is corrected for the higher, i.e. not at all.
  EXPECT_FLOAT_EQ(l.f32("URequired", 0), 1.5f);
  // Had the 15 °C zone decided, the required and recommended values would be 2.2 and 1.75, as in
  // the requirement table.
  EXPECT_FLOAT_EQ(l.f32("URecommended", 0), 1.2f);
  EXPECT_FLOAT_EQ(l.f32("UN20", 0), 1.5f);  // the type's requirement, not the recommendation
}

// The three blocks share one task and depend on their order: each starts from the files the
// previous one left.
TEST_F(WindowPropagationTest, WhereTheClosingStops) {
  {
    SCOPED_TRACE("a used type without U");
    OpeningInWall("Okno");
    const auto r = Run({Type("Okno", 0)});
    EXPECT_TRUE(r.refused);
    EXPECT_EQ(r.refusedType, "OKNO");
    EXPECT_FLOAT_EQ(Opening().f32("UValue"), 0);
  }
  {
    SCOPED_TRACE("openings beyond their wall, cancelled");
    auto big = Type("Okno");
    // Two pieces of 3 x 2 m take 12 m² from a wall of 10 m², so the net area would be -2 and is
    // clamped to 0 after the question.
    big.set_f32("Width", 3), big.set_f32("Height", 2);
    const auto r = Run({big}, false);
    EXPECT_TRUE(r.cancelled);
    // Exactly one entry, because the refused run above stopped before it came to any question.
    ASSERT_EQ(asked, std::vector{NegativeAreaHost::Exterior});
    EXPECT_FLOAT_EQ(Opening().f32("Width"), 3);  // written before the question stays written
    // The clamped 0 is written only after the question is answered with true, so cancelling leaves
    // the wall's old area.
    EXPECT_FLOAT_EQ(Wall().f32("NetSurface"), 10);
    EXPECT_FALSE(Run({big}, true).cancelled);
    EXPECT_FLOAT_EQ(Wall().f32("NetSurface"), 0);
  }
  {
    SCOPED_TRACE("a type without size keeps the openings' size");
    auto direct = Type("Okno");
    // The openings are 3 m wide from the block before; a type with zero width and height must not
    // overwrite that.
    direct.set_i16("UInputMode", 2), direct.set_f32("Width", 0), direct.set_f32("Height", 0);
    (void)Run({direct});
    EXPECT_FLOAT_EQ(Opening().f32("Width"), 3);
    EXPECT_EQ(Opening().i16("UComputedFromParts"), 0);
  }
}

// An unheated space stopped by a faulty type or a cancelled area keeps what was taken over before.
TEST_F(WindowPropagationTest, UnheatedSpaceKeepsWhatCameBeforeTheStop) {
  auto& z = builder.add_to_zone<rec::UnheatedSpaceRecordLayout>(2);
  // Item 0 names a good type and item 1 the one that will be faulty, so the stop comes after item
  // 0 has been taken over.
  z.set_text("GlazedName_i", "Okno", 0), z.set_text("GlazedName_i", "Vadne", 1);
  z.set_i16("GlazedInUse_i", 1, 0), z.set_f32("GlazedCount_i", 1, 0);
  z.set_i16("OpaqueEntryMode_i", 1, 0), z.set_f32("OpaqueWidth_i", 2, 0), z.set_f32("OpaqueHeight_i", 2, 0);
  z.set_f32("OpaqueA_i", 4, 0);
  // The ten window slots of opaque item 0 lie ten apart, at 0, 10, up to 90. Glazed items count
  // from 0, so 0 is a real reference and an empty slot needs -1.
  for (std::size_t k = 0; k < 10; ++k) z.set_i16("OpaqueWindows_i", k == 0 ? 0 : -1, 10 * k);  // holds item 0
  const auto unheated = [&] { return Read<rec::UnheatedSpaceRecordLayout>(rec::zone_file_path(builder.base(), 'Z', 2)); };
  auto big = Type("Okno");
  big.set_f32("Width", 3), big.set_f32("Height", 2);
  EXPECT_TRUE(Run({big, Type("Vadne", 0)}).refused);
  EXPECT_FLOAT_EQ(unheated().f32("GlazedU_i", 0), 1.26f);
  EXPECT_FLOAT_EQ(unheated().f32("GlazedA_i", 0), 6);
  // Emptied so that asked.back() below can only come from the next run.
  asked.clear();
  // Both types are now valid, so the run gets as far as the areas: one window of 6 m² in an opaque
  // part of 2 x 2 = 4 m² gives -2, and the question follows.
  EXPECT_TRUE(Run({big, Type("Vadne")}, false).cancelled);
  ASSERT_EQ(asked.back(), NegativeAreaHost::UnheatedSpace);
  EXPECT_FLOAT_EQ(unheated().f32("GlazedU_i", 1), 1.26f);  // taken over before the question
  EXPECT_FLOAT_EQ(unheated().f32("OpaqueA_i", 0), 4);      // the area cut to 0 is not written
}

TEST(WindowTypeRequirement, OwnUN20ScalesTheTabulatedValues) {
  auto t = Type("Okno");
  // The tabulated pair is 1.5 and 1.2. An own U,N,20 of 1.2 is 0.8 of 1.5, so the required value
  // becomes 1.2 and the recommended one 0.96.
  t.set_f32("UN20", 1.2f);
  const auto q = WindowTypeRequirement(t, 20);
  EXPECT_FLOAT_EQ(q.un, 1.2f);
  EXPECT_FLOAT_EQ(q.urq, 1.2f);
  EXPECT_NEAR(q.urc, 0.96f, 1e-6);
  // For a temperature of -100 no requirement is worked out and the result keeps the -100 that
  // WindowRequirement starts with.
  EXPECT_EQ(WindowTypeRequirement(t, -100).urq, -100);
}

}  // namespace
}  // namespace windowtypes
