// The page's chart scales, the largest supply flow of a sub-zone, the annual hot-water use, the marks
// of the quantity tabs and the texts of the forced-ventilation course editor.
#include <gtest/gtest.h>

#include <map>

#include "common/records/sub_zone_record.h"
#include "main/pages/profiles/course_editor_requests.h"
#include "main/pages/profiles/profile_charts.h"
#include "main/import/sub_zone_profile_values.h"
#include "main/pages/profiles/profile_maxima.h"

namespace pages::profiles {
namespace {

namespace rec = common::records;

// Gives all twelve months one value; the cases then overwrite single months by index, 0 being
// January.
MonthlyValues All(float v) {
  MonthlyValues m{};
  m.fill(v);
  return m;
}

TEST(ProfileChartsTest, HalfYearScaleIsSymmetricAroundZeroWithBothSigns) {
  MonthlyValues mixed = All(0);
  // The two signs stand in different halves of the year, January and July, so the case also covers
  // the scale the two charts share.
  mixed[0] = -5;
  mixed[6] = 10;
  MonthlyValues negative = All(0);
  negative[3] = -4;
  const struct {
    MonthlyValues values;
    float min, max;
    double base, zeroLine;
  } cases[] = {{All(20), 0, 20, 500, 500}, {mixed, -10, 10, 300, 300}, {negative, -4, 0, 100, 95}, {All(0), 0, 0, 500, 500}};
  for (const auto& c : cases) {
    const MonthlyScale s = HalfYearScale(c.values, std::nullopt);
    EXPECT_EQ(s.min, c.min);
    EXPECT_EQ(s.max, c.max);
    EXPECT_EQ(s.base, c.base);
    EXPECT_EQ(s.zeroLine, c.zeroLine);
  }
  // An empty range must give the substitute factor instead of a division by zero; a range of 20
  // gives 400 / 20.
  EXPECT_EQ(HalfYearScale(All(0), std::nullopt).k, 100000);
  EXPECT_FLOAT_EQ(HalfYearScale(All(20), std::nullopt).k, 20);
  // The night lighting widens the day lighting's scale.
  EXPECT_EQ(HalfYearScale(All(40), All(80)).max, 80);
  // The same mixed values keep their own minimum on the year scale, where the half-year scale
  // would give -10.
  EXPECT_EQ(YearScale(mixed, std::nullopt).min, -5);
}

// The starting point of the cases below: supply ventilation given by day courses, on 120 m2. Each
// case changes just the fields it is about, so its expected flow follows from them.
rec::SubZoneRecord ForcedSubZone() {
  rec::SubZoneRecord z;
  z.set_u8("VentilationType", 1);
  z.set_u8("ForcedVentilation.Mode", 2);
  z.set_f32("InternalFloorSpace", 120);
  return z;
}

TEST(ProfileMaximaTest, LargestSupplyFlowOfASubZone) {
  auto exhaustOnly = ForcedSubZone();
  exhaustOnly.set_u8("VentilationType", 2);
  // Without the ventilation type of this case, the 5 would give 5 * 120 = 600. The expected 0
  // shows that the type rules it out.
  exhaustOnly.set_f32("ForcedVentilation.DayProfiles", 5, 30);
  auto negativeYear = ForcedSubZone();
  negativeYear.set_u8("ForcedVentilation.Mode", 0);
  // A negative year value must come out as 0, not as a negative maximum.
  negativeYear.set_f32("ForcedVentilation.SupplyValues", -50, 0);
  auto monthly = ForcedSubZone();
  monthly.set_u8("ForcedVentilation.Mode", 1);
  // The monthly values use indexes 1 to 12, index 0 being the year. July's 250 is expected
  // unchanged, so in this mode the floor area does not enter.
  for (std::size_t m = 1; m <= 12; ++m) monthly.set_f32("ForcedVentilation.SupplyValues", m == 7 ? 250.0f : -1.0f, m);
  auto sunday = ForcedSubZone();
  // The day courses lie one after another with 24 hours each, so 48 + 10 falls into the third,
  // Sunday's. Its 2.5 per m2 gives 2.5 * 120 = 300, which shows that the search goes beyond the
  // working day.
  sunday.set_f32("ForcedVentilation.DayProfiles", 2.5f, 48 + 10);
  auto noRequiredFlow = ForcedSubZone();
  // This pair of settings must give 0 although a course holds 80.
  noRequiredFlow.set_u8("ForcedVentilationDataType", 1);
  noRequiredFlow.set_u8("VentilationFlowMethod", 3);
  noRequiredFlow.set_f32("ForcedVentilation.DayProfiles", 80, 3);
  auto atypicalOff = ForcedSubZone();
  atypicalOff.set_f32("ForcedVentilation.DayProfiles", 1, 0);
  // The atypical day's 9 is larger than the ordinary 1 but must not count while its use is not
  // switched on: the result is 1 * 120 = 120.
  atypicalOff.set_f32("ForcedVentilation.Atypical1Profile", 9, 4);
  // Copied from the case before so that the switch is the one difference; now 9 * 120 = 1080 wins.
  auto atypicalOn = atypicalOff;
  atypicalOn.set_u8("ForcedVentilation.Atypical1Used", 1);
  auto ofNominal = ForcedSubZone();
  ofNominal.set_u8("ForcedVentilationDataType", 2);
  ofNominal.set_f32("NominalSupplyFlow", 400);
  // Here the course holds a share in %: 50 % of the nominal 400 is 200, and the floor area plays
  // no part.
  ofNominal.set_f32("ForcedVentilation.DayProfiles", 50, 30);
  const std::pair<const rec::SubZoneRecord*, float> cases[] = {
      {&exhaustOnly, 0}, {&negativeYear, 0}, {&monthly, 250}, {&sunday, 300},
      {&noRequiredFlow, 0}, {&atypicalOff, 120}, {&atypicalOn, 1080}, {&ofNominal, 200}};
  for (const auto& [zone, flow] : cases) EXPECT_FLOAT_EQ(import_previous::MaxSupplyAirFlow(*zone), flow) << flow;
}

TEST(ProfileMaximaTest, AnnualHotWaterFollowsTheDailyUsePerSquareMetre) {
  // 0.2 a day over 365 days is 73. Bases 0 and 1 count alike, while basis 2 or another annual
  // method gives exactly 0.
  EXPECT_FLOAT_EQ(AnnualHotWaterUse(0.2f, 0, 1), 73);
  EXPECT_FLOAT_EQ(AnnualHotWaterUse(0.2f, 0, 0), 73);
  EXPECT_EQ(AnnualHotWaterUse(0.2f, 0, 2), 0);
  EXPECT_EQ(AnnualHotWaterUse(0.2f, 1, 1), 0);
}

TEST(ProfileMaximaTest, QuantityTabMarks) {
  std::map<int, float> boxes;
  // The returned inputs read `boxes` by reference, so each reassignment below changes what the
  // next call sees. A box not in the map counts as 0, that is, as not filled in.
  const auto inputs = [&boxes](int ventilation, int forcedMethod, int annual) {
    return TabInputs{[&boxes](int b) { return boxes.count(b) != 0 ? boxes.at(b) : 0.0f; }, ventilation, forcedMethod,
                     annual};
  };
  // The warning flag wins before any box is looked at.
  EXPECT_EQ(QuantityIcon(5, true, TabIcon::None, inputs(0, 0, 0)), TabIcon::Warning);
  EXPECT_EQ(QuantityIcon(1, false, TabIcon::Warning, inputs(0, 0, 0)), TabIcon::Warning);  // no test
  EXPECT_EQ(QuantityIcon(0, false, TabIcon::None, inputs(0, 0, 0)), TabIcon::Missing);
  boxes = {{104, 3}};
  EXPECT_EQ(QuantityIcon(4, false, TabIcon::Warning, inputs(0, 0, 0)), TabIcon::Warning);  // one of two
  // Tab 5 does not hold on to an earlier warning as tab 4 does, so its empty boxes turn the mark
  // into Missing.
  EXPECT_EQ(QuantityIcon(5, false, TabIcon::Warning, inputs(0, 0, 0)), TabIcon::Missing);
  boxes = {{104, 3}, {117, 50}, {169, 20}};
  EXPECT_EQ(QuantityIcon(4, false, TabIcon::Warning, inputs(0, 0, 0)), TabIcon::None);
  EXPECT_EQ(QuantityIcon(6, false, TabIcon::Missing, inputs(0, 0, 0)), TabIcon::None);  // one lighting share
  boxes = {{64, 2}};
  // Box 64 alone is not enough, since 78 and 91 are needed too. The earlier warning then survives
  // with forced method 2 but not with method 1.
  EXPECT_EQ(QuantityIcon(3, false, TabIcon::Warning, inputs(1, 2, 0)), TabIcon::Warning);
  EXPECT_EQ(QuantityIcon(3, false, TabIcon::Warning, inputs(1, 1, 0)), TabIcon::Missing);
  boxes = {{210, 5}};
  // Box 210 also needs either box 48 or the annual-use setting; the next call supplies the latter.
  EXPECT_EQ(QuantityIcon(10, false, TabIcon::None, inputs(0, 0, 0)), TabIcon::Missing);
  EXPECT_EQ(QuantityIcon(10, false, TabIcon::Missing, inputs(0, 0, 1)), TabIcon::None);
  // A negative entry counts as not given, because the test asks for a value above 0.
  boxes = {{8, -1}};
  EXPECT_EQ(QuantityIcon(0, false, TabIcon::None, inputs(0, 0, 0)), TabIcon::Missing);
}

TEST(CourseEditorRequestTest, ForcedVentilationTextsFollowTheHalfTheModeAndBalancing) {
  using main_hourly::ProfileQuantity;
  // The share setting decides between % and m3/h/m2 in the title and the frame. Balancing renames
  // the air in the supply half alone: the fourth case is balanced too and still speaks of exhaust
  // air.
  const struct {
    bool exhaust, share, balanced;
    const char* title;
    const char* frame;
  } cases[] = {
      {false, false, false, "Zadání průběhu toku přiváděného vzduchu po hodinách", "Hodnoty v m3/h/m2 pro typický všední den:"},
      {false, false, true, "Zadání průběhu toku větracího vzduchu po hodinách", "Hodnoty v m3/h/m2 pro typický všední den:"},
      {false, true, true, "Zadání průběhu podílu z jmenovitého průtoku větracího vzduchu po hodinách",
       "Hodnoty v % pro typický všední den:"},
      {true, true, true, "Zadání průběhu podílu z jmenovitého průtoku odváděného vzduchu po hodinách",
       "Hodnoty v % pro typický všední den:"},
      {true, false, false, "Zadání průběhu toku odváděného vzduchu po hodinách", "Hodnoty v m3/h/m2 pro typický všední den:"},
  };
  for (const auto& c : cases) {
    CourseEditorState page;
    page.exhaust = c.exhaust;
    page.shareOfNominal = c.share;
    page.balanced = c.balanced;
    const auto r = CourseEditorRequest(ProfileQuantity::kForcedVentilation, page);
    EXPECT_EQ(r.title, c.title);
    EXPECT_EQ(r.frameCaptions[0], c.frame);
    EXPECT_EQ(r.limits.max, 1000);  // shares keep the limit of the flows
    // The atypical days are locked in the exhaust half and open in the supply half.
    EXPECT_EQ(r.lockAtypical, c.exhaust);
  }
}

TEST(CourseEditorRequestTest, EachQuantityHasTheStringTablesTitleExplanationAndFrames) {
  using main_hourly::ProfileQuantity;
  // The frames checked are the first, the typical weekday, and the fourth, the holiday operation.
  const struct {
    ProfileQuantity q;
    const char* title;
    const char* explanation;
    const char* note;  // "": one explanation (pnlHodn)
    const char* weekday;
    const char* holiday;
  } cases[] = {
      {ProfileQuantity::kOccupancy, "Zadání průběhu obsazenosti prostoru po hodinách",
       "Pro jednotlivé hodiny se zadává procentuální podíl z maximální obsazenosti prostoru.",
       "Hodnota 100 % odpovídá plné obsazenosti, hodnota 0% nulové obsazenosti.", "Hodnoty v % pro typický všední den:",
       "Hodnoty v % pro sváteční provoz:"},
      {ProfileQuantity::kHeatingSetpoint, "Zadání průběhu vnitřní teploty v režimu vytápění po hodinách",
       "Pro jednotlivé hodiny se zadávají přímo hodnoty návrhových (nejnižších požadovaných) vnitřních teplot pro "
       "režim vytápění ve °C.",
       "", "Hodnoty ve °C pro typický všední den:", "Hodnoty ve °C pro sváteční provoz:"},
      {ProfileQuantity::kNaturalVentilation, "Zadání průběhu intenzity přirozeného větrání po hodinách",
       "Pro jednotlivé hodiny se zadávají přímo hodnoty intenzity přirozeného větrání v 1/h.", "",
       "Hodnoty v 1/h pro typický všední den:", "Hodnoty v 1/h pro sváteční provoz:"},
      {ProfileQuantity::kApplianceGains, "Zadání průběhu měrné produkce tepla spotřebiči po hodinách",
       "Pro jednotlivé hodiny se zadávají přímo hodnoty měrné produkce tepla spotřebiči ve W/m2.", "",
       "Hodnoty ve W/m2 pro typický všední den:", "Hodnoty ve W/m2 pro sváteční provoz:"},
      {ProfileQuantity::kLighting, "Zadání průběhu požadované osvětlenosti prostoru po hodinách",
       "Pro jednotlivé hodiny se zadává procentuální podíl z požadované osvětlenosti prostoru.",
       "Hodnota 100 % odpovídá plné osvětlenosti, hodnota 0 % nulové osvětlenosti.",
       "Hodnoty v % pro typický všední den:", "Hodnoty v % pro sváteční provoz:"},
      {ProfileQuantity::kMaxHumidity, "Zadání průběhu požadované maximální rel. vlhkosti vnitřního vzduchu po hodinách",
       "Pro jednotlivé hodiny se zadávají přímo hodnoty maximální přípustné relativní vlhkosti v %.", "",
       "Hodnoty v % pro typický všední den:", "Hodnoty v % pro sváteční provoz:"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    const auto r = CourseEditorRequest(c.q, CourseEditorState{});
    EXPECT_EQ(r.title, c.title);
    EXPECT_EQ(r.explanation, c.explanation);
    // The flag has to agree with the text: it is set exactly when the case has a note, here for
    // occupancy and lighting.
    EXPECT_EQ(r.percentNote, *c.note != '\0');
    EXPECT_EQ(r.note, c.note);
    EXPECT_EQ(r.frameCaptions[0], c.weekday);
    EXPECT_EQ(r.frameCaptions[3], c.holiday);
    // The default state carries no hourly occupancy, so there is nothing to show beside the hours.
    EXPECT_TRUE(r.fieldTips.empty());
  }
}

TEST(CourseEditorRequestTest, HourlyOccupancyGoesBesideTheHoursOfTheOtherQuantities) {
  using main_hourly::ProfileQuantity;
  main_hourly::DayTypeProfiles occupancy;
  occupancy.set(main_hourly::DayType::kWorkday, 8, 79.6f);
  occupancy.set(main_hourly::DayType::kSunday, 24, 12.4f);
  // Rounding this value directly would give 2. The expected 3 comes from rounding twice, first to
  // the 2,5 of the grid and then to a whole number.
  occupancy.set(main_hourly::DayType::kSunday, 1, 2.4999998f);  // the grid shows 2,5
  // An exact half tells rounding up (13) from rounding to the even neighbour (12).
  occupancy.set(main_hourly::DayType::kSunday, 2, 12.5f);
  CourseEditorState page;
  // The state holds a pointer, so `occupancy` has to outlive the requests made from `page`.
  page.hourlyOccupancy = &occupancy;
  const auto r = CourseEditorRequest(ProfileQuantity::kHeatingSetpoint, page);
  // Five day courses of 24 hours. The assertion ends the test on a wrong size, before the indexes
  // below could reach past the end.
  ASSERT_EQ(r.fieldTips.size(), 120u);
  // Hours count from 1 and tips from 0, day after day: the working day's hour 8 is tip 7, and
  // Sunday's hour 24 is 48 + 23 = 71.
  EXPECT_EQ(r.fieldTips[7], "Přítomnost osob: 80 %");
  EXPECT_EQ(r.fieldTips[71], "Přítomnost osob: 12 %");
  EXPECT_EQ(r.fieldTips[48], "Přítomnost osob: 3 %");  // halfway up, as the grid's text reads
  EXPECT_EQ(r.fieldTips[49], "Přítomnost osob: 13 %");
  // An hour without a set value still gets its tip, with 0 %.
  EXPECT_EQ(r.fieldTips[0], "Přítomnost osob: 0 %");
  // The occupancy's own editor has none.
  EXPECT_TRUE(CourseEditorRequest(ProfileQuantity::kOccupancy, page).fieldTips.empty());
  // A lighting share that covers the spatial use of the lighting says so.
  page.areaUseInLighting = true;
  EXPECT_EQ(CourseEditorRequest(ProfileQuantity::kLighting, page).explanation,
            "Pro jednotlivé hodiny se zadává procentuální podíl z požadované osvětlenosti prostoru, který zahrnuje i "
            "změny v plošném využití osvětlení.");
}

}  // namespace
}  // namespace pages::profiles
