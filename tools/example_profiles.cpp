// example_profiles.cpp: the hourly courses of the standard usage profiles the example tasks use, as
// the shipped profile files (resources/HPU) give them and the sub-zone page copies them.
#include <array>

#include "common/records/sub_zone_record.h"
#include "tools/example_task_parts.h"

namespace example_tasks {
namespace {

using common::records::sub_zone::kNonResidential;
using common::records::sub_zone::kResidential;

// `on` in hours first..last (numbered 1..24), `off` in the others.
constexpr DayHours During(int first, int last, float on, float off) {
  DayHours h{};
  for (int i = 0; i < 24; ++i) h[static_cast<std::size_t>(i)] = (i + 1 >= first && i + 1 <= last) ? on : off;
  return h;
}

constexpr DayHours Constant(float value) { return During(1, 24, value, value); }

// A home's lighting: mornings 7..8 and evenings 18..23.
constexpr DayHours HomeLighting(float lx) {
  DayHours h = During(7, 8, lx, 0.0f);
  for (std::size_t i = 17; i < 23; ++i) h[i] = lx;
  return h;
}

// A home's hot-water draw-off over the day [%], 100 in all.
constexpr DayHours kHomeHotWater = {0, 0, 0, 0, 0, 2, 10, 12, 6, 3, 3, 4, 4, 3, 3, 3, 4, 7, 10, 12, 9, 5, 0, 0};

// Flats of an apartment building: presence on working days, and on weekends and holidays.
constexpr DayCourses Flat(const DayHours& workday, const DayHours& weekend) {
  return {workday, weekend, weekend, weekend, workday};
}

// A shop open 8..20 on working days and Saturdays and 9..18 on Sundays and holidays.
constexpr DayCourses Shop(float on, float off) {
  const DayHours weekday = During(8, 20, on, off);
  const DayHours sunday = During(9, 18, on, off);
  return {weekday, weekday, sunday, sunday, weekday};
}

}  // namespace

const UsageProfile& FamilyHouseProfile() {
  // The courses of the working day, the other day types alike.
  static const UsageProfile p{
      kResidential, 0, 40.0f, 20.0f, std::nullopt, std::nullopt, 150.0f, DayCourses::Same(HomeLighting(150.0f)),
      1.75f, 2.5f, 1.25f,
      DayCourses::Same({1.75f, 1.75f, 1.75f, 1.75f, 1.75f, 1.75f, 1.31f, 0.88f, 0.44f, 0.44f, 0.44f, 0.44f,
                        0.44f, 0.44f, 0.44f, 0.44f, 0.88f, 1.31f, 1.75f, 1.75f, 1.75f, 1.75f, 1.75f, 1.75f}),
      DayCourses::Same({2.5f, 2.5f, 2.5f, 2.5f, 2.5f, 2.5f, 1.88f, 1.25f, 0.62f, 0.62f, 0.62f, 0.62f,
                        0.62f, 0.62f, 0.62f, 0.62f, 1.25f, 1.88f, 2.5f, 2.5f, 2.5f, 2.5f, 2.5f, 2.5f}),
      DayCourses::Same({1.25f, 1.25f, 1.25f, 1.25f, 1.25f, 1.25f, 0.94f, 0.62f, 0.31f, 0.31f, 0.31f, 0.31f,
                        0.31f, 0.31f, 0.31f, 0.31f, 0.62f, 0.94f, 1.25f, 1.25f, 1.25f, 1.25f, 1.25f, 1.25f}),
      DayCourses::Same(kHomeHotWater), 40.0f, 365.0f,
      DayCourses::Same({100, 100, 100, 100, 100, 100, 75, 50, 25, 25, 25, 25,
                        25, 25, 25, 25, 50, 75, 100, 100, 100, 100, 100, 100})};
  return p;
}

const UsageProfile& FlatProfile() {
  static const UsageProfile p{
      kResidential, 1, 30.0f, 20.0f, std::nullopt, std::nullopt, 150.0f, DayCourses::Same(HomeLighting(150.0f)),
      2.33f, 2.5f, 1.67f,
      Flat({2.33f, 2.33f, 2.33f, 2.33f, 2.33f, 2.33f, 1.75f, 1.17f, 0.58f, 0.58f, 0.58f, 0.58f,
            0.58f, 0.58f, 0.58f, 0.58f, 1.17f, 1.75f, 2.33f, 2.33f, 2.33f, 2.33f, 2.33f, 2.33f},
           {2.33f, 2.33f, 2.33f, 2.33f, 2.33f, 2.33f, 2.33f, 2.33f, 1.75f, 1.17f, 1.17f, 1.75f,
            1.75f, 1.17f, 1.17f, 1.17f, 1.75f, 1.75f, 2.33f, 2.33f, 2.33f, 2.33f, 2.33f, 2.33f}),
      Flat({2.5f, 2.5f, 2.5f, 2.5f, 2.5f, 2.5f, 1.88f, 1.25f, 0.62f, 0.62f, 0.62f, 0.62f,
            0.62f, 0.62f, 0.62f, 0.62f, 1.25f, 1.88f, 2.5f, 2.5f, 2.5f, 2.5f, 2.5f, 2.5f},
           {2.5f, 2.5f, 2.5f, 2.5f, 2.5f, 2.5f, 2.5f, 2.5f, 1.88f, 1.25f, 1.25f, 1.88f,
            1.88f, 1.25f, 1.25f, 1.25f, 1.88f, 1.88f, 2.5f, 2.5f, 2.5f, 2.5f, 2.5f, 2.5f}),
      Flat({1.67f, 1.67f, 1.67f, 1.67f, 1.67f, 1.67f, 1.25f, 0.83f, 0.42f, 0.42f, 0.42f, 0.42f,
            0.42f, 0.42f, 0.42f, 0.42f, 0.83f, 1.25f, 1.67f, 1.67f, 1.67f, 1.67f, 1.67f, 1.67f},
           {1.67f, 1.67f, 1.67f, 1.67f, 1.67f, 1.67f, 1.67f, 1.67f, 1.25f, 0.83f, 0.83f, 1.25f,
            1.25f, 0.83f, 0.83f, 0.83f, 1.25f, 1.25f, 1.67f, 1.67f, 1.67f, 1.67f, 1.67f, 1.67f}),
      DayCourses::Same(kHomeHotWater), 40.0f, 365.0f,
      Flat({100, 100, 100, 100, 100, 100, 75, 50, 25, 25, 25, 25, 25, 25, 25, 25, 50, 75, 100, 100, 100, 100, 100, 100},
           {100, 100, 100, 100, 100, 100, 100, 100, 75, 50, 50, 75, 75, 50, 50, 50, 75, 75, 100, 100, 100, 100, 100,
            100})};
  return p;
}

const UsageProfile& StaircaseProfile() {
  // Heated to 16 °C, lit as the homes are at 75 lx, no gains, no moisture, no hot water.
  static const UsageProfile p{
      kResidential, 2, 0.0f, 16.0f, std::nullopt, std::nullopt, 75.0f, DayCourses::Same(HomeLighting(75.0f)),
      0.0f, 0.0f, 0.0f, DayCourses::Same(Constant(0.0f)), DayCourses::Same(Constant(0.0f)),
      DayCourses::Same(Constant(0.0f)), DayCourses::Same(kHomeHotWater), 0.0f, 365.0f,
      DayCourses::Same(Constant(0.0f))};
  return p;
}

const UsageProfile& ShopProfile() {
  // Heated to 20 °C and cooled to 26 °C while open, 18 °C and no cooling when closed; the hot water is
  // drawn evenly over the opening hours.
  static const UsageProfile p{
      kNonResidential, 35, 17.0f, 20.0f, Shop(20.0f, 18.0f), Shop(26.0f, 50.0f), 300.0f, Shop(300.0f, 0.0f),
      4.12f, 1.5f, 2.94f, Shop(4.12f, 0.0f), Shop(1.5f, 0.5f), Shop(2.94f, 0.0f),
      {During(8, 20, 7.69f, 0.0f), During(8, 20, 7.69f, 0.0f), During(9, 18, 10.0f, 0.0f),
       During(9, 18, 10.0f, 0.0f), During(8, 20, 7.69f, 0.0f)},
      5.0f, 365.0f, Shop(100.0f, 0.0f)};
  return p;
}

}  // namespace example_tasks
