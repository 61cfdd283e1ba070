// frm_filebox28_layout.cpp: the designed geometry of the curtain-wall-type page (twips): the header
// with the toolbar, name, code and input method; the section's results on the left and its grid of
// fields on the right; the component values; the supplementary values; the overview list.
#include <array>
#include <string_view>

#include "main/pages/curtainwalltypes/form_layouts.h"

namespace pages {
namespace {

using vbf::ControlPlacement;

using namespace section_drawing;

constexpr std::array kFixed{
    ControlPlacement{"ToolBack", -1, 120, 90, 375, 375},    ControlPlacement{"ToolNext", -1, 540, 90, 375, 375},
    ControlPlacement{"ToolFirst", -1, 960, 90, 375, 375},   ControlPlacement{"ToolLast", -1, 1380, 90, 375, 375},
    ControlPlacement{"ToolMove", -1, 1800, 90, 375, 375},   ControlPlacement{"ToolBegin", -1, 2280, 90, 375, 375},
    ControlPlacement{"ToolEnd", -1, 2700, 90, 375, 375},    ControlPlacement{"ToolPaste", -1, 3120, 90, 375, 375},
    ControlPlacement{"ToolCut", -1, 3540, 90, 375, 375},    ControlPlacement{"ToolDelete", -1, 3960, 90, 375, 375},
    ControlPlacement{"ToolHelp", -1, 4440, 90, 375, 375},
    ControlPlacement{"lblFormular", -1, 5040, 150, 2400, 255},
    ControlPlacement{"lblBlok", -1, 7560, 150, 1500, 255},
    ControlPlacement{"tlbAdd", -1, 14400, 90, 600, 375},
    // Name, code and its required values, input method.
    ControlPlacement{"Label2", 0, 120, 630, 1800, 255},
    ControlPlacement{"txtString", -1, 1980, 600, 6900, 315},
    ControlPlacement{"chkUsed", -1, 14700, 630, 300, 255},
    ControlPlacement{"cmdChangeName", -1, 9000, 600, 3300, 315},
    ControlPlacement{"cmdInfoName", -1, 9000, 600, 375, 315},
    ControlPlacement{"lblWarn", -1, 9480, 630, 5520, 255},
    ControlPlacement{"Label3", 4, 120, 990, 1800, 255},
    ControlPlacement{"Combo8", -1, 1980, 960, 6900, 315},
    ControlPlacement{"Combo1_KOD", -1, 1980, 960, 1200, 315},
    ControlPlacement{"Label80", 0, 120, 1350, 5700, 255},  ControlPlacement{"txtUN", 0, 5880, 1320, 780, 315},  ControlPlacement{"Label81", 0, 6690, 1350, 780, 255},
    ControlPlacement{"Label80", 1, 7500, 1350, 5700, 255}, ControlPlacement{"txtUN", 1, 13260, 1320, 780, 315}, ControlPlacement{"Label81", 1, 14070, 1350, 900, 255},
    ControlPlacement{"Label3", 2, 120, 1710, 1800, 255},
    ControlPlacement{"cmbZadaniU", -1, 1980, 1680, 5400, 315},
    ControlPlacement{"cmdImportKalorin", -1, 7500, 1680, 2400, 315},
    ControlPlacement{"Label3", 0, 120, 2040, 3300, 255},
    ControlPlacement{"cmbVolbaU", -1, 3480, 2010, 7200, 315},
    // The section's results (left).
    ControlPlacement{"lblHeading", 0, 120, 2430, 7200, 255},
    ControlPlacement{"Label2", 3, 120, 2760, 5040, 255},   ControlPlacement{"txtNumber", 0, 5220, 2730, 780, 315},  ControlPlacement{"Label2", 4, 6060, 2760, 900, 255},
    ControlPlacement{"Label2", 26, 120, 3090, 5040, 255},  ControlPlacement{"txtNumber", 1, 5220, 3060, 780, 315},  ControlPlacement{"Label2", 25, 6060, 3090, 900, 255},
    ControlPlacement{"Label2", 1, 120, 3420, 5040, 255},   ControlPlacement{"txtNumber", 2, 5220, 3390, 780, 315},  ControlPlacement{"Label1", 0, 6060, 3420, 900, 255},
    ControlPlacement{"Label2", 7, 120, 3750, 5040, 255},   ControlPlacement{"txtNumber", 3, 5220, 3720, 780, 315},  ControlPlacement{"Label1", 3, 6060, 3750, 900, 255},
    ControlPlacement{"Label1", 9, 120, 4080, 5040, 255},   ControlPlacement{"txtNumber", 4, 5220, 4050, 780, 315},  ControlPlacement{"Label2", 10, 6060, 4080, 900, 255},
    ControlPlacement{"Label1", 4, 120, 4410, 5040, 255},   ControlPlacement{"txtNumber", 5, 5220, 4380, 780, 315},  ControlPlacement{"Label2", 8, 6060, 4410, 900, 255},
    ControlPlacement{"Label2", 12, 120, 4740, 5040, 255},  ControlPlacement{"txtNumber", 6, 5220, 4710, 780, 315},
    ControlPlacement{"Label1", 11, 120, 5070, 5040, 255},  ControlPlacement{"txtNumber", 7, 5220, 5040, 780, 315},
    ControlPlacement{"Label2", 24, 120, 5400, 5040, 255},  ControlPlacement{"txtNumber", 28, 5220, 5370, 780, 315}, ControlPlacement{"Label1", 17, 6060, 5400, 900, 255},
    // The grid (right).
    ControlPlacement{"Label3", 1, 7500, 2760, 4800, 255},  ControlPlacement{"cmbPocetSloupku", -1, 12360, 2730, 780, 315},
    ControlPlacement{"Label3", 3, 7500, 3090, 4800, 255},  ControlPlacement{"cmbPocetPricniku", -1, 12360, 3060, 780, 315},
    ControlPlacement{"txtNumber", 22, 7500, kGridTop + 0 * kCellHeight + 150, 780, 315},
    ControlPlacement{"txtNumber", 23, 7500, kGridTop + 1 * kCellHeight + 150, 780, 315},
    ControlPlacement{"txtNumber", 24, 7500, kGridTop + 2 * kCellHeight + 150, 780, 315},
    ControlPlacement{"txtNumber", 25, kGridLeft + 0 * kCellWidth + 690, kGridTop + 3 * kCellHeight + 60, 780, 315},
    ControlPlacement{"txtNumber", 26, kGridLeft + 1 * kCellWidth + 690, kGridTop + 3 * kCellHeight + 60, 780, 315},
    ControlPlacement{"txtNumber", 27, kGridLeft + 2 * kCellWidth + 690, kGridTop + 3 * kCellHeight + 60, 780, 315},
    // The component values.
    ControlPlacement{"lblHeading", 1, 120, 5850, 14880, 255},
    ControlPlacement{"Label2", 2, 120, 6180, 2700, 255},   ControlPlacement{"txtNumber", 8, 2880, 6150, 780, 315},  ControlPlacement{"Label1", 1, 3690, 6180, 180, 255},
    ControlPlacement{"Label2", 6, 120, 6510, 2700, 255},   ControlPlacement{"txtNumber", 9, 2880, 6480, 780, 315},  ControlPlacement{"Label1", 2, 3690, 6510, 180, 255},
    ControlPlacement{"Label2", 9, 120, 6840, 2700, 255},   ControlPlacement{"txtNumber", 10, 2880, 6810, 780, 315}, ControlPlacement{"Label1", 5, 3690, 6840, 180, 255},
    ControlPlacement{"Label2", 17, 3900, 6180, 3000, 255},
    ControlPlacement{"Label1", 6, 3900, 6510, 1740, 255}, ControlPlacement{"txtNumber", 11, 5700, 6480, 780, 315}, ControlPlacement{"Label2", 11, 6540, 6510, 900, 255},
    ControlPlacement{"Label1", 7, 3900, 6840, 1740, 255}, ControlPlacement{"txtNumber", 12, 5700, 6810, 780, 315}, ControlPlacement{"Label2", 13, 6540, 6840, 900, 255},
    ControlPlacement{"Label1", 8, 3900, 7170, 1740, 255}, ControlPlacement{"txtNumber", 13, 5700, 7140, 780, 315}, ControlPlacement{"Label2", 14, 6540, 7170, 900, 255},
    ControlPlacement{"Label1", 10, 3900, 7500, 1740, 255}, ControlPlacement{"txtNumber", 14, 5700, 7470, 780, 315}, ControlPlacement{"Label2", 15, 6540, 7500, 900, 255},
    ControlPlacement{"Label1", 12, 3900, 7830, 1740, 255}, ControlPlacement{"txtNumber", 15, 5700, 7800, 780, 315}, ControlPlacement{"Label2", 16, 6540, 7830, 900, 255},
    ControlPlacement{"Label2", 19, 7500, 6180, 4200, 255},
    ControlPlacement{"Label1", 13, 7500, 6510, 3600, 255}, ControlPlacement{"txtNumber", 16, 11160, 6480, 780, 315}, ControlPlacement{"Label2", 18, 12000, 6510, 900, 255},
    ControlPlacement{"Label1", 14, 7500, 6840, 3600, 255}, ControlPlacement{"txtNumber", 19, 11160, 6810, 780, 315}, ControlPlacement{"Label2", 20, 12000, 6840, 900, 255},
    ControlPlacement{"Label1", 15, 7500, 7170, 3600, 255}, ControlPlacement{"txtNumber", 20, 11160, 7140, 780, 315}, ControlPlacement{"Label2", 21, 12000, 7170, 900, 255},
    ControlPlacement{"Label1", 16, 7500, 7500, 3600, 255}, ControlPlacement{"txtNumber", 21, 11160, 7470, 780, 315}, ControlPlacement{"Label2", 23, 12000, 7500, 900, 255},
    // Supplementary values.
    ControlPlacement{"lblHeading", 2, 120, 8250, 14880, 255},
    ControlPlacement{"Label11", 4, 120, 8580, 3000, 255},  ControlPlacement{"txtNumber", 29, 3180, 8550, 780, 315},
    ControlPlacement{"Label11", 0, 4200, 8580, 3000, 255}, ControlPlacement{"txtNumber", 30, 7260, 8550, 780, 315},
    ControlPlacement{"Label11", 1, 120, 8910, 4320, 255},  ControlPlacement{"txtNumber", 31, 4500, 8880, 780, 315},
    ControlPlacement{"Label6", 0, 5520, 8910, 2700, 255},  ControlPlacement{"Combo9", -1, 8280, 8880, 5400, 315},
    ControlPlacement{"chkVlivDopadu", -1, 120, 9240, 8400, 255},
    ControlPlacement{"Label16", 22, 8640, 9240, 3300, 255}, ControlPlacement{"cmbPocetSkel", -1, 12000, 9210, 780, 315},
    ControlPlacement{"Label16", 3, 120, 9570, 1800, 255},  ControlPlacement{"cmbTypPokoveni", -1, 1980, 9540, 7200, 315},
    ControlPlacement{"Label2", 27, 120, 9900, 4800, 255},  ControlPlacement{"txtNumber", 17, 4980, 9870, 780, 315}, ControlPlacement{"Label2", 28, 5790, 9900, 180, 255},
    ControlPlacement{"Label2", 29, 6000, 9900, 3300, 255}, ControlPlacement{"txtNumber", 18, 9360, 9870, 1200, 315}, ControlPlacement{"Label2", 30, 10620, 9900, 1500, 255},
    ControlPlacement{"lstSeznam", -1, 120, 10260, 14880, 690},
    ControlPlacement{"cmdEnlarge", -1, 120, 11010, 1000, 315},
    ControlPlacement{"cmdReduce", -1, 14000, 11010, 1000, 315},
};

// Each number field with its limits marker at its right end (shown while the field is narrowed), and
// each cell of the drawing with its kind list inside.
constexpr auto Places() {
  std::array<ControlPlacement, kFixed.size() + 32 + 18 + 16> all{};
  std::size_t n = 0;
  for (const auto& p : kFixed) {
    all[n++] = p;
    if (p.control == "txtNumber")
      all[n++] = ControlPlacement{"cmdNumber", p.index, p.left + p.width - 135, p.top, 135, p.height};
  }
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r) {
      const vbf::Twips left = kGridLeft + c * kCellWidth, top = kGridTop + r * kCellHeight;
      all[n++] = ControlPlacement{"Shape6", CellIndex(c, r), left, top, kCellWidth - kMember, kCellHeight - kMember};
      all[n++] = ControlPlacement{"cmbTyp", 3 * c + r, left + 180, top + 120, kCellWidth - 420, 315};
    }
  // The members in the gaps: the mullions over the whole height, the transom pieces of each column
  // (Shape3 column 0: top 0, rows 0/1 3, rows 1/2 2, bottom 1; Shape4 and Shape5: top to bottom 0..3).
  for (int m = 0; m < 4; ++m)
    all[n++] = ControlPlacement{"Shape2", m, kGridLeft + m * kCellWidth - kMember, kGridTop - kMember, kMember,
                                3 * kCellHeight + kMember};
  constexpr std::string_view kPieces[] = {"Shape3", "Shape4", "Shape5"};
  for (int c = 0; c < 3; ++c)
    for (int b = 0; b < 4; ++b) {
      const int index = c > 0 ? b : b == 0 ? 0 : b == 1 ? 3 : b == 2 ? 2 : 1;
      all[n++] = ControlPlacement{kPieces[c], index, kGridLeft + c * kCellWidth, kGridTop + b * kCellHeight - kMember,
                                  kCellWidth - kMember, kMember};
    }
  return all;
}

constexpr auto kPlaces = Places();

}  // namespace

const vbf::FormLayout kCurtainWallTypePageLayout{"frmFilebox28", 15300, 12105, kPlaces};

}  // namespace pages
