#include "calc/hourly/need_nearby.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace calc {

namespace {

constexpr int kHours = 8760;
constexpr int kReach = 24;

int Wrap(int n) {
  if (n < 1) return n + kHours;
  if (n > kHours) return n - kHours;
  return n;
}

// The nearest hours with a positive value at or before hour h and at or after it (each at most kReach
// away, across the turn of the year) lie less than 25 hours apart. `positive(n)` tells hour n before
// wrapping.
template <class Positive>
bool NearbyAround(int h, const Positive& positive) {
  int before = h - kReach;
  for (int k = 0; k <= kReach; ++k)
    if (positive(h - k)) {
      before = h - k;
      break;
    }
  int after = h + kReach;
  for (int k = 0; k <= kReach; ++k)
    if (positive(h + k)) {
      after = h + k;
      break;
    }
  return after - before < 25;
}

// The answer of every hour 1..8760 (index = hour) of a column whose cells are all numbers, read once
// while the column stays unchanged instead of searched for every zone-hour. It is the search's answer
// by distances: with the nearest positive hour k back and the nearest m ahead (each kReach + 1 when
// none lies within reach), the search gives before = h - k and after = h + m when both lie within
// reach, and otherwise a span of at least 25; so the answer is k + m < 25. Each distance comes from one
// walk around the cyclic year, started a year early so that the turn of the year is covered.
std::vector<uint8_t> NearbyOfEveryHour(const std::vector<PositiveHours::Cell>& cells) {
  const auto positive = [&](int n) { return cells[static_cast<std::size_t>(n)] == PositiveHours::Cell::Positive; };
  constexpr int kNone = kReach + 1;
  std::vector<int> back(kHours + 1, kNone), ahead(kHours + 1, kNone);
  for (int lap = 0, d = kNone; lap < 2; ++lap)
    for (int n = 1; n <= kHours; ++n) back[static_cast<std::size_t>(n)] = d = positive(n) ? 0 : std::min(d + 1, kNone);
  for (int lap = 0, d = kNone; lap < 2; ++lap)
    for (int n = kHours; n >= 1; --n) ahead[static_cast<std::size_t>(n)] = d = positive(n) ? 0 : std::min(d + 1, kNone);
  std::vector<uint8_t> nearby(kHours + 1, 0);
  for (int h = 1; h <= kHours; ++h)
    nearby[static_cast<std::size_t>(h)] = back[static_cast<std::size_t>(h)] + ahead[static_cast<std::size_t>(h)] < 25;
  return nearby;
}

// The hour of the year a search starts from (days before 1 January are December's; hour 8760 is
// taken as hour 1, as the result getters take it).
int SearchedHour(int day, int hour) {
  const int h = day > 0 ? (day - 1) * 24 + hour : day * 24 + 8736 + hour;
  return h == kHours ? 1 : h;
}

// Hour n = 1..8760 is in file row `row_of_hour_0 + n`. The cells come from the zone's memo of the
// column; a cell that is not a number is read again only to stop the run with its message, where the
// search meets it (so a column with such a cell is searched hour by hour).
bool NeedNearby(const HourlyFiles& f, int zone, int column, int day, int hour, int row_of_hour_0) {
  const platform::csv::CsvTable& table = f.Zone(zone);
  const int h = SearchedHour(day, hour);
  PositiveHours::Hours& hours = f.positiveHours[static_cast<std::size_t>(zone - 1)].Of(
      table, column, row_of_hour_0, &f.zoneInputNumbers[static_cast<std::size_t>(zone - 1)]);
  if (hours.all_numbers && h >= 1 && h <= kHours) {
    if (hours.derived.empty()) hours.derived = NearbyOfEveryHour(hours.cells);
    return hours.derived[static_cast<std::size_t>(h)] != 0;
  }
  const auto positive = [&](int n) {
    const int wrapped = Wrap(n);
    const auto cell = hours.cells[static_cast<std::size_t>(wrapped)];
    if (cell == PositiveHours::Cell::NotANumber) {
      if (row_of_hour_0 == -1)
        (void)f.zoneInputNumbers[static_cast<std::size_t>(zone - 1)].At(table, row_of_hour_0 + wrapped, column);
      else
        (void)CellNumber(table, row_of_hour_0 + wrapped, column);
    }
    return cell == PositiveHours::Cell::Positive;
  };
  return NearbyAround(h, positive);
}

// The answers of hours 1..24 of a day as NeedNearby gives them, read from the column's derived answers
// at once; nullopt where NeedNearby would search hour by hour (a cell that is not a number, a day
// outside the year).
std::optional<DayNearby> NearbyOfDay(const HourlyFiles& f, int zone, int column, int day, int row_of_hour_0) {
  const platform::csv::CsvTable& table = f.Zone(zone);
  PositiveHours::Hours& hours = f.positiveHours[static_cast<std::size_t>(zone - 1)].Of(
      table, column, row_of_hour_0, &f.zoneInputNumbers[static_cast<std::size_t>(zone - 1)]);
  if (!hours.all_numbers) return std::nullopt;
  if (hours.derived.empty()) hours.derived = NearbyOfEveryHour(hours.cells);
  DayNearby out{};
  for (int hour = 1; hour <= 24; ++hour) {
    const int h = SearchedHour(day, hour);
    if (h < 1 || h > kHours) return std::nullopt;
    out[static_cast<std::size_t>(hour - 1)] = hours.derived[static_cast<std::size_t>(h)] != 0;
  }
  return out;
}

}  // namespace

bool HeatingNeedNearby(const HourlyFiles& f, uint8_t variant, int zone, int day, int hour) {
  const int block = ResultBlockStartOfVariant(variant);
  return NeedNearby(f, zone, 11, day, hour, block);
}

bool CoolingNeedNearby(const HourlyFiles& f, uint8_t variant, int zone, int day, int hour) {
  const int block = ResultBlockStartOfVariant(variant);
  return NeedNearby(f, zone, 12, day, hour, block);
}

bool HotWaterUseNearby(const HourlyFiles& f, int zone, int day, int hour) {
  return NeedNearby(f, zone, 9, day, hour, -1);
}

std::optional<DayNearby> HeatingNeedNearbyOfDay(const HourlyFiles& f, uint8_t variant, int zone, int day) {
  return NearbyOfDay(f, zone, 11, day, ResultBlockStartOfVariant(variant));
}

std::optional<DayNearby> CoolingNeedNearbyOfDay(const HourlyFiles& f, uint8_t variant, int zone, int day) {
  return NearbyOfDay(f, zone, 12, day, ResultBlockStartOfVariant(variant));
}

std::optional<DayNearby> HotWaterUseNearbyOfDay(const HourlyFiles& f, int zone, int day) {
  return NearbyOfDay(f, zone, 9, day, -1);
}

}  // namespace calc
