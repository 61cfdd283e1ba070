// frm_hodin_data.h: frmHodinData, the modal hourly course editor of one usage-profile quantity: the
// 24 hours of the typical working day, Saturday and Sunday, of the holiday course and of the
// extraordinary course, the weeks and weekdays in which the two atypical courses apply, the public-
// holiday and school-holiday switches, the fill commands and three charts. It edits the schedule
// store's courses and calendar of one quantity; the caller takes them back only after "OK".
#pragma once

#include <array>
#include <string>
#include <vector>

#include "main/hourly/schedule_block.h"
#include "main/pages/servicedialogs/hourly_course_charts.h"
#include "platform/forms/bars.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/list_view.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"

namespace shell {
struct ShellState;
}

namespace servicedialogs {

// What the caller hands over besides the courses and the calendar.
struct HourlyCourseRequest {
  std::string title;
  std::array<std::string, 5> frameCaptions;  // working day, Saturday, Sunday, holiday, extraordinary
  std::string explanation;                   // what the values are (unit), or how the percentages are meant
  bool percentNote = false;                  // shares in %: the explanation and `note` below it
  std::string note;                          // what 100 % and 0 % stand for
  // The tooltips of the 120 value fields (day type by day type, hours 1..24); empty: the editor's own.
  std::vector<std::string> fieldTips;
  CourseLimits limits;
  int shownDecimals = 3;                     // at most, as the values come in (leaving a field shows three)
  bool lockAtypical = false;                 // exhaust air: the atypical courses follow the supply air
  char separator = ',';
};

// Row n of a week list: "3. týden v roce (15.1. - 21.1.)", weeks counted in sevens from 1 January.
[[nodiscard]] std::string WeekRowText(int n);

class frmHodinData : public vbf::Form {
 public:
  // With the program's state the dialog keeps its place and answers F1 with the focused field's help.
  frmHodinData(vbf::Runtime& rt, HourlyCourseRequest request, shell::ShellState* shell = nullptr);

  // The caller's steps before showing: the values (hours 1..24 of the five courses) and the calendar.
  void Present(const main_hourly::DayTypeProfiles& courses, const main_hourly::OwnCalendarSettings& calendar);
  // After "OK": the courses as the fields stand (hour 0 = hour 24) and the calendar as chosen.
  void Take(main_hourly::DayTypeProfiles& courses, main_hourly::OwnCalendarSettings& calendar) const;
  // True after "Storno", Esc or the close box.
  [[nodiscard]] bool cancelled() const { return cancelled_; }

  // The fill commands of a course's toolbar ("Const", "TypDay", "Saturday", "Sunday", "Atyp").
  void FillCourse(int course, std::string_view key);
  // The week rule for row n of the holiday (list 0) or extraordinary (list 1) week list.
  void ApplyWeekRule(int list, int n);
  // The week rule over every row of a week list (unticked first when `untick`). Each step selects its
  // row, so week 52 ends selected; the list still shows the week it showed first (week 1 when opened).
  void ApplyWeekRuleToAll(int list, bool untick = false);
  void AllWeeksClicked(int list);
  void AllDaysClicked(int list);
  void HolidayCourseClicked();
  void ExtraordinaryCourseClicked();
  void DrawCharts();

  vbf::TabControl SSTab1;
  vbf::ControlArray<vbf::Label> Label1, Label3, Label4, Label5, Label6;
  vbf::ControlArray<vbf::Frame> Frame1, Frame2;
  vbf::ControlArray<vbf::TextBox> txtData;
  vbf::ControlArray<vbf::Label> Label2;
  vbf::Toolbar tlbDen, tlbSobota, tlbNedele, tlbPrvniAtyp, tlbDruhyAtyp;
  vbf::CheckBox chkPrvniPrubeh, chkDruhyPrubeh, chkSvatky, chkPrazdniny;
  vbf::ControlArray<vbf::CheckBox> chkVsechnyTydny, chkVsechnyDny;
  vbf::ComboBox cmbSvatek;
  vbf::ListView lstPrvniPrubeh, lstDruhyPrubeh, lstPrvniPrubeh_dny, lstDruhyPrubeh_dny;
  // The notices over the week and day lists of the holiday (0) and the extraordinary (1) course, each
  // with its label Label4 of the same index: shown while those lists follow the supply air.
  vbf::ControlArray<vbf::Panel3D> SSPanel1;
  vbf::PictureBox Picture1, Picture2, Picture3;
  vbf::ControlArray<vbf::Shape> Line1;
  vbf::Shape Shape5;  // the outline of the holiday course's use (cmbSvatek)
  vbf::CommandButton cmdOK, cmdZrusit;

 private:
  void loadTexts();
  void wireFields();
  void fillLists();
  void setField(int index, float value);
  [[nodiscard]] float fieldValue(int index) const;
  [[nodiscard]] std::array<float, 24> course(int course) const;
  [[nodiscard]] vbf::Frame& frame(int course) const;
  vbf::ListView& weeks(int list) { return list == 0 ? lstPrvniPrubeh : lstDruhyPrubeh; }
  vbf::ListView& days(int list) { return list == 0 ? lstPrvniPrubeh_dny : lstDruhyPrubeh_dny; }
  // A course's frame, fields, hour labels and toolbar; an atypical course's weeks and days.
  void showCourse(int course, bool on);
  void showWeeks(int list, bool on);
  [[nodiscard]] vbf::Toolbar& toolbar(int course);
  [[nodiscard]] bool taken(int list, int n);
  void drawWeek();
  void drawAtypical(int course);

  HourlyCourseRequest request_;
  ChartRange weekRange_;
  bool cancelled_ = true;
};

}  // namespace servicedialogs
