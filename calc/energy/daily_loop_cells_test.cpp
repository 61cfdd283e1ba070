#include <gtest/gtest.h>

#include <array>

#include "calc/energy/daily_loop_test_fixture.h"

namespace calc {
namespace {

// The cells of a few zone-hours written through the zone-hour the pass hands on (ZoneHourOfPass) end in
// the tables as written through a bare zone-hour: the caption on day 1, hour 1, the number and the text
// "0" on their rows, for a zone that gathers its cells and for one that writes straight into its table.
TEST(ZoneHourOfPass, WritesTheCellsABareZoneHourWrites) {
  struct Hour {
    int day, hour, month;
  };
  constexpr std::array<Hour, 4> kHours{{{1, 1, 1}, {1, 2, 1}, {200, 13, 7}, {365, 24, 12}}};
  testing::DeliveredEnergyFixture bare(2);
  testing::DeliveredEnergyFixture handed(2);
  for (testing::DeliveredEnergyFixture* f : {&bare, &handed}) {
    f->run->gatheredWrites.resize(2);
    f->run->gatheredWrites[0].emplace();  // zone 1 gathers, zone 2 writes straight away
  }
  for (const int variant : {1, 2})
    for (const int zone : {1, 2})
      for (const Hour& h : kHours) {
        const float value = 0.5f * h.hour + static_cast<float>(h.day) + static_cast<float>(zone);
        const DeliveredZoneHour plain{variant, zone, h.day, h.hour, h.month};
        const DeliveredZoneHour at = ZoneHourOfPass(*handed.run, variant, zone, h.day, h.hour, h.month);
        EXPECT_EQ(at.gathered != nullptr, zone == 1 && !(h.day == 1 && h.hour == 1));
        WriteZoneResultCell(*bare.run, plain, 30, "Caption [Wh]", value);
        WriteZoneResultCell(*handed.run, at, 30, "Caption [Wh]", value);
        WriteZoneResultText(*bare.run, plain, 16, "Text caption [Wh]", "0");
        WriteZoneResultText(*handed.run, at, 16, "Text caption [Wh]", "0");
      }
  for (testing::DeliveredEnergyFixture* f : {&bare, &handed}) f->run->gatheredWrites[0]->ApplyTo(f->Table(1));
  for (const int zone : {1, 2}) EXPECT_EQ(handed.Table(zone).save_text(), bare.Table(zone).save_text()) << zone;
  EXPECT_EQ(handed.Table(1).cell(ResultBlockStart(2), 30), "Caption [Wh]");
}

}  // namespace
}  // namespace calc
