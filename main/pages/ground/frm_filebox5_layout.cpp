// frm_filebox5_layout.cpp: the ground-contact page's geometry (twips). The calculation method on top;
// the construction block across the page (floor type, composition, inclusion, comment, change status,
// requirement type and values); below it the EN ISO 13370 block (general data on the left, the panel of
// the chosen floor type on the right) or, in its place, the reduction-factor block; the overview list
// at the bottom. Positions inside frames, panels and tabs are relative to them.
#include <vector>

#include "main/ui/skeleton_layout.h"
#include "main/pages/ground/form_layouts.h"
#include "main/pages/ground/ground_captions.h"
#include "main/pages/ground/ground_fields.h"

namespace pages::ground {
namespace {

using vbf::ControlPlacement;
using vbf::Twips;

// Builds the page's table of control placements once and hands out the same table on later calls.
// GroundPageLayout runs Build on its first call; Build collects everything in one Places object,
// beginning with the skeleton header, and the block functions append frames and the controls that
// lie in them. Places turns a field number into text box, limits marker, caption and unit label by
// looking the number up with CaptionOf, so a number placed here needs an entry in the caption
// table. The placements passed on carry no parent, so a block's numbers can be read only together
// with the frame they belong to.
constexpr Twips kWidth = 15720, kHeight = 11985;
// A field of 315 in a pitch of 360 leaves 45 between rows. A caption of 255 beside it is set 30
// lower, (315 - 255) / 2, which centres it on the field.
constexpr Twips kField = 315, kLabel = 255, kPitch = 360;

struct Places {
  std::vector<ControlPlacement> p;

  // `index` is the element of a control array, -1 for a control that stands alone; `tab` is the
  // tab page the control lies on, -1 when it is not directly on one.
  void add(std::string_view name, int index, Twips x, Twips y, Twips w, Twips h, int tab = -1) {
    p.push_back({name, index, x, y, w, h, tab});
  }
  // A number field with its marker at its right end and its unit label.
  void field(int i, Twips x, Twips y, Twips unitX, int tab = -1) {
    add("txtNumber", i, x, y, kNormalFieldWidth, kField, tab);
    if (HasLimitsMarker(i)) add("cmdNumber", i, x + kMarkedFieldWidth, y, kMarkerWidth - 3, kField, tab);
    const FieldCaption& c = CaptionOf(i);
    // The condition must stay the same as in UnitElements, which lists the fields that own a
    // lblUnit. Fields 43 and 48 have a unit but neither caption element, so the label2 test does
    // not catch them and they are named here; a Label2 element is placed to their right instead.
    if (!c.unit.empty() && c.label2 < 0 && i != 43 && i != 48) add("lblUnit", i, unitX, y + 30, 700, kLabel, tab);
  }
  // A caption at the left, the field and its unit; `labelHeight` 420 for captions of two lines.
  void row(int i, Twips y, Twips labelWidth, Twips fieldX, int tab = -1, Twips labelHeight = kLabel) {
    const FieldCaption& c = CaptionOf(i);
    if (c.label1 >= 0) add("Label1", c.label1, 120, y + 30, labelWidth, labelHeight, tab);
    if (c.label2 >= 0) add("Label2", c.label2, 120, y + 30, labelWidth, labelHeight, tab);
    field(i, fieldX, y, fieldX + kNormalFieldWidth + 60, tab);
    // Pairs of field and cmbFav element. These four fields have an empty unit in the caption
    // table, so field() places no lblUnit for them and the toolbar can take that very spot, 60
    // right of the field.
    const int favourites[][2] = {{27, 5}, {38, 6}, {28, 7}, {13, 9}};
    for (const auto& [f, bar] : favourites)
      if (f == i) add("cmbFav", bar, fieldX + kNormalFieldWidth + 60, y, 1000, kField, tab);
  }
  // The lock left of a requirement value the page computes itself.
  void lock(int i, Twips fieldX, Twips y) { add("imgLock", i, fieldX - 270, y + (kField - 240) / 2, 240, 240); }
  // A drop-down list with its outline shape.
  void list(std::string_view name, int shape, Twips x, Twips y, Twips w, int tab = -1) {
    add(name, -1, x, y, w, kField, tab);
    // The outline stands out 15 on each side, hence 30 more in width and height. A shape of -1
    // leaves it out.
    if (shape >= 0) add("Shape5", shape, x - 15, y - 15, w + 30, kField + 30, tab);
  }
};

// Right-hand panels: caption, field, unit.
constexpr Twips kRightLabel = 5640, kRightField = 5820;

void ConstructionBlock(Places& s) {
  s.add("Frame10", -1, 120, 900, 15480, 2600);
  s.add("Label3", 0, 120, 270, 3300, kLabel);
  s.list("cmbTypPodlahy", 1, 3480, 240, 4800);
  s.add("Label2", 2, 120, 645, 3300, kLabel);
  s.list("txtString", 2, 3480, 615, 4140);
  s.add("Toolbar1", -1, 7680, 615, 540, kField);
  s.add("chkZahrnout", -1, 120, 1005, 5000, kLabel);
  s.add("Label2", 67, 120, 1395, 3300, kLabel);
  s.add("txtKomentar", -1, 3480, 1365, 4800, kField);
  s.add("Label1", 76, 120, 1770, 3300, kLabel);
  s.list("cmbMenenaKce", 8, 3480, 1740, 4800);
  s.add("Label2", 62, 120, 2160, 600, kLabel);
  s.list("cmbTyp", 3, 780, 2130, 8200);
  // In the room the narrowed type list leaves, inside its frame.
  s.add("cmdTemper", -1, 780 + 8200 - 375, 2130, 375, kField);
  // The floor's requirement values.
  s.add("Label2", 20, 8400, 270, 3200, kLabel);
  // The first argument of lock is the imgLock element, not the field: 6, 7 and 8 go with fields
  // 37, 42 and 43, and in the heated basement 9, 10 and 11 with fields 49, 46 and 48. The icon
  // starts 270 left of the field and is 240 wide, so here it covers 11670 to 11910 and leaves a
  // gap of 30.
  s.lock(6, 11940, 240);
  // The unit position 0 is never used: field 37 is captioned by a Label2 element, which rules out
  // a lblUnit. The other requirement values pass 0 for the same reason, or because field()
  // excludes 43 and 48.
  s.field(37, 11940, 240, 0);
  s.add("Label2", 21, 12960, 270, 900, kLabel);
  s.add("Label2", 61, 8400, 645, 3200, 600);
  s.lock(7, 11940, 615);
  s.field(42, 11940, 615, 0);
  s.add("Label2", 63, 12960, 645, 120, kLabel);
  s.lock(8, 13410, 615);
  s.field(43, 13410, 615, 0);
  s.add("Label2", 66, 14430, 645, 900, kLabel);
}

void GeneralData(Places& s) {
  s.add("Frame1", -1, 60, 60, 6300, 2100);
  // Rows fall at 240, 600, 960, 1320 and 1680; the last ends at 1995 in a frame 2100 high, so a
  // sixth row would need a taller frame.
  for (int i = 0; i <= 4; ++i) s.row(i, 240 + i * kPitch, 4200, 4380);
}

void SlabOnGround(Places& s) {
  // The four floor type panels start at the same point, 6420, 60, right of the general data (60 +
  // 6300 + 60). They overlap, so they serve as alternatives.
  s.add("Frame8", 0, 6420, 60, 8940, 4725);
  // Captions begin at 120, so one of 5640 ends at 5760 and keeps 60 clear before the field at
  // 5820. Change both constants together.
  s.row(5, 240, kRightLabel, kRightField);
  s.row(6, 600, kRightLabel, kRightField);
  s.add("SSTab1", -1, 120, 1020, 8700, 3600);
  // Tab 0: the edge insulation.
  s.add("Label2", 1, 120, 450, 2400, kLabel, 0);
  s.list("cmbOkraj", 4, 2580, 420, 3000, 0);
  s.add("chkKorekce", -1, 120, 810, 8400, kLabel, 0);
  s.add("pnlNic", -1, 30, 1110, 8640, 2400, 0);
  // Frame9 0 and Frame9 1 take the same rectangle above pnlNic, one for each kind of edge input.
  // Their contents pass no tab because they lie in the frame, not directly on the tab page.
  s.add("Frame9", 0, 60, 1170, 8580, 2280, 0);
  s.add("Label1", 89, 5040, 240, 1000, kLabel);
  s.add("Label1", 88, 6840, 240, 1000, kLabel);
  const int vertical[] = {50, 51, 52};
  for (int k = 0; k < 3; ++k) {
    // Captions of two lines need a wider step than kPitch: the first runs from 630 to 1050, and a
    // row at 600 + 360 = 960 would run into it, while 600 + 540 = 1140 clears it.
    const Twips y = 600 + k * 540;
    s.row(7 + k, y, 4860, 5040, -1, 420);
    // Fields 50 to 52 share the captions of 7 to 9 on the same line, so they are placed with
    // field() and not row().
    s.field(vertical[k], 6840, y, 7872);
  }
  s.add("Frame9", 1, 60, 1170, 8580, 2280, 0);
  s.row(10, 240, 4860, 5040, -1, 420);
  s.add("Label1", 24, 120, 780, 8220, 1380);
  // Tab 1: floor heating.
  s.row(44, 480, kRightLabel - 240, kRightField - 240, 1);
  s.row(45, 840, kRightLabel - 240, kRightField - 240, 1);
  s.row(47, 1200, kRightLabel - 240, kRightField - 240, 1);
}

void SuspendedFloor(Places& s) {
  s.add("Frame8", 1, 6420, 60, 8940, 4725);
  for (int i = 11; i <= 16; ++i) s.row(i, 240 + (i - 11) * kPitch, kRightLabel, kRightField);
  s.add("Frame3", -1, 120, 2460, 2700, 1560);
  for (int k = 0; k < 4; ++k) s.add("optVetr", k, 120, 300 + k * 300, 2400, kLabel);
  s.add("SSTab3", -1, 2940, 2460, 5880, 2160);
  // Fields 17 to 19 lie on tab 0 and field 20 on tab 1, so both groups can start at the same
  // height of 420.
  for (int i = 17; i <= 19; ++i) s.row(i, 420 + (i - 17) * kPitch, 3600, 3780, 0);
  s.row(20, 420, 3600, 3780, 1, 420);
}

void HeatedBasement(Places& s) {
  s.add("SSPanel3", -1, 6420, 60, 8940, 5205);
  // This frame starts at 60, 60, unlike the Frame8 elements of the other panels, because it lies
  // inside SSPanel3; Frame2 follows below it at 60 + 1380 + 60 = 1500.
  s.add("Frame8", 2, 60, 60, 8820, 1380);
  s.add("Label1", 83, 120, 270, 2400, kLabel);
  s.list("cmbTypVyp", 5, 2580, 240, 4500);
  s.row(22, 600, kRightLabel, kRightField);
  s.row(24, 960, kRightLabel, kRightField);
  s.add("Frame2", -1, 60, 1500, 8820, 3645);
  s.add("Label2", 0, 120, 270, 2400, kLabel);
  s.list("txtStringSutSt", 6, 2580, 240, 5160);
  s.add("Toolbar2", -1, 7800, 240, 540, kField);
  s.row(21, 600, kRightLabel, kRightField);
  s.row(23, 960, kRightLabel, kRightField);
  s.add("chkAutoCalc", 1, 120, 1350, 5000, kLabel);
  s.row(40, 1680, kRightLabel, kRightField);
  s.add("Label1", 78, 120, 2070, 2400, kLabel);
  s.list("cmbMenenaStena", 9, 2580, 2040, 4800);
  s.add("Label2", 5, 120, 2430, 500, kLabel);
  s.list("cmbTypSteny", 7, 660, 2400, 8040);
  s.add("Label2", 3, 120, 2790, 3780, kLabel);
  s.lock(9, 4200, 2760);
  s.field(49, 4200, 2760, 0);
  s.add("Label2", 4, 5220, 2790, 900, kLabel);
  s.add("Label2", 8, 120, 3150, 3780, 420);
  s.lock(10, 4200, 3120);
  s.field(46, 4200, 3120, 0);
  s.add("Label2", 6, 5220, 3150, 120, kLabel);
  s.lock(11, 5670, 3120);
  s.field(48, 5670, 3120, 0);
  s.add("Label2", 7, 6690, 3150, 900, kLabel);
}

void UnheatedBasement(Places& s) {
  s.add("Frame8", 3, 6420, 60, 8940, 4980);
  // The display order differs from the field numbers, and y carries on from it: ten rows from 240
  // leave y at 3840, so the check box comes at 3870 and the last two rows at 4200 and 4560. That
  // ends at 4875 in a frame of 4980, so one more field here also means a taller frame.
  const int order[] = {25, 32, 26, 27, 38, 28, 29, 30, 31, 33};
  Twips y = 240;
  for (int i : order) {
    s.row(i, y, kRightLabel, kRightField);
    y += kPitch;
  }
  s.add("chkAutoCalc", 0, 120, y + 30, 5000, kLabel);
  s.row(41, y + kPitch, kRightLabel, kRightField);
  s.row(39, y + 2 * kPitch, kRightLabel, kRightField);
}

void ReductionFactorBlock(Places& s) {
  s.row(34, 240, kRightLabel, kRightField);
  s.row(35, 600, kRightLabel, kRightField);
  s.row(36, 960, kRightLabel, kRightField);
  s.add("Label1", 71, 120, 1440, 15120, kLabel);
  s.add("Label1", 74, 120, 1800, 15120, 420);
  s.add("Label1", 75, 120, 2280, 15120, kLabel);
}

std::vector<ControlPlacement> Build() {
  Places s;
  PlaceSkeletonHeader(s.p, 15000);
  s.add("Label3", 17, 120, 570, 3300, kLabel);
  s.list("cmbTypVypoctu", 0, 3480, 540, 4500);
  s.add("Label7", -1, 8280, 570, 1260, kLabel);
  s.add("pnlTip", -1, 9600, 540, 6000, kField);
  s.add("cmbTyp_KOD", -1, 0, 0, 1200, kField);
  s.add("cmbTypSteny_KOD", -1, 0, 0, 1200, kField);
  ConstructionBlock(s);
  s.add("Frame6", 1, 120, 3560, 15480, 5400);
  GeneralData(s);
  SlabOnGround(s);
  SuspendedFloor(s);
  HeatedBasement(s);
  UnheatedBasement(s);
  // Same rectangle as Frame6 1, since this block replaces that one as a whole.
  s.add("Frame6", 0, 120, 3560, 15480, 5400);
  ReductionFactorBlock(s);
  s.add("Label23", -1, 120, 9030, 3000, kLabel);
  s.add("cmdEnlarge", -1, 12960, 9000, 1200, kField);
  s.add("cmdReduce", -1, 14400, 9000, 1200, kField);
  s.add("lstSeznam", -1, 120, 9360, 15480, 1620);
  return s.p;
}

}  // namespace

const vbf::FormLayout& GroundPageLayout() {
  // Declared before the layout that is built from it: statics in a function are initialised in
  // this order and destroyed in reverse, so the placements outlast the layout.
  static const std::vector<ControlPlacement> places = Build();
  static const vbf::FormLayout layout{"frmFilebox5", kWidth, kHeight, places};
  return layout;
}

}  // namespace pages::ground
