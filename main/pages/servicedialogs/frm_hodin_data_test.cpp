// The hourly course editor headless: the keys and limits of the hour fields, the fill commands, the week rule
// between the two atypical courses, the exchange with the caller, and the charts' ranges.
#include <gtest/gtest.h>

#include "main/dialogs/help_window_probe.h"
#include "main/pages/servicedialogs/frm_hodin_data.h"
#include "main/shell/shell_state.h"
#include "platform/forms/keys.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace servicedialogs {
namespace {

using main_hourly::DayType;

class HourlyCourseEditorTest : public testsupport::HeadlessTest {
 protected:
  frmHodinData& Open(CourseLimits limits, main_hourly::OwnCalendarSettings calendar = {}) {
    HourlyCourseRequest r;
    r.title = "Zadání";
    r.limits = limits;
    r.separator = '.';
    dialog = std::make_unique<frmHodinData>(rt, r);
    dialog->load();
    for (int t = 1; t <= 5; ++t)
      for (int h = 0; h <= 24; ++h) courses.set(static_cast<DayType>(t), h, static_cast<float>(t * 100 + h) / 10);
    dialog->Present(courses, calendar);
    return *dialog;
  }
  main_hourly::DayTypeProfiles courses;
  std::unique_ptr<frmHodinData> dialog;
};

TEST_F(HourlyCourseEditorTest, LeavingAFieldBringsItsValueIntoTheLimits) {
  auto& d = Open({-100, 50, false});
  const struct { const char* typed; const char* shown; } cases[] = {
      {"-5", "-5.0"}, {"60", "50.0"}, {"", "0.0"}, {"12.3456", "12.346"}, {"7", "7.0"}, {"-200", "-100.0"}};
  for (const auto& c : cases) {
    d.txtData[3].setText(c.typed);
    d.txtData[3].LostFocus();
    EXPECT_EQ(d.txtData[3].text(), c.shown) << c.typed;
  }
}

TEST_F(HourlyCourseEditorTest, HourFieldsTakeNumbersOnlyAndEnterStopsAtTheLastHourOfATab) {
  auto& d = Open({0, 100, true});
  d.show();
  vbf::ui::type(d.txtData[5], "1x2");  // the letter is refused
  EXPECT_EQ(d.txtData[5].text(), "12");
  const int beeps = host.beeps();
  vbf::ui::sendKeys(d, "^v");
  EXPECT_EQ(host.beeps(), beeps + 1);
  EXPECT_EQ(d.txtData[5].text(), "12");
  vbf::ui::chooseTab(d.SSTab1, 0);
  for (const auto& [from, to] : {std::pair{23, 24}, std::pair{70, 71}, std::pair{71, 71}}) {
    ASSERT_TRUE(d.txtData[from].setFocus());
    vbf::ui::keyToActiveControl(d, vbf::key::Return);
    EXPECT_EQ(d.activeControl(), &d.txtData[to]) << from;
  }
}

TEST_F(HourlyCourseEditorTest, FillCommandsCopyOrSetACourse) {
  auto& d = Open({0, 100, true});
  d.FillCourse(4, "Atyp");
  EXPECT_EQ(d.txtData[96 + 5].text(), d.txtData[72 + 5].text());
  host.expectInputBox("všech 24 hodin", "250");
  d.FillCourse(1, "Const");
  EXPECT_EQ(d.txtData[24].text(), "100.0");
  EXPECT_EQ(d.txtData[47].text(), "100.0");
  host.expectInputBox("všech 24 hodin", "  ");
  d.FillCourse(2, "Const");
  EXPECT_EQ(d.txtData[48].text(), "30.1");  // unchanged
}

TEST_F(HourlyCourseEditorTest, AWeekBelongsToOneAtypicalCourseAtMost) {
  main_hourly::OwnCalendarSettings calendar;
  calendar.atypical1_on = 1;
  calendar.atypical1_in_use = 1;
  calendar.atypical2_on = 1;
  calendar.atypical1_weeks[9] = 1;
  calendar.atypical2_weeks[9] = 1;  // handed ticked in both: it stays with the holiday course
  auto& d = Open({0, 50, false}, calendar);
  EXPECT_TRUE(d.lstPrvniPrubeh.item(10).checked);
  EXPECT_FALSE(d.lstDruhyPrubeh.item(10).checked);
  EXPECT_TRUE(d.lstDruhyPrubeh.item(10).ghosted);
  d.lstDruhyPrubeh.checkItem(d.lstDruhyPrubeh.item(10));  // a click on the dimmed row
  EXPECT_FALSE(d.lstDruhyPrubeh.item(10).checked);
  d.chkVsechnyTydny[1].setValue(1);
  EXPECT_TRUE(d.lstDruhyPrubeh.item(52).checked);
  EXPECT_FALSE(d.lstDruhyPrubeh.item(10).checked);
  EXPECT_TRUE(d.lstPrvniPrubeh.item(11).ghosted);
  d.chkPrvniPrubeh.setValue(0);  // releases the holiday weeks and its switches
  EXPECT_FALSE(d.lstPrvniPrubeh.item(10).checked);
  EXPECT_EQ(d.chkSvatky.value(), 0);
  EXPECT_FALSE(d.chkSvatky.enabled());
  EXPECT_EQ(WeekRowText(3), "3. týden v roce (15.1. - 21.1.)");
  EXPECT_EQ(WeekRowText(5), "5. týden v roce (29.1. - 4.2.)");
  EXPECT_EQ(WeekRowText(52), "52. týden v roce (24.12. - 30.12.)");
}

// Every activation walks the week rule over all 52 weeks, which leaves week 52 selected; each week list
// then asks to show the week it showed first: week 1 when the editor opens, the week the user scrolled
// to at a later activation (after the help window) and when a course switched off releases its weeks.
TEST_F(HourlyCourseEditorTest, WeekListsShowTheWeekTheyShowedFirstAfterTheWeekRule) {
  main_hourly::OwnCalendarSettings calendar;
  calendar.atypical1_on = 1;
  calendar.atypical1_in_use = 1;
  calendar.atypical2_on = 1;
  auto& d = Open({0, 50, false}, calendar);
  d.show();
  for (vbf::ListView* weeks : {&d.lstPrvniPrubeh, &d.lstDruhyPrubeh}) {
    SCOPED_TRACE(weeks->name());
    ASSERT_NE(weeks->selectedItem(), nullptr);
    EXPECT_EQ(weeks->selectedItem()->index, 52);
    EXPECT_EQ(weeks->visibleRequest().index, 1);
    EXPECT_EQ(weeks->firstVisible(), 1);
  }
  d.lstDruhyPrubeh.noteFirstVisible(20);  // the user scrolls the extraordinary weeks
  const unsigned before = d.lstDruhyPrubeh.visibleRequest().serial;
  d.Activate();
  EXPECT_GT(d.lstDruhyPrubeh.visibleRequest().serial, before);
  EXPECT_EQ(d.lstDruhyPrubeh.visibleRequest().index, 20);
  EXPECT_EQ(d.lstPrvniPrubeh.visibleRequest().index, 1);
  d.lstPrvniPrubeh.noteFirstVisible(30);
  d.chkPrvniPrubeh.setValue(0);
  EXPECT_EQ(d.lstPrvniPrubeh.visibleRequest().index, 30);
  EXPECT_FALSE(d.lstPrvniPrubeh.item(30).checked);
}

// The holiday course's switch and its use mode decide what of its calendar the user meets; leaving it
// frees its weeks for the extraordinary course, and its day list keeps its marks.
TEST_F(HourlyCourseEditorTest, TheHolidaySwitchAndUseModeShowAndReleaseItsCalendar) {
  main_hourly::OwnCalendarSettings calendar;
  calendar.atypical1_on = 1;
  calendar.atypical1_in_use = 1;
  calendar.atypical2_on = 1;
  calendar.atypical1_weeks[9] = 1;
  calendar.atypical1_weekdays[5] = 1;
  calendar.school_holidays = 1;
  auto& d = Open({0, 50, false}, calendar);
  EXPECT_TRUE(d.Frame2[0].visible());
  d.cmbSvatek.setListIndex(0);
  EXPECT_FALSE(d.Frame2[0].visible());
  d.cmbSvatek.setListIndex(1);
  EXPECT_TRUE(d.Frame2[0].visible());
  EXPECT_TRUE(d.lstDruhyPrubeh.item(10).ghosted);
  d.chkPrvniPrubeh.setValue(0);
  EXPECT_FALSE(d.lstDruhyPrubeh.item(10).ghosted);
  d.lstDruhyPrubeh.checkItem(d.lstDruhyPrubeh.item(10));  // the freed week can now be taken
  EXPECT_TRUE(d.lstDruhyPrubeh.item(10).checked);
  EXPECT_FALSE(d.Frame2[0].visible());
  EXPECT_FALSE(d.cmbSvatek.visible());
  EXPECT_EQ(d.chkPrazdniny.value(), 0);
  EXPECT_FALSE(d.chkPrazdniny.enabled());
  d.chkPrvniPrubeh.setValue(1);
  EXPECT_EQ(d.chkSvatky.value(), 1);
  EXPECT_EQ(d.chkPrazdniny.value(), 0);
  EXPECT_TRUE(d.chkPrazdniny.enabled());
  EXPECT_TRUE(d.Frame2[0].visible());
  EXPECT_TRUE(d.lstPrvniPrubeh_dny.item(6).checked);
  EXPECT_TRUE(d.lstPrvniPrubeh.item(10).ghosted);  // now taken by the extraordinary course
  d.chkVsechnyDny[0].setValue(1);
  EXPECT_FALSE(d.lstPrvniPrubeh_dny.enabled());
  for (int n = 1; n <= 7; ++n) EXPECT_TRUE(d.lstPrvniPrubeh_dny.item(n).checked) << n;
  d.chkVsechnyDny[0].setValue(0);
  EXPECT_TRUE(d.lstPrvniPrubeh_dny.enabled());
  EXPECT_FALSE(d.lstPrvniPrubeh_dny.item(6).checked);
}

// A profile whose holiday course is off but whose use mode names weeks opens without the course's week
// list: it comes with the course, in the use mode stored.
TEST_F(HourlyCourseEditorTest, AHolidayCourseThatIsOffShowsNoWeeksWhateverItsUseMode) {
  main_hourly::OwnCalendarSettings calendar;
  calendar.atypical1_in_use = 1;
  auto& d = Open({0, 50, false}, calendar);
  EXPECT_EQ(d.cmbSvatek.listIndex(), 1);
  EXPECT_FALSE(d.Frame2[0].visible());
  EXPECT_FALSE(d.lstPrvniPrubeh.visible());
  d.chkPrvniPrubeh.setValue(1);
  EXPECT_TRUE(d.Frame2[0].visible());
  EXPECT_TRUE(d.lstPrvniPrubeh.visible());
}

TEST_F(HourlyCourseEditorTest, OkHandsBackTheFieldsWithHourZeroEqualToHour24AndStornoNothing) {
  main_hourly::OwnCalendarSettings calendar;
  calendar.public_holidays = 1;
  auto& d = Open({0, 50, false}, calendar);
  d.txtData[23].setText("21.5");
  main_hourly::OwnCalendarSettings taken = calendar;
  main_hourly::DayTypeProfiles out;
  d.Take(out, taken);
  EXPECT_FLOAT_EQ(out.at(DayType::kWorkday, 24), 21.5f);
  EXPECT_FLOAT_EQ(out.at(DayType::kWorkday, 0), 21.5f);
  EXPECT_FLOAT_EQ(out.at(DayType::kExceptional, 7), 50.7f);  // a value beyond the limits stays until edited
  EXPECT_EQ(taken.atypical1_on, 0);
  EXPECT_EQ(taken.public_holidays, 1);  // the caller's switch stands after the course's rule
  d.show();
  vbf::ui::click(d.cmdZrusit);
  EXPECT_TRUE(d.cancelled());
}

TEST(CourseCharts, RangesHoldZeroAndTheWeeksRange) {
  const CourseLimits values{0, 50, false};
  std::array<float, 72> week{};
  week.fill(20);
  week[5] = 22;
  const ChartRange w = WeekChartRange(week, values);
  EXPECT_EQ(w.min, 0);
  EXPECT_EQ(w.max, 22);
  std::array<float, 24> holiday{};
  holiday.fill(16);
  EXPECT_EQ(AtypicalChartRange(holiday, values, w).max, 22);
  holiday.fill(25);
  EXPECT_EQ(AtypicalChartRange(holiday, values, w).max, 25);
  week.fill(0);
  EXPECT_EQ(WeekChartRange(week, values).min, -1);
  EXPECT_EQ(WeekChartRange(week, values).max, 1);
  week.fill(-3);
  week[0] = -5;
  week[1] = -1;
  const ChartRange cooling = WeekChartRange(week, {-100, 50, false});
  EXPECT_EQ(cooling.min, -5);
  EXPECT_EQ(cooling.max, 0);
  EXPECT_EQ(WeekChartRange(week, {0, 100, true}).max, 100);
}

// The charts as drawn (a canvas of 1000 x 500 pixels: one pixel a unit of the week chart). In percent
// mode the value labels run from the bottom line to the top with the magnitude's decimals; a value
// beyond the limits is drawn at the limit. Cooling values below 0 hang from the zero line at the top.
TEST(CourseCharts, LabelsAndBarsFollowTheRange) {
  namespace draw = platform::draw;
  const auto labels = [](const draw::Canvas& c) {
    std::vector<std::string> out;
    for (const draw::DrawOp& op : c.displayList().ops)
      if (const auto* t = std::get_if<draw::TextOp>(&op); t != nullptr && t->topLeft.x < 70) out.push_back(t->text);
    return out;
  };
  const auto bars = [](const draw::Canvas& c, draw::Color colour) {
    std::vector<std::pair<double, double>> out;  // top and bottom of each bar
    for (const draw::DrawOp& op : c.displayList().ops)
      if (const auto* b = std::get_if<draw::BoxOp>(&op); b != nullptr && b->fill && *b->fill == colour)
        out.emplace_back(std::min(b->corner1.y, b->corner2.y), std::max(b->corner1.y, b->corner2.y));
    return out;
  };
  draw::Canvas canvas(draw::PixelSize{1000, 500});
  std::array<float, 24> hours{};
  hours.fill(50);
  hours[0] = 150;
  const CourseLimits percent{0, 100, true};
  const ChartSeries one[] = {{hours, 6, CourseColour(0)}};
  DrawCourseChart(canvas, true, WeekChartRange(hours, percent), percent, one, ',');
  EXPECT_EQ(labels(canvas), (std::vector<std::string>{"0,00", "10,0", "20,0", "30,0", "40,0", "50,0", "60,0", "70,0",
                                                      "80,0", "90,0", "100"}));
  const auto full = bars(canvas, CourseColour(0));
  ASSERT_EQ(full.size(), 24u);
  EXPECT_NEAR(full[0].first, 20, 1);  // 150 % drawn at 100 %
  EXPECT_NEAR(full[1].first, 235, 1);
  EXPECT_NEAR(full[1].second, 450, 1);

  hours.fill(-1);
  hours[3] = -5;
  const CourseLimits cooling{-100, 50, false};
  DrawCourseChart(canvas, true, WeekChartRange(hours, cooling), cooling, one, ',');
  const auto hanging = bars(canvas, CourseColour(0));
  ASSERT_EQ(hanging.size(), 24u);
  EXPECT_NEAR(hanging[0].first, 20, 1);
  EXPECT_NEAR(hanging[0].second, 20 + 86, 1);  // 430 units over a range of 5
  EXPECT_NEAR(hanging[3].second, 450, 1);
  // The atypical chart labels every second grid line and prints no maximum.
  draw::Canvas small(draw::PixelSize{1000, 300});
  DrawCourseChart(small, false, {0, 100}, percent, one, ',');
  EXPECT_EQ(labels(small), (std::vector<std::string>{"0,00", "10,0", "30,0", "50,0", "70,0", "90,0"}));
}

TEST_F(HourlyCourseEditorTest, SharesExplainThemselvesInTwoLinesAndFieldsTakeTheCallersTooltips) {
  const struct {
    bool percent;
    bool two, one;
  } cases[] = {{true, true, false}, {false, false, true}};
  for (const auto& c : cases) {
    HourlyCourseRequest r;
    r.explanation = "Co se zadává.";
    r.percentNote = c.percent;
    r.note = "Co znamená 100 %.";
    r.fieldTips.assign(120, "");
    r.fieldTips[7] = "Přítomnost osob: 80 %";
    frmHodinData d(rt, r);
    d.load();
    EXPECT_EQ(d.Label1[1].visible(), c.two);
    EXPECT_EQ(d.Label1[4].visible(), c.two);
    EXPECT_EQ(d.Label1[8].visible(), c.one);
    EXPECT_EQ(d.Label1[c.percent ? 1 : 8].caption(), "Co se zadává.");
    EXPECT_EQ(d.Label1[4].caption(), "Co znamená 100 %.");
    EXPECT_EQ(d.txtData[7].toolTipText(), "Přítomnost osob: 80 %");
    EXPECT_EQ(d.txtData[8].toolTipText(), "");
    (void)d.unload();
  }
}

// With the program's state: F1 shows the help of the focused field's topic and nothing for a control
// without one; the window keeps its place for the next opening.
TEST_F(HourlyCourseEditorTest, F1ShowsTheFieldsHelpAndTheWindowKeepsItsPlace) {
  testsupport::TempDir tmp;
  shell::ShellState state{shell::SettingsStore(tmp.path() / "settings"), (tmp.path() / "program").string()};
  std::vector<std::string> shown;
  dialogs::NoteHelpTitles(host, shown);
  HourlyCourseRequest r;
  r.limits = {0, 100, true};
  r.separator = '.';
  auto d = std::make_unique<frmHodinData>(rt, r, &state);
  d->Present(courses, {});
  d->show();
  const struct {
    int tab;
    vbf::Control* field;
    std::size_t opened;
  } cases[] = {{0, &d->txtData[10], 1}, {0, &d->cmdOK, 0}, {1, &d->chkPrvniPrubeh, 1}};
  for (const auto& [tab, field, opened] : cases) {
    SCOPED_TRACE(field->name());
    vbf::ui::chooseTab(d->SSTab1, tab);
    ASSERT_TRUE(field->setFocus());
    shown.clear();
    vbf::ui::key(*d, vbf::key::F1);
    EXPECT_EQ(shown.size(), opened);
  }
  d->move(1500, 900, d->width(), d->height());
  (void)d->unload();
  EXPECT_EQ(state.store.get("Kalorin2023OXA", "Settings", "frmHodinData_Left", ""), "1500");
  EXPECT_EQ(state.store.get("Kalorin2023OXA", "Settings", "frmHodinData_Top", ""), "900");
}

// The holiday course's use stands in its outline while the course is on; the exhaust air's editor
// locks the whole calendar, hides the outline and shows its notice.
TEST_F(HourlyCourseEditorTest, TheExhaustEditorLocksTheCalendarAndHidesTheOutline) {
  main_hourly::OwnCalendarSettings calendar;
  calendar.atypical1_on = 1;
  for (const bool exhaust : {false, true}) {
    SCOPED_TRACE(exhaust);
    HourlyCourseRequest r;
    r.limits = {0, 1000, false};
    r.lockAtypical = exhaust;
    frmHodinData d(rt, r);
    d.load();
    d.Present(courses, calendar);
    EXPECT_EQ(d.Shape5.visible(), !exhaust);
    EXPECT_EQ(d.Shape5.height(), 339);  // at 96 dpi
    for (int k = 0; k < 2; ++k) {
      EXPECT_EQ(d.SSPanel1[k].visible(), exhaust);
      EXPECT_EQ(d.SSPanel1[k].tabPage(), 1 + k) << "over the weeks and days of its course's tab";
      EXPECT_EQ(d.Label4[k].container(), &d.SSPanel1[k]);
      EXPECT_TRUE(d.Label4[k].caption().starts_with("Sváteční/mimořádný průběh a týdny")) << d.Label4[k].caption();
    }
    for (const vbf::Control* c : std::initializer_list<const vbf::Control*>{
             &d.chkPrvniPrubeh, &d.chkDruhyPrubeh, &d.lstPrvniPrubeh, &d.lstDruhyPrubeh, &d.lstPrvniPrubeh_dny,
             &d.lstDruhyPrubeh_dny, &d.chkSvatky, &d.chkPrazdniny, &d.cmbSvatek, &d.chkVsechnyTydny[0],
             &d.chkVsechnyTydny[1], &d.chkVsechnyDny[0], &d.chkVsechnyDny[1]})
      EXPECT_EQ(c->enabled(), !exhaust) << c->name();
    EXPECT_TRUE(d.txtData[80].enabled()) << "the hours stay open";
    if (!exhaust) {
      d.show();
      vbf::ui::chooseTab(d.SSTab1, 1);
      vbf::ui::click(d.chkPrvniPrubeh);  // the holiday course off: its use and outline go
      EXPECT_FALSE(d.Shape5.visible());
      (void)d.unload();
    }
  }
}

}  // namespace
}  // namespace servicedialogs
