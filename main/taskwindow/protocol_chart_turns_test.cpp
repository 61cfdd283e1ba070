#include "main/taskwindow/protocol_chart_turns.h"

#include <gtest/gtest.h>

#include "main/protocols/charts/charted_protocol_picture.h"

#include <string>
#include <vector>

namespace taskwindow {
namespace {

using platform::draw::Canvas;

// Every routine that is set turns the loop once before it draws and draws as the original does, with
// its arguments and result; one not set stays unset, so the protocol leaves its chart out as before.
TEST(ProtocolChartTurnsTest, SetRoutinesTurnFirstAndUnsetOnesStayUnset) {
  std::vector<std::string> steps;
  ProtocolChartDrawers drawers;
  drawers.radiation = [&](Canvas&, const std::filesystem::path& climate) {
    steps.push_back("radiation " + climate.string());
    return true;
  };
  drawers.zone_climate = [&](Canvas&, const std::string& base, int zone) {
    steps.push_back("zone " + base + std::to_string(zone));
    return zone != 2;
  };
  drawers.monthly_delivered = [&](Canvas&) {
    steps.push_back("monthly");
    return true;
  };
  const ProtocolChartDrawers turning = TurningBeforeEachChart(drawers, [&] { steps.push_back("turn"); });

  Canvas canvas(kProtocolChartSize);
  EXPECT_TRUE(turning.radiation(canvas, "klima.csv"));
  EXPECT_TRUE(turning.zone_climate(canvas, "Dum.", 1));
  EXPECT_FALSE(turning.zone_climate(canvas, "Dum.", 2));
  EXPECT_TRUE(turning.monthly_delivered(canvas));
  EXPECT_EQ(steps, (std::vector<std::string>{"turn", "radiation klima.csv", "turn", "zone Dum.1", "turn", "zone Dum.2",
                                             "turn", "monthly"}));

  EXPECT_FALSE(turning.climate_temperature);
  EXPECT_FALSE(turning.zone_free_floating);
  EXPECT_FALSE(turning.zone_climate_nominal);
  EXPECT_FALSE(turning.energy_need);
  EXPECT_FALSE(turning.delivered_energy);
  EXPECT_FALSE(turning.delivered_primary);
}

}  // namespace
}  // namespace taskwindow
