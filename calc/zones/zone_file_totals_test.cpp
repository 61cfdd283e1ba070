// Tests of the per-zone file totals (collectors, photovoltaics), the sub-zone presence test and the
// list of unheated spaces.
#include <fstream>

#include <gtest/gtest.h>

#include "calc/run/fatal_error.h"
#include "calc/run/input_data_message.h"
#include "calc/run/recording_progress_view.h"
#include "calc/zones/zone_file_totals.h"
#include "common/records/collector_system_record.h"
#include "common/records/pv_system_record.h"
#include "common/records/sub_zone_record.h"
#include "common/records/unheated_space_record.h"
#include "testsupport/task_builder.h"
#include "testsupport/temp_dir.h"

namespace calc {
namespace {

using namespace common::records;

class ZoneFileTotals : public ::testing::Test {
 protected:
  // Declared before `builder`, whose initialiser calls `dir.path()`: members are built in
  // declaration order, so swapping the two would read an unbuilt directory.
  testsupport::TempDir dir;
  testsupport::TaskBuilder builder{dir.path(), "Dum"};
  // The zone file suffix is appended straight to this path, with no separator, as the damaged-file
  // test does with "K01".
  std::string prefix() const { return builder.base().string(); }

  // A PV system with every value the no-data test asks for.
  void AddPv(int zone, int16_t count, float area, float efficiency) {
    // Each call adds one more record to the zone's file, so two calls for one zone give two
    // systems to sum. The tests call `builder.write()` before reading any totals.
    auto& r = builder.add_to_zone<PvSystemRecordLayout>(zone);
    r.set_i16("PanelCount", count);
    r.set_f32("PanelSurface", area);
    r.set_f32("PanelEfficiency", efficiency);
    // From here on the values enter no expected total; they only keep the record from counting as
    // "no data", which would turn the sums into zeros.
    r.set_f32("InverterEuroEfficiency", 96.0f);
    r.set_f32("NominalOperatingTemperature", 45.0f);
    r.set_f32("InverterMaxEfficiency", 97.0f);
    r.set_f32("AngularLossFactor", 0.95f);
    r.set_f32("PowerTemperatureCoefficient", -0.4f);
  }
  void AddCollector(int zone, int16_t count, float area) {
    auto& r = builder.add_to_zone<CollectorSystemRecordLayout>(zone);
    r.set_i16("CollectorCount", count);
    r.set_f32("CollectorAperture", area);
    // As with the PV record, these three only make the record usable; count and aperture alone
    // give the totals.
    r.set_f32("MeanFluidTemperature", 50.0f);
    r.set_f32("Eta0", 0.8f);
    r.set_f32("LossCoefficientA1", 3.5f);
  }
};

TEST_F(ZoneFileTotals, CollectorAndPvSums) {
  AddCollector(3, 4, 2.5f);   // 10 m2
  AddCollector(3, 2, 2.0f);   // 4 m2
  AddPv(1, 10, 1.6f, 20.0f);  // 16 m2 at 20 %
  AddPv(1, 5, 1.6f, 17.0f);   // 8 m2 at 17 %
  builder.write();
  EXPECT_FLOAT_EQ(TotalCollectorSurface(prefix(), 3), 14.0f);
  EXPECT_EQ(TotalCollectorCount(prefix(), 3), 6);
  EXPECT_EQ(TotalPVCount(prefix(), 1), 15);
  EXPECT_FLOAT_EQ(TotalPVSurface(prefix(), 1), 24.0f);
  // (16 x 20 + 8 x 17) / 24 = 456 / 24 = 19
  EXPECT_FLOAT_EQ(PVSurfaceWeightedValue(prefix(), 1), 19.0f);
}

TEST_F(ZoneFileTotals, FilesWithoutUsableDataGiveZero) {
  // Zone 1 gets no record at all. Zone 2 has a count of 4 but no area, and the count must still
  // come out as 0, not 4: the no-data test comes before the summing.
  builder.add_to_zone<PvSystemRecordLayout>(2).set_i16("PanelCount", 4);  // area 0: no data
  builder.add_to_zone<CollectorSystemRecordLayout>(2).set_i16("CollectorCount", 4);
  builder.write();
  for (int zone : {1, 2}) {
    EXPECT_EQ(PVSurfaceWeightedValue(prefix(), zone), 0.0f);
    EXPECT_EQ(TotalPVCount(prefix(), zone), 0);
    EXPECT_EQ(TotalPVSurface(prefix(), zone), 0.0f);
    EXPECT_EQ(TotalCollectorSurface(prefix(), zone), 0.0f);
    EXPECT_EQ(TotalCollectorCount(prefix(), zone), 0);
  }
}

TEST_F(ZoneFileTotals, DamagedFileStopsWithTheInputDataMessage) {
  builder.write();
  // The temporary stream closes at the end of this statement, so the bytes are on disk before the
  // reader opens the file.
  std::ofstream(prefix() + "K01", std::ios::binary) << std::string(100, 'x');  // not a whole record
  try {
    (void)TotalCollectorSurface(prefix(), 1);
    // Without this line a call that returns normally would let the test pass.
    ADD_FAILURE() << "no stop";
  } catch (const FatalError& e) {
    EXPECT_STREQ(e.what(), kInputDataMessage);
  }
}

TEST_F(ZoneFileTotals, SubzoneCountsWhenInUseWithVolumeAndAreas) {
  struct Case { int16_t include; uint8_t profile; int16_t underpressure; float volume; bool counts; };
  const Case cases[] = {
      {1, 0, 0, 100.0f, true},   // standard profile
      {1, 1, 0, 100.0f, false},  // own profile without the underpressure intake
      {1, 1, 1, 100.0f, true},   // own profile with it
      {0, 0, 0, 100.0f, false},  // not in use
      {1, 0, 0, 0.0f, false},    // no air volume
  };
  for (const Case& c : cases) {
    // A fresh directory and builder for each case: in the fixture's shared builder the first
    // case's counting sub-zone would stay in the file and turn the later false cases true.
    testsupport::TempDir d;
    testsupport::TaskBuilder b{d.path(), "Dum"};
    auto& r = b.add_to_zone<SubZoneRecordLayout>(1);
    r.set_i16("IncludeInCalculation", c.include);
    r.set_u8("ProfileKind", c.profile);
    r.set_i16("UnderpressureInfiltration", c.underpressure);
    r.set_f32("AirVolume", c.volume);
    r.set_f32("ReferenceFloorSpace", 50.0f);
    r.set_f32("InternalFloorSpace", 45.0f);
    b.write();
    UiThread ui;
    RecordingProgressView view;
    RunTiming timing;
    Reporter report(ui, view, timing, b.base().string());
    // The profile is printed through int() because a uint8_t would be streamed as a character.
    EXPECT_EQ(HasSubzoneData(report, b.base().string(), 1, 1), c.counts)
        << c.include << " " << int(c.profile) << " " << c.underpressure << " " << c.volume;
    EXPECT_FALSE(HasSubzoneData(report, b.base().string(), 2, 2));  // no D file
  }
}

TEST_F(ZoneFileTotals, TableFlagsOfAnUnheatedSpaceRecord) {
  UnheatedSpaceRecord r;
  EXPECT_FALSE(AnyUnheatedSpaceFlag(r));
  EXPECT_FALSE(AnyUnheatedSpaceFlag2(r));
  // The arguments are value, then row index. Row 9 is set while the rows before it stay empty, so
  // a scan that stopped at the first unused row would fail here.
  r.set_i16("GlazedInUse_e", 1, 9);
  r.set_i16("BridgeInUse_i", 2, 0);  // only 1 means in use
  EXPECT_TRUE(AnyUnheatedSpaceFlag(r));
  EXPECT_FALSE(AnyUnheatedSpaceFlag2(r));
  r.set_i16("BridgeInUse_e", 1, 4);
  EXPECT_TRUE(AnyUnheatedSpaceFlag2(r));
}

TEST_F(ZoneFileTotals, UnheatedSpacesListedOnceByFoldedName) {
  const auto add = [&](int zone, const char* name, float in_use, bool detailed = true) {
    auto& r = builder.add_to_zone<UnheatedSpaceRecordLayout>(zone);
    r.set_text("SpaceName", name);
    r.set_f32("SpaceInUse", in_use);
    if (detailed) {
      r.set_i16("CalcMethod", 1);
      r.set_i16("OpaqueInUse_i", 1, 0);
      r.set_f32("OpaqueA_i", 10.0f, 0);
      r.set_f32("OpaqueU_i", 0.3f, 0);
    } else {  // a wall to the space with its factor b, entered approximately
      // Records entered this way must stay out of the list even when in use, which is why neither
      // spelling of "Dílna" is expected.
      r.set_i16("CalcMethod", 0);
      r.set_f32("ApproxA", 8.0f);
      r.set_f32("ApproxU", 0.4f);
      r.set_f32("ApproxFactorB", 0.6f);
    }
  };
  add(1, "", 1.0f);        // record 1: unnamed
  add(1, "Sklep", 1.0f);
  // The number in the made-up name is the record's position in the zone's file, not a count of
  // unnamed spaces: this second unnamed one is called "prostor 3".
  add(1, "", 1.4f);        // record 3: unnamed, 1.4 rounds to 1
  add(1, "Garáž", 0.5f);   // 0.5 rounds to 0
  add(1, "Dílna", 1.0f, false);
  // Trimmed and folded, this equals "Sklep" of zone 1, so it is dropped and the first spelling
  // stays.
  add(2, " SKLEP ", 1.0f);
  add(2, "Půda", 1.0f);
  // "Půda" folds to "PůDA", which still differs from "PŮDA" in its second letter, so both are
  // listed.
  add(2, "PŮDA", 1.0f);    // only a..z are folded
  add(2, "dílna", 1.0f, false);
  add(2, "Garáž", 1.0f, false);
  add(3, "Kotelna", 1.0f); // zone 3 not included
  builder.write();
  ZoneArray zones;
  zones.At(1).Zahrnout = true;
  zones.At(2).Zahrnout = true;
  // The call below passes a zone count of 3, so only this flag keeps "Kotelna" out.
  zones.At(3).Zahrnout = false;
  const std::vector<std::string> expected = {"Nevytápěný prostor 1 u zóny Z1", "Sklep",
                                             "Nevytápěný prostor 3 u zóny Z1", "Půda", "PŮDA"};
  // Comparing vectors also checks the order: by zone, then by record within the zone.
  EXPECT_EQ(CollectUnheatedSpaces(prefix(), zones, 3), expected);
}

}  // namespace
}  // namespace calc
