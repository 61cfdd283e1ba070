// charted_protocol.h: the calculation protocol with its charts. The protocol base + "out" is copied
// line by line into base + "cha", and after the climate-data heading, each zone's resulting heat
// transfer line and three closing notes of the energy results the charts of the climate, the zone
// and the energy balance are inserted as picture lines with their captions and notes. The launch
// then moves base + "cha" over the protocol.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "common/expected.h"
#include "platform/draw/canvas.h"
#include "platform/draw/raster.h"
#include "platform/host/host.h"

namespace taskwindow {

// The chart routines of the protocol. Each draws on a clean canvas of the chart picture's size and
// returns false when it drew nothing, which leaves its picture (and its captions) out. A routine not
// set counts as one that drew nothing.
struct ProtocolChartDrawers {
  using ClimateChart = std::function<bool(platform::draw::Canvas&, const std::filesystem::path& climate_file)>;
  using TaskChart = std::function<bool(platform::draw::Canvas&, const std::string& task_base, int zone)>;
  ClimateChart climate_temperature;   // outdoor air temperature over the year
  ClimateChart radiation;             // global irradiance on the horizontal plane over the year
  TaskChart zone_free_floating;       // outdoor and the zone's operative temperature without services
  TaskChart zone_climate;             // outdoor and indoor air, indoor humidity; sources of unlimited output
  TaskChart zone_climate_nominal;     // the same with the nominal outputs of the sources
  TaskChart energy_need;              // daily need for heating, cooling and humidity (zone = last included)
  TaskChart delivered_energy;         // daily delivered energy by main components
  std::function<bool(platform::draw::Canvas&)> monthly_delivered;  // from the data of delivered_energy
  TaskChart delivered_primary;        // daily delivered and non-renewable primary energy
};

struct ChartedProtocolRequest {
  std::string task_base;   // ends with the dot
  int zone_count = 0;      // zones of the task (PZ of the task window)
  int nominal_outputs = 0; // the nominal-outputs option of the run
  int free_float = 0;      // the free-floating option of the run
};

enum class ChartedProtocolError {
  NoTaskData,      // base + "DT1" is missing or unreadable (the message was shown)
  NotOpened,       // the protocol or the charted copy could not be opened (the file-error prompt was shown)
  BadZoneLine,     // a zone's heat transfer line holds no zone number
  WriteFailed,     // writing the charted copy failed
};

// How the copy shares the calling thread with the windows. `turn` (when set) runs on it before each
// chart it draws and, every few tens of milliseconds, while it waits for a zone's charts drawn ahead.
// With `zoneThreads` above 0, up to that many threads draw the zones' charts ahead of the copy (the
// zone routines and the rasteriser then run on those threads and must not touch the windows).
struct ChartedProtocolPace {
  std::function<void()> turn;
  unsigned zoneThreads = 0;
};

// Writes base + "cha" and leaves base + "out" as it is. On any error no base + "cha" is left behind,
// so the launch keeps the protocol without charts.
[[nodiscard]] common::Expected<common::Ok, ChartedProtocolError> BuildChartedProtocol(
    vbf::Host& host, const ChartedProtocolRequest& request, const ProtocolChartDrawers& drawers,
    const platform::draw::Rasterizer& rasterizer, const ChartedProtocolPace& pace = {});

// The highest zone number of base + "DT2" that takes part in the calculation; 0 when there is none or
// the file is missing or damaged.
[[nodiscard]] int LastIncludedZone(vbf::Host& host, const std::string& task_base);

}  // namespace taskwindow
