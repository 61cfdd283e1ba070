// The required U of a zone's constructions following its design temperature.
#include "main/pages/zone/zone_requirements.h"

#include <gtest/gtest.h>

#include <string>

#include "common/records/curtain_wall_record.h"
#include "common/records/opaque_record.h"
#include "common/records/transparent_record.h"
#include "common/records/window_type_record.h"
#include "common/records/zone_link_record.h"
#include "common/records/zone_record.h"
#include "common/requirement_types.h"
#include "main/pages/zone/zone_page_fixture.h"
#include "main/pages/zone/zone_subzone_rebuild.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace pages::zone {
namespace {

using common::records::CurtainWallRecord;
using common::records::OpaqueRecord;
using common::records::ZoneLinkRecord;
using testing::ReadBytes;
using testing::WriteBytes;

template <class R>
void WriteRecords(const std::string& path, const std::vector<R>& records) {
  std::vector<char> bytes;
  for (const R& r : records) bytes.insert(bytes.end(), r.bytes().begin(), r.bytes().end());
  WriteBytes(path, bytes);
}

template <class R>
R ReadRecord(const std::string& path, std::size_t n) {
  const auto bytes = ReadBytes(path);
  return R::from_bytes(std::span<const char>(bytes).subspan((n - 1) * R::kLength, R::kLength));
}

OpaqueRecord Wall(const char* name, const char* code) {
  OpaqueRecord r;
  r.set_text("TypeName", name);
  r.set_text("RequirementCode", code);
  r.set_f32("RequiredURq", 9);
  r.set_f32("RecommendedURec", 9);
  return r;
}

class RequirementsTest : public testsupport::HeadlessTest {
 protected:
  void Update(float theta, float other = -100.0f) {
    UpdateConstructionRequirements(host, base, 1, theta, [other](int) { return other; });
  }
  testsupport::TempDir tmp;
  std::string base = (tmp.path() / "Dum.").string();
};

TEST_F(RequirementsTest, OpaqueConstructionsFollowTheTemperatureAndCodesWithoutRequirementStay) {
  WriteRecords<OpaqueRecord>(base + "S01", {Wall("Stěna", "WallExtH11"), Wall("Vlastní", "IndivInput"),
                                            Wall("Nová", "WallExtH22"), Wall("", "WallExtH11")});
  struct Step {
    float theta, required, recommended;
  };
  const Step steps[] = {{20, 0.30f, 0.25f}, {15, 0.45f, 0.36f}, {5, 0.45f, 0.36f} /* 5 °C: nothing */, {20, 0.30f, 0.25f}};
  for (const Step& s : steps) {
    Update(s.theta);
    const auto wall = ReadRecord<OpaqueRecord>(base + "S01", 1);
    EXPECT_FLOAT_EQ(wall.f32("RequiredURq"), s.required) << s.theta;
    EXPECT_FLOAT_EQ(wall.f32("RecommendedURec"), s.recommended) << s.theta;
    for (std::size_t n = 2; n <= 4; ++n)  // own input, a 2022 code, an unused element
      EXPECT_FLOAT_EQ(ReadRecord<OpaqueRecord>(base + "S01", n).f32("RequiredURq"), 9.0f) << n;
  }
}

TEST_F(RequirementsTest, ACurtainWallTakesItsGlazedFractionFromItsAreas) {
  CurtainWallRecord wall;
  wall.set_text("TypeName", "LOP");
  wall.set_text("RequirementCode", "CurtainW11");
  wall.set_f32("SectionTransparentArea", 3);
  wall.set_f32("SectionOpaqueArea", 1);
  WriteRecords<CurtainWallRecord>(base + "C01", {wall});
  Update(20);
  common::RequiredU expected;
  ASSERT_TRUE(common::GetRequiredU2011("CurtainW11", 0.75, expected));
  EXPECT_FLOAT_EQ(ReadRecord<CurtainWallRecord>(base + "C01", 1).f32("RequiredU"), expected.un);
}

TEST_F(RequirementsTest, AnInterfaceIsEvaluatedAtTheWarmerOfItsZones) {
  ZoneLinkRecord link;
  link.set_i16("FirstZoneIndex", 1);   // zone 2
  link.set_i16("SecondZoneIndex", 0);  // zone 1, the one on screen
  link.set_text("ConstructionName", "Příčka", 0);
  link.set_text("RequirementCode", "WallExtH11", 0);
  ZoneLinkRecord foreign = link;
  foreign.set_i16("SecondZoneIndex", 2);  // zones 2 and 3: not this zone's
  WriteRecords<ZoneLinkRecord>(base + "DT3", {link, foreign});
  Update(15, 20);  // the other zone is warmer
  auto r = ReadRecord<ZoneLinkRecord>(base + "DT3", 1);
  EXPECT_FLOAT_EQ(r.f32("URequired", 0), 0.30f);
  EXPECT_FLOAT_EQ(r.f32("URecommended", 0), 0.25f);
  EXPECT_FLOAT_EQ(r.f32("UN20", 0), 0.25f);
  Update(15);  // the other zone has no temperature: the zone's own
  EXPECT_FLOAT_EQ(ReadRecord<ZoneLinkRecord>(base + "DT3", 1).f32("URequired", 0), 0.45f);
  EXPECT_FLOAT_EQ(ReadRecord<ZoneLinkRecord>(base + "DT3", 2).f32("URequired", 0), 0.0f);
}

// The rebuild from the sub-zones reads the other zone's temperature from DT2: no file, a damaged one
// (the format warning) or a zone beyond its records give none, so the zone's own temperature holds.
TEST_F(RequirementsTest, TheRebuildTakesTheOtherZonesTemperatureFromTheZoneFile) {
  ZoneLinkRecord link;
  link.set_i16("FirstZoneIndex", 0);
  link.set_i16("SecondZoneIndex", 1);
  link.set_text("ConstructionName", "Příčka", 0);
  link.set_text("RequirementCode", "WallExtH11", 0);
  WriteRecords<ZoneLinkRecord>(base + "DT3", {link});
  const auto update = ZoneRequirementUpdate(host, base);
  const auto required = [this] { return ReadRecord<ZoneLinkRecord>(base + "DT3", 1).f32("URequired", 0); };
  update(1, 15);  // no zone file
  EXPECT_FLOAT_EQ(required(), 0.45f);
  auto zone1 = common::records::new_zone_record(), zone2 = common::records::new_zone_record();
  zone1.set_f32("Tim", 15);
  zone2.set_f32("Tim", 20);
  WriteRecords<common::records::ZoneRecord>(base + "DT2", {zone1, zone2});
  update(1, 15);
  EXPECT_FLOAT_EQ(required(), 0.30f);
  WriteRecords<common::records::ZoneRecord>(base + "DT2", {zone1});  // zone 2 has no record
  update(1, 15);
  EXPECT_FLOAT_EQ(required(), 0.45f);
  WriteBytes(base + "DT2", std::vector<char>(100, 'x'));
  host.expectMsgBox(vbf::Title("Upozornění"));
  update(1, 15);
  EXPECT_FLOAT_EQ(required(), 0.45f);
}

// The rebuild from the sub-zones derives the values as the zone page does: each interface at the
// warmer of its own two zones (a warmer zone met earlier in DT3 does not raise the later ones), an
// opening named after a window type scaled to the type's own U,N,20.
TEST_F(RequirementsTest, TheRebuildDerivesTheValuesAsTheZonePageDoes) {
  const auto link = [](int16_t other) {
    ZoneLinkRecord r;
    r.set_i16("FirstZoneIndex", 0);
    r.set_i16("SecondZoneIndex", other);
    r.set_text("ConstructionName", "Příčka", 0);
    r.set_text("RequirementCode", "WallExtH11", 0);
    return r;
  };
  auto zone1 = common::records::new_zone_record(), zone2 = zone1, zone3 = zone1;
  zone1.set_f32("Tim", 15);
  zone2.set_f32("Tim", 25);
  zone3.set_f32("Tim", 20);
  WriteRecords<common::records::ZoneRecord>(base + "DT2", {zone1, zone2, zone3});
  const auto interface = [this](std::size_t n) { return ReadRecord<ZoneLinkRecord>(base + "DT3", n).f32("URequired", 0); };
  WriteRecords<ZoneLinkRecord>(base + "DT3", {link(1), link(2)});
  ZoneRequirementUpdate(host, base)(1, 15);
  EXPECT_FLOAT_EQ(interface(2), 0.30f);  // its own zones: 20 °C
  EXPECT_LT(interface(1), 0.30f);         // 25 °C

  common::records::WindowTypeRecord type;
  type.set_text("TypeName", "Okno A");
  type.set_f32("Uw", 1.1f);
  type.set_f32("UN20", 1.2f);  // the code's 1,5 scaled by 0,8
  WriteRecords<common::records::WindowTypeRecord>(base + "DT7", {type});
  common::records::TransparentRecord opening;
  opening.set_text("WindowTypeName", "Okno A");
  opening.set_text("RequirementCode", "WinExtVe11");
  WriteRecords<common::records::TransparentRecord>(base + "O01", {opening});
  ZoneRequirementUpdate(host, base)(1, 20);
  EXPECT_FLOAT_EQ(ReadRecord<common::records::TransparentRecord>(base + "O01", 1).f32("RequiredUSpecific"), 1.2f);
}

TEST_F(RequirementsTest, MissingAndDamagedFilesArePassedOver) {
  WriteBytes(base + "S01", std::vector<char>(100, 'x'));  // not a whole record
  Update(20);
  EXPECT_EQ(ReadBytes(base + "S01"), std::vector<char>(100, 'x'));
}

}  // namespace
}  // namespace pages::zone
