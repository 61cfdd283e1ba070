// zone_charts_ahead.h: the zones' charts of the charted protocol, drawn ahead of its copy on a few
// threads. A large task's protocol holds the charts of every zone, and each chart reads the zone's
// hourly results file (megabytes) and paints its 8,760 hours: drawn one after another they took
// seconds after the run, while the windows took no input. The threads draw the zones in the
// protocol's order, a few zones ahead of the copy, which takes each zone's pictures where it reaches
// the zone's line. What is inserted is what the copy would have drawn itself, byte for byte.
#pragma once

#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "main/hourly/zone_hourly_task.h"
#include "main/protocols/charts/charted_protocol.h"

namespace taskwindow {

// What the charts of a protocol are drawn with.
struct ChartJob {
  const ChartedProtocolRequest& request;
  const ProtocolChartDrawers& drawers;
  const platform::draw::Rasterizer& rasterizer;
  const main_hourly::HourlyZoneTask& task;
};

// The picture line of one chart drawn by `draw` on a clean canvas of the chart size; nullopt when it
// drew nothing.
[[nodiscard]] std::optional<std::string> ChartPicture(const std::function<bool(platform::draw::Canvas&)>& draw,
                                                      const platform::draw::Rasterizer& rasterizer);

// A zone's charts: none without the zone's hourly results file.
struct ZonePictures {
  bool hourlyFile = false;
  std::optional<std::string> freeFloating;  // with the free-floating option
  std::optional<std::string> climate;       // the zone's temperatures and humidity
};

// The zone's charts drawn on the calling thread; `before_each` (when set) runs before each chart.
[[nodiscard]] ZonePictures DrawZonePictures(const ChartJob& job, int zone, const std::function<void()>& before_each);

class ZoneChartsAhead {
 public:
  // Starts up to `threads` threads drawing the charts of `zones` (the protocol's zone lines in order).
  // The job's zone routines then run on them; the job must outlive this.
  ZoneChartsAhead(const ChartJob& job, std::vector<int> zones, unsigned threads);
  ~ZoneChartsAhead();  // the threads finish the zone they draw and end
  ZoneChartsAhead(const ZoneChartsAhead&) = delete;
  ZoneChartsAhead& operator=(const ZoneChartsAhead&) = delete;

  // The charts of `zone` when it is the next of the zones given, once drawn (`turn`, when set, runs on
  // the calling thread whenever a few tens of milliseconds have passed since it last ran); a routine's fault is rethrown here,
  // where drawing the zone itself would have thrown it. Nullopt for a zone out of that order, or when no
  // thread could be started: the caller draws that zone itself.
  [[nodiscard]] std::optional<ZonePictures> Take(int zone, const std::function<void()>& turn);

 private:
  struct Slot {
    bool done = false;
    ZonePictures pictures;
    std::exception_ptr fault;
  };
  void Draw();

  const ChartJob& job_;
  const std::vector<int> zones_;
  std::vector<Slot> slots_;
  std::size_t window_;      // how many zones the threads may be ahead of the copy
  std::size_t next_draw_ = 0;
  std::size_t next_take_ = 0;
  std::chrono::steady_clock::time_point last_turn_ = std::chrono::steady_clock::now();  // the copy's thread only
  bool stopping_ = false;
  std::mutex guard_;
  std::condition_variable changed_;
  std::vector<std::thread> threads_;
};

}  // namespace taskwindow
