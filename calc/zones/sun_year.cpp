#include "calc/zones/sun_year.h"

#include <array>
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <system_error>

#include "calc/model/calendar.h"
#include "calc/zones/shared_year.h"

namespace calc {
namespace {

namespace solar = common::solar;

constexpr int kSunDaysOfYear = 365;

using SunSiteKey = std::array<std::uint32_t, 3>;  // compared as bits: equal inputs give the same sun

SunSiteKey SunKeyOf(const solar::Site& site) {
  return {std::bit_cast<std::uint32_t>(site.latitude), std::bit_cast<std::uint32_t>(site.longitude),
          std::bit_cast<std::uint32_t>(site.time_zone)};
}

// An hour's sun is written by the one thread that takes the slot and read once it is published.
enum SunSlotState : std::uint8_t { kSunEmpty, kSunWriting, kSunPublished };

struct SunYear {
  explicit SunYear(const SunSiteKey& k) : key(k) {}
  const SunSiteKey key;
  std::array<std::atomic<std::uint8_t>, kYearHourSlots> state{};
  std::array<solar::SunPosition, kYearHourSlots> suns{};
};

}  // namespace

solar::SunPosition SunOfYearHour(const solar::Site& site, int month, int day, int hour) {
  const std::size_t slot = YearHourSlot(month, day, hour);
  if (slot >= kYearHourSlots) return solar::HourlySunPosition(solar::DayOfYear(month, day), hour, site);
  SunYear& year = SharedYearAt<SunYear>(SunKeyOf(site));
  std::atomic<std::uint8_t>& state = year.state[slot];
  if (state.load(std::memory_order_acquire) == kSunPublished) return year.suns[slot];
  const solar::SunPosition sun = solar::HourlySunPosition(solar::DayOfYear(month, day), hour, site);
  // Another thread may be writing the same sun: the slot is written only by the one that takes it.
  std::uint8_t empty = kSunEmpty;
  if (state.compare_exchange_strong(empty, kSunWriting, std::memory_order_acquire, std::memory_order_relaxed)) {
    year.suns[slot] = sun;
    state.store(kSunPublished, std::memory_order_release);
  }
  return sun;
}

void WorkOutSunYear(const solar::Site& site) {
  for (int day = 1; day <= kSunDaysOfYear; ++day) {
    const auto date = DayToMonth(day);
    if (!date) continue;
    for (int hour = 1; hour <= 24; ++hour) (void)SunOfYearHour(site, date->month, date->day_of_month, hour);
  }
}

std::future<void> WorkOutSunYearBeside(const solar::Site& site) {
  try {
    return std::async(std::launch::async, [site] { WorkOutSunYear(site); });
  } catch (const std::system_error&) {
    return {};
  }
}

}  // namespace calc
