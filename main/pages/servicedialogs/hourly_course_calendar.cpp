// hourly_course_calendar.cpp: the hourly course editor's atypical courses, their weeks and days, the
// fill commands and the charts.
#include <algorithm>

#include "common/number_text.h"
#include "main/pages/servicedialogs/frm_hodin_data.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"
#include "platform/text/fixed_text.h"

namespace servicedialogs {
namespace {

// A week taken by the other atypical course is drawn in the light 3-D colour and cannot be ticked.
constexpr vbf::Color kTaken{0x80000016};
constexpr vbf::Color kFree{0x80000008};

}  // namespace

vbf::Frame& frmHodinData::frame(int course) const {
  static constexpr std::array<int, 5> kFrames{0, 5, 1, 3, 2};
  return Frame1[kFrames.at(static_cast<std::size_t>(course))];
}

vbf::Toolbar& frmHodinData::toolbar(int course) {
  vbf::Toolbar* bars[] = {&tlbDen, &tlbSobota, &tlbNedele, &tlbPrvniAtyp, &tlbDruhyAtyp};
  return *bars[course];
}

void frmHodinData::showCourse(int course, bool on) {
  frame(course).setVisible(on);
  toolbar(course).setVisible(on);
  for (int h = 0; h < 24; ++h) {
    txtData[24 * course + h].setVisible(on);
    Label2[24 * course + h].setVisible(on);
  }
}

void frmHodinData::showWeeks(int list, bool on) {
  for (vbf::Control* c : {static_cast<vbf::Control*>(&Frame2[list]), static_cast<vbf::Control*>(&weeks(list)),
                          static_cast<vbf::Control*>(&days(list)), static_cast<vbf::Control*>(&Label6[list]),
                          static_cast<vbf::Control*>(&chkVsechnyTydny[list]), static_cast<vbf::Control*>(&chkVsechnyDny[list])})
    c->setVisible(on);
}

bool frmHodinData::taken(int list, int n) { return weeks(list).item(n).foreColor.v == kTaken.v; }

void frmHodinData::ApplyWeekRule(int list, int n) {
  vbf::ListView& own = weeks(list);
  vbf::ListView& other = weeks(1 - list);
  vbf::ListItem& row = own.item(n);
  own.setSelectedItem(&row);
  vbf::ListItem& twin = other.item(n);
  if (row.checked) {
    if (taken(list, n)) {
      own.setItemChecked(row, false);
      return;
    }
    other.setItemChecked(twin, false);
    twin.foreColor = kTaken;
    other.setItemGhosted(twin, true);
  } else {
    twin.foreColor = kFree;
    other.setItemGhosted(twin, false);
  }
}

void frmHodinData::ApplyWeekRuleToAll(int list, bool untick) {
  vbf::ListView& own = weeks(list);
  const int top = own.firstVisible();
  for (int n = 1; n <= 52; ++n) {
    if (untick) own.setItemChecked(own.item(n), false);
    ApplyWeekRule(list, n);
  }
  if (top >= 1 && top <= own.itemCount()) own.ensureVisible(own.item(top));
}

void frmHodinData::AllWeeksClicked(int list) {
  vbf::ListView& own = weeks(list);
  vbf::ListView& other = weeks(1 - list);
  const bool all = chkVsechnyTydny[list].value() == 1;
  own.setEnabled(!all);
  for (int n = 1; n <= 52; ++n) {
    if (all && taken(list, n)) continue;
    own.setItemChecked(own.item(n), all);
    vbf::ListItem& twin = other.item(n);
    if (all) other.setItemChecked(twin, false);
    twin.foreColor = all ? kTaken : kFree;
    other.setItemGhosted(twin, all);
  }
}

void frmHodinData::AllDaysClicked(int list) {
  const bool all = chkVsechnyDny[list].value() == 1;
  days(list).setEnabled(!all);
  for (int n = 1; n <= 7; ++n) days(list).setItemChecked(days(list).item(n), all);
}

void frmHodinData::HolidayCourseClicked() {
  const bool on = chkPrvniPrubeh.value() == 1;
  showCourse(3, on);
  Label6[2].setVisible(on);
  cmbSvatek.setVisible(on);
  Shape5.setVisible(on);
  showWeeks(0, on && cmbSvatek.listIndex() != 0);
  if (!on) ApplyWeekRuleToAll(0, true);
  chkSvatky.setEnabled(on);
  chkPrazdniny.setEnabled(on);
  if (on) {
    chkSvatky.setValue(1);
  } else {
    chkSvatky.setValue(0);
    chkPrazdniny.setValue(0);
  }
  drawAtypical(3);
}

void frmHodinData::ExtraordinaryCourseClicked() {
  const bool on = chkDruhyPrubeh.value() == 1;
  showCourse(4, on);
  showWeeks(1, on);
  if (!on) ApplyWeekRuleToAll(1, true);
  drawAtypical(4);
}

void frmHodinData::FillCourse(int target, std::string_view key) {
  if (key == "Const") {
    const auto answer = runtime().host().inputBox("Zadejte prosím hodnotu, která má být vložena do všech 24 hodin:",
                                                  "Konstatní průběh", "");
    if (!answer || platform::text::trim_blanks(*answer).empty()) return;
    float v = common::TextToNumber(*answer, request_.separator);
    if (v > request_.limits.max) v = request_.limits.max;
    if (!(v >= request_.limits.min)) v = request_.limits.min;
    for (int h = 0; h < 24; ++h) setField(24 * target + h, v);
    return;
  }
  const int source = key == "TypDay" ? 0 : key == "Saturday" ? 1 : key == "Sunday" ? 2 : 3;
  for (int h = 0; h < 24; ++h) txtData[24 * target + h].setText(txtData[24 * source + h].text());
}

void frmHodinData::drawWeek() {
  std::array<float, 72> week{};
  for (int i = 0; i < 72; ++i) week[static_cast<std::size_t>(i)] = fieldValue(i);
  weekRange_ = WeekChartRange(week, request_.limits);
  const auto sunday = course(2), saturday = course(1), workday = course(0);
  const ChartSeries series[] = {{sunday, 26, CourseColour(2)}, {saturday, 16, CourseColour(1)}, {workday, 6, CourseColour(0)}};
  runtime().setMousePointer(vbf::kHourglassPointer);
  DrawCourseChart(Picture1.canvas(), true, weekRange_, request_.limits, series, request_.separator);
  runtime().setMousePointer(0);
}

void frmHodinData::drawAtypical(int c) {
  vbf::PictureBox& picture = c == 3 ? Picture2 : Picture3;
  const bool on = (c == 3 ? chkPrvniPrubeh : chkDruhyPrubeh).value() == 1;
  picture.canvas().cls();
  if (!on) return;
  const auto values = course(c);
  const ChartSeries series[] = {{values, 16, CourseColour(c)}};
  runtime().setMousePointer(vbf::kHourglassPointer);
  DrawCourseChart(picture.canvas(), false, AtypicalChartRange(values, request_.limits, weekRange_), request_.limits,
                  series, request_.separator);
  runtime().setMousePointer(0);
}

void frmHodinData::DrawCharts() {
  drawWeek();
  drawAtypical(3);
  drawAtypical(4);
}

}  // namespace servicedialogs
