// occupancy_derivation.cpp: the values of forced ventilation, gains from persons, moisture production
// and natural ventilation that the page derives from the occupancy while their method is "výpočet na
// základě přítomnosti osob": from the year value, the twelve monthly values or the day courses of the
// occupancy, whichever it uses; the day courses take the occupancy's calendar with them.
#include <algorithm>

#include "common/number_text.h"
#include "main/ui/number_pattern.h"
#include "main/pages/profiles/frm_filebox32.h"

namespace pages {
namespace {

using main_hourly::DayType;
using main_hourly::ProfileQuantity;

}  // namespace

vbf::ComboBox* frmFilebox32::DerivationMethodList(ProfileQuantity q) {
  switch (q) {
    case ProfileQuantity::kForcedVentilation: return &cmbMetodaNucVetr;
    case ProfileQuantity::kPersonGains: return &cmbMetodaZiskyOsoby;
    case ProfileQuantity::kMoistureProduction: return &cmbMetodaVlhkost;
    case ProfileQuantity::kNaturalVentilation: return &cmbMetodaPrirozVetr;
    default: return nullptr;
  }
}

bool frmFilebox32::IsDerived(ProfileQuantity q) {
  const vbf::ComboBox* method = DerivationMethodList(q);
  return method != nullptr && method->listIndex() == 0;
}

void frmFilebox32::DeriveFromOccupancy(ProfileQuantity q) {
  if (showing_ || !IsDerived(q)) return;
  const char sep = services().decimalSeparator();
  const auto number = [this, sep](int box) { return common::TextToNumber(Number(box).text(), sep); };
  const bool natural = q == ProfileQuantity::kNaturalVentilation;
  const int perPerson = q == ProfileQuantity::kForcedVentilation ? 3 : q == ProfileQuantity::kPersonGains ? 1 : 2;
  const float area = number(0);
  const float density = natural ? 0 : std::max(0.0f, area > 0 ? number(perPerson) / area : 0.0f);
  const float low = number(62), high = number(63);
  const bool clampNegative = q == ProfileQuantity::kForcedVentilation;
  // The quantity's value at an occupancy share s in %.
  const auto value = [&](float s, bool inCourse) {
    if (natural) {
      float v = low + (high - low) * s / 100;
      if (v > high) v = high;
      if (v < low) v = low;
      return std::max(v, 0.0f);
    }
    const float v = density * s / 100;
    return (clampNegative || inCourse) ? std::max(v, 0.0f) : v;
  };
  const profiles::ProfileSection& section = profiles::SectionOf(q);
  const int first = section.series[0];
  const int share = section.series[q == ProfileQuantity::kForcedVentilation ? 2 : 1];
  const int decimals = q == ProfileQuantity::kForcedVentilation ? 3 : 2;
  const int occupancyMode = MethodList(ProfileQuantity::kOccupancy).listIndex();
  if (occupancyMode < 0) return;
  showing_ = true;  // the entry method follows the occupancy's without its own reactions
  MethodList(q).setListIndex(occupancyMode);
  showing_ = false;
  const auto write = [&](int month, float v) {  // month 0: the year
    Number(first + month).setText(PatternText(v, decimals == 3 ? 3 : 1, decimals, sep));
    if (q == ProfileQuantity::kForcedVentilation) Number(78 + month).setText(Number(first + month).text());
    if (share >= 0) Number(share + month).setText(PatternText(v > 0 ? 100 : 0, 1, 2, sep));
  };
  if (occupancyMode == 0) {
    const float v = value(number(8), false);
    for (int m = 0; m <= 12; ++m) write(m, v);
  } else if (occupancyMode == 1) {
    float sum = 0, shares = 0;
    for (int m = 1; m <= 12; ++m) {
      const float v = value(number(8 + m), false);
      write(m, v);
      sum += v;
      shares += v > 0 ? 100 : 0;
    }
    if (natural) {  // the year is the mean of the monthly rates as they are shown
      sum = 0;
      for (int m = 1; m <= 12; ++m) sum += number(first + m);
    }
    write(0, sum / 12);
    if (share >= 0) Number(share).setText(PatternText(shares / 12, 1, 2, sep));
  } else if (occupancyMode == 2) {
    setHourglass(true);  // the courses of five day types and the calendar are rewritten
    gatherCalendar(ProfileQuantity::kOccupancy);
    const auto& occupancy = store_[ProfileQuantity::kOccupancy];
    auto& block = store_[q];
    block.calendar = occupancy.calendar;
    // A derived hour holds what its cell shows: three decimals of an air flow, at most two of the rest.
    const auto cell = [&](float v) {
      return static_cast<float>(common::TextToNumber(PatternText(v, decimals == 3 ? 3 : 1, decimals, sep), sep));
    };
    const float fill = natural ? 0.5f : cell(density);
    for (int t = 1; t <= 5; ++t) {
      const auto day = static_cast<DayType>(t);
      const bool derived = t <= 3 || (t == 4 && block.calendar.atypical1_on == 1) ||
                           (t == 5 && block.calendar.atypical2_on == 1);
      for (int h = 0; h <= 24; ++h)
        block.profiles.set(day, h, derived ? cell(value(occupancy.profiles.at(day, h), true)) : fill);
    }
    if (q == ProfileQuantity::kForcedVentilation) store_.exhaust = block.profiles;
    showing_ = true;
    showCourses(q, decimals == 3 ? 3 : 1, decimals);  // as the cells were written: "1,250", "0,5"
    showCalendar(q);
    showing_ = false;
    setHourglass(false);
    FillMonthlyAverages(q);
  }
  MethodChosen(q);
}

void frmFilebox32::DeriveAllFromOccupancy() {
  // The order of the page's tabs: natural ventilation, forced ventilation, gains, moisture.
  for (ProfileQuantity q : {ProfileQuantity::kNaturalVentilation, ProfileQuantity::kForcedVentilation,
                            ProfileQuantity::kPersonGains, ProfileQuantity::kMoistureProduction})
    DeriveFromOccupancy(q);
}

}  // namespace pages
