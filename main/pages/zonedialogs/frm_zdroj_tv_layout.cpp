// frm_zdroj_tv_layout.cpp: the designed geometry of frmZdrojTV: the heat-source dialog's places with
// the temperature ranges in Frame3 and the main and supplementary sources in Frame4 (both where the
// share block stands).
#include "main/pages/zonedialogs/form_layouts.h"
#include "main/pages/zonedialogs/heat_source_layout.h"

namespace zonedialogs {
namespace {

constexpr std::array<P, 7> TemperatureRow(int k, int from, int to) {
  const int y = 300 + 390 * k;
  return {P{"Label50", k, 120, y, 1800, 255},  P{"Label60", k, 1980, y, 300, 255}, P{"txtNumb", from, 2340, y - 30, 720, 285},
          P{"Label70", k, 3120, y, 360, 255},  P{"Label80", k, 3540, y, 300, 255}, P{"txtNumb", to, 3900, y - 30, 720, 285},
          P{"Label90", k, 4680, y, 360, 255}};
}

constexpr auto kRows = [] {
  std::array<P, 29> p{};
  std::size_t n = 0;
  const int from[] = {3, 6, 8}, to[] = {4, 7, 9};
  for (int k = 0; k < 3; ++k)
    for (const P& c : TemperatureRow(k, from[k], to[k])) p[n++] = c;
  p[n++] = P{"Frame4", -1, 240, 8520, 6000, kShareFrameHeight};
  for (int k = 0; k < 3; ++k) {
    p[n++] = P{"Label100", k, 120, 300 + 390 * k, 1800, 255};
    p[n++] = P{"Label110", k, 2040, 300 + 390 * k, 3840, 255};
  }
  p[n++] = P{"Frame3", -1, 240, 8520, 6000, kShareFrameHeight};
  return p;
}();

constexpr auto kPlaces = JoinPlaces(kHeatSourcePlaces, kRows);

}  // namespace

const vbf::FormLayout kHotWaterSourceDialogLayout{"frmZdrojTV", kSourceDialogWidth, kSourceDialogHeight, kPlaces};

}  // namespace zonedialogs
