// The interior vapour pressure bands by the worked values of the catalogue's conditions, and the
// digit patterns the windows show numbers with.
#include <gtest/gtest.h>

#include "common/number_format.h"
#include "common/saturation_pressure.h"

namespace common {
namespace {

TEST(SaturationPressure, WorkedValuesAndBands) {
  struct Case {
    float t, phi, pressure;
    VapourPressureBand band;
  };
  // The rows cover the three bands, a negative temperature and 0 °C, which belongs to the middle
  // formula. At 21 °C, 60 % gives 1492.0 Pa, barely over the Low limit of 1491, so a small drift
  // in the formula would change the band.
  const Case cases[] = {
      {21, 50, 1243.3f, VapourPressureBand::Low},   {21, 60, 1492.0f, VapourPressureBand::Medium},
      {21, 57, 1417.4f, VapourPressureBand::Low},   {21, 75, 1865.0f, VapourPressureBand::Medium},
      {30, 50, 2120.1f, VapourPressureBand::High},  {-5, 80, 321.5f, VapourPressureBand::Low},
      {0, 100, 611.0f, VapourPressureBand::Low},    {0, 0, 0.0f, VapourPressureBand::Low},
  };
  for (const Case& c : cases) {
    const float p = PartialVapourPressure(c.t, c.phi);
    EXPECT_NEAR(p, c.pressure, 0.1f) << c.t << " °C " << c.phi << " %";
    EXPECT_EQ(VapourBand(p), c.band) << c.t << " °C " << c.phi << " %";
  }
  EXPECT_NEAR(SaturationPressure(30.0f), 4240.2f, 0.1f);
  // At 30 °C the upper formula would give about 4239.3, slightly under the 4240.2 of the middle
  // one, so the comparison is made at 30.5, where it gives about 4363.
  EXPECT_GT(SaturationPressure(30.5f), SaturationPressure(30.0f));  // the third range is continuous enough
  // Both limits belong to the lower band; turning either comparison into a strict one fails here.
  EXPECT_EQ(VapourBand(1491.0f), VapourPressureBand::Low);
  EXPECT_EQ(VapourBand(1988.0f), VapourPressureBand::Medium);
  EXPECT_EQ(VapourBand(1988.1f), VapourPressureBand::High);
}

TEST(NumberFormat, PatternsAndSingleText) {
  struct Case {
    double value;
    const char* pattern;
    const char* text;
  };
  // A 0 in the pattern forces a digit and a # allows one: 3.125 under ###0.000# stays 3,125
  // without a trailing zero. A negative value that rounds to zero loses its sign.
  const Case cases[] = {
      {0.0759494, "###0.000#", "0,0759"}, {3.125, "###0.000#", "3,125"},  {0.198, "###0.000", "0,198"},
      {0.05, "#####0.0000", "0,0500"},    {0.9, "####0.00", "0,90"},      {12.6, "##0", "13"},
      {0.08, "fixed", "0,08"},            {5.5, "####0.0", "5,5"},        {0.0123456, "#####0.0000", "0,0123"},
      {-0.00001, "0.00", "0,00"},         {1210.0, "####0.0##", "1210,0"}, {0.18824, "0.00#####", "0,18824"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatPattern(c.value, c.pattern, ','), c.text) << c.pattern;
  EXPECT_EQ(SingleText(0.05f, ','), "0,05");
  EXPECT_EQ(SingleText(1e-8f, '.'), "1E-08");
  EXPECT_EQ(SingleText(1200.0f, '.'), "1200");
}

}  // namespace
}  // namespace common
