#include "calc/frame/need_nearby.h"

namespace calc {

namespace {

constexpr int kHours = 8760;
constexpr int kReach = 24;

int Wrap(int n) {
  if (n < 1) return n + kHours;
  if (n > kHours) return n - kHours;
  return n;
}

// Hour n = 1..8760 is in file row `row_of_hour_0 + n`. The cells come from the run's memo of the
// column; a cell that is not a number is read again only to stop the run with its message.
bool NeedNearby(const HourlyFiles& f, const platform::csv::CsvTable& table, int column, int day, int hour,
                int row_of_hour_0) {
  int h = day > 0 ? (day - 1) * 24 + hour : day * 24 + 8736 + hour;
  if (h == kHours) h = 1;
  const auto& cells = f.positiveHours.Of(table, column, row_of_hour_0);
  auto positive = [&](int n) {
    const int wrapped = Wrap(n);
    const auto cell = cells[static_cast<std::size_t>(wrapped)];
    if (cell == PositiveHours::Cell::NotANumber) (void)CellNumber(table, row_of_hour_0 + wrapped, column);
    return cell == PositiveHours::Cell::Positive;
  };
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
  return NeedNearby(f, f.Zone(zone), 11, day, hour, block);
}

bool CoolingNeedNearby(const HourlyFiles& f, uint8_t variant, int zone, int day, int hour) {
  const int block = ResultBlockStartOfVariant(variant);
  return NeedNearby(f, f.Zone(zone), 12, day, hour, block);
}

bool HotWaterUseNearby(const HourlyFiles& f, int zone, int day, int hour) {
  return NeedNearby(f, f.Zone(zone), 9, day, hour, -1);
}

}  // namespace calc
