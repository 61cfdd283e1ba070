// compare_window_layout.cpp: the comparison window's table: the tab control with the grid and its
// row buttons on the first tab and one chart box (chart, the sentence shown without a chart, the
// hint, copy and reset buttons) on each other tab; the explanatory panel and OK below it.
#include <array>

#include "main/compare/form_layouts.h"

namespace compare {
namespace {

using vbf::ControlPlacement;

constexpr vbf::Twips kRowHeight = 367;  // (the grid's height - 1300) / 10
constexpr vbf::Twips RowTop(int row) { return kGridTop + 1000 + (row - 1) * kRowHeight + 35; }

template <int I>
constexpr std::array<ControlPlacement, 7> ChartTab(int tab) {
  return {ControlPlacement{"Picture2", I, 240, 540, 10700, 5400, tab},
          ControlPlacement{"Graph1", I, 0, 0, 10670, 5370},
          ControlPlacement{"Label2", I, 1500, 2500, 7600, 255},
          ControlPlacement{"Label4", I, 240, 6080, 6800, 420, tab},
          ControlPlacement{"cmdClipboard", I + 1, 7200, 6080, 2200, 375, tab},
          ControlPlacement{"cmdDefault", I, 9500, 6080, 1440, 375, tab},
          ControlPlacement{"", -1, 0, 0, 0, 0}};
}

constexpr auto kControls = [] {
  std::array<ControlPlacement, 7 + 18 + 4 * 6> all{};
  std::size_t n = 0;
  for (const ControlPlacement& p :
       {ControlPlacement{"SSTab1", -1, 120, 120, 11200, 6600}, ControlPlacement{"Label1", -1, 240, 540, 9000, 255, 0},
        ControlPlacement{"Picture1", -1, 240, kGridTop, 9700, kGridHeight, 0},
        ControlPlacement{"Grid1", -1, 0, 0, 9670, kGridHeight - 30},
        ControlPlacement{"cmdClipboard", 0, 240, 6080, 3000, 375, 0},
        ControlPlacement{"SSPanel1", -1, 120, 6800, 9600, 900}, ControlPlacement{"Label3", -1, 60, 60, 9480, 780}})
    all[n++] = p;
  for (int k = 0; k < 9; ++k) {
    all[n++] = ControlPlacement{"cmdNacist", k, 10000, RowTop(k + 2), 700, 300, 0};
    all[n++] = ControlPlacement{"cmdZrusit", k, 10750, RowTop(k + 2), 300, 300, 0};
  }
  const auto add = [&](const std::array<ControlPlacement, 7>& tab) {
    for (std::size_t i = 0; i < 6; ++i) all[n++] = tab[i];
  };
  add(ChartTab<0>(1));
  add(ChartTab<1>(2));
  add(ChartTab<3>(3));
  add(ChartTab<2>(4));
  return all;
}();

constexpr std::array kButtons{ControlPlacement{"cmdOK", -1, 9900, 7200, 1400, 400}};

constexpr auto kAll = [] {
  std::array<ControlPlacement, kControls.size() + kButtons.size()> all{};
  std::size_t n = 0;
  for (const ControlPlacement& p : kControls) all[n++] = p;
  for (const ControlPlacement& p : kButtons) all[n++] = p;
  return all;
}();

}  // namespace

const vbf::FormLayout kCompareLayout{"frmCompare", 11560, 8200, kAll};

}  // namespace compare
