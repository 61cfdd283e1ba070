// ground_transmission_test.cpp: the ground-contact file of a zone: which records are computed, summed
// and written back, and how invalid inputs end the run.
#include "calc/envelope/ground_transmission.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "common/records/record_file.h"
#include "common/records/zone_file_name.h"

namespace calc {
namespace {

using common::records::FloorRecord;
using common::records::FloorRecordLayout;
using common::records::RecordFile;

// The tests write a zone's ground file into a temporary directory, run ComputeGroundTransmission
// on it and compare the returned sums, the records read back and the messages with values worked
// by hand. zone3() supplies the conditions and its zone number matches the 3 in file(), so the
// call finds the file that write() filled. Records from reduced() have a result that is plain to
// predict, area times U times reduction factor, and the other records are placed between them to
// show what is skipped or stops the run. Records must be written before the call, because the
// results are stored back into the same file.
GroundZoneConditions zone3() {
  GroundZoneConditions z;
  z.zone = 3;
  z.vyt_Ti.fill(20.0f);
  z.chlaz_Ti.fill(26.0f);
  z.chlaz_Ti_poz = 26.0f;
  z.external = {-1.3f, 0.0f, 3.7f, 8.1f, 13.0f, 16.0f, 17.6f, 17.2f, 13.6f, 8.5f, 3.2f, 0.3f};
  return z;
}

// With area 100 the record gives H = 100 × 0.5 × 0.6 = 30 W/K, and half the area gives half of
// that.
FloorRecord reduced(float area) {
  FloorRecord r;
  r.blank_all_texts();
  r.set_i16("CalcMethod", 1);
  r.set_i16("FloorType", 2);  // ignored by the reduction-factor method
  r.set_i16("Included", 1);
  r.set_f32("UN20", 0.3f);
  r.set_f32("ReducedArea", area);
  r.set_f32("ReducedU", 0.5f);
  r.set_f32("ReductionFactor", 0.6f);
  return r;
}

class GroundFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's files.
    dir_ = std::filesystem::temp_directory_path() / ("kalorin_ground_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    base_ = dir_ / "uloha.";
  }
  // Tests within one process share the directory name, so it has to go after each test; a leftover
  // file would break the missing-file case.
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path file() const { return common::records::zone_file_path(base_, 'P', 3); }
  void write(const std::vector<FloorRecord>& records) {
    // SetUp makes only the directory, so this open has to create the file as well.
    auto f = RecordFile::open(file(), FloorRecord::kLength, RecordFile::Mode::ReadWrite);
    ASSERT_TRUE(f);
    for (const FloorRecord& r : records) ASSERT_TRUE(f->append(r.bytes()));
  }
  // Records are numbered from 1, so read(1) is the first one passed to write().
  FloorRecord read(std::size_t n) const {
    auto f = RecordFile::open(file(), FloorRecord::kLength, RecordFile::Mode::ReadOnly);
    return *f->read_record<FloorRecordLayout>(n);
  }
  std::filesystem::path dir_, base_;
};

// A missing file counts as no ground contact rather than as an error, and asking for the sums must
// not leave an empty file behind.
TEST_F(GroundFile, MissingFileGivesZerosAndCreatesNothing) {
  const GroundCoefficients g = ComputeGroundTransmission(base_, zone3(), {});
  EXPECT_EQ(g.Hg, 0.0f);
  EXPECT_EQ(g.HgM_H, Months{});
  EXPECT_FALSE(std::filesystem::exists(file()));
}

TEST_F(GroundFile, RecordsAddUpAndOnlyComputedOnesAreRewritten) {
  FloorRecord excluded = reduced(50.0f);
  excluded.set_i16("Included", 0);
  FloorRecord unknown_case = reduced(0.0f);
  // Method 0 with floor type 4 matches no calculation; the record is passed over without a message
  // and must come back unchanged.
  unknown_case.set_i16("CalcMethod", 0);
  unknown_case.set_i16("FloorType", 4);
  unknown_case.set_f32("FloorArea", 10.0f);
  write({reduced(100.0f), excluded, unknown_case, reduced(50.0f)});

  const GroundCoefficients g = ComputeGroundTransmission(base_, zone3(), {});
  EXPECT_NEAR(g.Hg, 30.0 + 15.0, 1e-4);  // 100 0.5 0.6 + 50 0.5 0.6
  // The requirement sum uses UN20 in place of U: 100 × 0.3 × 0.6 = 18 and 50 × 0.3 × 0.6 = 9.
  EXPECT_NEAR(g.SumaA_UN_b, 18.0 + 9.0, 1e-4);
  EXPECT_FLOAT_EQ(read(1).f32("HFloor"), 30.0f);
  EXPECT_EQ(read(2), excluded);
  EXPECT_EQ(read(3), unknown_case);
  EXPECT_FLOAT_EQ(read(4).f32("HFloor"), 15.0f);
  // A second call starts from zero again.
  EXPECT_NEAR(ComputeGroundTransmission(base_, zone3(), {}).Hg, 45.0, 1e-4);
}

TEST_F(GroundFile, InvalidRecordShowsEveryMessageAndEndsTheRun) {
  FloorRecord slab;
  slab.blank_all_texts();
  slab.set_i16("Included", 1);
  slab.set_f32("JunctionPsi", 0.1f);  // data, but no perimeter, thickness, lambda or area
  write({reduced(100.0f), slab, reduced(50.0f)});
  std::vector<std::string> shown;
  try {
    (void)ComputeGroundTransmission(base_, zone3(), [&](std::string_view m) { shown.emplace_back(m); });
    FAIL() << "no fatal error";
  } catch (const GroundInputRejected& e) {
    // Each message reaches the callback, and the exception carries the same list in the same
    // order.
    EXPECT_EQ(e.messages(), shown);
  }
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[0], "Chyba v exponovaném obvodu podlahy zóny č. 3.");
  EXPECT_EQ(shown[3], "Chyba v ploše podlahy zóny č. 3.");
  EXPECT_FLOAT_EQ(read(1).f32("HFloor"), 30.0f);  // written before the failing record
  EXPECT_EQ(read(3).f32("HFloor"), 0.0f);         // never reached
}

// Five bytes cannot make up a whole record, so unlike a missing file this one must throw.
TEST_F(GroundFile, DamagedFileIsFatal) {
  std::filesystem::create_directories(dir_);
  { std::ofstream(file(), std::ios::binary) << "short"; }
  EXPECT_THROW((void)ComputeGroundTransmission(base_, zone3(), {}), FatalError);
}

}  // namespace
}  // namespace calc
