// frm_filebox28.cpp: the curtain-wall-type page's controls, texts, field wiring and lifecycle.
#include "main/pages/curtainwalltypes/frm_filebox28.h"

#include "common/number_text.h"
#include "common/records/zone_file_name.h"
#include "main/calculators/required_u_request.h"
#include "common/placement/window_placement.h"
#include "main/ui/number_pattern.h"
#include "main/shell/window_placement.h"
#include "common/requirement_types.h"
#include "main/pages/curtainwalltypes/form_layouts.h"
#include "main/ui/field_keys.h"
#include "main/ui/limits_marker.h"
#include "main/ui/lock_pictures.h"
#include "main/ui/page_defaults.h"
#include "main/ui/page_skeleton.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/focus.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/keys.h"
#include "platform/text/fixed_text.h"

namespace pages {
namespace {

using common::records::CurtainWallTypeDefaults;
using common::records::CurtainWallTypeRecordLayout;

// Ties each stored key to the address of one member of d and a pair of numbers for its range.
// Loading and saving both build this table over defaults_, so a key or range changed here applies
// in both directions. The rows point into d, so d must outlive the table. The coefficients with a
// Psi key may go below zero, from -1 to 1; the U values and widths start at 0.
std::array<NumberDefault, 12> Defaults(CurtainWallTypeDefaults& d) {
  return {{{"cw_Ug", &d.u_glazing, 0, 10},
           {"cw_Ut", &d.u_transom, 0, 10},
           {"cw_Um", &d.u_mullion, 0, 10},
           {"cw_Up", &d.u_panel, 0, 10},
           {"cw_Uf", &d.u_frame, 0, 10},
           {"cw_PsiGT", &d.psi_glazing_profile, -1, 1},
           {"cw_PsiGF", &d.psi_glazing_frame, -1, 1},
           {"cw_PsiFT", &d.psi_frame_profile, -1, 1},
           {"cw_PsiPT", &d.psi_panel_profile, -1, 1},
           {"cw_bt", &d.transom_width, 0, 0.2f},
           {"cw_bm", &d.mullion_width, 0, 0.2f},
           {"cw_bf", &d.frame_width, 0, 0.3f}}};
}

}  // namespace

// Static because the constructor passes its result to the TypePage base before any member of the
// page exists, so it must not come to depend on page state.
PageTraits frmFilebox28::Traits() {
  PageTraits t;
  t.key = "FB28";
  t.position.lastFormPicture = "6";
  t.position.nextFormPicture = "10";
  t.recordLength = CurtainWallTypeRecordLayout::kLength;
  t.height = 12105;
  // Five widths that loadTexts repeats, in the same order, when it adds the overview list's
  // columns; change both together.
  t.listColumns = {2000, 1100, 1100, 1500, 7000};
  t.blockInUseTexts = {17388, 17389};
  t.formInUseTexts = {17385, 17386, 17387};
  // The same text number names a blank type in the page life below and in the name box's LostFocus
  // handler, so the three must stay equal.
  t.emptyCopyNameText = 17354;
  t.emptyCopyNameJoin = "";
  // The page fills no number box from an auxiliary calculation: opening it leaves the focused row of
  // the page that opened it for that page's calculations.
  t.resetsCurrentRow = false;
  return t;
}

// The braces list the element numbers that exist, not counts, and Shape5 has gaps: there is no
// element 4, 6, 7, 17 or 18. Code that indexes an array must stay within its list. The body then
// goes in a fixed order: styles, layout, adjustments that read the layout, texts, handlers and
// last the page life. Use context_ there, since context has been moved from.
frmFilebox28::frmFilebox28(vbf::Runtime& rt, PageServices& services, CurtainWallTypeContext context)
    : TypePage(rt, "frmFilebox28", services, Traits(), true), SSTab1(*this, "SSTab1"),
      Label1(*this, "Label1", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}),
      Label2(*this, "Label2", {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                               16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}),
      Label81(*this, "Label81", {0, 1}),
      Label3(*this, "Label3", {0, 1, 2, 3, 4}), Label6(*this, "Label6", {0}), Label11(*this, "Label11", {0, 1, 4}),
      Label16(*this, "Label16", {3, 22}), Label80(*this, "Label80", {0, 1}),
      lblHeading(*this, "lblHeading", {0, 1, 2, 3}), lblWarn(*this, "lblWarn"), Label23(*this, "Label23"),
      Shape6(*this, "Shape6", {0, 1, 2, 3, 4, 5, 6, 7, 8}), Shape2(*this, "Shape2", {0, 1, 2, 3}),
      Shape3(*this, "Shape3", {0, 1, 2, 3}), Shape4(*this, "Shape4", {0, 1, 2, 3}), Shape5(*this, "Shape5", {0, 1, 2, 3, 5, 8, 9, 10, 11, 12, 13, 14, 15, 16, 19, 20}),
      Line1(*this, "Line1"), Line3(*this, "Line3"), Line2(*this, "Line2", {0, 1, 2, 3, 4, 5, 6, 7}),
      Line4(*this, "Line4", {0, 1, 2, 3, 4, 5, 6, 7}), txtString(*this, "txtString"),
      txtUN(*this, "txtUN", {0, 1}),
      txtNumber(*this, "txtNumber", {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                     16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31}),
      cmdNumber(*this, "cmdNumber", {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                     16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31}),
      cmdUN(*this, "cmdUN", {0, 1}), imgLock(*this, "imgLock", {0, 1}),
      Combo8(*this, "Combo8"), Combo1_KOD(*this, "Combo1_KOD"), cmbZadaniU(*this, "cmbZadaniU"),
      cmbVolbaU(*this, "cmbVolbaU"), cmbPocetSloupku(*this, "cmbPocetSloupku"),
      cmbPocetPricniku(*this, "cmbPocetPricniku"), Combo9(*this, "Combo9"), cmbPocetSkel(*this, "cmbPocetSkel"),
      cmbTypPokoveni(*this, "cmbTypPokoveni"), cmbTyp(*this, "cmbTyp", {0, 1, 2, 3, 4, 5, 6, 7, 8}),
      chkUsed(*this, "chkUsed"), chkVlivDopadu(*this, "chkVlivDopadu"), cmdChangeName(*this, "cmdChangeName"),
      cmdInfoName(*this, "cmdInfoName"), cmdImportKalorin(*this, "cmdImportKalorin"), cmdCSN(*this, "cmdCSN"), ToolKatKci(*this, "ToolKatKci"),
      CMDialog1(*this, "CMDialog1"),
      context_(std::move(context)) {
  // This style allows picking only, no typing, so a list's position fully describes the choice
  // made in it.
  for (vbf::ComboBox* c : {&Combo8, &Combo1_KOD, &cmbZadaniU, &cmbVolbaU, &cmbPocetSloupku, &cmbPocetPricniku,
                           &Combo9, &cmbPocetSkel, &cmbTypPokoveni})
    c->setStyle(vbf::ComboStyle::DropDownList);
  cmbTyp.wire([](vbf::ComboBox& c) { c.setStyle(vbf::ComboStyle::DropDownList); });
  SSTab1.setTabs(2);
  SSTab1.tabsPerRow = 2;
  // Has to come before the frame adjustments further down: they read the placed positions of
  // Shape5(5) and cmbVolbaU, and they replace heights that the layout sets.
  vbf::applyLayout(*this, kCurtainWallTypePageLayout);
  placeDimensionLines();
  // Holds the requirement codes in step with the descriptions in Combo8. The user never sees it,
  // but its Click is what starts the work for a new code.
  Combo1_KOD.setVisible(false);
  chkUsed.setVisible(false);  // the in-use state; the closing and the block deletion read it
  lblWarn.setVisible(false);
  // Colours carry red in the lowest byte, so this value is red and 0x800000 in loadTexts is dark
  // blue.
  lblWarn.setForeColor(vbf::Color{0x0000FF});
  // Fill style 0 is solid, which the drawing needs to show its cells and members in colour.
  for (auto* shapes : {&Shape6, &Shape2, &Shape3, &Shape4, &Shape5})
    shapes->wire([](vbf::Shape& s) { s.fillStyle = 0; });
  // Style 1 is transparent: this shape is only a red outline, so it can surround the distribution
  // list without covering what lies inside.
  Shape5[5].fillStyle = 1;
  Shape5[5].borderColor = vbf::Color{0x000000FFu};
  Shape5[5].setVisible(false);
  // The frames around the field-kind lists and the two glazing lists fit the lists' height at the
  // screen's resolution.
  const int frameHeight = placement::FrameShapeHeight(host().screen().dpi);
  // FrameBoxIndex gives 8 + 3 * row + column, so the loops reach elements 8 to 16, for example 13
  // for column 2 in row 1. This height replaces the designed kBoxHeight.
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r) Shape5[section_drawing::FrameBoxIndex(c, r)].setHeight(frameHeight);
  for (int frame : {19, 20}) Shape5[frame].setHeight(frameHeight);
  // So does the frame of the distribution choice, centred on its list.
  Shape5[5].move(Shape5[5].left(), cmbVolbaU.top() + (cmbVolbaU.height() - frameHeight) / 2, Shape5[5].width(),
                 frameHeight);
  SetToolGlyphs(skeleton());
  ToolKatKci.setCaption("K");
  for (vbf::CommandButton* b : {&ToolKatKci, &cmdInfoName, &cmdImportKalorin, &cmdChangeName, &cmdCSN})
    vbf::SetFlatBorder(*b);
  vbf::SetComboDropDownRows(cmbTypPokoveni, 30);  // the twelve coatings without a scroll bar
  SetLockPictures(imgLock);
  // Runs before wireFields on purpose. Filling the lists moves their selections, and showing_ is
  // still false here, so handlers attached earlier would start recalculations on a page that is
  // not ready.
  loadTexts();
  setHelpTags();
  wireFields();
  // Collects what the shared page life needs from this page. It keeps the address of txtString and
  // lambdas that capture this, so the page must stay in place for as long as they can be called.
  TypePageLife life;
  life.file = common::records::task_file_path(context_.taskBase, "DT8");
  life.startForm = context_.startForm;
  life.nameBox = &txtString;
  life.unnamedText = 17354;
  // The store and the decimal separator are fetched when the callback runs, not now. The values
  // land in defaults_, from which a blank type starts.
  life.loadDefaults = [this] { LoadNumberDefaults(this->services().shell.store, this->services().decimalSeparator(), Defaults(defaults_)); };
  life.saveDefaults = [this] { SaveNumberDefaults(this->services().shell.store, this->services().decimalSeparator(), Defaults(defaults_)); };
  life.markTypesInUse = [this] { markTypesInUse(); };
  // A false result from CloseChecks keeps the page open.
  life.closeChecks = [this] { return CloseChecks(); };
  WireTypePageLife(std::move(life));
}

// Sets captions, units, tooltips, list entries and the overview columns, mostly from numbered
// texts. The constructor calls it once; the combo boxes it fills are cleared first, but the
// overview columns are added without clearing, so a second call would add them again.
void frmFilebox28::loadTexts() {
  setCaption(text(17339));
  // Pairs a label with its text number. The index in brackets is the control's element number,
  // which says nothing about its place on the page; unit labels are not in this table but are set
  // further down.
  const std::pair<vbf::Label*, int> captions[] = {
      {&lblHeading[0], 17340}, {&lblHeading[1], 18877}, {&lblHeading[2], 19362}, {&lblHeading[3], 16039},
      {&Label2[5], 17258},
      {&Label2[0], 17307},    {&lblWarn, 17342},       {&Label3[2], 16939},     {&Label2[3], 17308},
      {&Label2[26], 17319},   {&Label2[1], 17310},     {&Label2[7], 17309},     {&Label3[0], 17311},
      {&Label1[9], 17314},    {&Label1[4], 17315},     {&Label2[12], 17317},    {&Label1[11], 17318},
      {&Label2[24], 17359},   {&Label3[1], 17320},     {&Label3[3], 17321},     {&Label2[2], 17322},
      {&Label2[6], 17323},    {&Label2[9], 17324},     {&Label2[17], 17325},    {&Label1[6], 17327},
      {&Label1[7], 17326},    {&Label1[8], 17328},     {&Label1[10], 17329},    {&Label1[12], 17330},
      {&Label2[19], 17331},   {&Label1[13], 17332},    {&Label1[14], 17333},    {&Label1[15], 17334},
      {&Label1[16], 17335},   {&Label2[27], 9500},     {&Label2[29], 9501},     {&Label11[4], 17597},
      {&Label11[0], 17600},   {&Label11[1], 19546},    {&Label3[4], 18855},     {&Label80[0], 18875},
      {&Label80[1], 18876},   {&Label6[0], 19358},     {&Label16[22], 19532},   {&Label16[3], 19533},    {&Label23, 18879}};
  for (const auto& [label, id] : captions) label->setCaption(text(id));
  chkVlivDopadu.setCaption(text(19547));
  Label2[22].setCaption(text(17341));  // shown for a type in use
  Label2[22].setForeColor(vbf::Color{0x800000});
  // Stays hidden until showUsedState finds the type in use.
  Label2[22].setVisible(false);
  // The units beside the number fields.
  const auto unit = [](vbf::Label& label, const char* caption) { label.setCaption(caption); };
  for (vbf::Label* l : {&Label2[4], &Label2[10], &Label2[8], &Label2[11], &Label2[13], &Label2[14], &Label2[15],
                        &Label2[16], &Label81[0], &Label81[1]})
    unit(*l, "W/(m2K)");
  for (vbf::Label* l : {&Label2[18], &Label2[20], &Label2[21], &Label2[23]}) unit(*l, "W/(mK)");
  for (vbf::Label* l : {&Label1[17], &Label1[1], &Label1[2], &Label1[5], &Label2[28]}) unit(*l, "m");
  unit(Label1[0], "m2"), unit(Label1[3], "m2"), unit(Label2[25], "st.");
  unit(Label2[30], "m2/(s.Pa^0.67)");
  SSTab1.setTabCaption(0, text(16037));
  SSTab1.setTabCaption(1, text(18878));
  cmdChangeName.setCaption(text(19053));
  cmdChangeName.setToolTipText(text(19053));
  cmdInfoName.setCaption("?");
  cmdImportKalorin.setCaption(text(17991));
  cmdImportKalorin.setToolTipText(text(17992));
  cmdCSN.setCaption("ČSN");
  cmdCSN.setToolTipText(text(18952));
  ToolKatKci.setToolTipText(text(38));
  cmdInfoName.setToolTipText(text(17343));
  // Each list starts at its first position; the form shown next sets them from its record.
  const auto fill = [](vbf::ComboBox& box, const std::vector<std::string>& items, int first = 0) {
    // Clearing first keeps a refill from doubling the entries, and the position is set last
    // because it must refer to an entry already added.
    box.clear();
    for (const auto& item : items) box.addItem(item);
    box.setListIndex(first);
  };
  fill(cmbZadaniU, {text(17316), text(17442)});
  fill(cmbVolbaU, {text(17312), text(17313)});
  // Counts of mullions, so the columns are one fewer: position 0 shows 2 and encloses one column,
  // position 2 shows 4 and encloses three.
  fill(cmbPocetSloupku, {"2", "3", "4"});
  // Starts at position 1, three transoms and thus two rows, which agrees with the initial value of
  // drawnTransomIndex_.
  fill(cmbPocetPricniku, {"2", "3", "4"}, 1);
  // All nine fields get the kinds in one order, so a position means the same kind in every field
  // of the grid.
  for (int k = 0; k < 9; ++k) fill(cmbTyp[k], {text(17336), text(17337), text(17338)});
  // The 2011 codes: an entry's first 10 characters are the code, from the 12th on its description.
  Combo8.clear();
  Combo1_KOD.clear();
  // The page offers the curtain wall's own requirement and the type's own values.
  for (int id : {common::kCurtainWallCodeTexts2011.first, common::kCurtainWallCodeTexts2011.last}) {
    // The 11th character is dropped as a separator. With "ABCDEFGHIJ text" the code becomes
    // "ABCDEFGHIJ" and the description "text". Positions count bytes, so the code part must be
    // single-byte characters.
    const std::string entry = text(id);
    Combo1_KOD.addItem(entry.substr(0, 10));
    // The length test is needed because substr throws when its start lies beyond the end; a short
    // entry gets an empty description instead. An item is added even then, so that both lists keep
    // matching positions.
    Combo8.addItem(entry.size() > 11 ? entry.substr(11) : std::string());
  }
  // The handler that copies this position to Combo1_KOD is not attached yet, so both lists are set
  // by hand.
  Combo8.setListIndex(0);
  Combo1_KOD.setListIndex(0);  // as the choice in Combo8 sets it
  fill(Combo9, {text(19359), text(19360), text(19361), text(19760), text(19761)});
  fill(cmbPocetSkel, {"1", "2", "3", "4"}, 1);
  std::vector<std::string> coatings;
  // Both ends are included: 19545 - 19534 + 1 gives the twelve coatings that the drop-down's 30
  // rows hold without scrolling.
  for (int id = 19534; id <= 19545; ++id) coatings.push_back(text(id));
  fill(cmbTypPokoveni, coatings);
  // The widths here and below are those of Traits().listColumns.
  skeleton().list.addColumn(text(18854), 2000);
  skeleton().list.addColumn("U [W/(m2K)]", 1100, 1);
  skeleton().list.addColumn("U,N,20 [W/(m2K)]", 1100, 1);
  skeleton().list.addColumn(text(18881), 1500);
  skeleton().list.addColumn(text(18855), 7000);
  static constexpr ListMarkPicture kMarks[] = {
      {kCurtainTypeIcon, "CURTTYPES.bmp"}, {kIncompleteCurtainTypeIcon, "WARN.bmp"}, {kUsedCurtainTypeIcon, "INCLUDED.bmp"}};
  LoadOverviewListMarks(kMarks);
  skeleton().list.setToolTipText(text(18880));
}

// Attaches the handlers, once, from the constructor; since += adds to an event, a second call
// would make each action run twice. Many handlers test showing_ so that values put into the fields
// by the program do not start recalculations or list updates as if the user had entered them.
void frmFilebox28::wireFields() {
  TextFieldKeys(*this, txtString, TextKeyVariant::Refusing, true);
  txtString.setMaxLength(150);
  // A change hides the marker even while showing_ is set, because a warning about the former value
  // no longer applies. The pair 780, 645 is passed again where the marker is clicked below; keep
  // the two places alike.
  txtUN.wire([this](vbf::TextBox& box) {
    NumericFieldKeys(*this, box);
    box.Change += [this, &box] {
      HideLimitsMarker({box, cmdUN[box.index()], 780, 645});
      if (!showing_) refreshCurrentListEntry();
    };
    box.LostFocus += [this, &box] { RequiredULeft(box.index()); };
  });
  cmdUN.wire([this](vbf::CommandButton& b) {
    b.setVisible(false);
    b.setCaption("!");
    b.Click += [this, &b] {
      ExplainLimits(host(), {txtUN[b.index()], b, 780, 645}, {0.01f, 5, text(8342)}, services().decimalSeparator());
    };
  });
  imgLock.wire([this](vbf::ImageBox& lock) { lock.setToolTipText(text(18850)); });
  txtNumber.wire([this](vbf::TextBox& box) {
    // Enter stays in the joint permeability and in the drawing's row heights and column widths.
    const int i = box.index();
    // The last argument is false for 18 and for 21 to 27, and true for the rest, including the
    // neighbours 20 and 28.
    NumericFieldKeys(*this, box, i != 18 && (i < 21 || i > 27));
    box.Change += [this, &box] {
      HideMarker(box.index());
      if (!showing_) NumberChanged(box.index());
    };
    // Not guarded by showing_, so NumberLeft runs whenever the box loses focus, even if its text
    // was not changed.
    box.LostFocus += [this, &box] { NumberLeft(box.index()); };
  });
  cmdNumber.wire([this](vbf::CommandButton& b) {
    b.setVisible(false);
    b.setCaption("!");
    b.Click += [this, &b] { MarkerClicked(b.index()); };
  });
  // Back from a dialog over the page (or shown first), the drawing and the computed U follow the form.
  Activate += [this] { RefreshSectionLayout(); };
  // So does every command that moves to another form or removes forms (the form that followed is
  // shown): the shown form's U is computed from its own section, not kept as stored.
  PageSkeleton& s = skeleton();
  // Works on whichever form is shown when it runs, so it must run after the skeleton has carried
  // out the command; run earlier, it would compute the form being left.
  const auto relayout = [this] { RefreshSectionLayout(); };
  for (vbf::CommandButton* b : {&s.ToolBack, &s.ToolNext, &s.ToolFirst, &s.ToolLast, &s.ToolMove, &s.ToolCut, &s.ToolDelete})
    b->Click += relayout;
  s.tlbAdd.ButtonClick += [this](vbf::ToolButton&) { RefreshSectionLayout(); };
  s.lblFormular.DblClick += relayout;
  for (int item : {0, 1, 3, 4, 5}) s.mnuPosunyItem[item].Click += relayout;
  for (int item : {1, 6}) s.mnuFormularItem[item].Click += relayout;
  // No showing_ test here, nor at chkUsed below: the visible state has to follow the box also when
  // a record sets it.
  chkVlivDopadu.Click += [this] { showGlazingOptions(); };
  SSTab1.Click += [this](int) { tabChosen(); };
  cmdImportKalorin.Click += [this] { ImportFromOtherTask(); };
  ToolKatKci.Click += [this] { InsertFromConstructionCatalogue(); };
  txtString.Change += [this] {
    if (showing_) return;
    // The third argument says whether the type is in use, so the clash check can take that into
    // account.
    CheckNameClash(txtString, lblWarn, chkUsed.value() == 1);
    refreshCurrentListEntry();
  };
  txtString.GotFocus += [this] { CheckNameClash(txtString, lblWarn, chkUsed.value() == 1); };
  txtString.LostFocus += [this] {
    // A name of blanks alone counts as empty and becomes the form's number followed by the
    // standard text, so form 3 gets "3" and that text. Changing the box here goes through its
    // Change handler, which renews the clash check and the list entry.
    if (platform::text::trim_blanks(txtString.text()).empty())
      txtString.setText(std::to_string(CurrentForm()) + text(17354));
    txtString.setText(platform::text::trim_blanks(txtString.text()));
  };
  // Relies on both lists holding their entries in the same order. The code follows the description
  // even while a record is being shown; the showing_ test sits in the next handler, so only the
  // requirement's further work is held back then.
  Combo8.Click += [this] { Combo1_KOD.setListIndex(Combo8.listIndex()); };
  Combo1_KOD.Click += [this] {
    if (!showing_) Combo1_KOD_Click();
  };
  cmbZadaniU.Click += [this] {
    if (!showing_) inputMethodChosen();
  };
  cmbVolbaU.Click += [this] {
    if (!showing_) optionChosen();
  };
  // Unlike relayout, this one is silent while showing_ is set, as a record being shown sets these
  // lists one after another and a recalculation in between would mix old and new fields. It is
  // captured by value below, since the handlers outlive this function.
  const auto layout = [this] {
    if (!showing_) RefreshSectionLayout();
  };
  cmbPocetSloupku.Click += layout;
  cmbPocetPricniku.Click += layout;
  cmbTyp.wire([layout](vbf::ComboBox& c) { c.Click += layout; });
  chkUsed.Click += [this] { showUsedState(); };
  cmdChangeName.Click += [this] { askNewName(); };
  // The commands take places 2, 4 and 6, leaving 1, 3 and 5 for the separators added below. This
  // one and the cmdCSN button open the same window.
  skeleton().addToolsItem(2, text(18952)).Click += [this] { ShowRequiredU(); };
  cmdCSN.Click += [this] { ShowRequiredU(); };
  // "+{F1}" stands for Shift+F1.
  skeleton().addToolsItem(4, text(38), "+{F1}").Click += [this] { InsertFromConstructionCatalogue(); };
  skeleton().addToolsSeparators({1, 3, 5});
  skeleton().addToolsItem(6, text(290)).Click += [this] { ShowRestrictedOptions(); };
  cmdInfoName.Click += [this] {
    host().beep();
    host().msgBox(text(17344) + "\r\n\r\n" + text(17345), vbf::MsgButtons::OK, vbf::MsgIcon::Information,
                  text(17347));
  };
  // Combo1_KOD is left out because it is invisible and cannot be reached by keyboard; the nine
  // kind lists get the same treatment at the end.
  for (vbf::Control* c :
       {static_cast<vbf::Control*>(&Combo8), static_cast<vbf::Control*>(&cmbZadaniU),
        static_cast<vbf::Control*>(&cmbVolbaU), static_cast<vbf::Control*>(&cmbPocetSloupku),
        static_cast<vbf::Control*>(&cmbPocetPricniku), static_cast<vbf::Control*>(&Combo9),
        static_cast<vbf::Control*>(&cmbPocetSkel), static_cast<vbf::Control*>(&cmbTypPokoveni)})
    ChoiceFieldKeys(*this, *c);
  // The supplementary tab's fields in the order they stand, top down.
  TabOrderByRows(*this, {{&Combo8, &txtUN[0], &txtUN[1], &txtNumber[29], &txtNumber[30], &txtNumber[31], &Combo9,
                          &chkVlivDopadu, &cmbPocetSkel, &cmbTypPokoveni, &txtNumber[17], &txtNumber[18]}});
  // Enter moves on from the incidence box only while its glazing lists are open.
  ChoiceFieldKeys(*this, chkVlivDopadu, false);
  // The enabled state of cmbPocetSkel tells whether the glazing lists are open. The key code is
  // passed by reference, and setting it to 0 uses up the key press; in every other case it is left
  // unchanged for normal handling.
  chkVlivDopadu.KeyDown += [this](int& code, int) {
    if (code != vbf::key::Return || !cmbPocetSkel.enabled()) return;
    vbf::focusNextControl(*this);
    code = 0;
  };
  cmbTyp.wire([this](vbf::ComboBox& c) { ChoiceFieldKeys(*this, c); });
}

// The context-help topic of every input control, read by the field help (F1) and the help menu.
void frmFilebox28::setHelpTags() {
  // Tags are stored as text. Both required-value boxes share topic 602.
  const std::pair<vbf::Control*, int> tags[] = {
      {&txtString, 566},       {&cmbZadaniU, 567},    {&cmbVolbaU, 572},       {&cmbPocetSloupku, 577},
      {&cmbPocetPricniku, 578}, {&Combo8, 795},       {&Combo9, 809},          {&chkVlivDopadu, 822},
      {&cmbPocetSkel, 823},    {&cmbTypPokoveni, 824}, {&txtUN[0], 602},        {&txtUN[1], 602}};
  for (const auto& [control, tag] : tags) control->setTag(std::to_string(tag));
  // Pairs a number box with its topic; related boxes share one, such as 22 to 24. Together with
  // the loop below, this covers all the boxes from 0 to 31, so a new box needs an entry here.
  const std::pair<int, int> numbers[] = {
      {0, 568},  {1, 569},  {2, 570},  {3, 571},  {4, 573},  {5, 574},  {6, 575},  {7, 576},
      {22, 579}, {23, 579}, {24, 579}, {25, 580}, {26, 580}, {27, 580}, {19, 591}, {20, 592},
      {21, 593}, {17, 594}, {18, 595}, {28, 596}, {29, 625}, {30, 625}, {31, 90}};
  for (const auto& [index, tag] : numbers) txtNumber[index].setTag(std::to_string(tag));
  // Boxes 8 to 16 have consecutive topics: 8 gives 582 and 16 gives 590, just before the 591 of
  // box 19.
  for (int i = 8; i <= 16; ++i) txtNumber[i].setTag(std::to_string(582 + (i - 8)));
  for (int k = 0; k < 9; ++k) cmbTyp[k].setTag("581");
}

// A used type keeps its name; only the rename button changes it everywhere at once.
void frmFilebox28::showUsedState() {
  const bool used = chkUsed.value() == 1;
  // Locked rather than disabled, so the name can still be selected and copied.
  txtString.setLocked(used);
  // The high bit marks a system colour: 3D light for a locked name, window background for an
  // editable one. The page thus follows the user's colour scheme.
  txtString.setBackColor(vbf::Color{used ? 0x80000016u : 0x80000005u});
  Label2[22].setVisible(used);
  // Exactly one of the rename button and the "?" button is visible at a time.
  cmdChangeName.setVisible(used);
  cmdInfoName.setVisible(!used);
}

// Opens the requirement window for the section's current glazed share. The window's result is
// discarded, so this method itself changes nothing in the form.
void frmFilebox28::ShowRequiredU() {
  const char sep = services().decimalSeparator();
  // The share is the first area as a percentage of both: 3 and 1 give 100 * 3 / 4 = 75. When the
  // sum is not above zero, as in a blank form, 100 is passed instead, which also avoids dividing
  // by zero.
  const double atr = number(2), area = number(2) + number(3);
  (void)calculators::ShowCurtainWallRequiredU(runtime(), sep, services().shell.IsCzechVariant,
                                              PatternText(area > 0 ? 100 * atr / area : 100, 1, 1, sep),
                                              PatternText(20, 1, 1, sep), services().shell);
}

}  // namespace pages
