// shared_year.h: a table of the hours of the year that the threads of the process share (the suns at a
// site, the irradiance of the planes): the one the process works with now, made anew when another key
// (site, ground) is asked for. A thread keeps the table it works with, so it asks for it again only
// when its key changes, and a table stays alive while any thread still works with it.
#pragma once

#include <cstddef>
#include <memory>
#include <mutex>

namespace calc {

// The hours of the year by month 1..12, day 1..31 and hour 1..24 (the warm-up days before 1 January
// are days of December).
inline constexpr std::size_t kYearHourSlots = 12 * 31 * 24;

// The slot of month 1..12, day 1..31, hour 1..24; kYearHourSlots for anything else (not kept).
[[nodiscard]] constexpr std::size_t YearHourSlot(int month, int day, int hour) {
  if (month < 1 || month > 12 || day < 1 || day > 31 || hour < 1 || hour > 24) return kYearHourSlots;
  return static_cast<std::size_t>(((month - 1) * 31 + (day - 1)) * 24 + (hour - 1));
}

// `Year` is made from its key and holds it as `key`.
template <class Year, class Key>
Year& SharedYearAt(const Key& key) {
  thread_local std::shared_ptr<Year> mine;
  if (mine && mine->key == key) return *mine;
  static std::mutex guard;
  static std::shared_ptr<Year> latest;
  const std::lock_guard lock(guard);
  if (!latest || latest->key != key) latest = std::make_shared<Year>(key);
  mine = latest;
  return *mine;
}

}  // namespace calc
