// zone_charts_ahead.cpp: the zones' charts drawn on a few threads ahead of the protocol's copy.
#include "main/protocols/charts/zone_charts_ahead.h"

#include <chrono>
#include <system_error>
#include <utility>

#include "common/file_paths.h"
#include "main/protocols/charts/charted_protocol_picture.h"

namespace taskwindow {
namespace {

// How often the copy lets the windows repaint while it waits for a zone.
constexpr std::chrono::milliseconds kTurnEvery{20};

}  // namespace

std::optional<std::string> ChartPicture(const std::function<bool(platform::draw::Canvas&)>& draw,
                                        const platform::draw::Rasterizer& rasterizer) {
  platform::draw::Canvas canvas(kProtocolChartSize);
  canvas.setBackColor(platform::draw::rgb(255, 255, 255));
  if (!draw(canvas)) return std::nullopt;
  return EmbeddedChartPicture(canvas, rasterizer);
}

ZonePictures DrawZonePictures(const ChartJob& job, int zone, const std::function<void()>& before_each) {
  ZonePictures out;
  const ChartedProtocolRequest& request = job.request;
  out.hourlyFile = zone >= 1 && zone <= request.zone_count && common::FileExists(job.task.hourly_file(zone));
  if (!out.hourlyFile) return out;
  const auto chart = [&](const ProtocolChartDrawers::TaskChart& routine) -> std::optional<std::string> {
    if (!routine) return std::nullopt;
    if (before_each) before_each();
    return ChartPicture([&](platform::draw::Canvas& c) { return routine(c, request.task_base, zone); },
                        job.rasterizer);
  };
  if (request.free_float == 1) out.freeFloating = chart(job.drawers.zone_free_floating);
  out.climate = chart(request.nominal_outputs != 0 ? job.drawers.zone_climate_nominal : job.drawers.zone_climate);
  return out;
}

ZoneChartsAhead::ZoneChartsAhead(const ChartJob& job, std::vector<int> zones, unsigned threads)
    : job_(job), zones_(std::move(zones)), slots_(zones_.size()), window_(2 * static_cast<std::size_t>(threads)) {
  const std::size_t wanted = std::min<std::size_t>(threads, zones_.size());
  try {
    while (threads_.size() < wanted) threads_.emplace_back([this] { Draw(); });
  } catch (const std::system_error&) {
    // Fewer threads (or none: the copy then draws every zone itself).
  }
}

ZoneChartsAhead::~ZoneChartsAhead() {
  {
    const std::lock_guard lock(guard_);
    stopping_ = true;
  }
  changed_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void ZoneChartsAhead::Draw() {
  std::unique_lock lock(guard_);
  for (;;) {
    changed_.wait(lock, [&] { return stopping_ || (next_draw_ < zones_.size() && next_draw_ < next_take_ + window_); });
    if (stopping_) return;
    const std::size_t i = next_draw_++;
    lock.unlock();
    ZonePictures pictures;
    std::exception_ptr fault;
    try {
      pictures = DrawZonePictures(job_, zones_[i], {});
    } catch (...) {
      fault = std::current_exception();
    }
    lock.lock();
    slots_[i].pictures = std::move(pictures);
    slots_[i].fault = fault;
    slots_[i].done = true;
    changed_.notify_all();
  }
}

std::optional<ZonePictures> ZoneChartsAhead::Take(int zone, const std::function<void()>& turn) {
  // The windows repaint every few tens of milliseconds, whether the copy waits for the threads or they
  // are ahead and it writes one zone's pictures after another.
  const auto turn_when_due = [&](std::unique_lock<std::mutex>& lock) {
    if (!turn || std::chrono::steady_clock::now() - last_turn_ < kTurnEvery) return;
    lock.unlock();
    turn();
    last_turn_ = std::chrono::steady_clock::now();
    lock.lock();
  };
  std::unique_lock lock(guard_);
  if (threads_.empty() || next_take_ >= zones_.size() || zones_[next_take_] != zone) return std::nullopt;
  turn_when_due(lock);
  Slot& slot = slots_[next_take_];
  while (!changed_.wait_for(lock, kTurnEvery, [&] { return slot.done; })) turn_when_due(lock);
  ++next_take_;
  changed_.notify_all();  // the threads may go one zone further
  if (slot.fault) std::rethrow_exception(slot.fault);
  return std::move(slot.pictures);
}

}  // namespace taskwindow
