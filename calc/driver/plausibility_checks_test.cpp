#include "calc/driver/plausibility_checks.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace calc {
namespace {

using common::records::OpaqueRecord;
using common::records::SurfaceInputMethod;
using common::records::TransparentRecord;

// A construction by its net area (gross = 0) or by its gross area, with the openings of its window list.
OpaqueRecord Wall(float net, float gross, std::initializer_list<float> placed, bool included = true) {
  OpaqueRecord wall = common::records::new_opaque_record(false);
  wall.set_f32("NetSurface", net);
  wall.set_f32("UValue", 0.2f);
  wall.set_i16("IncludeInCalculation", included ? 1 : 0);
  wall.set_i16("SurfaceInputMethod",
                static_cast<int16_t>(gross > 0.0f ? SurfaceInputMethod::GrossLessOpenings : SurfaceInputMethod::Net));
  wall.set_f32("GrossSurface", gross);
  const std::vector<float> ids(placed);
  common::records::set_opening_numbers(wall, ids);
  return wall;
}

TransparentRecord Opening(float id, float width, float height, int16_t count = 1, bool included = true) {
  TransparentRecord opening = common::records::new_transparent_record(id, false);
  opening.set_f32("Width", width);
  opening.set_f32("Height", height);
  opening.set_f32("UValue", 1.0f);
  opening.set_i16("WindowCount", count);
  opening.set_i16("IncludeInCalculation", included ? 1 : 0);
  return opening;
}

// The openings a construction's window list names are judged against that construction; the rest
// against the zone's walls and roofs in the calculation.
TEST(OpeningsByHost, JudgesPlacedOpeningsAgainstTheirConstructionAndTheRestAgainstTheZone) {
  struct Case {
    const char* what;
    std::vector<OpaqueRecord> walls;
    std::vector<TransparentRecord> openings;
    std::vector<OpeningsInHost> expected;
  } cases[] = {
      {"placed in a wall of gross area: the wall holds them",
       {Wall(20.0f, 26.0f, {1}), Wall(50.0f, 0.0f, {})},
       {Opening(1, 1.5f, 2.0f, 2)},
       {{1, 6.0, 26.0}}},
      {"placed in a wall of net area: it holds them beside its net area",
       {Wall(10.0f, 0.0f, {}), Wall(4.0f, 0.0f, {7})},
       {Opening(7, 2.0f, 2.0f)},
       {{2, 4.0, 8.0}}},
      {"more openings than the wall's gross area, the other walls large: the wall is named",
       {Wall(0.0f, 3.0f, {1, 2}), Wall(300.0f, 0.0f, {})},
       {Opening(1, 2.0f, 1.0f), Opening(2, 2.0f, 1.0f)},
       {{1, 4.0, 3.0}}},
      {"unplaced: against the included walls and roofs by their gross, and beside those of net area",
       {Wall(20.0f, 30.0f, {}), Wall(40.0f, 0.0f, {1}), Wall(500.0f, 0.0f, {}, false)},
       {Opening(1, 1.0f, 1.0f), Opening(2, 1.0f, 2.0f, 3)},
       {{2, 1.0, 41.0}, {0, 6.0, 77.0}}},
      {"a listed id with no opening, an opening left out of the calculation, an empty record",
       {Wall(20.0f, 0.0f, {5, 1})},
       {Opening(1, 1.0f, 1.0f, 1, false), Opening(2, 0.0f, 0.0f), Opening(3, 2.0f, 1.0f)},
       {{0, 2.0, 22.0}}},
      {"an opening listed twice counts in the first construction",
       {Wall(10.0f, 0.0f, {1}), Wall(10.0f, 0.0f, {1})},
       {Opening(1, 2.0f, 1.0f)},
       {{1, 2.0, 12.0}}},
      {"unplaced beside walls all of gross area: within them",
       {Wall(20.0f, 30.0f, {}), Wall(0.0f, 5.0f, {})},
       {Opening(1, 10.0f, 4.0f)},
       {{0, 40.0, 35.0}}},
      {"no openings", {Wall(10.0f, 0.0f, {})}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto hosts = OpeningsByHost(c.walls, c.openings);
    ASSERT_EQ(hosts.size(), c.expected.size());
    for (std::size_t n = 0; n < hosts.size(); ++n) {
      EXPECT_EQ(hosts[n].wall_record, c.expected[n].wall_record);
      EXPECT_NEAR(hosts[n].openings_area, c.expected[n].openings_area, 1e-9);
      EXPECT_NEAR(hosts[n].host_area, c.expected[n].host_area, 1e-9);
    }
  }
}

}  // namespace
}  // namespace calc
