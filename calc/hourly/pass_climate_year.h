// pass_climate_year.h: the climate of the hours of the hourly passes (days -20..365) with the hour's
// external illuminance, shared by the passes of the process that read the same climate at the same
// site. Every pass of a variant reads the same hours, and the reference building calculated beside the
// evaluated one reads them again over its own copy of the same climate file: each hour is worked out by
// the first pass that reaches it and read by the others. The key is the climate table's text (every
// data row) and the site, compared whole, so what a pass reads is what it would have worked out.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "calc/model/hourly_file_access.h"
#include "calc/model/run_context.h"

namespace calc {

struct PassClimateHour {
  ClimateHour climate;
  float externalIlluminance = 0;  // [lx]
};

class PassClimateYear {
 public:
  // The year of the run's climate table and site, made when no pass of the process holds it; nullptr
  // when the table cannot be keyed (a data row not held as text): the caller then works every hour out.
  [[nodiscard]] static std::shared_ptr<PassClimateYear> Of(const RunContext& rc, const HourlyFiles& files);

  // Pass day -20..365, hour 1..24: what a pass published for it, else `work()` (a PassClimateHour),
  // published for the others.
  template <class Work>
  [[nodiscard]] PassClimateHour At(int day, int hour, Work&& work) {
    const std::size_t slot = SlotOf(day, hour);
    if (slot >= slots_.size()) return work();
    Slot& s = slots_[slot];
    if (s.state.load(std::memory_order_acquire) == kPublished) return s.hour;
    const PassClimateHour h = work();
    // Another pass may be writing the same hour: the slot is written only by the one that takes it.
    std::uint8_t empty = kEmpty;
    if (s.state.compare_exchange_strong(empty, kWriting, std::memory_order_acquire, std::memory_order_relaxed)) {
      s.hour = h;
      s.state.store(kPublished, std::memory_order_release);
    }
    return h;
  }

  // True for the one pass that is to work the whole year out ahead of its hours; false for every later
  // caller (the year is being or has been worked out).
  [[nodiscard]] bool ClaimTheYear() { return !claimed_.exchange(true, std::memory_order_acq_rel); }

  PassClimateYear(std::string key, std::size_t hours) : key_(std::move(key)), slots_(hours) {}

 private:
  enum : std::uint8_t { kEmpty, kWriting, kPublished };
  struct Slot {
    std::atomic<std::uint8_t> state{kEmpty};
    PassClimateHour hour;
  };
  [[nodiscard]] static std::size_t SlotOf(int day, int hour);

  const std::string key_;
  std::vector<Slot> slots_;
  std::atomic<bool> claimed_{false};
};

}  // namespace calc
