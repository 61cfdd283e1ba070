// frm_filebox32.cpp: the usage-profile page's controls, texts, field wiring and lifecycle.
#include "main/pages/profiles/frm_filebox32.h"

#include "common/placement/window_placement.h"
#include "common/records/task_record.h"
#include "common/records/record_file.h"
#include "common/records/zone_file_name.h"
#include "common/number_text.h"
#include "main/ui/field_keys.h"
#include "main/ui/hidden_while_ticked.h"
#include "main/ui/limits_marker.h"
#include "main/ui/number_pattern.h"
#include "main/ui/page_skeleton.h"
#include "main/pages/profiles/form_layouts.h"
#include "main/ui/list_marks.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/form_layout.h"
#include "platform/text/fixed_text.h"

namespace pages {
namespace {

using main_hourly::ProfileQuantity;
using profiles::ProfileSection;

// Runs parallel to listColumns in Traits: twelve headings for twelve widths. A 0 has no entry in
// the string table; loadTexts gives that column the literal "lx".
constexpr std::array<int, 12> kListColumnTexts{18890, 18299, 15035, 17784, 17788, 0, 15237, 16100, 16103, 17834, 19703, 19704};
// In the order of ProfileQuantity, whose value is also used as an index into cmbAtyp1_Vyuziti.
// Reordering the captions alone would put them over another quantity's grid.
constexpr std::array<std::string_view, 12> kScheduleTabCaptions{
    "Obsazenost", "Ti - vytapeni", "Ti - chlazeni", "Priroz vetrani", "Nucene vetrani", "Zisky od osob",
    "Zisky od spotrebicu", "Osvetleni", "Produkce vlhkosti", "Tepla voda", "Zvlhcovani", "Odvlhcovani"};
// Eleven tabs for twelve quantities, because natural and forced ventilation share tab 3. The hot
// water comes last here but tenth among the schedule tabs, so MainTabShown needs a table to get
// from one to the other.
constexpr std::array<int, 11> kMainTabCaptions{17829, 17830, 17831, 17834, 17832, 17833, 17835, 17836, 19703, 19704, 18122};
// The inner tab controls' captions; 0: an empty caption (the exhaust's tab while the ventilation is
// balanced, as the page starts).
struct InnerTabTexts {
  // Three caption slots per control, though four of the controls have two tabs. loadTexts stops at
  // the control's own tab count, so their third 0 is never read; the 0 of SSTab3 is read and gives
  // an empty caption.
  std::string_view tabs;
  std::array<int, 3> captions;
};
constexpr InnerTabTexts kInnerTabTexts[] = {{"SSTab3", {17920, 0, 17881}}, {"SSTab4", {17930, 17931, 0}},
                                            {"SSTab5", {17947, 17948, 0}}, {"SSTab6", {19621, 19622, 0}},
                                            {"SSTab7", {17967, 17931, 0}}};
constexpr std::array<int, 5> kDayTypeNames{29410, 29411, 29412, 29413, 29414};
// Captions for rows 6 to 10 of the forced-ventilation grid, below the five day-type rows that hold
// the supply, in the same order of day types.
constexpr std::array<std::string_view, 5> kExhaustNames{"Odvod VD", "Odvod So", "Odvod Ne", "Odvod Sv", "Odvod MP"};

}  // namespace

// Called while the base class is being constructed, so it may use constants but none of the page's
// own members: no control exists yet and context_ is not set.
PageTraits frmFilebox32::Traits() {
  PageTraits t;
  t.key = "FB32";
  t.position.lastFormPicture = "6";
  t.position.nextFormPicture = "13";
  t.recordLength = common::records::UsageProfileRecordLayout::kLength;
  t.height = profiles::kPageHeight;
  t.listColumns = {2000, 900, 900, 900, 1100, 800, 1100, 1600, 1600, 1600, 1400, 1400};
  t.listName = "lstList";
  t.blockInUseTexts = {18030, 18031};
  t.formInUseTexts = {18027, 18028, 18029};
  // The same text follows the number in the name that a blank profile gets on loading and when the
  // name field is left.
  t.emptyCopyNameText = 17824;
  t.emptyCopyNameJoin = "";
  return t;
}

// Builds the page in a fixed order: tab counts, controls from the tables, layout, texts, then
// handlers. Nothing here touches the task's file; that waits for Load. C++ initialises members in
// the order the class declares them, not in the order of this list, so a container should be
// declared ahead of the controls that receive its address.
frmFilebox32::frmFilebox32(vbf::Runtime& rt, PageServices& services, UsageProfileContext context)
    : DataPage(rt, "frmFilebox32", services, Traits()),
      Frame1(*this, "Frame1"),
      SSTab8(*this, "SSTab8", &Frame1),
      SSTab1(*this, "SSTab1"),
      SSTab2(*this, "SSTab2"),
      pnlPrirozVetr(*this, "pnlPrirozVetr", &SSTab1),
      pnlNucVetr(*this, "pnlNucVetr", &SSTab1),
      SSTab3(*this, "SSTab3", &pnlNucVetr),
      SSTab4(*this, "SSTab4", &SSTab1),
      SSTab5(*this, "SSTab5", &SSTab1),
      SSTab6(*this, "SSTab6", &SSTab1),
      SSTab7(*this, "SSTab7", &SSTab1),
      pnlTiVyt(*this, "pnlTiVyt", &SSTab1),
      pnlTiChlaz(*this, "pnlTiChlaz", &SSTab1),
      pnlRHPlus(*this, "pnlRHPlus", &SSTab1),
      pnlRHMinus(*this, "pnlRHMinus", &SSTab1),
      Label2(*this, "Label2", {0, 1, 2, 3, 4, 22, 54, 57, 58, 59}),
      lblWarn(*this, "lblWarn"),
      Label23(*this, "Label23"),
      Picture1(*this, "Picture1"),
      Picture2(*this, "Picture2"),
      Label1(*this, "Label1", {0, 1}),
      txtString(*this, "txtString"),
      chkUsed(*this, "chkUsed"),
      chkPlosVyuziti(*this, "chkPlosVyuziti", &SSTab8),
      chkAbsence(*this, "chkAbsence", &SSTab8),
      chkRovnotlak(*this, "chkRovnotlak", &pnlNucVetr),
      chkPrisavani(*this, "chkPrisavani", &pnlNucVetr),
      cmdInfoName(*this, "cmdInfoName"),
      cmdChangeName(*this, "cmdChangeName"),
      cmdKatalog(*this, "cmdKatalog"),
      cmdNucVetrOut_PoHodinach(*this, "cmdNucVetrOut_PoHodinach", &SSTab3),
      cmdImportKalorin(*this, "cmdImportKalorin"),
      cmbTypVetrani(*this, "cmbTypVetrani", &SSTab1),
      cmbMetodaPrirozVetr(*this, "cmbMetodaPrirozVetr", &pnlPrirozVetr),
      cmbMetodaNucVetr(*this, "cmbMetodaNucVetr", &pnlNucVetr),
      cmbMetodaZiskyOsoby(*this, "cmbMetodaZiskyOsoby", &SSTab1),
      cmbMetodaVlhkost(*this, "cmbMetodaVlhkost", &SSTab1),
      cmbRocniSpotrebaTV(*this, "cmbRocniSpotrebaTV", &SSTab1),
      cmbVychTV(*this, "cmbVychTV", &SSTab8),
      cmbOsvetl(*this, "cmbOsvetl", &SSTab8),
      cmbAtyp1_Vyuziti(*this, "cmbAtyp1_Vyuziti", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, &SSTab2),
      pnlTip(*this, "pnlTip"),
      pnlProces(*this, "pnlProces"),
      lblZona(*this, "lblZona", &pnlProces),
      lblNazev(*this, "lblNazev", &pnlProces),
      ProgressBar1(*this, "ProgressBar1", &pnlProces),
      ProgressBar2(*this, "ProgressBar2", &pnlProces),
      context_(std::move(context)) {
  pnlProces.setVisible(false);
  // One step per day of the year; the captions "1" and "365" set in loadTexts mark the two ends.
  ProgressBar1.setMax(365);
  ProgressBar2.setMax(main_hourly::kSubZoneProgressTotal);
  // The colour value holds blue, green, red from the high byte down: D9 is 217 blue, B3 is 179
  // green and 8C is 140 red.
  ProgressBar1.barColor = vbf::Color{0xD9B38C};  // RGB(140, 179, 217)
  ProgressBar2.barColor = vbf::Color{0xA06E46};  // RGB(70, 110, 160)
  SSTab8.setTabs(3);
  SSTab3.setTabs(3);
  for (vbf::TabControl* inner : {&SSTab3, &SSTab4, &SSTab5, &SSTab6, &SSTab7}) inner->tabsPerRow = 3;
  for (vbf::TabControl* inner : {&SSTab4, &SSTab5, &SSTab6, &SSTab7}) inner->setTabs(2);
  // The notes of a profile in use, on the tabs whose entry method it keeps, and the progress panel's.
  for (int i = 1; i <= 4; ++i) Label2[i].setContainer(&SSTab1);
  for (int i : {54, 57, 58, 59}) Label2[i].setContainer(&pnlProces);
  // Must agree with the length of kMainTabCaptions and of the table in MainTabShown; a tab added
  // here alone would have no caption and no schedule.
  SSTab1.setTabs(11);
  SSTab1.tabsPerRow = 11;
  // One schedule tab per quantity, so a tab's index is the quantity's value. kScheduleTabCaptions
  // needs the same number of entries.
  SSTab2.setTabs(main_hourly::kProfileQuantityCount);
  SSTab2.tabsPerRow = main_hourly::kProfileQuantityCount;
  SSTab8.tabsPerRow = 3;
  // Must precede the layout, the texts and the wiring, since they look these controls up by name
  // and index. The tab counts are already set, so the containers are ready to take them.
  createControls();
  vbf::applyLayout(*this, profiles::ProfilePageLayout());
  // Taken straight after the layout, while each box still has its designed width. The position in
  // the vector is the box number, so the loop has to run from 0 without gaps.
  for (int box = 0; box < profiles::kNumberBoxCount; ++box) boxWidths_.push_back(Number(box).width());
  // The monthly charts are drawn on white.
  for (vbf::PictureBox* chart : {&Picture1, &Picture2}) {
    chart->setBackColor(vbf::Color{0xFFFFFF});
    chart->canvas().setBackColor(platform::draw::rgb(255, 255, 255));
  }
  chkUsed.setVisible(false);  // the in-use state; the closing, the name lock and the block deletion read it
  lblWarn.setVisible(false);
  for (int i : {1, 2, 3, 4, 22}) Label2[i].setVisible(false);
  SetToolGlyphs(skeleton());
  vbf::SetFlatBorders(*this, {"cmdInfoName", "cmdPritomnostPoHodinach", "cmdPrirozVetrPoHodinach",
                              "cmdNucVetrIn_PoHodinach", "cmdNucVetrOut_PoHodinach", "cmdZiskyOsoby_PoHodinach",
                              "cmdZiskySpotr_PoHodinach", "cmdVlhkost_PoHodinach", "cmdTV_PoHodinach",
                              "cmdImportKalorin", "cmdKatalog", "cmdChangeName", "cmdOsvetlenostPoHodinach",
                              "cmdRHPlus_PoHodinach", "cmdRHMinus_PoHodinach"});
  // Texts come before handlers on purpose. loadTexts selects items in many lists, and at that
  // point none of the handlers from wireFields is attached, so no selection can recalculate or
  // redraw a profile before a file is open.
  loadTexts();
  wireFields();
  wireTools();
  Load += [this] {
    // The frames round the lists are as high as a list on this screen.
    const vbf::Twips frame = placement::FrameShapeHeight(host().screen().dpi);
    for (const profiles::ListFrame& f : profiles::ListFrames()) ctl<vbf::Shape>("Shape5", f.frame).setHeight(frame);
    LoadPageWidth();
    // If the file does not open, the rest of the loading is skipped and the page has no record.
    // The closing handlers below therefore test pageFile() before they check or store anything.
    if (!OpenPageFile(common::records::task_file_path(context_.taskBase, "DT9"))) return;
    AssignHelpTags();
    // The first call sets the file up so that it can be read and the used profiles marked; the
    // second, below, shows the profile the page was opened for.
    InitFormFile();
    markProfilesInUse();
    int32_t start = 1;
    if (!context_.startName.empty()) {
      // The first profile with the wanted name wins. Forms are numbered from 1 and the vector from
      // 0, so a match at index 2 opens form 3; without a match the page opens on form 1.
      const auto all = readAll();
      for (std::size_t i = 0; i < all.size(); ++i)
        if (SameTypeName(all[i].text("Name"), context_.startName)) {
          start = static_cast<int32_t>(i + 1);
          break;
        }
    }
    InitFormFile(start);
    // The first profile of a task holds the defaults of a new profile (20 °C, 40 m2 per person) and is
    // usable as it stands: stored with its name, it stays in the task when the page is only looked at.
    if (platform::text::trim_blanks(txtString.text()).empty()) {
      // Form 1 becomes "1" followed by text 17824. The name has to be in the field before the
      // store, which takes the form as it stands.
      txtString.setText(std::to_string(CurrentForm()) + text(17824));
      (void)StoreCurrentForm();
      RefreshFormList();  // the list names it too
    }
    LoadPageGeometry();
  };
  // Sets cancel when the checks fail but never clears it, so a refusal already made by another
  // handler stands. Without an open file there is nothing to check and the page closes.
  QueryUnload += [this](bool& cancel) {
    if (pageFile() != nullptr && !CloseChecks()) cancel = true;
  };
  Resize += [this] { LayoutPageWindow(); };
  Unload += [this] {
    if (pageFile() == nullptr) return;
    // Storing needs the open file, so it comes before ClosePageFile. A page that is closing
    // unstored skips this step but still keeps its geometry and closes the file.
    if (!closingUnstored()) StoreCurrentForm();
    SavePageGeometry();
    ClosePageFile();
  };
}

frmFilebox32::~frmFilebox32() = default;

// Brings the schedule tab and the charts in line with the main tab. Main tab 4, the gains from
// persons, leads to schedule tab 5, and main tab 10, the hot water, to 9. Main tab 3 leads to 3
// or, with forced ventilation chosen, to 4.
void frmFilebox32::MainTabShown() {
  static constexpr std::array<int, 11> kScheduleTabOfMainTab{0, 1, 2, 3, 5, 6, 7, 8, 10, 11, 9};
  const int main = SSTab1.tab();
  // The tab number is used as an array index below, so a value outside the table, such as a
  // negative one for no tab, ends here.
  if (main < 0 || main >= static_cast<int>(kScheduleTabOfMainTab.size())) return;
  int tab = kScheduleTabOfMainTab[static_cast<std::size_t>(main)];
  if (tab == 3 && ForcedVentilationChosen()) tab = 4;
  SSTab2.setTab(tab);
  // The charts go by the main tab's number, not by the schedule tab's.
  DrawProfileCharts(main);
}

// A row with an inner tab of 0 or more sits in the inner tab control of its place; a negative one
// means it sits directly on the place's own container.
vbf::Control* frmFilebox32::seriesContainer(const profiles::NumberBoxes& row) {
  if (row.innerTab >= 0) return &ctl<vbf::TabControl>(profiles::InnerTabsOf(row.place));
  return tabContainer(row.place, ProfileQuantity::kOccupancy);
}

// The buttons of the quantities with inner tabs sit on the first of them; lighting's serves both.
vbf::Control* frmFilebox32::editorContainer(const ProfileSection& s) {
  // An empty name means that the place has no inner tabs. Lighting does have them, but its button
  // is put on the outer container so that it stays in view on both.
  const std::string_view inner = profiles::InnerTabsOf(s.place);
  if (inner.empty() || s.quantity == ProfileQuantity::kLighting) return tabContainer(s.place, s.quantity);
  return &ctl<vbf::TabControl>(inner);
}

// The place alone decides. The frame is tested before the open-ended range from kConstantsTab, so
// it wins wherever its number lies. The two panels are tested after that range, so their numbers
// must stay below kConstantsTab to be reached. What is left is an ordinary main tab.
vbf::Control* frmFilebox32::tabContainer(int place, ProfileQuantity) {
  if (place == profiles::kFrameTab) return &Frame1;
  if (place >= profiles::kConstantsTab) return &SSTab8;
  if (place == profiles::kNaturalPanel) return &pnlPrirozVetr;
  if (place == profiles::kForcedPanel) return &pnlNucVetr;
  return &SSTab1;
}

// Creates the controls that the tables describe; owned_ keeps them alive and the accessors below
// find them again by name and index. Several tables add to the one "Label80" array, so a caption
// number must be unique across all of them, not just within its own table.
void frmFilebox32::createControls() {
  const auto add = [this](std::unique_ptr<vbf::Control> c) { owned_.push_back(std::move(c)); };
  for (const profiles::NumberBoxes& row : profiles::NumberBoxTable()) {
    vbf::Control* box = seriesContainer(row);
    // Each number box gets a button with the same index: a row that starts at 10 with a count of 3
    // makes boxes 10, 11, 12 and buttons 10, 11, 12. Code that has a box's number thus has its
    // button's too.
    for (int i = 0; i < row.count; ++i) add(std::make_unique<vbf::TextBox>(*this, "txtNumber", box, row.first + i));
    for (int i = 0; i < row.count; ++i) add(std::make_unique<vbf::CommandButton>(*this, "cmdNumber", box, row.first + i));
    add(std::make_unique<vbf::Label>(*this, "Label80", box, row.caption));
    // A negative label number means that the row has no such label; an empty monthLabels means
    // that it has no month labels. loadTexts repeats these tests, since asking for a label that
    // was not made would fail to find it.
    if (row.unitLabel >= 0) add(std::make_unique<vbf::Label>(*this, "Label81", box, row.unitLabel));
    if (row.monthsCaption >= 0) add(std::make_unique<vbf::Label>(*this, "Label80", box, row.monthsCaption));
    if (!row.monthLabels.empty())
      for (int m = 0; m < 12; ++m)
        add(std::make_unique<vbf::Label>(*this, std::string(row.monthLabels), box, row.firstMonthLabel + m));
  }
  for (const profiles::ChoiceList& c : profiles::ChoiceLists()) {
    add(std::make_unique<vbf::Label>(*this, "Label80", tabContainer(c.place, ProfileQuantity::kOccupancy), c.caption));
    if (const profiles::ListFrame* f = profiles::FrameOfList(c.control))
      add(std::make_unique<vbf::Shape>(*this, "Shape5", tabContainer(c.place, ProfileQuantity::kOccupancy), f->frame));
  }
  // Number 75 is taken by the progress panel, so no table row may use it for a caption.
  add(std::make_unique<vbf::Label>(*this, "Label80", &pnlProces, 75));
  {
    // Stands in place of the annual hot-water box while the sub-zone enters the annual use.
    auto cover = std::make_unique<vbf::Shape>(*this, "Shape3", tabContainer(10, ProfileQuantity::kHotWater));
    cover->fillStyle = 0;
    cover->fillColor = vbf::Color{0x8000000Fu};
    cover->borderColor = vbf::Color{0x808080u};
    add(std::move(cover));
  }
  for (const ProfileSection& s : profiles::ProfileSections()) {
    vbf::Control* box = tabContainer(s.place, s.quantity);
    auto method = std::make_unique<vbf::ComboBox>(*this, std::string(s.methodList), box);
    method->setStyle(vbf::ComboStyle::DropDownList);
    add(std::move(method));
    add(std::make_unique<vbf::Label>(*this, "Label80", box, s.methodCaption));
    if (const profiles::ListFrame* f = profiles::FrameOfList(s.methodList))
      add(std::make_unique<vbf::Shape>(*this, "Shape5", box, f->frame));
    // The button may have another container than the method list beside it, which is why it goes
    // through editorContainer and not through box.
    add(std::make_unique<vbf::CommandButton>(*this, std::string(s.editorButton), editorContainer(s)));
    add(std::make_unique<vbf::Grid>(*this, std::string(s.grid), &SSTab2));
    for (std::string_view suffix : {"_atyp1", "_atyp2"})
      add(std::make_unique<vbf::CheckBox>(*this, profiles::ControlName("chk", s.prefix, suffix), &SSTab2));
    // These two names are built from s.switches, the others from s.prefix. SectionCheck makes the
    // same distinction, and both places must change together.
    for (std::string_view suffix : {"_Svatky", "_Prazdniny"})
      add(std::make_unique<vbf::CheckBox>(*this, profiles::ControlName("chk", s.switches, suffix), &SSTab2));
    // Weeks are numbered 1 to 52 and days 1 to 7, in two sets each. That makes 2 × 52 + 2 × 7 =
    // 118 check boxes for each quantity, all on SSTab2.
    for (std::string_view suffix : {"_atyp1", "_atyp2"})
      for (int n = 1; n <= 52; ++n)
        add(std::make_unique<vbf::CheckBox>(*this, profiles::ControlName("lst", s.prefix, suffix), &SSTab2, n));
    for (std::string_view suffix : {"_Dny1", "_Dny2"})
      for (int n = 1; n <= 7; ++n)
        add(std::make_unique<vbf::CheckBox>(*this, profiles::ControlName("lst", s.prefix, suffix), &SSTab2, n));
  }
  for (vbf::ComboBox* c : {&cmbTypVetrani, &cmbMetodaPrirozVetr, &cmbMetodaNucVetr, &cmbMetodaZiskyOsoby,
                           &cmbMetodaVlhkost, &cmbRocniSpotrebaTV, &cmbVychTV, &cmbOsvetl})
    c->setStyle(vbf::ComboStyle::DropDownList);
  cmbAtyp1_Vyuziti.wire([](vbf::ComboBox& c) { c.setStyle(vbf::ComboStyle::DropDownList); });
}

vbf::TextBox& frmFilebox32::Number(int box) const { return ctl<vbf::TextBox>("txtNumber", box); }
vbf::Label& frmFilebox32::Caption(int label) const { return ctl<vbf::Label>("Label80", label); }
// m runs from 0 for January to 11 for December and is added to the first label number of the
// series.
vbf::Label& frmFilebox32::MonthLabel(const profiles::NumberBoxes& series, int m) const {
  return ctl<vbf::Label>(series.monthLabels, series.firstMonthLabel + m);
}
vbf::ComboBox& frmFilebox32::MethodList(ProfileQuantity q) const {
  return ctl<vbf::ComboBox>(profiles::SectionOf(q).methodList);
}
vbf::Grid& frmFilebox32::CourseGrid(ProfileQuantity q) const { return ctl<vbf::Grid>(profiles::SectionOf(q).grid); }
vbf::CommandButton& frmFilebox32::EditorButton(ProfileQuantity q) const {
  return ctl<vbf::CommandButton>(profiles::SectionOf(q).editorButton);
}
// The suffix tells which name stem to use: the two switches for public and school holidays have
// their own, everything else goes by the prefix. Any other suffix must be one that createControls
// has used.
vbf::CheckBox& frmFilebox32::SectionCheck(ProfileQuantity q, std::string_view suffix) const {
  const ProfileSection& s = profiles::SectionOf(q);
  const bool isSwitch = suffix == "_Svatky" || suffix == "_Prazdniny";
  return ctl<vbf::CheckBox>(profiles::ControlName("chk", isSwitch ? s.switches : s.prefix, suffix));
}
// n is the week or day number itself and starts at 1, not at 0.
vbf::CheckBox& frmFilebox32::ListItem(ProfileQuantity q, std::string_view suffix, int n) const {
  return ctl<vbf::CheckBox>(profiles::ControlName("lst", profiles::SectionOf(q).prefix, suffix), n);
}

// Must run once per page and after createControls. List items and overview columns are appended,
// so a second call would double them.
void frmFilebox32::loadTexts() {
  setCaption(text(17774));
  Label2[0].setCaption(text(17775));
  lblWarn.setCaption(text(17777));
  Label23.setCaption(text(18888));
  Label2[22].setCaption(text(17776));
  cmdInfoName.setCaption("?");
  cmdInfoName.setToolTipText(text(17778));
  cmdChangeName.setCaption(text(19059));
  cmdChangeName.setToolTipText(text(19059));
  cmdKatalog.setCaption(text(17978));
  cmdKatalog.setToolTipText(text(17979));
  cmdImportKalorin.setCaption(text(18012));
  cmdImportKalorin.setToolTipText(text(18013));
  Frame1.setCaption(text(17782));
  // The three captions have consecutive text numbers, 18126 to 18128.
  for (int i = 0; i < 3; ++i) SSTab8.setTabCaption(i, text(18126 + i));
  for (std::size_t i = 0; i < kMainTabCaptions.size(); ++i)
    SSTab1.setTabCaption(static_cast<int>(i), text(kMainTabCaptions[i]));
  for (std::size_t i = 0; i < kScheduleTabCaptions.size(); ++i)
    SSTab2.setTabCaption(static_cast<int>(i), kScheduleTabCaptions[i]);
  for (const profiles::NumberBoxes& row : profiles::NumberBoxTable()) {
    // Rows without a text number are the two factors, whose symbols are written out here: caption
    // 5 is "F,A:" and any other such row "F,CA:".
    Caption(row.caption).setCaption(row.captionText != 0 ? text(row.captionText) : row.caption == 5 ? "F,A:" : "F,CA:");
    if (row.unitLabel >= 0) ctl<vbf::Label>("Label81", row.unitLabel).setCaption(std::string(row.unit));
    if (row.monthsCaption >= 0) Caption(row.monthsCaption).setCaption(text(row.monthsCaptionText));
    // The month names are texts 702 to 713, in calendar order.
    if (!row.monthLabels.empty())
      for (int m = 0; m < 12; ++m) MonthLabel(row, m).setCaption(text(702 + m) + ":");
  }
  for (const InnerTabTexts& inner : kInnerTabTexts) {
    auto& tabs = ctl<vbf::TabControl>(inner.tabs);
    // The bound is the control's own tab count, so the tab counts must have been set by now. An
    // empty caption has a meaning here: on SSTab3 it bars the tab from being chosen.
    for (int i = 0; i < tabs.tabs(); ++i) {
      const int id = inner.captions[static_cast<std::size_t>(i)];
      tabs.setTabCaption(i, id != 0 ? text(id) : "");
    }
  }
  for (int i = 1; i <= 4; ++i) Label2[i].setCaption(text(18380));
  Caption(75).setCaption(text(19662));
  Label2[54].setCaption(text(19675));
  Label2[57].setCaption(text(19676));
  Label2[58].setCaption("1");
  Label2[59].setCaption("365");
  for (const profiles::ChoiceList& c : profiles::ChoiceLists()) {
    Caption(c.caption).setCaption(text(c.captionText));
    auto& list = ctl<vbf::ComboBox>(c.control);
    // A 0 is an unused slot of the items. It adds no entry, so the list index equals the slot
    // number just as long as no 0 stands before a used slot.
    for (int id : c.items)
      if (id != 0) list.addItem(text(id));
  }
  for (const ProfileSection& s : profiles::ProfileSections()) {
    Caption(s.methodCaption).setCaption(text(profiles::MethodCaptionText(s)));
    vbf::ComboBox& method = MethodList(s.quantity);
    // The three common methods come first, so their indexes 0 to 2 mean the same for every
    // quantity; index 2 is the hourly entry that the calendar handlers test for. The optional
    // fourth text goes last, and a 0 leaves it out.
    for (int id : {17826, 17827, 17828, s.noEntryText})
      if (id != 0) method.addItem(text(id));
    EditorButton(s.quantity).setCaption(text(s.editorCaption));
    SectionCheck(s.quantity, "_atyp1").setCaption("Sváteční provoz v týdnech:");
    SectionCheck(s.quantity, "_atyp2").setCaption("Mimořádný provoz v týdnech:");
    SectionCheck(s.quantity, "_Svatky").setCaption("o státních svátcích");
    SectionCheck(s.quantity, "_Prazdniny").setCaption("o školních prázdninách");
    for (std::string_view suffix : {"_atyp1", "_atyp2"})
      for (int n = 1; n <= 52; ++n) ListItem(s.quantity, suffix, n).setCaption(std::to_string(n));
    for (std::string_view suffix : {"_Dny1", "_Dny2"})
      for (int n = 1; n <= 7; ++n) ListItem(s.quantity, suffix, n).setCaption(std::to_string(n));
    vbf::Grid& grid = CourseGrid(s.quantity);
    const int extra = profiles::ExtraGridRows(s.quantity);
    // One heading row and five day types make six rows; the extra rows follow from row 6. The
    // loops below write row 6 for the occupancy and rows 6 to 10 for forced ventilation, so
    // ExtraGridRows must give at least 1 and 5 for them.
    grid.setRows(6 + extra);
    grid.setCols(26);
    grid.setColWidth(0, profiles::kGridTitleWidth);
    for (int c = 1; c <= 25; ++c) {
      grid.setColWidth(c, profiles::kGridHourWidth);
      // Column 0 holds the day type, so hour h is in column h + 1: column 1 is headed 0 and column
      // 25 is headed 24.
      grid.setTextMatrix(0, c, std::to_string(c - 1));
    }
    for (int r = 0; r < grid.rows(); ++r) grid.setRowHeight(r, profiles::kGridRowHeight);
    for (int r = 1; r <= 5; ++r) grid.setTextMatrix(r, 0, text(kDayTypeNames[static_cast<std::size_t>(r - 1)]));
    if (s.quantity == ProfileQuantity::kOccupancy) grid.setTextMatrix(6, 0, "Podíl času %");
    // Row 6 takes the first exhaust name and row 10 the fifth, hence the offset of 6.
    if (s.quantity == ProfileQuantity::kForcedVentilation)
      for (int r = 6; r <= 10; ++r) grid.setTextMatrix(r, 0, std::string(kExhaustNames[static_cast<std::size_t>(r - 6)]));
  }
  cmdNucVetrOut_PoHodinach.setCaption(text(17884));
  chkAbsence.setCaption(text(19977));
  chkPlosVyuziti.setCaption(text(19978));
  chkRovnotlak.setCaption(text(17908));
  chkPrisavani.setCaption(text(20320));
  for (int k = 0; k < main_hourly::kProfileQuantityCount; ++k) {
    // The order of the two items fixes their indexes, and the first is preselected so that the
    // list is never without a choice at the start.
    cmbAtyp1_Vyuziti[k].addItem("jen svatky");
    cmbAtyp1_Vyuziti[k].addItem("i ostatni");
    cmbAtyp1_Vyuziti[k].setListIndex(0);
  }
  for (std::size_t c = 0; c < kListColumnTexts.size(); ++c)
    skeleton().list.addColumn(kListColumnTexts[c] != 0 ? text(kListColumnTexts[c]) : "lx", traits().listColumns[c],
                              c == 0 ? 0 : 1);
  skeleton().list.setToolTipText(text(18889));
  // The rows' marks: an ordinary profile, one that needs attention, one the task's zones use.
  static constexpr ListMarkPicture kMarks[] = {
      {"4", "PROFILES.bmp"}, {"11", kAttentionMarkPicture}, {"12", kInUseMarkPicture}};
  LoadOverviewListMarks(kMarks);
  // The setup's selections, as a user's choice (their handlers run once the fields are wired).
  for (const profiles::ChoiceList& c : profiles::ChoiceLists())
    if (c.selected >= 0) ctl<vbf::ComboBox>(c.control).setListIndex(c.selected);
  // Every quantity starts on its first method. MethodChosen is not attached yet, so this sets the
  // list and nothing else.
  for (const ProfileSection& s : profiles::ProfileSections()) MethodList(s.quantity).setListIndex(0);
}

// Connects the fields to the page's calculations. Many handlers test showing_, which tells a
// profile being put into the fields from a change by the user; without that test, showing a stored
// profile would recalculate values from half-filled fields.
void frmFilebox32::wireFields() {
  TextFieldKeys(*this, txtString, TextKeyVariant::Refusing, true);
  txtString.setMaxLength(150);
  wireNumberBoxes();
  for (const ProfileSection& s : profiles::ProfileSections()) {
    const ProfileQuantity q = s.quantity;
    // The handlers outlive this loop, so they copy q; a reference to it would dangle by the time
    // the user clicks.
    MethodList(q).Click += [this, q] { MethodChosen(q); };
    // The summary row says whether the profile heats, cools, humidifies and dehumidifies.
    if (q == ProfileQuantity::kHeatingSetpoint || q == ProfileQuantity::kCoolingSetpoint ||
        q == ProfileQuantity::kMinHumidity || q == ProfileQuantity::kMaxHumidity)
      MethodList(q).Click += [this] { UpdateSelectedListRow(); };
    // Enter moves on from the forced-ventilation and lighting input types only.
    ChoiceFieldKeys(*this, MethodList(q), q == ProfileQuantity::kForcedVentilation || q == ProfileQuantity::kLighting);
    EditorButton(q).Click += [this, q] { EditCourses(q, false); };
    // A calendar change moves days between day types: the monthly values of hourly entry follow.
    const auto follow = [this, q] {
      // Index 2 is hourly entry. With any other method the monthly values do not come from the
      // calendar and must not be overwritten.
      if (!showing_ && MethodList(q).listIndex() == 2) FillMonthlyAverages(q);
    };
    // The same handler goes to every control that shapes the calendar: 4 checks, 104 weeks, 14
    // days and the list in cmbAtyp1_Vyuziti, 123 for each quantity.
    for (std::string_view suffix : {"_atyp1", "_atyp2", "_Svatky", "_Prazdniny"}) SectionCheck(q, suffix).Click += follow;
    for (std::string_view suffix : {"_atyp1", "_atyp2"})
      for (int n = 1; n <= 52; ++n) ListItem(q, suffix, n).Click += follow;
    for (std::string_view suffix : {"_Dny1", "_Dny2"})
      for (int n = 1; n <= 7; ++n) ListItem(q, suffix, n).Click += follow;
    cmbAtyp1_Vyuziti[static_cast<int>(q)].Click += follow;
  }
  cmdNucVetrOut_PoHodinach.Click += [this] { EditCourses(ProfileQuantity::kForcedVentilation, true); };
  cmbTypVetrani.Click += [this] { ventilationTypeChosen(); };
  // DerivationMethodList returns a pointer that is used here without a test, so a quantity may be
  // added to this loop only if it has such a list.
  for (ProfileQuantity q : {ProfileQuantity::kForcedVentilation, ProfileQuantity::kPersonGains,
                            ProfileQuantity::kMoistureProduction, ProfileQuantity::kNaturalVentilation})
    DerivationMethodList(q)->Click += [this, q] {
      // A quantity without a method (a stored method beyond the list) keeps its tab, its inputs and its
      // mark as they are; only the chart and the profile's row follow, and the natural ventilation,
      // which has no part in the row, keeps even its chart.
      if (DerivationMethodList(q)->listIndex() < 0) {
        if (q == ProfileQuantity::kNaturalVentilation) return;
        DrawProfileCharts(SSTab1.tab());
        UpdateSelectedListRow();
        return;
      }
      // Has to come before the two calls below, so that the flows are already in order for the new
      // unit when the method is applied and values are derived.
      if (q == ProfileQuantity::kForcedVentilation) ForcedFlowsRestartOnUnitChange();
      MethodChosen(q);
      DeriveFromOccupancy(q);
      // What needs the floor area per person decides the row's fault mark.
      if (q != ProfileQuantity::kNaturalVentilation) UpdateSelectedListRow();
    };
  // A derived factor is neither entered nor shown.
  HideWhileTicked(chkAbsence, {&Caption(5), &Number(5)});
  HideWhileTicked(chkPlosVyuziti, {&Caption(6), &Number(6)});
  // A hidden field takes its out-of-range marker with it and has its normal width when it returns.
  for (auto [box, index] : {std::pair{&chkAbsence, 5}, std::pair{&chkPlosVyuziti, 6}})
    box->Click += [this, box, index] {
      // Acts on ticking alone. The one index serves the box, its marker and its width, so 5 and 6
      // must match the pairs hidden above.
      if (box->value() == 1) HideLimitsMarker({Number(index), Marker(index), boxWidth(index)});
    };
  chkUsed.Click += [this] { usedStateChanged(); };
  chkRovnotlak.Click += [this] { BalancedVentilationChosen(); };
  // A sub-tab without a caption (the exhaust of balanced ventilation) never becomes current.
  SSTab3.Click += [this](int previous) {
    // With the exhaust barred, a click on its tab while tab 0 is current goes back to 0, which has
    // a caption, so the handler then has nothing more to do. The second test avoids setting the
    // current tab again when there is no other to return to.
    if (SSTab3.tabCaption(SSTab3.tab()).empty() && previous != SSTab3.tab()) SSTab3.setTab(previous);
  };
  SSTab1.Click += [this](int) { MainTabShown(); };
  // The schedule tab and charts are also brought up to date when the window becomes active, as no
  // tab click precedes the first display.
  Activate += [this] { MainTabShown(); };
  wireChoiceKeys();
  cmbVychTV.Click += [this] { HotWaterBasisChosen(); };
  cmbRocniSpotrebaTV.Click += [this] {
    // Stands before the showing_ test because the box and its cover must also follow a stored
    // profile as it is shown. The recalculation and the icons below are for the user's own change.
    annualHotWaterBoxShown();
    if (showing_) return;
    UpdateAnnualHotWaterUse();
    RefreshQuantityIcons();
  };
  cmdChangeName.Click += [this] { askNewName(); };
  cmdKatalog.Click += [this] { OpenCatalogue(); };
  cmdImportKalorin.Click += [this] { ImportProfileFromTask(); };
  cmdInfoName.Click += [this] {
    host().msgBox(text(17779) + "\r\n\r\n" + text(17780), vbf::MsgButtons::OK, vbf::MsgIcon::Information,
                  text(17781));
  };
  txtString.Change += [this] {
    // A name another profile of the task already has is marked until it is changed; the list's row
    // shows the name and its mark as typed.
    if (showing_) return;
    // The name is marked first, since the row updated next shows that mark as well.
    MarkRepeatedName();
    UpdateSelectedListRow();
  };
  txtString.GotFocus += [this] { MarkRepeatedName(); };
  txtString.LostFocus += [this] {  // a profile is never left without a name
    // A name of blanks counts as empty. Form 3 then gets "3" followed by text 17824, the same
    // pattern as on loading.
    if (platform::text::trim_blanks(txtString.text()).empty())
      txtString.setText(std::to_string(CurrentForm()) + text(17824));
  };
}

// Natural and forced ventilation share main tab 3, so exactly one of their panels is visible at a
// time.
void frmFilebox32::ventilationTypeChosen() {
  const bool forced = ForcedVentilationChosen();
  pnlPrirozVetr.setVisible(!forced);
  pnlNucVetr.setVisible(forced);
  // Moves the schedule tab only while the ventilation tab is in front; on another main tab it
  // would replace the schedule of the quantity being edited. MainTabShown makes the same choice
  // when the user comes back to tab 3.
  if (SSTab1.tab() == 3) SSTab2.setTab(forced ? 4 : 3);
  if (!showing_) RefreshQuantityIcons();
  DrawProfileCharts(SSTab1.tab());
  UpdateSelectedListRow();
}

void frmFilebox32::annualHotWaterBoxShown() {
  // The annual use entered in the sub-zone is not the page's: its box goes.
  const int annualMethod = cmbRocniSpotrebaTV.listIndex();
  // Index 0 shows the box and index 1 the cover in its place. Any other index, including none
  // chosen, leaves both as they are.
  if (annualMethod != 0 && annualMethod != 1) return;
  Number(48).setVisible(annualMethod == 0);
  ctl<vbf::Shape>("Shape3").setVisible(annualMethod == 1);
}

// Depends on the task, not on the profile shown, so it is the same for every profile on the page.
int frmFilebox32::FirstWeekday() const { return main_hourly::TaskFirstWeekday(context_.taskBase); }

}  // namespace pages
