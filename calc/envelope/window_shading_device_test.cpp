// window_shading_device_test.cpp: the closed g-value of a movable device by hand calculation and the
// hour-by-hour switching of the control codes.
#include "calc/envelope/window_shading_device.h"

#include <gtest/gtest.h>

#include <vector>

namespace calc {
namespace {

// Glazing g 0.6, U_g 1.1; device tau 0.1, rho 0.6 (a 0.3):
//   external: G_c = 1/(1/1.1 + 0.3) = 0.82707; 0.06 + 0.3 G_c/10 + 0.1 x 0.4 G_c/5 = 0.091429
//   internal: G_c = 1/(1/1.1 + 1/30) = 1.06109; 0.6 (1 - 0.36 - 0.3 G_c/30) = 0.377633
//   between:  G_c = 1/(1/1.1 + 1/3) = 0.80488; 0.06 + 0.6 (0.3 + 0.24) G_c/3 = 0.146927
//   blinds 45, external: tau 0.155, rho 0.492 -> 0.132451
//   reduction factor 0.4 only: 0.24
TEST(WindowShadingDevice, ShadedTransmittanceTable) {
  struct Case {
    int detailed, position, blinds;
    float expected;
  };
  for (const Case& c : {Case{1, 0, 0, 0.091429f}, Case{1, 1, 0, 0.377633f}, Case{1, 2, 0, 0.146927f},
                        Case{1, 0, 1, 0.132451f}, Case{1, 7, 0, 0.6f}, Case{0, 0, 0, 0.24f}}) {
    TransparentConstruction w;
    w.pvG = 0.6f;
    w.pvUg = 1.1f;
    w.sdTauz = 0.1f;
    w.sdRoEz = 0.6f;
    w.sdRedfactor = 0.4f;
    w.sdDetailed = c.detailed;
    w.sdPoloha = c.position;
    w.sdZaluzie = c.blinds;
    EXPECT_NEAR(ShadedWindowTransmittance(w), c.expected, 2e-6) << c.detailed << c.position << c.blinds;
  }
}

// Irradiance sequences and the resulting closed hours count after each hour (0 = open).
TEST(WindowShadingDevice, ControlSequences) {
  struct Case {
    int control;
    std::vector<float> irradiance;
    std::vector<int> counts;
  };
  const Case cases[] = {
      {2, {250, 150, 150}, {1, 2, 0}},      {2, {250, 250, 150}, {1, 2, 0}},
      {0, {350, 250, 250, 150}, {1, 2, 3, 0}}, {0, {250}, {0}}, {1, {350, 210}, {1, 2}},
      {3, {0, 0}, {1, 2}},                  {4, {900}, {0}},  {5, {450, 350}, {1, 0}},
      {6, {450, 550}, {0, 1}},              {7, {650, 550}, {1, 0}},
  };
  for (const Case& c : cases) {
    TransparentConstruction w;
    w.ShadingDevice = 1;
    w.pvG = 0.6f;
    w.sdRedfactor = 0.5f;
    w.sdControl = c.control;
    for (std::size_t h = 0; h < c.irradiance.size(); ++h) {
      // The irradiance is split between the two parts: only their sum decides.
      UpdateShadedWindowTransmittance(w, c.irradiance[h] * 0.25f, c.irradiance[h] * 0.75f);
      EXPECT_EQ(w.sdDobaUzavreni, c.counts[h]) << "code " << c.control << " hour " << h;
      EXPECT_FLOAT_EQ(w.g, c.counts[h] > 0 ? 0.3f : 0.6f);
    }
  }
}

TEST(WindowShadingDevice, NoDeviceAndUnknownCodes) {
  TransparentConstruction w;
  w.pvG = 0.55f;
  w.ShadingDevice = 0;
  w.sdDobaUzavreni = 4;
  UpdateShadedWindowTransmittance(w, 500, 500);
  EXPECT_EQ(w.g, 0.55f);
  EXPECT_EQ(w.sdDobaUzavreni, 4);

  w.ShadingDevice = 1;
  w.sdControl = 9;
  w.sdDetailed = 1;
  w.sdPoloha = 7;  // shaded value = pvG, count untouched
  UpdateShadedWindowTransmittance(w, 500, 500);
  EXPECT_EQ(w.sdDobaUzavreni, 4);
  w.sdDetailed = 0;
  w.sdRedfactor = 0.5f;
  UpdateShadedWindowTransmittance(w, 500, 500);
  EXPECT_EQ(w.g, 0.55f);  // open without detailed data
  EXPECT_EQ(w.sdDobaUzavreni, 0);
}

}  // namespace
}  // namespace calc
