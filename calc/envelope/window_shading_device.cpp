// window_shading_device.cpp: hourly movable shading of a window.
#include "calc/envelope/window_shading_device.h"

namespace calc {

float ShadedWindowTransmittance(const TransparentConstruction& w) {
  if (w.sdDetailed == 0) return w.pvG * w.sdRedfactor;
  const double g = w.pvG, u = w.pvUg;
  double tau = w.sdTauz, rho = w.sdRoEz;
  if (w.sdZaluzie == 1) {
    // Both formulas need the incoming tau, so it is saved before being overwritten: tau 0.1 and
    // rho 0.6 become 0.065 + 0.09 = 0.155 and (0.07 + 0.75) x 0.6 = 0.492.
    const double tau_old = tau;
    tau = 0.65 * tau + 0.15 * rho;
    rho = (0.7 * tau_old + 0.75) * rho;
  }
  // The absorbed share must follow the blind correction; in that example it is 1 - 0.155 - 0.492 =
  // 0.353.
  const double a = 1.0 - tau - rho;
  // A glazing without a positive U insulates perfectly: its conductance to the device is 0.
  const double r = u > 0.0 ? 1.0 / u : 0.0;
  switch (w.sdPoloha) {
    case 0: {
      const double gc = u > 0.0 ? 1.0 / (r + 0.2 + 0.1) : 0.0;
      return static_cast<float>(tau * g + a * gc / 10.0 + tau * (1.0 - g) * gc / 5.0);
    }
    case 1: {
      const double gc = u > 0.0 ? 1.0 / (r + 1.0 / 30.0) : 0.0;
      return static_cast<float>(g * (1.0 - g * rho - a * gc / 30.0));
    }
    case 2: {
      const double gc = u > 0.0 ? 1.0 / (r + 1.0 / 3.0) : 0.0;
      return static_cast<float>(tau * g + g * (a + (1.0 - g) * rho) * gc / 3.0);
    }
    default: return w.pvG;
  }
}

bool DeviceClosed(int control, float g, int n) {
  switch (control) {
    case 0:
    // The lower limit applies only once closed: 350, 250, 250, 150 stays closed for three hours,
    // while a first hour at 250 stays open.
    case 1: return g > 300.0f || (g > 200.0f && n > 0);
    // n == 1 holds the device closed for a second hour whatever the irradiance: 250, 150, 150
    // counts 1, 2, 0.
    case 2: return g > 200.0f || n == 1;
    case 3: return true;
    case 4: return false;
    case 5: return g > 400.0f;
    case 6: return g > 500.0f;
    case 7: return g > 600.0f;
    default: return false;
  }
}

void UpdateShadedWindowTransmittance(TransparentConstruction& w, float diffuse, float direct) {
  if (w.ShadingDevice != 1) {
    w.g = w.pvG;
    return;
  }
  const float shaded = ShadedWindowTransmittance(w);
  const bool known_control = w.sdControl >= 0 && w.sdControl <= 7;
  if (!known_control && w.sdDetailed != 0) {
    w.g = shaded;
    return;
  }
  if (known_control && DeviceClosed(w.sdControl, diffuse + direct, w.sdDobaUzavreni)) {
    w.g = shaded;
    // Advanced only after DeviceClosed has read it, so the rule sees the closed hours before this
    // one.
    ++w.sdDobaUzavreni;
  } else {
    w.g = w.pvG;
    w.sdDobaUzavreni = 0;
  }
}

}  // namespace calc
