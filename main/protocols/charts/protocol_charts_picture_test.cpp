// The protocol charts rendered as pictures by the desktop's rasteriser (offscreen): every chart is
// more than an empty frame, and with KALORIN_CHART_PNG_DIR set the pictures are written there to be
// looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <cmath>
#include <set>
#include <thread>
#include <vector>

#include "main/protocols/charts/charts_test_fixture.h"
#include "main/protocols/charts/main_protocol_charts.h"
#include "main/protocols/charts/solar_charts.h"
#include "main/protocols/charts/charted_protocol_picture.h"
#include "platform/qt/qt_rasterizer.h"
#include "platform/qt/qt_test_app.h"
#include "testsupport/temp_dir.h"

namespace {

using namespace charts::test;

// Distinct colours of the picture: an empty frame has white, black and grey only.
std::size_t ColourCount(const platform::draw::Image& image) {
  std::set<std::uint32_t> colours;
  const auto& bytes = image.rgbBytes();
  // Three bytes make one pixel, packed into a single number so that the set counts whole colours
  // and not channels: 255, 0, 0 becomes 0xFF0000. The bound i + 2 keeps the last read inside the
  // buffer.
  for (std::size_t i = 0; i + 2 < bytes.size(); i += 3)
    colours.insert(bytes[i] << 16 | bytes[i + 1] << 8 | bytes[i + 2]);
  return colours.size();
}

void SavePng(const platform::qt::QtRasterizer& rasterizer, const platform::draw::Image& image, const std::string& name) {
  // Without the variable nothing is encoded or written, and the checks of the test stay the same.
  const char* dir = std::getenv("KALORIN_CHART_PNG_DIR");
  if (dir == nullptr) return;
  if (const auto png = rasterizer.encodePng(image)) {
    // The directory must already exist: the stream does not create it, and a failed open goes
    // unreported, leaving no picture and no failed check.
    std::ofstream(fs::path(dir) / (name + ".png"), std::ios::binary)
        .write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
  }
}

TEST(ProtocolChartPictures, EveryChartRendersWithItsSeries) {
  (void)platform::qt::test::app();
  testsupport::TempDir dir;
  // Only a zone file is written, so FindHourlyResultSource falls back from the missing building
  // file to this one and reads its rows from 8,765 on.
  WriteZoneFile(dir.path(), 1, ZoneClimate);
  WriteClimate(dir.path() / "climate.csv", false);
  // The closing dot is required: TaskStem removes it to get "Dum", the stem of the hourly file
  // names.
  const std::string base = (dir.path() / "Dum.").string();
  const auto drawers = charts::MainProtocolChartDrawers([] { return ','; });
  const platform::qt::QtRasterizer rasterizer;

  // A solar year: irradiance on a plane by day and season, its output a seventh of it.
  std::array<float, 8760> irradiance{}, output{};
  std::array<float, 365> daily{};
  for (int h = 0; h < 8760; ++h) {
    // The first factor is 0 at hours 6 and 18, 1 at hour 12 and negative at night. The second
    // depends on the day through the integer division h / 24 and stays positive, from about 0.35
    // on day 0 to 1 near day 262.
    const double sun = std::sin((h % 24 - 6) * 3.14159 / 12) * (0.6 + 0.4 * std::sin((h / 24 - 80) * 3.14159 / 365));
    // Night hours, where the product is negative, become 0, and the strongest noon comes to about
    // 900.
    irradiance[h] = sun > 0 ? static_cast<float>(900 * sun) : 0;
    output[h] = irradiance[h] / 7;
    // Hourly values are added up in thousandths, giving kWh a day from Wh. The last hour, 8759,
    // falls on index 364, the end of the array.
    daily[h / 24] += output[h] / 1000;
  }
  struct Case {
    const char* name;
    std::function<bool(Canvas&)> draw;
  };
  // The order matters: monthly_delivered draws the sums that delivered_energy has just left and
  // then clears them. Placed earlier, it would return false and end the test.
  const std::vector<Case> cases = {
      {"climate_temperature", [&](Canvas& c) { return drawers.climate_temperature(c, dir.path() / "climate.csv"); }},
      {"radiation", [&](Canvas& c) { return drawers.radiation(c, dir.path() / "climate.csv"); }},
      {"zone_free_floating", [&](Canvas& c) { return drawers.zone_free_floating(c, base, 1); }},
      {"zone_climate", [&](Canvas& c) { return drawers.zone_climate(c, base, 1); }},
      {"zone_climate_nominal", [&](Canvas& c) { return drawers.zone_climate_nominal(c, base, 1); }},
      {"energy_need", [&](Canvas& c) { return drawers.energy_need(c, base, 1); }},
      {"delivered_energy", [&](Canvas& c) { return drawers.delivered_energy(c, base, 1); }},
      {"monthly_delivered", [&](Canvas& c) { return drawers.monthly_delivered(c); }},
      {"delivered_primary", [&](Canvas& c) { return drawers.delivered_primary(c, base, 1); }},
      {"solar_incident", [&](Canvas& c) { return charts::DrawIncidentRadiationChart(c, irradiance, output, ','); }},
      {"solar_hourly", [&](Canvas& c) {
         return charts::DrawHourlyProductionChart(c, output, charts::kSystemHourlyColor, ',');
       }},
      {"pv_pair", [&](Canvas& c) {
         std::array<float, 365> demand{};
         demand.fill(0.8f);
         return charts::DrawDailyPairChart(
             c, {daily, demand, platform::draw::rgb(134, 156, 56), platform::draw::rgb(183, 46, 33), 23392, 23393, 0.2f},
             ',');
       }},
      {"pv_stored", [&](Canvas& c) { return charts::DrawStoredEnergyChart(c, output, ','); }},
      {"pv_used", [&](Canvas& c) { return charts::DrawPvUsedProductionChart(c, daily, ','); }},
      {"solar_daily", [&](Canvas& c) {
         return charts::DrawDailySeriesChart(c, daily, charts::kDailyProductionColor, true, ',');
       }},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh canvas, so the colours counted below come from that chart alone.
    Canvas canvas(taskwindow::kProtocolChartSize);
    canvas.setBackColor(platform::draw::rgb(255, 255, 255));
    // A chart that is not drawn ends the whole test here, and the later cases are not rendered;
    // the checks below only record a failure and go on.
    ASSERT_TRUE(c.draw(canvas)) << c.name;
    const platform::draw::Image image = rasterizer.render(canvas.displayList(), taskwindow::kProtocolChartSize);
    // At least five colours are needed, more than the three of an empty frame.
    EXPECT_GT(ColourCount(image), 4u) << c.name;
    SavePng(rasterizer, image, c.name);
    // The picture line the protocol carries.
    EXPECT_EQ(taskwindow::EmbeddedChartPicture(canvas, rasterizer).rfind("\\tab {\\pict\\wmetafile8", 0), 0u) << c.name;
  }
}

// The zones' charts of a large protocol are painted on threads of their own: there they give the
// pixels, text included, that the calling thread gives.
TEST(ProtocolChartPictures, ZoneChartsPaintedOnOtherThreadsGiveTheSamePixels) {
  (void)platform::qt::test::app();
  testsupport::TempDir dir;
  constexpr int kZones = 4;
  // Odd hours of column 1 are replaced by -16 for zone 1 down to -28 for zone 4, while the other
  // cells keep the common values.
  for (int zone = 1; zone <= kZones; ++zone)
    WriteZoneFile(dir.path(), zone, [zone](int hour, int column) {
      // Each zone's own winter, so that each zone's chart is its own.
      return column == 1 && hour % 2 == 1 ? std::to_string(-12 - 4 * zone) : ZoneClimate(hour, column);
    });
  const std::string base = (dir.path() / "Dum.").string();
  const auto drawers = charts::MainProtocolChartDrawers([] { return ','; });
  const platform::qt::QtRasterizer rasterizer;
  // The canvas is local to each call, so threads share only the drawing routines, the rasteriser
  // and the files, which nothing changes once painting starts.
  const auto paint = [&](int zone) {
    Canvas canvas(taskwindow::kProtocolChartSize);
    canvas.setBackColor(platform::draw::rgb(255, 255, 255));
    // A non-fatal check is needed because the lambda returns the pixels, and the ASSERT macros
    // work only in functions returning void.
    EXPECT_TRUE(drawers.zone_climate(canvas, base, zone)) << zone;
    return rasterizer.render(canvas.displayList(), taskwindow::kProtocolChartSize).rgbBytes();
  };
  // The second vector gets its full size now, so that each thread assigns its own element and none
  // causes a reallocation under the others.
  std::vector<std::vector<std::uint8_t>> here, elsewhere(kZones);
  // The reference pictures are finished on the calling thread before any other thread starts.
  for (int zone = 1; zone <= kZones; ++zone) here.push_back(paint(zone));
  std::vector<std::thread> threads;
  // The zone is captured by value because the loop variable moves on while the threads run. Zone 1
  // writes element 0, zone 4 element 3.
  for (int zone = 1; zone <= kZones; ++zone)
    threads.emplace_back([&, zone] { elsewhere[static_cast<std::size_t>(zone - 1)] = paint(zone); });
  // All threads must end before their results are read below, and before the locals they refer to
  // are destroyed.
  for (std::thread& t : threads) t.join();
  for (int zone = 1; zone <= kZones; ++zone) {
    const auto k = static_cast<std::size_t>(zone - 1);
    EXPECT_TRUE(here[k] == elsewhere[k]) << "zone " << zone;
    // Equal pixels on both sides would prove little if every zone gave the same picture, so zones
    // 2 to 4 must also differ from zone 1.
    if (zone > 1) {
      EXPECT_FALSE(here[k] == here[0]) << "zone " << zone << " drew zone 1's chart";
    }
  }
}

}  // namespace
