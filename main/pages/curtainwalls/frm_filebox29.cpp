// frm_filebox29.cpp: the curtain-wall page's controls, containers, texts, help tags, tools menu and
// lifecycle.
#include "main/pages/curtainwalls/frm_filebox29.h"

#include <utility>

#include "main/ui/field_keys.h"
#include "main/ui/list_frames.h"
#include "common/requirement_types.h"
#include "main/pages/curtainwalls/curtain_wall_fields.h"
#include "main/pages/curtainwalls/curtain_wall_pictures.h"
#include "main/pages/curtainwalls/form_layouts.h"
#include "main/ui/lock_pictures.h"
#include "main/ui/page_skeleton.h"
#include "main/ui/zone_envelope_page.h"
#include "main/shell/page_options.h"
#include "main/ui/list_marks.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"

namespace pages {
namespace {

namespace rec = common::records;
namespace cw = curtainwalls;

// The indexes of the boxes that can be typed into, which are the ones with a marker button in
// cmdNumber.
std::vector<int> MarkerIndexes() {
  std::vector<int> indexes;
  for (const cw::NumberField& f : cw::CurtainWallNumbers())
    if (f.editable) indexes.push_back(f.index);
  return indexes;
}

// Where the number boxes lie: the head frame, the inner obstacle tabs or the device and joint frames.
enum class Place { Tab, Head, Obstacles, Device, Shutters, Joints };
// Sorts a number box by its index into the frame that holds it. An index not listed falls to Tab
// and stays directly on SSTab1, as boxes 0, 1, 2, 3, 8, 20 and 30 do, so a new box inside a frame
// needs a case here.
Place PlaceOf(int index) {
  switch (index) {
    case 12: return Place::Head;
    case 9: case 10: case 11: case 22: case 23: case 25: case 26: case 28: case 29: case 31: case 32:
      return Place::Obstacles;
    case 4: case 6: case 21: case 33: return Place::Device;
    case 35: return Place::Shutters;
    case 19: return Place::Joints;
    default: return Place::Tab;
  }
}

}  // namespace

// Called for the base class's argument, before any control of the page exists, so it must not
// touch members.
PageTraits frmFilebox29::Traits() {
  PageTraits t;
  t.key = "FB29";
  t.recordLength = rec::CurtainWallRecordLayout::kLength;
  t.height = 11850;
  // Thirteen widths, paired by position with the column table in loadTexts; a column added or
  // moved in one place must be changed in the other as well.
  t.listColumns = {2000, 1050, 1500, 1100, 1300, 1100, 1100, 1100, 1100, 800, 900, 1600, 3000};
  t.position.lastFormPicture = "13";
  t.position.nextFormPicture = "16";
  t.refusesLockedHelpValue = true;  // no field of this page is locked, so it never refuses here
  return t;
}

// Controls are created with the tab control they start in, if any, and placeInContainers then
// moves those that belong in a frame. Every index in CurtainWallNumbers needs a box in txtNumber,
// and every editable one also a marker in cmdNumber; 3, 8 and 20 have a box but no marker. The
// body first settles tabs, containers and geometry, then looks and texts, and last the pictures
// and event handlers.
frmFilebox29::frmFilebox29(vbf::Runtime& rt, PageServices& services, CurtainWallPageContext context)
    : DataPage(rt, "frmFilebox29", services, Traits()), Label7(*this, "Label7"), Label23(*this, "Label23"),
      Label4(*this, "Label4"), Label8(*this, "Label8"), Label86(*this, "Label86"),
      Label1(*this, "Label1", {0, 1, 2}),
      Label2(*this, "Label2", {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                               21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41,
                               43, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 63, 64, 65, 66, 69, 70, 71, 77, 78, 79,
                               81, 82, 83, 84}),
      Label9(*this, "Label9", {0, 1}), Label16(*this, "Label16", {1, 16, 19, 20, 21}),
      lblEmisivita(*this, "lblEmisivita", {0, 1}), pnlTip(*this, "pnlTip"), txtString(*this, "txtString"),
      Toolbar1(*this, "Toolbar1"), chkZahrnout(*this, "chkZahrnout"), txtKomentar(*this, "txtKomentar"),
      Frame14(*this, "Frame14"), SSTab1(*this, "SSTab1"), SSTab2(*this, "SSTab2", &SSTab1),
      txtNum(*this, "txtNum", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, &SSTab1),
      txtNumber(*this, "txtNumber", {0, 1, 2, 3, 4, 6, 8, 9, 10, 11, 12, 19, 20, 21, 22, 23, 25, 26, 28, 29, 30, 31, 32, 33, 35},
                &SSTab1),
      cmdNumber(*this, "cmdNumber", {0, 1, 2, 4, 6, 9, 10, 11, 12, 19, 21, 22, 23, 25, 26, 28, 29, 30, 31, 32, 33, 35},
                &SSTab1), cmdFin(*this, "cmdFin", {0, 1}, &SSTab2),
      cmbMenenaKce(*this, "cmbMenenaKce", &SSTab1), cmbTyp_KOD(*this, "cmbTyp_KOD", &SSTab1),
      Combo1(*this, "Combo1", &SSTab1), cmbOvladani(*this, "cmbOvladani"), cmbOkenice(*this, "cmbOkenice"),
      chkPevnePrekazky(*this, "chkPevnePrekazky", &SSTab1), chkStineni(*this, "chkStineni", &SSTab1),
      chkPouzitaClona(*this, "chkPouzitaClona"), chkDetStineni(*this, "chkDetStineni"),
      chkZaluzie45(*this, "chkZaluzie45"), chkSeg(*this, "chkSeg", {0, 1, 2, 3, 4, 5, 6, 7}, &SSTab2),
      cmdVlozitStandStineni(*this, "cmdVlozitStandStineni", &SSTab1),
      cmdDefinovatStandStineni(*this, "cmdDefinovatStandStineni", &SSTab1), cmdPouzitCloneni(*this, "cmdPouzitCloneni"),
      cmdUlozitCloneni(*this, "cmdUlozitCloneni"), Frame15(*this, "Frame15", &SSTab1), Frame16(*this, "Frame16"),
      Frame11(*this, "Frame11", &SSTab1), Frame6(*this, "Frame6", &SSTab1),
      optPoloha(*this, "optPoloha", {0, 1, 2}),
      Shape4(*this, "Shape4", {0, 1, 2, 3, 4, 7, 8, 9, 10, 12, 13, 15, 17}, &SSTab2), Shape5(*this, "Shape5", {0, 3, 4, 5}, &SSTab2),
      Shape7(*this, "Shape7", {0, 1, 2, 3, 4, 5, 6, 7}, &SSTab2), Shape8(*this, "Shape8", &SSTab1), ToolKatKci(*this, "ToolKatKci"), ToolKatDet(*this, "ToolKatDet"),
      Image1(*this, "Image1", {0, 1, 2, 3}, &SSTab1), imgLock(*this, "imgLock", {14, 15}, &SSTab1),
      context_(std::move(context)) {
  // The tab counts, 3 here and 5 for SSTab2, must match the caption tables in loadTexts, which
  // runs later.
  SSTab1.setTabs(3);
  SSTab1.tabsPerRow = 3;
  SSTab2.setTabs(5);
  Shape8.borderColor = vbf::Color{0x000000FFu};
  Shape8.setVisible(false);
  SSTab2.tabsPerRow = 5;
  placeInContainers();
  // Comes once every control has its final container, and before the visibility, styles and
  // captions set below, so that those have the last word.
  vbf::applyLayout(*this, kCurtainWallPageLayout);
  SetToolGlyphs(skeleton());
  for (vbf::CommandButton* b : {&cmdVlozitStandStineni, &cmdDefinovatStandStineni, &ToolKatKci, &ToolKatDet,
                                &cmdUlozitCloneni, &cmdPouzitCloneni})
    vbf::SetFlatBorder(*b);
  ToolKatKci.setVisible(false);  // the page binds no command to the catalogue buttons
  ToolKatDet.setVisible(false);
  // Markers start hidden, each with its caption ready, so that showing one later only takes a
  // change of visibility.
  for (int i : MarkerIndexes()) {
    cmdNumber[i].setCaption("!");
    cmdNumber[i].setVisible(false);
  }
  for (int k : {0, 1}) {
    cmdFin[k].setCaption("!");
    cmdFin[k].setVisible(false);
    lblEmisivita[k].setVisible(false);
  }
  txtKomentar.setMultiLine(true);
  for (vbf::ComboBox* c : {&txtString, &cmbMenenaKce, &cmbTyp_KOD, &Combo1, &cmbOvladani, &cmbOkenice})
    c->setStyle(vbf::ComboStyle::DropDownList);
  // Fields that are not editable have no marker and are closed to typing; loadTexts gives them the
  // same tooltip as the txtNum boxes.
  for (const cw::NumberField& f : cw::CurtainWallNumbers())
    if (!f.editable) txtNumber[f.index].setEnabled(false);
  for (int i = 0; i <= 15; ++i) txtNum[i].setEnabled(false);
  loadTexts();
  setHelpTags();
  addToolsMenu();
  wireFields();
  for (int i : {0, 1, 2, 9, 10}) {  // the glazing in the sketches
    Shape4[i].fillStyle = 0;
    Shape4[i].fillColor = vbf::Color{0x00FFFF80u};
    Shape4[i].borderColor = vbf::Color{0x80000008u};
  }
  for (int i : {23, 25, 28, 31}) drawObstacle(i);
  // All four pictures are painted once, in the order CurtainWallPictureIndex counts them: k = 0
  // facade, 1 facade in grey, 2 roof, 3 roof in grey. Changing this order means changing that
  // function too.
  for (int k = 0; k < 4; ++k) {
    Image1[k].borderStyle = 0;
    Image1[k].autoRedraw = true;
    cw::DrawCurtainWallPicture(Image1[k].canvas(), k < 2 ? cw::CurtainWallView::Facade : cw::CurtainWallView::Roof,
                               k % 2 == 1);
  }
  ShowCurtainWallPicture(false);
  SetLockPictures(imgLock);
  for (int k = 0; k < 8; ++k) markSector(k);
  setTabOrder();
  // This handler and the next capture the page itself, so they must not be called after it is
  // destroyed.
  Activate += [this] { suppressRowRefresh_ = false; };
  // The frames are fitted when the page loads, with the resolution read at that moment, and so
  // after applyLayout has given them and their lists the designed positions.
  Load += [this] {
    fitFramesToScreen(runtime().host().screen().dpi);
    LoadTypes();  // before the first form is shown
  };
  // The constructor's context parameter has been moved from by now, so the zone page is taken from
  // the member context_.
  WireZoneEnvelopePageLifecycle(*this, context_.zonePage, 17369, zone_, [this] { return CloseChecks(); });
}

// The controls were made in groups of a kind (all number boxes by their index, then the lists, the
// check boxes and the buttons), so Tab and Enter went from the factor b to the count above the tabs
// and from the requirement code back up to the orientation, and the obstacle and device fields came
// only after the rest of the page. They go as the page stands: the head, then each tab from its top,
// on the basic tab the section's column before the parts' column, on the obstacle tabs the switches
// before each obstacle's fields, on the device tab the device from its switch to the catalogue
// buttons, then the shutters and the joints.
void frmFilebox29::setTabOrder() {
  // The sequence is collected in one list and applied in a single call at the end. SSTab1 stands
  // before the fields on its tabs, and SSTab2 likewise before its own. The "!" buttons of
  // cmdNumber are not in the list, while the two cmdFin buttons are.
  std::vector<vbf::Control*> order{&txtString, &Toolbar1, &chkZahrnout, &txtKomentar, &txtNumber[12], &txtNum[9],
                                   &txtNum[10], &txtNum[11], &SSTab1};
  const auto add = [&order](std::initializer_list<vbf::Control*> controls) {
    order.insert(order.end(), controls.begin(), controls.end());
  };
  // The basic tab. Boxes filled by the chosen type (txtNum) and boxes of the wall itself
  // (txtNumber) alternate here, so neither array's index order can serve as the Tab order.
  add({&txtNum[0], &txtNum[1], &txtNum[2], &txtNum[3], &Combo1, &txtNum[4], &txtNumber[0], &cmbMenenaKce,
       &cmbTyp_KOD, &txtNumber[1], &txtNumber[2], &txtNum[6], &txtNum[5], &txtNumber[3], &txtNum[7], &txtNum[8],
       &txtNum[13], &txtNum[12], &txtNumber[8], &txtNumber[20]});
  // The obstacle tab: the switches and catalogue buttons first, then the inner tab control and its
  // fields.
  add({&chkPevnePrekazky, &chkStineni, &cmdVlozitStandStineni, &cmdDefinovatStandStineni, &txtNumber[30], &SSTab2,
       &txtNumber[22], &txtNumber[23], &cmdFin[0], &txtNumber[25], &txtNumber[26], &txtNumber[28], &cmdFin[1],
       &txtNumber[29]});
  for (int k = 0; k < 8; ++k) order.push_back(&chkSeg[k]);
  // Box 32 goes before 31 on purpose of the sequence on the page; sorting these by index would
  // change the way Tab moves.
  add({&txtNumber[32], &txtNumber[31], &txtNumber[9], &txtNumber[10], &txtNumber[11]});
  // The device tab. The frames are left out, as only the controls inside them are listed.
  add({&chkPouzitaClona, &chkDetStineni, &txtNumber[33], &txtNumber[6], &optPoloha[0], &optPoloha[1], &optPoloha[2],
       &txtNumber[4], &txtNumber[21], &chkZaluzie45, &cmbOvladani, &cmdPouzitCloneni, &cmdUlozitCloneni,
       &txtNumber[35], &cmbOkenice, &txtNum[14], &txtNum[15], &txtNumber[19]});
  PlaceInTabOrder(*this, order);
}

// Moves controls from the container given at construction into the frame or inner tab they belong
// to. Number boxes go by PlaceOf, everything else by the lists below. For example, box 33 and its
// marker go to Frame15, while box 3 stays on SSTab1. A control forgotten here stays where the
// constructor put it.
void frmFilebox29::placeInContainers() {
  for (const cw::NumberField& f : cw::CurtainWallNumbers()) {
    vbf::Control* box = &txtNumber[f.index];
    // A marker follows its box, so that both are positioned within the same frame. Fields that are
    // not editable have none, hence the null check below.
    vbf::Control* marker = f.editable ? &cmdNumber[f.index] : nullptr;
    vbf::Control* container = nullptr;
    switch (PlaceOf(f.index)) {
      case Place::Head: container = &Frame14; break;
      case Place::Obstacles: container = &SSTab2; break;
      case Place::Device: container = &Frame15; break;
      case Place::Shutters: container = &Frame11; break;
      case Place::Joints: container = &Frame6; break;
      case Place::Tab: break;
    }
    // Null stands for Place::Tab: the box already has SSTab1 from the constructor.
    if (container == nullptr) continue;
    box->setContainer(container);
    if (marker != nullptr) marker->setContainer(container);
  }
  // The other txtNum boxes, 0 to 8 with 12 and 13, stay on SSTab1.
  for (int i : {9, 10, 11}) txtNum[i].setContainer(&Frame14);
  for (int i : {14, 15}) txtNum[i].setContainer(&Frame6);
  // Label2 is created without a container, so each label to be moved must be named in one of these
  // lists. Only 0 and 33 are in none and stay directly on the page.
  for (int i : {18, 38, 39, 40, 41, 43}) Label2[i].setContainer(&Frame14);
  for (int i : {15, 16, 17, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 64, 65, 69, 70, 81, 82, 83, 84})
    Label2[i].setContainer(&SSTab2);
  for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 19, 20, 21, 22, 23, 24, 25, 26, 34, 35, 36, 37, 61,
                63, 66, 71})
    Label2[i].setContainer(&SSTab1);
  for (int i : {77, 78, 79}) Label2[i].setContainer(&Frame11);
  for (int i : {27, 28, 29, 30, 31, 32}) Label2[i].setContainer(&Frame6);
  for (int i : {0, 1, 2}) Label1[i].setContainer(&SSTab1);
  Label86.setContainer(&SSTab1);
  for (int i : {0, 1}) Label9[i].setContainer(&SSTab1);
  for (int i : {1, 16, 19, 20, 21}) Label16[i].setContainer(&Frame15);
  // The element type is written out because these are pointers to different classes, from which a
  // plain braced list could not deduce one. Frame16 goes into Frame15 and then takes the three
  // option buttons, so the frames are nested.
  for (vbf::Control* c : std::initializer_list<vbf::Control*>{&chkPouzitaClona, &chkDetStineni, &Frame16,
                                                              &chkZaluzie45, &cmbOvladani, &cmdPouzitCloneni,
                                                              &cmdUlozitCloneni})
    c->setContainer(&Frame15);
  for (int k : {0, 1, 2}) optPoloha[k].setContainer(&Frame16);
  cmbOkenice.setContainer(&Frame11);
  // the frames drawn around the three choices while they may be changed
  Shape5[3].setContainer(&SSTab1);
  // Each frame shares the container of the list it surrounds: 3 is with cmbMenenaKce on SSTab1, 4
  // with cmbOvladani, 5 with cmbOkenice. They are later centred on those lists, which needs common
  // coordinates. Shape5[0] stays on SSTab2.
  Shape5[4].setContainer(&Frame15);
  Shape5[5].setContainer(&Frame11);
  for (int i : {3, 4, 5}) {
    Shape5[i].borderColor = vbf::Color{0x000000FFu};
    Shape5[i].setVisible(false);
  }
  Label4.setContainer(&Frame6);
  Label8.setContainer(&Frame6);
}

// The frames drawn round the three one-line lists take the height a list has at the screen's
// resolution, centred on their lists.
void frmFilebox29::fitFramesToScreen(int dpi) {
  // The pairs must match the containers set in placeInContainers.
  FitFramesRoundLists({{&Shape5[3], &cmbMenenaKce}, {&Shape5[4], &cmbOvladani}, {&Shape5[5], &cmbOkenice}}, dpi);
}

// Fills captions, tooltips, list columns and choice lists, mostly from numbered texts. The
// constructor calls it before wireFields, so the first selections made at its end come before any
// handler attached there.
void frmFilebox29::loadTexts() {
  PageSkeleton& s = skeleton();
  s.list.setToolTipText(text(18921));
  pnlTip.setToolTipText(text(893));
  Label7.setCaption(text(729));
  Label23.setCaption(text(18879));
  ToolKatKci.setToolTipText(text(174));
  ToolKatDet.setToolTipText(text(959));
  s.cmdEnlarge.setToolTipText(text(18858));
  s.cmdReduce.setToolTipText(text(18859));
  // An id of 0 means that the caption is the literal beside it, used for symbols with units;
  // otherwise the literal is empty and the text is looked up.
  const struct {
    int id;
    std::string_view literal;
    int alignment;
  } columns[] = {{18854, {}, 0},  {1339, {}, 2},  {18922, {}, 2}, {18923, {}, 2}, {18924, {}, 2},
                 {0, "U [W/(m2K)]", 2}, {0, "U,N,20 [W/(m2K)]", 2}, {0, "U,ref [W/(m2K)]", 2},
                 {0, "U,rq,ČSN [W/(m2K)]", 2}, {0, "b [-]", 2}, {18392, {}, 2}, {18393, {}, 2}, {874, {}, 0}};
  // The caption and alignment come from row c and the width from the same position in the traits,
  // so both tables must have the same length, now thirteen.
  for (std::size_t c = 0; c < std::size(columns); ++c)
    s.list.addColumn(columns[c].id != 0 ? text(columns[c].id) : std::string(columns[c].literal),
                     traits().listColumns[c], columns[c].alignment);
  static constexpr ListMarkPicture kMarks[] = {
      {"4", kCompleteMarkPicture}, {"14", kIncompleteMarkPicture}, {"15", kExcludedMarkPicture}};
  LoadOverviewListMarks(kMarks);
  // Pairs of a Label2 index and a text number. Several labels may share a text, as 10 and 20 do.
  const std::pair<int, int> labels[] = {
      {0, 17370},   {33, 17368},  {18, 17380},  {38, 17381},  {40, 17382},  {1, 17361},   {2, 17362},
      {22, 17363},  {3, 17366},   {19, 7148},   {61, 16977},  {5, 1210},    {26, 17374},  {25, 9467},
      {6, 17364},   {9, 17367},   {10, 9972},   {12, 1211},   {13, 1212},   {34, 17365},  {37, 17377},
      {20, 9972},   {71, 19284},  {56, 16894},  {51, 16894},  {52, 16895},  {59, 16895},  {60, 16895},  {15, 1214},   {16, 1215},
      {17, 1216},   {77, 19585},  {79, 19578},  {27, 9500},   {29, 9501},   {31, 9502}};
  for (const auto& [label, id] : labels) Label2[label].setCaption(text(id));
  Label2[14].setCaption("  " + text(19583) + "  ");
  Label2[24].setCaption("  " + text(19584) + "  ");
  // Units and symbols are written as they are, without a lookup by number.
  const std::pair<int, std::string_view> units[] = {
      {39, "m2"},  {41, "/"},        {43, "m2"},      {23, "m2"},   {4, "W/(m2K)"},      {7, "m2"},
      {8, "W/(m2K)"}, {11, "W/(m2K)"}, {35, "m2"},   {36, "W/(m2K)"}, {21, "W/(m2K)"}, {63, "/"},
      {66, "W/(m2K)"}, {78, "m2K/W"}, {28, "m"},     {30, "m2/(s.Pa^0.67)"}, {32, "Pa^0.67"},
      {53, "m"}, {54, "m"}, {57, "m"}, {58, "m"}, {64, "m"}, {65, "m"}, {69, "m"}, {70, "m"},
      {81, " e"}, {82, " e"}, {55, " e"}, {83, " e"}, {84, "  e"}};
  for (const auto& [label, caption] : units) Label2[label].setCaption(std::string(caption));
  // the exterior side of each obstacle sketch
  for (int i : {55, 81, 82, 83, 84}) Label2[i].setForeColor(vbf::Color{0x0000FFu});
  Label1[0].setCaption("m");
  Label1[2].setCaption("m");
  Label1[1].setCaption(text(19358));
  Label86.setCaption(text(17378));
  Label9[0].setCaption(text(16890));
  Label9[1].setCaption(text(16891));
  Label4.setCaption(text(9503));
  Label8.setCaption(text(16065));
  txtString.setToolTipText(text(17383));
  // The boxes the chosen type fills are closed to typing; their tooltip says where the value comes from.
  for (int i = 0; i <= 15; ++i) txtNum[i].setToolTipText(text(17399));
  for (const cw::NumberField& f : cw::CurtainWallNumbers())
    if (!f.editable) txtNumber[f.index].setToolTipText(text(17399));
  chkZahrnout.setCaption(text(17483));
  Frame14.setCaption(text(17379));
  const int tabs1[] = {9969, 17372, 17373};
  for (int t = 0; t < 3; ++t) SSTab1.setTabCaption(t, text(tabs1[t]));
  const int tabs2[] = {9977, 9978, 9979, 9980, 16896};
  for (int t = 0; t < 5; ++t) SSTab2.setTabCaption(t, text(tabs2[t]));
  chkPevnePrekazky.setCaption(text(17023));
  chkStineni.setCaption(text(9976));
  cmdVlozitStandStineni.setCaption(text(17393));
  cmdVlozitStandStineni.setToolTipText(text(17394));
  cmdDefinovatStandStineni.setCaption(text(17395));
  cmdDefinovatStandStineni.setToolTipText(text(17396));
  for (int k : {0, 1}) cmdFin[k].setToolTipText(text(10008));
  Frame15.setCaption(text(19560));
  chkPouzitaClona.setCaption(text(19561));
  chkDetStineni.setCaption(text(19562));
  Frame16.setCaption(text(19571));
  // Relies on consecutive text numbers, 19572 to 19574, in the order of the buttons.
  for (int k : {0, 1, 2}) optPoloha[k].setCaption(text(19572 + k));
  const std::pair<int, int> device[] = {{20, 19564}, {1, 19563}, {16, 19575}, {19, 19576}, {21, 19565}};
  for (const auto& [label, id] : device) Label16[label].setCaption(text(id));
  chkZaluzie45.setCaption(text(19577));
  cmdPouzitCloneni.setCaption(text(20187));
  cmdPouzitCloneni.setToolTipText(text(20189));
  cmdUlozitCloneni.setCaption(text(20188));
  cmdUlozitCloneni.setToolTipText(text(20190));
  Frame11.setCaption(text(9989));
  Frame6.setCaption(text(9988));
  for (int k = 0; k < 8; ++k) chkSeg[k].setCaption(std::to_string(k + 1));
  // The choice lists; the order of cmbMenenaKce, cmbOvladani and cmbOkenice is stored data.
  for (int id : {19763, 19764, 19765, 19766}) cmbMenenaKce.addItem(text(id));
  // Keeps at most the first ten bytes of each text; a shorter one is kept whole.
  for (int id : {18871, 18874}) cmbTyp_KOD.addItem(text(id).substr(0, 10));
  // Added last, so the first two codes keep indexes 0 and 1 in every edition.
  if (common::kStandardEdition == "2022")  // "CurtWall22" follows the codes of 2011
    cmbTyp_KOD.addItem(text(common::kCurtainWallCodeTexts2022.first).substr(0, 10));
  for (int id : {19566, 19567, 19568, 19569, 19570, 19779, 19780, 19781}) cmbOvladani.addItem(text(id));
  cmbOkenice.addItem(text(19579));
  // The order matters: the ninth entry, index 8, is the one CurtainWallShadingExchange tests for
  // when it takes a fixed-shading set.
  for (int id : {943, 946, 942, 947, 944, 949, 941, 948, 945}) Combo1.addItem(text(id));
  // Ten rows are enough to show the nine entries without scrolling.
  Combo1.setDropDownRows(10);
  txtString.setDropDownRows(20);
  vbf::SetComboBoxListWidth(cmbOvladani, 1.6);  // the operation modes are long texts
  Toolbar1.align = 0;  // beside the wall type, not across the page over its toolbar row
  vbf::ToolButton& add = Toolbar1.addButton("ADD", "...", vbf::ButtonStyle::DropDown);
  add.toolTipText = text(17384);
  add.addMenu("L0x", text(17371));
  add.addMenu("Clear", text(17422));
  // These two lists start on their first entry; the other choice lists get no selection in this
  // method.
  cmbMenenaKce.setListIndex(0);
  cmbOkenice.setListIndex(0);
}

// Stores help numbers as text in the controls' tags. A number field whose helpTag is 0 gets no tag
// here, the eight sector boxes share 535, and the three position buttons share 827.
void frmFilebox29::setHelpTags() {
  const std::pair<vbf::Control*, int> tags[] = {
      {&txtString, 597},        {&txtKomentar, 598},      {&cmbMenenaKce, 546},  {&Combo1, 40},
      {&chkPevnePrekazky, 534}, {&chkStineni, 364},       {&chkZahrnout, 616},   {&chkPouzitaClona, 825},
      {&chkDetStineni, 826},    {&chkZaluzie45, 831},     {&cmbOvladani, 832},   {&cmbOkenice, 833}};
  for (const auto& [control, tag] : tags) control->setTag(std::to_string(tag));
  for (const cw::NumberField& f : cw::CurtainWallNumbers())
    if (f.helpTag != 0) txtNumber[f.index].setTag(std::to_string(f.helpTag));
  for (int k = 0; k < 8; ++k) chkSeg[k].setTag("535");
  for (int k : {0, 1, 2}) optPoloha[k].setTag("827");
}

// Adds the calculation and options commands to the tools menu. The reference to the calculation
// item is used again after further items are added, so addToolsItem must return references that
// stay valid.
void frmFilebox29::addToolsMenu() {
  vbf::Menu& calculation = skeleton().addToolsItem(3, text(681), "{F2}");
  // Starts disabled, and nothing in this method enables it.
  calculation.setEnabled(false);
  skeleton().addToolsSeparators({4});
  vbf::Menu& options = skeleton().addToolsItem(8, text(683));
  // The dialog follows the control that is active at the moment of the click: box 0 opens the
  // reduction factor, boxes 1 and 2 the required U-value, and with another control, or none,
  // nothing happens.
  calculation.Click += [this] {
    const vbf::Control* active = activeControl();
    if (active == &txtNumber[0]) OpenReductionFactorDialog();
    else if (active == &txtNumber[1] || active == &txtNumber[2]) OpenRequiredUDialog();
  };
  options.Click += [this] { shell::ShowPageOptions(runtime(), services().shell, {true, true}); };
}

}  // namespace pages
