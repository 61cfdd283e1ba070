// Tests of the monthly element losses written into the element files: per file, the loss field of the
// element's record grows by the hand-computed losses of the months with a heating need, and no other
// byte of the file changes; another variant changes nothing.
#include "calc/hourly/element_monthly_losses.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include <gtest/gtest.h>

#include "calc/zones/element_test_fixture.h"
#include "common/records/curtain_wall_record.h"
#include "common/records/floor_record.h"
#include "common/records/opaque_record.h"
#include "common/records/transparent_record.h"
#include "common/records/unheated_space_record.h"

namespace calc {
namespace {

namespace rec = common::records;

std::string Bytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

float SingleAt(const std::string& bytes, std::size_t offset) {
  float v = 0;
  std::memcpy(&v, bytes.data() + offset, sizeof v);
  return v;
}

// Zone at 20 degC with a heating need in January and December only; outdoors -2 degC in January, 0
// otherwise. Loss per W/K of a month against the month's external temperature:
//   January 31 * (20 + 2) * 24 / 1000 = 16.368 kWh, December 31 * 20 * 24 / 1000 = 14.88 kWh.
constexpr double kJanuary = 16.368, kDecember = 14.88;
constexpr double kPerWK = kJanuary + kDecember;  // 31.248 kWh per W/K
// Ground contact against the day-weighted annual mean -2 * 31 / 365:
const double kGroundPerWK = 2 * 31 * (20 + 62.0 / 365) * 24 / 1000;

class ElementMonthlyLossesTest : public ElementBuilderTest {
 protected:
  void SetUp() override {
    for (std::size_t m = 0; m < 12; ++m) builder.task().set_f32("Te", m == 0 ? -2.0f : 0.0f, m);
    builder.add_to_zone<rec::OpaqueRecordLayout>(1, Opaque(7.0f));  // record 1: no element
    builder.add_to_zone<rec::OpaqueRecordLayout>(1, Opaque(10.0f));
    auto& window = builder.add_to_zone<rec::TransparentRecordLayout>(1);
    window.set_i16("IncludeInCalculation", 1);
    window.set_f32("UValue", 1.2f);
    window.set_f32("HeatTransferCoefficient", 4.0f);
    auto& curtain = builder.add_to_zone<rec::CurtainWallRecordLayout>(1);
    curtain.set_i16("Included", 1);
    curtain.set_f32("SectionU", 1.0f);
    curtain.set_f32("HdOpaque", 2.0f);
    curtain.set_f32("HdTransparent", 3.0f);
    auto& ground = builder.add_to_zone<rec::FloorRecordLayout>(1);
    ground.set_i16("Included", 1);
    ground.set_f32("FloorArea", 50.0f);
    ground.set_i16("FloorType", 2);  // heated basement: floor and wall
    for (std::size_t m = 0; m < 12; ++m) {
      ground.set_f32("HFloorMonthly", 2.0f, m);
      ground.set_f32("HWallMonthly", 1.0f, m);
    }
    auto detailed = rec::new_unheated_space_record();
    detailed.set_f32("SpaceInUse", 1.0f);
    detailed.set_i16("CalcMethod", 1);
    detailed.set_f32("AirVolume", 30.0f);
    detailed.set_f32("OpaqueH_i", 5.0f, 1);
    builder.add_to_zone<rec::UnheatedSpaceRecordLayout>(1, detailed);
    auto fixed = rec::new_unheated_space_record();
    fixed.set_f32("SpaceInUse", 1.0f);
    fixed.set_f32("ApproxFactorB", 100005.0f);  // a space kept at 5 degC
    fixed.set_f32("ApproxA", 10.0f);
    fixed.set_f32("ApproxU", 0.5f);
    builder.add_to_zone<rec::UnheatedSpaceRecordLayout>(1, fixed);
    Run(1);
    rc->task.Record = builder.task();
    Zone& z = rc->Zones.At(1);
    z.Vytapeni = true;
    for (std::size_t m = 0; m <= 12; ++m) z.vyt_Ti[m] = 20.0f;
    z.Qh[1] = 100.0f;
    z.Qh[12] = 80.0f;
    AddOpaque(z, "FB3", 2);
    AddOpaque(z, " FB5", 1, 1);  // the basement's floor and wall: one record, its losses added once
    AddOpaque(z, "FB5", 1, 2);
    AddOpaque(z, "FB29", 1);
    AddOpaque(z, "FB6", 1, 2);
    AddWindow(z, "FB4", 1);
    AddWindow(z, "FB29", 1);
    AddWindow(z, "FB6", 2);
  }
  static rec::OpaqueRecord Opaque(float h) {
    rec::OpaqueRecord r;
    r.set_i16("IncludeInCalculation", 1);
    r.set_f32("UValue", 0.3f);
    r.set_f32("HeatTransferCoefficient", h);
    r.set_f32("Reserved1", 1.0f);  // what an earlier call left
    return r;
  }
  static void AddOpaque(Zone& z, const char* code, int record, int position = 0) {
    OpaqueConstruction& e = z.NK[static_cast<std::size_t>(z.PocetNK++)];
    e.FBx = code;
    e.cForm = record;
    e.cKce = static_cast<uint8_t>(position);
  }
  static void AddWindow(Zone& z, const char* code, int record) {
    TransparentConstruction& w = z.PK[static_cast<std::size_t>(z.PocetPK++)];
    w.FBx = code;
    w.cForm = record;
  }
  std::filesystem::path File(char letter) const { return builder.base().string() + letter + "01"; }
};

TEST_F(ElementMonthlyLossesTest, AddsTheHeatingMonthsIntoTheLossFieldAndChangesNothingElse) {
  struct Change {
    char file;
    std::size_t offset;
    double expected;
  };
  const std::size_t s = 3676, z = 23754;  // record lengths of the S and Z files
  const Change changes[] = {
      {'S', s + 988, 1.0 + 10 * kPerWK},           // record 2, H 10 W/K, on top of what was there
      {'O', 848, 4 * kPerWK},                      // H 4 W/K
      {'C', 1002, (2 + 3) * kPerWK},               // opaque and glazed part into one field
      {'P', 1310, 2 * kGroundPerWK},               // floor, monthly H 2 W/K
      {'P', 1314, 1 * kGroundPerWK},               // basement wall (method 2), monthly H 1 W/K
      {'Z', 19554 + 4, 5 * kPerWK},                // detailed space, construction 2, H 5 W/K
      {'Z', z + 19634, 2 * 31 * 15 * 5 * 0.024},   // space at 5 degC, H = 10 * 0.5: 111.6 kWh
  };
  std::map<char, std::string> before;
  for (const Change& c : changes) before[c.file] = Bytes(File(c.file));

  WriteElementHeatLosses(*rc, 1, 1);

  for (auto& [letter, old_bytes] : before) {
    SCOPED_TRACE(letter);
    std::string now = Bytes(File(letter));
    ASSERT_EQ(now.size(), old_bytes.size());
    for (const Change& c : changes) {
      if (c.file != letter) continue;
      EXPECT_NEAR(SingleAt(now, c.offset), c.expected, 1e-3 * c.expected) << c.offset;
      std::memcpy(now.data() + c.offset, old_bytes.data() + c.offset, 4);  // the expected change undone
    }
    EXPECT_EQ(now, old_bytes);  // no other byte moved
  }
}

TEST_F(ElementMonthlyLossesTest, OtherVariantsLeaveTheFilesAlone) {
  const std::string before = Bytes(File('S'));
  WriteElementHeatLosses(*rc, 2, 1);
  EXPECT_EQ(Bytes(File('S')), before);
}

TEST(MonthHeatLoss, FebruaryCountsTwentyEightDays) {
  EXPECT_NEAR(MonthHeatLoss(2, 20.0f, 0.0f, 1.0f), 28 * 20 * 24 / 1000.0, 1e-9);  // 13.44 kWh
}

}  // namespace
}  // namespace calc
