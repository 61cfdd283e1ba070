// frm_filebox5.cpp: the ground-contact page's controls and their containers, texts, fixed lists, menus,
// help indexes, field wiring and life.
#include "main/pages/ground/frm_filebox5.h"

#include "common/placement/window_placement.h"
#include <algorithm>
#include <utility>

#include "common/string_table.h"
#include "main/ui/field_keys.h"
#include "main/ui/lock_pictures.h"
#include "main/ui/page_life.h"
#include "main/ui/solar_page_fields.h"
#include "main/pages/ground/form_layouts.h"
#include "main/pages/ground/ground_captions.h"
#include "main/ui/list_marks.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/focus.h"
#include "platform/forms/runtime.h"

namespace pages {
namespace {

using common::str;
using ground::GroundField;
using ground::HasLimitsMarker;

// The order of the text numbers fixes the list indexes: the first text is index 0, whatever its
// number.
void Fill(vbf::ComboBox& list, std::initializer_list<int> texts) {
  list.setStyle(vbf::ComboStyle::DropDownList);
  FillChoiceList(list, texts);
}

}  // namespace

// The record length comes from the floor record's layout, so page and file agree on it. The ten
// column widths belong, in order, to the ten headers in LoadPageTexts; change both together.
PageTraits frmFilebox5::Traits() {
  PageTraits t;
  t.key = "FB5";
  t.position.lastFormPicture = "10";
  t.position.nextFormPicture = "14";
  t.recordLength = common::records::FloorRecordLayout::kLength;
  t.height = 11985;
  t.listColumns = {2000, 2500, 1300, 1100, 1100, 1100, 1100, 800, 1600, 3000};
  return t;
}

// The constructor does what needs no data: containers, layout, initial visibility, menus and event
// wiring. Texts, lists and the zone number are left to the callback given to WirePageLife.
// `context_` is declared before `handOver_` in the class, so its temporary folder is already set
// when `handOver_` is built from it.
frmFilebox5::frmFilebox5(vbf::Runtime& rt, PageServices& services, GroundPageContext context)
    : DataPage(rt, "frmFilebox5", services, Traits()),
      Label1(*this, "Label1", {0,  2,  4,  5,  7,  9,  11, 13, 15, 16, 18, 20, 22, 24, 25, 27, 30, 32,
                               34, 36, 38, 40, 41, 43, 46, 48, 49, 50, 52, 53, 56, 57, 59, 62, 64, 66,
                               67, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 81, 83, 85, 87, 88, 89}),
      Label2(*this, "Label2", {0, 1, 2, 3, 4, 5, 6, 7, 8, 20, 21, 61, 62, 63, 66, 67}),
      Label3(*this, "Label3", {0, 17}),
      lblUnit(*this, "lblUnit", {0,  1,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 14, 15, 16, 17, 18, 20, 21, 22,
                                 23, 24, 25, 26, 29, 30, 31, 32, 33, 34, 35, 39, 40, 41, 44, 45, 47, 50, 51, 52}),
      Label7(*this, "Label7"), Label23(*this, "Label23"), pnlTip(*this, "pnlTip"),
      cmbTypVypoctu(*this, "cmbTypVypoctu"), cmbTypPodlahy(*this, "cmbTypPodlahy"), cmbTypVyp(*this, "cmbTypVyp"),
      cmbOkraj(*this, "cmbOkraj"), cmbMenenaKce(*this, "cmbMenenaKce"), cmbMenenaStena(*this, "cmbMenenaStena"),
      cmbTyp(*this, "cmbTyp"), cmbTyp_KOD(*this, "cmbTyp_KOD"), cmbTypSteny(*this, "cmbTypSteny"),
      cmbTypSteny_KOD(*this, "cmbTypSteny_KOD"), txtString(*this, "txtString"), txtStringSutSt(*this, "txtStringSutSt"),
      chkZahrnout(*this, "chkZahrnout"), chkKorekce(*this, "chkKorekce"), chkAutoCalc(*this, "chkAutoCalc", {0, 1}),
      optVetr(*this, "optVetr", {0, 1, 2, 3}), txtKomentar(*this, "txtKomentar"), Frame10(*this, "Frame10"),
      Frame1(*this, "Frame1"), Frame2(*this, "Frame2"), Frame3(*this, "Frame3"), Frame6(*this, "Frame6", {0, 1}),
      Frame8(*this, "Frame8", {0, 1, 2, 3}), Frame9(*this, "Frame9", {0, 1}), SSPanel3(*this, "SSPanel3"),
      pnlNic(*this, "pnlNic"), SSTab1(*this, "SSTab1"), SSTab3(*this, "SSTab3"),
      txtNumber(*this, "txtNumber", {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                                     18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35,
                                     36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52}),
      cmdNumber(*this, "cmdNumber", {0,  1,  2,  3,  4,  5,  7,  8,  9,  10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 24,
                                     25, 27, 28, 29, 30, 31, 32, 33, 34, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47,
                                     48, 49, 50, 51, 52}),
      cmdTemper(*this, "cmdTemper"), imgLock(*this, "imgLock", {6, 7, 8, 9, 10, 11}), Toolbar1(*this, "Toolbar1"), Toolbar2(*this, "Toolbar2"),
      Shape5(*this, "Shape5", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), cmbFav(*this, "cmbFav", {5, 6, 7, 9}),
      CMDialog1(*this, "CMDialog1"),
      context_(std::move(context)),
      handOver_(*this,
                [this](int16_t row) -> std::optional<BridgeRowTarget> {
                  // Only the two junction fields take a bridge, and only a linear one; a point
                  // bridge refused leaves the focus where it is.
                  if (row != 2 && row != 11) return std::nullopt;
                  // Rows count from 1 and the fields from 0: row 2 is txtNumber[1], row 11 is
                  // txtNumber[10].
                  return BridgeRowTarget{&txtNumber[row - 1], nullptr, BridgeKind::Linear, false};
                },
                context_.tempFolder) {
  placeInContainers();
  SSTab1.setTabs(2);
  SSTab3.setTabs(2);
  vbf::applyLayout(*this, ground::GroundPageLayout());
  SetToolGlyphs(skeleton());
  vbf::SetFlatBorder(cmdTemper);
  // The two code lists are never shown; they run parallel to cmbTyp and cmbTypSteny, and the same
  // index in both gives the code for the visible name.
  for (vbf::Control* hidden : {static_cast<vbf::Control*>(&cmbTyp_KOD), static_cast<vbf::Control*>(&cmbTypSteny_KOD)})
    hidden->setVisible(false);
  // cmdNumber has gaps, for example at 6, 12 and 22, so its elements may be touched only for
  // fields that HasLimitsMarker accepts.
  for (int i = 0; i < kFields; ++i)
    if (HasLimitsMarker(i)) {
      cmdNumber[i].setCaption("!");
      cmdNumber[i].setVisible(false);
    }
  cmdTemper.setCaption("!");
  cmdTemper.setVisible(false);
  SetLockPictures(imgLock);
  Frame6[0].setVisible(false);
  for (int k : {1, 3}) Frame8[k].setVisible(false);
  SSPanel3.setVisible(false);
  loadMenus();
  wireFields();
  setTabOrder();
  // The two callbacks are the page's filling and its closing checks. Without a zone page the file
  // path is empty.
  WirePageLife(*this, context_.zonePage != nullptr ? context_.zonePage->txtFN() : std::string(),
               [this] {
                 // The path is asked for again when the callback runs, not captured at
                 // construction, so the caption shows the zone that the link names at that time.
                 const std::string file = context_.zonePage != nullptr ? context_.zonePage->txtFN() : std::string();
                 // The zone number is the last two characters of the path: "07" gives 7. A path
                 // that is too short, or a missing zone page, gives 0.
                 const int zone = file.size() >= 2 ? std::atoi(file.substr(file.size() - 2).c_str()) : 0;
                 setCaption(str(1191) + std::to_string(zone) + str(1300));
                 FillCompositionLists();
                 FillFavouriteMenus();
                 LoadPageTexts();
                 AssignHelpTags();
                 // The junction field, its caption and its unit are switched together, as the zone
                 // page allows the entry or not.
                 txtNumber[1].setEnabled(context_.junctionEnabled);
                 Label1[2].setEnabled(context_.junctionEnabled);
                 lblUnit[1].setEnabled(context_.junctionEnabled);
               },
               [this] { return CloseChecks(); });
  // A second load handler beside the life wiring, for settings that concern appearance only.
  Load += [this] {
    SSTab1.setTabVisible(1, false);  // the floor-heating data are not offered
    // The outline height depends on the screen's resolution, so it is worked out at load and
    // replaces the designed height of all ten shapes.
    const vbf::Twips outline = placement::FrameShapeHeight(host().screen().dpi);
    for (int k = 0; k < 10; ++k) Shape5[k].setHeight(outline);
    for (vbf::ComboBox* composition : {&txtString, &txtStringSutSt}) vbf::SetComboDropDownRows(*composition, 20);
    vbf::SetComboBoxListWidth(cmbMenenaStena, 1.7);
    for (int k : {0, 1}) Frame6[k].setBackColor(vbf::Color{0x8000000F});  // the face colour, as the frames in them
  };
  // `filling_` starts out true, which keeps the overview row from being evaluated while the
  // controls are still being filled. It has to be cleared before the call below, as
  // EvaluateGroundForm does nothing while it is set.
  Activate += [this] {
    filling_ = false;
    EvaluateGroundForm();  // the first form's row as the form shows it
  };
}

// The tip line under the toolbar ends where the overview list ends, as the window widens and narrows.
void frmFilebox5::LayoutPageControls() {
  const vbf::ListView& list = skeleton().list;
  // The width is the list's right edge less the tip's left edge: a list at 100 that is 9000 wide
  // and a tip at 1600 give 7500. A tip starting beyond the list's end gets 0, not a negative
  // width.
  pnlTip.setWidth(std::max<vbf::Twips>(0, list.left() + list.width() - pnlTip.left()));
}

// Builds the nesting of the panels, for example Frame6[1] around Frame8[0] around SSTab1 around
// Frame9[0]. Hiding an outer panel thus takes its whole branch along. Controls not placed here
// stay directly on the page.
void frmFilebox5::placeInContainers() {
  const auto in = [](vbf::Control& box, std::initializer_list<vbf::Control*> controls) {
    for (vbf::Control* c : controls) c->setContainer(&box);
  };
  in(Frame10, {&Label3[0], &cmbTypPodlahy, &Label2[2], &txtString, &Toolbar1, &chkZahrnout, &Label2[67], &txtKomentar,
               &Label1[76], &cmbMenenaKce, &Label2[62], &cmbTyp, &cmdTemper, &Label2[20], &Label2[21], &Label2[61],
               &Label2[63], &Label2[66], &Shape5[1], &Shape5[2], &Shape5[3], &Shape5[8]});
  in(Frame6[1], {&Frame1, &Frame8[0], &Frame8[1], &SSPanel3, &Frame8[3]});
  in(Frame8[0], {&SSTab1});
  in(SSTab1, {&Label2[1], &cmbOkraj, &Shape5[4], &chkKorekce, &pnlNic, &Frame9[0], &Frame9[1]});
  in(Frame9[0], {&Label1[88], &Label1[89]});
  in(Frame9[1], {&Label1[24]});
  in(Frame8[1], {&Frame3, &SSTab3});
  in(Frame3, {&optVetr[0], &optVetr[1], &optVetr[2], &optVetr[3]});
  in(SSPanel3, {&Frame8[2], &Frame2});
  in(Frame8[2], {&Label1[83], &cmbTypVyp, &Shape5[5]});
  in(Frame2, {&Label2[0], &txtStringSutSt, &Shape5[6], &Toolbar2, &chkAutoCalc[1], &Label1[78], &cmbMenenaStena,
              &Shape5[9], &Label2[5], &cmbTypSteny, &Shape5[7], &Label2[3], &Label2[4], &Label2[8], &Label2[6],
              &Label2[7]});
  in(Frame8[3], {&chkAutoCalc[0], &cmbFav[5], &cmbFav[6], &cmbFav[7]});
  // Adds to what Frame8[1] received above; a container can be filled in several calls.
  in(Frame8[1], {&cmbFav[9]});
  in(Frame6[0], {&Label1[71], &Label1[74], &Label1[75]});
  // Each number field with its caption, unit and marker.
  for (int i = 0; i < kFields; ++i) {
    // The same box is used for the field and everything that belongs to it, so fieldContainer is
    // the one place to change when a field moves.
    vbf::Control* box = &fieldContainer(i);
    txtNumber[i].setContainer(box);
    if (HasLimitsMarker(i)) cmdNumber[i].setContainer(box);
    const ground::FieldCaption& c = ground::CaptionOf(i);
    // A negative index means that the field has no caption of its own in Label1.
    if (c.label1 >= 0) Label1[c.label1].setContainer(box);
    // Not every field has a unit label: lblUnit has no element 2, 13 or 19, for instance.
    if (lblUnit.exists(i)) lblUnit[i].setContainer(box);
  }
  for (int k : {20, 21, 61, 63, 66}) Label2[k].setContainer(&Frame10);
  for (int k : {6, 7, 8}) imgLock[k].setContainer(&Frame10);
  for (int k : {9, 10, 11}) imgLock[k].setContainer(&Frame2);
}

// The tests depend on their order, since a later upper bound also covers lower indexes already
// dealt with. Field 8 would satisfy `i <= 16` and land in Frame8[1] if the test for Frame9[0] did
// not come first.
vbf::Control& frmFilebox5::fieldContainer(int i) {
  if (i == 37 || i == 42 || i == 43) return Frame10;
  if (i <= 4) return Frame1;
  if (i <= 6) return Frame8[0];
  // Fields 50 to 52 are the second column beside 7 to 9. The open upper end means that a field
  // numbered 53 or more would land here too.
  if ((i >= 7 && i <= 9) || i >= 50) return Frame9[0];
  if (i == 10) return Frame9[1];
  if (i == 44 || i == 45 || i == 47) return SSTab1;
  if (i <= 16) return Frame8[1];
  if (i <= 20) return SSTab3;
  if (i == 22 || i == 24) return Frame8[2];
  if (i == 21 || i == 23 || i == 40 || i == 46 || i == 48 || i == 49) return Frame2;
  if (i >= 34 && i <= 36) return Frame6[0];
  // What remains is 25 to 33, 38, 39 and 41.
  return Frame8[3];
}

// Captions, tool tips, the fixed lists with their first choice, the list's columns.
void frmFilebox5::LoadPageTexts() {
  skeleton().list.setToolTipText(str(18902));
  Label23.setCaption(str(18857));
  Label7.setCaption(str(729));
  pnlTip.setToolTipText(str(893));
  Label3[17].setCaption(str(17508));
  Fill(cmbTypVypoctu, {17509, 17510});
  // The index is set after the filling, because the entry must exist before it can be chosen.
  cmbTypVypoctu.setListIndex(0);
  Label3[0].setCaption(str(3057));
  Fill(cmbTypPodlahy, {1258, 1259, 1260, 1261});
  cmbTypPodlahy.setListIndex(0);
  chkZahrnout.setCaption(str(16985));
  Label2[2].setCaption(str(17511));
  Label2[67].setCaption(str(17368));
  Label1[76].setCaption(str(19358));
  Label1[78].setCaption(str(19762));
  for (vbf::ComboBox* change : {&cmbMenenaKce, &cmbMenenaStena}) {
    Fill(*change, {19763, 19764, 19765, 19766});
    change->setListIndex(0);
  }
  Label2[62].setCaption(str(16973));
  Label2[5].setCaption(str(16973));
  // All four lists are emptied first, so that they start together at index 0 and stay parallel.
  for (vbf::ComboBox* list : {&cmbTyp, &cmbTyp_KOD, &cmbTypSteny, &cmbTypSteny_KOD}) {
    list->setStyle(vbf::ComboStyle::DropDownList);
    list->clear();
  }
  // Each text holds a code in its first 10 bytes, one separating byte, and the name from byte 11
  // on: "ABCDEFGHIJ Wall" gives the code "ABCDEFGHIJ" and the name "Wall". substr counts bytes, so
  // a code with multi-byte characters would be cut short.
  for (int id = 18821; id <= 18845; ++id) {
    const std::string& t = str(id);
    cmbTyp_KOD.addItem(t.substr(0, 10));
    cmbTypSteny_KOD.addItem(t.substr(0, 10));
    // A text without a name still adds an empty entry; leaving it out would shift every later name
    // against its code.
    cmbTyp.addItem(t.size() > 11 ? t.substr(11) : std::string());
    cmbTypSteny.addItem(t.size() > 11 ? t.substr(11) : std::string());
  }
  // A negative label index in the table means that there is nothing to set in that label array.
  for (const ground::FieldCaption& c : ground::FieldCaptions()) {
    if (c.label1 >= 0) Label1[c.label1].setCaption(str(c.text));
    if (c.label2 >= 0) Label2[c.label2].setCaption(str(c.text));
  }
  for (int i : ground::UnitElements()) lblUnit[i].setCaption(ground::CaptionOf(i).unit);
  // These fixed texts come after the table's, so they win for any label set by both.
  for (int k : {21, 66, 4, 7}) Label2[k].setCaption("W/(m2K)");
  for (int k : {63, 6}) Label2[k].setCaption("/");
  Label1[89].setCaption(str(1266));
  Label1[88].setCaption(str(1267));
  Label1[24].setCaption(str(1274));
  Label1[83].setCaption(str(15458));
  Label2[0].setCaption(str(17512));
  Label2[1].setCaption(str(1264));
  Label1[71].setCaption(str(3028));
  Label1[74].setCaption(str(3030));
  Label1[75].setCaption(str(3031));
  Frame1.setCaption(str(1252));
  const int caseFrames[] = {15453, 15454, 15455, 15456};
  for (int k = 0; k < 4; ++k) Frame8[k].setCaption(str(caseFrames[k]));
  Frame2.setCaption(str(18950));
  SSTab1.setTabCaption(0, str(17513));
  SSTab1.setTabCaption(1, str(17514));
  // The fourth text has a number out of sequence but is simply index 3; handlers must go by the
  // position, not by the text number.
  Fill(cmbOkraj, {1265, 1266, 1267, 20268});
  cmbOkraj.setListIndex(0);
  chkKorekce.setCaption(str(3058));
  chkAutoCalc[0].setCaption(str(15463));
  chkAutoCalc[1].setCaption(str(15463));
  Fill(cmbTypVyp, {15459, 15460, 15461});
  cmbTypVyp.setListIndex(0);
  Frame3.setCaption(str(1279));
  // The four options take consecutive texts, 1280 to 1283; the text numbers must stay in one run.
  for (int k = 0; k < 4; ++k) optVetr[k].setCaption(str(1280 + k));
  SSTab3.setTabCaption(0, str(1284));
  SSTab3.setTabCaption(1, str(1285));
  txtString.setToolTipText(str(16001));
  txtStringSutSt.setToolTipText(str(16001));
  for (vbf::Toolbar* bar : {&Toolbar1, &Toolbar2}) {
    bar->align = 0;  // beside its type box, not across the page over its toolbar row
    bar->setToolTipText(str(17437));
    // The menu keys "S0x" and "Clear" are what the click handlers in wireFields compare with;
    // rename them in both places.
    vbf::ToolButton& add = bar->addButton("ADD", "...", vbf::ButtonStyle::DropDown);
    add.addMenu("S0x", str(17417));
    add.addMenu("Clear", str(17422));
  }
  cmdTemper.setToolTipText(str(19414));
  // The values filled in from the composition or the requirement type above them say so; the
  // renderer shows a disabled field's own tool tip.
  for (int i : {6, 26, 22, 23, 35, 12, 37, 42, 43, 48, 46, 49}) txtNumber[i].setToolTipText(str(17433));
  vbf::ListView& list = skeleton().list;
  const std::string headers[] = {str(18854),         str(18430),        str(18387), str(18903), "U,N,20 [W/(m2K)]",
                                 "U,ref [W/(m2K)]", "U,rq,ČSN [W/(m2K)]", "b [-]",   str(18393), str(874)};
  // Header and width are paired by position: "b [-]" is column 7 and gets 800. An eleventh header
  // would need an eleventh width in Traits.
  for (int k = 0; k < 10; ++k) list.addColumn(headers[k], Traits().listColumns[static_cast<std::size_t>(k)]);
  // The marks are found by their icon number written as text.
  const std::string complete = std::to_string(ground::kIconComplete);
  const std::string incomplete = std::to_string(ground::kIconIncomplete);
  const std::string excluded = std::to_string(ground::kIconExcluded);
  const ListMarkPicture marks[] = {
      {complete, kCompleteMarkPicture}, {incomplete, kIncompleteMarkPicture}, {excluded, kExcludedMarkPicture}};
  LoadOverviewListMarks(marks);
}

// The Pomůcky items 1 to 8 (item 0, the field help, is the framework's).
void frmFilebox5::loadMenus() {
  // A text number of 0 makes a separator, so items 5 and 7 are lines in the menu.
  const std::pair<int, int> captions[] = {{1, 678}, {2, 679}, {3, 1175}, {4, 681}, {5, 0}, {6, 683}, {7, 0}, {8, 9358}};
  // Indexed by the item number itself: entry 0 only fills the place of the framework's item, and
  // item 4 gets "{F2}".
  const char* shortcuts[] = {"", "+^{F1}", "^{F1}", "+{F1}", "{F2}", "", "", "", ""};
  for (const auto& [k, id] : captions) {
    vbf::Menu& item = skeleton().addToolsItem(k, id == 0 ? "-" : str(id), shortcuts[k]);
    // Items 1 to 4 and 8 start disabled; of the real commands only item 6 is available from the
    // start.
    item.setEnabled(!(k <= 4 || k == 8));
    // The item number is copied into the handler, because the loop variable is gone when the menu
    // is used.
    item.Click += [this, k] { ToolsMenuCommand(k); };
  }
}

// The help index of every input control.
void frmFilebox5::AssignHelpTags() {
  // Counterparts for floor and wall share one index, as cmbTyp and cmbTypSteny do with 547.
  const std::pair<vbf::Control*, int> tags[] = {
      {&cmbTypVypoctu, 516}, {&cmbTypPodlahy, 53}, {&chkZahrnout, 616},   {&txtString, 498},   {&txtStringSutSt, 617},
      {&txtKomentar, 598},   {&cmbMenenaKce, 546}, {&cmbMenenaStena, 546}, {&cmbTyp, 547},     {&cmbTypSteny, 547},
      {&cmbOkraj, 56},       {&chkKorekce, 57},    {&cmbTypVyp, 406},     {&chkAutoCalc[0], 405}, {&chkAutoCalc[1], 405}};
  for (const auto& [control, tag] : tags) control->setTag(std::to_string(tag));
  for (int k = 0; k < 4; ++k) optVetr[k].setTag("68");
  // The number fields take theirs from the field table, so a new field brings its help index
  // along.
  for (int i = 0; i < kFields; ++i) txtNumber[i].setTag(std::to_string(GroundField(i).helpTag));
}

// To be run once, from the constructor: the handlers are added with +=, so a second run would make
// each of them act twice.
void frmFilebox5::wireFields() {
  for (int i = 0; i < kFields; ++i) wireNumber(i);
  TextFieldKeys(*this, txtKomentar, TextKeyVariant::Refusing, true);
  txtKomentar.Change += [this] { EvaluateGroundForm(); };
  for (vbf::ComboBox* list : {&cmbTypVypoctu, &cmbTypPodlahy, &cmbTypVyp, &cmbOkraj, &cmbMenenaKce, &cmbMenenaStena,
                              &cmbTyp, &cmbTypSteny, &txtString, &txtStringSutSt})
    ChoiceFieldKeys(*this, *list);
  // cmbTyp, cmbTypSteny and their code lists are missing here because LoadPageTexts gives them
  // this style when it fills them.
  for (vbf::ComboBox* list : {&cmbTypVypoctu, &cmbTypPodlahy, &cmbTypVyp, &cmbOkraj, &cmbMenenaKce, &cmbMenenaStena})
    list->setStyle(vbf::ComboStyle::DropDownList);
  for (vbf::ComboBox* list : {&txtString, &txtStringSutSt}) {
    list->setStyle(vbf::ComboStyle::DropDownList);
    list->setDropDownRows(20);
  }
  cmbTypVypoctu.Click += [this] { ChooseMethod(); };
  cmbTypPodlahy.Click += [this] { ChooseFloorType(); };
  cmbOkraj.Click += [this] { ChooseEdgeInsulation(); };
  cmbTypVyp.Click += [this] { ChooseBasementScope(); };
  cmbMenenaKce.Click += [this] { ChooseChange(cmbMenenaKce); };
  cmbMenenaStena.Click += [this] { ChooseChange(cmbMenenaStena); };
  // The code list has to follow before ChooseFloorCode runs, since that works on the chosen code.
  // cmbTyp_KOD has no click handler of its own here, so the call is made directly.
  cmbTyp.Click += [this] {
    cmbTyp_KOD.setListIndex(cmbTyp.listIndex());
    ChooseFloorCode();
  };
  // Unlike the floor's code list, cmbTypSteny_KOD has its own click handler. Moving it to a new
  // index brings about ChooseWallCode through that handler; when it already stands at the index
  // there is no move to react to, so the method is called directly. Doing both would run it twice
  // for one choice.
  cmbTypSteny.Click += [this] {
    if (cmbTypSteny_KOD.listIndex() == cmbTypSteny.listIndex()) ChooseWallCode();
    else cmbTypSteny_KOD.setListIndex(cmbTypSteny.listIndex());
  };
  cmbTypSteny_KOD.Click += [this] { ChooseWallCode(); };
  // The flag tells floor from wall throughout: false is the floor's composition, true the wall's.
  txtString.Click += [this] { ChooseComposition(false); };
  txtStringSutSt.Click += [this] { ChooseComposition(true); };
  chkZahrnout.Click += [this] { ChooseIncluded(); };
  chkKorekce.Click += [this] { ChooseEdgePsiKnown(); };
  // Both boxes share one method, which is told by the index which of them was clicked.
  for (int k : {0, 1}) chkAutoCalc[k].Click += [this, k] { ChooseWallAreaEntry(k); };
  // The handler does not pass on which option was clicked, so ChooseVentilation has to find the
  // choice from the controls.
  for (int k = 0; k < 4; ++k) optVetr[k].Click += [this] { ChooseVentilation(); };
  for (vbf::CheckBox* box : {&chkZahrnout, &chkKorekce, &chkAutoCalc[0], &chkAutoCalc[1]}) ChoiceFieldKeys(*this, *box);
  for (int k = 0; k < 4; ++k) ChoiceFieldKeys(*this, optVetr[k], false);
  cmdTemper.Click += [this] { ShowTemperedWarning(); };
  // The numbers are those of the toolbars, not of the fields beside them: toolbar 9, for example,
  // belongs to field 13. FavouritesMenuClick receives the toolbar number and the key of the chosen
  // item.
  for (int k : {5, 6, 7, 9}) {
    vbf::ToolButton& fav = cmbFav[k].addButton("FAV", "m2K/W", vbf::ButtonStyle::DropDown);
    fav.toolTipText = str(9947);
    cmbFav[k].ButtonMenuClick += [this, k](vbf::ButtonMenu& item) { FavouritesMenuClick(k, item.key); };
  }
  // Toolbar1 acts on the floor's composition and Toolbar2 below on the wall's; a menu key other
  // than these two is ignored.
  Toolbar1.ButtonMenuClick += [this](vbf::ButtonMenu& menu) {
    if (menu.key == "Clear") ClearComposition(false);
    if (menu.key == "S0x") EditCompositions(false);
  };
  Toolbar2.ButtonMenuClick += [this](vbf::ButtonMenu& menu) {
    if (menu.key == "Clear") ClearComposition(true);
    if (menu.key == "S0x") EditCompositions(true);
  };
}

// Enter and Tab go through the inputs as the page shows them: the construction block, the general data,
// then each case's panel top down (a row of the edge insulation's grid across), the reduction factor's.
void frmFilebox5::setTabOrder() {
  // The list must name every input that Enter and Tab should reach. Each number field from 0 to 52
  // occurs in it exactly once, so a new field has to be added at its place on the page. Markers,
  // toolbars and the hidden code lists are left out.
  std::vector<vbf::Control*> order{&cmbTypVypoctu, &cmbTypPodlahy, &txtString, &chkZahrnout, &txtKomentar,
                                   &cmbMenenaKce, &cmbTyp};
  const auto fields = [this, &order](std::initializer_list<int> indexes) {
    for (int i : indexes) order.push_back(&txtNumber[i]);
  };
  fields({37, 42, 43, 0, 1, 2, 3, 4, 5, 6});
  order.insert(order.end(), {&cmbOkraj, &chkKorekce});
  // The grid is crossed row by row, 7 then 50, 8 then 51, 9 then 52, which is why the numbers
  // jump.
  fields({7, 50, 8, 51, 9, 52, 10, 44, 45, 47, 11, 12, 13, 14, 15, 16});
  for (int k = 0; k < 4; ++k) order.push_back(&optVetr[k]);
  fields({17, 18, 19, 20});
  order.push_back(&cmbTypVyp);
  fields({22, 24});
  order.push_back(&txtStringSutSt);
  fields({21, 23});
  order.push_back(&chkAutoCalc[1]);
  fields({40});
  order.insert(order.end(), {&cmbMenenaStena, &cmbTypSteny});
  // The order follows the positions on the page, so the indexes are deliberately not ascending: 32
  // comes between 25 and 26, and 38 between 27 and 28.
  fields({49, 46, 48, 25, 32, 26, 27, 38, 28, 29, 30, 31, 33});
  order.push_back(&chkAutoCalc[0]);
  fields({41, 39, 34, 35, 36});
  // The whole sequence is handed over as a single group.
  TabOrderByRows(*this, {order});
}

// The handlers keep a copy of the index, so one set of methods serves all number fields. The
// general number keys are attached first, then the page's own reactions.
void frmFilebox5::wireNumber(int i) {
  vbf::TextBox& box = txtNumber[i];
  NumericFieldKeys(*this, box);
  box.GotFocus += [this, i] { NumberGotFocus(i); };
  box.Change += [this, i] { NumberChanged(i); };
  box.LostFocus += [this, i] { NumberLostFocus(i); };
  // Fields without a marker have no button to wire, and indexing cmdNumber for them would ask for
  // an element it was not given.
  if (HasLimitsMarker(i)) cmdNumber[i].Click += [this, i] { MarkerPressed(i); };
}

}  // namespace pages
