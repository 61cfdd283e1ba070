// frm_hodin_data.cpp: the hourly course editor's controls, texts, fields and its exchange with the
// caller.
#include "main/pages/servicedialogs/frm_hodin_data.h"

#include "common/string_table.h"

#include "common/placement/window_placement.h"
#include <algorithm>

#include "common/number_text.h"
#include "main/ui/number_pattern.h"
#include "main/calculators/calculator_fields.h"
#include "main/dialogs/field_help.h"
#include "main/pages/servicedialogs/form_layouts.h"
#include "main/pages/servicedialogs/storage_fields.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"
#include "platform/text/fixed_text.h"

namespace servicedialogs {
namespace {

using main_hourly::DayType;

// The indexes of 5 courses of 24 hours: hour h (1 to 24) of course c is field 24 * c + h - 1. A
// macro, because the same list is needed inside two braced initialisers; it is undefined again
// after the constructor.
#define HOURS 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119

// Course c of the fields is day type kCourseDayType[c].
constexpr std::array<DayType, 5> kCourseDayType{DayType::kWorkday, DayType::kSaturday, DayType::kSunday,
                                                DayType::kHoliday, DayType::kExceptional};
// Monday comes first. Day n of the lists is entry n - 1 here and in the stored weekday arrays.
constexpr std::array<std::string_view, 7> kDayNames{"pondělí", "úterý", "středa", "čtvrtek", "pátek", "sobota", "neděle"};
// February has 28 days, so the table adds up to 365.
constexpr std::array<int, 12> kMonthDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// "d.m." of day d (1..365) of a year of 365 days.
std::string DayOfYear(int day) {
  // Takes off whole months until the rest fits into one: day 60 becomes 29 after January and 1
  // after February, giving "1.3.". A day above 365 would run past the end of the table.
  int month = 0;
  while (day > kMonthDays[static_cast<std::size_t>(month)]) day -= kMonthDays[static_cast<std::size_t>(month++)];
  return std::to_string(day) + "." + std::to_string(month + 1) + ".";
}

}  // namespace

// Weeks are blocks of seven days counted from 1 January, whatever weekday that is: row 1 covers
// 1.1. to 7.1., row 9 covers 26.2. to 4.3. and row 52 ends with day 364, 30.12. Day 365 belongs to
// no row.
std::string WeekRowText(int n) {
  return std::to_string(n) + ". týden v roce (" + DayOfYear(7 * n - 6) + " - " + DayOfYear(7 * n) + ")";
}

// The order of the steps matters: the lists are filled before wireFields attaches the handlers, so
// that filling them runs none of the rules. Present then puts the values in.
frmHodinData::frmHodinData(vbf::Runtime& rt, HourlyCourseRequest request, shell::ShellState* shell)
    : vbf::Form(rt, "frmHodinData"),
      SSTab1(*this, "SSTab1"),
      Label1(*this, "Label1", {0, 1, 2, 3, 4, 5, 8}),
      Label3(*this, "Label3", {0, 1, 2}),
      Label4(*this, "Label4", {0, 1}),
      Label5(*this, "Label5", {0, 1}, &SSTab1),
      Label6(*this, "Label6", {0, 1, 2}, &SSTab1),
      Frame1(*this, "Frame1", {0, 1, 2, 3, 5}, &SSTab1),
      Frame2(*this, "Frame2", {0, 1}, &SSTab1),
      txtData(*this, "txtData", {HOURS}, &SSTab1),
      Label2(*this, "Label2", {HOURS}, &SSTab1),
      tlbDen(*this, "tlbDen", &SSTab1),
      tlbSobota(*this, "tlbSobota", &SSTab1),
      tlbNedele(*this, "tlbNedele", &SSTab1),
      tlbPrvniAtyp(*this, "tlbPrvniAtyp", &SSTab1),
      tlbDruhyAtyp(*this, "tlbDruhyAtyp", &SSTab1),
      chkPrvniPrubeh(*this, "chkPrvniPrubeh", &SSTab1),
      chkDruhyPrubeh(*this, "chkDruhyPrubeh", &SSTab1),
      chkSvatky(*this, "chkSvatky", &SSTab1),
      chkPrazdniny(*this, "chkPrazdniny", &SSTab1),
      chkVsechnyTydny(*this, "chkVsechnyTydny", {0, 1}, &SSTab1),
      chkVsechnyDny(*this, "chkVsechnyDny", {0, 1}, &SSTab1),
      cmbSvatek(*this, "cmbSvatek", &SSTab1),
      lstPrvniPrubeh(*this, "lstPrvniPrubeh", &SSTab1),
      lstDruhyPrubeh(*this, "lstDruhyPrubeh", &SSTab1),
      lstPrvniPrubeh_dny(*this, "lstPrvniPrubeh_dny", &SSTab1),
      lstDruhyPrubeh_dny(*this, "lstDruhyPrubeh_dny", &SSTab1),
      SSPanel1(*this, "SSPanel1", {0, 1}, &SSTab1),
      Picture1(*this, "Picture1"),
      Picture2(*this, "Picture2"),
      Picture3(*this, "Picture3"),
      Line1(*this, "Line1", {0, 1, 2}),
      Shape5(*this, "Shape5", &SSTab1),
      cmdOK(*this, "cmdOK"),
      cmdZrusit(*this, "cmdZrusit"),
      request_(std::move(request)) {
  SSTab1.setTabs(4);
  SSTab1.tabsPerRow = 4;
  cmbSvatek.setStyle(vbf::ComboStyle::DropDownList);
  // The notes are moved into their panels before the layout is applied, so they are placed in them
  // and appear and vanish with them.
  for (int k = 0; k < 2; ++k) Label4[k].setContainer(&SSPanel1[k]);
  vbf::applyLayout(*this, kHourlyCourseLayout);
  loadTexts();
  fillLists();
  wireFields();
  // The panels stay hidden unless Present finds the atypical courses locked.
  for (int k = 0; k < 2; ++k) SSPanel1[k].setVisible(false);
  Shape5.setHeight(placement::FrameShapeHeight(runtime().host().screen().dpi));
  // The help indexes of the fields that have a help topic; the other controls have none.
  for (int i = 0; i < 120; ++i) txtData[i].setTag("652");
  chkPrvniPrubeh.setTag("653");
  chkDruhyPrubeh.setTag("861");
  lstPrvniPrubeh.setTag("654");
  lstDruhyPrubeh.setTag("654");
  chkSvatky.setTag("834");
  chkPrazdniny.setTag("835");
  cmbSvatek.setTag("860");
  dialogs::WireDialogFieldHelp(*this, shell);
  calculators::RememberPosition(*this, "frmHodinData", shell);
  // Every activation (also after the help window) draws the charts anew and settles which weeks the
  // other atypical course holds.
  Activate += [this] {
    DrawCharts();
    for (int list = 0; list < 2; ++list) ApplyWeekRuleToAll(list);
  };
  // Every unload that raises this event counts as a cancellation, even one that follows OK, so the
  // outcome has to be read before the form is unloaded.
  QueryUnload += [this](bool&) { cancelled_ = true; };
}

#undef HOURS

// Titles, captions and explanations that depend on the quantity come from request_; the rest is
// the same for every course edited here.
void frmHodinData::loadTexts() {
  setCaption(request_.title);
  Label1[0].setCaption("S pomocí tohoto okénka lze zadat průběh příslušné veličiny po hodinách v typickém týdnu "
                       "(všední den, sobota, neděle), o svátcích a při mimořádném provozu (např. během dovolených).");
  Label1[2].setCaption("Průběhy pro typický týden:");
  Label1[3].setCaption("Svátky:");
  Label1[5].setCaption("Mimořádný provoz:");
  // Shares in % have their explanation in two lines (what is entered, what 100 % means).
  Label1[8].setCaption(request_.explanation);
  // The explanation goes into both labels, of which percentNote lets exactly one be seen: label 1
  // together with the note in label 4, or label 8 alone.
  Label1[1].setCaption(request_.explanation);
  Label1[4].setCaption(request_.note);
  Label1[8].setVisible(!request_.percentNote);
  Label1[1].setVisible(request_.percentNote);
  Label1[4].setVisible(request_.percentNote);
  // The list may be shorter or longer than the 120 fields; an empty entry leaves its field without
  // a tip from here.
  for (std::size_t i = 0; i < request_.fieldTips.size() && i < 120; ++i)
    if (!request_.fieldTips[i].empty()) txtData[static_cast<int>(i)].setToolTipText(request_.fieldTips[i]);
  const char* tabs[] = {"Typický týden  ", "Svátky  ", "Mimořádný provoz  ", "Nastavení svátků a prázdnin  "};
  for (int i = 0; i < 4; ++i) SSTab1.setTabCaption(i, tabs[i]);
  // Maps the course number to its frame, as the frames are not numbered in course order: Saturday
  // (course 1) is frame 5 and Sunday (course 2) is frame 1. Frame 4 does not exist, so looping
  // over the index itself would not work.
  const int frames[] = {0, 5, 1, 3, 2};
  for (int c = 0; c < 5; ++c) Frame1[frames[c]].setCaption(request_.frameCaptions[static_cast<std::size_t>(c)]);
  // The hour starts again with every course: fields 0, 24 and 48 are all "1 h" and field 119 is
  // "24 h".
  for (int i = 0; i < 120; ++i) Label2[i].setCaption(std::to_string(i % 24 + 1) + " h");
  const char* legend[] = {"všední den", "sobota", "neděle"};
  // Only the three courses of the typical week share a chart and need a legend, in course order 0
  // to 2.
  for (int i = 0; i < 3; ++i) {
    Label3[i].setCaption(legend[i]);
    Line1[i].fillColor = vbf::Color{CourseColour(i).v};
    Line1[i].fillStyle = 0;
  }
  const std::string note = common::str(17928);
  for (int k = 0; k < 2; ++k) {
    Label4[k].setCaption(note);
    Label4[k].setAlignment(2);
  }
  chkPrvniPrubeh.setCaption("zadat hodnoty pro sváteční provoz");
  chkDruhyPrubeh.setCaption("zadat hodnoty pro mimořádný provoz");
  Label6[2].setCaption("Využití svátečního provozu:");
  for (int k = 0; k < 2; ++k) {
    Frame2[k].setCaption("Průběh se uplatní v následujících týdnech:");
    chkVsechnyTydny[k].setCaption("všechny dostupné týdny v roce");
    Label6[k].setCaption("Zadané hodnoty se uplatní ve vybraných týdnech v těchto dnech:");
    chkVsechnyDny[k].setCaption("všechny dny v týdnu");
  }
  chkSvatky.setCaption("zohlednit automaticky státní svátky");
  chkPrazdniny.setCaption("zohlednit automaticky všechny školní prázdniny");
  // The dates here and in the next label are caption text only; Present and Take pass on nothing
  // but the state of the two boxes.
  Label5[0].setCaption("Pokud bude tato volba zaškrtnuta, uplatní se sváteční provoz 1.1., 6.4., 9.4., 1.5., 8.5., "
                       "5.7., 6.7., 28.9., 28.10., 17.11., 24.12., 25.12. a 26.12.");
  Label5[1].setCaption("Pokud bude tato volba zaškrtnuta, uplatní se sváteční provoz během pololetních prázdnin (2.2.), "
                       "jarních prázdnin (19.2.-23.2.), velikonočních prázdnin (5.4.), letních prázdnin (2.7.-31.8.), "
                       "podzimních prázdnin (25.10.-26.10.) a vánočních prázdnin (24.12.-2.1.).");
  cmdOK.setCaption("OK");
  cmdZrusit.setCaption("Storno");
  // Makes Esc work as this button.
  cmdZrusit.setCancel(true);
  // The keys reach FillCourse through ButtonMenuClick and say where the values come from. No bar
  // offers the course it fills: Saturday's has no "Saturday", and only the last one can copy the
  // holiday course.
  const struct { vbf::Toolbar* bar; std::vector<std::string_view> keys; } bars[] = {
      {&tlbDen, {"Const"}},
      {&tlbSobota, {"Const", "TypDay", "Sunday"}},
      {&tlbNedele, {"Const", "TypDay", "Saturday"}},
      {&tlbPrvniAtyp, {"Const", "TypDay", "Saturday", "Sunday"}},
      {&tlbDruhyAtyp, {"Const", "TypDay", "Saturday", "Sunday", "Atyp"}}};
  for (const auto& b : bars) {
    b.bar->align = 0;
    b.bar->setToolTipText("Vložit vybraná data");
    vbf::ToolButton& insert = b.bar->addButton("Insert", "Vložit", vbf::ButtonStyle::DropDown);
    insert.toolTipText = "Vložit vybraná data";
    for (std::string_view key : b.keys) {
      // Any key not named here gets the holiday text, which is right for "Atyp" alone; a new key
      // needs its own branch.
      const char* text = key == "Const"      ? "Vložit konstantní průběh"
                         : key == "TypDay"   ? "Vložit průběh pro typický všední den"
                         : key == "Saturday" ? "Vložit průběh pro typickou sobotu"
                         : key == "Sunday"   ? "Vložit průběh pro typickou neděli"
                                             : "Vložit průběh pro sváteční provoz";
      insert.addMenu(key, text);
    }
  }
}

// Both atypical courses get the same pair of lists, list 0 for the holiday course and list 1 for
// the extraordinary one. Old rows and columns are cleared first, so running it again does not
// double them.
void frmHodinData::fillLists() {
  for (int list = 0; list < 2; ++list) {
    for (vbf::ListView* v : {&weeks(list), &days(list)}) {
      v->view = 3;
      v->checkBoxes = true;
      v->clearItems();
      v->clearColumns();
      v->addColumn("", v->width() - 400);
    }
    // Rows are added in ascending order because Present and Take address them by position, item(n)
    // being week n, counted from 1.
    for (int n = 1; n <= 52; ++n) weeks(list).addItem(WeekRowText(n), "W" + std::to_string(n));
    for (int n = 1; n <= 7; ++n) days(list).addItem(kDayNames[static_cast<std::size_t>(n - 1)], "D" + std::to_string(n));
  }
  cmbSvatek.clear();
  // The position of these two items is the stored value of atypical1_in_use: 0 for holidays only,
  // 1 for chosen weeks as well.
  cmbSvatek.addItem("jen o svátcích a případně prázdninách");
  cmbSvatek.addItem("o svátcích a/nebo v různých týdnech celého roku");
  cmbSvatek.setListIndex(0);
}

// Connects the controls with the rules. The handlers work on the texts and ticks in the controls,
// so the same rules hold whether the user or Present has changed them.
void frmHodinData::wireFields() {
  const char sep = request_.separator;
  txtData.wire([this, sep](vbf::TextBox& box) {
    // The number keys (whole text selected on entry, nothing pasted, one separator); Enter walks the
    // hours of a tab and stays in the last hour of it.
    calculators::WireNumberField(runtime().host(), box, sep, {true, nullptr});
    box.setTabIndex(box.index() + 1);
    // 71, 95 and 119 are the last hours on their tabs: the first tab holds three courses (0 to
    // 71), the next two hold one each. Within the first tab Enter passes from 23 to 24, from the
    // workday to Saturday.
    if (box.index() != 71 && box.index() != 95 && box.index() != 119) EnterMovesOn(*this, box);
    box.Change += [this, &box] {
      // Integer division gives the course, so field 71 is still course 2 and redraws the weekly
      // chart, while field 72 is course 3 and has a chart of its own.
      const int course = box.index() / 24;
      if (course < 3) drawWeek();
      else drawAtypical(course);
    };
    box.LostFocus += [this, &box, sep] {
      float v = common::TextToNumber(box.text(), sep);
      // Written as a negated comparison so that a value that is not a number also falls to the
      // minimum; a plain v < min would let it through.
      if (!(v >= request_.limits.min)) v = request_.limits.min;
      if (v > request_.limits.max) v = request_.limits.max;
      setField(box.index(), v);
    };
  });
  const std::pair<vbf::Toolbar*, int> bars[] = {
      {&tlbDen, 0}, {&tlbSobota, 1}, {&tlbNedele, 2}, {&tlbPrvniAtyp, 3}, {&tlbDruhyAtyp, 4}};
  // The course is copied into the handler by c = course: the loop's variable is gone by the time a
  // menu is clicked.
  for (const auto& [bar, course] : bars)
    bar->ButtonMenuClick += [this, c = course](vbf::ButtonMenu& m) { FillCourse(c, m.key); };
  chkPrvniPrubeh.Click += [this] { HolidayCourseClicked(); };
  chkDruhyPrubeh.Click += [this] { ExtraordinaryCourseClicked(); };
  // The weeks of the holiday course follow its use mode only while the course is on: a course that is
  // off shows none of its controls, so a stored use mode cannot bring its week list up on its own.
  cmbSvatek.Click += [this] { showWeeks(0, cmbSvatek.listIndex() != 0 && chkPrvniPrubeh.value() == 1); };
  for (int list = 0; list < 2; ++list) {
    weeks(list).ItemCheck += [this, list](vbf::ListItem& item) { ApplyWeekRule(list, item.index); };
    // Ticking a day also selects its row, so the highlight follows the tick.
    days(list).ItemCheck += [this, list](vbf::ListItem& item) { days(list).setSelectedItem(&item); };
    chkVsechnyTydny[list].Click += [this, list] { AllWeeksClicked(list); };
    chkVsechnyDny[list].Click += [this, list] { AllDaysClicked(list); };
  }
  // Both buttons hide the form and leave it loaded, so that the caller can still read cancelled_
  // and call Take.
  cmdOK.Click += [this] {
    cancelled_ = false;
    hide();
  };
  cmdZrusit.Click += [this] {
    cancelled_ = true;
    hide();
  };
}

// Formats with 3 decimals, whereas Present uses the number requested by the caller, so a field may
// look different once it has been left.
void frmHodinData::setField(int index, float value) {
  txtData[index].setText(pages::PatternText(value, 1, 3, request_.separator));
}

// The texts of the fields are where the values are kept; charts, courses and Take all depend on
// this reading of them.
float frmHodinData::fieldValue(int index) const { return common::TextToNumber(txtData[index].text(), request_.separator); }

// The result counts from 0: entry 0 is the hour labelled "1 h". Course 1 is read from fields 24 to
// 47.
std::array<float, 24> frmHodinData::course(int c) const {
  std::array<float, 24> v{};
  for (int h = 0; h < 24; ++h) v[static_cast<std::size_t>(h)] = fieldValue(24 * c + h);
  return v;
}

// Values and ticks go in first, then the boxes that switch the courses, then the rules over the
// finished state. Switching a course earlier would run its rule on ticks that are still to change.
void frmHodinData::Present(const main_hourly::DayTypeProfiles& courses, const main_hourly::OwnCalendarSettings& cal) {
  // Course numbers are translated to day types by kCourseDayType, and hours run from 1 to 24; hour
  // 0 of the stored course is not shown.
  for (int c = 0; c < 5; ++c)
    for (int h = 1; h <= 24; ++h)
      txtData[24 * c + h - 1].setText(pages::PatternText(courses.at(kCourseDayType[static_cast<std::size_t>(c)], h), 1,
                                                        request_.shownDecimals, request_.separator));
  // List rows count from 1 and the stored arrays from 0. Only a stored 1 ticks a row.
  for (int n = 1; n <= 52; ++n) {
    lstPrvniPrubeh.setItemChecked(lstPrvniPrubeh.item(n), cal.atypical1_weeks[static_cast<std::size_t>(n - 1)] == 1);
    lstDruhyPrubeh.setItemChecked(lstDruhyPrubeh.item(n), cal.atypical2_weeks[static_cast<std::size_t>(n - 1)] == 1);
  }
  for (int n = 1; n <= 7; ++n) {
    lstPrvniPrubeh_dny.setItemChecked(lstPrvniPrubeh_dny.item(n), cal.atypical1_weekdays[static_cast<std::size_t>(n - 1)] == 1);
    lstDruhyPrubeh_dny.setItemChecked(lstDruhyPrubeh_dny.item(n), cal.atypical2_weekdays[static_cast<std::size_t>(n - 1)] == 1);
  }
  // Setting a course box runs its rule (and clicks it so that the rule runs for an unchanged value too).
  chkPrvniPrubeh.setValue(cal.atypical1_on == 1 ? 0 : 1);
  // The line above has set the opposite state, so this is always a real change and ends on the
  // stored one; any value other than 1 means off.
  chkPrvniPrubeh.setValue(cal.atypical1_on == 1 ? 1 : 0);
  chkDruhyPrubeh.setValue(cal.atypical2_on == 1 ? 0 : 1);
  chkDruhyPrubeh.setValue(cal.atypical2_on == 1 ? 1 : 0);
  chkSvatky.setValue(cal.public_holidays == 1 ? 1 : 0);
  chkPrazdniny.setValue(cal.school_holidays == 1 ? 1 : 0);
  cmbSvatek.setListIndex(cal.atypical1_in_use == 1 ? 1 : 0);
  // Repeated here because the course box was set while the use mode was still the old one, and the
  // weeks depend on both.
  showWeeks(0, cmbSvatek.listIndex() != 0 && chkPrvniPrubeh.value() == 1);
  for (int list = 0; list < 2; ++list) ApplyWeekRuleToAll(list);
  // Works in one direction: nothing in this method enables the controls or hides the panels again,
  // so a form once presented as locked stays locked.
  if (request_.lockAtypical) {
    // The casts give all entries one pointer type, without which the braced list could not be
    // looped over.
    for (vbf::Control* c : {static_cast<vbf::Control*>(&chkPrvniPrubeh), static_cast<vbf::Control*>(&chkDruhyPrubeh),
                            static_cast<vbf::Control*>(&lstPrvniPrubeh), static_cast<vbf::Control*>(&lstDruhyPrubeh),
                            static_cast<vbf::Control*>(&lstPrvniPrubeh_dny), static_cast<vbf::Control*>(&lstDruhyPrubeh_dny),
                            static_cast<vbf::Control*>(&chkSvatky), static_cast<vbf::Control*>(&chkPrazdniny),
                            static_cast<vbf::Control*>(&cmbSvatek), static_cast<vbf::Control*>(&chkVsechnyTydny[0]),
                            static_cast<vbf::Control*>(&chkVsechnyTydny[1]), static_cast<vbf::Control*>(&chkVsechnyDny[0]),
                            static_cast<vbf::Control*>(&chkVsechnyDny[1])})
      c->setEnabled(false);
    Shape5.setVisible(false);
    for (int k = 0; k < 2; ++k) SSPanel1[k].setVisible(true);
  }
  DrawCharts();
}

// Reads the controls whether or not the dialog was cancelled, so the caller has to look at the
// outcome first. The courses are written over completely.
void frmHodinData::Take(main_hourly::DayTypeProfiles& courses, main_hourly::OwnCalendarSettings& cal) const {
  for (int c = 0; c < 5; ++c) {
    const DayType t = kCourseDayType[static_cast<std::size_t>(c)];
    for (int h = 1; h <= 24; ++h) courses.set(t, h, fieldValue(24 * c + h - 1));
    // Hour 0 is the same moment as hour 24 of the daily cycle, so it repeats that value: 0.5 in
    // the field "24 h" is stored for both. It has to follow the loop that sets hour 24.
    courses.set(t, 0, courses.at(t, 24));
  }
  // The cast is there because Take is const while a row is fetched from a non-const list; the row
  // is only read.
  const auto ticked = [](const vbf::ListView& v, int n) -> uint8_t {
    return const_cast<vbf::ListView&>(v).item(n).checked ? 1 : 0;
  };
  // The ticks are stored even for a course that is switched off, so the choice of weeks is still
  // there when it is switched on again.
  for (int n = 1; n <= 52; ++n) {
    cal.atypical1_weeks[static_cast<std::size_t>(n - 1)] = ticked(lstPrvniPrubeh, n);
    cal.atypical2_weeks[static_cast<std::size_t>(n - 1)] = ticked(lstDruhyPrubeh, n);
  }
  for (int n = 1; n <= 7; ++n) {
    cal.atypical1_weekdays[static_cast<std::size_t>(n - 1)] = ticked(lstPrvniPrubeh_dny, n);
    cal.atypical2_weekdays[static_cast<std::size_t>(n - 1)] = ticked(lstDruhyPrubeh_dny, n);
  }
  cal.atypical1_on = static_cast<uint8_t>(chkPrvniPrubeh.value());
  cal.atypical2_on = static_cast<uint8_t>(chkDruhyPrubeh.value());
  cal.public_holidays = static_cast<uint8_t>(chkSvatky.value());
  cal.school_holidays = static_cast<uint8_t>(chkPrazdniny.value());
  // Without a selection the index is -1, which would turn into 255 in the unsigned byte, so the
  // former value is kept instead.
  if (cmbSvatek.listIndex() >= 0) cal.atypical1_in_use = static_cast<uint8_t>(cmbSvatek.listIndex());
}

}  // namespace servicedialogs
