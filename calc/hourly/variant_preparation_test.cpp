// Tests of the preparation of a building variant: the included zone's accumulators, sources and element
// files are cleared (the files byte for byte: only the computed fields, at their offsets), a zone left
// out keeps everything, the export records and the limits of the three buildings are reset, and a second
// call changes nothing more.
#include "calc/hourly/variant_preparation.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "calc/zones/element_test_fixture.h"
#include "common/records/opaque_record.h"

namespace calc {
namespace {

namespace rec = common::records;

std::string Bytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The S record's computed fields: two monthly arrays of solar gains and the annual heat loss.
constexpr std::size_t kSolarGains = 872, kSolarGainsReference = 924, kAnnualLoss = 988;

// An opaque construction with data whose computed fields all hold `v`.
rec::OpaqueRecord Construction(float v) {
  rec::OpaqueRecord r;
  r.set_i16("IncludeInCalculation", 1);
  r.set_f32("NetSurface", 12.0f);
  r.set_f32("UValue", 0.25f);
  for (std::size_t k = 0; k < 13; ++k) {
    r.set_f32("SolarGains", v, k);
    r.set_f32("SolarGainsReference", v + 1, k);
  }
  r.set_f32("Reserved1", v + 2);
  return r;
}

// `bytes` with the Singles at [offset, offset + 4 count) of every record set to 0.
std::string WithZeroes(std::string bytes, std::size_t offset, std::size_t count) {
  const float zero = 0.0f;
  for (std::size_t r = 0; r + rec::OpaqueRecordLayout::kLength <= bytes.size(); r += rec::OpaqueRecordLayout::kLength)
    for (std::size_t k = 0; k < count; ++k) std::memcpy(bytes.data() + r + offset + 4 * k, &zero, 4);
  return bytes;
}

void FillResults(Zone& z) {
  z.Qh.fill(5.0f);
  z.QfuelW_total.fill(6.0f);
  z.Qh_max = 7.0f;
  z.Qt_H.fill(8.0f);  // assigned afresh by the monthly balance: not cleared here
  z.tv_PocetZdroju = 2;
  for (ZdrojTV& s : z.tv_Zdroj) {
    s.QW_fuel.fill(9.0f);
    s.Podil = 50.0f;
    s.UcinnostDistribuce_IntRozvody = 90.0f;
    s.UcinnostDistribuce = 85.0f;
    s.NedostatecnyVykon = true;
  }
}

class VariantPreparationTest : public ElementBuilderTest {
 protected:
  void SetUp() override {
    for (int zone : {1, 2})
      for (float v : {1.0f, 2.0f, 3.0f}) builder.add_to_zone<rec::OpaqueRecordLayout>(zone, Construction(v));
    Run(2);
    rc->Zones.At(2).Zahrnout = false;
    for (int zone : {1, 2}) FillResults(rc->Zones.At(zone));
    rc->carriers.PvExport.Aktivni = true;
    rc->carriers.PvExport.MaxMoznyExport.fill(4.0f);
    for (int v = 1; v <= 3; ++v) rc->buildings.OfVariant(v).TotalLimit.fill(3.0f);
  }
  std::filesystem::path SFile(int zone) const {
    return builder.base().string() + "S0" + std::to_string(zone);
  }
};

TEST_F(VariantPreparationTest, ClearsTheIncludedZoneAndItsFilesOnly) {
  const std::string s1 = Bytes(SFile(1)), s2 = Bytes(SFile(2));
  ASSERT_EQ(s1.size(), 3 * rec::OpaqueRecordLayout::kLength);
  PrepareZonesForCalculation(*rc, 1);

  // Every record of the file: the two arrays and the annual loss are 0, every other byte as it was.
  EXPECT_EQ(Bytes(SFile(1)), WithZeroes(WithZeroes(WithZeroes(s1, kSolarGains, 13), kSolarGainsReference, 13),
                                        kAnnualLoss, 1));
  const Zone& z = rc->Zones.At(1);
  EXPECT_EQ(z.Qh[0] + z.Qh[12] + z.QfuelW_total[6] + z.Qh_max, 0.0f);
  EXPECT_EQ(z.Qt_H[3], 8.0f);
  for (std::size_t i = 0; i < 2; ++i) {
    const ZdrojTV& s = z.tv_Zdroj[i];
    EXPECT_EQ(s.QW_fuel[0] + s.QW_fuel[12] + s.Podil + s.UcinnostDistribuce_IntRozvody + s.UcinnostDistribuce, 0.0f);
    EXPECT_FALSE(s.NedostatecnyVykon);
  }
  // The slot beyond the zone's two sources holds no source and is not touched.
  EXPECT_EQ(z.tv_Zdroj[2].QW_fuel[5], 9.0f);
  EXPECT_EQ(z.tv_Zdroj[2].Podil, 50.0f);

  // The zone left out keeps its results and its file.
  EXPECT_EQ(Bytes(SFile(2)), s2);
  EXPECT_EQ(rc->Zones.At(2).Qh[4], 5.0f);
  EXPECT_EQ(rc->Zones.At(2).tv_Zdroj[0].Podil, 50.0f);

  EXPECT_FALSE(rc->carriers.PvExport.Aktivni);
  EXPECT_EQ(rc->carriers.PvExport.MaxMoznyExport[7], 0.0f);
  for (int v = 1; v <= 3; ++v) EXPECT_EQ(rc->buildings.OfVariant(v).TotalLimit[0], 0.0f) << v;

  // Once prepared, a second preparation leaves everything as it is.
  const std::string once = Bytes(SFile(1));
  PrepareZonesForCalculation(*rc, 1);
  EXPECT_EQ(Bytes(SFile(1)), once);
  EXPECT_EQ(rc->Zones.At(1).tv_Zdroj[2].Podil, 50.0f);
}

// The constructions' annual heat losses are the evaluated building's: a reference variant clears the
// solar-gain arrays and leaves the losses as the evaluated building's pass left them.
TEST_F(VariantPreparationTest, AReferenceVariantKeepsTheAnnualLosses) {
  const std::string s1 = Bytes(SFile(1));
  PrepareZonesForCalculation(*rc, 2);
  EXPECT_EQ(Bytes(SFile(1)), WithZeroes(WithZeroes(s1, kSolarGains, 13), kSolarGainsReference, 13));
}

// With no zone included only the export records and the buildings' limits are reset.
TEST_F(VariantPreparationTest, WithoutIncludedZonesOnlyTheBuildingStateIsReset) {
  rc->Zones.At(1).Zahrnout = false;
  const std::string s1 = Bytes(SFile(1));
  PrepareZonesForCalculation(*rc, 1);
  EXPECT_EQ(Bytes(SFile(1)), s1);
  EXPECT_EQ(rc->Zones.At(1).Qh[1], 5.0f);
  EXPECT_FALSE(rc->carriers.PvExport.Aktivni);
  EXPECT_EQ(rc->buildings.OfVariant(3).TotalLimit[12], 0.0f);
}

}  // namespace
}  // namespace calc
