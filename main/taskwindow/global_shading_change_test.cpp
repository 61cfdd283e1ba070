// The global change of movable shading over a task's files: the area bounds in single precision, the
// orientation filter, the zone and file-kind choices, a damaged file, and the same change twice.
#include "main/taskwindow/global_shading_change.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/records/curtain_wall_record.h"
#include "common/records/record_file.h"
#include "common/records/transparent_record.h"
#include "common/records/zone_file_name.h"
#include "testsupport/headless_host.h"
#include "testsupport/task_builder.h"
#include "testsupport/temp_dir.h"

namespace taskwindow {
namespace {

namespace rec = common::records;
using pages::windows::MovableShadingInputs;

rec::TransparentRecord Window(float w, float h, int orientation) {
  auto r = rec::new_transparent_record(1, true);
  r.set_f32("Width", w), r.set_f32("Height", h), r.set_i16("Orientation", static_cast<int16_t>(orientation));
  r.set_i16("WindowCount", 4);
  r.set_text("WindowTypeName", "Okno");
  return r;
}

class GlobalShadingChangeTest : public testsupport::HeadlessTest {
 protected:
  GlobalShadingChangeTest() {
    b.add_to_zone<rec::TransparentRecordLayout>(1, Window(2, 1.5f, 2));    // 3 m², south
    b.add_to_zone<rec::TransparentRecordLayout>(1, Window(1.2f, 1.5f, 8));  // just above 1.8 m², horizontal
    b.add_to_zone<rec::TransparentRecordLayout>(2, Window(2, 1.5f, 4));     // 3 m², west
    rec::CurtainWallRecord wall;
    wall.set_f32("SectionTransparentArea", 3), wall.set_i16("Orientation", 2);
    b.add_to_zone<rec::CurtainWallRecordLayout>(2, wall);
    b.write();
    blinds.device = 1, blinds.detailsKnown = 1, blinds.position = 1, blinds.control = 5;
    blinds.solarReflectance = 0.55f;
  }
  std::string base() const { return b.base().string(); }
  std::vector<rec::TransparentRecord> Windows(int zone) const {
    return *rec::read_records<rec::TransparentRecordLayout>(rec::zone_file_path(base(), 'O', zone));
  }
  int Change(const ShadingChangeScope& scope) { return ChangeMovableShading(host, base(), 2, scope, blinds); }

  testsupport::TempDir dir;
  testsupport::TaskBuilder b{dir.path(), "Dum"};
  MovableShadingInputs blinds;
};

TEST_F(GlobalShadingChangeTest, BoundsOrientationZonesAndKindsChooseTheRecords) {
  struct Case {
    ShadingChangeScope scope;
    int changed;
  };
  const Case cases[] = {
      {{0, true, true, 9, 3, 5}, 3},         // the two 3 m² windows and the curtain wall
      {{0, true, true, 9, 10, 15}, 0},       // the count of like windows plays no part
      {{0, true, false, 9, 3, 3}, 2},        // a bound equal to the area matches
      {{0, true, false, 9, 0, 1.8f}, 0},     // 1.2 × 1.5 lies above 1.8 in single precision
      {{0, true, false, 8, 0, 1000}, 1},     // horizontal only
      {{2, true, true, 9, 0, 1000}, 2},      // zone 2 alone: its window and its curtain wall
      {{0, false, true, 2, 0, 1000}, 1},     // curtain walls only, south
      {{0, true, true, 9, 5, 3}, 0},         // from above to: nothing
  };
  for (const Case& c : cases) EXPECT_EQ(Change(c.scope), c.changed) << c.scope.areaFrom << " " << c.scope.orientation;
}

TEST_F(GlobalShadingChangeTest, OnlyTheNineShadingFieldsChangeAndTheChangeRepeats) {
  const auto before = Windows(1);
  EXPECT_EQ(Change({1, true, false, 2, 0, 1000}), 1);
  EXPECT_EQ(Change({1, true, false, 2, 0, 1000}), 1);  // the same change counts again
  const auto after = Windows(1);
  EXPECT_FLOAT_EQ(after[0].f32("MovableShading"), 1);
  EXPECT_FLOAT_EQ(after[0].f32("DevicePosition"), 1);
  EXPECT_FLOAT_EQ(after[0].f32("DeviceControl"), 5);
  EXPECT_FLOAT_EQ(after[0].f32("DeviceSolarReflectance"), 0.55f);
  auto expected = before[0];
  for (const char* f : {"MovableShading", "ShadingDetailsKnown", "DeviceLightTransmittance", "DeviceShadingFactor",
                        "DevicePosition", "DeviceSolarTransmittance", "DeviceSolarReflectance", "Blinds45",
                        "DeviceControl"})
    for (const auto& field : rec::TransparentRecordLayout::kFields)
      if (field.name == f)
        std::copy_n(after[0].bytes().begin() + static_cast<std::ptrdiff_t>(field.offset), 4,
                    expected.mutable_bytes().begin() + static_cast<std::ptrdiff_t>(field.offset));
  EXPECT_TRUE(std::ranges::equal(after[0].bytes(), expected.bytes()));
  EXPECT_TRUE(std::ranges::equal(after[1].bytes(), before[1].bytes()));  // horizontal: not matched
}

TEST_F(GlobalShadingChangeTest, ADamagedFileIsWarnedOfAndTheOtherZonesStillChange) {
  { std::ofstream(rec::zone_file_path(base(), 'O', 1), std::ios::binary | std::ios::app) << "x"; }
  host.expectMsgBox(vbf::Contains("(Oxx)"));
  EXPECT_EQ(Change({0, true, false, 9, 0, 1000}), 1);
  EXPECT_EQ(std::filesystem::file_size(rec::zone_file_path(base(), 'O', 1)), 2 * 3552u + 1);
}

}  // namespace
}  // namespace taskwindow
