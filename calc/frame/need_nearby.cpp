#include "calc/frame/need_nearby.h"

#include <functional>

namespace calc {

namespace {

constexpr int kHours = 8760;
constexpr int kReach = 24;

int Wrap(int n) {
  if (n < 1) return n + kHours;
  if (n > kHours) return n - kHours;
  return n;
}

// `row_of_hour` gives the file row of hour 1..8760.
bool NeedNearby(const platform::csv::CsvTable& table, int column, int day, int hour,
                const std::function<int(int)>& row_of_hour) {
  int h = day > 0 ? (day - 1) * 24 + hour : day * 24 + 8736 + hour;
  if (h == kHours) h = 1;
  auto positive = [&](int n) { return CellNumber(table, row_of_hour(Wrap(n)), column) > 0.0f; };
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

}  // namespace

int ResultBlockStartOfVariant(uint8_t variant) {
  switch (variant) {
    case 1: return kEvaluatedBlockStart;
    case 2: return kReferenceBlockStart;
    case 3: return kSecondReferenceBlockStart;
    default: return 0;
  }
}

bool HeatingNeedNearby(const HourlyFiles& f, uint8_t variant, int zone, int day, int hour) {
  const int block = ResultBlockStartOfVariant(variant);
  return NeedNearby(f.Zone(zone), 11, day, hour, [block](int n) { return block + n; });
}

bool CoolingNeedNearby(const HourlyFiles& f, uint8_t variant, int zone, int day, int hour) {
  const int block = ResultBlockStartOfVariant(variant);
  return NeedNearby(f.Zone(zone), 12, day, hour, [block](int n) { return block + n; });
}

bool HotWaterUseNearby(const HourlyFiles& f, int zone, int day, int hour) {
  return NeedNearby(f.Zone(zone), 9, day, hour, [](int n) { return n - 1; });
}

}  // namespace calc
