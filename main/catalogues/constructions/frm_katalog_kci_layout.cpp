// frm_katalog_kci_layout.cpp: the construction catalogue window: the trees on the left tab control, the
// name, kind and note above the editor, the editor's three panels in one place (the layer table of an
// opaque construction, the two tabs of a window, the main data and the section tabs of a curtain
// wall), the commands below. The rows and grids are laid out by rule, so the table is built once.
#include <array>
#include <vector>

#include "main/catalogues/constructions/form_layouts.h"

namespace constructions {
namespace {

using vbf::ControlPlacement;

// Linear search of the unit table further down, reached through its accessor because the table is
// defined after this function. Controls() asks it before placing a unit label, so a field without
// an entry gets no label at all.
bool HasUnit(std::string_view unit_array, int index) {
  for (const KciFieldUnit& u : KciFieldUnits())
    if (u.array == unit_array && u.index == index) return true;
  return false;
}

// Lists the placements in two stages: first the controls with their own coordinates, then the
// markers, unit labels and list outlines calculated from the first group. Moving a field or list
// in the first stage therefore moves what belongs to it.
std::vector<ControlPlacement> Controls() {
  std::vector<ControlPlacement> c;
  // Index -1 stands for a control outside any array and page -1 for one not put directly on a tab
  // page. Positions count from the containing panel or frame: SSTab4 at 0, 0 fills pnlOkno, which
  // itself starts at 3840, 960. The names passed in are literals, so the views stay valid.
  auto at = [&c](std::string_view name, int index, vbf::Twips l, vbf::Twips t, vbf::Twips w, vbf::Twips h,
                 int page = -1) { c.push_back({name, index, l, t, w, h, page}); };
  // Catalogue side and head.
  at("SSTab2", -1, 120, 120, 3600, 9300);
  // Both pages have the same geometry; only the names and the page number differ, so a change of
  // size here keeps the two trees alike.
  for (int tab = 0; tab <= 1; ++tab) {
    at(tab == 0 ? "SSPanel3" : "SSPanel1", -1, 120, 480, 3360, 315, tab);
    at(tab == 0 ? "TreeView1" : "TreeView2", -1, 120, 855, 3360, 7800, tab);
    at(tab == 0 ? "cmdFind" : "cmdFind2", -1, 120, 8775, 3360, 375, tab);
  }
  at("Label23", 0, 3840, 180, 1500, 255);
  at("txtNazev", -1, 5400, 150, 5700, 315);
  at("Label23", 4, 3840, 570, 1500, 255);
  at("cmbTypKonstrukce", -1, 5400, 540, 5700, 315);
  at("tNotes", -1, 11220, 150, 4380, 705);
  // The three panels share one rectangle, so only the panel of the current kind can be on view.
  // Their lower edge, 960 + 8460 = 9420, is level with that of the tab control on the left.
  for (const char* panel : {"pnlStena", "pnlOkno", "pnlLOP"}) at(panel, -1, 3840, 960, 11760, 8460);
  // Several commands here deliberately share a place, such as cmdPridat with cmdUlozit and
  // cmdKopirovat with cmdNeulozit. The layout does not choose between them; that depends on which
  // one is visible.
  at("cmdPridat", -1, 3840, 9540, 2100, 375);
  at("cmdUlozit", -1, 3840, 9540, 2100, 375);
  at("cmdKopirovat", -1, 6060, 9540, 2100, 375);
  at("cmdNeulozit", -1, 6060, 9540, 2100, 375);
  at("cmdVymazat", -1, 8280, 9540, 2100, 375);
  at("cmdImport", -1, 8280, 9540, 5400, 375);
  at("cmdPouzit", -1, 11280, 9540, 2100, 375);
  at("cmdNavrat", -1, 13500, 9540, 2100, 375);
  at("Data1", -1, 120, 9540, 240, 240);
  at("Data2", -1, 480, 9540, 240, 240);
  // The text of this field is the tag that setUseButton compares with FB5, FB23 and the like to
  // decide whether the shown kind can be used.
  at("txtFB", -1, 840, 9540, 240, 240);
  at("txtVyslStav", -1, 1200, 9540, 240, 240);
  at("optPouzit", -1, 1560, 9540, 240, 240);
  at("chkShow", -1, 1920, 9540, 240, 240);

  // Opaque construction (pnlStena).
  at("lblTypZadaniNK", -1, 120, 150, 1200, 255);
  at("cmbTypZadaniNK", -1, 1380, 120, 4300, 315);
  at("chk2plast", 0, 5880, 120, 3000, 315);
  at("cmdHestu", -1, 9000, 90, 2640, 375);
  at("chk2plast", 1, 1200, 1200, 4000, 315);
  // Frame3D3 and Frame6 cover the same area, one for the layer table and one for the U-value
  // entered directly, so their contents may have overlapping coordinates.
  at("Frame3D3", -1, 120, 540, 11520, 6250);
  at("Frame6", -1, 120, 540, 11520, 6250);
  // Entries 2 to 6 are the five number columns, which the row loop reaches as columns[k + 2]; the
  // last entry heads the tick box and the two buttons together.
  const vbf::Twips columns[] = {120, 780, 3840, 4950, 6060, 7170, 8280, 9390};
  const vbf::Twips widths[] = {600, 3000, 1050, 1050, 1050, 1050, 1050, 1980};
  // A number column's heading with its unit on the line below, just above the first row.
  for (int k = 0; k < 8; ++k) at("lblLayerHead", k, columns[k], 240, widths[k], k >= 2 && k <= 6 ? 615 : 810);
  // The heights meet exactly: a number heading ends at 240 + 615 = 855, where its unit starts, and
  // the unit ends at 855 + 225 = 1080, the top of the first layer row.
  for (int k = 2; k <= 6; ++k) at("lblLayerUnit", k, columns[k], 855, widths[k], 225);
  // Rows are 300 high at a step of 315. The last starts at 1080 + 14 * 315 = 5490 and ends at
  // 5790, just above the fields at 5850, so one more row would run into them. Other methods index
  // these arrays up to kCatalogueLayers, so the rows must cover that count.
  for (int i = 0; i < 15; ++i) {
    const vbf::Twips y = 1080 + i * 315;
    at("chkVrstva", i, 120, y, 600, 300);
    at("txtJmeno", i, 780, y, 3000, 300);
    const char* numbers[] = {"txtD", "txtLambda", "txtC", "txtRo", "txtMi"};
    for (int k = 0; k < 5; ++k) at(numbers[k], i, columns[k + 2], y, 990, 300);
    at("chkU", i, 9390, y, 960, 300);
    at("cmdKatalog", i, 10380, y, 540, 300);
    at("cmdLa", i, 10950, y, 480, 300);
  }
  at("lblNK", 3, 120, 5880, 2200, 255);
  at("txtNumberNK", 3, 2340, 5850, 750, 300);
  at("lblNK", 5, 3240, 5880, 3400, 255);
  at("txtNumberNK", 5, 6700, 5850, 750, 300);
  at("lblUResult", -1, 7700, 5880, 3700, 255);
  // These coordinates overlap the layer table because they belong to the other frame on the same
  // rectangle.
  at("lblU", -1, 120, 360, 4200, 255);
  at("txtU", -1, 4380, 330, 750, 300);
  at("lblUUnit", -1, 5190, 360, 840, 255);
  at("lblUNote", -1, 120, 720, 11200, 255);
  at("lblNK", 4, 120, 1110, 2200, 255);
  at("txtNumberNK", 4, 2340, 1080, 750, 300);
  at("lblNK", 6, 3240, 1110, 3400, 255);
  at("txtNumberNK", 6, 6700, 1080, 750, 300);
  // From here on the controls lie below both frames, which end at 540 + 6250 = 6790, and so do not
  // depend on which frame is shown.
  at("lblNK", 0, 120, 6840, 3900, 420);
  at("txtNumberNK", 0, 4080, 6870, 750, 300);
  at("lblNK", 1, 5600, 6840, 4300, 420);
  at("txtNumberNK", 1, 9960, 6870, 750, 300);
  at("lblNK", 2, 120, 7350, 9700, 255);
  at("txtNumberNK", 2, 9960, 7320, 750, 300);
  at("lblTypKce", -1, 120, 7740, 1800, 255);
  at("cmbTypKce", -1, 1980, 7710, 1900, 315);
  at("lblUsporadani", -1, 120, 8100, 2400, 255);
  at("cmbUsporadani", -1, 2580, 8070, 6600, 315);

  // Window or door (pnlOkno): basic data on tab 0, the parts on tab 1.
  at("SSTab4", -1, 0, 0, 11760, 8460);
  at("lblZadaniU", -1, 240, 570, 4200, 255, 0);
  at("cmbZadaniU", -1, 4500, 540, 6000, 315, 0);
  int row = 0;
  // The list gives the order on screen, not the numeric order. Field 11 is the seventh, at 960 + 6
  // * 360 = 3120; an eighth row at 3480 would reach into chkVlivDopadu at 3540.
  for (int k : {20, 21, 22, 0, 1, 19, 11}) {
    const vbf::Twips y = 960 + row++ * 360;
    at("lblNumber", k, 240, y + 30, 4200, 255, 0);
    at("txtNumber", k, 4500, y, 780, 300, 0);
  }
  at("chkVlivDopadu", -1, 240, 3540, 11200, 315, 0);
  at("lblPocetSkel", -1, 240, 3930, 4200, 255, 0);
  at("cmbPocetSkel", -1, 4500, 3900, 780, 315, 0);
  at("lblTypPokoveni", -1, 240, 4290, 2000, 255, 0);
  at("cmbTypPokoveni", -1, 2400, 4260, 7800, 315, 0);
  at("lblUstCaption", -1, 240, 4710, 4200, 255, 0);
  at("lblUst", -1, 4500, 4710, 2400, 255, 0);
  at("Frame9", -1, 120, 480, 5900, 1560, 1);
  // Controls inside a frame carry no page number; the frame has it, and they appear and disappear
  // with the frame.
  at("chkProcento", -1, 120, 240, 5600, 315);
  at("chkStand", -1, 120, 600, 5600, 315);
  at("lblNumber", 2, 120, 960, 4440, 420);
  at("txtNumber", 2, 4620, 960, 780, 300);
  at("lblFrameUnit", -1, 5460, 990, 360, 255);
  at("Frame14", -1, 120, 2100, 5900, 1380, 1);
  // The array index is the stored number less one: showValues ticks optWIn[2] for a stored 3 in
  // PocetKridel. Reordering the buttons would change the meaning of stored records; the same holds
  // for optTyp.
  for (int i = 0; i < 4; ++i) at("optWIn", i, 120 + i * 1400, 270, 1300, 315);
  at("chkPoutec", -1, 120, 630, 4000, 315);
  at("lblPoutec", -1, 120, 1020, 1500, 255);
  at("cmbPoutec", -1, 1680, 990, 700, 315);
  at("Frame10", -1, 120, 3540, 5900, 2040, 1);
  for (int i = 0; i < 4; ++i) at("optTyp", i, 120, 270 + i * 420, 5650, 390);
  at("lblSirka", -1, 120, 5700, 4000, 255, 1);
  at("Frame2", -1, 120, 6060, 5900, 2160, 1);
  at("picSchema", -1, 1830, 270, 2400, 1770);
  at("lblTypVypoctu", -1, 6180, 450, 2600, 420, 1);
  at("cmbTypVypoctu", -1, 8840, 480, 2800, 315, 1);
  // Steps of 450 with gaps left for the check boxes placed below: 1800 and 2250 after field 4, and
  // 5310 after field 8. Fields 13 to 16 repeat the quantities of 3, 4, 7 and 8, with which they
  // share their limits in windowLimits.
  const std::pair<int, vbf::Twips> parts[] = {{3, 900},  {4, 1350}, {13, 2610}, {14, 3060}, {5, 3510},
                                              {6, 3960}, {7, 4410}, {8, 4860},  {15, 5760}, {16, 6210}};
  for (const auto& [k, y] : parts) {
    at("lblNumber", k, 6180, y, 3960, 420, 1);
    at("txtNumber", k, 10200, y, 780, 300, 1);
  }
  at("chkDruhaVypln", -1, 6180, 1800, 5500, 420, 1);
  at("chkPlnaVypln", -1, 6180, 2250, 5500, 315, 1);
  at("chkParapet", -1, 6180, 5310, 5500, 420, 1);

  // Curtain wall (pnlLOP): main data above, the section on tab 0, the supplementary values on tab 1.
  at("Frame11", -1, 0, 0, 11760, 3480);
  at("lblLOPHead", 0, 120, 300, 1200, 255);
  at("cmbZadaniU_LOP", -1, 1380, 270, 4300, 315);
  at("lblLOPHead", 1, 120, 690, 2700, 255);
  at("cmbVolbaU", -1, 2880, 660, 6600, 315);
  const std::pair<int, vbf::Twips> main_fields[] = {{0, 1080}, {2, 1560}, {4, 2040}, {6, 2520}, {28, 3000}};
  const std::pair<int, vbf::Twips> side_fields[] = {{1, 1080}, {3, 1560}, {5, 2040}, {7, 2520}};
  for (const auto& [k, y] : main_fields) {
    at("lblLOP", k, 120, y, 3900, 420);
    at("txtNumberLOP", k, 4080, y, 780, 300);
  }
  for (const auto& [k, y] : side_fields) {
    at("lblLOP", k, 5900, y, 3900, 420);
    at("txtNumberLOP", k, 9860, y, 780, 300);
  }
  // The tabs fill the rest of the panel below the main data: 3560 + 4900 = 8460, the panel's
  // height.
  at("SSTab1", -1, 0, 3560, 11760, 4900);
  at("lblLOPHead", 2, 120, 510, 3300, 255, 0);
  at("cmbPocetSloupku", -1, 3480, 480, 700, 315, 0);
  at("lblLOPHead", 3, 120, 870, 3300, 255, 0);
  at("cmbPocetPricniku", -1, 3480, 840, 700, 315, 0);
  at("lblLOPHead", 9, 120, 1230, 5000, 255, 0);
  for (int r = 1; r <= 3; ++r) {
    const vbf::Twips y = 1560 + (r - 1) * 360;
    at("lblLOP", 21 + r, 120, y + 30, 300, 255, 0);
    at("txtNumberLOP", 21 + r, 450, y, 780, 300, 0);
    // cmbTyp is numbered down the columns, not along the rows. Column 2, row 3 is item 3 * 1 + 2 =
    // 5, placed at 1260 + 1500 = 2760 across and 2280 down.
    for (int col = 1; col <= 3; ++col) at("cmbTyp", 3 * (col - 1) + (r - 1), 1260 + (col - 1) * 1500, y, 1400, 315, 0);
  }
  // Fields 25 to 27 stand under the grid columns and use the same 1500 step, so a change of the
  // column step has to be made in both loops.
  for (int col = 1; col <= 3; ++col) {
    at("lblLOP", 24 + col, 1260 + (col - 1) * 1500, 2670, 300, 255, 0);
    at("txtNumberLOP", 24 + col, 1590 + (col - 1) * 1500, 2640, 780, 300, 0);
  }
  at("lblLOPHead", 6, 120, 3060, 5000, 255, 0);
  row = 0;
  for (int k : {16, 20, 19, 21}) {
    const vbf::Twips y = 3390 + row++ * 330;
    at("lblLOP", k, 120, y + 30, 3900, 255, 0);
    at("txtNumberLOP", k, 4080, y, 780, 300, 0);
  }
  at("picLOP", -1, 6000, 3840, 1560, 960, 0);
  at("lblLOPHead", 4, 6000, 510, 3000, 255, 0);
  at("lblLOPHead", 5, 6000, 1830, 3000, 255, 0);
  // The jump from 1470 to 2130 leaves room for the second heading, lblLOPHead 5, at 1830.
  const std::pair<int, vbf::Twips> components[] = {{8, 810},   {9, 1140},  {10, 1470}, {11, 2130},
                                                   {12, 2460}, {13, 2790}, {14, 3120}, {15, 3450}};
  for (const auto& [k, y] : components) {
    at("lblLOP", k, 6000, y + 30, 3900, 255, 0);
    at("txtNumberLOP", k, 9960, y, 780, 300, 0);
  }
  row = 0;
  for (int k : {29, 30, 31}) {
    const vbf::Twips y = 480 + row++ * 360;
    at("lblLOP", k, 120, y + 30, 4500, 255, 1);
    at("txtNumberLOP", k, 4680, y, 780, 300, 1);
  }
  at("chkVlivDopaduLOP", -1, 120, 1620, 11400, 315, 1);
  at("lblLOPHead", 7, 120, 2040, 3000, 255, 1);
  at("cmbPocetSkelLOP", -1, 3180, 2010, 780, 315, 1);
  at("lblLOPHead", 8, 120, 2400, 2000, 255, 1);
  at("cmbTypPokoveniLOP", -1, 2200, 2370, 7800, 315, 1);
  // The out-of-limit marker of each number field: 135 twips at the field's right end.
  const std::pair<std::string_view, std::string_view> markers[] = {
      {"txtNumber", "cmdNumber"}, {"txtNumberLOP", "cmdNumberLOP"}, {"txtNumberNK", "cmdNumberNK"},
      {"txtU", "cmdU"},           {"txtD", "cmdD"},                 {"txtLambda", "cmdLambda"},
      {"txtC", "cmdC"},           {"txtRo", "cmdRo"},               {"txtMi", "cmdMi"}};
  // The count is taken before anything derived is added, so the loops below visit only the
  // original controls while at() appends to the same vector. They go by index because an append
  // can reallocate the vector and invalidate iterators.
  const std::size_t fields = c.size();
  // The marker lies over the last 135 twips of the full-width field: txtU at 4380 with width 750
  // gets its marker at 4995. wireLimitMarker narrows the field by kMarkerWidth, also 135, to
  // uncover it, so the two numbers must stay equal.
  for (std::size_t i = 0; i < fields; ++i)
    for (const auto& [field, marker] : markers)
      if (c[i].control == field)
        at(marker, c[i].index, c[i].left + c[i].width - 135, c[i].top, 135, c[i].height, c[i].tabPage);
  // The unit of each number field that has one, just right of the field.
  const std::pair<std::string_view, std::string_view> units[] = {
      {"txtNumber", "lblNumberUnit"}, {"txtNumberLOP", "lblLOPUnit"}, {"txtNumberNK", "lblNKUnit"}};
  // The label starts 60 twips after the field and 30 lower, in line with the captions: for
  // txtNumberNK 2 that is 9960 + 750 + 60 = 10770 across and 7350 down. It takes over the field's
  // index and page.
  for (std::size_t i = 0; i < fields; ++i)
    for (const auto& [field, unit] : units)
      if (c[i].control == field && HasUnit(unit, c[i].index))
        at(unit, c[i].index, c[i].left + c[i].width + 60, c[i].top + 30, 840, 255, c[i].tabPage);
  // The outline of each list, just around it on its tab.
  for (const KciListFrame& f : KciListFrames())
    for (std::size_t i = 0; i < fields; ++i)
      if (c[i].control == f.list) {
        // Held as a copy because at() appends to c, which may move the elements a reference would
        // point to.
        const vbf::ControlPlacement list = c[i];
        at("Shape5", f.index, list.left - kKciListFrameMargin, list.top - kKciListFrameMargin,
           list.width + 2 * kKciListFrameMargin, list.height + 2 * kKciListFrameMargin, list.tabPage);
        break;
      }
  return c;
}

// The number is the Shape5 index, not a position in the table, hence the gaps. showListFrames
// looks up each list by name and uses the result directly, so a name here needs a control on the
// form; without a placement in Controls() the list also gets no outline.
constexpr KciListFrame kListFrames[] = {
    {0, "cmbTypKonstrukce"}, {1, "cmbTypZadaniNK"},     {2, "cmbZadaniU"},       {3, "cmbPoutec"},
    {4, "cmbUsporadani"},    {5, "cmbTypPokoveni"},     {6, "cmbPocetSkel"},     {7, "cmbTypKce"},
    {8, "cmbVolbaU"},        {9, "cmbZadaniU_LOP"},     {19, "cmbTypPokoveniLOP"}, {20, "cmbPocetSkelLOP"},
    {23, "cmbPocetPricniku"}, {24, "cmbPocetSloupku"},
};

constexpr std::string_view kM = "m", kM2 = "m2", kDegrees = "st.", kU = "W/(m2K)", kPsi = "W/(mK)", kR = "m2K/W";
// An entry both creates the label and names its text. The index must also exist in the matching
// caption array, since showUnits copies the enabled and visible state from the caption with the
// same index. Field 2 of txtNumber is absent because its unit changes with the share box; it has
// lblFrameUnit instead.
constexpr KciFieldUnit kUnits[] = {
    {"lblNumberUnit", 0, kM},    {"lblNumberUnit", 1, kM},    {"lblNumberUnit", 3, kM2},   {"lblNumberUnit", 4, kU},
    {"lblNumberUnit", 5, kM2},   {"lblNumberUnit", 6, kU},    {"lblNumberUnit", 7, kM},    {"lblNumberUnit", 8, kPsi},
    {"lblNumberUnit", 11, kDegrees}, {"lblNumberUnit", 13, kM2}, {"lblNumberUnit", 14, kU}, {"lblNumberUnit", 15, kM},
    {"lblNumberUnit", 16, kPsi}, {"lblNumberUnit", 20, kU},
    {"lblLOPUnit", 0, kU},       {"lblLOPUnit", 1, kDegrees}, {"lblLOPUnit", 2, kM2},      {"lblLOPUnit", 3, kM2},
    {"lblLOPUnit", 4, kU},       {"lblLOPUnit", 5, kU},       {"lblLOPUnit", 8, kM},       {"lblLOPUnit", 9, kM},
    {"lblLOPUnit", 10, kM},      {"lblLOPUnit", 11, kU},      {"lblLOPUnit", 12, kU},      {"lblLOPUnit", 13, kU},
    {"lblLOPUnit", 14, kU},      {"lblLOPUnit", 15, kU},      {"lblLOPUnit", 16, kPsi},    {"lblLOPUnit", 19, kPsi},
    {"lblLOPUnit", 20, kPsi},    {"lblLOPUnit", 21, kPsi},    {"lblLOPUnit", 28, kM},
    {"lblNKUnit", 0, kR},        {"lblNKUnit", 1, kR},        {"lblNKUnit", 2, kU},
};

}  // namespace

std::span<const KciListFrame> KciListFrames() { return kListFrames; }
std::span<const KciFieldUnit> KciFieldUnits() { return kUnits; }

// The list is built on the first call and kept for the whole run. controls is static too and comes
// first, so the data the layout is made from lives as long as the layout itself.
const vbf::FormLayout& FrmKatalogKciLayout() {
  static const std::vector<ControlPlacement> controls = Controls();
  static const vbf::FormLayout layout{"frmKatalogKci", 15840, 10500, controls};
  return layout;
}

namespace {

// Here the outlines are written out instead of calculated: Combo1 starts at 120 and is 4560 wide,
// its Shape5 starts at 90 and is 4620 wide. When a list is moved or resized, its outline has to be
// changed by hand.
constexpr std::array kFindList{
    ControlPlacement{"Label1", 0, 120, 120, 7560, 255},     ControlPlacement{"Label1", 1, 120, 435, 7560, 255},
    ControlPlacement{"Combo1", -1, 120, 780, 4560, 315},    ControlPlacement{"Shape5", 0, 90, 750, 4620, 339},
    ControlPlacement{"Combo2", -1, 4800, 780, 2880, 315},   ControlPlacement{"Shape5", 1, 4770, 750, 2940, 339},
    ControlPlacement{"cmdOK", -1, 5160, 1260, 1215, 375},   ControlPlacement{"cmdNavrat", -1, 6465, 1260, 1215, 375},
};

}  // namespace

const vbf::FormLayout kFrmFindList2Layout{"frmFindList2", 7920, 2160, kFindList};

}  // namespace constructions
