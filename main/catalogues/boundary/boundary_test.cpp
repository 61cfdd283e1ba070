// The derived values of a boundary-condition record, the surcharge shift of the monthly
// temperatures, the canonical value text and the value limits.
#include <gtest/gtest.h>

#include "main/catalogues/boundary/derived_values.h"
#include "main/catalogues/boundary/monthly_chart.h"
#include "main/catalogues/boundary/value_limits.h"

namespace boundary {
namespace {

using Text = std::optional<std::string>;

TEST(DerivedValues, HumidityAndPressureFollowEachOtherWithinTheirGates) {
  struct Case {
    Text got;
    Text expected;
  };
  const Case cases[] = {
      {PressureFromHumidity(55, 20, ','), "1286"},
      {HumidityFromPressure(1285, 20, ','), "55,0"},
      {PressureFromHumidity(84, -15, ','), "139"},
      {HumidityFromPressure(100, -150, ','), std::nullopt},  // no saturation pressure
      {PressureFromHumidity(80, -150, ','), "0"},
      {PressureFromHumidity(1, 20, ','), std::nullopt},      // gates are strict at the bottom
      {PressureFromHumidity(100, 20, ','), "2338"},          // and inclusive at the top
      {PressureFromHumidity(150, 20, ','), std::nullopt},
      {HumidityFromPressure(1, 20, ','), std::nullopt},
      {HumidityFromPressure(5000, 20, '.'), "213.8"},
      {HumidityFromPressure(5001, 20, ','), std::nullopt},
      {PressureFromHumidity(50, 1e15F, ','), std::nullopt},  // no saturation pressure in single precision
      {HumidityFromPressure(100, 1e15F, ','), std::nullopt},
  };
  // The index is printed because a failing row has no other label.
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].expected) << i;
}

TEST(DerivedValues, TemperatureRulesAndOutdoorHumidity) {
  EXPECT_EQ(InternalFromAirTemperature(500, 1, ','), std::nullopt);
  // The gate tests the entered temperature, not the result, and its ends are excluded: 499.9
  // passes while 500 and -50 do not.
  EXPECT_EQ(InternalFromAirTemperature(499.9F, 1, ','), "498,9");
  EXPECT_EQ(AirFromInternalTemperature(20, 1.5F, ','), "21,5");
  EXPECT_EQ(AirFromInternalTemperature(-50, 1, ','), std::nullopt);
  // 1 + 20 differs from 21.05 by only 0.05, so the shown air temperature stays; 22 differs by 1
  // and is replaced.
  EXPECT_EQ(SurchargeRule(1, 20, 21.05F, ','), std::nullopt);
  EXPECT_EQ(SurchargeRule(1, 20, 22, ','), "21,0");
  // (93 * 35 - 3153.5) / (35 - 39.17) = 101.5 / -4.17 = -24.3, which shows that the estimate is
  // not limited to 0 to 100.
  EXPECT_EQ(OutdoorHumidity(35, ','), "-24,3");
  EXPECT_EQ(OutdoorHumidity(-15, ','), "84,0");
  EXPECT_EQ(OutdoorHumidity(39.17F, ','), std::nullopt);  // no value where the denominator vanishes
}

// Each month becomes t - applied + surcharge, here 20 - 1 + 2 = 21.
TEST(DerivedValues, SurchargeShiftMovesAllMonthsOrNone) {
  std::array<float, 12> months;
  months.fill(20);
  const auto moved = ShiftMonthlyTemperatures(months, 1, 2, ',');
  for (const Text& t : moved) EXPECT_EQ(t, "21,0");
  months.fill(21);
  // Once the applied surcharge equals the current one the change is 0, so a repeated press cannot
  // shift the months twice.
  for (const Text& t : ShiftMonthlyTemperatures(months, 2, 2, ',')) EXPECT_EQ(t, std::nullopt);  // second press
  months.fill(20);
  for (const Text& t : ShiftMonthlyTemperatures(months, 1, 1.05F, ',')) EXPECT_EQ(t, std::nullopt);
  // The threshold concerns the change, not the surcharge itself: 0.05 above moves nothing, while
  // 1.25 - 1.05 = 0.2 does.
  for (const Text& t : ShiftMonthlyTemperatures(months, 1.05F, 1.25F, ',')) EXPECT_EQ(t, "20,2");
  for (const Text& t : ShiftMonthlyTemperatures(months, 2, 0, ',')) EXPECT_EQ(t, "18,0");
}

TEST(ValueFields, CanonicalTextAndInclusiveLimits) {
  EXPECT_EQ(CanonicalValueText("21,50", ','), "21,5");
  EXPECT_EQ(CanonicalValueText("-", ','), "0");
  EXPECT_EQ(CanonicalValueText("", ','), "0");
  EXPECT_EQ(CanonicalValueText("0012,0", ','), "12");
  // The limits themselves are allowed, and a field without limits, such as txtNazev, accepts even
  // 1e9.
  for (const auto& [field, value, breaks] : {std::tuple{"txtFii", 1.0F, false}, {"txtFii", 100.0F, false},
                                             {"txtFii", 0.0F, true}, {"txtPocetDnu", 365.0F, false},
                                             {"txtPocetDnu", 366.0F, true}, {"txtE1", -10.0F, false},
                                             {"txtE1", 10.5F, true}, {"txtNazev", 1e9F, false}})
    EXPECT_EQ(BreaksLimits(field, value), breaks) << field << " " << value;
}

TEST(MonthlyChart, CurvesSpanSevenGridRowsAndConstantCoursesLieMidway) {
  // The plot is 400 units high in nine rows, and y grows downwards. The lowest value lies one row
  // above the bottom edge and the highest one row below the top, which leaves seven rows for the
  // curve.
  constexpr double row = 400.0 / 9.0;
  std::array<float, 12> year{-20, -15, -8, 0, 8, 15, 20, 18, 10, 2, -5, -12};
  const auto temperatures = MonthlyCurve(year, 450 - row);
  ASSERT_TRUE(temperatures);
  EXPECT_NEAR((*temperatures)[0], 450 - row, 1e-9);
  EXPECT_NEAR((*temperatures)[6], 50 + row, 1e-9);
  std::array<float, 12> empty{};
  const auto flat = MonthlyCurve(empty, 950 - row);
  ASSERT_TRUE(flat);
  // A constant course has no span to scale by, so it lies 3.5 rows above its base: 950 - 4.5 * 400
  // / 9 = 750.
  for (const double y : *flat) EXPECT_NEAR(y, 750, 1e-9);
  year.fill(20000);
  // A course of 20000 gives no curve at all, so callers have to test the result.
  EXPECT_FALSE(MonthlyCurve(year, 450 - row));
  platform::draw::Canvas canvas;
  canvas.setPixelSize({152, 77});
  DrawMonthlyChart(canvas, empty, empty, "Teplota", "Vlhkost");
  // Even all-zero courses must produce a full drawing; the count is only a lower bound.
  EXPECT_GT(canvas.displayList().ops.size(), 40U);
}

}  // namespace
}  // namespace boundary
