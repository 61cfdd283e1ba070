// frm_nadrze_layout.cpp: the designed geometry of the three tank dialogs (twips): the sources one per
// line with their shares, the total and the equal shares below, the "all systems" switch under the
// frame.
#include <array>

#include "main/pages/zonedialogs/form_layouts.h"

namespace zonedialogs {
namespace {

using P = vbf::ControlPlacement;

constexpr int kRow0 = 780, kRowStep = 330;

constexpr std::array<P, 3> SourceLine(int k) {
  const int y = kRow0 + kRowStep * k;
  return {P{"txtZdroj1", k, 120, y, 4800, 285}, P{"txtZdroj3", k, 5040, y, 900, 285},
          P{"Label40", k, 6000, y + 30, 300, 255}};
}

constexpr auto kPlaces = [] {
  std::array<P, 13 + 9 * 3> p{};
  std::size_t n = 0;
  for (const P& c : {P{"Label1", 0, 120, 120, 7800, 480}, P{"Frame1", -1, 120, 660, 7800, 4320},
                     P{"Label3", 12, 120, 300, 4800, 255}, P{"Label3", 14, 5040, 240, 2640, 450},
                     P{"cmdRozdelit", -1, 120, 3780, 2400, 345}, P{"Label3", 0, 3960, 3840, 1000, 255},
                     P{"txtZdroj3", 9, 5040, 3810, 900, 285}, P{"Label4", 0, 6000, 3840, 300, 255},
                     P{"chkSoustavy", -1, 120, 5100, 7800, 450}, P{"cmdOK", -1, 4560, 5700, 1680, 375},
                     P{"cmdZrusit", -1, 6360, 5700, 1560, 375}, P{"chkPouzit", -1, 120, 5700, 255, 255},
                     P{"lblNadrz", -1, 480, 5700, 255, 255}})
    p[n++] = c;
  for (int k = 0; k < 9; ++k) {
    const auto line = SourceLine(k);
    for (std::size_t i = 0; i < 3; ++i) p[n++] = line[i];
  }
  return p;
}();

}  // namespace

const vbf::FormLayout kHeatingTankDialogLayout{"frmNadrzeVyt", 8160, 6660, kPlaces};
const vbf::FormLayout kHotWaterTankDialogLayout{"frmNadrzeTV", 8160, 6660, kPlaces};
const vbf::FormLayout kColdTankDialogLayout{"frmNadrzeChladu", 8160, 6660, kPlaces};

}  // namespace zonedialogs
