// frm_filebox23_layout.cpp: the designed geometry of the window-type page (twips): the header with the
// toolbar, name, code and input method; the basic values with their units and the requirements on the left, the frame, the
// arrangement and the standard size on the right; a tab control with the inputs of the calculation
// type and the supplementary values; the overview list.
#include <array>

#include "main/pages/windowtypes/form_layouts.h"

namespace pages {
namespace {

using vbf::ControlPlacement;

// Label and field rows of the two calculation containers.
constexpr vbf::Twips kRow = 330;

// Positions count from the container a control sits in, so optWIn(0) at 120, 240 inside Frame14 at
// 7500, 3300 lands at about 7620, 3540 on the form. Index -1 marks a control outside any array.
// The seventh value is the tab page: controls lying directly on SSTab1 give it, those inside
// Frame3 or SSPanel3 leave it out. These two share one rectangle 2370 high; the field in row 6,
// the last row used, ends at 60 + 6 * 330 + 315 = 2355, so kRow can grow to 332 at most. Each
// Shape5 reaches 30 beyond its list on every side.
constexpr std::array kFields{
    ControlPlacement{"ToolBack", -1, 120, 90, 375, 375},    ControlPlacement{"ToolNext", -1, 540, 90, 375, 375},
    ControlPlacement{"ToolFirst", -1, 960, 90, 375, 375},   ControlPlacement{"ToolLast", -1, 1380, 90, 375, 375},
    ControlPlacement{"ToolMove", -1, 1800, 90, 375, 375},   ControlPlacement{"ToolBegin", -1, 2280, 90, 375, 375},
    ControlPlacement{"ToolEnd", -1, 2700, 90, 375, 375},    ControlPlacement{"ToolPaste", -1, 3120, 90, 375, 375},
    ControlPlacement{"ToolCut", -1, 3540, 90, 375, 375},    ControlPlacement{"ToolDelete", -1, 3960, 90, 375, 375},
    ControlPlacement{"ToolHelp", -1, 4440, 90, 375, 375},   ControlPlacement{"ToolKatKci", -1, 4860, 90, 375, 375},
    ControlPlacement{"lblFormular", -1, 5460, 150, 2400, 255},
    ControlPlacement{"lblBlok", -1, 7980, 150, 1500, 255},
    ControlPlacement{"tlbAdd", -1, 14400, 90, 600, 375},
    // Name, code, input method.
    ControlPlacement{"Label2", 0, 120, 630, 1800, 255},
    ControlPlacement{"txtString", -1, 1980, 600, 6900, 315},
    ControlPlacement{"chkUsed", -1, 14700, 630, 300, 255},
    ControlPlacement{"cmdChangeName", -1, 9000, 600, 3300, 315},
    ControlPlacement{"cmbFav", -1, 5040, 2910, 1500, 375},
    ControlPlacement{"cmdImportKalorin", -1, 12420, 600, 2580, 315},
    ControlPlacement{"cmdInfoName", -1, 9000, 600, 375, 315},
    ControlPlacement{"Label3", 4, 120, 990, 1800, 255},
    ControlPlacement{"Combo8", -1, 1980, 960, 6900, 315},
    ControlPlacement{"Combo1_KOD", -1, 1980, 960, 1200, 315},
    ControlPlacement{"Label2", 30, 9000, 990, 1620, 255},
    ControlPlacement{"lblTool", 0, 10650, 990, 180, 255},
    ControlPlacement{"txtUN", -1, 10860, 960, 780, 315},
    ControlPlacement{"cmdUN", -1, 11505, 960, 135, 315},
    ControlPlacement{"cmdSvetlik", -1, 11760, 960, 1200, 315},
    ControlPlacement{"cmdCSN", -1, 13080, 960, 900, 315},
    ControlPlacement{"Label3", 2, 120, 1350, 1800, 255},
    ControlPlacement{"cmbZadaniU", -1, 1980, 1320, 5400, 315},
    ControlPlacement{"Label3", 3, 7500, 1350, 3300, 255},
    ControlPlacement{"cmbTypVypoctu", -1, 10860, 1320, 4140, 315},
    ControlPlacement{"Shape5", 2, 10830, 1290, 4200, 375},
    ControlPlacement{"lblWarn", -1, 1980, 1680, 6900, 255},
    // A used type never shows the clash warning: its note takes the same line.
    ControlPlacement{"Label2", 22, 1980, 1680, 13020, 255},
    // Basic values (left).
    ControlPlacement{"lblHeading", 0, 120, 2010, 7200, 255},
    ControlPlacement{"Label2", 1, 120, 2310, 900, 255},     ControlPlacement{"txtNumber", 0, 1080, 2280, 780, 315},
    ControlPlacement{"lblUnit", 0, 1890, 2310, 240, 255},
    ControlPlacement{"Label2", 2, 2160, 2310, 840, 255},    ControlPlacement{"txtNumber", 1, 3060, 2280, 780, 315},
    ControlPlacement{"lblUnit", 1, 3900, 2310, 300, 255},
    ControlPlacement{"Label2", 26, 120, 2640, 2880, 255},   ControlPlacement{"txtNumber", 11, 3060, 2610, 780, 315},
    ControlPlacement{"Label2", 25, 3900, 2640, 600, 255},
    ControlPlacement{"Label2", 3, 120, 2970, 2880, 255},    ControlPlacement{"txtNumber", 20, 3060, 2940, 780, 315},
    ControlPlacement{"lblUnit", 20, 3900, 2970, 1080, 255},
    ControlPlacement{"Label2", 23, 120, 3300, 3600, 255},   ControlPlacement{"lblUst", -1, 3780, 3300, 1800, 255},
    ControlPlacement{"lblUstand", -1, 5640, 3300, 900, 255},
    ControlPlacement{"Label2", 12, 120, 3630, 2880, 255},   ControlPlacement{"txtNumber", 21, 3060, 3600, 780, 315},
    ControlPlacement{"Label2", 13, 120, 3960, 2880, 255},   ControlPlacement{"txtNumber", 19, 3060, 3930, 780, 315},
    ControlPlacement{"lblTim", -1, 6600, 3300, 600, 255},
    // The scheme of the arrangement: one of sixteen pictures in one place, under its caption.
    ControlPlacement{"Frame2", -1, 5040, 3630, 2400, 255},
    ControlPlacement{"Picture1", 0, 5040, 3900, 2160, 1680},  ControlPlacement{"Picture1", 1, 5040, 3900, 2160, 1680},
    ControlPlacement{"Picture1", 2, 5040, 3900, 2160, 1680},  ControlPlacement{"Picture1", 3, 5040, 3900, 2160, 1680},
    ControlPlacement{"Picture1", 4, 5040, 3900, 2160, 1680},  ControlPlacement{"Picture1", 5, 5040, 3900, 2160, 1680},
    ControlPlacement{"Picture1", 6, 5040, 3900, 2160, 1680},  ControlPlacement{"Picture1", 7, 5040, 3900, 2160, 1680},
    ControlPlacement{"Picture1", 8, 5040, 3900, 2160, 1680},  ControlPlacement{"Picture1", 9, 5040, 3900, 2160, 1680},
    ControlPlacement{"Picture1", 10, 5040, 3900, 2160, 1680}, ControlPlacement{"Picture1", 11, 5040, 3900, 2160, 1680},
    ControlPlacement{"Picture1", 12, 5040, 3900, 2160, 1680}, ControlPlacement{"Picture1", 13, 5040, 3900, 2160, 1680},
    ControlPlacement{"Picture1", 14, 5040, 3900, 2160, 1680}, ControlPlacement{"Picture1", 15, 5040, 3900, 2160, 1680},
    ControlPlacement{"Label8", 6, 120, 4350, 3600, 255},
    ControlPlacement{"Label8", 7, 120, 4650, 2880, 255},    ControlPlacement{"lblUrq", -1, 3060, 4650, 1800, 255},
    ControlPlacement{"Label8", 8, 120, 4950, 2880, 255},    ControlPlacement{"lblUrc", -1, 3060, 4950, 1800, 255},
    ControlPlacement{"Label8", 9, 120, 5250, 2880, 255},    ControlPlacement{"lblUref", -1, 3060, 5250, 1800, 255},
    // Frame and arrangement (right).
    ControlPlacement{"lblHeading", 1, 7500, 2010, 7500, 255},
    ControlPlacement{"chkProcento", -1, 7500, 2310, 7500, 255},
    ControlPlacement{"chkStand", -1, 7500, 2610, 7500, 255},
    ControlPlacement{"Label1", 1, 7500, 2940, 4080, 255},   ControlPlacement{"txtNumber", 2, 11640, 2910, 780, 315},
    ControlPlacement{"lblUnit", 2, 12450, 2940, 240, 255},
    ControlPlacement{"lblSirka", -1, 12720, 2940, 2280, 255},
    ControlPlacement{"txtSirkaRamu", -1, 14400, 2910, 600, 315},
    ControlPlacement{"Frame14", -1, 7500, 3300, 7500, 900},
    ControlPlacement{"optWIn", 0, 120, 240, 1500, 255},     ControlPlacement{"optWIn", 1, 1740, 240, 1500, 255},
    ControlPlacement{"optWIn", 2, 3360, 240, 1500, 255},    ControlPlacement{"optWIn", 3, 4980, 240, 1500, 255},
    ControlPlacement{"chkPoutec", -1, 120, 555, 3600, 255}, ControlPlacement{"Label1", 23, 3780, 570, 1800, 255},
    ControlPlacement{"cmbPoutec", -1, 5640, 525, 780, 315},
    ControlPlacement{"Shape5", 3, 5610, 495, 840, 375},
    ControlPlacement{"Frame10", -1, 7500, 4290, 7500, 1320},
    ControlPlacement{"optTyp", 0, 120, 240, 7200, 255},     ControlPlacement{"optTyp", 1, 120, 510, 7200, 255},
    ControlPlacement{"optTyp", 2, 120, 780, 7200, 255},     ControlPlacement{"optTyp", 3, 120, 1050, 7200, 255},
    // The blank panels over the frame size, the arrangement, the standard size and the scheme.
    ControlPlacement{"SSPanel1", 0, 7500, 2280, 7500, 960},
    ControlPlacement{"SSPanel1", 1, 60, 230, 7380, 630},
    ControlPlacement{"SSPanel1", 2, 60, 230, 7380, 1080},
    ControlPlacement{"SSPanel1", 3, 5010, 3885, 2220, 1710},
    // Tab 0: the inputs of the calculation type (EN ISO 10077-1 or the declared value, in one place);
    // tab 1: the supplementary values.
    ControlPlacement{"SSTab1", -1, 120, 5730, 15060, 2880},
    ControlPlacement{"Frame3", -1, 60, 420, 14940, 2370, 0},
    ControlPlacement{"Label1", 3, 120, 90 + 0 * kRow, 4980, 255}, ControlPlacement{"txtNumber", 3, 5160, 60 + 0 * kRow, 780, 315},
    ControlPlacement{"lblUnit", 3, 6000, 90 + 0 * kRow, 900, 255},
    ControlPlacement{"Label1", 6, 120, 90 + 1 * kRow, 4980, 255}, ControlPlacement{"txtNumber", 4, 5160, 60 + 1 * kRow, 780, 315},
    ControlPlacement{"lblUnit", 4, 6000, 90 + 1 * kRow, 900, 255},
    ControlPlacement{"Label1", 10, 120, 90 + 2 * kRow, 4980, 255}, ControlPlacement{"txtNumber", 5, 5160, 60 + 2 * kRow, 780, 315},
    ControlPlacement{"lblUnit", 5, 6000, 90 + 2 * kRow, 900, 255},
    ControlPlacement{"Label1", 11, 120, 90 + 3 * kRow, 4980, 255}, ControlPlacement{"txtNumber", 6, 5160, 60 + 3 * kRow, 780, 315},
    ControlPlacement{"lblUnit", 6, 6000, 90 + 3 * kRow, 900, 255},
    ControlPlacement{"Label1", 12, 120, 90 + 4 * kRow, 4980, 255}, ControlPlacement{"txtNumber", 7, 5160, 60 + 4 * kRow, 780, 315},
    ControlPlacement{"lblUnit", 7, 6000, 90 + 4 * kRow, 900, 255},
    ControlPlacement{"Label1", 13, 120, 90 + 5 * kRow, 4980, 255}, ControlPlacement{"txtNumber", 8, 5160, 60 + 5 * kRow, 780, 315},
    ControlPlacement{"lblUnit", 8, 6000, 90 + 5 * kRow, 900, 255},
    ControlPlacement{"chkDruhaVypln", -1, 6960, 90 + 0 * kRow, 7920, 255},
    ControlPlacement{"chkPlnaVypln", -1, 7260, 90 + 1 * kRow, 7620, 255},
    ControlPlacement{"Label1", 17, 6960, 90 + 2 * kRow, 6240, 255}, ControlPlacement{"txtNumber", 13, 13260, 60 + 2 * kRow, 780, 315},
    ControlPlacement{"lblUnit", 13, 14070, 90 + 2 * kRow, 840, 255},
    ControlPlacement{"Label1", 18, 6960, 90 + 3 * kRow, 6240, 255}, ControlPlacement{"txtNumber", 14, 13260, 60 + 3 * kRow, 780, 315},
    ControlPlacement{"lblUnit", 14, 14070, 90 + 3 * kRow, 840, 255},
    ControlPlacement{"chkParapet", -1, 6960, 90 + 4 * kRow, 7920, 255},
    ControlPlacement{"Label1", 19, 6960, 90 + 5 * kRow, 6240, 255}, ControlPlacement{"txtNumber", 15, 13260, 60 + 5 * kRow, 780, 315},
    ControlPlacement{"lblUnit", 15, 14070, 90 + 5 * kRow, 840, 255},
    ControlPlacement{"Label1", 20, 6960, 90 + 6 * kRow, 6240, 255}, ControlPlacement{"txtNumber", 16, 13260, 60 + 6 * kRow, 780, 315},
    ControlPlacement{"lblUnit", 16, 14070, 90 + 6 * kRow, 840, 255},
    ControlPlacement{"SSPanel3", -1, 60, 420, 14940, 2370, 0},
    ControlPlacement{"Label1", 8, 120, 90 + 0 * kRow, 4980, 255}, ControlPlacement{"txtNumber", 9, 5160, 60 + 0 * kRow, 780, 315},
    ControlPlacement{"lblUnit", 9, 6000, 90 + 0 * kRow, 900, 255},
    ControlPlacement{"Label1", 9, 120, 90 + 1 * kRow, 4980, 255}, ControlPlacement{"txtNumber", 10, 5160, 60 + 1 * kRow, 780, 315},
    ControlPlacement{"lblUnit", 10, 6000, 90 + 1 * kRow, 900, 255},
    ControlPlacement{"Label1", 15, 120, 90 + 2 * kRow, 9600, 255}, ControlPlacement{"txtNumber", 12, 9780, 60 + 2 * kRow, 780, 315},
    ControlPlacement{"lblUnit", 12, 10620, 90 + 2 * kRow, 960, 255},
    ControlPlacement{"Label3", 0, 120, 90 + 4 * kRow, 14640, 435},
    ControlPlacement{"Label3", 1, 120, 90 + 6 * kRow, 14640, 255},
    ControlPlacement{"Label1", 14, 120, 90 + 3 * kRow, 14640, 255},
    ControlPlacement{"lblHeading", 3, 120, 450, 14400, 255, 1},
    ControlPlacement{"Label11", 4, 120, 780, 3000, 255, 1},  ControlPlacement{"txtNumber", 22, 3180, 750, 780, 315, 1},
    ControlPlacement{"Label6", 0, 4200, 780, 2760, 255, 1},  ControlPlacement{"Combo9", -1, 7020, 750, 5400, 315, 1},
    ControlPlacement{"chkVlivDopadu", -1, 120, 1110, 8400, 255, 1},
    ControlPlacement{"Label16", 22, 8640, 1110, 3300, 255, 1}, ControlPlacement{"cmbPocetSkel", -1, 12000, 1080, 780, 315, 1},
    ControlPlacement{"Shape5", 6, 11970, 1050, 840, 375, 1},
    ControlPlacement{"Label16", 3, 120, 1440, 1800, 255, 1},  ControlPlacement{"cmbTypPokoveni", -1, 1980, 1410, 7200, 315, 1},
    ControlPlacement{"Shape5", 5, 1950, 1380, 7260, 375, 1},
    ControlPlacement{"Frame6", -1, 120, 1830, 14400, 255, 1},
    ControlPlacement{"Label2", 27, 120, 2130, 4800, 255, 1},  ControlPlacement{"txtNumber", 17, 4980, 2100, 780, 315, 1},
    ControlPlacement{"lblUnit", 17, 5790, 2130, 200, 255, 1},
    ControlPlacement{"Label2", 29, 6000, 2130, 3300, 255, 1}, ControlPlacement{"txtNumber", 18, 9360, 2100, 1200, 315, 1},
    ControlPlacement{"lblUnit", 18, 10620, 2130, 1800, 255, 1},
    ControlPlacement{"Label2", 5, 120, 2430, 14400, 255, 1},
    ControlPlacement{"Label23", -1, 120, 8700, 3000, 255},
    ControlPlacement{"lstSeznam", -1, 120, 8970, 15060, 810},
    ControlPlacement{"cmdEnlarge", -1, 120, 9825, 1000, 315},
    ControlPlacement{"cmdReduce", -1, 14180, 9825, 1000, 315},
};

// Every number field with its limits marker at its right end (shown while the field is narrowed).
constexpr auto Places() {
  // The fields are counted in a pass of their own because the array below has its room for markers
  // fixed beforehand. The count steers nothing in the copying loop; it serves the check in the
  // return statement, which proves that the room was filled exactly.
  std::size_t numbers = 0;
  // Only entries named txtNumber count. The marker of txtUN, cmdUN, is written into the table by
  // hand with the same arithmetic, 10860 + 780 - 135 = 11505, so moving or widening txtUN means
  // changing the cmdUN entry as well. The markers of the number fields follow their fields by
  // themselves and must not be entered in the table, or they would appear twice.
  for (const auto& p : kFields) numbers += p.control == "txtNumber" ? 1 : 0;
  // An array size has to be a constant expression, which the variable above is not, so the literal
  // 23 stands here and again in the check. Adding or removing a number field means changing both,
  // and with them kNumbers in the page class, which sizes the page's array of shown texts. The
  // braces give every element a defined blank value, so a slot the loop did not reach would stay a
  // blank placement and not be an error in itself.
  std::array<ControlPlacement, kFields.size() + 23> all{};
  // The next free slot of the result. It runs ahead of the position in the table by the number of
  // markers written so far: txtNumber(0) is entry 40 in both, its marker takes slot 41, and
  // lblUnit(0), entry 41 of the table, moves to slot 42. With 23 number fields it ends exactly at
  // the size of the array.
  std::size_t n = 0;
  // The table order is kept, with each marker directly behind its field. A 24th number field would
  // make the last write go past the end of the array; during constant evaluation that is a compile
  // error, so too many fields stop the build here, before the check below is reached.
  for (const auto& p : kFields) {
    // The field goes in with its full designed width. Nothing is narrowed here, so the marker
    // placed next lies over the last 135 twips of its field, and the page has to make the room
    // when it shows the marker.
    all[n++] = p;
    // The 135 subtracted and the 135 given as width must stay equal for the right edges to meet:
    // txtNumber(0) at 1080 with width 780 gets its marker at 1725, and both end at 1860. The
    // marker takes the field's index, by which the page pairs cmdNumber(i) with txtNumber(i). It
    // also takes the tab page, since fields 17, 18 and 22 lie directly on page 1 and their markers
    // must go there too. For a field inside Frame3 or SSPanel3 the sum is in that container's
    // coordinates, as the field's own position is.
    if (p.control == "txtNumber")
      all[n++] = ControlPlacement{"cmdNumber", p.index, p.left + p.width - 135, p.top, 135, p.height, p.tabPage};
  }
  // Reaching the throw while a constant is being computed is a compile error, so a table with,
  // say, 22 number fields does not build, where it would otherwise leave one blank placement at
  // the end. Only the number of entries is compared, not their indexes: that 0 to 22 each occur
  // once has to be kept by hand when the table is edited.
  return numbers == 23 ? all : throw "every number field needs its marker";
}

// Declaring the result constexpr is what forces the function to run in the compiler and turns its
// check into a build error; in an ordinary variable the same call could be left until run time and
// throw there. The layout below must be given this table and not kFields, which holds no cmdNumber
// entries.
constexpr auto kPlaces = Places();

}  // namespace

// A const object at namespace scope is private to its source file unless an extern declaration
// comes first, so the include of form_layouts.h has to stay for other files to reach this one. The
// width of 15300 leaves the same margin of 120 on both sides of the widest controls: SSTab1 and
// lstSeznam run from 120 to 120 + 15060 = 15180. The lowest controls, cmdEnlarge and cmdReduce,
// end at 9825 + 315 = 10140, within the height of 10680. Anything made wider or moved lower has to
// keep within these two sizes or raise them.
const vbf::FormLayout kWindowTypePageLayout{"frmFilebox23", 15300, 10680, kPlaces};

}  // namespace pages
