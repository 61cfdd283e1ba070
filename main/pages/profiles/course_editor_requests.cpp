// course_editor_requests.cpp: the hourly course editor's request per usage-profile quantity: its
// title, explanation and frame captions from the string table, the limits of the values, and the
// presence of persons beside each hour while the occupancy is given by hourly courses.
#include "main/pages/profiles/course_editor_requests.h"

#include <array>

#include "common/number_format.h"
#include "common/string_table.h"

namespace pages::profiles {
namespace {

using Q = main_hourly::ProfileQuantity;

struct EditorTexts {
  Q quantity;
  int title;
  int explanation;            // the one explanation, or the first line of a share's two
  int note;                   // what 100 % stands for (shares in %); 0 none
  std::array<int, 5> frames;  // working day, Saturday, Sunday, holiday, extraordinary operation
  float min, max;
  bool percent;               // the editor's charts in %
  int decimals = 3;           // at most, as the values come into the fields
};

constexpr std::array<int, 5> kShareFrames{17797, 17798, 17799, 17819, 17820};
constexpr std::array<int, 5> kCelsiusFrames{17857, 17858, 17859, 17894, 17895};
constexpr std::array<int, 5> kGainFrames{17939, 17940, 17941, 17942, 17943};
constexpr std::array<int, 5> kHumidityFrames{19722, 19723, 19724, 19726, 19725};

constexpr std::array kTexts{
    EditorTexts{Q::kOccupancy, 17792, 17794, 17795, kShareFrames, 0, 100, true},
    EditorTexts{Q::kHeatingSetpoint, 17856, 17796, 0, kCelsiusFrames, 0, 50, false},
    EditorTexts{Q::kCoolingSetpoint, 19611, 19612, 0, kCelsiusFrames, -100, 50, false},
    EditorTexts{Q::kNaturalVentilation, 17887, 17888, 0, {17889, 17890, 17891, 17892, 17893}, 0, 100, false},
    EditorTexts{Q::kForcedVentilation, 17898, 17899, 0, {17900, 17901, 17902, 17903, 17904}, 0, 1000, false},
    EditorTexts{Q::kPersonGains, 17937, 17938, 0, kGainFrames, 0, 1000, false, 2},
    EditorTexts{Q::kApplianceGains, 17954, 17955, 0, kGainFrames, 0, 1000, false, 2},
    EditorTexts{Q::kLighting, 19624, 19625, 19626, kShareFrames, 0, 100, true},
    EditorTexts{Q::kMoistureProduction, 17971, 17972, 0, {17973, 17974, 17975, 17976, 17977}, 0, 1000, false, 2},
    EditorTexts{Q::kHotWater, 18141, 18147, 0, {18148, 18149, 18150, 18151, 18152}, 0, 100, true, 2},
    EditorTexts{Q::kMinHumidity, 19720, 19721, 0, kHumidityFrames, 0, 100, true},
    EditorTexts{Q::kMaxHumidity, 19727, 19728, 0, kHumidityFrames, 0, 100, true},
};

// Forced ventilation: the texts by the half edited, shares of the nominal flow or flows, and balanced
// ventilation (the supply is then the ventilation air as a whole).
void ForcedVentilationTexts(servicedialogs::HourlyCourseRequest& r, bool exhaust, bool share, bool balanced) {
  const int title = exhaust ? (share ? 17917 : 17905) : share ? (balanced ? 17926 : 17915) : (balanced ? 17924 : 17898);
  r.title = common::str(title);
  r.explanation = common::str(title + 1);
  if (share)
    for (std::size_t i = 0; i < 5; ++i) r.frameCaptions[i] = common::str(kShareFrames[i]);
}

// "Přítomnost osob: 80 %" beside each hour, the share as a whole number rounded as the grid's text of it
// reads (a share the grid shows as 2,5 is 3 %).
std::vector<std::string> PresenceTips(const main_hourly::DayTypeProfiles& occupancy) {
  std::vector<std::string> tips;
  tips.reserve(occupancy.hours.size());
  for (float share : occupancy.hours)
    tips.push_back(common::str(17860) + " " + common::FormatPattern(share, "###0", ',') + " %");
  return tips;
}

}  // namespace

servicedialogs::HourlyCourseRequest CourseEditorRequest(Q q, const CourseEditorState& page) {
  const EditorTexts& t = kTexts.at(static_cast<std::size_t>(q));
  servicedialogs::HourlyCourseRequest r;
  r.title = common::str(t.title);
  // A lighting share that covers the spatial use of the lighting says so.
  r.explanation = common::str(q == Q::kLighting && page.areaUseInLighting ? 19979 : t.explanation);
  r.percentNote = t.note != 0;
  if (t.note != 0) r.note = common::str(t.note);
  for (std::size_t i = 0; i < 5; ++i) r.frameCaptions[i] = common::str(t.frames[i]);
  if (q == Q::kForcedVentilation) ForcedVentilationTexts(r, page.exhaust, page.shareOfNominal, page.balanced);
  if (q != Q::kOccupancy && page.hourlyOccupancy != nullptr) r.fieldTips = PresenceTips(*page.hourlyOccupancy);
  r.limits = {t.min, t.max, t.percent};
  r.shownDecimals = t.decimals;
  r.lockAtypical = page.exhaust;
  r.separator = page.separator;
  return r;
}

}  // namespace pages::profiles
