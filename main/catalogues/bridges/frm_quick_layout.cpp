// frm_quick_layout.cpp: frmQuick (twips): the region list and the scheme (a square of 2900) on the
// regions tab with the inner tabs of the region's parameters, colour and settings beside it; the
// condition and description tabs; OK and Storno below.
#include <array>

#include "main/catalogues/bridges/form_layouts.h"

namespace bridges {
namespace {

using vbf::ControlPlacement;

// The left column ends at 120 + 2900 = 3020, so the inner tabs begin 220 further right; with their
// width of 5040 they end at 8280, which leaves 120 inside SSTab1's 8400. The bottom row of the
// first two tabs is derived from this value too: Label6 ends at kInner + 3540 + 1500 = 8280, flush
// with SSTab2. The labels and combo boxes at 3240 on the conditions tab are plain literals and do
// not follow a change here.
constexpr int kInner = 3240;  // the inner tab control's left edge within SSTab1

// Options stand in rows of three, filled from left to right: k % 3 gives the column, 1500 apart,
// and k / 3 the row, 360 apart. Colour(7) is column 1 of row 2, so left is 240 + 1500 = 1740 and
// top 300 + 720 = 1020. The last one, k = 14, ends at 1740 + 300 = 2040 and still fits Frame3D1's
// height of 2220; a sixth row would end at 2400 and need a taller frame.
constexpr ControlPlacement Colour(int k) {
  return {"optBarva", k, 240 + (k % 3) * 1500, 300 + (k / 3) * 360, 300, 300};
}
// Shares the grid of Colour, so a change of the pitch has to be made in both. The swatch begins
// 360 right of its option and 30 lower; being 240 high against 300, it is centred on it: for k = 0
// the option covers 300 to 600 and the swatch 330 to 570.
constexpr ControlPlacement Swatch(int k) {
  return {"shpBarva", k, 600 + (k % 3) * 1500, 330 + (k / 3) * 360, 600, 240};
}

// An entry gives the control's name, its index in a control array (-1 for a single control), left,
// top, width and height, and for a control directly on a tab the number of its page. Positions
// count from the container, and so does the page: 1 is the colour page for Frame3D1 but the
// conditions page for cmbBIndex. cmdNumber covers the right end of its text box: txtNumber(0) ends
// at 3240 + 684 = 3924, as does cmdNumber(0) at 3774 + 150.
constexpr std::array kPlaces{
    ControlPlacement{"SSTab1", -1, 120, 120, 8400, 5160},
    ControlPlacement{"Label1", 0, 120, 420, 2900, 255, 0},
    ControlPlacement{"cmbAIndex", 0, 120, 690, 2900, 315, 0},
    ControlPlacement{"Label1", 2, 120, 1050, 2900, 450, 0},
    ControlPlacement{"Picture1", -1, 120, 1560, 2900, 2900, 0},
    ControlPlacement{"SSTab2", -1, kInner, 420, 5040, 4080, 0},
    // parameters
    ControlPlacement{"Label1", 3, 120, 420, 1440, 255, 0},
    ControlPlacement{"txtNazev", -1, 1680, 390, 3240, 315, 0},
    ControlPlacement{"Label1", 4, 120, 810, 3000, 255, 0},
    ControlPlacement{"txtNumber", 0, 3240, 780, 684, 315, 0},
    ControlPlacement{"cmdNumber", 0, 3774, 780, 150, 315, 0},
    ControlPlacement{"imgHelp", -1, 4020, 780, 270, 315, 0},
    ControlPlacement{"imgL", -1, 4320, 780, 270, 315, 0},
    ControlPlacement{"cmdKatalog", -1, 1680, 1200, 3240, 375, 0},
    ControlPlacement{"Label1", 5, 120, 1710, 3000, 255, 0},
    ControlPlacement{"txtNumber", 1, 3240, 1680, 684, 315, 0},
    ControlPlacement{"cmdNumber", 1, 3774, 1680, 150, 315, 0},
    ControlPlacement{"Label1", 6, 120, 2130, 3000, 255, 0},
    ControlPlacement{"txtNumber", 2, 3240, 2100, 684, 315, 0},
    ControlPlacement{"Label1", 7, 120, 2550, 3000, 255, 0},
    ControlPlacement{"txtNumber", 3, 3240, 2520, 684, 315, 0},
    // colour
    ControlPlacement{"Label1", 21, 120, 420, 4800, 255, 1},
    ControlPlacement{"Frame3D1", -1, 120, 720, 4800, 2220, 1},
    Colour(0), Colour(1), Colour(2), Colour(3), Colour(4), Colour(5), Colour(6), Colour(7), Colour(8), Colour(9),
    Colour(10), Colour(11), Colour(12), Colour(13), Colour(14),
    Swatch(0), Swatch(1), Swatch(2), Swatch(3), Swatch(4), Swatch(5), Swatch(6), Swatch(7), Swatch(8), Swatch(9),
    Swatch(10), Swatch(11), Swatch(12), Swatch(13), Swatch(14),
    // settings
    ControlPlacement{"chkProvaz", -1, 120, 420, 4800, 660, 2},
    ControlPlacement{"Frame1", -1, 120, 1200, 4800, 1500, 2},
    ControlPlacement{"Frame2", -1, 120, 300, 2220, 1080},
    ControlPlacement{"optSirka", 0, 120, 300, 1800, 300},
    ControlPlacement{"optSirka", 1, 120, 660, 1800, 300},
    ControlPlacement{"Frame3", -1, 2460, 300, 2220, 1080},
    ControlPlacement{"optVyska", 0, 120, 300, 1800, 300},
    ControlPlacement{"optVyska", 1, 120, 660, 1800, 300},
    ControlPlacement{"Frame4", -1, 120, 1200, 4800, 2580, 2},
    ControlPlacement{"optIter", 0, 120, 300, 4560, 300},
    ControlPlacement{"optIter", 1, 120, 660, 4560, 300},
    ControlPlacement{"Label7", -1, 120, 1080, 2160, 255},
    ControlPlacement{"cmbAIndex", 1, 2400, 1050, 2280, 315},
    ControlPlacement{"chkSirka", -1, 120, 1500, 4560, 300},
    ControlPlacement{"chkVyska", -1, 120, 1860, 4560, 300},
    ControlPlacement{"Label8", -1, 120, 4620, 2900, 255, 0},
    ControlPlacement{"cmdAAkt", -1, kInner, 4620, 3000, 375, 0},
    ControlPlacement{"Image3", -1, kInner + 3120, 4620, 375, 375, 0},
    ControlPlacement{"Label6", 0, kInner + 3540, 4500, 1500, 630, 0},
    // conditions (disabled)
    ControlPlacement{"Label1", 8, 120, 420, 2900, 255, 1},
    ControlPlacement{"cmbBIndex", -1, 120, 690, 2900, 315, 1},
    ControlPlacement{"Picture2", -1, 120, 1140, 2900, 2900, 1},
    ControlPlacement{"Label1", 9, 3240, 720, 3000, 255, 1},
    ControlPlacement{"txtNumber", 4, 6360, 690, 684, 315, 1},
    ControlPlacement{"cmdNumber", 4, 6894, 690, 150, 315, 1},
    ControlPlacement{"Label1", 10, 3240, 1140, 3000, 255, 1},
    ControlPlacement{"txtNumber", 5, 6360, 1110, 684, 315, 1},
    ControlPlacement{"cmdNumber", 5, 6894, 1110, 150, 315, 1},
    ControlPlacement{"cmbAlfa", -1, 3240, 1470, 4920, 315, 1},
    ControlPlacement{"Label1", 11, 3240, 1980, 3000, 255, 1},
    ControlPlacement{"txtNumber", 6, 6360, 1950, 684, 315, 1},
    ControlPlacement{"cmdNumber", 6, 6894, 1950, 150, 315, 1},
    ControlPlacement{"Label1", 12, 3240, 2400, 3000, 255, 1},
    ControlPlacement{"txtNumber", 7, 6360, 2370, 684, 315, 1},
    ControlPlacement{"cmdNumber", 7, 6894, 2370, 150, 315, 1},
    ControlPlacement{"cmbAlfaPd", -1, 3240, 2730, 4920, 315, 1},
    ControlPlacement{"cmdBAkt", -1, kInner, 4620, 3000, 375, 1},
    ControlPlacement{"Image4", -1, kInner + 3120, 4620, 375, 375, 1},
    ControlPlacement{"Label6", 1, kInner + 3540, 4500, 1500, 630, 1},
    // description (disabled)
    ControlPlacement{"Label1", 13, 120, 450, 2400, 255, 2},
    ControlPlacement{"txtString", 0, 2640, 420, 5520, 315, 2},
    ControlPlacement{"Label1", 14, 120, 870, 2400, 255, 2},
    ControlPlacement{"txtString", 1, 2640, 840, 5520, 315, 2},
    ControlPlacement{"Label1", 15, 120, 1290, 2400, 255, 2},
    ControlPlacement{"txtString", 2, 2640, 1260, 5520, 315, 2},
    ControlPlacement{"Label1", 16, 120, 1710, 2400, 255, 2},
    ControlPlacement{"txtString", 3, 2640, 1680, 5520, 315, 2},
    ControlPlacement{"Label1", 17, 120, 2130, 2400, 255, 2},
    ControlPlacement{"txtString", 4, 2640, 2100, 5520, 315, 2},
    ControlPlacement{"Label1", 18, 120, 2610, 2400, 255, 2},
    ControlPlacement{"txtNumber", 8, 2640, 2580, 684, 315, 2},
    ControlPlacement{"imgT", 0, 3420, 2580, 270, 315, 2},
    ControlPlacement{"Label1", 19, 120, 3030, 2400, 255, 2},
    ControlPlacement{"txtNumber", 9, 2640, 3000, 684, 315, 2},
    ControlPlacement{"imgT", 1, 3420, 3000, 270, 315, 2},
    // below
    ControlPlacement{"Label5", -1, 120, 5460, 4200, 255},
    ControlPlacement{"cmdOK", -1, 5640, 5400, 1320, 375},
    ControlPlacement{"cmdZrusit", -1, 7080, 5400, 1440, 375},
};

}  // namespace

// The outer tabs and Storno both end at 8520, so the width of 8760 leaves 240 at the right. No
// font or border style is given, so the defaults of FormLayout apply.
const vbf::FormLayout kQuickEditorLayout{"frmQuick", 8760, 6300, kPlaces};

}  // namespace bridges
